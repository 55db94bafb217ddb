// The jewel item manager: the edition's jewel entries of the custom data pack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::world {

class CGMJewelOfAction {
 public:
  // Until the jewel entries have their own layout the section is a count and
  // scrambled records of this size.
  static constexpr size_t kRecordSize = 12;

  static CGMJewelOfAction& GetInstance();
  // Reads and keeps the jewel section; false when it does not fit.
  bool ReadPackSection(qx::client::ByteReader& reader);
  // Puts the kept entries into effect.
  void ApplyPackSection() { applied_ = true; }
  size_t EntryCount() const { return records_.size() / kRecordSize; }
  bool Applied() const { return applied_; }

  // Whether the item type is one of the jewels (set by whoever decodes the
  // jewel section's layout, and by tests).
  bool IsJewelOfAction(int itemType) const { return jewels_.count(itemType) != 0; }
  void SetJewel(int itemType) { jewels_.insert(itemType); }
  void ClearJewels() { jewels_.clear(); }

 private:
  std::set<int> jewels_;
  std::vector<uint8_t> records_;
  bool applied_ = false;
};

}  // namespace qx::world
