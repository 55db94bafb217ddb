#include "world/character/CharacterCloth.h"

namespace qx::world {

void RenderCharacterCloth(CHARACTER*, OBJECT*, const float*) {}
void FlushClothJobs() {}

}  // namespace qx::world
