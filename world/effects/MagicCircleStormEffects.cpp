/*
 * Animates ground circles, storms, a laser and thrown objects, with one set-up and one step per
 * effect type. The set-up picks life, scale and start motion by SubType; the step derives
 * brightness and texture shift from the life left and spawns the smoke, stones, joints and lights
 * around the effect. Two effects also ask for hits on behalf of the hero: the plain circle once in
 * its set-up, the ground storm repeatedly from its step. Both store a shot serial in the effect
 * before the first hit is asked for, an order that has to stay.
 */
#include "world/effects/MagicCircleStormEffects.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/SiegeState.h"
#include "world/CameraShake.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/DebrisFragments.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"

namespace qx::world::effects {

namespace circles_storms {

constexpr uint16_t kSiegeWallBit = 0x0100;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr float kCircleHitRadius = 300.0f;
constexpr float kStormHitRadius = 150.0f;

void SetLife(OBJECT& e, double life) { e.LifeTime = {life, life}; }
void SetVec(float v[3], float x, float y, float z) { v[0] = x, v[1] = y, v[2] = z; }
float Life(const OBJECT& e) { return static_cast<float>(e.LifeTime.current); }

// Fades in over the first a - b ticks and out over the last b (the upper
// bound counted in for the light circles).
float FadeInOut(const OBJECT& e, float a, float b, bool inclusive) {
  // The result is not clamped. With a = 40 and b = 30, life 35 gives 0.5 and life 29 gives 2.9, so
  // the visible fade out falls in the last ten ticks. The flag matters just at life 30, which
  // gives 1.0 when counted in and 3.0 when not.
  const float l = Life(e);
  return (inclusive ? l >= b : l > b) ? (a - l) * 0.1f : l * 0.1f;
}

void StoneAt(const OBJECT& e, const float p[3], int subType) {
  SpawnPlainChild(353 + client::Rand() % 2, p, e.Angle, e.Light, subType, nullptr, true);
}

// centre + (0, r%reach, 0) turned by a random heading; the heading in angle.
void ScatterPoint(const OBJECT& e, int reach, float out[3], float& heading) {
  // The distance is drawn directly, so points lie denser near the centre than at the rim. The turn
  // is about the vertical axis, so the point keeps the effect's height and not that of the ground
  // beneath it.
  heading = RandomOf(360);
  const float turn[3] = {0.0f, 0.0f, heading};
  const float v[3] = {0.0f, RandomOf(reach), 0.0f};
  float d[3];
  TurnByAngles(turn, v, d);
  for (int i = 0; i < 3; ++i) out[i] = e.Position[i] + d[i];
}

// ---- Circles --------------------------------------------------------------

void SetUpCircle(OBJECT& e, const EffectSpawnArgs&) {
  // The default life, which SubTypes 2 and 3 replace below. For 1 and 4 it must stay in step with
  // SpiritRing, whose thresholds of 44 and 45 count from it.
  SetLife(e, 45.0);
  e.BlendMesh = 0;
  switch (e.SubType) {
    case 0:
      // Circles of other owners are only for show. The hero's takes its serial first, because
      // HeroAreaHit is handed the effect with the serial in it.
      if (IsHeroObject(e.Owner)) {
        e.SkillSerial = TakeHeroShotCounter();
        HeroAreaHit(e, kCircleHitRadius);
      }
      return;
    case 1: case 4:
      e.Scale = 1.0f;
      e.HiddenMesh = -2;
      return;
    case 2:
      SetLife(e, 250.0);
      e.Scale = 1.0f;
      return;
    case 3:
      SetLife(e, 30.0);
      e.Scale = 1.0f;
      return;
    default:
      return;
  }
}

void SpiritRing(OBJECT& e) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr) {
    e.Live = 0;
    return;
  }
  const int stage = owner->SkillStage;
  // The window grows with the owner's skill stage: stage 0 covers the first of the 45 ticks, stage
  // 5 lasts while the life is above 39, which is six ticks. The stage is read anew each frame.
  if (!(e.LifeTime.current > 44.0 - stage)) return;
  IEffectSpawner& s = GetEffectSpawner();
  const float p[3] = {e.Position[0], e.Position[1], e.Position[2] + 100.0f};
  // The burst falls on the last tick of that window: at stage 5 it comes as the life passes 40.
  const bool burst = e.SubType == 1 && e.LifeTime.Passes(45 - stage);
  // 36 joints at steps of 10 degrees close the ring. The spiral instead multiplies the index by a
  // random step: index 3 with a draw of 5 points to 45 degrees. SubType 4 lays two joints of
  // different widths on each heading.
  for (int i = 0; i < 36; ++i) {
    const float ring[3] = {-10.0f, 0.0f, 10.0f * static_cast<float>(i)};
    if (e.SubType == 1) {
      const float spiral[3] = {-10.0f, 0.0f, static_cast<float>(i) * (RandomOf(10) + 10.0f)};
      s.SpawnJointPaced(assets::BITMAP_JOINT_SPIRIT, p, p, spiral, 6, &e, 60.0f);
      if (burst) s.SpawnJoint(assets::BITMAP_JOINT_SPIRIT, p, p, ring, 7, &e, 60.0f);
    } else {
      s.SpawnJointPaced(assets::BITMAP_JOINT_SPIRIT, p, p, ring, 22, &e, 2.0f);
      s.SpawnJointPaced(assets::BITMAP_JOINT_SPIRIT, p, p, ring, 23, &e, 1.75f);
    }
  }
}

bool StepCircle(OBJECT& e, int, EffectFrame&) {
  // The default brightness, 4.5 at a life of 45. SubTypes 2 and 3 overwrite it below; the others
  // keep it.
  e.BlendMeshLight = Life(e) * 0.1f;
  switch (e.SubType) {
    case 1: case 4: SpiritRing(e); break;
    case 2: e.BlendMeshLight = FadeInOut(e, 250.0f, 240.0f, false); break;
    case 3: e.BlendMeshLight = FadeInOut(e, 30.0f, 10.0f, false); break;
    default: break;
  }
  return true;
}

void SetUpCircleLight(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 40.0);
  e.BlendMesh = 0;
  switch (e.SubType) {
    case 1: e.RenderMode = 128; return;
    case 2: e.Scale = 1.0f; return;
    case 3: SetLife(e, 250.0); e.Scale = 1.0f; return;
    case 4: SetLife(e, 20.0); e.Scale = 1.0f; return;
    default: return;
  }
}

// Drops a blue flare at a random point near the circle, on request with a joint that falls to it
// from 600 above, turned to the same heading the point was scattered by.
void FlareDrop(const OBJECT& e, int reach, bool withJoint) {
  float p[3], heading = 0.0f;
  ScatterPoint(e, reach, p, heading);
  IEffectSpawner& s = GetEffectSpawner();
  s.SpawnParticlePaced(assets::BITMAP_FLARE_BLUE, p, e.Angle, e.Light, 0, 1.0f);
  if (!withJoint) return;
  const float from[3] = {p[0], p[1], p[2] + 600.0f};
  const float turn[3] = {0.0f, 0.0f, heading};
  s.SpawnJointPaced(assets::BITMAP_FLARE_BLUE, from, p, turn, 19, nullptr, 40.0f);
}

bool StepCircleLight(OBJECT& e, int, EffectFrame& f) {
  const float l = Life(e);
  e.BlendMeshTexCoordU = l * -0.01f;
  if (e.SubType == 3 || e.SubType == 4) {
    const bool long_ = e.SubType == 3;
    // The cap hides the steep values FadeInOut returns for the long circle. Both circles reach 0.5
    // after five ticks and leave it in their last five.
    e.BlendMeshLight = std::min(0.5f, long_ ? FadeInOut(e, 250.0f, 240.0f, true) : FadeInOut(e, 20.0f, 10.0f, true));
    // The long circle thins out in two steps: below 40 ticks its flares lose their joints, and
    // from 30 on no more fall. The short one keeps the joints and stops at 5.
    if (long_ ? (l > 30.0f && client::Rand() % 2 == 0) : (client::Rand() % 5 == 0 && l > 5.0f))
      FlareDrop(e, long_ ? 200 : 100, long_ ? l > 40.0f : true);
    AddEffectLight(e, e.BlendMeshLight, e.BlendMeshLight, e.BlendMeshLight, 4);
    return true;
  }
  // The quake circle.
  e.BlendMeshLight = FadeInOut(e, 40.0f, 30.0f, true);
  SetCameraShake(static_cast<float>(client::Rand() % 6 - 6) * 0.1f);
  if (client::Rand() % 4 == 0) {
    float p[3], heading = 0.0f;
    ScatterPoint(e, 300, p, heading);
    StoneAt(e, p, 1);
  }
  AddEffectLight(e, f.flicker, 0.8f * f.flicker, 0.2f * f.flicker, 4);
  return true;
}

void SetUpMagic1(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 20.0);
  e.BlendMesh = 0;
}

bool StepMagic1(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  // The position is taken from the owner each frame, so the effect follows it at a height of 100.
  SetVec(e.Position, owner->Position[0], owner->Position[1], owner->Position[2] + 100.0f);
  e.Angle[1] += TickScaled(20.0);
  e.BlendMeshLight = Life(e) * 0.1f;
  return true;
}

void SetUpMagic2(OBJECT& e, const EffectSpawnArgs&) {
  e.BlendMesh = 0;
  SetLife(e, 20.0);
  SetVec(e.Direction, 0.0f, -60.0f, 0.0f);
  if (e.SubType == 2) e.SkillSerial = TakeHeroShotCounter();
}

bool StepMagic2(OBJECT& e, int, EffectFrame& f) {
  const float l = Life(e);
  e.BlendMeshLight = l * 0.1f;
  e.BlendMeshTexCoordU = l * -0.2f;
  IEffectSpawner& s = GetEffectSpawner();
  for (int i = 0; i < 4; ++i) s.SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, e.Light, 3, 1.0f);
  // One flickering blue feeds the light on the ground, the second smoke and the large sprite, so
  // they brighten and dim together.
  const float c[3] = {0.3f * f.flicker, 0.6f * f.flicker, f.flicker};
  AddEffectLight(e, c[0], c[1], c[2], 3);
  if (e.SubType != 2) return true;
  e.HiddenMesh = 0;
  s.SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, c, 11, (RandomOf(32) + 80.0f) * 0.015f);
  const float p[3] = {e.Position[0], e.Position[1], e.Position[2] + 50.0f};
  for (int i = 0; i < 2; ++i) s.SpawnSprite(32114, p, 1.5f, kWhite, nullptr, RandomOf(360), 0);
  s.SpawnSprite(32002, p, 3.5f, c, nullptr, RandomOf(360), 0);
  return true;
}

// ---- Storm ----------------------------------------------------------------

struct StormSetUp {
  double life;
  int hiddenMesh;  // 0 leaves the default
  float scale;     // 0 leaves the default
  bool blend;
  float direction[3];
};

// The row number is the SubType, so the order of rows is fixed. Rows 3 to 7 describe five storms
// that part from each other: one straight along negative y and two pairs mirrored in x.
constexpr StormSetUp kStormSetUps[9] = {
    {59.0, 0, 0.0f, true, {0.0f, -10.0f, 0.0f}},  {30.0, -2, 1.0f, true, {0.0f, 0.0f, 0.0f}},
    {59.0, -2, 1.0f, true, {0.0f, -10.0f, 0.0f}}, {60.0, -2, 1.0f, false, {0.0f, -12.0f, 0.0f}},
    {60.0, -2, 1.0f, false, {7.0f, -6.0f, 0.0f}}, {60.0, -2, 1.0f, false, {-7.0f, -6.0f, 0.0f}},
    {60.0, -2, 1.0f, false, {4.0f, 5.0f, 0.0f}},  {60.0, -2, 1.0f, false, {-4.0f, 5.0f, 0.0f}},
    {100.0, 0, 2.0f, true, {0.0f, 0.0f, 0.0f}},
};

void SetUpStorm(OBJECT& e, const EffectSpawnArgs&) {
  // Keeps the index inside the nine rows; other SubTypes stay as they were spawned.
  if (e.SubType < 0 || e.SubType > 8) return;
  const StormSetUp& s = kStormSetUps[e.SubType];
  SetLife(e, s.life);
  if (s.hiddenMesh != 0) e.HiddenMesh = s.hiddenMesh;
  if (s.scale > 0.0f) e.Scale = s.scale;
  if (s.blend) e.BlendMesh = 0;
  std::copy(s.direction, s.direction + 3, e.Direction);
  if (e.SubType == 2) SetVec(e.Light, 1.0f, 1.0f, 1.0f);
  if (e.SubType == 0) {
    e.Position[2] = GroundUnder(e.Position);
    // Taken once here, so the later hits of one storm carry the same serial.
    e.SkillSerial = TakeHeroShotCounter();
  }
}

// The storm asks for its area hit once per tick, on the ticks whose remaining
// life is not a whole multiple of 15, whatever the frame rate.
bool StormHitsThisFrame(const OBJECT& e) {
  if (!client::runtime::GetClockService().IsLogicTick()) return false;
  const long remaining = std::lround(e.LifeTime.current);
  return remaining % 15 != 0;
}

void GroundStorm(OBJECT& e, float f) {
  const float l = Life(e);
  e.BlendMeshLight = l * 0.1f;
  e.BlendMeshTexCoordU = l * -0.1f;
  IEffectSpawner& s = GetEffectSpawner();
  s.SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, e.Light, 3, 1.0f);
  const float a[3] = {90.0f, 0.0f, e.Angle[2]};
  // A bolt may come down on either side, 200 along x from the centre and 700 above it, with an
  // even chance for each side in each frame.
  for (float side : {-200.0f, 200.0f}) {
    if (client::Rand() % 2 != 0) continue;
    const float from[3] = {e.Position[0] + side, e.Position[1], e.Position[2] + 700.0f};
    s.SpawnJointPaced(assets::BITMAP_JOINT_THUNDER, from, e.Position, a, 0, &e, 10.0f);
  }
  // The storm travels, so its height is set again each frame. The stones, the light and the cell
  // test below use the corrected position, the smoke and bolts above the earlier one.
  e.Position[2] = GroundUnder(e.Position);
  if (client::Rand() % 4 == 0) StoneAt(e, e.Position, 2);
  // Negative amounts take light away, so the storm darkens the ground round it.
  AddEffectLight(e, -0.4f * f, -0.3f * f, -0.2f * f, 5);
  // The wall bit counts only while a siege battle is on. The storm then stops where it is, so the
  // test holds again in the next frame and its life keeps shrinking: divided by 5 per tick, 50
  // goes to 10 and then 2. The return also means that no hit is asked for on such a cell.
  if (IsSiegeBattleOn() && (CellAttributeUnder(e.Position) & kSiegeWallBit) != 0) {
    e.PlaySpeed = 0.0f;
    SetVec(e.Direction, 0.0f, 0.0f, 0.0f);
    e.LifeTime.current /= client::PowTickFactor(5.0);
    e.LifeFrames /= 5;
    return;
  }
  if (StormHitsThisFrame(e)) HeroAreaHit(e, kStormHitRadius);
}

void DarkLight(const OBJECT& e, float f) { AddEffectLight(e, -0.1f * f, -0.3f * f, -f, 5); }

bool StepStorm(OBJECT& e, int, EffectFrame& frame) {
  const float f = frame.flicker, l = Life(e);
  IEffectSpawner& s = GetEffectSpawner();
  switch (e.SubType) {
    case 0:
      GroundStorm(e, f);
      return true;
    case 1: case 2: {
      // The two SubTypes differ tenfold in brightness: SubType 1 starts at 0.3 from a life of 30,
      // SubType 2 at 5.9 from 59.
      e.BlendMeshLight = l * (e.SubType == 1 ? 0.01f : 0.1f);
      e.BlendMeshTexCoordU = l * -0.1f;
      if (e.SubType == 1)
        e.Angle[2] += 30.0f + RandomOf(30);
      else
        e.VerticalSpeed = RandomOf(360);
      const float p[3] = {e.Position[0], e.Position[1], e.Position[2] + 100.0f};
      s.SpawnParticlePaced(assets::BITMAP_SMOKE, p, e.Angle, e.Light, 3, 1.0f);
      s.SpawnParticlePaced(32214, p, e.Angle, e.Light, 3, 0.1f);
      DarkLight(e, f);
      return true;
    }
    case 3: case 4: case 5: case 6: case 7:
      // The shake is drawn anew each frame, from -0.4 to 0.3.
      SetCameraShake(static_cast<float>(client::Rand() % 8 - 4) * 0.1f);
      for (int sub : {28, 29, 30}) s.SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, e.Light, sub, 1.0f);
      if (client::Rand() % 2 == 0) StoneAt(e, e.Position, 2);
      return true;
    case 8:
      e.BlendMeshLight = l * 0.1f;
      e.BlendMeshTexCoordU = l * -0.1f;
      DarkLight(e, f);
      return true;
    default:
      return true;
  }
}

// ---- Laser, magic circle and thrown things ----------------------------------

void SetUpLaser(OBJECT& e, const EffectSpawnArgs& a) {
  e.BlendMesh = 0;
  e.Scale = 1.3f;
  e.RenderMode = 128;
  // These SubTypes are beams that last one tick and stay where they were put; the red part of the
  // light they were spawned with sets their brightness.
  if (e.SubType == 0 || e.SubType == 3) {
    SetLife(e, 1.0);
    e.BlendMeshLight = e.Light[0];
    return;
  }
  SetLife(e, 30.0);
  e.PlaySpeed = 1.0f;
  e.BlendMeshLight = 1.0f;
  e.Position[2] += 150.0f;
  SetVec(e.Direction, 0.0f, -1.0f, 0.0f);
  SetVec(e.Light, 1.0f, 0.0f, 0.0f);
  // Only the heading comes from the spawn arguments, and it is 0 when no angle was given. Angle
  // and lifted position must be set before the joint is spawned, as it is handed both.
  SetVec(e.Angle, 30.0f, 0.0f, a.angle != nullptr ? a.angle[2] : 0.0f);
  GetEffectSpawner().SpawnJoint(32215, e.Position, e.Position, e.Angle, 1, &e, 180.0f);
}

bool StepLaser(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 0 || e.SubType == 3) return true;
  // The speed grows by a growing amount: from -1, the direction's y goes to -2, -4 and -7 in the
  // first three whole ticks.
  e.Direction[1] -= TickScaled(e.PlaySpeed);
  e.PlaySpeed += TickScaled(1.0);
  return true;
}

void SetUpMagicCircle1(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 30.0);
  e.Scale = 0.7f;
  e.BlendMesh = -2;
  e.PlaySpeed = 0.1f;
  if (e.SubType == 2) {
    SetLife(e, 15.0);
    e.PlaySpeed = 0.3f;
  } else if (e.SubType == 1) {
    SetLife(e, 20.0);
    e.HiddenMesh = 0;
  }
}

bool StepMagicCircle1(OBJECT& e, int, EffectFrame& f) {
  // SubType 1 stays where it was placed and needs no owner. The others are moved onto their owner
  // each frame and end without one.
  if (e.SubType == 1) {
    e.Scale += TickScaled(0.01);
    AddEffectLight(e, f.flicker, 0.0f, 0.0f, 3);
    return true;
  }
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  std::copy(owner->Position, owner->Position + 3, e.Position);
  // Over their lives the circles grow from 0.7 to about 1.0 in 30 ticks, or to about 0.93 in 15
  // for SubType 2.
  e.Scale += TickScaled(e.SubType == 2 ? 0.015 : 0.01);
  if (e.SubType == 2) SetVec(e.Light, 0.1f, 0.0f, 0.0f);
  return true;
}

// Moves the start point ahead of the thrower and 150 up, turned by the effect's angles, so those
// must be final before the call. The upward speed of 10 is worn down by the step: by 2 per tick
// for the stone, which stops rising after five ticks, and by 2.5 for the snowball, after four.
void ThrowFromTheHand(OBJECT& e, float ahead, double life, float scale) {
  const float hand[3] = {0.0f, ahead, 150.0f};
  float d[3];
  TurnByAngles(e.Angle, hand, d);
  for (int i = 0; i < 3; ++i) e.Position[i] += d[i];
  e.Direction[1] = -40.0f;
  e.Direction[2] = 10.0f;
  SetLife(e, life);
  e.Scale = scale;
}

void SetUpWoosiStone(OBJECT& e, const EffectSpawnArgs&) {
  // SubType 1 is a chip that flies off and is moved by BounceChip; any other SubType is the thrown
  // stone itself.
  if (e.SubType != 1) {
    ThrowFromTheHand(e, -60.0f, 20.0, 1.0f);
    return;
  }
  SetVec(e.Direction, 0.0f, 0.0f, 0.0f);
  SetLife(e, 20.0 + client::Rand() % 16);
  e.Scale = (RandomOf(13) + 3.0f) * 0.04f;
  e.VerticalSpeed = 3.0f + RandomOf(3);
  // The random heading has to be set before the turn below, which uses it to aim the chip. A draw
  // of 36 gives a sideways speed of 10, and the lift of 15 is added afterwards so that the turn
  // leaves it alone.
  e.Angle[2] = RandomOf(360);
  const float v[3] = {0.0f, (RandomOf(128) + 64.0f) * 0.1f, 0.0f};
  TurnByAngles(e.Angle, v, e.AuxVector);
  e.AuxVector[2] += 15.0f;
}

bool StepWoosiStone(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 1) {
    BounceChip(e);
  } else {
    e.Direction[2] -= TickScaled(2.0);
    UpdateReturnToOwner(e);
  }
  return true;
}

void SetUpSaw(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 10.0);
  e.Position[2] += 130.0f;
  const float ahead[3] = {0.0f, -60.0f, 0.0f};
  // The vector is turned by the start angle once, here. StepSaw spins that same angle by 30
  // degrees per tick, and the stored direction must not change with it.
  float d[3];
  TurnByAngles(e.Angle, ahead, d);
  std::copy(d, d + 3, e.Direction);
}

bool StepSaw(OBJECT& e, int, EffectFrame&) {
  e.Angle[2] -= TickScaled(30.0);
  return true;
}

void SetUpSnowball(OBJECT& e, const EffectSpawnArgs&) { ThrowFromTheHand(e, -40.0f, 20.0, 1.2f); }

bool StepSnowball(OBJECT& e, int, EffectFrame&) {
  e.Direction[2] -= TickScaled(2.5);
  UpdateReturnToOwner(e);
  return true;
}

}  // namespace circles_storms

void RegisterMagicCircleStormEffects() {
  namespace c = circles_storms;
  SetEffectSetup(assets::MODEL_CIRCLE, c::SetUpCircle);
  SetEffectStep(assets::MODEL_CIRCLE, c::StepCircle);
  SetEffectSetup(assets::MODEL_CIRCLE_LIGHT, c::SetUpCircleLight);
  SetEffectStep(assets::MODEL_CIRCLE_LIGHT, c::StepCircleLight);
  SetEffectSetup(assets::MODEL_MAGIC1, c::SetUpMagic1);
  SetEffectStep(assets::MODEL_MAGIC1, c::StepMagic1);
  SetEffectSetup(assets::MODEL_MAGIC2, c::SetUpMagic2);
  SetEffectStep(assets::MODEL_MAGIC2, c::StepMagic2);
  SetEffectSetup(assets::MODEL_STORM, c::SetUpStorm);
  SetEffectStep(assets::MODEL_STORM, c::StepStorm);
  SetEffectSetup(assets::MODEL_LASER, c::SetUpLaser);
  SetEffectStep(assets::MODEL_LASER, c::StepLaser);
  SetEffectSetup(assets::MODEL_MAGIC_CIRCLE1, c::SetUpMagicCircle1);
  SetEffectStep(assets::MODEL_MAGIC_CIRCLE1, c::StepMagicCircle1);
  SetEffectSetup(assets::MODEL_WOOSISTONE, c::SetUpWoosiStone);
  SetEffectStep(assets::MODEL_WOOSISTONE, c::StepWoosiStone);
  SetEffectSetup(assets::MODEL_SAW, c::SetUpSaw);
  SetEffectStep(assets::MODEL_SAW, c::StepSaw);
  SetEffectSetup(assets::MODEL_SNOW1, c::SetUpSnowball);
  SetEffectStep(assets::MODEL_SNOW1, c::StepSnowball);
}

}  // namespace qx::world::effects
