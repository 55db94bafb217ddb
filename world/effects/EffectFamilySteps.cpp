/*
 * Moves an effect, samples its keyframes, finds its bone points and spawns children from it.
 * HopOnGround and SampleTracks change the record in place, while PoseBonePoints leaves the effect
 * alone but writes its scale and position into the model looked up by type.
 */
#include "world/effects/EffectFamilySteps.h"

#include <algorithm>

#include "app/ClientClock.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/EffectSpawner.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectTracks.h"

namespace qx::world::effects::family {

bool Ticking() { return client::runtime::GetClockService().IsLogicTick(); }

IEffectSpawner& Fx() { return GetEffectSpawner(); }

void HopOnGround(OBJECT& e, float spread) {
  for (int i = 0; i < 2; ++i) e.Position[i] += TickScaled(spread * e.Direction[i]);
  // The height moves with the speed from before this tick's loss: a speed of 10 lifts by 15 over a
  // tick and then drops to 8.5.
  e.Position[2] += TickScaled(1.5f * e.VerticalSpeed);
  e.VerticalSpeed -= TickScaled(1.5);
  const float ground = GroundUnder(e.Position);
  if (ground > e.Position[2]) {
    e.Position[2] = ground;
    // The sign flips with the damping, so a fall at -10 becomes a rise at 3.
    e.VerticalSpeed *= -0.3f;
    StepLife(e, 2.0);
  }
}

void SampleTracks(OBJECT& e, float u, bool addCreationAngle) {
  if (!AngleTrack(e).empty()) {
    float a[3];
    // The track works on the angle without the creation angle, which is added back afterwards.
    // With 90 in AuxVector and an angle of 100 it gets 10; a result of 15 is stored as 105.
    for (int i = 0; i < 3; ++i) a[i] = e.Angle[i] - (addCreationAngle ? e.AuxVector[i] : 0.0f);
    EvalAngleTrack(e, a, u);
    for (int i = 0; i < 3; ++i) e.Angle[i] = a[i] + (addCreationAngle ? e.AuxVector[i] : 0.0f);
  }
  if (!PositionTrack(e).empty()) EvalPositionTrack(e, e.Position, u);
  if (!ScaleTrack(e).empty()) EvalScaleTrack(e, &e.Scale, u);
  if (!AlphaTrack(e).empty()) EvalAlphaTrack(e, &e.Alpha, u);
}

bool PoseBonePoints(OBJECT& e, const float angle[3], const float position[3], bool animated, float fraction,
                    float (*points)[3]) {
  assets::BMD* model = FindLoadedModel(e.Type);
  if (model == nullptr || model->NumBones <= 0 || model->NumBones > assets::kMaxModelBones) return false;
  model->ModelScale = e.Scale;
  std::copy(position, position + 3, model->BodyOrigin);
  assets::ObjectPose pose;
  pose.AnimationFrame = e.AnimationFrame;
  pose.PriorAnimationFrame = e.PriorAnimationFrame;
  pose.PriorAction = e.PriorAction;
  assets::ComputeBonePositionsAt(*model, points, angle, animated ? &pose : nullptr, animated ? e.PlaySpeed : -1.0f,
                                 animated ? fraction : -1.0f);
  return true;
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
