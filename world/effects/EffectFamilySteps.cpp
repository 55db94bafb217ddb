#include "world/effects/EffectFamilySteps.h"

#include "app/ClientClock.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/EffectSpawner.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects::family {

bool Ticking() { return client::runtime::GetClockService().IsLogicTick(); }

IEffectSpawner& Fx() { return GetEffectSpawner(); }

void HopOnGround(OBJECT& e, float spread) {
  for (int i = 0; i < 2; ++i) e.Position[i] += TickScaled(spread * e.Direction[i]);
  e.Position[2] += TickScaled(1.5f * e.VerticalSpeed);
  e.VerticalSpeed -= TickScaled(1.5);
  const float ground = GroundUnder(e.Position);
  if (ground > e.Position[2]) {
    e.Position[2] = ground;
    e.VerticalSpeed *= -0.3f;
    StepLife(e, 2.0);
  }
}

void SpawnChildEffect(int type, int subType, const float at[3], const float angle[3], const float light[3],
                      OBJECT* owner, float scale, int16_t characterIndex, bool paced) {
  EffectSpawnArgs a;
  a.type = type;
  a.position = at;
  a.angle = angle;
  a.light = light;
  a.subType = subType;
  a.owner = owner;
  a.scale = scale;
  a.characterIndex = characterIndex;
  if (paced)
    SpawnEffectPaced(a);
  else
    SpawnEffect(a);
}

}  // namespace qx::world::effects::family
