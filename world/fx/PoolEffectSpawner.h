// The effect spawner over the pools that exist: sprites go to the sprite
// pool. Effects and joints have no pools yet, and particles wait for their
// creation rules, so those requests are still dropped.
#pragma once

#include "world/EffectSpawner.h"

namespace qx::world::fx {

class PoolEffectSpawner final : public IEffectSpawner {
 public:
  void SpawnEffectPaced(int, const float[3], const float[3], const float[3], int, OBJECT*) override {}
  void SpawnJointPaced(int, const float[3], const float[3], const float[3], int, OBJECT*, float) override {}
  void SpawnParticlePaced(int, const float[3], const float[3], const float[3], int, float) override {}
  void SpawnSprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner, float angle,
                   int subType) override;
};

// The boot's instance.
PoolEffectSpawner& GetPoolEffectSpawner();

}  // namespace qx::world::fx
