/*
 * Turns the effect calls of the spawner interface into calls of the effect pool, the helpers and
 * the compound spawners. The methods keep no state: they fill in defaults for null pointers, map
 * named arguments onto the pool's general ones and drop results the interface has no place for.
 * Pacing, slot limits and type set-ups are applied further down, in the pool.
 */
#include "world/effects/EffectRuntimeSpawner.h"

#include "world/character/CharacterRecords.h"
#include "world/effects/ArrowVolleys.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/EffectHelpers.h"
#include "world/effects/EffectPool.h"
#include "world/fx/PoolEffectSpawner.h"

namespace qx::world::effects {

void EffectRuntimeSpawner::SpawnEffectPaced(int type, const float position[3], const float angle[3],
                                            const float light[3], int subType, OBJECT* owner) {
  EffectSpawnArgs a;
  a.type = type;
  a.position = position;
  a.angle = angle;
  a.light = light;
  a.subType = subType;
  a.owner = owner;
  // The qualifier is required, because inside the class the member of the same name hides the free
  // function.
  effects::SpawnEffectPaced(a);
}

void EffectRuntimeSpawner::SpawnEffect(int type, const float* position, const float* angle, const float* light,
                                       int subType, OBJECT* owner) {
  effects::SpawnEffect(type, position, angle, light, subType, owner);
}

void EffectRuntimeSpawner::SpawnEffectOnBone(int type, const float* position, const float* angle, const float* light,
                                             int subType, OBJECT* owner, int s, int linkBone) {
  // The bone travels as characterIndex and s as skill, so a type's set-up must read them from
  // those fields. They are handed over in the opposite order to the parameters.
  effects::SpawnEffect(type, position, angle, light, subType, owner, static_cast<int16_t>(linkBone),
                       static_cast<uint16_t>(s));
}

void EffectRuntimeSpawner::SpawnEffectKeyed(int type, const float* position, const float* angle, const float* light,
                                            int subType, OBJECT* owner, float scale, int targetKey, int skillSlot) {
  // The target key uses characterIndex and the slot uses skill; a skillSlot of -1 arrives as
  // 65535. The two zeros are flag and auxByte, needed only to reach scale.
  effects::SpawnEffect(type, position, angle, light, subType, owner, static_cast<int16_t>(targetKey),
                       static_cast<uint16_t>(skillSlot), 0, 0, scale);
}

void EffectRuntimeSpawner::EmitFireAtObjectOffset(int kind, OBJECT& object, const float* offset) {
  const float zero[3] = {0.0f, 0.0f, 0.0f};
  // Without an offset the fire starts at the object's own reference point.
  const float* at = offset != nullptr ? offset : zero;
  SpawnFirePoint(kind, object, at[0], at[1], at[2]);
}

void EffectRuntimeSpawner::PushObjectByHero(OBJECT& object) { PushKickableObject(object); }

void EffectRuntimeSpawner::SpawnDeathBurst(OBJECT& object) { SpawnDeathSplats(object); }

void EffectRuntimeSpawner::SpawnGroundBurstRing(const float* point, int kind) {
  effects::SpawnGroundBurstRing(point, kind);
}

void EffectRuntimeSpawner::SpawnHitSparks(CHARACTER* /*target*/, const float* point, const float* casterAngle) {
  // Without a point there is nowhere to draw, so nothing spawns, while a missing angle just means
  // no turn. The helper takes the angle first and the point second.
  if (point == nullptr) return;
  const float zero[3] = {0.0f, 0.0f, 0.0f};
  effects::SpawnHitSparks(casterAngle != nullptr ? casterAngle : zero, point);
}

void EffectRuntimeSpawner::SpawnInwardBeams(OBJECT& object, const float* target) {
  // A null target makes the beams converge on the object's own position.
  SpawnConvergingJoints(object, target != nullptr ? target : object.Position);
}

void EffectRuntimeSpawner::RemoveEffects(int type, const OBJECT* owner, int subType) {
  effects::RemoveEffects(type, owner, subType);
}

// This works on the particle pool, not on effects: it frees at most one particle, and whether one
// was found is not reported.
void EffectRuntimeSpawner::RemoveFirstEffect(int type) { RemoveParticleByType(type); }

bool EffectRuntimeSpawner::HasEffect(int type, const OBJECT* owner, int subType) {
  return effects::HasEffect(type, owner, subType);
}

EffectRuntimeSpawner& GetEffectRuntimeSpawner() {
  // Built on the first call, which also binds the pool spawner it wraps for good.
  static EffectRuntimeSpawner spawner(fx::GetPoolEffectSpawner());
  return spawner;
}

void EffectRuntimeSpawner::CreateAttackArrows(CHARACTER& caster, OBJECT& object, OBJECT* target, int skillSlot,
                                              int flag, int skill) {
  FireArrows(caster, object, target, skillSlot, flag, skill);
}

}  // namespace qx::world::effects
