// Registers what the texts over the characters and the command window read
// of the game floor: the character under the mouse, the held name key, the
// armed view-shop command, the hero's follow target, the siege battle flag
// and the hero's operator rights.
#pragma once

namespace qx::world {
struct CHARACTER;
}

namespace qx::game {

void RegisterOverheadNeighbours();

// The operator rights the name plates read of the hero: a player in the
// game master's figure (sub-type 312), the operator buff (28) or a control
// code with bit 0x20 or 0x08.
bool HeroHasOperatorRights(const world::CHARACTER& hero);

}  // namespace qx::game
