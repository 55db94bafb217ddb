// What the inventory's item actions learn from the hero control and the
// hero's session: after an item is dropped on the ground the press that
// dropped it is spent and the hero control waits its plain click delay, and
// a right-click use reads the pending teleport and the quest state.
#pragma once

namespace qx::ui {
struct ItemUseHero;
}

namespace qx::game {

// The press is spent, and the hero control counts its click delay of 6 frames anew.
void HoldClicksAfterGroundDrop();
// The states of the use table that the inventory window does not keep.
void FillItemUseHero(ui::ItemUseHero& hero);
// Sets both hooks of the inventory's actions (idempotent).
void RegisterInventoryHeroHooks();

}  // namespace qx::game
