#include "world/JewelOfAction.h"

#include "app/PackSections.h"

namespace qx::world {

CGMJewelOfAction& CGMJewelOfAction::GetInstance() {
  static CGMJewelOfAction manager;
  return manager;
}

bool CGMJewelOfAction::ReadPackSection(qx::client::ByteReader& reader) {
  applied_ = false;
  return qx::client::ReadScrambledRecords(reader, kRecordSize, records_);
}

}  // namespace qx::world
