// The harmony block of the item tooltip: after a half row the option's name
// with its value at the item's harmony level (golden while the item's level
// reaches that level, grey below it), then a half row; an option the table
// does not hold shows the error lines instead. A line of "\n" is a
// half-height break.
#pragma once

#include <vector>

#include "ui/HelpWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

// Empty without a loaded harmony table, for an item without a harmony
// option, for a socket item and for a type no harmony kind holds.
std::vector<TooltipLine> HarmonyTooltipLines(const assets::ITEM& item);

}  // namespace qx::ui
