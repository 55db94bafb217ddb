// The guild manager's first page: the member list in the one member order
// (sixteen rows, the position icons, offline members in grey), the guild's
// card (mark, name and score, members, rank, alliance, zen warehouse), the
// member actions (announce, edit position, remove, the garden teleport) and
// the leave or disband button; and the announcement overlay with the newest
// five guild notices.
#pragma once

namespace qx::ui::guild {

void RenderGuildMemberPage();
// A left release on the page; true when the page used it.
bool ReleaseOnGuildMemberPage();
void RenderGuildNoticeOverlay();

}  // namespace qx::ui::guild
