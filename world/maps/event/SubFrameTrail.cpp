/*
 * Poses the model at a series of sub-frames and adds one blur point per bone pair at each, which
 * keeps the trail of a fast swing smooth.
 */
#include "world/maps/event/SubFrameTrail.h"

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/BlurPool.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

bool SharedBonePoint(const assets::BMD& model, int bone, float out[3]) {
  // The bone must exist in the model and also fit the shared buffer.
  if (bone < 0 || bone >= model.NumBones || bone >= assets::kMaxModelBones) return false;
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  assets::TransformPosition(model, assets::SharedBoneBuffer[bone], origin, out, true);
  return true;
}

}  // namespace

float CurrentPlaySpeed(assets::BMD& model, const OBJECT& object) {
  const assets::ModelAction* action = model.GetAction(object.CurrentAction);
  return action != nullptr ? action->PlaySpeed : 0.0f;
}

float SubFrameTrail(CHARACTER& character, OBJECT& object, assets::BMD& model, float start, int steps,
                    std::initializer_list<TrailBones> pairs, const float light[3], int kind) {
  // With a play speed of 0.3 the step is 0.03, so ten steps from 5.0 return 5.3; a missing action
  // gives a step of 0 and the same frame each time.
  const float step = CurrentPlaySpeed(model, object) * 0.1f;
  float frame = start;
  for (int i = 0; i < steps; ++i) {
    // Each pass overwrites the shared bone buffer, so after the loop it holds the last sub-frame,
    // and code that needs another pose must build it again.
    assets::Animation(model, assets::SharedBoneBuffer, frame, object.PriorAnimationFrame, object.PriorAction,
                      object.Angle, object.HeadTurn, false, false);
    for (const TrailBones& pair : pairs) {
      float a[3], b[3];
      if (SharedBonePoint(model, pair.bone1, a) && SharedBonePoint(model, pair.bone2, b))
        GetBlurPool().AddBlurPoint(&character, a, b, light, kind, false, pair.id);
    }
    frame += step;
  }
  return frame;
}

}  // namespace qx::world
