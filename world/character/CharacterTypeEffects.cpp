#include "world/character/CharacterTypeEffects.h"

namespace qx::world {

void RenderCharacterTypeEffects(CHARACTER&, OBJECT&, bool) {}
void RenderCharacterMonsterEffectsAndMark(CHARACTER&, OBJECT&) {}
void RenderCharacterDarkSpirit(CHARACTER&, OBJECT&) {}
void RenderSummonerBookEffects(CHARACTER&, OBJECT&) {}

}  // namespace qx::world
