// The follower models of the edition's custom companion items, by item
// index; the follower manager reads them.
#pragma once

#include <cstdint>
#include <map>

namespace qx::world {

struct CustomFollowerEntry {
  int32_t itemIndex = 0;
  int32_t modelNumber = 0;
  int32_t kind = 0;
  float scale = 0.0f;
};

// Registers the follower of a custom item of kind 5, 6, 7, 11, 12 or 13; an
// item index keeps its first registration and later ones are ignored.
void RegisterCustomFollower(int itemIndex, int modelNumber, int kind, float scale);
// The entry of the item index; null when none was registered.
const CustomFollowerEntry* FindCustomFollower(int itemIndex);
bool HasCustomFollower(int itemIndex);
// Every entry registered so far.
const std::map<int32_t, CustomFollowerEntry>& CustomFollowerTable();
// Forgets every entry (tests).
void ClearCustomFollowers();

}  // namespace qx::world
