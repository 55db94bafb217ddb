/*
 * Throws seasonal pieces into the air and lets them tumble down. All the tumbling types share one
 * launch and one step, and both look up the same table row by type and subtype, so throw, spin,
 * fall and bounce are tuned in data. The launch stores a random direction, an upward speed and,
 * for some rows, a spin axis in the object; the step then applies them against the terrain height.
 * The Halloween burst feeds this path with candies of subtype 0, while the moon has a set-up and
 * step of its own.
 */
#include "world/effects/FestivalBursts.h"

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace {


// kA stops a piece 3 units above the ground and acts only while it falls; kB puts it on the ground
// itself whatever the sign of its speed. Both keep 30% of the speed, reversed: -10 becomes 3.
enum class Bounce { kA, kB };

// One row of the tumbling types' table.
struct Tumble {
  double base;
  int verticalBase;
  int verticalSpread;
  // Taken from r%60 before the factor 0.1: 30 gives -3.0 to 2.9, while 40 shifts the throw to -4.0
  // to 1.9.
  int a;
  int secondMod;     // the second term's r%secondMod ...
  int secondOffset;  // ... minus this, times 0.1
  float k;
  float dz;
  bool randomSpinAxis;
  float spin;
  // Multiplies the horizontal throw and adds to extraMove, which applies the whole throw once: New
  // Year pieces move 1.2 + 1 = 2.2 times it per tick, as harvest pieces do with 2.2 alone.
  float drift;  // 0: none
  float rise;
  Bounce bounce;
  bool extraMove;
};

constexpr Tumble kXmas{50, 15, 5, 30, 60, 30, 1.5f, -1.5f, true, 20, 0, 0.5f, Bounce::kA, true};
constexpr Tumble kNewYear{50, 10, 10, 40, 10, 5, 1.3f, 0.0f, true, 10, 1.2f, 1.5f, Bounce::kB, true};
constexpr Tumble kHarvest{50, 10, 10, 30, 10, 5, 1.2f, 0.0f, false, 10, 2.2f, 1.5f, Bounce::kB, false};
constexpr Tumble kCandy{50, 10, 10, 30, 60, 30, 2.0f, 0.0f, true, 20, 0, 0.5f, Bounce::kB, true};
constexpr Tumble kThrownCandy{40, 10, 10, 30, 60, 30, 1.5f, -1.5f, true, 20, 0, 0.5f, Bounce::kB, true};

// Null for a candy whose subtype is neither 0 nor 1; such a piece is not launched and its step
// leaves it as it is.
const Tumble* TumbleOf(const OBJECT& e) {
  if (e.Type >= 319 && e.Type <= 322) return &kXmas;
  if (e.Type >= 323 && e.Type <= 329) return &kNewYear;
  if (e.Type >= 330 && e.Type <= 332) return &kHarvest;
  if (e.Type >= 368 && e.Type <= 373) return e.SubType == 0 ? &kCandy : e.SubType == 1 ? &kThrownCandy : nullptr;
  return nullptr;
}

float BaseScale(const OBJECT& e) {
  switch (e.Type) {
    case 319: return 1.0f;
    case 320: case 321: case 322: return 0.7f;
    case 323: return 2.5f;
    case 324: return 3.0f;
    case 327: return 1.0f;
    case 330: return 0.5f;
    case 331: case 332: return 0.8f;
    default:
      // 327 has returned already, so this catches 325, 326, 328 and 329. What falls through is a
      // candy, where subtype 1 outranks the size of the model.
      if (e.Type >= 325 && e.Type <= 329) return 1.6f;
      if (e.SubType == 1) return 2.0f;
      return e.Type == 372 || e.Type == 373 ? 2.0f : 0.6f;
  }
}

void Launch(OBJECT& e, const EffectSpawnArgs&) {
  if (e.Type == 325 || e.Type == 326) {
    if (client::Rand() % 2 == 0) e.Type = e.Type == 325 ? 326 : 325;
  }
  const Tumble* t = TumbleOf(e);
  if (t == nullptr) return;
  const double life = t->base + client::Rand() % 10;
  e.LifeTime = {life, life};
  e.Scale = BaseScale(e) + static_cast<float>(client::Rand() % 10 - 5) * 0.02f;
  for (float& a : e.Angle) a = static_cast<float>(client::Rand() % 360);
  client::Matrix34 m;
  client::EulerDegreesToMatrix(e.Angle, m);
  e.VerticalSpeed = static_cast<float>(t->verticalBase + client::Rand() % t->verticalSpread);
  const float a = static_cast<float>(client::Rand() % 60 - t->a) * 0.1f;
  const float b = static_cast<float>(client::Rand() % t->secondMod - t->secondOffset) * 0.1f;
  // The throw is built in the piece's own axes and turned by its random angles, so even the small
  // fixed dz can end up pointing anywhere.
  const float local[3] = {b * t->k, a * t->k, t->dz};
  client::RotateVector(local, m, e.Direction);
  if (t->randomSpinAxis) e.Phase = client::Rand() % 3;
}

// Two more ticks off the life, through the life record so its marks fire.
void LoseTwoTicks(OBJECT& e) {
  e.LifeTime.previous = e.LifeTime.current;
  e.LifeTime.current -= TickScaled(2.0);
}

bool StepFestivalTumble(OBJECT& e, int, EffectFrame&) {
  const Tumble* t = TumbleOf(e);
  if (t == nullptr) return true;
  const int axis = t->randomSpinAxis ? (e.Phase >= 0 && e.Phase <= 2 ? e.Phase : 0) : 0;
  e.Angle[axis] += TickScaled(t->spin);
  if (t->drift != 0.0f) {
    e.Position[0] += TickScaled(e.Direction[0] * t->drift);
    e.Position[1] += TickScaled(e.Direction[1] * t->drift);
  }
  e.Position[2] += TickScaled(e.VerticalSpeed * t->rise);
  e.VerticalSpeed -= TickScaled(1.5);
  const float g = GetTerrainHeight(e.Position[0], e.Position[1]);
  if (t->bounce == Bounce::kA) {
    // Without the speed test, a piece already rising but still below the line would be turned down
    // again.
    if (e.Position[2] < g + 3.0f && e.VerticalSpeed < 0.0f) {
      e.Position[2] = g + 3.0f;
      e.VerticalSpeed = -0.3f * e.VerticalSpeed;
      LoseTwoTicks(e);
    }
  } else if (g > e.Position[2]) {
    e.Position[2] = g;
    e.VerticalSpeed *= -0.3f;
    LoseTwoTicks(e);
  }
  if (t->extraMove)
    for (int i = 0; i < 3; ++i) e.Position[i] += TickScaled(e.Direction[i]);
  if (e.Type == assets::MODEL_HALLOWEEN_CANDY_HOBAK && client::Rand() % 3 == 0)
    GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_FIRE, e.Position, e.Angle, e.Light, 5, 0.4f + (client::Rand() % 10) * 0.01f);
  return true;
}

void SetUpHalloweenBurst(OBJECT& e, const EffectSpawnArgs&) {
  e.LifeTime = {};
  if (e.SubType != 0) return;
  // 372 and 373 stand twice, so each comes up in 2 of 8 draws and each other candy in 1 of 8.
  static constexpr int kCandies[8] = {368, 369, 371, 370, 372, 373, 372, 373};
  for (int i = 0; i < 24; ++i) SpawnEffect(kCandies[client::Rand() % 8], e.Position, e.Angle, e.Light, 0, nullptr);
}

void SetUpMoon(OBJECT& e, const EffectSpawnArgs& a) {
  switch (e.SubType) {
    case 0:
      e.LifeTime = {70.0, 70.0};
      e.Alpha = 0.6f;
      e.Phase = 0;
      break;
    case 1:
      e.LifeTime = {50.0, 50.0};
      for (int i = 0; i < 3; ++i) {
        // Here the angle argument is a velocity per tick, not a rotation, so the object's angle is
        // cleared; a null one leaves the streak in place.
        e.Direction[i] = a.angle != nullptr ? a.angle[i] : 0.0f;
        e.Angle[i] = 0.0f;
      }
      break;
    case 2: e.LifeTime = {1.0, 1.0}; break;
    default: break;
  }
}

bool StepMoon(OBJECT& e, int, EffectFrame&) {
  IEffectSpawner& spawn = GetEffectSpawner();
  switch (e.SubType) {
    case 0:
      e.Angle[2] += TickScaled(5.0);
      // Over the last 25 ticks a light of 1.0 is used up after 20 ticks in red and blue and about
      // 17 in green.
      if (e.LifeTime.current < 25.0) {
        e.Light[0] -= TickScaled(0.05);
        e.Light[1] -= TickScaled(0.06);
        e.Light[2] -= TickScaled(0.05);
      }
      break;
    case 1:
      for (int i = 0; i < 3; ++i) e.Position[i] += TickScaled(e.Direction[i]);
      spawn.SpawnParticlePaced(assets::BITMAP_SMOKELINE1 + client::Rand() % 3, e.Position, e.Angle, e.Light, 0, 1.0f);
      spawn.SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, e.Light, 11, 1.0f);
      if (client::Rand() % 2 == 0) spawn.SpawnParticlePaced(assets::BITMAP_WATERFALL_3, e.Position, e.Angle, e.Light, 3, 3.0f);
      break;
    case 2: e.Scale += TickScaled(0.01); break;
    default: break;
  }
  return true;
}

}  // namespace

void RegisterFestivalBursts() {
  for (int type = 319; type <= 332; ++type) {
    SetEffectSetup(type, Launch);
    SetEffectStep(type, StepFestivalTumble);
  }
  for (int type = 368; type <= 373; ++type) {
    SetEffectSetup(type, Launch);
    SetEffectStep(type, StepFestivalTumble);
  }
  SetEffectSetup(assets::MODEL_HALLOWEEN_EX, SetUpHalloweenBurst);
  SetEffectSetup(assets::MODEL_MOONHARVEST_MOON, SetUpMoon);
  SetEffectStep(assets::MODEL_MOONHARVEST_MOON, StepMoon);
}

}  // namespace qx::world::effects
