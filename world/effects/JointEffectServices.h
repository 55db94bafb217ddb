// What the joints ask of the effect runtime: the hero's area joints report
// their hits, an orbiting flare runs its owner effect's hit step, and the
// weapon blur joints lay their point pairs on their owner's object trail.
#pragma once

#include "world/fx/JointHitServices.h"

namespace qx::world::effects {

class JointEffectServices final : public fx::IJointHitServices {
 public:
  // The characters within range of the point go to the server as the
  // skill's hits, the counter as the report's serial.
  bool SendAreaSkillHit(int skill, const float point[3], float range, int counter, int key, int flag) override;
  // The missile hit step on the effect object.
  void EffectHitStep(OBJECT& object) override;
  // Appends the pair to the owner's object trail of that identity (kind),
  // drawn with the texture, at the default life.
  void AddObjectBlurPoint(OBJECT& object, const float p1[3], const float p2[3], const float light[3], int texture,
                          bool flag, int kind) override;
};

}  // namespace qx::world::effects
