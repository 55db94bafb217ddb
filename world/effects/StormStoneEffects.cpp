/*
 * Runs whirlwinds, lightning, falling stones and two forward-moving skills as pooled effects, each
 * with a set-up and a step tied to its type. Set-ups choose life, size and direction by subtype,
 * and steps dim the light, scatter clouds, bolts and stones through shared helpers, and end the
 * effect by its life, its light or its landing. A falling stone waits for a tick before it bursts
 * into pieces, which then tumble under their own type. Borrowed fields carry the state between
 * frames: VerticalSpeed marks a storm that is breaking up, and StartPosition may hold a colour.
 */
#include "world/effects/StormStoneEffects.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "assets/ModelIdsWorld.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/DebrisMotion.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"

namespace qx::world::effects {

namespace storm_stones {

using namespace family;

constexpr float kStormBlue[3] = {0.3f, 0.5f, 0.6f};
constexpr float kStoneBlue[3] = {0.3f, 0.5f, 1.0f};
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};


// A k above 1 dims and a k below 1 brightens; the summon circle uses both. The factor applies per
// tick, whatever the frame rate.
void DivideLight(OBJECT& e, double k) {
  const float d = TickPow(k);
  for (float& c : e.Light) c /= d;
}

void Offset(const float base[3], float dx, float dy, float dz, float out[3]) {
  out[0] = base[0] + dx;
  out[1] = base[1] + dy;
  out[2] = base[2] + dz;
}

// A cloud particle at the effect, moved by a square scatter of `spread` and lowered by `drop`.
void StormCloud(const OBJECT& e, int spread, float drop, float scale) {
  const float half = static_cast<float>(spread / 2);
  // Drawn into named values because C++ leaves the order in which call arguments are evaluated
  // open. This fixes which draw goes to x and which to y.
  const float dx = RandomOf(spread) - half;
  const float dy = RandomOf(spread) - half;
  float p[3];
  Offset(e.Position, dx, dy, -drop, p);
  Fx().SpawnParticlePaced(assets::BITMAP_CLUD64, p, e.Angle, kStormBlue, 1, scale);
}

// A paced stone of either kind, subtype 2, without owner.
void FallingStone(const OBJECT& e, const float at[3], const float light[3]) {
  // Picks at random between two neighbouring type numbers.
  SpawnPlainChild(353 + client::Rand() % 2, at, e.Angle, light, 2, nullptr, true);
}

// A lightning bolt from a point scattered around centre toward a point beside it.
void Bolt(OBJECT& e, const float centre[3], int spread, int reach, float yaw, float out[3]) {
  const float half = static_cast<float>(spread / 2), near = static_cast<float>(reach / 2);
  const float dx = RandomOf(spread) - half;
  const float dy = RandomOf(spread) - half;
  float p[3];
  // With a spread of 600 and a reach of 100 the bolt starts within 300 of the centre on each axis
  // and ends within 50 of that start.
  Offset(centre, dx, dy, 0.0f, p);
  const float qx = RandomOf(reach) - near;
  const float qy = RandomOf(reach) - near;
  float q[3];
  Offset(p, qx, qy, 0.0f, q);
  const float angle[3] = {90.0f, 0.0f, yaw};
  Fx().SpawnJointPaced(assets::BITMAP_JOINT_THUNDER, p, q, angle, 20, &e, 20.0f);
  // The returned point is a fresh draw near the bolt's start and not its end, so a stone dropped
  // there falls close to the flash without lying on it.
  if (out != nullptr) {
    const float sx = RandomOf(reach) - near;
    const float sy = RandomOf(reach) - near;
    Offset(p, sx, sy, 0.0f, out);
  }
}

// ---- The whirlwinds -------------------------------------------------------

void SetUpStorm(OBJECT& e, const EffectSpawnArgs&) {
  switch (e.SubType) {
    case 10:
      SetLife(e, 34.0);
      e.Angle[0] = 90.0f;
      e.BlendMesh = -2;
      // For this subtype PlaySpeed is the chase speed per tick, and VerticalSpeed is a phase mark:
      // 0 while it flies, 1 once it breaks up.
      e.PlaySpeed = 34.0f;
      e.VerticalSpeed = 0.0f;
      std::copy(e.Position, e.Position + 3, e.StartPosition);
      return;
    case 0:
      SetLife(e, 35.0);
      e.Angle[0] = 90.0f;
      e.BlendMesh = 0;
      e.Scale = RandomOf(10) / 100.0f + 0.5f;
      return;
    case 1:
      SetLife(e, 60.0);
      e.BlendMesh = 0;
      // For this subtype VerticalSpeed is a spin, 30 to 40 degrees per tick around the upright
      // axis.
      e.VerticalSpeed = RandomOf(10) + 30.0f;
      return;
    case 2:
      SetLife(e, 100.0);
      e.Angle[0] = 90.0f;
      e.BlendMesh = 0;
      e.Scale = 1.0f;
      return;
    default:
      return;
  }
}

void StepChasingStorm(OBJECT& e) {
  e.Angle[1] += TickScaled(40.0);
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  // A dead owner counts as none, so the storm stops homing on it and flies on along its last
  // heading.
  const bool chasing = owner != nullptr && owner->Live != 0;
  float target[3] = {};
  if (chasing) Offset(owner->Position, 0.0f, 0.0f, 100.0f, target);
  if (e.VerticalSpeed != 0.0f) {
    if (chasing) {
      // Closes 30 percent of the remaining gap per tick, so the fading storm still clings to a
      // moving owner. Only x and y follow; the height stays.
      const float k = 1.0f - TickPow(0.7);
      for (int i = 0; i < 2; ++i) e.Position[i] += (target[i] - e.Position[i]) * k;
    }
    e.Scale += TickScaled(0.05);
    DivideLight(e, 1.12);
    if ((e.LifeFrames & 1) == 0) StormCloud(e, 240, 90.0f, 1.0f);
    // Red alone is tested, since the three channels are divided alike.
    if (e.Light[0] <= 0.03f) e.Live = 0;
    return;
  }
  // Stays 0 without an owner; the tests below look at it only while chasing.
  float d = 0.0f;
  if (chasing) {
    d = std::sqrt((target[0] - e.Position[0]) * (target[0] - e.Position[0]) +
                  (target[1] - e.Position[1]) * (target[1] - e.Position[1]) +
                  (target[2] - e.Position[2]) * (target[2] - e.Position[2]));
    e.Angle[2] = CalcHeadingAngle(e.Position, target);
  }
  const float s = TickScaled(e.PlaySpeed);
  // Breaks up on reaching the owner, within 54 in a whole tick. Without an owner it does so after
  // about 12 ticks, at a life of 22, and in any case at 14, which leaves time for the fading.
  if ((chasing && d <= s + 20.0f) || (!chasing && Life(e) <= 22.0) || Life(e) <= 14.0) {
    e.VerticalSpeed = 1.0f;
    for (int i = 0; i < 6; ++i) StormCloud(e, 200, 80.0f, 1.2f);
    return;
  }
  if (chasing) {
    // The distance cannot be zero here, because the test above has already taken every case up to
    // s + 20. For the same reason the move never overshoots.
    for (int i = 0; i < 3; ++i) e.Position[i] += (target[i] - e.Position[i]) * s / d;
    return;
  }
  const float heading[3] = {0.0f, 0.0f, e.Angle[2]};
  const float v[3] = {0.0f, -s, 0.0f};
  // Forward is negative y in the effect's own frame, turned by its heading alone so that the 90
  // degree tilt of the model does not steer it into the ground.
  float step[3];
  TurnByAngles(heading, v, step);
  for (int i = 0; i < 3; ++i) e.Position[i] += step[i];
}

void StepLightningStorm(OBJECT& e) {
  for (int i = 0; i < 2; ++i) {
    // The two clouds stand 180 degrees apart on a circle of 200. A third of the spin angle makes
    // them circle more slowly than the model turns.
    const float turn[3] = {e.Angle[0], e.Angle[1], e.Angle[2] / 3.0f + static_cast<float>(i) * 180.0f};
    const float v[3] = {0.0f, 200.0f, 0.0f};
    float p[3];
    TurnByAngles(turn, v, p);
    for (int k = 0; k < 3; ++k) p[k] += e.Position[k];
    Fx().SpawnParticlePaced(assets::BITMAP_CLUD64, p, e.Angle, kStormBlue, 1, 1.0f);
  }
  float stone[3];
  // The bolt also picks the spot where the stone of this step starts.
  Bolt(e, e.Position, 600, 100, 0.0f, stone);
  FallingStone(e, stone, kStormBlue);
  e.Angle[2] += TickScaled(e.VerticalSpeed);
  DivideLight(e, 1.02);
  e.Alpha += TickScaled(0.01);
  if (e.Light[0] <= 0.05f) e.Live = 0;
}

bool StepStorm(OBJECT& e, int, EffectFrame&) {
  switch (e.SubType) {
    case 10:
      StepChasingStorm(e);
      return true;
    case 1:
      StepLightningStorm(e);
      return true;
    case 0: case 2:
      e.Angle[1] += TickScaled(40.0);
      if (Life(e) <= 5.0) DivideLight(e, 1.01);
      // Only the larger subtype 2 sheds stones while it turns.
      if (e.SubType == 2) FallingStone(e, e.Position, e.Light);
      return true;
    default:
      return true;
  }
}

// ---- The circle, the great storm and the star -----------------------------

void SetUpSummonCircle(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 60.0);
  e.BlendMesh = 0;
  e.Scale = e.SubType == 0 ? 0.7f : 1.2f;
  e.Angle[2] += RandomOf(360);
}

bool StepSummonCircle(OBJECT& e, int, EffectFrame&) {
  // Grows by 3 percent per tick for the first 30 ticks, to about 2.4 times the light, then is
  // divided by 1.08 per tick and ends near a quarter of the starting light.
  if (Life(e) >= 30.0)
    DivideLight(e, 1.0 / 1.03);
  else
    DivideLight(e, 1.08);
  e.Angle[2] += TickScaled(1.0);
  return true;
}

void SetUpGreatStorm(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 50.0);
  e.BlendMesh = 0;
  e.Angle[0] = 90.0f;
  e.Scale = 3.5f;
  // Fixes the centre of the lightning at the hero's place at the spawn. The storm does not follow
  // the hero, and without a hero the field keeps its former value.
  if (Hero != nullptr) std::copy(Hero->Object.Position, Hero->Object.Position + 3, e.StartPosition);
}

bool StepGreatStorm(OBJECT& e, int, EffectFrame&) {
  if (Life(e) <= 30.0) DivideLight(e, 1.1);
  e.Angle[1] += TickScaled(30.0);
  // Five tries at even odds give two or three bolts on average, each starting within 1000 of the
  // stored centre on both axes.
  for (int i = 0; i < 5; ++i)
    if (client::Rand() % 2 == 0) Bolt(e, e.StartPosition, 2000, 200, e.Angle[2], nullptr);
  return true;
}

void SetUpStar(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 50.0);
  e.Scale = 50.0f;
}

bool StepStar(OBJECT& e, int, EffectFrame&) {
  if (Life(e) <= 20.0) DivideLight(e, 1.2);
  e.Scale += static_cast<float>(std::sin(client::WorldTimeMs * 0.005) * 2.0);
  e.Angle[1] += TickScaled(10.0);
  // The value lies between -3 and 0 and is drawn anew in each step, so the view jitters for as
  // long as the star lives.
  SetCameraShake((RandomOf(6) - 6.0f) * 0.5f);
  return true;
}

// ---- The falling stones, their pieces and fire ----------------------------

void SetUpFallingStone(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 40.0);
  e.Scale = RandomOf(8) * 0.1f + 6.0f;
  e.Direction[0] = e.Direction[1] = 0.0f;
  // Also the sign of a stone in flight. The step takes a zero here as landed, so it must start out
  // nonzero.
  e.Direction[2] = -60.0f;
  e.AuxVector[0] = e.AuxVector[2] = 0.0f;
  e.AuxVector[1] = 30.0f;
  // The smoke trail is tied to the stone, so it is spawned once here and not in the step.
  Fx().SpawnJoint(assets::BITMAP_SMOKE, e.Position, e.Position, e.AuxVector, 2, &e, 100.0f);
}

bool StepFallingStone(OBJECT& e, int, EffectFrame&) {
  // Puts the fixed tilt back in each frame, whatever else may have changed the angle.
  std::copy(e.AuxVector, e.AuxVector + 3, e.Angle);
  const float ground = GroundUnder(e.Position);
  // A landed stone keeps no fall direction.
  const bool landed = e.Direction[2] == 0.0f;
  if (!landed && !(ground > e.Position[2])) return true;
  // Sets the stone exactly on the terrain, so the burst comes from the surface and not from
  // however deep the last move took it.
  e.Position[2] = ground;
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
  // The crash's pieces are paced: a stone that lands between ticks waits on
  // the ground for the next one, so it never vanishes without its burst.
  if (!Ticking()) return true;
  static constexpr float kNoTurn[3] = {0.0f, 0.0f, 0.0f};
  static constexpr float kInfernoBlue[3] = {0.0f, 0.6f, 1.0f};
  SpawnChildEffect(assets::MODEL_SKILL_INFERNO, 2, e.Position, kNoTurn, kInfernoBlue, &e, 0.0f, 30);
  // Declared outside the loop on purpose: the explosion further down uses the last scattered
  // point, so it sits slightly off the centre.
  float smoke[3] = {e.Position[0], e.Position[1], e.Position[2] + 50.0f};
  for (int i = 0; i < 15; ++i) {
    const float dx = RandomOf(160) - 80.0f;
    const float dy = RandomOf(160) - 100.0f;
    Offset(e.Position, dx, dy, 50.0f, smoke);
    // The smoke scale runs from 2.0 to about 2.8.
    Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, smoke, e.Angle, kStoneBlue, 11, (RandomOf(32) + 80.0f) * 0.025f);
  }
  for (int i = 0; i < 6; ++i)
    SpawnPlainChild(client::Rand() % 2 == 0 ? assets::MODEL_MAYASTONE4 : assets::MODEL_MAYASTONE5, e.Position, e.Angle, kStoneBlue, 0, nullptr, true);
  Fx().SpawnParticlePaced(assets::BITMAP_EXPLOTION, smoke, e.Angle, kStoneBlue, 0, 4.0f);
  // Set only after the burst, because the pieces and smoke above read the stone's position, angle
  // and colour.
  e.Live = 0;
  return true;
}

const TumbleLaunchRow kPieceLaunch{{256, 64.0f, 0.1f, 0.0f}, {16, 8.0f, 1.0f, 0.0f}, {10, 0.0f, 1.0f / 3.0f, 1.0f},
                                   {16, 32.0f, 1.0f, 0.0f}};
const TumbleRow kPieceTumble{3.0f, true, 0.0f, false, 0.5f, 4.0f, 32.0f, false, false};

// A piece's whole motion comes from the two tables above, the first for the throw and the second
// for the tumbling, so its flight is tuned there and not in these functions.
void SetUpPiece(OBJECT& e, const EffectSpawnArgs&) { LaunchTumble(e, kPieceLaunch); }

bool StepPiece(OBJECT& e, int, EffectFrame&) {
  StepTumble(e, kPieceTumble);
  if (e.LifeFrames % 10 == 0) Fx().SpawnParticlePaced(assets::BITMAP_FIRE, e.Position, e.Angle, e.Light, 15, 1.0f);
  return true;
}

void SetUpStoneFire(OBJECT& e, const EffectSpawnArgs&) {
  static constexpr float kByStone[3] = {0.8f, 0.6f, 0.5f};
  // The subtype carries the type number of the stone the fire belongs to and picks its factor, 0.8
  // for the first. The range test guards the table index; other subtypes keep their scale.
  if (e.SubType >= assets::MODEL_MAYASTONE1 && e.SubType <= assets::MODEL_MAYASTONE3) e.Scale *= kByStone[e.SubType - assets::MODEL_MAYASTONE1];
  SetLife(e, 40.0);
  e.Direction[0] = e.Direction[1] = 0.0f;
  // The same life, fall and tilt as the falling stone's, so fire and stone come down together.
  e.Direction[2] = -60.0f;
  e.AuxVector[0] = e.AuxVector[2] = 0.0f;
  e.AuxVector[1] = 30.0f;
}

bool StepStoneFire(OBJECT& e, int, EffectFrame&) {
  std::copy(e.AuxVector, e.AuxVector + 3, e.Angle);
  // The fire vanishes on touching the ground and spawns nothing, since the burst belongs to the
  // stone.
  if (GroundUnder(e.Position) > e.Position[2]) e.Live = 0;
  return true;
}

// ---- The hand skill -------------------------------------------------------

void SetUpHandSkill(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0 && e.SubType != 1) return;
  SetLife(e, 20.0);
  // StartPosition keeps the original colour. Light is dimmed in each step, while the smoke and the
  // copies need the full colour.
  std::copy(e.Light, e.Light + 3, e.StartPosition);
}

bool StepHandSkill(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0 && e.SubType != 1) return true;
  DivideLight(e, 1.17);
  float above[3];
  Offset(e.Position, 0.0f, 0.0f, 100.0f, above);
  Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, above, e.Angle, e.StartPosition, 17, 10.0f);
  // Subtype 1 is a copy that stays where it was left, so it stops here. Going on would make each
  // copy spawn further copies.
  if (e.SubType != 0) return true;
  const float v[3] = {0.0f, (-80.0f - RandomOf(30)) * e.Scale, 0.0f};
  float step[3];
  TurnByAngles(e.Angle, v, step);
  for (int i = 0; i < 3; ++i) e.Position[i] += step[i];
  // Each copy is 0.2 larger than the hand that leaves it and starts with the undimmed colour.
  SpawnChildEffect(assets::MODEL_MAYAHANDSKILL, 1, e.Position, e.Angle, e.StartPosition, nullptr, e.Scale + 0.2f, -1, true);
  // Dividing by 1.17 per tick takes a light of 1 down to 0.05 in about 20 ticks, close to the life
  // that was set.
  if (e.Light[0] <= 0.05f) e.Live = 0;
  return true;
}

// ---- The dark scream ------------------------------------------------------

void SetUpScream(OBJECT& e, const EffectSpawnArgs&) {
  e.PlaySpeed = 1.0f;
  static constexpr float kMuzzle[3] = {-10.0f, -60.0f, 135.0f};
  float d[3];
  // The start point in front of the caster is turned by the heading, so it lies the same way
  // whichever direction the caster faces.
  TurnByAngles(e.Angle, kMuzzle, d);
  for (int i = 0; i < 3; ++i) e.Position[i] += d[i];
  SetLife(e, 19.0);
  e.Scale = 2.3f;
  e.Direction[1] = -35.0f;
  if (e.Type == assets::MODEL_DARK_SCREAM_FIRE) {
    e.Alpha = 0.5f;
  } else {
    e.Scale = 0.9f;
    // The wave joint has to start on the ground, so this comes before the spawn. The lift of 20
    // and the step ahead that follow apply only to the green blur.
    e.Position[2] = GroundUnder(e.Position) + 3.0f;
    if (e.SubType == 0 || e.SubType == 1) {
      const bool wide = e.SubType == 1;
      Fx().SpawnJointLit(assets::BITMAP_JOINT_FORCE, e.Position, e.Position, e.Angle, kWhite, wide ? 20 : 7, &e,
                         wide ? 400.0f : 150.0f, 40);
    }
    e.Position[2] += 20.0f;
    static constexpr float kAhead[3] = {0.0f, -20.0f, 0.0f};
    TurnByAngles(e.Angle, kAhead, d);
    for (int i = 0; i < 3; ++i) e.Position[i] += d[i];
    static constexpr float kGreen[3] = {0.0f, 1.0f, 0.0f};
    Fx().SpawnParticle(assets::BITMAP_BLUE_BLUR, e.Position, e.Angle, kGreen, 1, 1.0f);
  }
  // The third variant adds a piercing effect owned by the scream and presets the hit fields, in
  // place of the ground wave that subtypes 0 and 1 get.
  if (e.SubType == 2) {
    SpawnEffect(assets::MODEL_PIERCING, e.Position, e.Angle, e.Light, 0, &e);
    e.HitDelay = 0;
    e.Flag = 1;
  }
  e.SkillSerial = ReadHeroShotCounter();
}

bool StepScream(OBJECT& e, int, EffectFrame&) {
  e.Scale -= TickScaled(e.Type == assets::MODEL_DARK_SCREAM_FIRE ? 0.14 : 0.04);
  // The fire type loses 0.14 per tick from 2.3 and is cut to zero after about 16 of its 19 ticks.
  // The other goes from 0.9 to about 0.14 and does not get there.
  if (e.Scale < 0.1f) e.Scale = 0.0f;
  // Bound to the terrain again in each frame, so the scream runs over slopes and not through them.
  e.Position[2] = GroundUnder(e.Position) + 3.0f;
  // A scream shrunk below 0.4 leaves flames of no size rather than of a negative one.
  if ((e.LifeFrames & 1) == 0)
    Fx().SpawnParticlePaced(assets::BITMAP_FLAME, e.Position, e.Angle, e.Light, 8, std::max(0.0f, (e.Scale - 0.4f) * 3.5f));
  // Only the main type looks for targets. The fire type is for show, and testing it too would
  // check the same shot twice.
  if (e.Type == assets::MODEL_DARK_SCREAM) UpdateMissileHit(e);
  return true;
}

}  // namespace storm_stones

void RegisterStormStoneEffects() {
  using namespace storm_stones;
  SetEffectSetup(assets::MODEL_STORM2, SetUpStorm);
  SetEffectStep(assets::MODEL_STORM2, StepStorm);
  SetEffectSetup(assets::MODEL_SUMMON, SetUpSummonCircle);
  SetEffectStep(assets::MODEL_SUMMON, StepSummonCircle);
  SetEffectSetup(assets::MODEL_STORM3, SetUpGreatStorm);
  SetEffectStep(assets::MODEL_STORM3, StepGreatStorm);
  SetEffectSetup(assets::MODEL_MAYASTAR, SetUpStar);
  SetEffectStep(assets::MODEL_MAYASTAR, StepStar);
  // Counts through the type numbers, so the three stones must stay consecutive. The scale table in
  // SetUpStoneFire depends on the same order.
  for (int type = assets::MODEL_MAYASTONE1; type <= assets::MODEL_MAYASTONE3; ++type) {
    SetEffectSetup(type, SetUpFallingStone);
    SetEffectStep(type, StepFallingStone);
  }
  for (int type : {assets::MODEL_MAYASTONE4, assets::MODEL_MAYASTONE5}) {
    SetEffectSetup(type, SetUpPiece);
    SetEffectStep(type, StepPiece);
  }
  SetEffectSetup(assets::MODEL_MAYASTONEFIRE, SetUpStoneFire);
  SetEffectStep(assets::MODEL_MAYASTONEFIRE, StepStoneFire);
  SetEffectSetup(assets::MODEL_MAYAHANDSKILL, SetUpHandSkill);
  SetEffectStep(assets::MODEL_MAYAHANDSKILL, StepHandSkill);
  for (int type : {assets::MODEL_DARK_SCREAM, assets::MODEL_DARK_SCREAM_FIRE}) {
    SetEffectSetup(type, SetUpScream);
    SetEffectStep(type, StepScream);
  }
}

}  // namespace qx::world::effects
