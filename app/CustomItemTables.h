// The custom item transform and crossbow tables of the custom data pack,
// read by the weapon and skill effects.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "app/PackSections.h"

namespace qx::client {

// 32 bytes: the item type (int32), then seven floats (see ItemTransform).
struct SITEM_TRANSFORM {
  static constexpr size_t kSize = 32;
  std::array<uint8_t, kSize> bytes{};
};

// 8 bytes read in place by the effects.
struct SITEM_CROSSBOW {
  static constexpr size_t kSize = 8;
  std::array<uint8_t, kSize> bytes{};
};

// A growable array of fixed-size records loaded from an open pack reader.
template <class Record>
class SManager {
 public:
  virtual ~SManager() = default;
  // Reads a uint32 count and that many scrambled records; false (records
  // untouched) when the section does not fit.
  virtual bool Load(ByteReader& reader) {
    std::vector<uint8_t> run;
    if (!ReadScrambledRecords(reader, Record::kSize, run)) return false;
    records_.assign(run.size() / Record::kSize, Record{});
    for (size_t i = 0; i < records_.size(); ++i)
      std::memcpy(records_[i].bytes.data(), run.data() + i * Record::kSize, Record::kSize);
    return true;
  }
  const std::vector<Record>& Records() const { return records_; }
  // Sets the records as they are (already unscrambled), for tools and tests.
  void SetRecords(std::vector<Record> records) { records_ = std::move(records); }

 private:
  std::vector<Record> records_;
};

class CustomItemTransform final : public SManager<SITEM_TRANSFORM> {};
class CustomItemCrossbow final : public SManager<SITEM_CROSSBOW> {};

// The process-wide tables, built on first use.
CustomItemTransform& GetCustomItemTransform();
CustomItemCrossbow& GetCustomItemCrossbow();

// A transform record read as its fields: how an item's model in a window is
// moved (x and y), turned (degrees about x, y and z), scaled (a factor; 0 or
// less keeps the scale) and raised (height).
struct ItemTransform {
  int32_t itemType = -1;
  float x = 0, y = 0;
  float angle[3] = {0, 0, 0};
  float scale = 0;
  float height = 0;
};
ItemTransform DecodeItemTransform(const SITEM_TRANSFORM& record);
// The first record of an item type in the table; false when there is none.
// A field that is not a finite number reads as 0.
bool FindItemTransform(const CustomItemTransform& table, int32_t itemType, ItemTransform& out);

}  // namespace qx::client
