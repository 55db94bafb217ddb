// The body of a character drawn from body parts: the player model's
// preparation (followers of an owner, the stand reset, the pose), the special
// bodies some sub-types wear instead, the uniform of the angel-NPC worlds,
// and the six body-part slots with their substitutions by class.
#pragma once

#include "world/character/CharacterDrawFrame.h"

namespace qx::world {

// The model that stands for the default part of a slot (1..5) of a class.
inline int DefaultBodyPartModel(int slot, int classTableIndex) { return 9624 + 60 * slot + classTableIndex; }

// How one body-part slot is drawn: the model, its level, options and render
// flags, or the class-6 routes (the afterimage of action 252, the class's own
// renderer in action 250).
struct BodyPartDraw {
  enum Route { kPartObject, kAfterimage, kMonkPart };
  Route route = kPartObject;
  // The class substitution of the slot's item, which must be had first.
  int substituted = 0;
  int model = 0;
  int levelBits = 0;
  int excellentOption = 0;
  int ancientOption = 0;
  int renderFlags = 2;
};
// The draw of slot 0..5; specialSet carries the special-set mark from slot
// to slot (slots are drawn from 5 down to 0).
BodyPartDraw ChooseBodyPartDraw(const CHARACTER& character, int slot, bool& specialSet);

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
