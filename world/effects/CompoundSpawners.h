// Whole visual events made of many particles, joints and child effects in
// one call: spark bursts, a ring of bursts with flying stones, a spark
// flash, a rock explosion, converging healing joints and the hero's ground
// marker in the PK field.
#pragma once

#include <functional>

#include "world/CharacterLookup.h"

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

// Sparks (and a flash) 80 units above the point, coloured by kind.
void SpawnSparkBurst(const float position[3], bool flash, int kind);
// Eight bursts on a circle around the centre (null: the origin), with stones
// or ice shards on ticking frames.
void SpawnGroundBurstRing(const float* centre, int kind);
// 20 sparks and one large flash 30 units above the point.
void SpawnSparkFlash(const float position[3], bool mono, float extraScale);
// Up to two explosions, a magic flash, three stones and sparks around the point.
void SpawnRockExplosion(const float position[3], int mode, float scale);
// Three healing joints that start 500 units around the object and close in on the target.
void SpawnConvergingJoints(OBJECT& object, const float target[3]);
// The same 200 units around an effect, owned by the effect's owner.
void SpawnConvergingJointsOfEffect(OBJECT& effect);
// Removes the hero's ground marker and makes it again in the PK field on a
// server of an even type.
void RefreshHeroInfluenceGround();
// The selected server's type (0 normal, 1 no PvP, 2 gold PvP, 3 gold); 0 while none is registered.
void SetServerTypeQuery(std::function<int()> query);

}  // namespace qx::world::effects
