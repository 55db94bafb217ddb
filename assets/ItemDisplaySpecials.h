// The item types whose display values are fixed, whatever the table file says.
#pragma once

#include <cstdint>

#include "assets/ItemDisplayTable.h"

namespace qx::assets {

// Writes the fixed values of a special type (item type field = the asked
// type) and returns true; false for every other type.
bool FindSpecialItemDisplay(int32_t itemType, ItemDisplayRecord& out);

}  // namespace qx::assets
