/*
 * Runs the effects as pairs of set-up and step functions that the shared effect pool looks up by
 * model type. Set-up fixes the life and the starting state; after that the step mostly picks the
 * phase from SubType and the life that remains, so pieces set up alike can act at different times.
 * State kept between frames sits in general OBJECT fields: AuxVector holds a rocking flag, Skill
 * and CharacterIndex serve as counters, delays or signals. The ghost depends on the skill effect
 * that spawned it, which stays its Owner and releases it by changing its own CharacterIndex.
 */
#include "world/effects/BossBodyPieces.h"

#include <cmath>

#include "app/ClientClock.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "assets/ModelIdsWorld.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/WaterDisturbance.h"

namespace qx::world::effects {

namespace boss_body_pieces {

constexpr int kUnnamedPart = 841;
// The water surface the pieces fall onto.
constexpr float kWaterFloor = 350.0f;
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

bool LogicTick() { return client::runtime::GetClockService().IsLogicTick(); }
void SetLife(OBJECT& e, double life) { e.LifeTime = {life, life}; }
void Grey(OBJECT& e, float v) { e.Light[0] = e.Light[1] = e.Light[2] = v; }

void SetUpPart(OBJECT& e, const EffectSpawnArgs& a) {
  const float ground = GroundUnder(e.Position);
  switch (e.SubType) {
    case 1:
      SetLife(e, 100.0);
      e.Scale = 2.0f;
      break;
    case 2: case 3:
      e.StartPosition[0] = e.Position[0];
      e.StartPosition[1] = e.Position[1];
      e.StartPosition[2] = ground - a.characterIndex - 80.0f;
      // The zero Direction matters: FallIntoWater reads three zeros as a fall that has not begun
      // and only then picks the sideways drift.
      e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
      SetLife(e, 500.0);
      e.Scale = 2.0f;
      e.AuxVector[0] = e.SubType == 2 ? 0.0f : RandomOf(2);
      break;
    case 4:
      e.StartPosition[0] = e.Position[0];
      e.StartPosition[1] = e.Position[1];
      // StepPart stops this piece's fall at this height. The creator passes the offset in
      // characterIndex: ground 200 with an offset of 50 gives 150.
      e.StartPosition[2] = ground - a.characterIndex;
      e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
      e.CurrentAction = 0;
      SetLife(e, 170.0);
      e.Scale = 2.0f;
      break;
    case 5:
      e.CurrentAction = 0;
      SetLife(e, 170.0);
      e.Scale = 2.0f;
      break;
    default:
      break;
  }
  e.CharacterIndex = -1;
}

// The one splash of a piece reaching the water. It happens on one frame
// only, so its spray is made on that frame whether it ticks or not.
void Splash(OBJECT& e) {
  // The disturbance is addressed in steps of 100 world units, so x 1250 lands in column 12.
  DisturbWater(static_cast<int>(e.Position[0] / 100.0f), static_cast<int>(e.Position[1] / 100.0f), 2, -1000.0f);
  const float spray[3] = {0.3f, 0.3f, 0.3f};
  for (int i = 0; i < 100; ++i) {
    const float a = RandomOf(360), d = RandomOf(30) + 30.0f;
    const float p[3] = {e.Position[0] + std::sin(a) * d, e.Position[1] + std::cos(a) * d, e.Position[2] - 30.0f};
    const float b[3] = {e.Angle[0], e.Angle[1], e.Angle[2] + RandomOf(180)};
    GetEffectSpawner().SpawnParticle(assets::BITMAP_WATERFALL_5, p, b, spray, 2, 1.0f);
  }
}

// AuxVector[0] is the direction of the swing: nonzero tilts Angle[0] up to 30, zero tilts it down
// to -30. The call that finds the limit reached only flips the flag; the angle moves again on the
// next call.
void Rock(OBJECT& e) {
  if (e.AuxVector[0] != 0.0f) {
    if (e.Angle[0] < 30.0f)
      e.Angle[0] += RandomOf(3) + 1.0f;
    else
      e.AuxVector[0] = 0.0f;
  } else if (e.Angle[0] > -30.0f) {
    e.Angle[0] -= RandomOf(3) + 1.0f;
  } else {
    e.AuxVector[0] = 1.0f;
  }
}

// Above the surface the piece gathers downward speed; at or below it the piece sinks slowly,
// bubbles and rocks. Only Direction is set here, Position is not moved.
void FallIntoWater(OBJECT& e) {
  if (e.Position[2] > kWaterFloor) {
    // Drift is drawn once, because the pull below makes Direction[2] nonzero straight away.
    if (e.Direction[0] == 0.0f && e.Direction[1] == 0.0f && e.Direction[2] == 0.0f) {
      e.Direction[0] = RandomOf(2) * 2.0f - 2.0f;
      e.Direction[1] = RandomOf(2) * 2.0f - 2.0f;
    }
    e.Direction[2] -= TickScaled(6.0);
    return;
  }
  // A Direction[2] of -3 is both the sinking speed and the mark that the splash is done, so this
  // test has to come before the assignment below.
  if (e.Direction[2] != -3.0f) Splash(e);
  const float p[3] = {e.Position[0] + RandomOf(40) - 20.0f, e.Position[1] + RandomOf(40) - 20.0f,
                      e.Position[2] - 50.0f};
  GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_BUBBLE, p, e.Angle, e.Light, 4, 1.0f);
  e.Direction[0] = e.Direction[1] = 0.0f;
  e.Direction[2] = -3.0f;
  Rock(e);
  // In the last 100 units of life, 0.1 a tick takes a full alpha to zero in 10 ticks.
  if (e.LifeTime.current < 100.0) e.Alpha -= TickScaled(0.1);
}

void WaitingDust(OBJECT& e) {
  auto& spawner = GetEffectSpawner();
  if (client::Rand() % 2 == 0) {
    const float a[3] = {0.0f, 0.0f, RandomOf(360)};
    if (client::Rand() % 2 == 0) spawner.SpawnJointPaced(assets::BITMAP_JOINT_SPIRIT2, e.Position, e.Position, a, 8, nullptr, 50.0f);
  }
  if (client::Rand() % 3 == 0) {
    const float dust[3] = {0.5f, 0.5f, 0.5f};
    spawner.SpawnParticlePaced(assets::BITMAP_SMOKE + 3, e.Position, e.Angle, dust, 2, (RandomOf(32) + 48.0f) * 0.02f);
  }
}

// SubType picks the behaviour and the remaining life picks the phase; the thresholds fit the lives
// SetUpPart gives, so change both together.
bool StepPart(OBJECT& e, int, EffectFrame&) {
  const double life = e.LifeTime.current;
  switch (e.SubType) {
    case 1:
      // 100 units of life at 0.01 a tick use up exactly one full alpha.
      e.Alpha -= TickScaled(0.01);
      break;
    case 4:
      // The first 30 of 170 units hold the piece on animation frame 0; then it fades and falls
      // until it reaches the height in StartPosition[2].
      if (life < 140.0) {
        e.Alpha -= TickScaled(0.01);
        if (e.Position[2] > e.StartPosition[2])
          e.Direction[2] -= TickScaled(3.5);
        else
          e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
      } else {
        e.AnimationFrame = 0.0f;
      }
      break;
    case 5:
      if (life < 150.0)
        e.Alpha -= TickScaled(0.01);
      else
        e.AnimationFrame = 0.0f;
      break;
    case 2: case 3:
      // Skill delays the fall by 5 units of life a step: Skill 0 starts at 470, Skill 10 at 420.
      // Falling is tested first, so dust comes only from pieces still waiting. With Skill 20 the
      // dust ends at 385 and the piece hangs still until 370.
      if (life < 470.0 - 5.0 * e.Skill)
        FallIntoWater(e);
      else if (e.SubType == 3 && life > 385.0)
        WaitingDust(e);
      break;
    default:
      break;
  }
  return true;
}

// ---- Skill effects ------------------------------------------------------------

void SetUpDragonHead(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 30.0);
  e.BlendMesh = -2;
  e.Scale = 1.0f;
  Grey(e, 0.5f);
  e.Alpha = 0.0f;
  e.Position[2] += 100.0f;
  const float a = RandomOf(360), r = RandomOf(600) + 200.0f;
  const float p[3] = {std::sin(a) * r + e.Position[0], std::cos(a) * r + e.Position[1], 0.0f};
  // The joint starts 200 to 800 units away at height 0 and is given this head as its object. It
  // must be spawned before the lines below, which replace the Angle it receives.
  GetEffectSpawner().SpawnJoint(assets::BITMAP_JOINT_SPIRIT2, p, p, e.Angle, 18, &e, 100.0f);
  e.Angle[0] = -30.0f;
  e.Angle[1] = 0.0f;
  e.Angle[2] = RandomOf(360);
}

bool StepDragonHead(OBJECT& e, int, EffectFrame&) {
  e.Angle[2] += TickScaled(RandomOf(10) + 10.0f);
  // Sparks appear only while the head passes between heights 300 and 600, and they are placed at
  // 350, the same height as kWaterFloor.
  if (e.Position[2] > 300.0f && e.Position[2] < 600.0f && client::Rand() % 2 == 0) {
    const float p[3] = {e.Position[0], e.Position[1], 350.0f};
    const float a[3] = {0.0f, 0.0f, RandomOf(24) * 30.0f};
    GetEffectSpawner().SpawnJointPaced(assets::BITMAP_JOINT_SPIRIT2, p, p, a, 14, nullptr, 100.0f);
  }
  return true;
}

void SetUpPhoenix(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 20.0);
  e.PlaySpeed = 0.34f;
  e.BlendMesh = -2;
  e.Scale = 0.7f;
  Grey(e, 0.5f);
  e.Alpha = 0.0f;
  // The joint gets its heading in radians here, while Angle is in degrees: 90 becomes about 1.57.
  const float heading[3] = {0.0f, 0.0f, e.Angle[2] * 3.1415927f / 180.0f};
  GetEffectSpawner().SpawnJoint(assets::BITMAP_JOINT_SPIRIT, e.Position, e.Position, heading, 15, &e, 100.0f);
  e.AnimationFrame = RandomOf(5);
}

bool StepPhoenix(OBJECT& e, int, EffectFrame&) {
  // The step leaves the zero alpha from set-up alone until life drops under 5; then alpha follows
  // life down, 0.8 at 4 and 0.2 at 1.
  if (e.LifeTime.current < 5.0) e.Alpha = static_cast<float>(e.LifeTime.current * 0.2);
  return true;
}

void SetUpGhost(OBJECT& e, const EffectSpawnArgs&) {
  e.PlaySpeed = 0.08f;
  SetLife(e, 200.0);
  e.BlendMesh = -2;
  e.Scale = 1.8f;
  Grey(e, 0.5f);
}

void RiseIntoSmoke(OBJECT& e) {
  // Counted on logic ticks only, so the climb speeds up alike at any frame rate: a count of 10
  // rises 8 units a tick.
  if (LogicTick()) ++e.CharacterIndex;
  e.Position[2] += TickScaled(e.CharacterIndex * 0.8);
  const float p[3] = {e.Position[0] + RandomOf(120) - 60.0f, e.Position[1] + RandomOf(120) - 60.0f,
                      e.Position[2] + RandomOf(60)};
  for (int i = 0; i < 3; ++i) GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SMOKE, p, e.Angle, kWhite, 20, 10.0f);
}

// Towards v when below it, then away when above it, by m per tick.
void Approach(float& value, float target, float m) {
  // Both tests run in one call, so a step past the target is taken back at once. With value 9,
  // target 10 and a full step of 4, it goes to 13 and returns to 9, so the value hovers within one
  // step of the target.
  if (value < target) value += TickScaled(m);
  if (value > target) value -= TickScaled(m);
}

void SweepTheBattle(OBJECT& e) {
  // Skill counts ticks here and makes turn and travel accelerate: at 10 the ghost turns 3 degrees
  // and moves 2 units a tick.
  if (LogicTick()) ++e.Skill;
  const float s = e.Skill * 0.3f;
  if (e.Angle[2] < 45.0f) e.Angle[2] += TickScaled(s);
  if (e.Angle[2] > 45.0f) e.Angle[2] -= TickScaled(s);
  const float m = e.Skill * 0.2f;
  // Without a hero the goal is offset from the ghost's own position, so it keeps drifting in the
  // same direction.
  const float* hero = Hero != nullptr ? Hero->Object.Position : e.Position;
  Approach(e.Position[0], hero[0] + 300.0f, m);
  Approach(e.Position[1], hero[1] - 300.0f, m);
  const float p[3] = {e.Position[0] + RandomOf(1200) - 600.0f, e.Position[1] + RandomOf(1200) - 600.0f,
                      e.Position[2]};
  const float a[3] = {0.0f, 0.0f, RandomOf(10) * 20.0f};
  SpawnEffectPaced({assets::MODEL_FIRE, p, a, kWhite, 0, nullptr, 0});
  e.Scale += TickScaled(0.02);
  SetCameraShake((RandomOf(8) - 8.0f) * 0.1f);
}

bool StepGhost(OBJECT& e, int, EffectFrame&) {
  if (const auto* owner = static_cast<const OBJECT*>(e.Owner)) {
    // Its skill effect holds it; one that is gone can no longer let it go.
    if (owner->Live == 0 || owner->Type != assets::MODEL_CUNDUN_SKILL) {
      // Owner points to a pool slot that may have been given to another effect, which is why Type
      // is tested along with Live. The ghost ends here instead of waiting for a release that
      // cannot come.
      e.Live = 0;
      return true;
    }
    if (owner->CharacterIndex != 0)
      e.Owner = nullptr;
    else
      e.AnimationFrame = 0.0f;
  }
  if (e.Owner != nullptr) return true;
  // A released ghost sweeps until its animation passes frame 6, then rises away in smoke.
  if (e.AnimationFrame > 6.0f)
    RiseIntoSmoke(e);
  else
    SweepTheBattle(e);
  return true;
}

void SetUpSkill(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0 || e.SubType == 1) {
    SetLife(e, 30.0);
  } else if (e.SubType == 2) {
    SetLife(e, 40.0);
    // Zero means "hold" to the ghost, so it is set before the ghost is spawned.
    e.CharacterIndex = 0;
    SpawnEffect(assets::MODEL_CUNDUN_GHOST, e.Position, e.Angle, e.Light, 0, &e, -1, 0);
  }
}

bool StepSkill(OBJECT& e, int, EffectFrame&) {
  switch (e.SubType) {
    case 0:
      // Ten phoenixes spread as a fan around the skill's heading: 320 + 8 * i runs from -40
      // degrees at i = 0, through 0 at i = 5, to 32 at i = 9.
      if (e.LifeTime.Passes(30))
        for (int i = 0; i < 10; ++i) {
          const float a[3] = {0.0f, 0.0f, e.Angle[2] + 320.0f + 8.0f * i};
          SpawnEffect(assets::MODEL_CUNDUN_PHOENIX, e.Position, a, e.Light, 0, nullptr);
        }
      break;
    case 1: {
      // This angle matters to the head's joint only, since SetUpDragonHead then sets the head's
      // own Angle. After the burst of 20, counter values 6 to 9 add one head each.
      const float a[3] = {0.0f, 0.0f, e.CharacterIndex * 30.0f};
      if (e.LifeTime.Passes(30))
        for (int i = 0; i < 20; ++i) SpawnEffect(assets::MODEL_CUNDUN_DRAGON_HEAD, e.Position, a, e.Light, 0, nullptr);
      if (e.CharacterIndex > 5 && e.CharacterIndex < 10) SpawnEffect(assets::MODEL_CUNDUN_DRAGON_HEAD, e.Position, a, e.Light, 0, nullptr);
      ++e.CharacterIndex;
      break;
    }
    case 2:
      // Releases the ghost when fewer than 10 of the 40 units of life remain. The value is never
      // set back to 0 here, so the release is final.
      if (e.CharacterIndex == 0 && e.LifeTime.current < 10.0) e.CharacterIndex = 1;
      break;
    default:
      break;
  }
  return true;
}

}  // namespace boss_body_pieces

void RegisterBossBodyPieces() {
  namespace b = boss_body_pieces;
  const auto part = [](int type) {
    SetEffectSetup(type, b::SetUpPart);
    SetEffectStep(type, b::StepPart);
  };
  // The loop needs the ids from PART1 to PART8 to be consecutive.
  for (int type = assets::MODEL_CUNDUN_PART1; type <= assets::MODEL_CUNDUN_PART8; ++type) part(type);
  part(b::kUnnamedPart);
  SetEffectSetup(assets::MODEL_CUNDUN_DRAGON_HEAD, b::SetUpDragonHead);
  SetEffectStep(assets::MODEL_CUNDUN_DRAGON_HEAD, b::StepDragonHead);
  SetEffectSetup(assets::MODEL_CUNDUN_PHOENIX, b::SetUpPhoenix);
  SetEffectStep(assets::MODEL_CUNDUN_PHOENIX, b::StepPhoenix);
  SetEffectSetup(assets::MODEL_CUNDUN_GHOST, b::SetUpGhost);
  SetEffectStep(assets::MODEL_CUNDUN_GHOST, b::StepGhost);
  SetEffectSetup(assets::MODEL_CUNDUN_SKILL, b::SetUpSkill);
  SetEffectStep(assets::MODEL_CUNDUN_SKILL, b::StepSkill);
}

}  // namespace qx::world::effects
