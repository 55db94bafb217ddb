// The hero's statistics as they stood at the last capture: the answers that
// change them (the world entry, the revival, a new inventory, the skill
// list) take a copy of the hero's attribute record.
#pragma once

#include "assets/CharacterAttribute.h"

namespace qx::world {

// Copies the hero's attribute record into the snapshot; nothing without one.
void CaptureHeroStatSnapshot();
// The values of the last capture (all empty before the first).
const assets::CharacterAttribute& HeroStatSnapshot();

}  // namespace qx::world
