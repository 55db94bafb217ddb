// The custom map table: the edition's per-map records of the custom data
// pack, kept in file order and found by map index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::world {

// The fields of one record. The two names are read within their 32 bytes;
// a name that fills its field without an end is empty here and marked.
struct CustomMapFields {
  int32_t mapIndex = -1;
  int32_t baseWorld = -1;
  int32_t nameText = -1;
  int32_t heightSwitch = 0;
  std::string banner;
  bool bannerEnds = true;
  std::string music;
  bool musicEnds = true;
};

class CustomMapTable {
 public:
  static constexpr size_t kRecordSize = 80;
  using Record = std::array<uint8_t, kRecordSize>;

  // The process-wide table, built on first use.
  static CustomMapTable& Instance();
  // Clears the table, then reads a uint32 count and that many scrambled
  // 80-byte records (int32 map index first); a later record of the same
  // index replaces an earlier one. False when the section does not fit.
  bool ReadPackSection(qx::client::ByteReader& reader);
  // The record of a map index, or null.
  const Record* Find(int mapIndex) const;
  // Every record read, duplicates included, in file order.
  const std::vector<Record>& Records() const { return records_; }
  // The number of map indexes that have a record.
  size_t Count() const { return index_.size(); }
  // The world a map stands for: 132, -1 and worlds below 82 are themselves;
  // a custom map gives its record's base world, or -1 without a record.
  int GetBaseWorld(int mapIndex) const;
  static CustomMapFields Fields(const Record& record);
  // A record exists for the map and asks for the wide height file.
  bool HasExtendedHeightMap(int mapIndex) const;

 private:
  std::vector<Record> records_;
  // Map index to its last record in records_.
  std::unordered_map<int, size_t> index_;
};

}  // namespace qx::world
