/*
 * Draws a monk's blows as pooled model effects, each with a set-up that runs on spawning and a
 * step that advances it. Set-ups mostly take play speed and life from an action of the owner's
 * model, so the visuals keep pace with the caster's animation. Steps then move, scale and fade the
 * effect, and some spawn children that are handed the same caster. Several pool fields carry other
 * meanings here: the shock waves keep their velocity in StartPosition, and a drop in life or a set
 * Phase marks a one-time event as done. RegisterMonkStrikeEffects binds the functions to their
 * model types.
 */
#include "world/effects/MonkStrikeEffects.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsParticles.h"
#include "assets/ModelIdsAssets.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MonkEffectKit.h"
#include "world/effects/TextureFamilyKit.h"

namespace qx::world::effects {

namespace monk_strikes {

constexpr int kFistBone = 27;
// Action indices in the owner's model. Most serve only to look up a play speed, but the dragon
// kick also ends as soon as its caster is on an action other than kKickAction.
constexpr int kWolfAction = 247, kStampAction = 248, kWaveAction = 249, kSpinAction = 250, kKickAction = 252;
constexpr int kStrikeAction = 253;
constexpr int kStampSound = 941, kDragonKickSound = 949;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

int R() { return client::Rand(); }
IEffectSpawner& Spawn() { return GetEffectSpawner(); }

// Gives the speed of the named action, whichever action the owner is playing. The 0 for a missing
// owner or model is expected by LifeOver, which then falls back to plain ticks: 10 ticks at speed
// 0.5 last 20, at speed 0 they last 10.
float OwnerSpeed(const OBJECT& e, int action) {
  const OBJECT* owner = OwnerObject(e);
  return owner != nullptr ? ModelActionSpeed(owner->Type, action) : 0.0f;
}

// A life of n over a play speed; no speed gives the plain n ticks.
double LifeOver(double n, float speed) { return speed > 0.0f ? n / speed : n; }

// The offset is zero, so the point is the bone's own origin. Callers that loop or branch on the
// point must check the result.
bool OwnerBone(const OBJECT& e, int bone, float out[3]) {
  const OBJECT* owner = OwnerObject(e);
  const float zero[3] = {0.0f, 0.0f, 0.0f};
  return owner != nullptr && BoneOffsetPoint(*owner, bone, zero, out);
}

// Turns the caster a little at random for the children made next, then
// restores its tilt and heading.
class CasterJitter {
 public:
  // Draws one angle d and applies it to the heading, and in two cases of three to the tilt as
  // well. The draw k picks both the side and a factor of 1, 3 or 5, and m lies between m0 and m0 +
  // 2. With m0 = 7, k = 4 and m = 8, d is 3 * 8 = 24 and the heading grows by 24. The widest turn
  // is 45 for m0 = 7 and 20 for m0 = 2.
  CasterJitter(OBJECT& caster, int m0) : caster_(caster) {
    std::copy(caster.Angle, caster.Angle + 3, saved_);
    const int k = R() % 6;
    const int m = R() % 3 + m0;
    const float d = static_cast<float>((2 * (k % 3) + 1) * m);
    caster.Angle[2] = k >= 3 ? saved_[2] + d : saved_[2] - d;
    const int j = R() % 3;
    if (j == 1) caster.Angle[0] = saved_[0] + d;
    if (j == 2) caster.Angle[0] = saved_[0] - d;
  }
  // Puts back just the two angles the constructor may change. Running at scope end, it also covers
  // a loop left early; without it the caster itself would stay turned.
  ~CasterJitter() {
    caster_.Angle[0] = saved_[0];
    caster_.Angle[2] = saved_[2];
  }
  // A copy would write the saved angles back a second time, so copying is ruled out.
  CasterJitter(const CasterJitter&) = delete;
  CasterJitter& operator=(const CasterJitter&) = delete;

 private:
  // A reference, so the caster must outlive the jitter.
  OBJECT& caster_;
  float saved_[3];
};

// Reads the caster's angle at the moment of the call, so it has to run while a CasterJitter is
// alive for the child to get the turned heading.
void HeadChild(int type, OBJECT& caster, int subType) {
  SpawnPlainChild(type, caster.Position, caster.Angle, caster.Light, subType, &caster, true);
}

// A head that flies off the fist: its size drawn in tenths above a base,
// its speed ahead and a short life drawn above a base.
struct FlyingHeadLook {
  float baseScale;
  int scaleSteps;
  float speed;
  // lifeSteps is a divisor and must be above 0. A base of 3 with 3 steps gives a life of 3, 4 or 5
  // ticks.
  int baseLife, lifeSteps;
};

// The play speed starts low at 0.1 because the step functions raise it each tick while the head
// flies.
void FlyingHead(OBJECT& e, const FlyingHeadLook& look) {
  e.PlaySpeed = 0.1f;
  e.Scale = look.baseScale + 0.1f * RandomOf(look.scaleSteps);
  e.Direction[1] = look.speed;
  SetEffectLife(e, look.baseLife + R() % look.lifeSteps);
}

// Every head starts at the fist. Subtype 0 stays as the source that emits the others, and 1 and 2
// are the heads it throws.
void SetUpWolfHead(OBJECT& e, const EffectSpawnArgs&) {
  OwnerBone(e, kFistBone, e.Position);
  switch (e.SubType) {
    case 0:
      e.Scale = 1.0f;
      SetEffectLife(e, LifeOver(10.0, OwnerSpeed(e, kWolfAction)));
      break;
    case 1: FlyingHead(e, {1.2f, 5, -50.0f, 2, 2}); break;
    case 2:
      FlyingHead(e, {0.8f, 3, -40.0f, 3, 3});
      e.Angle[2] += RandomOf(10) - 5.0f;
      break;
    default: break;
  }
}

// The flying heads speed up their own animation (the caster's pace stays its own).
bool StepWolfHead(OBJECT& e, int, EffectFrame&) {
  OBJECT* caster = OwnerObject(e);
  if (e.SubType == 1) e.PlaySpeed += TickScaled(2.5);
  if (e.SubType == 2) e.PlaySpeed += TickScaled(5.5);
  // Only subtype 0 goes past this point. The heads it spawns are 1 and 2, so they cannot spawn
  // more in turn.
  if (e.SubType != 0 || caster == nullptr) return true;
  // Opacity follows the remaining life: 10 ticks left give 0.5, 4 give 0.2.
  e.BlendMeshLight = e.Alpha = static_cast<float>(e.LifeTime.current / 20.0);
  // In its last three ticks the source only fades and throws nothing.
  if (e.LifeTime.current < 3.0) return true;
  // One jitter spans the whole loop, so the joints and heads of this step share a single turned
  // heading, and the next step draws a new one.
  CasterJitter jitter(*caster, 7);
  for (int i = 0; i < 3; ++i) {
    float bone[3];
    if (!OwnerBone(e, kFistBone, bone)) break;
    std::copy(bone, bone + 3, e.Position);
    e.Scale = 1.5f;
    const float y = RandomOf(20) - 10.0f;
    const float p[3] = {bone[0], bone[1] + y, bone[2] + RandomOf(28) + 6.0f};
    Spawn().SpawnJoint(assets::BITMAP_PIN_LIGHT, p, p, caster->Angle, 0, caster, 5.0f);
    HeadChild(assets::MODEL_WOLF_HEAD_EFFECT, *caster, 1);
    HeadChild(assets::MODEL_WOLF_HEAD_EFFECT, *caster, 2);
  }
  return true;
}

// The life of 100 also means that the stamp has not struck yet; StepStamp tests for it.
void SetUpStamp(OBJECT& e, const EffectSpawnArgs&) {
  e.PlaySpeed = 2.0f * OwnerSpeed(e, kStampAction);
  SetEffectLife(e, 100.0);
}

// The right dummy strikes at frame 3 and ends at frame 6, when it starts the left one; the left
// strikes at 5 and ends at 8. Both need a living caster.
bool StepStamp(OBJECT& e, int, EffectFrame&) {
  OBJECT* caster = OwnerObject(e);
  if (caster == nullptr || caster->Live == 0) {
    e.Live = 0;
    return true;
  }
  const bool right = e.Type == assets::MODEL_DOWN_ATTACK_DUMMY_R;
  if (e.AnimationFrame >= (right ? 6.0f : 8.0f)) {
    e.Live = 0;
    // The end comes once: the left stamp is made whatever the frame.
    if (right) SpawnEffect(assets::MODEL_DOWN_ATTACK_DUMMY_L, caster->Position, caster->Angle, caster->Light, 0, caster);
  }
  // The end test above does not return, so an animation that jumps past both frames in one step
  // still lands its blow.
  if (e.AnimationFrame >= (right ? 3.0f : 5.0f) && e.LifeTime.current > 50.0) {
    if (const CHARACTER* target = OwnerTarget(e)) SpawnRockExplosion(target->Object.Position, 3, 0.9f);
    if (right) audio::PlaySoundEffect(kStampSound);
    // Dropping the life to 40 makes the test for more than 50 fail from now on, which keeps the
    // rocks and the sound to one time per stamp.
    SetEffectLife(e, 40.0);
  }
  FramePose pose;
  // The pillar rises from bone 0 of the dummy at its current frame, or from the effect's position
  // if the dummy cannot be posed.
  float p[3] = {e.Position[0], e.Position[1], e.Position[2]};
  if (pose.Pose(e, e.AnimationFrame)) pose.BonePoint(0, p);
  Spawn().SpawnJointPaced(assets::BITMAP_FORCEPILLAR, p, p, e.Angle, right ? 1 : 0, &e, 50.0f);
  static constexpr float kGlow[3] = {0.47f, 0.36f, 0.24f};
  Spawn().SpawnSprite(assets::BITMAP_FLARE, p, 5.0f, kGlow, &e, 0.0f, 0);
  return true;
}

// The unit vector from the point of the owner to the wave, with the
// ground's rise between them as its height.
void LaunchDirection(const OBJECT& e, const float from[3], float out[3]) {
  out[0] = e.Position[0] - from[0];
  out[1] = e.Position[1] - from[1];
  // The height comes from the ground under both points, not from their own heights, so a wave
  // spawned in the air still gets the slope of the terrain.
  out[2] = GroundUnder(e.Position) - GroundUnder(from);
  const float n = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
  // A wave right on top of its origin keeps a zero vector and does not move, instead of dividing
  // by zero.
  if (n > 0.0f)
    for (int k = 0; k < 3; ++k) out[k] /= n;
}

// Stores the velocity in StartPosition, which Back later subtracts, and shifts the wave outward
// once. On level ground, with the wave 300 and 400 away in x and y, the direction is (0.6, 0.8,
// 0); speed 30 and ahead 150 give a velocity of (18, 24, 0) and a shift of (90, 120, 0).
void Launch(OBJECT& e, const float from[3], float speed, float ahead) {
  float d[3];
  LaunchDirection(e, from, d);
  for (int k = 0; k < 3; ++k) {
    e.StartPosition[k] = speed * d[k];
    e.Position[k] += ahead * d[k];
  }
}

void SetUpShockWave(OBJECT& e, const EffectSpawnArgs& a) {
  const OBJECT* owner = OwnerObject(e);
  // The owner is read below for the launch point, so a wave without one ends at once.
  if (owner == nullptr) {
    e.Live = 0;
    return;
  }
  e.Scale = a.scale;
  if (a.light != nullptr) std::copy(a.light, a.light + 3, e.Light);
  switch (e.SubType) {
    case 1:
      e.PlaySpeed = OwnerSpeed(e, kStrikeAction);
      SetEffectLife(e, LifeOver(5.0, e.PlaySpeed));
      break;
    case 2:
      e.PlaySpeed = 0.3f;
      // Equals 5 ticks over the fixed play speed of 0.3, the same rule the owner-paced subtypes
      // follow.
      SetEffectLife(e, 16.666666f);
      break;
    case 3:
      e.PlaySpeed = 2.0f * OwnerSpeed(e, kSpinAction);
      SetEffectLife(e, LifeOver(5.0, e.PlaySpeed));
      // Subtypes 3 and 4 measure their direction from the owner's StartPosition, the default from
      // its current position.
      Launch(e, owner->StartPosition, 30.0f, 150.0f);
      break;
    case 4:
      e.PlaySpeed = 0.6f;
      SetEffectLife(e, 12.0);
      Launch(e, owner->StartPosition, 30.0f, 150.0f);
      break;
    default:
      e.PlaySpeed = 2.0f * OwnerSpeed(e, kWaveAction);
      SetEffectLife(e, LifeOver(5.0, e.PlaySpeed));
      Launch(e, owner->Position, 30.0f, 0.0f);
      break;
  }
}

// With scaled set, the move is adjusted to the frame's share of a tick; otherwise the whole stored
// velocity is taken off at every step.
void Back(OBJECT& e, bool scaled) {
  for (int k = 0; k < 3; ++k) e.Position[k] -= scaled ? TickScaled(e.StartPosition[k]) : e.StartPosition[k];
}

// The launched waves grow, run back along their velocity and ride at a
// height that follows their size; 3 and 4 turn into 5 once bright enough.
struct RushStep {
  // Factors above 1 do the opposite of damping: 1.04 speeds the wave up, and a light factor of 1.5
  // brightens it.
  double speedDamp;
  bool scaledMove;
  double lightDamp;
  float heightPerScale, height;
};

void Rush(OBJECT& e, const RushStep& r) {
  e.Scale *= TickPow(1.15);
  DampChannels(e.StartPosition, r.speedDamp);
  Back(e, r.scaledMove);
  DampChannels(e.Light, r.lightDamp);
  // Subtype 4 brightens by 1.5 a tick, so a light of 0.3 goes to 0.45 and then 0.675, which turns
  // it into 5; from the next step on it fades by 0.5 instead. The change is one way.
  if (e.SubType != 5 && e.Light[0] > 0.6f) e.SubType = 5;
  // Overwrites whatever height Back produced, so the slope in the velocity only shortens the
  // ground run. At scale 1.5 with 80 and 180 the wave rides at 300.
  e.Position[2] = r.heightPerScale * e.Scale + r.height;
}

bool StepShockWave(OBJECT& e, int, EffectFrame&) {
  switch (e.SubType) {
    // These two stay where they spawned and only swell, rise and fade.
    case 1: case 2:
      e.Alpha = 1.0f;
      e.Scale *= TickPow(1.24);
      e.Position[2] *= TickPow(1.19);
      DampChannels(e.Light, 0.45);
      // Multiplying never quite reaches zero, so once red is negligible all three channels are
      // cleared.
      if (e.Light[0] < 0.001f) std::fill(e.Light, e.Light + 3, 0.0f);
      break;
    case 3: Rush(e, {0.99, true, 0.7, 80.0f, 180.0f}); break;
    case 4: Rush(e, {1.04, false, 1.5, 10.0f, 160.0f}); break;
    case 5: Rush(e, {1.04, true, 0.5, 10.0f, 160.0f}); break;
    default:
      e.Alpha = 1.0f;
      e.Scale += TickScaled(0.2);
      DampChannels(e.StartPosition, 0.99);
      Back(e, false);
      DampChannels(e.Light, 0.65);
      e.Position[2] = 80.0f * e.Scale + 220.0f;
      break;
  }
  return true;
}

void SetUpShockWave2(OBJECT& e, const EffectSpawnArgs& a) {
  e.Scale = a.scale;
  e.PlaySpeed = 2.0f * OwnerSpeed(e, kWaveAction);
  SetEffectLife(e, LifeOver(14.0, e.PlaySpeed));
  // Without an owner the wave keeps its size and a plain 14 ticks but gets no velocity from here.
  if (const OBJECT* owner = OwnerObject(e)) Launch(e, owner->Position, 25.0f, 0.0f);
}

bool StepShockWave2(OBJECT& e, int, EffectFrame&) {
  e.Alpha = 1.0f;
  DampChannels(e.Light, 0.8);
  e.Scale += TickScaled(0.1);
  DampChannels(e.StartPosition, 0.95);
  // The height is not reset afterwards, unlike in StepShockWave, so the slope in the velocity does
  // lift or lower this wave.
  Back(e, true);
  return true;
}

void SetUpShockSpin(OBJECT& e, const EffectSpawnArgs& a) {
  e.Scale = a.scale;
  const float ps = OwnerSpeed(e, kWaveAction);
  // The life uses the plain action speed while the play speed is multiplied per subtype. At 0.4
  // each subtype lives 20 ticks, with subtype 0 playing at 0.8, subtype 1 at 1.2 and the rest at
  // 0.4.
  SetEffectLife(e, LifeOver(8.0, ps));
  e.PlaySpeed = e.SubType == 0 ? 2.0f * ps : e.SubType == 1 ? 3.0f * ps : ps;
}

bool StepShockSpin(OBJECT& e, int, EffectFrame&) {
  e.Scale *= TickPow(1.01);
  e.Angle[1] -= TickScaled(10.0);
  // Subtype 1 nets +10 a tick and so spins against the others, which turn by -10.
  if (e.SubType == 1) e.Angle[1] += TickScaled(20.0);
  DampChannels(e.Light, 0.9);
  e.Alpha = 1.0f;
  return true;
}

void SetUpWolfHead2(OBJECT& e, const EffectSpawnArgs&) {
  const OBJECT* owner = OwnerObject(e);
  // Leaves early with life, scale and light as the pool gave them.
  if (owner == nullptr || FindLoadedModel(owner->Type) == nullptr) return;
  OwnerBone(e, kFistBone, e.Position);
  switch (e.SubType) {
    case 3: case 5:
      // Replaces the fist position set above: subtypes 3 and 5 start at bone 5.
      OwnerBone(e, 5, e.Position);
      e.Scale = e.SubType == 5 ? 1.5f : 1.0f;
      SetEffectLife(e, LifeOver(4.0, OwnerSpeed(e, kWaveAction)));
      break;
    case 4: FlyingHead(e, {0.7f, 3, -40.0f, 5, 2}); break;
    case 6: FlyingHead(e, {1.2f, 5, -50.0f, 2, 2}); break;
    default: break;
  }
  e.Light[0] = e.Light[1] = 0.4f;
  e.Light[2] = 0.6f;
}

bool StepWolfHead2(OBJECT& e, int, EffectFrame&) {
  OBJECT* caster = OwnerObject(e);
  if (e.SubType == 4 || e.SubType == 6) e.PlaySpeed += TickScaled(2.5);
  if (caster == nullptr) return true;
  if (e.SubType == 3) {
    e.BlendMeshLight = e.Alpha = static_cast<float>(e.LifeTime.current / 20.0);
    // Copied before the jitter below, so the source keeps the caster's true heading and only the
    // thrown heads are turned.
    std::copy(caster->Angle, caster->Angle + 3, e.Angle);
    if (e.LifeTime.current >= 3.0) {
      CasterJitter jitter(*caster, 2);
      OwnerBone(e, 4, e.Position);
      HeadChild(assets::MODEL_WOLF_HEAD_EFFECT2, *caster, 4);
      HeadChild(assets::MODEL_WOLF_HEAD_EFFECT2, *caster, 6);
    }
  } else if (e.SubType == 5) {
    // Subtype 5 is pinned to the fist at every step, though it was set up at bone 5.
    OwnerBone(e, kFistBone, e.Position);
    std::copy(caster->Angle, caster->Angle + 3, e.Angle);
  }
  return true;
}

void SetUpGroundRing(OBJECT& e, const EffectSpawnArgs& a) {
  SetEffectLife(e, e.SubType == 0 ? 20.0 : e.SubType == 2 ? 10.0 : 50.0);
  e.Scale = a.scale;
  if (a.light != nullptr) std::copy(a.light, a.light + 3, e.Light);
}

bool StepGroundRing(OBJECT& e, int, EffectFrame&) {
  // Growth compounds: over the 10 ticks of subtype 2 the ring becomes about six times as wide.
  e.Scale *= TickPow(1.2);
  DampChannels(e.Light, e.SubType == 1 ? 0.9 : e.SubType == 2 ? 0.7 : 0.8);
  return true;
}

// The kick's speed: action 0 of the kick model runs at the caster's kick
// pace; the dummy plays at twice that. The pace is the effect's own.
float KickPace(const OBJECT& e) { return e.PlaySpeed * 0.5f; }

void SetUpDragonKick(OBJECT& e, const EffectSpawnArgs&) {
  SetEffectLife(e, 200.0);
  // Twice the caster's pace, which KickPace halves again: an action speed of 0.4 is stored as 0.8
  // and read back as 0.4.
  e.PlaySpeed = 2.0f * OwnerSpeed(e, kKickAction);
  e.Phase = 0;
}

// Wind joints between the kicking leg's bones at poses between the drawn frames.
void KickTrail(OBJECT& e, const OBJECT& caster) {
  // Covers the stretch of animation just played. With a play speed of 0.8, n is 8, s is 0.4 and
  // step is 0.05, so eight poses run from 0.4 frames back up to 0.05 frames back.
  const float n = 10.0f * e.PlaySpeed;
  const float s = KickPace(e);
  // Guards the divisions below against a zero pace, which a caster without a loaded model gives.
  if (!(n > 0.0f) || !(s > 0.0f)) return;
  const float step = s / n;
  float f = caster.AnimationFrame - s;
  e.GroundGlow = e.PlaySpeed / s * step;
  FramePose pose;
  for (int i = 0; static_cast<float>(i) < n; ++i, f += step) {
    float a[3], b[3];
    if (!pose.Pose(caster, f) || !pose.BonePoint(1, a) || !pose.BonePoint(2, b)) return;
    Spawn().SpawnJointPaced(assets::BITMAP_GROUND_WIND, a, b, e.Angle, i, &e, 150.0f);
  }
}

// The burst at the target; without a target there is none.
void KickBurst(OBJECT& e, const float target[3]) {
  for (int twice = 0; twice < 2; ++twice) {
    const float s2 = static_cast<float>(0.2 * std::sin(0.002 * client::WorldTimeMs));
    float p[3] = {target[0], target[1], target[2] + 30.0f};
    // A draw of 20 at scale 1 gives 0.7 * 1.5 * 1.8 = 1.89.
    const float size = (RandomOf(40) + 50.0f) * 0.01f * 1.5f * e.Scale * 1.8f;
    for (int i = 0; i < 4; ++i) {
      Spawn().SpawnParticlePaced(assets::BITMAP_ENERGY, p, e.Angle, e.Light, 7, size);
      Spawn().SpawnParticlePaced(assets::BITMAP_LIGHTNING_MEGA1, p, e.Angle, e.Light, 0, 0.9f * size);
      Spawn().SpawnParticlePaced(assets::BITMAP_SPARK + 1, p, e.Angle, e.Light, 3, 1.0f + 0.05f * s2);
      Spawn().SpawnParticlePaced(assets::BITMAP_SPARK + 1, p, e.Angle, e.Light, 8, 1.0f + 0.05f * s2);
      // The point climbs with every round and swings to one side in x after even rounds and to the
      // other after odd ones, so the burst zigzags upward from the target.
      if (i % 2 == 1) {
        Spawn().SpawnParticlePaced(assets::BITMAP_SPARK, p, e.Angle, e.Light, 13, 1.0f);
        p[0] += RandomOf(40) + 20.0f, p[1] += RandomOf(30) + 10.0f, p[2] += RandomOf(30) + 25.0f;
      } else {
        p[0] += -RandomOf(20) - 10.0f, p[1] += RandomOf(30) - 10.0f, p[2] += RandomOf(30) + 30.0f;
      }
    }
  }
}

bool StepDragonKick(OBJECT& e, int, EffectFrame&) {
  OBJECT* caster = OwnerObject(e);
  // The caster's own animation ends the effect: death, another action or passing the last key all
  // stop it.
  if (caster == nullptr || caster->Live == 0 || caster->CurrentAction != kKickAction ||
      caster->AnimationFrame > static_cast<float>(ModelActionKeys(caster->Type, kKickAction))) {
    SetEffectLife(e, 0.0);
    e.Live = 0;
    return true;
  }
  const float frame = caster->AnimationFrame;
  // The trail belongs to the frames between 4 and 5, and the burst repeats at each step after 5
  // while the kick lasts.
  if (frame > 4.0f && frame < 5.0f) KickTrail(e, *caster);
  if (frame > 5.0f)
    if (const CHARACTER* target = OwnerTarget(e)) KickBurst(e, target->Object.Position);
  std::copy(caster->Angle, caster->Angle + 3, e.Angle);
  std::copy(caster->Position, caster->Position + 3, e.Position);
  if (frame > 8.0f) {
    // The kick's sound comes once, the first frame past frame 8.
    if (e.Phase == 0) audio::PlaySoundEffect(kDragonKickSound);
    e.Phase = 1;
    // Refilled at each step past frame 8, so the life cannot run out first and the caster tests
    // above decide the end.
    e.LifeTime.current = 150.0;
  }
  return true;
}

void SetUpDragonLower(OBJECT& e, const EffectSpawnArgs& a) {
  if (a.light != nullptr) std::copy(a.light, a.light + 3, e.Light);
  e.Scale = a.scale;
  SetEffectLife(e, 300.0);
  // A fixed pace: this effect does not read its owner's speed.
  e.PlaySpeed = 0.3f;
  e.Alpha = 1.0f;
  e.Position[2] = GroundUnder(e.Position) + 10.0f;
  e.Angle[2] = RandomOf(180) + 45.0f;
  e.Phase = 0;
}

bool StepDragonLower(OBJECT& e, int, EffectFrame&) {
  if (e.AnimationFrame > 1.0f && e.AnimationFrame < 6.0f) {
    // The sparks appear at an absolute height of 250, whatever the ground below.
    const float p[3] = {e.Position[0], e.Position[1], 250.0f};
    Spawn().SpawnParticlePaced(assets::BITMAP_SPARK, p, e.Angle, e.Light, 12, 1.5f);
  }
  if (e.AnimationFrame > 1.0f && e.LifeTime.current > 80.0 && TickingFrame()) {
    SpawnEffect(assets::BITMAP_LIGHT_RED, e.Position, e.Angle, kWhite, 1, &e, -1, 0, 0, 0, 15.0f);
    // Lowering the life to 80 closes the test above, so the red light is spawned once.
    SetEffectLife(e, 80.0);
  }
  // Opacity falls to about two thirds after 10 ticks.
  e.Alpha *= TickPow(0.96);
  return true;
}

}  // namespace monk_strikes

void RegisterMonkStrikeEffects() {
  namespace m = monk_strikes;
  SetEffectSetup(assets::MODEL_WOLF_HEAD_EFFECT, m::SetUpWolfHead);
  SetEffectStep(assets::MODEL_WOLF_HEAD_EFFECT, m::StepWolfHead);
  // Both dummies share one pair of functions; StepStamp tells them apart by their type.
  for (int type : {assets::MODEL_DOWN_ATTACK_DUMMY_L, assets::MODEL_DOWN_ATTACK_DUMMY_R}) {
    SetEffectSetup(type, m::SetUpStamp);
    SetEffectStep(type, m::StepStamp);
  }
  SetEffectSetup(assets::MODEL_SHOCKWAVE01, m::SetUpShockWave);
  SetEffectStep(assets::MODEL_SHOCKWAVE01, m::StepShockWave);
  SetEffectSetup(assets::MODEL_SHOCKWAVE02, m::SetUpShockWave2);
  SetEffectStep(assets::MODEL_SHOCKWAVE02, m::StepShockWave2);
  SetEffectSetup(assets::MODEL_SHOCKWAVE_SPIN01, m::SetUpShockSpin);
  SetEffectStep(assets::MODEL_SHOCKWAVE_SPIN01, m::StepShockSpin);
  SetEffectSetup(assets::MODEL_WOLF_HEAD_EFFECT2, m::SetUpWolfHead2);
  SetEffectStep(assets::MODEL_WOLF_HEAD_EFFECT2, m::StepWolfHead2);
  SetEffectSetup(assets::MODEL_SHOCKWAVE_GROUND01, m::SetUpGroundRing);
  SetEffectStep(assets::MODEL_SHOCKWAVE_GROUND01, m::StepGroundRing);
  SetEffectSetup(assets::MODEL_DRAGON_KICK_DUMMY, m::SetUpDragonKick);
  SetEffectStep(assets::MODEL_DRAGON_KICK_DUMMY, m::StepDragonKick);
  SetEffectSetup(assets::MODEL_DRAGON_LOWER_DUMMY, m::SetUpDragonLower);
  SetEffectStep(assets::MODEL_DRAGON_LOWER_DUMMY, m::StepDragonLower);
}

}  // namespace qx::world::effects
