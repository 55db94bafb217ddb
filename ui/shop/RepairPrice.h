// What repairing one item costs: a root curve of the item's value scaled by
// its wear, more for a broken item, and a surcharge for repairing from the
// inventory without a repairing merchant open.
#pragma once

#include <string>

namespace qx::ui {

// The cost of bringing durability up to maxDurability (0 when nothing is worn
// or the maximum is 0); its grouped text goes to text when given.
int CalcRepairPrice(int itemValue, int durability, int maxDurability, int itemType, std::string* text = nullptr);

}  // namespace qx::ui
