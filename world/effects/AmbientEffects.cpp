/*
 * Defines how a set of ambient effects starts and behaves, and enters these functions in the
 * effect tables by type. A setup function fills the object's life, speed, scale and starting
 * state; the matching step function then advances it and spawns its lights and particles. The two
 * are tied through general fields of the object, such as Flag, CharacterIndex and AuxVector, whose
 * meaning differs from one effect to the next. RegisterAmbientEffects has to run before any of
 * this takes effect.
 */
#include "world/effects/AmbientEffects.h"

#include <cmath>

#include "app/FrameClock.h"
#include "app/SceneId.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/TerrainHeight.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/WaterDisturbance.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace {

constexpr int kWaterStone = 9;
constexpr uint16_t kIceHeartPose = 244;

// The dragon's and ghost's turn state lives in the spare vector.
float& TurnPending(OBJECT& e) { return e.AuxVector[0]; }
// The dragon's step uses this slot for its bank as well as for its heading.
float& TargetAngle(OBJECT& e) { return e.AuxVector[1]; }
float& Sway(OBJECT& e) { return e.AuxVector[2]; }

float Distance(const float a[3], const float b[3]) {
  const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void SetUpWaterStone(OBJECT& e, const EffectSpawnArgs&) {
  family::SetLife(e, 30.0);
  e.Scale = 0.6f + RandomOf(3) / 10.0f;
  e.PlaySpeed = 10.0f;
  e.CharacterIndex = 0;
  e.Direction[0] = -0.1f;
  e.Direction[1] = -0.1f;
  e.Direction[2] = -0.5f;
}

bool StepWaterStone(OBJECT& e, int, EffectFrame&) {
  // The first step falls 5 units and drifts 1 in x and y; the growing PlaySpeed then speeds up
  // both the fall and the tumbling.
  for (int i = 0; i < 3; ++i) e.Position[i] += e.Direction[i] * e.PlaySpeed;
  e.PlaySpeed += TickScaled(3.0);
  e.Angle[0] += TickScaled(5.0 * e.PlaySpeed);
  // CharacterIndex serves as a flag here, so the water is struck once, on the first step below
  // height 350. World units become cells of 100: x 1250 falls in cell 12.
  if (e.Position[2] < 350.0f && e.CharacterIndex == 0) {
    e.CharacterIndex = 1;
    DisturbWater(static_cast<int>(e.Position[0] / 100.0f), static_cast<int>(e.Position[1] / 100.0f), 2, -1000.0f);
  }
  return true;
}

void SetUpMarker(OBJECT& e, const EffectSpawnArgs&) { family::SetLife(e, 2.0); }

void SetUpButterfly(OBJECT& e, const EffectSpawnArgs& a) {
  if (client::CurrentSceneId == client::kSceneCharacterSelect) e.HiddenMesh = -2;
  family::SetLife(e, 250.0);
  e.PlaySpeed = 0.3f;
  e.LightEnable = 0;
  // Picks the turning side for the butterfly's whole life; the step only varies how sharply it
  // turns.
  e.Flag = static_cast<uint8_t>(client::Rand() % 2);
  // The spawners always pass an owner; without one it flits at its own size.
  const float ownerScale = a.owner != nullptr ? a.owner->Scale : 1.0f;
  e.Direction[0] = 0.0f;
  e.Direction[1] = -5.0f * ownerScale;
  e.Direction[2] = 0.0f;
  e.Scale = e.SubType == 3 ? 0.9f : 0.25f;
}

bool StepButterfly(OBJECT& e, int, EffectFrame&) {
  const float turn = TickScaled(client::Rand() % 10);
  e.Angle[2] += e.Flag == 1 ? turn : -turn;
  // On about one logic tick in 32 the climb speed is redrawn from -7 to 7; between these it only
  // drifts by small random amounts.
  if (family::Ticking() && client::Rand() % 32 == 0) e.Direction[2] = static_cast<float>(client::Rand() % 15 - 7);
  e.Direction[2] += TickScaled((client::Rand() % 15 - 7) * 0.2);
  const float g = GetTerrainHeight(e.Position[0], e.Position[1]);
  // Raising 0.8 to the frame's share of a tick gives the same damping over time at any frame rate.
  const float damp = static_cast<float>(client::PowTickFactor(0.8));
  // Keeps the flight between 50 and 150 above the terrain. Below the band, at one tick per frame
  // and without the jitter, the climb speed settles near 5, since 0.8 * 5 + 1 is 5 again.
  if (e.Position[2] < g + 50.0f) {
    e.Direction[2] = e.Direction[2] * damp + TickScaled(1.0);
  }
  if (e.Position[2] > g + 150.0f) {
    e.Direction[2] = e.Direction[2] * damp - TickScaled(1.0);
  }
  e.Position[2] += TickScaled((client::Rand() % 15 - 7) * 0.3);
  const float b = (RandomOf(32) + 64.0f) * 0.01f;
  // Subtypes outside 0 to 3 keep this plain white and do not flicker.
  float glow[3] = {1.0f, 1.0f, 1.0f};
  switch (e.SubType) {
    case 0: glow[0] = 0.4f * b, glow[1] = 0.8f * b, glow[2] = 0.6f * b; break;
    case 1: glow[0] = 0.4f * b, glow[1] = 0.6f * b, glow[2] = 0.8f * b; break;
    case 2: glow[0] = 0.6f * b, glow[1] = 0.8f * b, glow[2] = 0.4f * b; break;
    case 3: {
      glow[0] = 0.7f * b, glow[1] = 0.9f * b, glow[2] = 0.5f * b;
      if (client::Rand() % 2 == 0) {
        const float at[3] = {e.Position[0] + RandomOf(16) - 8.0f, e.Position[1] + RandomOf(16) - 8.0f,
                             e.Position[2] + RandomOf(16) - 8.0f};
        GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SPARK, at, e.Angle, e.Light, 7, 1.0f);
      }
      break;
    }
    default: break;
  }
  GetEffectSpawner().SpawnSprite(assets::BITMAP_LIGHT, e.Position, 1.0f, glow, &e, 0.0f, 0);
  return true;
}

void SetUpGhost(OBJECT& e, const EffectSpawnArgs&) {
  e.Flag = 0;
  e.BlendMeshLight = 1.0f;
  e.PlaySpeed = 1.0f;
  family::SetLife(e, 1000.0);
  e.VerticalSpeed = 1.0f;
  Sway(e) = 1.0f;
  e.Position[2] += RandomOf(200) - 100.0f;
  e.Position[1] += RandomOf(200) - 100.0f;
  e.Position[0] += RandomOf(200) - 100.0f;
  e.Angle[2] += RandomOf(360);
  e.Direction[0] = 0.0f;
  e.Direction[1] = RandomOf(8) * 0.1f - 5.0f;
  e.Direction[2] = 0.0f;
  e.Scale += RandomOf(5) / 40.0f;
  // Saved after the random scatter, so the step measures the 500 units from where the ghost really
  // begins.
  for (int i = 0; i < 3; ++i) e.StartPosition[i] = e.Position[i];
  e.Light[0] = e.Light[1] = 0.01f;
  e.Light[2] = 0.03f;
}

bool StepGhost(OBJECT& e, int, EffectFrame&) {
  // About one frame in 40 reverses the turn: PlaySpeed only carries the sign, and VerticalSpeed is
  // the turning rate.
  if (client::Rand() % 40 == 1) {
    e.PlaySpeed = -e.PlaySpeed;
    e.VerticalSpeed = (RandomOf(3) + 5.0f) * e.PlaySpeed;
  }
  // Flag lets the life be cut to 50 only once; without it the life would be set anew on each step
  // out here and never run out.
  if (Distance(e.StartPosition, e.Position) >= 500.0f && e.Flag == 0) {
    family::SetLife(e, 50.0);
    e.Flag = 1;
  }
  // The argument runs from 0 to just under 1 radian over ten seconds, so the sine stays between 0
  // and about 0.84. The direction of the turn therefore comes from the sign of VerticalSpeed
  // alone.
  const double s = std::sin(static_cast<double>(static_cast<int64_t>(client::WorldTimeMs) % 10000) * 0.0001);
  e.Angle[2] += static_cast<float>(s * e.VerticalSpeed);
  e.Angle[0] += static_cast<float>(s * Sway(e) / 3.0);
  e.Light[0] = e.Light[1] = e.BlendMeshLight / 10.0f;
  e.Light[2] = e.BlendMeshLight / 4.0f;
  GetEffectSpawner().SpawnParticle(assets::BITMAP_LIGHT, e.Position, e.Angle, e.Light, 9, e.Scale);
  return true;
}

void SetUpDragon(OBJECT& e, const EffectSpawnArgs&) {
  family::SetLife(e, 1000.0);
  TurnPending(e) = 1.0f;
  e.Flag = 0;
  TargetAngle(e) = 0.0f;
  e.PlaySpeed = 1.0f;
  e.Angle[1] = 0.0f;
  e.VerticalSpeed = 1.0f;
  Sway(e) = 1.0f;
  e.Position[2] += 3400.0f;
  e.Direction[0] = 0.0f;
  e.Direction[1] = -35.0f;
  e.Direction[2] = 0.0f;
  // Saved after the lift of 3400, so the step's distance is measured from the flying height and
  // not from the spawn point.
  for (int i = 0; i < 3; ++i) e.StartPosition[i] = e.Position[i];
  e.Light[0] = e.Light[1] = e.Light[2] = 1.0f;
}

bool StepDragon(OBJECT& e, int, EffectFrame&) {
  const float d = Distance(e.StartPosition, e.Position);
  // A full turn either way puts the angle back to 0, dropping any excess, so heading and bank stay
  // bounded.
  for (int k : {2, 1})
    if (e.Angle[k] >= 360.0f || e.Angle[k] <= -360.0f) e.Angle[k] = 0.0f;
  // Flag picks the bank: 30 for 0, -30 for 1, level for 2. The roll then moves towards it by half
  // a degree per tick.
  TargetAngle(e) = e.Flag == 0 ? 30.0f : e.Flag == 1 ? -30.0f : 0.0f;
  if (TargetAngle(e) > e.Angle[1]) e.Angle[1] += TickScaled(0.5);
  if (e.Angle[1] > TargetAngle(e)) e.Angle[1] -= TickScaled(0.5);
  // Within 800 units of the start the dragon flies straight and level and arms the next turn.
  if (d >= -800.0f && d <= 800.0f) {
    e.Flag = 2;
    Sway(e) = 0.0f;
    TurnPending(e) = 1.0f;
  } else {
    // Runs once on leaving the circle: the turn direction flips, so successive turns alternate
    // sides.
    if (TurnPending(e) != 0.0f) {
      TargetAngle(e) = e.Angle[2];
      e.VerticalSpeed = -e.VerticalSpeed;
      TurnPending(e) = 0.0f;
    }
    if (TargetAngle(e) >= e.Angle[2] - 60.0f) {
      e.Angle[2] += TickScaled(1.5 * e.VerticalSpeed);
      e.Flag = 1;
    } else if (TargetAngle(e) <= e.Angle[2] + 60.0f) {
      e.Angle[2] += TickScaled(1.5 * e.VerticalSpeed);
      e.Flag = 0;
    } else {
      TurnPending(e) = 1.0f;
      e.Flag = 2;
    }
  }
  // Renews the life before it runs out, so the dragon does not end by age. The tick and frame
  // counts are refilled to match.
  if (e.LifeTime.current <= 10.0) {
    family::SetLife(e, 1000.0);
    e.TickCount = 1000;
    e.LifeFrames = static_cast<int32_t>(client::TicksToFrames(1000));
  }
  if (e.AnimationFrame >= 40.0f) {
    e.AnimationFrame = e.PriorAnimationFrame = 0.0f;
    e.CurrentAction = 0;
  }
  return true;
}

void SetUpCloud(OBJECT& e, const EffectSpawnArgs&) {
  family::SetLife(e, 2.0);
  e.BlendMesh = 0;
  e.Scale = 10.0f;
  e.Position[1] += 200.0f;
  e.Position[2] -= 190.0f;
  e.LightEnable = 0;
}

void SetUpShine(OBJECT& e, const EffectSpawnArgs&) {
  // Other subtypes leave at once, without a life set here and without flares; the step skips them
  // too.
  if (e.SubType != 0) return;
  family::SetLife(e, 50.0);
  auto* owner = static_cast<OBJECT*>(e.Owner);
  // Ten flares rise from 300 units below to the effect's position. Their feet lie on a diagonal 12
  // units apart in x and y, from (-90, -30) to (18, 78).
  for (int i = -5; i <= 4; ++i) {
    const float from[3] = {e.Position[0] + 12.0f * i - 30.0f, e.Position[1] + 12.0f * i + 30.0f,
                           e.Position[2] - 300.0f};
    GetEffectSpawner().SpawnJoint(assets::BITMAP_FLARE, from, e.Position, e.Angle, 16, owner, 120.0f);
  }
}

bool StepShine(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  // The sparkles stop for the last 10 ticks of the life, and without an owner there is no place to
  // put them.
  if (e.SubType != 0 || owner == nullptr || !(e.LifeTime.current > 10.0)) return true;
  // One draw serves both x and y, so the sparkles lie along a diagonal above the owner.
  const float k = RandomOf(128);
  const float at[3] = {owner->Position[0] + k - 114.0f, owner->Position[1] + k - 14.0f, owner->Position[2] + 360.0f};
  GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SHINY, at, e.Angle, e.Light, 2, (RandomOf(30) + 50.0f) / 100.0f);
  return true;
}

void SetUpIceHeart(OBJECT& e, const EffectSpawnArgs&) {
  e.Scale = 4.0f + (RandomOf(10) - 5.0f) * 0.02f;
  family::SetLife(e, 100.0);
}

bool StepIceHeart(OBJECT& e, int, EffectFrame&) {
  e.Angle[2] += TickScaled(10.0);
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  // An absent owner ends the heart as leaving the pose does.
  if (owner == nullptr || owner->Live == 0 || owner->CurrentAction != kIceHeartPose) e.Live = 0;
  return true;
}

}  // namespace

// The marker types 61 to 64 and the cloud receive only a setup here, no step.
void RegisterAmbientEffects() {
  SetEffectSetup(kWaterStone, SetUpWaterStone);
  SetEffectStep(kWaterStone, StepWaterStone);
  for (int type = 61; type <= 64; ++type) SetEffectSetup(type, SetUpMarker);
  SetEffectSetup(assets::MODEL_BUTTERFLY01, SetUpButterfly);
  SetEffectStep(assets::MODEL_BUTTERFLY01, StepButterfly);
  SetEffectSetup(assets::MODEL_GHOST, SetUpGhost);
  SetEffectStep(assets::MODEL_GHOST, StepGhost);
  SetEffectSetup(assets::MODEL_DRAGON, SetUpDragon);
  SetEffectStep(assets::MODEL_DRAGON, StepDragon);
  SetEffectSetup(assets::MODEL_CLOUD, SetUpCloud);
  SetEffectSetup(assets::MODEL_SHINE, SetUpShine);
  SetEffectStep(assets::MODEL_SHINE, StepShine);
  SetEffectSetup(assets::MODEL_XMAS_EVENT_ICEHEART, SetUpIceHeart);
  SetEffectStep(assets::MODEL_XMAS_EVENT_ICEHEART, StepIceHeart);
}

}  // namespace qx::world::effects
