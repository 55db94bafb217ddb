// The light a character is drawn with (terrain light, the hero's state
// tints, the fading monsters 529 to 539), the side colour and permission of
// its cape (guild wars, battle soccer, duels) and the ground shadow of the
// player body.
#pragma once

#include "world/character/CharacterDrawFrame.h"

namespace qx::world {

// The terrain light under the object, or (0.5, 0.5, 0.5) in the character
// selection scene.
void CharacterBaseLight(const OBJECT& object, float out[3]);
// The shadow model under a player body, when the character casts one.
void RenderPlayerShadow(CharacterDrawFrame& frame);
// Lowers the object onto the ground in the Vurir Arozuz worlds while a dying
// event object floats above it.
void SettleDyingEventObject(CHARACTER& character, OBJECT& object);
// The cape permission and side colour of the frame.
void ComputeClothColour(CharacterDrawFrame& frame);
// PartLight (and LookFlag, the fade of 529 to 539) for the frame.
void ComputeCharacterLight(CharacterDrawFrame& frame);

}  // namespace qx::world
