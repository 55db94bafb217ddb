/*
 * Looks an id up in a fixed table that keeps the ids which trigger a group apart from the ids it
 * contains.
 */
#include "world/buffs/BuffGroups.h"

#include <initializer_list>

namespace qx::world {

namespace {

struct BuffGroup {
  std::initializer_list<int> triggers;
  std::initializer_list<int> members;
};

// 87 and 88, 89 and 90 are members that trigger nothing.
const BuffGroup kGroups[] = {
    {{14, 15, 16, 17}, {14, 15, 16, 17}},
    {{21, 22, 23, 24, 25, 26, 27}, {21, 22, 23, 24, 25, 26, 27}},
    {{29, 30, 31, 119}, {119, 29, 30, 31}},
    {{40, 41, 42, 43, 101, 102}, {40, 41, 42, 43, 87, 88, 101, 102}},
    {{44, 45, 46, 47, 48, 49}, {44, 45, 46, 47, 48, 49, 89, 90}},
    {{50, 51, 52, 53, 54}, {50, 51, 52, 53, 54}},
};

}  // namespace

void GetBuffGroupMembers(int id, std::vector<int>& members) {
  for (const BuffGroup& group : kGroups) {
    for (int trigger : group.triggers) {
      if (trigger != id) continue;
      // The id itself is among those appended, and earlier contents of members stay. Id 42 appends
      // 40, 41, 42, 43, 87, 88, 101 and 102; id 87 appends nothing.
      members.insert(members.end(), group.members.begin(), group.members.end());
      return;
    }
  }
}

}  // namespace qx::world
