// A character's capes and cloth attachments: created on first need, rebuilt
// when the armour changes, simulated and drawn once per frame; simulation
// steps may be queued as jobs on the character lanes and are completed by
// FlushClothJobs. Until the cloth is built, nothing is created or drawn.
#pragma once

#include "world/character/CharacterRecords.h"

namespace qx::world {

void RenderCharacterCloth(CHARACTER* character, OBJECT* object, const float colour[3]);
// Runs and completes every queued cloth job; nothing when none is queued.
void FlushClothJobs();

}  // namespace qx::world
