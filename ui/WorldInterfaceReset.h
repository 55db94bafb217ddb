// What the interface of one stay in the world leaves behind, cleared when the
// hero leaves it, so that the next entry starts as the first one did.
#pragma once

namespace qx::ui {

// Closes every window of the world (NPC windows included) and every message
// box, lifts the hot-key lock the game menu's exit choices set, drops a key
// press a tile or shortcut posted for the next frame and gives the keyboard
// back to the game.
void ClearInterfaceOfTheWorld();

}  // namespace qx::ui
