#include "game/ModelEffectTable.h"

#include "app/PackSections.h"

namespace qx::game {

bool ModelEffectTable::ReadPackSection(qx::client::ByteReader& reader, int flag) {
  std::vector<uint8_t> records;
  if (!qx::client::ReadScrambledRecords(reader, kRecordSize, records)) return false;
  records_.insert(records_.end(), records.begin(), records.end());
  sectionFlags_.push_back(flag);
  return true;
}

void ModelEffectTable::Clear() {
  records_.clear();
  sectionFlags_.clear();
}

ModelEffectTable& GetModelEffectTable() {
  static ModelEffectTable table;
  return table;
}

ModelEffectTable& GetModelEffectTable2() {
  static ModelEffectTable table;
  return table;
}

}  // namespace qx::game
