// The guild garden in the guild manager window while the server keeps it
// open: side tabs "Garden", "Oracle" and "Shrine", the garden budget, the
// shop of guild goods with its purchase dialog (garden zen or VCoin), the
// oracle's timed buffs with their cool-down, and the shrine's permanent
// bonus with its upgrade price.
#pragma once

#include <string>
#include <vector>

namespace qx::ui::guild {

void RenderGuildGardenView();
// The mouse of this frame over the garden view; true when the view used it.
bool UpdateGuildGardenMouse();
// A shop description cut at spaces into at most three lines of 191 UI units
// in the normal font; words past the third line are dropped.
std::vector<std::string> WrapGuildShopDescription(const std::string& description);

}  // namespace qx::ui::guild
