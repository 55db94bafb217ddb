// The effect spawner under the effect runtime's: particles go to the particle
// pool (finished by their creation rules), sprites to the sprite pool, ground
// marks to theirs, joints to the joint pool. The paced effect spawn is
// still dropped.
#pragma once

#include "world/EffectSpawner.h"

namespace qx::world::fx {

class PoolEffectSpawner final : public IEffectSpawner {
 public:
  // Effects are the effect runtime's: its spawner (the registered one) takes
  // them and hands the rest to this one, so none arrives here.
  void SpawnEffectPaced(int, const float[3], const float[3], const float[3], int, OBJECT*) override {}
  void SpawnJointPaced(int type, const float start[3], const float target[3], const float angle[3], int subType,
                       OBJECT* owner, float scale) override;
  void SpawnParticlePaced(int type, const float position[3], const float angle[3], const float light[3], int subType,
                          float scale, OBJECT* owner = nullptr) override;
  void SpawnParticle(int type, const float* position, const float* angle, const float* light, int subType,
                     float scale, OBJECT* owner = nullptr) override;
  void SpawnSprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner, float angle,
                   int subType) override;
  // Joints: the keyed form passes the target key, skill slot, variant and
  // character index as the pool's paramA, paramB, paramC and characterRef.
  void SpawnJoint(int type, const float* start, const float* target, const float* angle, int subType, OBJECT* owner,
                  float scale) override;
  void SpawnJointKeyed(int type, const float* start, const float* target, const float* angle, int subType,
                       OBJECT* owner, float scale, int targetKey, int skillSlot, int variant, int characterIndex,
                       bool paced) override;
  void SpawnJointLit(int type, const float* start, const float* target, const float* angle, const float* light,
                     int subType, OBJECT* owner, float scale, int firstValue = -1) override;
  void RemoveJoints(int type, const OBJECT* owner, int subType) override;
  bool HasJoint(int type, const OBJECT* owner, int subType) override;
  // A ground mark (a free slot, or the one with the least life left goes).
  void SpawnPointer(int type, const float* position, float angle, const float* light, float scale) override;
};

// The boot's instance.
PoolEffectSpawner& GetPoolEffectSpawner();

}  // namespace qx::world::fx
