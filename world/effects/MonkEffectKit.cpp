/*
 * Finds a caster's target, reads action data from loaded models and turns bones into world points,
 * either from an object's own bone buffer or from a pose computed for a chosen frame. Lookups that
 * fail give null, zero or false, so effects can run before a model is loaded. FramePose needs a
 * successful Pose before BonePoint and keeps a pointer to the object, which must stay alive in
 * between.
 */
#include "world/effects/MonkEffectKit.h"

#include "app/Matrix34.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/TextureFamilyKit.h"

namespace qx::world::effects {

namespace {

const assets::ModelAction* ActionOf(int modelType, int action) {
  const assets::BMD* model = FindLoadedModel(modelType);
  if (model == nullptr || action < 0 || static_cast<size_t>(action) >= model->Actions.size()) return nullptr;
  return &model->Actions[static_cast<size_t>(action)];
}

}  // namespace

// The index is range-checked before the pool is read, and a dead target counts as none.
CHARACTER* OwnerTarget(const OBJECT& e) {
  const OBJECT* owner = OwnerObject(e);
  if (owner == nullptr || owner->LastChoice < 0 || owner->LastChoice >= kMaxCharacters) return nullptr;
  CHARACTER* target = GetCharacter(owner->LastChoice);
  return target != nullptr && target->Object.Live != 0 ? target : nullptr;
}

float ModelActionSpeed(int modelType, int action) {
  const assets::ModelAction* a = ActionOf(modelType, action);
  return a != nullptr ? a->PlaySpeed : 0.0f;
}

int ModelActionKeys(int modelType, int action) {
  const assets::ModelAction* a = ActionOf(modelType, action);
  return a != nullptr ? a->NumKeys : 0;
}

bool BoneOffsetPoint(const OBJECT& o, int bone, const float local[3], float out[3]) {
  assets::BMD* model = FindLoadedModel(o.Type);
  const client::Matrix34* bones = o.GetBoneBuffer();
  // The bone is checked against both the model and the buffer, since the two counts can differ. On
  // false, out is left unwritten.
  if (model == nullptr || bones == nullptr || bone < 0 || bone >= model->NumBones || bone >= o.BoneBufferCount())
    return false;
  BonePointAtOrigin(*model, bones, bone, local, o.Position, out);
  return true;
}

bool FramePose::Pose(const OBJECT& o, float frame) {
  assets::BMD* model = FindLoadedModel(o.Type);
  // Cleared first, so after a failed Pose BonePoint refuses instead of using the old pose.
  object_ = nullptr;
  if (model == nullptr || model->NumBones <= 0) return false;
  // Twelve floats for each bone, one 3 by 4 matrix.
  matrices_.assign(static_cast<size_t>(model->NumBones) * 12, 0.0f);
  auto* bones = reinterpret_cast<client::Matrix34*>(matrices_.data());
  const uint16_t held = model->CurrentAction;
  // The action lives on the model, which other objects may share, so it is swapped in for this
  // call and must be put back.
  model->CurrentAction = o.CurrentAction;
  assets::Animation(*model, bones, frame, o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadTurn, false, false);
  model->CurrentAction = held;
  object_ = &o;
  return true;
}

bool FramePose::BonePoint(int bone, float out[3]) const {
  if (object_ == nullptr) return false;
  assets::BMD* model = FindLoadedModel(object_->Type);
  // The size test covers a model that has more bones now than when it was posed.
  if (model == nullptr || bone < 0 || bone >= model->NumBones ||
      static_cast<size_t>(bone) * 12 >= matrices_.size())
    return false;
  const auto* bones = reinterpret_cast<const client::Matrix34*>(matrices_.data());
  const float zero[3] = {0.0f, 0.0f, 0.0f};
  // Uses the object's position at this moment, not the one it had when posed.
  BonePointAtOrigin(*model, bones, bone, zero, object_->Position, out);
  return true;
}

}  // namespace qx::world::effects
