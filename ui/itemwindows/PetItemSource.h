// Which item window has the item under the mouse, as the pet status request
// names it: the inventory and the own personal shop (source 0), the vault
// (1), the trade window's lower and upper grids (2, 3), the mix window (4),
// another player's shop (5) and the NPC shop (6), with the window's index of
// the item (the personal shops' cell + 214).
#pragma once

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

// The first open window, in the order the request asks them, with an item
// under the mouse; false when none has one.
bool FindPetItemSource(const assets::ITEM& item, int& source, int& position);

}  // namespace qx::ui
