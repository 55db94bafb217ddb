#include "world/ItemWings.h"

#include "app/PackSections.h"

namespace qx::world {

CGMItemWings& CGMItemWings::GetInstance() {
  static CGMItemWings table;
  return table;
}

bool CGMItemWings::ReadPackSection(qx::client::ByteReader& reader) {
  applied_ = false;
  return qx::client::ReadScrambledRecords(reader, kRecordSize, records_);
}

}  // namespace qx::world
