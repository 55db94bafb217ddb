/*
 * Holds small, unrelated effects, each a set-up and a step registered under its type, which pass
 * their state on in the fields of the spawned OBJECT. The longest is the flyer: its set-up turns a
 * target point into keyed position and angle tracks, and its step samples them by the share of
 * life used and draws trails between bones. Others hang on an owner, following one of its bones or
 * living only as long as it holds a buff. Generic fields are often borrowed, such as Light for a
 * target point or PlaySpeed for a tick counter, so a field's meaning has to be read from its own
 * pair of functions.
 */
#include "world/effects/SingleEventEffects.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/effects/BlurTrails.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectTracks.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace single_events {

using namespace family;

// The effect type under which the dropper's two functions are registered below.
constexpr int kBoulderDropper = 854;
// An index into the skeleton of the aura's owner, not of the aura itself.
constexpr int kAuraBone = 18;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};


// Dims the light by the factor k per tick at any frame rate: two half-tick frames each divide by
// the square root of k, which together gives k.
void DivideLight(OBJECT& e, double k) {
  const float d = TickPow(k);
  for (float& c : e.Light) c /= d;
}

// ---- The path flyer -------------------------------------------------------

void Key(VectorCurve& track, float start, float end, const float from[3], const float to[3]) {
  Vec3Key k;
  k.Start = start, k.End = end;
  std::copy(from, from + 3, k.From);
  std::copy(to, to + 3, k.To);
  AddVec3Key(track, k);
}

void SetUpPathFlyer(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  // OnceFlag keeps the full life, which the step and the trails divide by to turn the remaining
  // life into a share of the path. It must match the life set on the next line.
  e.OnceFlag = 55;
  SetLife(e, 55.0);
  e.VerticalSpeed = 0.0f;
  e.HiddenMesh = 1;
  e.Alpha = 1.0f;
  e.Attached = 0;
  // The heading at the spawn. The keyed angles start from zero and are added to it when the trails
  // are posed.
  std::copy(e.Angle, e.Angle + 3, e.AuxVector);
  std::copy(e.Position, e.Position + 3, e.StartPosition);
  // The creator passes the target point in the light argument.
  const float t[3] = {e.Light[0], e.Light[1], e.Light[2]};
  const float d[3] = {t[0] - e.Position[0], t[1] - e.Position[1], t[2] - e.Position[2]};
  const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  e.Sway = length;
  // A target on the very spot leaves a zero direction instead of a division by zero.
  for (int i = 0; i < 3; ++i) e.Direction[i] = length > 0.0f ? d[i] / length : 0.0f;
  const OBJECT* owner = OwnerOf(e);
  const float* from = owner != nullptr ? owner->Position : e.Position;
  // The path's heading runs from the owner to the target, or from the effect when there is no
  // owner, and is kept level by the zero height.
  const float ab[3] = {t[0] - from[0], t[1] - from[1], 0.0f};
  const float abLength = std::sqrt(ab[0] * ab[0] + ab[1] * ab[1]);
  const float w[3] = {abLength > 0.0f ? ab[0] / abLength : 0.0f, abLength > 0.0f ? ab[1] / abLength : 0.0f, 0.0f};
  // The share of time for the first leg, chosen so that the level speed is the same on both. With
  // a length of 850 it is 0.15 for 255 units; the second leg covers the other 1445 in 0.86, so
  // both run at about 1700 per full life.
  const float q = 0.3f * length / 1700.0f;
  // Both later path points lie 100 above the target's height, so the first leg also does the
  // climbing or sinking.
  const float base[3] = {e.Position[0], e.Position[1], t[2] + 100.0f};
  float p1[3], p2[3];
  for (int i = 0; i < 3; ++i) {
    p1[i] = base[i] + 0.3f * length * w[i];
    p2[i] = base[i] + 1700.0f * w[i];
  }
  ClearMotionTracks(e);
  static constexpr float kLevel[3] = {0.0f, 0.0f, 0.0f}, kTurned[3] = {0.0f, 90.0f, 0.0f};
  static constexpr float kSpun[3] = {0.0f, 90.0f, 2560.0f};
  Key(AngleTrack(e), 0.0f, q, kLevel, kTurned);
  // The second key ends at 1.01 so that a share of exactly 1 still falls inside it. The spin to
  // 2560 degrees is a little over seven turns.
  Key(AngleTrack(e), q, 1.01f, kTurned, kSpun);
  const float start[3] = {e.Position[0], e.Position[1], e.Position[2]};
  Key(PositionTrack(e), 0.0f, q, start, p1);
  Key(PositionTrack(e), q, 1.01f, p1, p2);
  // Puts the flyer on the start of its tracks before the first step.
  SampleTracks(e, 0.0f, false);
}

// Two trails between its bones over the last tick, with sparks and bolts.
void PathTrails(OBJECT& e) {
  // Scratch space that each pose overwrites, so the points are valid only until the next pass
  // through the inner loop.
  static float points[assets::kMaxModelBones][3];
  const float of = static_cast<float>(e.OnceFlag);
  // The stretch of path between two ticks ago and one tick ago. At a life of 40 of 55 it runs from
  // about 0.236 to 0.255. The clamp covers the first ticks, when life plus 2 exceeds the total.
  const float s0 = std::clamp(1.0f - static_cast<float>(Life(e) + 2.0) / of, 0.0f, 1.0f);
  const float s1 = std::clamp(1.0f - static_cast<float>(Life(e) + 1.0) / of, 0.0f, 1.0f);
  static constexpr struct {
    int a, b, id;
  } kPasses[2] = {{4, 2, 113}, {5, 1, 114}};
  // Each pass joins two bones under its own trail number, which keeps the two trails apart. The
  // highest bone used is 5, hence the bone count checked in the step.
  for (const auto& pass : kPasses) {
    for (int k = 1; k <= 20; ++k) {
      // Twenty samples per stretch keep the trail round although the flyer spins many degrees
      // between ticks.
      const float s = s0 + static_cast<float>(k) * (s1 - s0) / 20.0f;
      float a[3] = {0.0f, 0.0f, 0.0f}, p[3];
      EvalAngleTrack(e, a, s);
      for (int i = 0; i < 3; ++i) a[i] += e.AuxVector[i];
      std::copy(e.Position, e.Position + 3, p);
      EvalPositionTrack(e, p, s);
      if (!PoseBonePoints(e, a, p, false, 0.0f, points)) return;
      AddObjectBlurPoint(&e, points[pass.a], points[pass.b], kWhite, 10, 0, pass.id, 20);
      // Checked for each of the 40 samples, so a ticking frame gives four bursts on average and
      // other frames give none.
      if (!Ticking() || client::Rand() % 10 != 0) continue;
      const float* at = points[1];
      Fx().SpawnParticle(assets::BITMAP_FIRE + 2, at, e.Angle, e.Light, 17, 1.35f);
      const float g[3] = {RandomOf(360), 0.0f, RandomOf(360)};
      const float reach[3] = {0.0f, 100.0f + RandomOf(100), 0.0f};
      float off[3];
      TurnByAngles(g, reach, off);
      // The bolt starts at a random point 100 to 200 away and ends on the bone.
      const float from[3] = {at[0] + off[0], at[1] + off[1], at[2] + off[2]};
      Fx().SpawnJointKeyed(assets::BITMAP_JOINT_THUNDER, from, at, g, 3, nullptr, 10.0f, 10, 10, 0, -1, false);
    }
  }
}

bool StepPathFlyer(OBJECT& e, int, EffectFrame&) {
  e.Targetable = 1;
  // Zero means that no path was set up, and it would be the divisor on the next line.
  if (e.OnceFlag == 0) return true;
  const float t = static_cast<float>(1.0 - Life(e) / e.OnceFlag);
  SampleTracks(e, t, true);
  const assets::BMD* model = FindLoadedModel(e.Type);
  // The trails stop at nine tenths of the path, before the flyer itself ends.
  if (t > 0.0f && t < 0.9f && model != nullptr && model->NumBones > 5) PathTrails(e);
  return true;
}

// ---- The guardian defender's attack and the aura --------------------------

void SetUpGuardianAttack(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 20.0);
  e.Scale = 0.9f;
}

bool StepGuardianAttack(OBJECT& e, int, EffectFrame&) {
  // The first two ticks keep full light and size. After that each tick divides the light by 1.4
  // and enlarges the wave by a tenth, so it grows from 0.9 to about 5 while going dark.
  if (Life(e) <= 18.0) {
    DivideLight(e, 1.4);
    e.Scale *= TickPow(1.1);
  }
  Fx().SpawnSprite(assets::BITMAP_SHOCK_WAVE, e.Position, e.Scale, e.Light, OwnerOf(e), 0.0f, 0);
  Fx().SpawnParticlePaced(assets::BITMAP_FIRE + 2, e.Position, e.Angle, e.Light, 16, 2.5f);
  return true;
}

void SetUpAura(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 1000.0);
  e.Scale = 1.0f;
}

bool StepAura(OBJECT& e, int, EffectFrame&) {
  const OBJECT* owner = OwnerOf(e);
  // The owner is the aura's only reason to exist. The renewed life further down would otherwise
  // keep it forever.
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  // When the bone cannot be found the aura keeps its last position, and the drop of 30 is skipped
  // so that it does not sink further in each frame.
  if (ObjectBonePoint(*owner, kAuraBone, e.Position)) e.Position[2] -= 30.0f;
  SetLife(e, 100.0);
  return true;
}

// ---- The boulder dropper --------------------------------------------------

void SetUpBoulderDropper(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  SetLife(e, 20.0);
  e.HiddenMesh = 3;
  e.PlaySpeed = 0.33f;
  SetObjectAction(e, 2, 1);
  e.Angle[0] = e.Angle[1] = e.Angle[2] = 0.0f;
}

bool StepBoulderDropper(OBJECT& e, int, EffectFrame&) {
  // One boulder on each fifth tick, so the pool fills alike at any frame rate.
  if (e.SubType == 0 && e.TickCount % 5 == 0 && Ticking()) {
    // Each boulder starts up to 50 to either side and 15 to 45 towards negative y, so they do not
    // fall from one point.
    const float dx = RandomOf(100) - 50.0f;
    const float dy = -(RandomOf(30) + 15.0f);
    const float p[3] = {e.Position[0] + dx, e.Position[1] + dy, e.Position[2]};
    SpawnEffect(assets::MODEL_FLY_BIG_STONE1, p, e.Angle, e.Light, 2, nullptr);
  }
  // Fades by the factor 1.3 per tick over the last five ticks, to roughly a quarter.
  if (Life(e) < 5.0) e.Alpha /= TickPow(1.3);
  return true;
}

// ---- The snowman ----------------------------------------------------------

void SetUpSnowmanHead(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 50.0);
  e.Scale = 1.3f;
  // Must come before the turn below, which uses this yaw to aim the head's throw relative to the
  // owner.
  if (const OBJECT* owner = OwnerOf(e)) e.Angle[2] = owner->Angle[2];
  e.VerticalSpeed = 5.0f;
  // Ranges from -4 to about 2, so the head mostly flies towards negative y before the turn but can
  // also roll the other way.
  const float a = (RandomOf(60) - 40.0f) * 0.1f;
  const float b = (RandomOf(10) - 5.0f) * 0.1f * 1.3f;
  const float v[3] = {b, 1.3f * a, 0.0f};
  TurnByAngles(e.Angle, v, e.Direction);
  e.Phase = client::Rand() % 3;
}

bool StepSnowmanHead(OBJECT& e, int, EffectFrame&) {
  // The head rests for its first five ticks before it starts to move.
  if (Life(e) >= 45.0) return true;
  HopOnGround(e, 1.2f);
  for (int i = 0; i < 3; ++i) e.Position[i] += TickScaled(e.Direction[i]);
  return true;
}

void SetUpSnowmanBody(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 50.0);
  e.Scale = 1.3f;
  e.PlaySpeed = 1.2f;
  e.CharacterIndex = -1;
  // The body keeps moving the way its owner did; without an owner the direction stays as it was.
  if (const OBJECT* owner = OwnerOf(e)) std::copy(owner->Direction, owner->Direction + 3, e.Direction);
}

bool StepSnowmanBody(OBJECT& e, int, EffectFrame&) {
  // The animation is advanced here by 1.2 / 5 = 0.24. A model that is not loaded leaves the body
  // in its pose.
  if (assets::BMD* model = FindLoadedModel(e.Type))
    assets::PlayAnimation(*model, &e.AnimationFrame, &e.PriorAnimationFrame, &e.PriorAction, e.PlaySpeed / 5.0f);
  return true;
}

// ---- The spears and the staff ---------------------------------------------

void SetUpSpear(OBJECT& e, const EffectSpawnArgs&) {
  // Two neighbouring types share this pair, so the type and not the subtype tells them apart here
  // and in the step.
  if (e.Type == assets::MODEL_SPEAR + 1) {
    e.Angle[0] = e.Angle[1] = e.Angle[2] = 0.0f;
    SetLife(e, 5.0);
    return;
  }
  SetLife(e, 10.0);
}

bool StepSpear(OBJECT& e, int, EffectFrame&) {
  if (e.Type == assets::MODEL_SPEAR) {
    if (e.SubType == 0 || e.SubType == 1) {
      const bool big = e.SubType == 1;
      Fx().SpawnJointPaced(assets::BITMAP_FLARE, e.Position, e.Position, e.Angle, big ? 12 : 4, &e, big ? 100.0f : 50.0f);
    }
    return true;
  }
  // The second type draws three streaks in from random points 100 away, each ending on the spear.
  for (int i = 0; i < 3; ++i) {
    const float a[3] = {RandomOf(90), 0.0f, RandomOf(360)};
    static constexpr float kReach[3] = {0.0f, -100.0f, 0.0f};
    float v[3];
    TurnByAngles(a, kReach, v);
    const float from[3] = {e.Position[0] - v[0], e.Position[1] - v[1], e.Position[2] - v[2]};
    Fx().SpawnJointPaced(assets::BITMAP_JOINT_HEALING, from, e.Position, a, 6, nullptr, 5.0f);
  }
  return true;
}

void SetUpFallingStaff(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 30.0);
  e.BlendMesh = -2;
  e.Scale = 1.0f;
  // The lift and the steep direction belong together: the staff starts high and comes down at an
  // angle. The downward part must not be zero, because the step reads zero as landed.
  e.Position[2] += 280.0f;
  e.Angle[0] += 20.0f;
  e.Direction[0] = 0.0f;
  e.Direction[1] = -80.0f;
  e.Direction[2] = -10.0f;
}

bool StepFallingStaff(OBJECT& e, int, EffectFrame& frame) {
  const float ground = GroundUnder(e.Position);
  const bool landed = e.Direction[2] == 0.0f;
  if (landed || ground > e.Position[2]) {
    e.Position[2] = std::max(e.Position[2], ground);
    // Stops the flight and marks the landing at once, so a later frame enters this branch even if
    // the ground test no longer holds.
    e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
    // The burst is paced: a staff that lands between ticks bursts on the next one.
    if (Ticking()) {
      const float above[3] = {e.Position[0], e.Position[1], e.Position[2] + 80.0f};
      Fx().SpawnParticlePaced(assets::BITMAP_EXPLOTION, above, e.Angle, kWhite, 0, 1.0f);
      StoneShower(e, e.Light, true);
      // Ends only together with the burst. Until a tick comes the staff lies still on the ground.
      e.Live = 0;
    }
  }
  const float f = frame.flicker;
  AddEffectLight(e, 0.2f * f, 0.4f * f, f, 2);
  return true;
}

// ---- The light motes and buff orbs ----------------------------------------

void SetUpLightMote(OBJECT& e, const EffectSpawnArgs&) {
  switch (e.SubType) {
    case 0: {
      std::fill(e.Light, e.Light + 3, 0.3f);
      const float s = (RandomOf(5) + 9.0f) * 0.5f;
      constexpr double kRad = 3.14159265358979323846 / 180.0;
      // The three products form a vector of length 1, aimed 70 degrees upward, so s is the mote's
      // speed per tick.
      e.Direction[0] = static_cast<float>(std::sin(30.0 * kRad) * std::cos(70.0 * kRad) * s);
      e.Direction[1] = static_cast<float>(std::cos(30.0 * kRad) * std::cos(70.0 * kRad) * s);
      e.Direction[2] = static_cast<float>(std::sin(70.0 * kRad) * s);
      e.Scale = 3.0f;
      SetLife(e, 400.0);
      return;
    }
    case 1: case 2:
      // For the two buff orbs this is only a start value; KeepOrb replaces it in each step.
      SetLife(e, 1000.0);
      e.PlaySpeed = 0.0f;
      return;
    case 3:
      SetLife(e, 30.0);
      e.PlaySpeed = 0.0f;
      return;
    default:
      return;
  }
}

// The orb lives exactly while its owner lives and holds the buff; false
// when the owner also holds the pause buff 18.
bool KeepOrb(OBJECT& e, int buff) {
  const OBJECT* owner = OwnerOf(e);
  const bool holds = owner != nullptr && owner->Live == 1 && owner->Buffs.HasBuff(buff);
  // A held buff renews ten ticks and a lost one sets zero. This happens during the pause too, so a
  // paused orb stays alive and shows again when buff 18 ends.
  SetLife(e, holds ? 10.0 : 0.0);
  // Recomputed from the new life so that the count in frames agrees with it.
  e.LifeFrames = static_cast<int32_t>(client::TicksToFrames(static_cast<unsigned>(std::trunc(Life(e)))));
  // True says only that nothing pauses the orb. The owner may still be null, which callers have to
  // check before using it.
  return !(owner != nullptr && owner->Buffs.HasBuff(18));
}

void OrbitOwner(OBJECT& e, const OBJECT& owner, float radius, float height) {
  // Angle[2] serves as an orbit phase in tenths of a radian, not as degrees: a step of 50 moves
  // the orb by 5 radians.
  const double a = 0.1 * e.Angle[2];
  e.Position[0] = owner.Position[0] + static_cast<float>(radius * std::sin(a));
  e.Position[1] = owner.Position[1] + static_cast<float>(radius * std::cos(a));
  e.Position[2] = owner.Position[2] + height;
}

bool StepLightMote(OBJECT& e, int, EffectFrame&) {
  OBJECT* owner = OwnerOf(e);
  switch (e.SubType) {
    case 0:
      for (int i = 0; i < 3; ++i) e.Position[i] += TickScaled(e.Direction[i]);
      e.Direction[2] -= TickScaled(0.01);
      Fx().SpawnParticlePaced(assets::BITMAP_LIGHT, e.Position, e.Angle, e.Light, 1, e.Scale);
      if (e.Direction[2] < -2.0f) {
        e.LifeTime.current = 0.0;
        e.TickCount = 0;
        e.LifeFrames = 0;
      }
      return true;
    case 1: {
      if (!KeepOrb(e, 8)) return true;
      static constexpr float kOrange[3] = {1.0f, 0.5f, 0.1f};
      static constexpr float kNoTurn[3] = {0.0f, 0.0f, 0.0f};
      // Bone numbers, stored as float because they travel in the argument that carries the scale
      // in other spawns.
      static constexpr float kBones[7] = {25, 26, 27, 20, 34, 35, 36};
      const int k = client::Rand() % 7;
      Fx().SpawnParticlePaced(assets::BITMAP_LIGHT, e.Position, kNoTurn, kOrange, 4, kBones[k], owner);
      // The entry mirrored around the middle of the list, so 25 pairs with 36. The middle draw, k
      // = 3, uses bone 20 twice.
      Fx().SpawnParticlePaced(assets::BITMAP_LIGHT, e.Position, kNoTurn, kOrange, 4, kBones[6 - k], owner);
      return true;
    }
    case 2:
      if (!KeepOrb(e, 7)) return true;
      e.PlaySpeed += TickScaled(1.0);
      // True for one whole tick out of fifty. At half-tick frames both 50.0 and 50.5 pass, and
      // each turns the orbit by 25, so the total stays 50.
      if (static_cast<int>(std::trunc(e.PlaySpeed)) % 50 == 0 && owner != nullptr) {
        e.Angle[2] += TickScaled(50.0);
        OrbitOwner(e, *owner, 80.0f, 50.0f);
        Fx().SpawnJointPaced(assets::BITMAP_JOINT_HEALING, e.Position, e.Position, e.Angle, 9, owner, 15.0f);
      }
      return true;
    case 3:
      e.PlaySpeed += TickScaled(1.0);
      if (e.TickCount % 15 == 0 && Ticking() && owner != nullptr) {
        // Unscaled, because the test above lets this run only on the tick itself. The plain,
        // unpaced spawn below relies on the same test.
        e.Angle[2] += 180.0f;
        OrbitOwner(e, *owner, 50.0f, 20.0f);
        Fx().SpawnJoint(assets::BITMAP_JOINT_HEALING, e.Position, e.Position, e.Angle, 9, owner, 10.0f);
      }
      return true;
    default:
      return true;
  }
}

// ---- The sword-force launcher ---------------------------------------------

void SetUpSwordForceLauncher(OBJECT& e, const EffectSpawnArgs& a) {
  SetLife(e, 30.0);
  if (e.SubType != 0 && e.SubType != 1) return;
  std::fill(e.Light, e.Light + 3, 0.8f);
  e.AuxVector[0] = e.AuxVector[1] = 0.0f;
  // The launch heading is the creator's yaw plus 45 degrees; a missing angle counts as yaw 0.
  e.AuxVector[2] = (a.angle != nullptr ? a.angle[2] : 0.0f) + 45.0f;
  std::copy(e.Position, e.Position + 3, e.StartPosition);
}

bool StepSwordForceLauncher(OBJECT& e, int, EffectFrame&) {
  if (!e.LifeTime.Passes(30)) return true;
  const float p[3] = {e.Position[0], e.Position[1], e.Position[2] + 100.0f};
  // Subtypes other than 0 and 1 launch joint subtype 8, with whatever heading AuxVector already
  // held.
  const int subType = e.SubType == 1 ? 10 : e.SubType == 0 ? 0 : 8;
  Fx().SpawnJointKeyed(assets::BITMAP_JOINT_FORCE, p, p, e.AuxVector, subType, OwnerOf(e), 150.0f, e.CharacterIndex, e.Skill, 0, -1,
                       false);
  // Ends the launcher together with its one launch, so it cannot fire again.
  e.LifeTime.current = 0.0;
  return true;
}

}  // namespace single_events

// Pairs are stored by type, so types that share a behaviour, such as the two spears, are each
// registered with the same functions.
void RegisterSingleEventEffects() {
  using namespace single_events;
  SetEffectSetup(assets::MODEL_DEASULER, SetUpPathFlyer);
  SetEffectStep(assets::MODEL_DEASULER, StepPathFlyer);
  SetEffectSetup(assets::MODEL_EFFECT_EG_GUARDIANDEFENDER_ATTACK2, SetUpGuardianAttack);
  SetEffectStep(assets::MODEL_EFFECT_EG_GUARDIANDEFENDER_ATTACK2, StepGuardianAttack);
  SetEffectSetup(assets::MODEL_EFFECT_SD_AURA, SetUpAura);
  SetEffectStep(assets::MODEL_EFFECT_SD_AURA, StepAura);
  SetEffectSetup(kBoulderDropper, SetUpBoulderDropper);
  SetEffectStep(kBoulderDropper, StepBoulderDropper);
  SetEffectSetup(assets::MODEL_XMAS2008_SNOWMAN_HEAD, SetUpSnowmanHead);
  SetEffectStep(assets::MODEL_XMAS2008_SNOWMAN_HEAD, StepSnowmanHead);
  SetEffectSetup(assets::MODEL_XMAS2008_SNOWMAN_BODY, SetUpSnowmanBody);
  SetEffectStep(assets::MODEL_XMAS2008_SNOWMAN_BODY, StepSnowmanBody);
  for (int type : {assets::MODEL_SPEAR, assets::MODEL_SPEAR + 1}) {
    SetEffectSetup(type, SetUpSpear);
    SetEffectStep(type, StepSpear);
  }
  SetEffectSetup(assets::MODEL_STAFF + 8, SetUpFallingStaff);
  SetEffectStep(assets::MODEL_STAFF + 8, StepFallingStaff);
  SetEffectSetup(assets::BITMAP_LIGHT, SetUpLightMote);
  SetEffectStep(assets::BITMAP_LIGHT, StepLightMote);
  SetEffectSetup(assets::BITMAP_SWORD_FORCE, SetUpSwordForceLauncher);
  SetEffectStep(assets::BITMAP_SWORD_FORCE, StepSwordForceLauncher);
}

}  // namespace qx::world::effects
