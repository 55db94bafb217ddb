#include "world/CustomMapTable.h"

#include <cstring>
#include <vector>

#include "app/PackSections.h"

namespace qx::world {

CustomMapTable& CustomMapTable::Instance() {
  static CustomMapTable table;
  return table;
}

bool CustomMapTable::ReadPackSection(qx::client::ByteReader& reader) {
  records_.clear();
  index_.clear();
  std::vector<uint8_t> records;
  if (!qx::client::ReadScrambledRecords(reader, kRecordSize, records)) return false;
  records_.reserve(records.size() / kRecordSize);
  for (size_t offset = 0; offset + kRecordSize <= records.size(); offset += kRecordSize) {
    Record record{};
    std::memcpy(record.data(), records.data() + offset, kRecordSize);
    index_[qx::client::RecordInt32(record.data(), 0)] = records_.size();
    records_.push_back(record);
  }
  return true;
}

const CustomMapTable::Record* CustomMapTable::Find(int mapIndex) const {
  const auto found = index_.find(mapIndex);
  return found == index_.end() ? nullptr : &records_[found->second];
}

int CustomMapTable::GetBaseWorld(int mapIndex) const {
  if (mapIndex == 132 || mapIndex == -1 || mapIndex < 82) return mapIndex;
  const Record* record = Find(mapIndex);
  return record != nullptr ? qx::client::RecordInt32(record->data(), 4) : -1;
}

bool CustomMapTable::HasExtendedHeightMap(int mapIndex) const {
  const Record* record = Find(mapIndex);
  return record != nullptr && qx::client::RecordInt32(record->data(), 12) != 0;
}

}  // namespace qx::world
