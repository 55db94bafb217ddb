// The custom monster list: which model each custom monster type uses,
// loading it on first need with its textures and action speeds, and its
// name and kind answers (the world creates a spawned monster's character).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/CustomMonsterModels.h"

namespace qx::assets {

class CGMMonsterMng {
 public:
  static constexpr size_t kCustomMonsterSize = CustomMonster::kPackSize;

  static CGMMonsterMng& GetInstance();
  // Decodes count records of 144 bytes and keeps those in use.
  void SetCustomMonsters(const uint8_t* records, int count);
  // The same, never reading more than size bytes whatever count says.
  void SetCustomMonsters(const uint8_t* records, size_t size, int count);
  // Replaces the list by the records in use, in order.
  void SetEntries(const CustomMonster* records, int count);
  size_t CustomMonsterCount() const { return entries_.size(); }

  // The first record of the type; null when none.
  CustomMonster* FindEntry(int type);
  // A record of the type exists and its kind is 2.
  bool IsKindTwo(int type);
  // Loads the record's model when needed and sets its model field.
  void EnsureModel(int type, CustomMonster* record);

 private:
  std::vector<CustomMonster> entries_;
};

}  // namespace qx::assets
