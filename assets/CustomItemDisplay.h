// The display values of the model manager's custom item definitions, as the
// item display table's fallback asks for them. Until the custom definitions
// are kept by the model manager, a registered lookup answers (none by default).
#pragma once

#include <functional>

namespace qx::assets {

// The seven values of a custom definition: offset x, offset y, depth, angle
// x, y, z, scale.
using CustomItemDisplayLookup = std::function<bool(int itemType, float out[7])>;

// When a definition for the type exists and its scale is positive, writes its
// seven values and returns true; otherwise false with out untouched.
bool FindCustomItemDisplay(int itemType, float out[7]);
// Installs the lookup; an empty one answers false for every type.
void SetCustomItemDisplayLookup(CustomItemDisplayLookup lookup);

}  // namespace qx::assets
