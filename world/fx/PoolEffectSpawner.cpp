#include "world/fx/PoolEffectSpawner.h"

#include "world/fx/GroundPointers.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"

namespace qx::world::fx {

void PoolEffectSpawner::SpawnParticlePaced(int type, const float position[3], const float angle[3],
                                           const float light[3], int subType, float scale) {
  fx::SpawnParticlePaced(type, position, angle, light, subType, scale, nullptr);
}

void PoolEffectSpawner::SpawnParticle(int type, const float* position, const float* angle, const float* light,
                                      int subType, float scale) {
  if (position == nullptr || angle == nullptr || light == nullptr) return;
  fx::SpawnParticle(type, position, angle, light, subType, scale, nullptr);
}

void PoolEffectSpawner::SpawnSprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner,
                                    float angle, int subType) {
  fx::SpawnSprite(type, position, scale, light, owner, angle, subType);
}

void PoolEffectSpawner::SpawnPointer(int type, const float* position, float angle, const float* light, float scale) {
  fx::CreatePointer(type, position, angle, light, scale);
}

PoolEffectSpawner& GetPoolEffectSpawner() {
  static PoolEffectSpawner spawner;
  return spawner;
}

}  // namespace qx::world::fx
