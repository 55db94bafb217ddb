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
  maps_.clear();
  std::vector<uint8_t> records;
  if (!qx::client::ReadScrambledRecords(reader, kRecordSize, records)) return false;
  for (size_t offset = 0; offset < records.size(); offset += kRecordSize) {
    Record record{};
    std::memcpy(record.data(), records.data() + offset, kRecordSize);
    maps_[qx::client::RecordInt32(record.data(), 0)] = record;
  }
  return true;
}

const CustomMapTable::Record* CustomMapTable::Find(int mapIndex) const {
  const auto found = maps_.find(mapIndex);
  return found == maps_.end() ? nullptr : &found->second;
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
