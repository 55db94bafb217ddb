// Small steps the texture-numbered effect types share: a point on a random
// bone of the owner, a bone point moved to an origin, one paced fire
// particle of a set chosen at random, and a point on a circle.
#pragma once

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::assets {
struct BMD;
}

namespace qx::world::effects {

// A point on a random bone of the effect's owner (the local offset in that
// bone's space, scaled by the model's body scale, moved to the owner's
// position); false without an owner model with bones, without the owner's
// bone matrices, or when the bone drawn is a dummy (nothing is retried).
bool RandomOwnerBonePoint(const OBJECT& effect, const float local[3], float out[3]);
// The model's body origin set to origin, then the bone point in the world.
void BonePointAtOrigin(assets::BMD& model, const client::Matrix34* bones, int bone, const float local[3],
                       const float origin[3], float out[3]);
enum class FireSet { kFire, kMonoFire };
// One paced particle of the set: its first type with subtype a, its second
// with subtype b or its third with subtype a, chosen at random.
void SpawnFireTriple(const OBJECT& effect, const float position[3], const float light[3], float scale, int a, int b,
                     FireSet set);
// centre + (0, radius, 0) turned by degrees about the vertical axis.
void RingPoint(const float centre[3], float radius, float degrees, float out[3]);

}  // namespace qx::world::effects
