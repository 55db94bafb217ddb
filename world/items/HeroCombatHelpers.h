// What windows and the skill tooltip show of the hero's attack: the damage
// range of its hands, with the combined and ranged-weapon rules of each
// class; and whether the hero stands in the PK field of a PvP server.
#pragma once

#include <cstdint>

#include "assets/CharacterAttribute.h"

namespace qx::world {

// Writes the damage range to show and answers true when the hands give a
// combined or a ranged-with-ammunition attack. Without a hero both are 0.
bool GetHeroDamageRange(const assets::CharacterAttribute* hero, int& minimum, int& maximum);

// The selected server's flag byte of the server list (bit 0: the server is
// no PvP server), which the scenes keep above this floor and register; null
// forgets the reader, and without one the byte reads 0.
using ServerFlagsReader = uint8_t (*)();
void SetServerFlagsReader(ServerFlagsReader reader);
uint8_t SelectedServerFlags();
// The world is the PK field (63) and the selected server is a PvP server.
bool IsPkFieldBattle(int world);

}  // namespace qx::world
