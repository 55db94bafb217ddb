#include "world/fx/PoolEffectSpawner.h"

#include "world/fx/SpritePool.h"

namespace qx::world::fx {

void PoolEffectSpawner::SpawnSprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner,
                                    float angle, int subType) {
  fx::SpawnSprite(type, position, scale, light, owner, angle, subType);
}

PoolEffectSpawner& GetPoolEffectSpawner() {
  static PoolEffectSpawner spawner;
  return spawner;
}

}  // namespace qx::world::fx
