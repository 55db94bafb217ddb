// Wires the item tooltip to what it needs above its floor: the skill
// manager's requirement block, names and mana costs, and the text tooltip
// renderer that draws the line store.
#pragma once

namespace qx::game {

void RegisterItemTooltipServices();

}  // namespace qx::game
