// The body of a character that is not the player body: the cloth creatures,
// the object pass by monster type, the ground shadow, the tint passes and the
// special monsters' sprites, cloths and props, and the effects of models 904
// and 1262 whoever wears them.
#pragma once

#include "world/character/CharacterDrawFrame.h"

namespace qx::world {

// Monster types drawn as a body with a hanging cloth mesh.
bool IsClothCreature(int monsterIndex);
// The cloth creature's pose, cloth and body.
void RenderClothCreature(CharacterDrawFrame& frame);
// The object pass, shadow, tint passes and special looks of a monster or NPC.
void RenderMonsterBody(CharacterDrawFrame& frame);
// The sounds, sprites and bursts of models 904 and 1262.
void RenderModelOwnEffects(CharacterDrawFrame& frame);

}  // namespace qx::world
