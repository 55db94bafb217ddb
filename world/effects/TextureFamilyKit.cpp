/*
 * Holds small helpers that work directly on the effect passed in and keep no state of their own.
 * The per-tick ones take their factor from the frame clock, so they belong in code that runs once
 * per frame.
 */
#include "world/effects/TextureFamilyKit.h"

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects {

void SetEffectLife(OBJECT& e, double life) { e.LifeTime = {life, life}; }

OBJECT* OwnerObject(const OBJECT& e) { return static_cast<OBJECT*>(e.Owner); }

bool OwnerIsLive(const OBJECT& e) {
  const OBJECT* owner = OwnerObject(e);
  return owner != nullptr && owner->Live == 1;
}

// With k at 0.25, a frame worth half a tick multiplies by 0.5, and two such frames give the same
// 0.25 as one full tick.
void DampChannels(float c[3], double k) {
  const float f = static_cast<float>(client::PowTickFactor(k));
  for (int i = 0; i < 3; ++i) c[i] *= f;
}

// Undoes DampChannels for the same k and tick factor; k must not be 0.
void DivideChannels(float c[3], double k) {
  const float f = static_cast<float>(client::PowTickFactor(k));
  for (int i = 0; i < 3; ++i) c[i] /= f;
}

bool TickingFrame() { return client::runtime::GetClockService().IsLogicTick(); }

void SpawnScaledChild(int type, const float position[3], const float angle[3], const float light[3], int subType,
                      OBJECT* owner, float scale, bool paced) {
  EffectSpawnArgs a;
  a.type = type;
  a.position = position;
  a.angle = angle;
  a.light = light;
  a.subType = subType;
  a.owner = owner;
  a.scale = scale;
  if (paced)
    SpawnEffectPaced(a);
  else
    SpawnEffect(a);
}

}  // namespace qx::world::effects
