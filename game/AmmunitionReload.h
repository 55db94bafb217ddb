// The bow class's reload: when a bow or crossbow hero's second hand holds no
// arrows or bolts, the first matching stack of the inventory goes into the
// hand, or the chat log says that none is left.
#pragma once

namespace qx::game {

// Only for a hero of base class 2 with a bow or crossbow in the first hand.
void ReloadAmmunition();

}  // namespace qx::game
