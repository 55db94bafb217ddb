#include "world/CustomFollowers.h"

namespace qx::world {

namespace {

std::vector<CustomFollower>& Followers() {
  static std::vector<CustomFollower> followers;
  return followers;
}

}  // namespace

void AddCustomFollower(int itemType, int modelNumber, int kind, float scale) {
  Followers().push_back({itemType, modelNumber, kind, scale});
}

const std::vector<CustomFollower>& CustomFollowers() { return Followers(); }

void ClearCustomFollowers() { Followers().clear(); }

}  // namespace qx::world
