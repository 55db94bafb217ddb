// What the joints ask of the effect runtime: the weapon blur joints lay
// their point pairs on their owner's object blur trail. The area hit report
// and the effect hit step keep their do-nothing defaults.
#pragma once

#include "world/fx/JointHitServices.h"

namespace qx::world::effects {

class JointBlurTrailServices final : public fx::IJointHitServices {
 public:
  // Appends the pair to the owner's object trail of that identity (kind),
  // drawn with the texture, at the default life.
  void AddObjectBlurPoint(OBJECT& object, const float p1[3], const float p2[3], const float light[3], int texture,
                          bool flag, int kind) override;
};

}  // namespace qx::world::effects
