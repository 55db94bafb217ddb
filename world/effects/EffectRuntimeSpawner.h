// The registered effect spawner once the effect runtime exists: the effect
// calls go to the effect pool, its helpers and compound spawners; particle,
// joint, sprite and pointer calls pass on to the pool spawner it wraps.
#pragma once

#include "world/EffectSpawner.h"

namespace qx::world::effects {

// Divides one interface between two back ends. The effect methods are defined out of line and end
// in the effect pool, while the joint, particle, sprite and pointer methods forward inline with
// their arguments unchanged. Callers that hold only an IEffectSpawner need not know which side
// serves a call. The object keeps nothing but a reference, as the live effects sit in the pool's
// own storage, so a second instance would work on the same effects.
class EffectRuntimeSpawner final : public IEffectSpawner {
 public:
  // The wrapped spawner must outlive this object and must not lead back to it, or a forwarded call
  // would recurse without end.
  explicit EffectRuntimeSpawner(IEffectSpawner& pools) : pools_(pools) {}

  // ---- Effects
  void SpawnEffectPaced(int type, const float position[3], const float angle[3], const float light[3], int subType,
                        OBJECT* owner) override;
  // Position, angle and light may be null and then become the origin, no turn and white. The life
  // that creation returns is dropped.
  void SpawnEffect(int type, const float* position, const float* angle, const float* light, int subType,
                   OBJECT* owner) override;
  // Both numbers are narrowed to 16 bits on the way: linkBone keeps -32768 to 32767 and s keeps 0
  // to 65535.
  void SpawnEffectOnBone(int type, const float* position, const float* angle, const float* light, int subType,
                         OBJECT* owner, int s, int linkBone) override;
  // A scale of zero or less becomes 0.9 in the effect, though the set-up still sees the value as
  // given.
  void SpawnEffectKeyed(int type, const float* position, const float* angle, const float* light, int subType,
                        OBJECT* owner, float scale, int targetKey, int skillSlot) override;
  void EmitFireAtObjectOffset(int kind, OBJECT& object, const float* offset) override;
  void PushObjectByHero(OBJECT& object) override;
  void SpawnDeathBurst(OBJECT& object) override;
  void SpawnGroundBurstRing(const float* point, int kind) override;
  void SpawnHitSparks(CHARACTER* target, const float* point, const float* casterAngle) override;
  void SpawnInwardBeams(OBJECT& object, const float* target) override;
  // A subType of -1 matches any sub-type, but a null owner is no wildcard.
  void RemoveEffects(int type, const OBJECT* owner, int subType) override;
  void RemoveFirstEffect(int type) override;
  bool HasEffect(int type, const OBJECT* owner, int subType) override;
  // A bow or crossbow shot: one arrow or a fan of them.
  void CreateAttackArrows(CHARACTER& caster, OBJECT& object, OBJECT* target, int skillSlot, int flag,
                          int skill) override;

  // ---- Passed on to the pools
  void SpawnJointPaced(int type, const float start[3], const float target[3], const float angle[3], int subType,
                       OBJECT* owner, float scale) override {
    // There is no tick test here; the wrapped spawner receives every call and decides about
    // pacing.
    pools_.SpawnJointPaced(type, start, target, angle, subType, owner, scale);
  }
  // The default owner serves calls made through this class. A call through the interface takes its
  // defaults from the interface's declaration, so a change here does not reach it.
  void SpawnParticlePaced(int type, const float position[3], const float angle[3], const float light[3],
                          int subType, float scale, OBJECT* owner = nullptr) override {
    pools_.SpawnParticlePaced(type, position, angle, light, subType, scale, owner);
  }
  void SpawnSprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner, float angle,
                   int subType) override {
    pools_.SpawnSprite(type, position, scale, light, owner, angle, subType);
  }
  void SpawnJoint(int type, const float* start, const float* target, const float* angle, int subType, OBJECT* owner,
                  float scale) override {
    pools_.SpawnJoint(type, start, target, angle, subType, owner, scale);
  }
  void SpawnParticle(int type, const float* position, const float* angle, const float* light, int subType,
                     float scale, OBJECT* owner = nullptr) override {
    pools_.SpawnParticle(type, position, angle, light, subType, scale, owner);
  }
  void SpawnJointKeyed(int type, const float* start, const float* target, const float* angle, int subType,
                       OBJECT* owner, float scale, int targetKey, int skillSlot, int variant, int characterIndex,
                       bool paced) override {
    // Four ints follow scale, and the compiler would accept them in any order, so the sequence
    // must match the interface exactly.
    pools_.SpawnJointKeyed(type, start, target, angle, subType, owner, scale, targetKey, skillSlot, variant,
                           characterIndex, paced);
  }
  void SpawnPointer(int type, const float* position, float angle, const float* light, float scale) override {
    pools_.SpawnPointer(type, position, angle, light, scale);
  }
  void SpawnJointLit(int type, const float* start, const float* target, const float* angle, const float* light,
                     int subType, OBJECT* owner, float scale, int firstValue = -1) override {
    pools_.SpawnJointLit(type, start, target, angle, light, subType, owner, scale, firstValue);
  }
  // HasEffect and RemoveEffects do not search joints, so these have their own pair of calls.
  void RemoveJoints(int type, const OBJECT* owner, int subType) override { pools_.RemoveJoints(type, owner, subType); }
  bool HasJoint(int type, const OBJECT* owner, int subType) override { return pools_.HasJoint(type, owner, subType); }

 private:
  // Not owned, and as a reference it can never be pointed at another spawner.
  IEffectSpawner& pools_;
};

// The boot's instance over the pool spawner of the particle and sprite pools.
EffectRuntimeSpawner& GetEffectRuntimeSpawner();

}  // namespace qx::world::effects
