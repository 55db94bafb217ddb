// The custom item effect table of the custom data pack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::game {

class ItemEffectTable {
 public:
  // Until the item effects have their own layout the section is a count and
  // scrambled records of this size.
  static constexpr size_t kRecordSize = 20;

  virtual ~ItemEffectTable() = default;
  // Reads and keeps the item effect section; false when it does not fit.
  virtual bool ReadPackSection(qx::client::ByteReader& reader);
  size_t EffectCount() const { return records_.size() / kRecordSize; }
  bool Applied() const { return applied_; }
  void MarkApplied() { applied_ = true; }

 private:
  std::vector<uint8_t> records_;
  bool applied_ = false;
};

// The process-wide table.
ItemEffectTable& GetItemEffectTable();
// Puts the item effects read from the pack into effect.
void ApplyItemEffectTable();

}  // namespace qx::game
