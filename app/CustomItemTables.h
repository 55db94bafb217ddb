// The custom item transform and crossbow tables of the custom data pack,
// read by the weapon and skill effects.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/PackSections.h"

namespace qx::client {

// 32 bytes read in place by the effects.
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

 private:
  std::vector<Record> records_;
};

class CustomItemTransform final : public SManager<SITEM_TRANSFORM> {};
class CustomItemCrossbow final : public SManager<SITEM_CROSSBOW> {};

// The process-wide tables, built on first use.
CustomItemTransform& GetCustomItemTransform();
CustomItemCrossbow& GetCustomItemCrossbow();

}  // namespace qx::client
