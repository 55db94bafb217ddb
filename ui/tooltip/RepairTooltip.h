// The tooltip over an item while the inventory is in repair mode: the
// repair price, the item's name and its durability against the maximum.
#pragma once

#include <vector>

#include "ui/HelpWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

// The lines of an item's repair tooltip; empty for an item that is not
// repaired (or whose price cancels the repair).
std::vector<TooltipLine> RepairTooltipLines(const assets::ITEM& item);
// Writes the lines into the tooltip line store and draws them centred on x
// above y (below the item, cellsHigh cells down, when that leaves the top of
// the screen); false when there is nothing to show.
bool RenderRepairTooltip(int x, int y, const assets::ITEM& item, int cellsHigh);
// Draws the repair tooltip after the windows of this frame.
void QueueRepairTooltip(int x, int y, const assets::ITEM& item, int cellsHigh);

}  // namespace qx::ui
