/*
 * Loads fixed-size map records into a list and indexes them by map number for the look-ups.
 * Reading replaces the whole table, so pointers from Find hold only until the next read.
 */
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
  // Cleared before reading, so a failed read leaves an empty table.
  records_.clear();
  index_.clear();
  std::vector<uint8_t> records;
  if (!qx::client::ReadScrambledRecords(reader, kRecordSize, records)) return false;
  records_.reserve(records.size() / kRecordSize);
  for (size_t offset = 0; offset + kRecordSize <= records.size(); offset += kRecordSize) {
    Record record{};
    std::memcpy(record.data(), records.data() + offset, kRecordSize);
    // The size before the push is the new record's position; assigning lets a later duplicate take
    // over the index while both stay in the list.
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
  // These numbers answer themselves even if a record exists; map 90 without a record gives -1.
  if (mapIndex == 132 || mapIndex == -1 || mapIndex < 82) return mapIndex;
  const Record* record = Find(mapIndex);
  return record != nullptr ? qx::client::RecordInt32(record->data(), 4) : -1;
}

namespace {

// Four int32 values fill bytes 0 to 15, then two 32-byte names end exactly at byte 80.
constexpr size_t kBannerOffset = 16;
constexpr size_t kMusicOffset = 48;
constexpr size_t kNameRoom = 32;

void ReadName(const CustomMapTable::Record& record, size_t offset, std::string& name, bool& ends) {
  const char* field = reinterpret_cast<const char*>(record.data() + offset);
  // The search stops at the field's end, so an unterminated name cannot run into the next field.
  const void* end = std::memchr(field, '\0', kNameRoom);
  ends = end != nullptr;
  name = ends ? std::string(field, static_cast<const char*>(end) - field) : std::string();
}

}  // namespace

CustomMapFields CustomMapTable::Fields(const Record& record) {
  CustomMapFields f;
  f.mapIndex = qx::client::RecordInt32(record.data(), 0);
  f.baseWorld = qx::client::RecordInt32(record.data(), 4);
  f.nameText = qx::client::RecordInt32(record.data(), 8);
  f.heightSwitch = qx::client::RecordInt32(record.data(), 12);
  ReadName(record, kBannerOffset, f.banner, f.bannerEnds);
  ReadName(record, kMusicOffset, f.music, f.musicEnds);
  return f;
}

bool CustomMapTable::HasExtendedHeightMap(int mapIndex) const {
  const Record* record = Find(mapIndex);
  return record != nullptr && qx::client::RecordInt32(record->data(), 12) != 0;
}

}  // namespace qx::world
