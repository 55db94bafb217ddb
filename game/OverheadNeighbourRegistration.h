// Registers what the texts over the characters and the command window read
// of the game floor: the character under the mouse, the held name key, the
// armed view-shop command and the hero's follow target.
#pragma once

namespace qx::game {

void RegisterOverheadNeighbours();

}  // namespace qx::game
