/*
 * Plays effects in time with a fighter's swing by reading the owner's animation frame and spawning
 * trails, shock waves, fire and target hits as it passes set points. In StepLava and
 * StepSwordEffect the remaining life doubles as a stage marker: each stage tests that it is above
 * a limit and then lowers it so that the stage cannot run again. Changing one of those life values
 * therefore changes which stages can follow. The shorter effects only count down their own life,
 * and the DAMAGE1 child made by StepSwordEffect returns to the handlers registered here.
 */
#include "world/effects/SwingSyncEffects.h"

#include <algorithm>

#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MonkEffectKit.h"
#include "world/effects/TextureFamilyKit.h"

namespace qx::world::effects {

namespace swing_sync {

constexpr int kGroundStrikeAction = 253, kSwingAction = 249;
constexpr int kThrustSound = 939, kGiantSwingSound = 943;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

int R() { return client::Rand(); }
IEffectSpawner& Spawn() { return GetEffectSpawner(); }

// A paced child. The stages that make one wait for a ticking frame: a stage
// that lowered its life on another frame would have made nothing.
void Child(int type, const float at[3], const float angle[3], const float light[3], int subType, OBJECT* owner,
           float scale) {
  SpawnScaledChild(type, at, angle, light, subType, owner, scale, true);
}

void SetUpLava(OBJECT& e, const EffectSpawnArgs& a) {
  // Far above both stage limits in StepLava, so neither stage counts as done at the start.
  SetEffectLife(e, 999.0);
  const OBJECT* owner = OwnerObject(e);
  // PlaySpeed and Scale are left alone without an owner; StepLava ends such an effect on its first
  // step.
  if (owner == nullptr) return;
  std::copy(owner->Position, owner->Position + 3, e.StartPosition);
  e.Scale = a.scale;
  e.PlaySpeed = ModelActionSpeed(owner->Type, kGroundStrikeAction);
}

// The trails of the swing, at evenly spaced poses of the frame step just taken.
void LavaTrails(OBJECT& e, OBJECT& owner) {
  const float s = e.PlaySpeed * 10.0f;
  const float k = ModelActionSpeed(owner.Type, owner.CurrentAction);
  if (!(s > 0.0f)) return;
  const float step = k / s;
  // Starts one animation step back and walks up towards the current pose. With a speed of 0.5, s
  // is 5 and step 0.1, so at frame 4.0 the poses are 3.5, 3.6, 3.7, 3.8 and 3.9. This keeps the
  // trail smooth where one pose per frame would leave corners.
  float fr = owner.AnimationFrame - k;
  FramePose pose;
  for (int i = 0; s > static_cast<float>(i); ++i, fr += step) {
    if (!pose.Pose(owner, fr)) return;
    float p1[3], p2[3];
    if (pose.BonePoint(36, p1)) Spawn().SpawnJointPaced(assets::BITMAP_LAVA, p1, p1, owner.Angle, i, &owner, 20.0f);
    // The offset of 7 gives the second bone's trails sub-types of their own, apart from the first
    // bone's as long as there are at most seven poses.
    if (pose.BonePoint(28, p2)) Spawn().SpawnJointPaced(assets::BITMAP_LAVA, p2, p2, owner.Angle, i + 7, &owner, 20.0f);
  }
}

bool StepLava(OBJECT& e, int, EffectFrame&) {
  OBJECT* owner = OwnerObject(e);
  // The effect lives only as long as the strike: another action, or a frame past its last key,
  // ends it at once.
  if (owner == nullptr || owner->CurrentAction != kGroundStrikeAction ||
      owner->AnimationFrame > static_cast<float>(ModelActionKeys(owner->Type, kGroundStrikeAction))) {
    SetEffectLife(e, 0.0);
    e.Live = 0;
    return true;
  }
  const float frame = owner->AnimationFrame;
  if (frame > 2.0f && frame < 8.0f) LavaTrails(e, *owner);
  const float g[3] = {owner->Angle[0], owner->Angle[1], owner->Angle[2]};
  if (TickingFrame() && frame > 5.0f && e.LifeTime.current > 100.0) {
    static constexpr float kRed[3] = {1.0f, 0.12f, 0.0f};
    Child(assets::MODEL_SHOCKWAVE01, owner->Position, g, kRed, 1, owner, 1.0f);
    SetEffectLife(e, 95.0);
  }
  // The first stage leaves 95, which is still above 80, so this stage normally follows in the same
  // call. Setting 80 then closes both.
  if (TickingFrame() && frame > 5.0f && e.LifeTime.current > 80.0) {
    static constexpr float kEmber[3] = {1.0f, 0.1f, 0.0f};
    Child(assets::MODEL_SHOCKWAVE_GROUND01, e.Position, e.Angle, kEmber, 1, &e, 1.0f);
    SetEffectLife(e, 80.0);
  }
  if (frame > 5.0f) {
    const float sc = (RandomOf(5) + 18.0f) * e.Scale * 0.1f;
    // Once the second stage has set the life to 80, the fire climbs by 7 for each tick that
    // passes: at 70 it stands (80 - 70) * 7 = 70 above the effect.
    float q[3] = {e.Position[0], e.Position[1],
                  e.Position[2] + static_cast<float>((80.0 - e.LifeTime.current) * 7.0)};
    SpawnFireTriple(e, q, kWhite, sc, 0, 4, FireSet::kFire);
    const float z0 = q[2];
    const float half[3] = {0.5f, 0.5f, 0.5f};
    // The four headings are 45, 135, 225 and 315 degrees.
    for (int i = 1; i < 8; i += 2) {
      const float y = RandomOf(100) - 50.0f;
      const float x = RandomOf(100) - 50.0f;
      const float o[3] = {x, y, 0.0f};
      const float h[3] = {RandomOf(90), 0.0f, 45.0f * static_cast<float>(i)};
      float d[3];
      TurnByAngles(h, o, d);
      // The offsets add up, so each point starts from the one before and the fire spreads as a
      // short random walk.
      for (int k = 0; k < 3; ++k) q[k] += d[k];
      // The random tilt can lift the offset out of the ground plane, so the height is put back
      // before each spawn.
      q[2] = z0;
      Spawn().SpawnParticlePaced(assets::BITMAP_FIRE_HIK1, q, e.Angle, half, 5, sc);
      const float low[3] = {q[0], q[1], 250.0f};
      Spawn().SpawnParticlePaced(assets::BITMAP_SPARK, low, e.Angle, e.Light, 12, 1.5f);
    }
  }
  return true;
}

void SetUpSwordMono(OBJECT& e, const EffectSpawnArgs& a) {
  SetEffectLife(e, 15.0);
  e.Scale = a.scale;
}

bool StepSwordMono(OBJECT& e, int, EffectFrame&) {
  // Two of every three tick counts make a particle.
  if (e.TickCount % 3 != 0) Spawn().SpawnParticle(assets::BITMAP_SWORD_EFFECT_MONO, e.Position, e.Angle, e.Light, 0, e.Scale);
  // With a life of 15 this falls about one tick after the start.
  if (e.LifeTime.Passes(14)) {
    static constexpr float kLights[3][3] = {{0.4f, 0.4f, 1.0f}, {0.7f, 0.5f, 1.0f}, {1.0f, 0.12f, 0.0f}};
    // Sub-types other than 1 and 2 take the first colour.
    const float* c = kLights[e.SubType == 1 ? 1 : e.SubType == 2 ? 2 : 0];
    SpawnEffect(assets::MODEL_SHOCKWAVE01, e.Position, e.Angle, c, 2, OwnerObject(e), -1, 0, 0, 0, 1.0f);
  }
  return true;
}

void SetUpTargetHit(OBJECT& e, const EffectSpawnArgs& a) {
  SetEffectLife(e, 20.0);
  e.Scale = a.scale;
  const OBJECT* owner = OwnerObject(e);
  float p[3];
  const float zero[3] = {0.0f, 0.0f, 0.0f};
  // Only the height is taken from the bone; the spawn's x and y stay. If the bone cannot be found,
  // the height stays too.
  if (owner != nullptr && BoneOffsetPoint(*owner, 27, zero, p)) e.Position[2] = p[2];
}

// A point around the target (z drawn first, then y, then x).
void AroundTarget(const CHARACTER& target, int spread, int high, int base, float out[3]) {
  const float z = RandomOf(high) + static_cast<float>(base);
  const float y = RandomOf(spread) - 40.0f;
  const float x = RandomOf(spread) - 40.0f;
  out[0] = target.Object.Position[0] + x, out[1] = target.Object.Position[1] + y;
  out[2] = target.Object.Position[2] + z;
}

bool StepBump(OBJECT& e, int, EffectFrame&) {
  // Out of a life of 20, the first three or so ticks pass without a hit.
  if (!(e.LifeTime.current < 17.0)) return true;
  const OBJECT* owner = OwnerObject(e);
  if (owner == nullptr || owner->LastChoice < 0) return true;
  if (const CHARACTER* target = OwnerTarget(e)) {
    float p[3];
    AroundTarget(*target, 80, 120, 30, p);
    Spawn().SpawnParticlePaced(assets::BITMAP_SBUMB, p, e.Angle, kWhite, 0, (RandomOf(10) * 0.02f + 1.5f) * e.Scale);
  }
  // The sound needs an owner with a choice, but not a target that can still be found.
  if (e.LifeTime.Passes(15)) audio::PlaySoundEffect(kThrustSound);
  return true;
}

bool StepDamage(OBJECT& e, int, EffectFrame&) {
  // The same delay as in StepBump, then one hit on every fourth tick count.
  if (!(e.LifeTime.current < 17.0) || e.TickCount % 4 != 0) return true;
  static constexpr float kBlue[3] = {0.6f, 0.94f, 1.0f};
  if (const CHARACTER* target = OwnerTarget(e)) {
    float p[3];
    AroundTarget(*target, 90, 100, 50, p);
    Spawn().SpawnParticle(assets::BITMAP_DAMAGE1, p, e.Angle, kBlue, 0, (RandomOf(5) * 0.01f + 1.5f) * e.Scale);
  }
  return true;
}

void SetUpSwordEffect(OBJECT& e, const EffectSpawnArgs&) { SetEffectLife(e, 200.0); }

bool StepSwordEffect(OBJECT& e, int, EffectFrame&) {
  OBJECT* owner = OwnerObject(e);
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  // There is no return here, so the call that ends the effect still draws its last trail.
  if (owner->AnimationFrame > static_cast<float>(ModelActionKeys(owner->Type, kSwingAction))) e.Live = 0;
  const float zero[3] = {0.0f, 0.0f, 0.0f};
  float p1[3], p2[3];
  if (BoneOffsetPoint(*owner, 5, zero, p1) && BoneOffsetPoint(*owner, 4, zero, p2))
    Spawn().SpawnJointPaced(assets::BITMAP_SWORDEFF, p1, p2, owner->Angle, 0, owner, 100.0f);
  const float frame = owner->AnimationFrame;
  // Passes once: the life of 200 drops to 45, below the limit of 50.
  if (TickingFrame() && frame > 6.0f && e.LifeTime.current > 50.0) {
    static constexpr float kBlue[3] = {0.4f, 0.5f, 1.0f};
    const float local[3] = {-180.0f, 100.0f, 0.0f};
    // Starts at the owner's position so that there is a point to use even if the bone gives none.
    float q[3] = {owner->Position[0], owner->Position[1], owner->Position[2]};
    BoneOffsetPoint(*owner, 0, local, q);
    const float g[3] = {60.0f, 0.0f, owner->Angle[2] - 180.0f};
    Child(assets::MODEL_SHOCKWAVE01, q, g, kBlue, 0, owner, 1.0f);
    Child(assets::MODEL_WOLF_HEAD_EFFECT2, e.Position, e.Angle, e.Light, 3, owner, 0.0f);
    if (const CHARACTER* target = OwnerTarget(e)) Child(assets::BITMAP_DAMAGE1, target->Object.Position, g, kBlue, 0, owner, 1.4f);
    // Each stage runs once, with a target or without (without one it would
    // make its waves again on every tick of the stage).
    SetEffectLife(e, 45.0);
  }
  // After the first stage the life runs down from 45, so the swing has about 25 ticks to get from
  // frame 6 to 11; if it is slower, the life reaches 20 and this stage is skipped.
  if (TickingFrame() && frame > 11.0f && e.LifeTime.current > 20.0) {
    static constexpr float kPale[3] = {0.5f, 0.5f, 1.0f};
    const float local[3] = {-80.0f, 120.0f, 0.0f};
    float q[3] = {owner->Position[0], owner->Position[1], owner->Position[2]};
    BoneOffsetPoint(*owner, 4, local, q);
    const float g[3] = {90.0f, 0.0f, owner->Angle[2] - 180.0f};
    Child(assets::MODEL_SHOCKWAVE02, q, g, kPale, 0, owner, 0.5f);
    Child(assets::MODEL_WOLF_HEAD_EFFECT2, e.Position, e.Angle, e.Light, 5, owner, 0.0f);
    const float low[3] = {-80.0f, 20.0f, 0.0f};
    float r[3] = {q[0], q[1], q[2]};
    BoneOffsetPoint(*owner, 4, low, r);
    Child(assets::MODEL_SHOCKWAVE_SPIN01, r, g, kWhite, 0, owner, 0.5f);
    Child(assets::MODEL_SHOCKWAVE_SPIN01, r, g, kWhite, 1, owner, 0.9f);
    // The waves above need no target; only the flash and its sound do.
    if (const CHARACTER* target = OwnerTarget(e)) {
      Child(assets::BITMAP_SHINY + 4, target->Object.Position, e.Angle, kWhite, 0, owner, 1.9f);
      audio::PlaySoundEffect(kGiantSwingSound);
    }
    SetEffectLife(e, 20.0);
  }
  return true;
}

}  // namespace swing_sync

void RegisterSwingSyncEffects() {
  namespace m = swing_sync;
  SetEffectSetup(assets::BITMAP_LAVA, m::SetUpLava);
  SetEffectStep(assets::BITMAP_LAVA, m::StepLava);
  SetEffectSetup(assets::BITMAP_SWORD_EFFECT_MONO, m::SetUpSwordMono);
  SetEffectStep(assets::BITMAP_SWORD_EFFECT_MONO, m::StepSwordMono);
  // SBUMB and DAMAGE1 share one set-up, so a change to SetUpTargetHit affects both.
  SetEffectSetup(assets::BITMAP_SBUMB, m::SetUpTargetHit);
  SetEffectStep(assets::BITMAP_SBUMB, m::StepBump);
  SetEffectSetup(assets::BITMAP_DAMAGE1, m::SetUpTargetHit);
  SetEffectStep(assets::BITMAP_DAMAGE1, m::StepDamage);
  SetEffectSetup(assets::BITMAP_SWORDEFF, m::SetUpSwordEffect);
  SetEffectStep(assets::BITMAP_SWORDEFF, m::StepSwordEffect);
}

}  // namespace qx::world::effects
