/*
 * Forwards a joint's blur point pair to the object blur trail, passing the object by address, the
 * flag as 1 or 0 and -1 last.
 */
#include "world/effects/JointBlurTrailServices.h"

#include "world/effects/BlurTrails.h"

namespace qx::world::effects {

void JointBlurTrailServices::AddObjectBlurPoint(OBJECT& object, const float p1[3], const float p2[3],
                                                const float light[3], int texture, bool flag, int kind) {
  effects::AddObjectBlurPoint(&object, p1, p2, light, texture, flag ? 1 : 0, kind, -1);
}

}  // namespace qx::world::effects
