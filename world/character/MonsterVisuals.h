// The per-frame visuals of a character in view, by its model: head turning,
// the appear sparkle, weapon lights, each model's own particles, joints,
// mesh scrolls and sounds, the map modules' visuals for the other models, and
// the hero's step sounds.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

// Runs once per frame for a character inside the view (and for standalone previews).
void UpdateMonsterVisuals(CHARACTER& character, OBJECT& object);

// Models with a case of their own (they never reach the map modules).
bool HasBuiltInMonsterVisual(int model);

}  // namespace qx::world
