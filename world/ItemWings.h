// The custom wings table: the edition's wing entries of the custom data pack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::world {

// One custom wing: its defence step per level, three additional-option id
// and value pairs and four excellent-bit id and value pairs.
struct CustomWingEntry {
  int defenseStep = 0;
  // How the wing hangs: 0 on bone 47 without the attach matrix, 2 at its
  // fixed anchor on bone 47, any other value on bone 19 with the attach matrix.
  int attachMode = 0;
  int addOptions[3][2] = {};
  int excellentOptions[4][2] = {};
};

class CGMItemWings {
 public:
  // Until the wing entries have their own layout the section is a count and
  // scrambled records of this size.
  static constexpr size_t kRecordSize = 24;

  static CGMItemWings& GetInstance();
  // Reads and keeps the wings section; false when it does not fit.
  bool ReadPackSection(qx::client::ByteReader& reader);
  // Puts the kept entries into effect.
  void ApplyPackSection() { applied_ = true; }
  size_t EntryCount() const { return records_.size() / kRecordSize; }
  bool Applied() const { return applied_; }

  // The custom wing of an item type, or null. The entries are set by whoever
  // decodes the wings section's layout (and by tests).
  const CustomWingEntry* FindWing(int itemType) const {
    const auto it = wings_.find(itemType);
    return it == wings_.end() ? nullptr : &it->second;
  }
  void SetWing(int itemType, const CustomWingEntry& entry) { wings_[itemType] = entry; }
  void ClearWings() { wings_.clear(); }

 private:
  std::map<int, CustomWingEntry> wings_;
  std::vector<uint8_t> records_;
  bool applied_ = false;
};

}  // namespace qx::world
