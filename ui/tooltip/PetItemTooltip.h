// The tooltip of the dark spirit and dark horse items: price, name,
// experience and level, the spirit's damage, life, the requirement, the
// class line, the item's options and the horse's extras, from the pet status
// of the item.
#pragma once

#include <vector>

#include "ui/HelpWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

// The lines top-down; empty while the item's status has not arrived (or for
// another item). Writes the horse's computed option into the item first.
// personalShopView is 4 for the hero's own shop, 5 for another player's.
std::vector<TooltipLine> PetItemTooltipLines(assets::ITEM& item, int personalShopView);
// Draws the lines above (x, y) by their height, at y when that would leave
// the screen; false when there is nothing to show.
bool RenderPetItemTooltip(int x, int y, assets::ITEM* item, int personalShopView);

}  // namespace qx::ui
