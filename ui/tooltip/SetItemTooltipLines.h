// The set texts of the item tooltip: the option sentences in three
// languages, the wing and ancient-bonus lines, and the set section (set
// heading, the rows, extra and full-set options, the hero's active ones
// highlighted), written into the tooltip line store.
#pragma once

#include <string>

#include "assets/InventoryItem.h"

namespace qx::world {
class CSItemOption;
}

namespace qx::ui {

// The sentence of a set option (aliases resolved) with its amount; empty for an unknown id.
std::string FormatSetOptionText(int id, int amount);

// The wing and ancient-bonus lines from line on; the next free line.
int AppendItemBonusLines(const world::CSItemOption& sets, const assets::ITEM& item, int line);

// The set section from line on; suppress: no option is highlighted (the
// item is not one worn in an equipment slot). The next free line.
int AppendSetTooltipLines(const world::CSItemOption& sets, const assets::ITEM& item, int line, bool suppress);

}  // namespace qx::ui
