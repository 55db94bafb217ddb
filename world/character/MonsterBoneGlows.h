// The drawn effects of the monster models that have effects of their own:
// flickering glows and eye pairs at bones, the bone sparkles of model 805 and
// the lights of a few more models. Fixed bones go through the bounds-checked
// bone getter, so a model with fewer bones skips that glow.
#pragma once

#include "world/character/CharacterRecords.h"

namespace qx::world {

// A sprite of the type and scale in a flickering warm colour, owned by the
// object, at the offset on its bone; nothing for a missing model or bone.
void RenderBoneGlow(OBJECT& object, int spriteType, float scale, int bone, float x, float y, float z);
// Two grey eye sprites 32116 without owner at (5, 0, 0) of bone A and
// (-5, 0, 0) of bone B; the second point goes to the object's first bone anchor.
void RenderBoneGlowPair(OBJECT& object, int boneA, int boneB, float scale);

// True for the monster models whose drawn effects are built in.
bool HasMonsterModelEffects(int model);
// Spawns the drawn effects of such a model; false (nothing spawned) for any other.
bool RenderMonsterModelEffects(CHARACTER& character, OBJECT& object, assets::BMD& model);

}  // namespace qx::world
