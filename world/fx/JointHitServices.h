// What the joints ask of the skills and effects above them: the area hit
// report of the player's own skills, the hit step of an effect object and
// the object blur trail. The boot registers the implementation; tests
// register capture fakes.
#pragma once

namespace qx::world {
class OBJECT;
}

namespace qx::world::fx {

class IJointHitServices {
 public:
  virtual ~IJointHitServices() = default;
  // Collects the characters within range of the point that the skill may
  // hit and sends one area-skill request with them; true when it sent one.
  virtual bool SendAreaSkillHit(int /*skill*/, const float /*point*/[3], float /*range*/, int /*counter*/,
                                int /*key*/, int /*flag*/) {
    return false;
  }
  // The effect object's per-frame hit step (hit tests around its position).
  virtual void EffectHitStep(OBJECT& /*object*/) {}
  // Appends a point pair to the object's blur trail.
  virtual void AddObjectBlurPoint(OBJECT& /*object*/, const float /*p1*/[3], const float /*p2*/[3],
                                  const float /*light*/[3], int /*texture*/, bool /*flag*/, int /*kind*/) {}
};

IJointHitServices& JointHitServices();
// Null puts the do-nothing default back.
void SetJointHitServices(IJointHitServices* services);
bool JointHitServicesRegistered();

}  // namespace qx::world::fx
