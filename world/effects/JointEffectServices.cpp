/*
 * Adapts the joints' service interface to the effect runtime's free functions, adding no state or
 * checks of its own.
 */
#include "world/effects/JointEffectServices.h"

#include <cstdint>

#include "world/effects/BlurTrails.h"
#include "world/effects/MissileHits.h"

namespace qx::world::effects {

bool JointEffectServices::SendAreaSkillHit(int skill, const float point[3], float range, int counter, int key,
                                           int flag) {
  // The cast keeps just the low 16 bits of the key: 65537 would be sent as 1.
  return effects::SendAreaSkillHit(skill, point, range, counter, static_cast<uint16_t>(key), flag);
}

void JointEffectServices::EffectHitStep(OBJECT& object) { UpdateMissileHit(object); }

void JointEffectServices::AddObjectBlurPoint(OBJECT& object, const float p1[3], const float p2[3],
                                             const float light[3], int texture, bool flag, int kind) {
  effects::AddObjectBlurPoint(&object, p1, p2, light, texture, flag ? 1 : 0, kind, -1);
}

}  // namespace qx::world::effects
