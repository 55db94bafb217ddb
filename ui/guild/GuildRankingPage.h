// The guild manager's ranking page, open to every hero: four category tabs,
// sixteen rows of the chosen ranking (the hero's own guild in gold), its
// scroll bar and the age of the last answer.
#pragma once

namespace qx::ui::guild {

void RenderGuildRankingPage();
// A left release on the page; true when the page used it.
bool ReleaseOnGuildRankingPage();

}  // namespace qx::ui::guild
