// The fixed exclusive buff groups: registering one member of a group takes
// the others off.
#pragma once

#include <vector>

namespace qx::world {

// Appends the members of the group the id triggers, in the group's order;
// an id that triggers no group appends nothing.
void GetBuffGroupMembers(int id, std::vector<int>& members);

}  // namespace qx::world
