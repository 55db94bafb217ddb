/*
 * Opens the ground in stages: a quake flares once, then ends itself and leaves a fissure and its
 * light at the same spot, and the fissure darkens the ground, shakes the camera and throws stones
 * and fire. The guard aura instead depends on its owner: it reads the owner's bone on creation and
 * again on its steps, and dies when the bone cannot be read. Its phases are windows on the life
 * left, counted down from 130. The tree flash and the portals need no other effect.
 */
#include "world/effects/FissureWarpEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTerrain.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "assets/ModelIdsWorld.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/EffectSpawner.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace fissure_warp {

using namespace family;

constexpr int kGuardBone = 20;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};


// ---- The quake and its fissure --------------------------------------------

void SetUpQuake(OBJECT& e, const EffectSpawnArgs&) { SetLife(e, 20.0); }

bool StepQuake(OBJECT& e, int, EffectFrame&) {
  // The flares come on the one frame that passes the mark, ticking or not,
  // so they show at any frame rate.
  if (e.LifeTime.Passes(8)) {
    for (int i = 0; i < 16; ++i) {
      const float dx = RandomOf(600) - 200.0f;
      const float dy = RandomOf(600) - 400.0f;
      const float p[3] = {e.Position[0] + dx, e.Position[1] + dy, e.Position[2] + 100.0f};
      const float a[3] = {-10.0f, 0.0f, static_cast<float>(i) * 10.0f};
      Fx().SpawnJointLit(assets::BITMAP_FLARE, p, p, a, kWhite, 24, nullptr, 90.0f);
    }
  }
  // Also on its last frame: after long frames the step that would pass the
  // mark comes after the tail that frees the quake.
  if (e.LifeTime.Passes(2) || Life(e) - client::GetTickFactor() <= 0.0) {
    // One angle serves both spawns, so the fissure and its light share a heading. With 2.5 ticks
    // left and a frame of 3, the life test is what lets them open.
    const float a[3] = {0.0f, 0.0f, RandomOf(360)};
    // The quake ends here, so the fissure keeps no owner that would outlive it.
    SpawnEffect(assets::MODEL_FISSURE, e.Position, a, e.Light, 0, nullptr);
    SpawnEffect(assets::MODEL_FISSURE_LIGHT, e.Position, a, e.Light, 0, nullptr);
    e.Live = 0;
  }
  return true;
}

// Also serves the fissure's light, which has no step registered, so both start with the same 120
// ticks.
void SetUpFissure(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 120.0);
  e.Scale = 0.8f;
}

void BurningBones(OBJECT& e) {
  assets::BMD* model = FindLoadedModel(e.Type);
  // Refuses models above the bone limit before the pose is written to the shared buffer. That
  // buffer holds this model's bones only until the next animation call fills it, so the points are
  // read straight away.
  if (model == nullptr || model->NumBones <= 0 || model->NumBones > assets::kMaxModelBones) return;
  assets::Animation(*model, assets::SharedBoneBuffer, e.AnimationFrame, e.PriorAnimationFrame, e.PriorAction, e.Angle,
                    e.AuxVector, false, false);
  for (int b = 0; b < model->NumBones && static_cast<size_t>(b) < model->Bones.size(); ++b) {
    if (model->Bones[static_cast<size_t>(b)].EmptyBone != 0 || client::Rand() % 12 != 0) continue;
    float p[3];
    BonePointAtOrigin(*model, assets::SharedBoneBuffer, b, kOrigin, e.Position, p);
    Fx().SpawnParticlePaced(assets::BITMAP_TRUE_FIRE, p, e.Angle, kWhite, 3, 4.0f);
    Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, p, e.Angle, kWhite, 21, 1.0f);
  }
}

bool StepFissure(OBJECT& e, int, EffectFrame&) {
  // The ground darkens most at mid-life.
  const float s = static_cast<float>(std::sin(std::numbers::pi * Life(e) / 120.0) * -0.5);
  // The sine runs 0, 1, 0 over the life: s is 0 at 120 ticks, -0.5 at 60 and 0 again at the end.
  // Negative light darkens, and blue is held 0.1 brighter.
  AddEffectLight(e, s, s, s + 0.1f, 10);
  SetCameraShake((RandomOf(4) - 2.0f) * 0.1f);
  if ((e.LifeFrames & 1) == 0) {
    const float turn[3] = {0.0f, 0.0f, RandomOf(360)};
    // A vector of 300 or more along y, turned about z, puts the stone on a ring around the fissure
    // and away from its middle.
    const float v[3] = {0.0f, RandomOf(150) + 300.0f, 0.0f};
    float p[3];
    TurnByAngles(turn, v, p);
    for (int i = 0; i < 3; ++i) p[i] += e.Position[i];
    SpawnPlainChild(353 + client::Rand() % 2, p, e.Angle, e.Light, 0, nullptr, true);
  }
  BurningBones(e);
  return true;
}

// ---- The guild guard aura -------------------------------------------------

// The world point of the owner's bone 20, from the owner's own bone matrices
// at the owner's position; false when the owner cannot give it.
bool GuardBonePoint(const OBJECT& e, float out[3]) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr) return false;
  assets::BMD* model = FindLoadedModel(owner->Type);
  const client::Matrix34* bones = owner->GetBoneBuffer();
  // Bone index 20 needs at least 21 bones. The model and the owner's buffer are tested apart
  // because each keeps its own count.
  if (model == nullptr || model->NumBones <= kGuardBone || bones == nullptr || owner->BoneBufferCount() <= kGuardBone)
    return false;
  BonePointAtOrigin(*model, bones, kGuardBone, kOrigin, owner->Position, out);
  return true;
}

void SetUpGuildGuard(OBJECT& e, const EffectSpawnArgs&) {
  e.Alpha = 0.0f;
  e.Angle[2] = 45.0f;
  float b[3];
  if (!GuardBonePoint(e, b)) {
    e.Live = 0;
    return;
  }
  std::copy(b, b + 3, e.Position);
  e.Position[2] += 60.0f;
  SetLife(e, 130.0);
  e.Scale = 3.2f;
  std::copy(kWhite, kWhite + 3, e.Light);
  std::copy(e.Position, e.Position + 3, e.StartPosition);
  for (int i = 0; i < 10; ++i) {
    const float a = RandomOf(360);
    const float d1 = RandomOf(20) + 15.0f;
    const float d2 = RandomOf(20) + 15.0f;
    const float p[3] = {e.Position[0] + d2 * std::sin(a), e.Position[1] + d1 * std::cos(a), e.Position[2]};
    Fx().SpawnParticle(assets::BITMAP_SPARK + 1, p, e.Angle, e.Light, 4, 0.6f);
  }
}

bool StepGuildGuard(OBJECT& e, int, EffectFrame&) {
  if (e.Owner == nullptr) {
    e.LifeTime.current = 0.0;
    return true;
  }
  // Turns only at full alpha, so it stands still while fading in and again once the fade-out
  // begins.
  if (e.Alpha >= 1.0f) e.Angle[2] += TickScaled(5.0);
  const double life = Life(e);
  // With 130 at the start: sparks between 125 and 120, alpha up by 0.4 a tick from 120 (full in
  // three ticks), held from 96 to 50, then down by 0.1 a tick, so it is gone near 40.
  if (life > 120.0) {
    if (life < 125.0)
      for (int i = 0; i < 5; ++i) Fx().SpawnParticlePaced(assets::BITMAP_SPARK, e.Position, e.Angle, e.Light, 6, 1.5f);
  } else if (life >= 96.0) {
    e.Alpha = std::min(1.0f, e.Alpha + TickScaled(0.4));
  } else if (life < 50.0) {
    e.Alpha = std::max(0.0f, e.Alpha - TickScaled(0.1));
  }
  float b[3];
  if (!GuardBonePoint(e, b)) {
    e.Live = 0;
    return true;
  }
  e.Position[0] = b[0];
  e.Position[1] = b[1];
  const float target = b[2] + 60.0f;
  const double k = target < e.Position[2] ? 0.9 : 0.5;
  // TickPow(k) is the share of the gap that remains, so the height eases while x and y follow at
  // once. Rising closes half the gap in a tick (40 becomes 20), sinking a tenth (40 becomes 36).
  e.Position[2] += (target - e.Position[2]) * (1.0f - TickPow(k));
  if (life > 39.0 && life < 60.0) {
    const float a = RandomOf(360);
    const float dx = (RandomOf(26) - 13.0f) * std::sin(a);
    const float dy = (RandomOf(26) - 13.0f) * std::cos(a);
    const float p[3] = {e.Position[0] + dx, e.Position[1] + dy,
                        e.Position[2] + 48.0f - static_cast<float>(life) + RandomOf(5)};
    Fx().SpawnParticlePaced(assets::BITMAP_SPARK, p, e.Angle, e.Light, 5, 2.0f);
  }
  return true;
}

// ---- The tree's flash and the warps ---------------------------------------

void SetUpTreeAttack(OBJECT& e, const EffectSpawnArgs&) {
  e.Position[2] += 20.0f;
  SetLife(e, 20.0);
  e.LightEnable = 0;
  e.Scale = 0.05f;
}

bool StepTreeAttack(OBJECT& e, int, EffectFrame&) {
  e.Scale += TickScaled(0.1);
  if (e.Scale >= 1.0f) {
    e.Alpha -= TickScaled(0.07);
    // Holding the scale at 1 also keeps this branch taken, as the next step adds 0.1 again. From
    // 0.05 it is reached on the tenth tick, which leaves the rest of the 20 for the fade.
    e.Scale = 1.0f;
  }
  return true;
}

void SetUpWarp(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 16777215.0);
  e.BlendMesh = -2;
  if (e.Type == 493 || e.Type == 496) {
    e.Scale = 0.6f;
    e.VerticalSpeed = 0.0f;
    return;
  }
  e.Scale = RandomOf(50) / 100.0f + 1.3f;
  e.VerticalSpeed = RandomOf(80) / 10.0f;
  e.PlaySpeed = RandomOf(100) / 1000.0f + 0.01f;
}

// The portals' colours follow the frame clock alone, so portals of one subtype pulse in step.
bool StepWarp(OBJECT& e, int, EffectFrame&) {
  const double w = client::WorldTimeMs;
  if (e.SubType == 0) {
    // Each channel swings between -0.19 and 0.21 at its own rate, so the hue wanders. Subtype 1
    // shares one swing of 0.05 among the channels and stays greenish.
    e.Light[0] = static_cast<float>(std::sin(w * 0.0011) * 0.2 + 0.01);
    e.Light[1] = static_cast<float>(std::sin(w * 0.0017) * 0.2 + 0.01);
    e.Light[2] = static_cast<float>(std::sin(w * 0.0013) * 0.2 + 0.01);
    e.Angle[1] += TickScaled(4.0f + e.VerticalSpeed);
  } else if (e.SubType == 1) {
    const float p = static_cast<float>(std::sin(w * 0.0011) * 0.05);
    e.Light[0] = p;
    e.Light[1] = 0.2f + p;
    e.Light[2] = 0.1f + p;
    e.Angle[1] += TickScaled(2.0f + e.VerticalSpeed);
  }
  return true;
}

}  // namespace fissure_warp

void RegisterFissureWarpEffects() {
  using namespace fissure_warp;
  SetEffectSetup(assets::MODEL_SKILL_FISSURE, SetUpQuake);
  SetEffectStep(assets::MODEL_SKILL_FISSURE, StepQuake);
  SetEffectSetup(assets::MODEL_FISSURE, SetUpFissure);
  SetEffectStep(assets::MODEL_FISSURE, StepFissure);
  SetEffectSetup(assets::MODEL_FISSURE_LIGHT, SetUpFissure);
  SetEffectSetup(assets::MODEL_PROTECTGUILD, SetUpGuildGuard);
  SetEffectStep(assets::MODEL_PROTECTGUILD, StepGuildGuard);
  SetEffectSetup(assets::MODEL_TREE_ATTACK, SetUpTreeAttack);
  SetEffectStep(assets::MODEL_TREE_ATTACK, StepTreeAttack);
  // Each id between the two ends becomes a portal, so no other model may be numbered between them.
  for (int type = assets::MODEL_WARP; type <= assets::MODEL_WARP6; ++type) {
    SetEffectSetup(type, SetUpWarp);
    SetEffectStep(type, StepWarp);
  }
}

}  // namespace qx::world::effects
