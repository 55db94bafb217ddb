// The streaks of light that lay several tail points a frame, the ribbons
// pinned to a point or bone of their owner, the steering ghosts and the
// weapon blur that feeds its owner's blur trail.
#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BoneAnimation.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/fx/JointHitServices.h"
#include "world/fx/JointTypeCases.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticlePool.h"

namespace qx::world::fx {

namespace ribbon_cases {

// Advances one ribbon joint by one frame. UpdateRibbonJoint hands the record to RibbonCase, which
// picks the motion by Type and, for several types, by SubType. Types pinned to a bone pose the
// owner's loaded model into a local scratch buffer through PoseOwner and read one bone back, so
// the owner's own bones stay untouched, though the shared model keeps the action and scale set for
// that pose. A false result means the joint has been freed and the caller must stop using it.
float T(const JointFrame& f) { return static_cast<float>(f.TickFactor); }

void Rotation(const JointRecord& j, client::Matrix34 r) { client::EulerDegreesToMatrix(j.Angle, r); }

// The vector is in the joint's local axes and r turns it into world axes. No frame time is applied
// here, so the caller passes it in scale when the step should depend on it.
void AddRotated(JointRecord& j, const client::Matrix34 r, const float v[3], float scale) {
  float out[3];
  client::RotateVector(v, r, out);
  for (int k = 0; k < 3; ++k) j.Position[k] += out[k] * scale;
}

// Streaks: n pushes a frame, each followed by a step.
void Streak(JointRecord& j, const JointFrame& f, int steps, bool depth, float speedGrowth) {
  // The rotation is taken once, so all points laid in this frame fall on one straight line.
  client::Matrix34 r;
  Rotation(j, r);
  for (int s = 0; s < steps; ++s) {
    // The tail point is laid before the step, so the place reached by the last step enters the
    // tail only when the next frame pushes first.
    PushJointTail(j, r, false);
    if (depth) {
      // Depth streaks cover the full Speed along local Z at each step whatever the frame time,
      // while forward streaks scale Speed by it.
      const float down[3] = {0.0f, 0.0f, -j.Speed};
      AddRotated(j, r, down, 1.0f);
    } else {
      const float forward[3] = {0.0f, -j.Speed, 0.0f};
      AddRotated(j, r, forward, T(f));
    }
    // Growth applies inside the loop, so later steps are longer: five steps at 0.5 with a tick
    // factor of 1 add 2.5 to Speed a frame.
    j.Speed += speedGrowth * T(f);
  }
}

bool OwnerIs(const JointRecord& j, std::initializer_list<int> types) {
  if (!j.Owner || !j.Owner->Live) return false;
  // An empty list accepts an owner of any type, as long as it is live.
  if (types.size() == 0) return true;
  return std::find(types.begin(), types.end(), j.Owner->Type) != types.end();
}

// The owner's model posed at frame (blended from the owner's prior frame
// unless priorFrame is given) into a scratch buffer; null without a model
// or with fewer than bones bones.
assets::BMD* PoseOwner(const OBJECT& o, float frame, const float* priorFrame, int bones,
                       client::Matrix34 (&scratch)[assets::kMaxModelBones]) {
  assets::BMD* model = FindLoadedModel(o.Type);
  // The count may equal NumBones but not pass it, and the second limit keeps the pose inside the
  // scratch buffer.
  if (!model || model->NumActions <= 0 || bones > model->NumBones || bones > assets::kMaxModelBones) return nullptr;
  // An action the model lacks falls back to action 0, so the index stays within the model's action
  // list.
  model->CurrentAction = o.CurrentAction < model->NumActions ? o.CurrentAction : 0;
  model->ModelScale = o.Scale;
  assets::Animation(*model, scratch, frame, priorFrame ? *priorFrame : o.PriorAnimationFrame, o.PriorAction, o.Angle,
                    o.HeadTurn, false, false);
  return model;
}

// The world position of a bone of the scratch pose, at the owner's place.
void PosedBonePoint(const assets::BMD& model, const OBJECT& o, client::Matrix34 (&scratch)[assets::kMaxModelBones],
                    int bone, float out[3]) {
  assets::ObjectPose pose;
  std::copy(o.Position, o.Position + 3, pose.Position);
  pose.BoneTransform = scratch;
  assets::TransformByObjectBone(model, out, &pose, bone, nullptr);
}

// Pins the head to a bone of the owner's model posed at frame; the head
// stays where it is when the model or bone is missing.
void PinToBone(JointRecord& j, float frame, int bone) {
  // The owner is dereferenced without a test, so callers check it with OwnerIs first. Bones count
  // from zero, hence bone + 1: pinning to bone 36 needs a model with at least 37.
  client::Matrix34 scratch[assets::kMaxModelBones] = {};
  if (const assets::BMD* model = PoseOwner(*j.Owner, frame, nullptr, bone + 1, scratch))
    PosedBonePoint(*model, *j.Owner, scratch, bone, j.Position);
}

// Lets a case free the joint and report its end in a single return.
bool Freed(JointRecord& j) {
  FreeJoint(&j);
  return false;
}

// The weapon blur drives its owner's swing and lays ten point pairs a ticking
// frame, each from the two swing bones posed at a frame of the last step.
void SwingBlur(JointRecord& j, const JointFrame& f) {
  OBJECT& o = *j.Owner;
  assets::BMD* model = FindLoadedModel(o.Type);
  if (!model || model->NumActions <= 0) return;
  // A missing action still advances the owner's animation at the speed of action 0, but the test
  // further down then lays no blur.
  const bool hasAction = o.CurrentAction < model->NumActions;
  model->CurrentAction = hasAction ? o.CurrentAction : 0;
  const float playSpeed = model->Actions[static_cast<size_t>(model->CurrentAction)].PlaySpeed;
  // The swing speeds up as Life falls below ParamD: level with it the rate is 0, and 25 below
  // gives 25 * 0.04, the plain play speed.
  assets::PlayAnimation(*model, &o.AnimationFrame, &o.PriorAnimationFrame, &o.PriorAction,
                        playSpeed * static_cast<float>(j.ParamD - j.Life) * 0.04f);
  // Read after PlayAnimation, so the samples end near the frame the owner has just reached.
  const float frame = o.AnimationFrame;
  if (frame < 3.0f || frame >= 18.0f || !f.LogicTick || !hasAction) return;
  const int first = j.SubType == 1 ? 1 : 5;
  const float u = playSpeed + 0.5f;
  client::Matrix34 scratch[assets::kMaxModelBones] = {};
  for (int k = 0; k < 10; ++k) {
    // The samples cover the last u frames and stop just short of the current one. At frame 10 with
    // a play speed of 0.5, u is 1 and the poses fall at 9.0, 9.1 and so on to 9.9.
    const float at = frame - u + static_cast<float>(k) * u / 10.0f;
    // Each sample blends from one frame before itself; the owner's stored prior frame belongs to
    // the current pose and would not fit the earlier ones.
    const float prior = at - 1.0f;
    if (!PoseOwner(o, at, &prior, first + 2, scratch)) return;
    float a[3], b[3];
    PosedBonePoint(*model, o, scratch, first, a);
    PosedBonePoint(*model, o, scratch, first + 1, b);
    JointHitServices().AddObjectBlurPoint(o, a, b, j.Light, j.TextureIndex, false, j.SubType == 1 ? 1 : 2);
  }
}

bool RibbonCase(JointRecord& j, const JointFrame& f) {
  const int s = j.SubType;
  switch (j.Type) {
    case 32002:
      if (s == 0 && j.Life > 16.0) Streak(j, f, 10, false, 0.0f);
      // With ParamB at 0 the streak runs for the whole life; otherwise it stops at 3 and the tail
      // only fades.
      if (s == 1 && (j.ParamB == 0 || j.Life > 3.0)) Streak(j, f, 5, false, 0.5f);
      FadeJointLight(j, 1.2);
      return true;
    case 32276:
      if (s != 0 && s != 1) return true;
      if (j.Life > 9.0) Streak(j, f, 30, true, 0.0f);
      j.Speed -= 2.0f * T(f);
      FadeJointLight(j, 1.4);
      return true;
    case 32049:
      if (s == 0) {
        // Drift[2] is an upward speed that keeps growing: from 0 at a tick factor of 1 the joint
        // rises 5, then 10, then 15, while X and Y stay locked to the target point.
        j.Drift[2] += 5.0f * T(f);
        j.Position[0] = j.TargetPoint[0];
        j.Position[1] = j.TargetPoint[1];
        j.Position[2] += j.Drift[2] * T(f);
      }
      if (s == 1) {
        j.Speed += 0.1f * T(f);
        // All three channels are filled from the red one, so any tint turns grey on the first
        // frame.
        std::fill(j.Light, j.Light + 3, j.Light[0] / static_cast<float>(client::PowTickFactor(1.1)));
      } else if (j.Life < 5.0) {
        FadeJointLight(j, 1.3);
      }
      return true;
    case 32376:
      j.Speed += 0.1f * T(f);
      ScaleJointLight(j, 0.9);
      return true;
    case 32101:
      // Without a matching live owner the joint stays where it is and lives on, unlike the cases
      // below that free it.
      if (OwnerIs(j, {526, 527, 528, 347})) std::copy(j.Owner->Position, j.Owner->Position + 3, j.Position);
      return true;
    case 32256:
      if (!OwnerIs(j, {})) return Freed(j);
      std::copy(j.Owner->BoneAnchor[0], j.Owner->BoneAnchor[0] + 3, j.Position);
      return true;
    case 32238:
      if (!OwnerIs(j, {})) return Freed(j);
      // Each subtype samples the animation a tenth of a frame after the one before it. With Speed
      // 1, subtype 0 trails the owner by 1.0 frame and subtype 3 by 0.7; subtypes from 7 up repeat
      // the pattern on bone 28.
      PinToBone(j, j.Owner->AnimationFrame - (10.0f * j.Speed - static_cast<float>(s >= 7 ? s - 7 : s)) * 0.1f,
                s >= 7 ? 28 : 36);
      ScaleJointLight(j, 0.8);
      return true;
    case 32473:
      if (!OwnerIs(j, {741, 742})) return Freed(j);
      PinToBone(j, j.Owner->AnimationFrame, 0);
      return true;
    case 32474:
      if (!OwnerIs(j, {})) return Freed(j);
      PinToBone(j, j.Owner->AnimationFrame, 5);
      return true;
    case 32476:
      if (!OwnerIs(j, {750})) return Freed(j);
      PinToBone(j, j.Owner->PhaseOffset * static_cast<float>(s) + j.Owner->AnimationFrame, 2);
      // A successful pin overwrites the position first, so this lift does not pile up from frame
      // to frame.
      j.Position[2] += 20.0f * T(f);
      ScaleJointLight(j, 0.7);
      return true;
    case 32377: {
      if (s != 0) return true;
      const auto* link = j.Owner ? static_cast<const OBJECT*>(j.Owner->Owner) : nullptr;
      if (!OwnerIs(j, {}) || !link) return Freed(j);
      // The aim follows the owner's own owner in the plane only; its height stays that of the
      // target point.
      const float aim[3] = {link->Position[0], link->Position[1], j.TargetPoint[2]};
      TurnTowardPoint(j.Position, j.Angle, aim, j.Speed, true);
      j.Speed += 2.0f * T(f);
      if (j.Life < 10.0) FadeJointLight(j, 1.2);
      return true;
    }
    case 32405:
      if (s == 0) {
        j.ParamD = 10;
        // The double remainder keeps the phase in 0 to 15 even for negative LifeTicks: -3 gives
        // 13, so the turn is -10. Eight ticks one way and eight back make the path weave.
        j.Angle[2] += ((j.LifeTicks % 16 + 16) % 16 < 8 ? 10.0f : -10.0f) * T(f);
        if (f.LogicTick && j.LifeTicks % 2 == 0)
          SpawnParticlePaced(32101, j.Position, j.Angle, j.Light, 69, 1.0f, nullptr);
      } else if (s == 1) {
        const float h = CalcHeadingAngle(j.Position, j.TargetPoint);
        // Beyond 60 units the heading is held 65 degrees off the target, so the joint curls in;
        // nearer, 90 degrees off makes it circle.
        j.Angle[2] = h - 65.0f;
        const float d = std::hypot(j.TargetPoint[0] - j.Position[0], j.TargetPoint[1] - j.Position[1]);
        if (d > 60.0f)
          j.Angle[0] = TurnAngleToward(j.Angle[0], 360.0f - CalcHeadingAngle(j.Position[2], d, j.TargetPoint[2], 0.0f),
                                       3.0f);
        else
          j.Angle[2] = h - 90.0f;
      }
      return true;
    case 32499:
      if (!OwnerIs(j, {756})) return Freed(j);
      // SwingBlur dereferences the owner at once, so the check above has to come first.
      SwingBlur(j, f);
      return true;
    default: return true;
  }
}

}  // namespace ribbon_cases

using namespace ribbon_cases;

bool UpdateRibbonJoint(JointRecord& j, int /*index*/, const JointFrame& f) { return RibbonCase(j, f); }

}  // namespace qx::world::fx
