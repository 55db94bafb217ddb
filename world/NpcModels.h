// NPC models on first use: OpenNpcModel reads an NPC model (traders, guards,
// event objects, the NPC bodies built from parts) by its model number, loads
// its textures and sets its action speeds; a model that has an action counts
// as opened and is left alone.
#pragma once

#include <string>

namespace qx::world {

// Makes sure NPC model m (1178..1294) is loaded. Any other model number that
// is loaded without actions gets its textures from "Npc\" again.
void OpenNpcModel(int model);

// The santa texture-name edit: a name that starts with "xmassanta" (any case)
// and has an extension gets the digit right after those nine letters, the
// rest kept whole ("xmassanta.jpg" and 1 give "xmassanta1.jpg"); any other
// name, and one that would not fit in 31 characters, is returned as it is.
std::string NumberSantaTextureName(const std::string& name, int digit);

}  // namespace qx::world
