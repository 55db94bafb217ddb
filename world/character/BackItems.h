// What a character carries on its back: the hand weapons while they are
// stowed, ammunition, the event weapon of the Vurir Arozuz worlds, the wing
// and its extra part, the part of appearance slot 12 and the helper 7961.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

// The hand weapons are put away: in the safe zone (unless running in), in
// actions 187..218, and in actions 24 and 33 of worlds 7, 67 and the Ruzoru
// worlds; never in the Vurir Arozuz worlds.
bool AreHandWeaponsStowed(const CHARACTER& character, const OBJECT& object);

// The play speed of a back item (wing, extra parts): faster while the
// object's action is 34 or 35 (0.5 for model 7484 when slowWing).
float BackItemPlaySpeed(const OBJECT& object, int model, bool slowWing);

// RenderBackItems (declared with the character attachments) draws these.

}  // namespace qx::world
