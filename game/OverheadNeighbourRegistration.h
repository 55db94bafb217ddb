// Registers what the texts over the characters read of the game floor: the
// character under the mouse and the held name key.
#pragma once

namespace qx::game {

void RegisterOverheadNeighbours();

}  // namespace qx::game
