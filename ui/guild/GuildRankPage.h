// The guild manager's rank page: the guild's name and rank, what its rank
// allows, the next rank's capacity, rights, price and the items it takes
// (centred cells with their models), and the two-click "Upgrade Rank".
#pragma once

namespace qx::ui::guild {

void RenderGuildRankPage();
// A left release on the page; true when the page used it.
bool ReleaseOnGuildRankPage();

}  // namespace qx::ui::guild
