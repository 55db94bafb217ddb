// The per-model custom effect tables of the custom data pack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::game {

class ModelEffectTable {
 public:
  // Until the model effects have their own layout each section is a count
  // and scrambled records of this size.
  static constexpr size_t kRecordSize = 32;

  // Reads one model effect section and adds its records under the flag;
  // false when it does not fit.
  bool ReadPackSection(qx::client::ByteReader& reader, int flag);
  // Sections read so far and the records each added, in order.
  size_t SectionCount() const { return sectionFlags_.size(); }
  const std::vector<int>& SectionFlags() const { return sectionFlags_; }
  size_t EffectCount() const { return records_.size() / kRecordSize; }
  // Forgets every section (a pack is read again).
  void Clear();

 private:
  std::vector<uint8_t> records_;
  std::vector<int> sectionFlags_;
};

// The first and the second table.
ModelEffectTable& GetModelEffectTable();
ModelEffectTable& GetModelEffectTable2();

}  // namespace qx::game
