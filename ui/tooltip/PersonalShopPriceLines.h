// The price lines of an item in a personal shop, as the item and pet
// tooltips show them: the zen (or other currency) price coloured by size,
// a warning when the hero cannot pay it in another player's shop, the jewel
// counts, and in the hero's own shop a note for an item without a price.
// A line of "\n" is a half-height break.
#pragma once

#include <vector>

#include "ui/HelpWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

// personalShopView is the grid's tooltip mode: 4 the own shop, 5 another
// player's. Empty outside the two personal-shop views, for an item the shops refuse,
// and when the open shop's price list has no entry (and it is not the own shop).
std::vector<TooltipLine> PersonalShopPriceLines(const assets::ITEM& item, int personalShopView);

}  // namespace qx::ui
