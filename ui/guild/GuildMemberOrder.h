// The one order of the guild manager's member list: by position (master,
// assistant, battle master, member), online before offline, then by name
// ignoring case; equal members keep their table order. The member table
// itself is never reordered.
#pragma once

#include <vector>

namespace qx::ui::guild {

// The first min(count, 80) member-table indices in display order.
std::vector<int> BuildGuildMemberOrder();

}  // namespace qx::ui::guild
