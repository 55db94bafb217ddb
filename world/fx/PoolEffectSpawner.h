// The effect spawner under the effect runtime's: particles go to the particle
// pool (finished by their creation rules), sprites to the sprite pool, ground
// marks to theirs. The paced effect and joint spawns are still dropped.
#pragma once

#include "world/EffectSpawner.h"

namespace qx::world::fx {

class PoolEffectSpawner final : public IEffectSpawner {
 public:
  void SpawnEffectPaced(int, const float[3], const float[3], const float[3], int, OBJECT*) override {}
  void SpawnJointPaced(int, const float[3], const float[3], const float[3], int, OBJECT*, float) override {}
  void SpawnParticlePaced(int type, const float position[3], const float angle[3], const float light[3], int subType,
                          float scale) override;
  void SpawnParticle(int type, const float* position, const float* angle, const float* light, int subType,
                     float scale) override;
  void SpawnSprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner, float angle,
                   int subType) override;
  // A ground mark (a free slot, or the one with the least life left goes).
  void SpawnPointer(int type, const float* position, float angle, const float* light, float scale) override;
};

// The boot's instance.
PoolEffectSpawner& GetPoolEffectSpawner();

}  // namespace qx::world::fx
