// Which characters get a name plate this frame: with the names option on
// (outside the chaos castle worlds) every player and NPC in view without an
// open shop; then the NPC under the mouse, or else the character under it
// unless it is a monster, keeps a shop open, or stands on the other team in
// a world without trading. In a chaos castle world nothing but the pointed
// one is named.
#pragma once

#include <functional>

namespace qx::world {
struct CHARACTER;
}

namespace qx::ui::overhead {

// The "Mostrar nomes" option; "/charactername" flips it. Off at start.
bool CharacterNamesShown();
void SetCharacterNamesShown(bool on);
void ToggleCharacterNames();

// Gives the chosen characters to the sink in the order above; true when an
// NPC or a character is under the mouse (the pointed item's label then
// stays away).
bool SelectNamePlates(const std::function<void(world::CHARACTER&)>& give);

}  // namespace qx::ui::overhead
