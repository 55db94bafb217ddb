// The follower kinds of the edition's custom items, registered with the
// follower manager.
#pragma once

#include <vector>

namespace qx::world {

struct CustomFollower {
  int itemType = 0;
  int modelNumber = 0;
  int kind = 0;
  float scale = 0.0f;
};

// Registers a follower kind for a custom item of kind 5, 6, 7, 11, 12 or 13.
void AddCustomFollower(int itemType, int modelNumber, int kind, float scale);
// The kinds registered so far.
const std::vector<CustomFollower>& CustomFollowers();
void ClearCustomFollowers();

}  // namespace qx::world
