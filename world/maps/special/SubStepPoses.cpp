/*
 * Rebuilds in-between poses of a model so that effects can follow a fast swing. Each function that
 * poses writes to the one shared bone buffer, and SharedPosePoint reads whatever pose was written
 * there last, so a caller must pose first and read before anything else poses.
 */
#include "world/maps/special/SubStepPoses.h"

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

constexpr int kSubSteps = 10;

void Pose(OBJECT& o, assets::BMD& model, float frame) {
  assets::Animation(model, assets::SharedBoneBuffer, frame, o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadTurn,
                    false, false);
}

}  // namespace

float ActionPlaySpeed(assets::BMD& model, int action) {
  const assets::ModelAction* a = model.GetAction(action);
  return a != nullptr ? a->PlaySpeed : 0.0f;
}

void WalkSubSteps(OBJECT& o, assets::BMD& model, const std::function<void(int step)>& atStep) {
  const float speed = ActionPlaySpeed(model, o.CurrentAction);
  const float angle[3] = {o.Angle[0], o.Angle[1], o.Angle[2]};
  for (int step = 0; step < kSubSteps; ++step) {
    // With frame 4.0 and speed 0.5 the steps pose 3.5, 3.55 and so on up to 3.95; frame 4.0 itself
    // is not posed.
    Pose(o, model, o.AnimationFrame - speed + static_cast<float>(step) * speed / kSubSteps);
    atStep(step);
  }
  for (int i = 0; i < 3; ++i) o.Angle[i] = angle[i];
}

void PoseOneStepBack(OBJECT& o, assets::BMD& model) {
  Pose(o, model, o.AnimationFrame - ActionPlaySpeed(model, o.CurrentAction));
}

bool SharedPosePoint(const assets::BMD& model, int bone, float x, float y, float z, float out[3]) {
  // The bone must fit both the model and the shared buffer; on false, out is left unwritten.
  if (bone < 0 || bone >= model.NumBones || bone >= assets::kMaxModelBones) return false;
  const float local[3] = {x, y, z};
  assets::TransformPosition(model, assets::SharedBoneBuffer[bone], local, out, true);
  return true;
}

}  // namespace qx::world
