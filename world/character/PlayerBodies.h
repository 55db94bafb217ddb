// The body of a character drawn from body parts: the player model's
// preparation (followers of an owner, the stand reset, the pose), the special
// bodies some sub-types wear instead, the uniform of the angel-NPC worlds,
// and the six body-part slots with their substitutions by class.
#pragma once

#include "world/character/CharacterDrawFrame.h"

namespace qx::world {

// The model that stands for the default part of a slot (1..5) of a class.
inline int DefaultBodyPartModel(int slot, int classTableIndex) { return 9624 + 60 * slot + classTableIndex; }

// Follower copies, the stand reset of some sub-types, and the pose.
void PreparePlayerModel(CharacterDrawFrame& frame);
// One of the bodies that replace the player body; true when one was drawn.
bool RenderSpecialPlayerBody(CharacterDrawFrame& frame);
// The uniform every player wears in the angel-NPC worlds; true when drawn.
bool RenderAngelWorldUniform(CharacterDrawFrame& frame);
// Slots 5 down to 0, closing "cc_pre" before and "cc_parts" after; sets
// frame.ended when a part's model cannot be had.
void RenderBodyPartSlots(CharacterDrawFrame& frame);

}  // namespace qx::world
