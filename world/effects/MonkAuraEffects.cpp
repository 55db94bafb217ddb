/*
 * Drives each effect type with a set-up, which fixes life, size and light, and a step that moves
 * and fades it until its life runs down. One-off events hang on the life passing a threshold, so
 * the thresholds must stay below or at the life given in the set-up. Effects also chain: the
 * phoenix charge launches birds whose strike makes whirl sparks, and a volcano timer turns into an
 * eruption that throws stones. Many steps read the owner's LastChoice, the pool index of its
 * target, and end when it goes negative.
 */
#include "world/effects/MonkAuraEffects.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/ArrowFeatherEffects.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MonkEffectKit.h"
#include "world/effects/TextureFamilyKit.h"

namespace qx::world::effects {

namespace monk_auras {

constexpr int kPhoenixAction = 254;
constexpr int kBirdStrikeSound = 984;
constexpr int kHiddenBuff = 18, kWindBuffFirst = 129, kWindBuffMirror = 131;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

int R() { return client::Rand(); }
IEffectSpawner& Spawn() { return GetEffectSpawner(); }
double WorldTime() { return client::WorldTimeMs; }
// Drops the fraction of a millisecond before narrowing to float; the steps multiply the result
// into a turning angle.
float WorldTimeTruncated() { return static_cast<float>(static_cast<long long>(WorldTime())); }

void Fire(const OBJECT& e, const float at[3], float size, int a, int b) {
  SpawnFireTriple(e, at, kWhite, size, a, b, FireSet::kFire);
}

void Child(int type, const float at[3], const float angle[3], const float light[3], int subType, OBJECT* owner,
           float scale, bool paced = false) {
  SpawnScaledChild(type, at, angle, light, subType, owner, scale, paced);
}

// Any id from 129 to 131 counts, both ends included.
bool HasMonkBuff(const OBJECT& o) {
  for (int id = kWindBuffFirst; id <= kWindBuffMirror; ++id)
    if (o.Buffs.HasBuff(id)) return true;
  return false;
}

// Shared by the short-lived whirls: growth stops at scale 3 while alpha and light keep shrinking
// by a factor, so they approach zero without going negative.
void GrowAndFade(OBJECT& e, double lightDamp) {
  e.Scale = std::min(3.0f, e.Scale + TickScaled(0.1));
  e.Alpha *= TickPow(0.92);
  DampChannels(e.Light, lightDamp);
}

void SetUpWindForce(OBJECT& e, const EffectSpawnArgs& a) {
  // The 999 of subtype 1 is a placeholder in effect, since its step resets the life to 10 or 0 on
  // each call.
  SetEffectLife(e, e.SubType == 1 ? 999.0 : e.SubType == 2 || e.SubType == 3 ? 70.0 : 50.0);
  e.Scale = a.scale;
  if (a.light != nullptr) std::copy(a.light, a.light + 3, e.Light);
}

bool StepWindForce(OBJECT& e, int, EffectFrame&) {
  // The angle is computed from the world clock, not added up, so whirls of the same subtype turn
  // in phase at any frame rate. 1000 ms give -300 degrees.
  e.Angle[2] = -0.3f * WorldTimeTruncated();
  const OBJECT* owner = OwnerObject(e);
  switch (e.SubType) {
    case 1: {
      // The lasting aura lives while its owner keeps a monk buff.
      if (OwnerIsLive(e) && HasMonkBuff(*owner)) {
        // Renewed on each call while the buff holds, so the aura has no fixed end; once the buff
        // or the owner is gone the branch below sets the life to zero.
        SetEffectLife(e, 10.0);
      } else {
        SetEffectLife(e, 0.0);
        break;
      }
      // While this buff is on, the aura stays alive but its light and position are not refreshed.
      if (owner->Buffs.HasBuff(kHiddenBuff)) break;
      // The sine runs from -1 to 1, so k pulses between 0.2 and 0.7; blue takes k itself, red and
      // green 0.6 of it, at most 0.42.
      const float k = static_cast<float>((std::sin(0.001 * WorldTime()) + 1.0) * 0.25 + 0.2);
      e.Light[0] = e.Light[1] = 0.6f * k;
      e.Light[2] = k;
      e.Scale = 1.0f;
      std::copy(owner->Position, owner->Position + 3, e.Position);
      break;
    }
    case 2: case 3:
      // Replaces the angle set above with one that turns three times as fast.
      e.Angle[2] = -0.9f * WorldTimeTruncated();
      GrowAndFade(e, 0.85);
      // Out of a life of 70, subtype 2 sheds a ring at 60 and another at 50. The rings are subtype
      // 3, which sheds none, so the chain stops after one generation.
      if (e.SubType == 2 && (e.LifeTime.Passes(60) || e.LifeTime.Passes(50))) {
        static constexpr float kOrange[3] = {1.0f, 0.5f, 0.0f};
        Child(assets::MODEL_WINDFOCE, e.Position, e.Angle, kOrange, 3, &e, 1.0f);
      }
      break;
    case 0: case 4: case 5: {
      GrowAndFade(e, 0.9);
      if (e.LifeTime.Passes(40) || e.LifeTime.Passes(30)) {
        static constexpr float kLights[3][3] = {{0.5f, 0.55f, 1.0f}, {0.85f, 0.2f, 1.0f}, {1.0f, 0.2f, 0.0f}};
        // The colour index maps subtype 0 to 0, 4 to 1 and 5 to 2. A new subtype added to this
        // case needs its own entry in kLights.
        Child(assets::MODEL_WINDFOCE, e.Position, e.Angle, kLights[e.SubType == 0 ? 0 : e.SubType - 3], 3, &e, 1.0f);
      }
      break;
    }
    default: break;
  }
  return true;
}

void SetUpMirrorWhirl(OBJECT& e, const EffectSpawnArgs& a) {
  e.Scale = a.scale;
  if (a.light != nullptr) std::copy(a.light, a.light + 3, e.Light);
  SetEffectLife(e, 50.0);
}

bool StepMirrorWhirl(OBJECT& e, int, EffectFrame&) {
  const OBJECT* owner = OwnerObject(e);
  // Ends at once when the mirror buff goes, even if some of the 50 ticks are left; the null test
  // must stay first.
  if (owner == nullptr || owner->Live == 0 || !owner->Buffs.HasBuff(kWindBuffMirror)) {
    e.Live = 0;
    return true;
  }
  e.Angle[2] = 0.4f * WorldTimeTruncated();
  e.Scale = std::min(1.5f, e.Scale * TickPow(1.015));
  DampChannels(e.Light, 0.9);
  std::copy(owner->Position, owner->Position + 3, e.Position);
  return true;
}

void SetUpTargetMark(OBJECT& e, const EffectSpawnArgs& a) {
  e.Scale = a.scale;
  if (a.light != nullptr) std::copy(a.light, a.light + 3, e.Light);
  SetEffectLife(e, 100.0);
}

bool StepTargetMark(OBJECT& e, int, EffectFrame&) {
  const OBJECT* owner = OwnerObject(e);
  if (owner == nullptr || owner->Live == 0) {
    e.Live = 0;
    SetEffectLife(e, 0.0);
    return true;
  }
  // Subtype 1 makes no fire while its owner has no target, but it goes on ageing.
  if (e.SubType == 1 && owner->LastChoice < 0) return true;
  const assets::BMD* model = FindLoadedModel(owner->Type);
  // At least two bones are needed, because the random pick below divides by NumBones - 1, which
  // would be zero for a single bone.
  if (model == nullptr || model->NumBones < 2 || model->Bones.empty() || owner->GetBoneBuffer() == nullptr) {
    e.Live = 0;
    return true;
  }
  const int b = R() % (model->NumBones - 1);
  const float zero[3] = {0.0f, 0.0f, 0.0f};
  // The pick runs from 0 to NumBones - 2, so the last bone is never used. When the bone is
  // refused, Position is not written and the fire burns at the previous spot.
  BoneOffsetPoint(*owner, b, zero, e.Position);
  const float s = (RandomOf(5) + 5.0f) * e.Scale * 0.1f;
  for (int i = 0; i < 3; ++i) Fire(e, e.Position, s, 0, 4);
  return true;
}

void SetUpVolcano(OBJECT& e, const EffectSpawnArgs& a) {
  if (a.light != nullptr) std::copy(a.light, a.light + 3, e.Light);
  // Subtypes 2 and 3 are delay timers of 20 to 29 and 30 to 49 ticks, so volcanoes spawned
  // together erupt at different moments. They leave before the eruption's set-up below.
  if (e.SubType == 2) SetEffectLife(e, 20.0 + R() % 10);
  if (e.SubType == 3) SetEffectLife(e, 30.0 + R() % 20);
  if (e.SubType != 1) return;
  e.Scale = a.scale;
  // Needed because the timer that spawns an eruption sits at height -100 and passes that position
  // on.
  e.Position[2] = GroundUnder(e.Position);
  SetEffectLife(e, 100.0);
  e.PlaySpeed = 0.6f;
  for (int i = 0; i < 4; ++i) Child(assets::MODEL_VOLCANO_STONE, e.Position, e.Angle, kWhite, 1, &e, 1.0f);
  Child(assets::BITMAP_LIGHT_RED, e.Position, e.Angle, kWhite, 3, &e, 3.0f);
}

bool StepVolcano(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 2 || e.SubType == 3) {
    // A timer whose owner has died is cancelled; one that never had an owner runs on.
    if (!OwnerIsLive(e) && OwnerObject(e) != nullptr) {
      e.Live = 0;
      SetEffectLife(e, 0.0);
      return true;
    }
    if (e.LifeTime.Passes(2)) {
      // Fires just before the timer ends. The eruption gets this dying timer as its owner, which
      // works because the step of subtype 1 never looks at the owner.
      Child(assets::MODEL_VOLCANO_OF_MONK, e.Position, e.Angle, e.Light, 1, &e, 1.0f);
      SetEffectLife(e, 0.0);
      e.Live = 0;
    }
    // Keeps the waiting timer below ground; the eruption's set-up finds the real height again.
    e.Position[2] = -100.0f;
    return true;
  }
  if (e.SubType != 1) return true;
  float p[3] = {e.Position[0], e.Position[1], e.Position[2]};
  // The flame climbs as the life falls, with a random factor of 0.9 to 1.3. At life 100 it is
  // between 6 below and 2 above the base, at life 50 between 47 and 59 above it.
  p[2] += static_cast<float>((80.0 - e.LifeTime.current) * (0.1 * (R() % 5) + 0.9) + 20.0);
  if (p[2] > 400.0f) return true;
  Fire(e, p, (RandomOf(5) + 8.0f) * e.Scale * 0.19f, 6, 9);
  // The second throw of stones, of subtype 0; the first, of subtype 1, came from the set-up.
  if (e.LifeTime.Passes(10)) {
    for (int i = 0; i < 4; ++i) Child(assets::MODEL_VOLCANO_STONE, e.Position, e.Angle, kWhite, 0, &e, 1.0f);
    static constexpr float kRed[3] = {1.0f, 0.1f, 0.0f};
    Child(assets::MODEL_SHOCKWAVE_GROUND01, e.Position, e.Angle, kRed, 2, &e, 1.0f);
  }
  // Below life 20 alpha is a tenth of the life, so it starts near 2 and dips under 1 only in the
  // last 10 ticks: life 5 gives 0.5.
  if (e.LifeTime.current < 20.0) e.Alpha = static_cast<float>(0.1 * e.LifeTime.current);
  if (e.LifeTime.current < 30.0) e.BlendMeshLight = static_cast<float>(0.03 * e.LifeTime.current);
  // One random value is added to all three channels, so the light flickers in brightness and keeps
  // its reddish tint.
  const float c = RandomOf(5) * 0.01f;
  AddEffectLight(e, 1.0f + c, 0.4f + c, 0.4f + c, 1);
  return true;
}

void SetUpVolcanoStone(OBJECT& e, const EffectSpawnArgs& a) {
  e.Scale = a.scale + 0.06f * (RandomOf(20) + 5.0f);
  if (a.light != nullptr) std::copy(a.light, a.light + 3, e.Light);
  // The stone's motion is kept in AuxVector. Direction stays zero, and its third part is read in
  // the step's ground test.
  std::fill(e.Direction, e.Direction + 3, 0.0f);
  SetEffectLife(e, 30.0 + R() % 10);
  e.VerticalSpeed = RandomOf(2) + 2.0f;
  e.Angle[2] = RandomOf(360);
  const float v[3] = {0.0f, 0.1f * (RandomOf(128) + 64.0f), 0.0f};
  // Turns a forward push by the random heading just chosen, then the line below adds the upward
  // throw. The heading must be set first or all stones would fly the same way.
  TurnByAngles(e.Angle, v, e.AuxVector);
  e.AuxVector[2] += 25.0f;
}

bool StepVolcanoStone(OBJECT& e, int, EffectFrame&) {
  // VerticalSpeed serves as gravity here: it is taken from the upward speed and never changes
  // after set-up.
  e.AuxVector[2] -= TickScaled(e.VerticalSpeed);
  for (int k = 0; k < 3; ++k) e.Position[k] += e.AuxVector[k];
  // The tumble slows with age: 9 degrees a call at life 30, 3 at life 10.
  const float turn = static_cast<float>(0.3 * e.LifeTime.current);
  e.Angle[0] += turn;
  e.Angle[1] += turn;
  const float h = GroundUnder(e.Position);
  if (h >= e.Position[2] + e.Direction[2]) {
    e.Position[2] = h;
    e.AuxVector[0] *= TickPow(0.6);
    e.AuxVector[1] *= TickPow(0.6);
    // The bounce adds the remaining life to the falling speed, so bounces weaken. Falling at 20
    // with life 25 gives 5 upward; falling at 15 with life 10 stays negative and is set to zero,
    // and the stone rests.
    e.AuxVector[2] += static_cast<float>(e.LifeTime.current);
    if (e.AuxVector[2] < 0.5f) e.AuxVector[2] = 0.0f;
    // Alpha falls only on ground contact, so a stone in the air does not fade.
    e.Alpha -= TickScaled(0.05);
  }
  e.Scale -= TickScaled(0.03);
  Fire(e, e.Position, (RandomOf(5) + 5.0f) * e.Scale * 0.1f, 0, 4);
  return true;
}

void SetUpPhoenixCharge(OBJECT& e, const EffectSpawnArgs& a) {
  const OBJECT* owner = OwnerObject(e);
  if (owner == nullptr || owner->Type < 0) {
    SetEffectLife(e, 0.0);
    e.Live = 0;
    return;
  }
  SetEffectLife(e, 70.0);
  // The charge runs at three times the caster's own shot pace (kept on the effect).
  e.PlaySpeed = 3.0f * ModelActionSpeed(owner->Type, kPhoenixAction);
  e.Scale = a.scale;
  e.Angle[2] -= 90.0f;
  // Remembers the target chosen at the start, so the step can tell if the caster has switched, and
  // later hands the index to the birds.
  e.LastChoice = owner->LastChoice;
}

bool StepPhoenixCharge(OBJECT& e, int, EffectFrame&) {
  OBJECT* caster = OwnerObject(e);
  if (caster == nullptr || caster->Live == 0 || caster->LastChoice == -1) {
    e.Live = 0;
    return true;
  }
  const CHARACTER* target = OwnerTarget(e);
  if (e.LifeTime.Passes(70)) {
    // A target lost or changed since the set-up cancels the charge before any blur is drawn.
    if (target == nullptr || caster->LastChoice != e.LastChoice) {
      e.Live = 0;
      SetEffectLife(e, 0.0);
      return true;
    }
    const float angle[3] = {0.0f, 0.0f, CalcHeadingAngle(caster->Position, target->Object.Position)};
    for (int s : {0, 1})
      Spawn().SpawnJointLit(assets::BITMAP_SWORDEFFOR2_BLUR, caster->Position, caster->Position, angle, e.Light, s, &e, 60.0f);
  }
  if (e.LifeTime.Passes(63)) {
    // The third part of the light carries the target's pool index to the birds.
    const float carry[3] = {1.0f, 1.0f, static_cast<float>(e.LastChoice)};
    // The birds get the caster as owner, not the charge, so they do not depend on the charge and
    // can read the caster's target themselves.
    for (int s : {0, 1, 2}) Child(assets::MODEL_WIND_SPIN03, caster->Position, caster->Angle, carry, s, caster, 0.8f);
  }
  return true;
}

void SetUpFireBird(OBJECT& e, const EffectSpawnArgs& a) {
  e.Scale = a.scale;
  // Unpacks the pool index that StepPhoenixCharge put in the light. A null light gives -1, which
  // fails the range test below and ends the bird.
  e.LastChoice = static_cast<int16_t>(a.light != nullptr ? static_cast<int>(a.light[2]) : -1);
  const CHARACTER* target = e.LastChoice >= 0 && e.LastChoice < kMaxCharacters ? GetCharacter(e.LastChoice) : nullptr;
  if (target == nullptr || target->Object.Live == 0) {
    e.Live = 0;
    SetEffectLife(e, 0.0);
    return;
  }
  SetEffectLife(e, 50.0);
  // The incoming light held an index, not a colour, so it is replaced with white before drawing.
  std::fill(e.Light, e.Light + 3, 1.0f);
  float d[3];
  for (int k = 0; k < 3; ++k) d[k] = target->Object.Position[k] - e.Position[k];
  const float n = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  // A bird spawned exactly on its target gets a zero direction instead of a division by zero.
  for (int k = 0; k < 3; ++k) e.Direction[k] = n > 0.0f ? d[k] / n : 0.0f;
  e.Angle[2] = e.SubType == 1 ? 45.0f : e.SubType == 2 ? 90.0f : 0.0f;
}

float Distance(const float a[3], const float b[3]) {
  const float d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// The strike: sparks, whirl sparks and ground glows at the target, the sound.
void BirdStrike(OBJECT& e, OBJECT& caster, const CHARACTER& target, const float v[3]) {
  const float p[3] = {target.Object.Position[0], target.Object.Position[1], e.Position[2] + 100.0f};
  // Sparks fly from a random point around the target, while the whirls and glows are centred on
  // it.
  const float q[3] = {p[0] + RandomOf(150) - 75.0f, p[1] + RandomOf(150) - 75.0f, p[2] + RandomOf(130) + 30.0f};
  for (int i = 0; i < 7; ++i) Spawn().SpawnParticlePaced(assets::BITMAP_SPARK, q, v, kWhite, 14, 10.0f);
  static constexpr float kWhirl[3] = {1.0f, 0.7f, 0.2f};
  for (int i = 0; i < 3; ++i) Child(assets::MODEL_WIND_SPIN01, p, caster.Angle, kWhirl, 0, &caster, 0.1f, true);
  static constexpr float kGlow[3] = {0.2f, 0.12f, 0.04f};
  const float low[3] = {p[0], p[1], 130.0f};
  // Eight glows 30 degrees apart, from 30 to 240.
  for (int k = 1; k <= 8; ++k) {
    const float angle[3] = {0.0f, 0.0f, 30.0f * static_cast<float>(k)};
    Child(assets::BITMAP_TWLIGHT, low, angle, kGlow, 4, &caster, 2.5f, true);
  }
  // Stopping first restarts the sound, so birds that strike close together do not depend on the
  // earlier one having finished.
  audio::StopSoundEffect(kBirdStrikeSound);
  audio::PlaySoundEffect(kBirdStrikeSound);
  // Moves the bird into the fading phase of StepFireBird. Flight needs a life above 30, so this
  // also ensures that a bird strikes once.
  SetEffectLife(e, 30.0);
}

bool StepFireBird(OBJECT& e, int, EffectFrame&) {
  OBJECT* caster = OwnerObject(e);
  // Life splits the bird in two phases: flight above 30, fading from 30 down. A bird that never
  // strikes gets here by ageing and fades in the same way.
  if (e.LifeTime.current <= 30.0) {
    e.Scale += TickScaled(0.04);
    e.Angle[2] -= TickScaled(10.0);
    if (caster != nullptr) e.Position[2] = caster->Position[2] + 100.0f;
    DampChannels(e.Light, 0.85);
    if (caster != nullptr && (e.LifeTime.Passes(25) || e.LifeTime.Passes(20) || e.LifeTime.Passes(15))) {
      static constexpr float kWhirl[3] = {0.9f, 0.4f, 0.2f};
      for (int i = 0; i < 3; ++i) Child(assets::MODEL_WIND_SPIN01, e.Position, caster->Angle, kWhirl, 0, caster, 0.1f);
    }
    return true;
  }
  // A bird flies while its caster lives and keeps its target.
  if (caster == nullptr || caster->Live == 0 || caster->LastChoice == -1) {
    SetEffectLife(e, 0.0);
    e.Live = 0;
    return true;
  }
  // The bird speeds up as it ages: 25 units a tick at life 50, 45 at life 40.
  const float pace = static_cast<float>((50.0 - e.LifeTime.current) * 2.0 + 25.0);
  // Direction was fixed at set-up, so the path is straight. The vertical part is zero because the
  // height is taken from the caster below.
  const float v[3] = {e.Direction[0] * pace, e.Direction[1] * pace, 0.0f};
  for (int k = 0; k < 3; ++k) e.Position[k] += TickScaled(v[k]);
  e.Angle[2] -= TickScaled(70.0);
  DampChannels(e.Light, 0.95);
  // Looks up the caster's present target, so if the caster switches in flight the strike lands on
  // the new one. With no live target the bird just flies on.
  const CHARACTER* target = OwnerTarget(e);
  if (target == nullptr) return true;
  const float flat[3] = {e.Position[0], e.Position[1], 0.0f};
  // Arrival means being farther from the caster than the target is, so a fast bird cannot skip
  // over it. Both distances are cut to whole units: 410.7 against 410.2 is not yet past.
  const bool passed = static_cast<int>(Distance(target->Object.Position, caster->Position)) <
                      static_cast<int>(Distance(caster->Position, flat));
  // The strike waits for a ticking frame, so its paced pieces are made.
  if (passed && TickingFrame() && e.LifeTime.current > 30.0) BirdStrike(e, *caster, *target, v);
  // Reached only right after a strike, since this branch was entered with more than 30 left; it
  // puts the bird on its target.
  if (e.LifeTime.current <= 30.0) {
    std::copy(target->Object.Position, target->Object.Position + 3, e.Position);
    e.Scale += TickScaled(0.08);
    DampChannels(e.Light, 0.97);
  }
  e.Position[2] = caster->Position[2] + 100.0f;
  // Only one of the three birds lays the ground trail, so it is not drawn three times over.
  if (e.SubType == 0 && e.Live != 0) {
    float l[3] = {1.0f, 0.7f, 0.3f};
    // The colour is rebuilt on each call, so this dims it once to 0.97 and does not add up over
    // time.
    if (e.Scale > 1.0f)
      for (float& c : l) c *= 0.97f;
    const float p[3] = {e.Position[0], e.Position[1], 130.0f};
    for (double k : {40.0, 20.0}) {
      // Overwrites the spin applied above, so the angle of this bird follows its life.
      e.Angle[2] = static_cast<float>(k * e.LifeTime.current + 90.0);
      Child(assets::BITMAP_TWLIGHT, p, e.Angle, l, 5, &e, 3.5f, true);
    }
  }
  return true;
}

void SetUpWhirlSpark(OBJECT& e, const EffectSpawnArgs& a) {
  e.Scale = a.scale;
  if (a.light != nullptr) std::copy(a.light, a.light + 3, e.Light);
  SetEffectLife(e, 40.0);
  e.AnimationFrame = 0.0f;
  e.Angle[2] = 0.0f;
}

bool StepWhirlSpark(OBJECT& e, int, EffectFrame&) {
  const OBJECT* owner = OwnerObject(e);
  // The sparks need the owner's target index, not the target itself: they end as soon as it turns
  // negative.
  if (owner == nullptr || owner->LastChoice < 0) {
    e.Live = 0;
    SetEffectLife(e, 0.0);
    return true;
  }
  e.Scale += TickScaled(0.4);
  // The spin quickens with size: at scale 2 it is 30 degrees a tick. Scale is raised first, so the
  // new size counts.
  e.Angle[2] += TickScaled(10.0 * e.Scale + 10.0);
  DampChannels(e.Light, 0.78);
  e.Position[2] = owner->Position[2] + 100.0f;
  return true;
}

void SetUpWhirlModel(OBJECT& e, const EffectSpawnArgs& a) {
  e.PlaySpeed = 0.2f;
  e.Scale = a.scale;
  if (a.light != nullptr) std::copy(a.light, a.light + 3, e.Light);
  SetEffectLife(e, 40.0);
}

// Without its model the whirl still ages and ends by its life.
bool StepWhirlModel(OBJECT& e, int, EffectFrame&) {
  const OBJECT* owner = OwnerObject(e);
  if (owner == nullptr || owner->LastChoice < 0) {
    SetEffectLife(e, 0.0);
    e.Live = 0;
    return true;
  }
  // Subtypes 1 and 2 sit at fixed world heights; the others follow the owner's height. Their x and
  // y are not moved here.
  e.Position[2] = e.SubType == 1 ? 300.0f : e.SubType == 2 ? 20.0f : owner->Position[2] + 100.0f;
  e.Scale += TickScaled(0.02);
  DampChannels(e.Light, 0.8);
  if (assets::BMD* model = FindLoadedModel(assets::MODEL_WIND_SPIN02))
    assets::PlayAnimation(*model, &e.AnimationFrame, &e.PriorAnimationFrame, &e.PriorAction, e.PlaySpeed / 5.0f);
  return true;
}

void SetUpMultiShot(OBJECT& e, const EffectSpawnArgs&) {
  // This one shot stays exactly where it was spawned and starts at scale 0.2; the others are
  // shifted by an offset turned to their facing and grow from nothing.
  const bool carried = e.Type == assets::MODEL_MULTI_SHOT2 && e.SubType == 7;
  if (carried) {
    SetEffectLife(e, 13.0);
    e.Scale = 0.2f;
    e.PlaySpeed = 0.0f;
    std::fill(e.Direction, e.Direction + 3, 0.0f);
  } else {
    e.PlaySpeed = 1.0f;
    const float v[3] = {-10.0f, -60.0f, 135.0f};
    float d[3];
    TurnByAngles(e.Angle, v, d);
    for (int k = 0; k < 3; ++k) e.Position[k] += d[k];
    SetEffectLife(e, e.Type == assets::MODEL_MULTI_SHOT1 ? 16.0 : e.Type == assets::MODEL_MULTI_SHOT2 ? 13.0 : 12.0);
    e.Scale = 0.0f;
  }
  e.BlendMesh = -2;
  // Set up as an arrow: a multi-shot of subtype 2 pierces.
  if (e.SubType == 2) SpawnPiercingShot(e);
  e.SkillSerial = ReadHeroShotCounter();
}

bool StepMultiShot(OBJECT& e, int, EffectFrame&) {
  e.Scale += TickScaled(e.Type == assets::MODEL_MULTI_SHOT1 ? 0.2 : e.Type == assets::MODEL_MULTI_SHOT2 ? 0.3 : 0.25);
  // Divided by 18 although the lives are 16, 13 and 12, so no type starts at full strength: they
  // begin near 0.89, 0.72 and 0.67 and fade evenly to zero.
  e.BlendMeshLight = e.Alpha = static_cast<float>(e.LifeTime.current / 18.0);
  return true;
}

void SetUpEventCloud(OBJECT& e, const EffectSpawnArgs& a) {
  e.Scale = a.scale;
  SetEffectLife(e, 30.0);
  if (a.light != nullptr) std::copy(a.light, a.light + 3, e.Light);
}

bool StepEventCloud(OBJECT& e, int, EffectFrame&) {
  // Grows by a factor, so a cloud spawned at scale 0 would stay at 0; the cap is 5 for subtype 1
  // and 3 otherwise.
  e.Scale = std::min(e.SubType == 1 ? 5.0f : 3.0f, e.Scale * TickPow(1.08));
  e.Angle[0] = -0.5f * WorldTimeTruncated();
  DampChannels(e.Light, 0.9);
  return true;
}

}  // namespace monk_auras

// Pairs must be registered together, because the steps rely on the life and scale their set-ups
// store. The three multi-shot types share one pair, which tells them apart by Type.
void RegisterMonkAuraEffects() {
  namespace m = monk_auras;
  SetEffectSetup(assets::MODEL_WINDFOCE, m::SetUpWindForce);
  SetEffectStep(assets::MODEL_WINDFOCE, m::StepWindForce);
  SetEffectSetup(assets::MODEL_WINDFOCE_MIRROR, m::SetUpMirrorWhirl);
  SetEffectStep(assets::MODEL_WINDFOCE_MIRROR, m::StepMirrorWhirl);
  SetEffectSetup(assets::MODEL_TARGETMON_EFFECT, m::SetUpTargetMark);
  SetEffectStep(assets::MODEL_TARGETMON_EFFECT, m::StepTargetMark);
  SetEffectSetup(assets::MODEL_VOLCANO_OF_MONK, m::SetUpVolcano);
  SetEffectStep(assets::MODEL_VOLCANO_OF_MONK, m::StepVolcano);
  SetEffectSetup(assets::MODEL_VOLCANO_STONE, m::SetUpVolcanoStone);
  SetEffectStep(assets::MODEL_VOLCANO_STONE, m::StepVolcanoStone);
  SetEffectSetup(assets::MODEL_PHOENIX_SHOT_EFFECT, m::SetUpPhoenixCharge);
  SetEffectStep(assets::MODEL_PHOENIX_SHOT_EFFECT, m::StepPhoenixCharge);
  SetEffectSetup(assets::MODEL_WIND_SPIN03, m::SetUpFireBird);
  SetEffectStep(assets::MODEL_WIND_SPIN03, m::StepFireBird);
  SetEffectSetup(assets::MODEL_WIND_SPIN01, m::SetUpWhirlSpark);
  SetEffectStep(assets::MODEL_WIND_SPIN01, m::StepWhirlSpark);
  SetEffectSetup(assets::MODEL_WIND_SPIN02, m::SetUpWhirlModel);
  SetEffectStep(assets::MODEL_WIND_SPIN02, m::StepWhirlModel);
  for (int type : {assets::MODEL_MULTI_SHOT1, assets::MODEL_MULTI_SHOT2, assets::MODEL_MULTI_SHOT3}) {
    SetEffectSetup(type, m::SetUpMultiShot);
    SetEffectStep(type, m::StepMultiShot);
  }
  SetEffectSetup(assets::BITMAP_EVENT_CLOUD, m::SetUpEventCloud);
  SetEffectStep(assets::BITMAP_EVENT_CLOUD, m::StepEventCloud);
}

}  // namespace qx::world::effects
