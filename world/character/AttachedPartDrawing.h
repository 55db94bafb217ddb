// A character's attached part objects in the character drawing: the part
// record takes the character's part kind, control code, guild fields and
// place, keeps its primary part in line with the kind (administrators get
// their mark), and places and draws the second and the primary part.
#pragma once

namespace qx::world {

class CHARACTER;

void DrawAttachedParts(CHARACTER& character);

}  // namespace qx::world
