// The effect spawner over the pools that exist: particles go to the particle
// pool (finished by their creation rules), sprites to the sprite pool.
// Effects and joints have no pools yet, so those requests are still dropped.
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
  // Flames (kind 0, with their terrain light) and smoke (kinds 1 and 2) at an
  // offset in the object's own frame, on one frame in two.
  void EmitFireAtObjectOffset(int kind, OBJECT& object, const float* offset) override;
  // A glint and twenty sparks where a blow lands, turned by the striker's angle.
  void SpawnHitSparks(CHARACTER* target, const float* point, const float* casterAngle) override;
  // A ground mark (a free slot, or the one with the least life left goes).
  void SpawnPointer(int type, const float* position, float angle, const float* light, float scale) override;
};

// The boot's instance.
PoolEffectSpawner& GetPoolEffectSpawner();

}  // namespace qx::world::fx
