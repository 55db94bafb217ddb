/*
 * Keeps follower entries in one shared map that is built on first use, so registration works even
 * during static initialisation.
 */
#include "world/CustomFollowers.h"

namespace qx::world {

namespace {

std::map<int32_t, CustomFollowerEntry>& Table() {
  static std::map<int32_t, CustomFollowerEntry> table;
  return table;
}

}  // namespace

void RegisterCustomFollower(int itemIndex, int modelNumber, int kind, float scale) {
  Table().try_emplace(itemIndex, CustomFollowerEntry{itemIndex, modelNumber, kind, scale});
}

// The pointer stays valid while further items are registered, since map nodes do not move, but not
// after ClearCustomFollowers.
const CustomFollowerEntry* FindCustomFollower(int itemIndex) {
  const auto found = Table().find(itemIndex);
  return found == Table().end() ? nullptr : &found->second;
}

bool HasCustomFollower(int itemIndex) { return FindCustomFollower(itemIndex) != nullptr; }

const std::map<int32_t, CustomFollowerEntry>& CustomFollowerTable() { return Table(); }

void ClearCustomFollowers() { Table().clear(); }

}  // namespace qx::world
