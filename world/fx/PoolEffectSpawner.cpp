/*
 * Forwards spawn requests made through the effect spawner interface to the free functions of the
 * particle, sprite, ground mark and joint pools. The class adds no fields of its own, so what
 * persists between calls lives in the pools. The methods mostly pass arguments straight on; the
 * exceptions are a null check for particles and the packing of joint parameters.
 */
#include "world/fx/PoolEffectSpawner.h"

#include "world/fx/GroundPointers.h"
#include "world/fx/JointPool.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"

namespace qx::world::fx {

void PoolEffectSpawner::SpawnParticlePaced(int type, const float position[3], const float angle[3],
                                           const float light[3], int subType, float scale, OBJECT* owner) {
  // The fx:: prefix is needed: without it the name would find this member function first and the
  // call would recurse.
  fx::SpawnParticlePaced(type, position, angle, light, subType, scale, owner);
}

void PoolEffectSpawner::SpawnParticle(int type, const float* position, const float* angle, const float* light,
                                      int subType, float scale, OBJECT* owner) {
  // A particle needs position, angle and light, so a request lacking one of them is dropped
  // silently.
  if (position == nullptr || angle == nullptr || light == nullptr) return;
  fx::SpawnParticle(type, position, angle, light, subType, scale, owner);
}

void PoolEffectSpawner::SpawnSprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner,
                                    float angle, int subType) {
  fx::SpawnSprite(type, position, scale, light, owner, angle, subType);
}

void PoolEffectSpawner::SpawnPointer(int type, const float* position, float angle, const float* light, float scale) {
  fx::CreatePointer(type, position, angle, light, scale);
}

void PoolEffectSpawner::SpawnJointPaced(int type, const float start[3], const float target[3], const float angle[3],
                                        int subType, OBJECT* owner, float scale) {
  fx::SpawnJointPaced(type, start, target, angle, subType, owner, scale);
}

void PoolEffectSpawner::SpawnJoint(int type, const float* start, const float* target, const float* angle,
                                   int subType, OBJECT* owner, float scale) {
  fx::SpawnJoint(type, start, target, angle, subType, owner, scale);
}

void PoolEffectSpawner::SpawnJointKeyed(int type, const float* start, const float* target, const float* angle,
                                        int subType, OBJECT* owner, float scale, int targetKey, int skillSlot,
                                        int variant, int characterIndex, bool paced) {
  // The pool takes narrower types than the interface. The key and slot must fit 16 signed bits and
  // the variant 0 to 255: a variant of 300 would arrive as 44.
  const auto paramA = static_cast<int16_t>(targetKey);
  const auto paramB = static_cast<int16_t>(skillSlot);
  const auto paramC = static_cast<uint8_t>(variant);
  if (paced)
    fx::SpawnJointPaced(type, start, target, angle, subType, owner, scale, paramA, paramB, paramC, characterIndex);
  else
    fx::SpawnJoint(type, start, target, angle, subType, owner, scale, paramA, paramB, paramC, characterIndex);
}

void PoolEffectSpawner::SpawnJointLit(int type, const float* start, const float* target, const float* angle,
                                      const float* light, int subType, OBJECT* owner, float scale, int firstValue) {
  // The first value travels in the place of paramA. The 0, 0 and -1 fill paramB, paramC and the
  // character index so that light can be given last.
  fx::SpawnJoint(type, start, target, angle, subType, owner, scale, static_cast<int16_t>(firstValue), 0, 0, -1, light);
}

void PoolEffectSpawner::RemoveJoints(int type, const OBJECT* owner, int subType) {
  fx::RemoveJoints(type, owner, subType);
}

bool PoolEffectSpawner::HasJoint(int type, const OBJECT* owner, int subType) {
  return fx::HasJoint(type, owner, subType);
}

PoolEffectSpawner& GetPoolEffectSpawner() {
  // Built on the first call and shared by all later ones, so callers may keep the reference.
  static PoolEffectSpawner spawner;
  return spawner;
}

}  // namespace qx::world::fx
