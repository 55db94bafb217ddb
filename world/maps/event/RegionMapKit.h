// What the regional and town maps share (worlds 51, 56, 62, 77..81): the
// reach of monster sounds, bone points that fall back to the object's
// position, the dust of heavy walkers and the smoke of a break-apart death.
#pragma once

namespace qx::world {
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world::region {

// True when the object stands farther than reach from the hero in the
// ground plane (x and y); false without a hero.
bool BeyondHero(const OBJECT& object, float reach);
// The point of a local offset on a bone of the object's own pose; the
// object's position when the pose lacks the bone.
void Bone(const assets::BMD& model, const OBJECT& object, int bone, float out[3], float x = 0, float y = 0,
          float z = 0);
// One dust particle (32102) within 100 of the object's foot, in its light.
void WalkDust(OBJECT& object, bool paced);
// The 20 grey smoke particles of a body breaking apart, round the point.
void BreakSmoke(OBJECT& object, const float at[3]);

}  // namespace qx::world::region
