// The visual of a cast toward a point on the ground: three glows on the
// caster and two streaks that lean toward the point, with the cast's sound.
// The hero's dash skill plays it toward its target, and the area-skill answer
// of another caster's dash plays it toward the point ahead of that caster.
#pragma once

namespace qx::world {
class OBJECT;
}

namespace qx::game {

// Nothing without a caster or a point; owner owns the two streaks (x and y
// of the point are read).
void SpawnCastEffect(world::OBJECT* caster, world::OBJECT* owner, const float* point);

}  // namespace qx::game
