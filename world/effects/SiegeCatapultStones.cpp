/*
 * Flies catapult stones from launch to landing and tumbles the chunks of coffins and gates. A
 * stone's SubType is its state: 0 and 1 fly, and Impact turns them into two landed states in which
 * Sparkle gives off sparks and knocks back characters nearby, while SubType 2 of the first stone
 * type is a bouncing fragment with a step of its own. Damage to objects, knock-back and the
 * landing report go out through the shared hooks, which other code fills in. In a frame the order
 * is flight, report, impact, because the report needs the state that the impact overwrites.
 */
#include "world/effects/SiegeCatapultStones.h"

#include <algorithm>

#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/DebrisMotion.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

// One set of hooks serves the whole program and is created on the first call. The callers here
// test a hook before using it, so one that is not set simply does nothing.
SiegeStoneHooks& GetSiegeStoneHooks() {
  static SiegeStoneHooks hooks;
  return hooks;
}

namespace siege_stones {

constexpr int kImpactSound = 491, kKnockAction = 141;
// A stone's state in SubType once it is down, and HiddenMesh once it made its impact.
constexpr int kLanded = 88, kLandedHit = 99, kImpactMade = 99;
// Above this a stone is cut and hidden; the hero's own stone is shown at most this high.
constexpr float kHiddenAbove = 1000.0f, kHeroStoneCeiling = 800.0f;
// Cell rows from this one on, and ground at most this high, take no crater.
constexpr int kCraterRowLimit = 104;
constexpr float kCraterGroundFloor = 150.0f;
const float kWhite[3] = {1.0f, 1.0f, 1.0f};
const float kEmber[3] = {1.0f, 0.6f, 0.2f};

// Becomes false on landing, since Impact replaces the SubType; that is what stops Fly from moving
// a stone that lies on the ground.
bool IsFlying(const OBJECT& e) { return e.SubType == 0 || e.SubType == 1; }
bool IsDown(const OBJECT& e) { return e.SubType == kLanded || e.SubType == kLandedHit; }
bool IsFragment(const OBJECT& e) { return e.Type == assets::MODEL_FLY_BIG_STONE1 && e.SubType == 2; }
bool InView(const OBJECT& e) { return e.Targetable != 0; }

// Without a hook the answer is false, the same as when nothing was hit.
bool HitObjects(OBJECT& e, float radius, bool impact) {
  const auto& hit = GetSiegeStoneHooks().hitObjects;
  return hit && hit(e, radius, 250.0f, impact);
}
void KnockHero(const OBJECT& e, float radius) {
  if (GetSiegeStoneHooks().knockHero) GetSiegeStoneHooks().knockHero(e.Position, radius, kKnockAction);
}
void KnockPlayers(const OBJECT& e, float radius) {
  if (GetSiegeStoneHooks().knockPlayers) GetSiegeStoneHooks().knockPlayers(e.Position, radius, kKnockAction);
}

void SetUpStone(OBJECT& e, const EffectSpawnArgs& a) {
  if (IsFragment(e)) {
    e.LifeTime = {50.0, 50.0};
    e.Scale = RandomOf(8) / 20.0f + 0.7f;
    e.VerticalSpeed = 10.0f;
    e.Angle[0] = RandomOf(360);
    // A fragment first drops straight down. The random heading in AuxVector comes into play at the
    // first touch of the ground, where StepFragment gives it a forward speed.
    e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
    e.AuxVector[0] = e.AuxVector[1] = 0.0f;
    e.AuxVector[2] = RandomOf(360);
    return;
  }
  if (!IsFlying(e)) return;
  e.LifeTime = {300.0, 300.0};
  e.PlaySpeed = 28.0f + RandomOf(200) / 100.0f;
  e.VerticalSpeed = 2.0f;
  e.Scale = 2.0f;
  // The angle argument carries a target point here, not a rotation, and becomes the origin if it
  // is null. The effect's own angles are cleared further down for that reason.
  if (e.CharacterIndex == 1) {
    e.PlaySpeed = 29.0f;
    const float none[3] = {0.0f, 0.0f, 0.0f};
    const float* aim = a.angle != nullptr ? a.angle : none;
    std::copy(aim, aim + 3, e.AimPoint);
  } else {
    // Without a target the stone aims near the hero's column, at most 800 units to either side, or
    // near its own if there is no hero.
    const float heroX = Hero != nullptr ? Hero->Object.Position[0] : e.Position[0];
    e.AimPoint[0] = heroX + (RandomOf(16) - 8.0f) * 100.0f;
    if (e.Type == assets::MODEL_FLY_BIG_STONE1)
      e.AimPoint[1] = client::Rand() % 5 == 0 ? 11400.0f : (RandomOf(33) + 98.0f) * 100.0f;
    else
      e.AimPoint[1] = (RandomOf(30) + 80.0f) * 100.0f;
    e.AimPoint[2] = 100.0f;
  }
  std::fill(e.Angle, e.Angle + 3, 0.0f);
  std::fill(e.Light, e.Light + 3, 1.0f);
  std::copy(e.Position, e.Position + 3, e.StartPosition);
  // A thousandth of the way to the target, later multiplied by PlaySpeed: a target 3000 units off
  // gives 3.0, or 87 units per tick at speed 29. The vertical part is then replaced by a fixed
  // launch speed, so the height does not depend on the target.
  for (int i = 0; i < 3; ++i) e.Direction[i] = (e.AimPoint[i] - e.StartPosition[i]) * 0.001f;
  e.Direction[2] = 5.0f;
}

bool StepFragment(OBJECT& e) {
  // VerticalSpeed points downwards for a fragment, so a positive value falls. In Fly it is an
  // acceleration added to the climb instead.
  e.Position[2] -= TickScaled(e.VerticalSpeed);
  e.VerticalSpeed += TickScaled(1.9);
  e.Angle[0] += TickScaled(RandomOf(20) + 20.0f);
  e.Angle[1] += TickScaled(RandomOf(5));
  const float ground = GroundUnder(e.Position);
  if (ground > e.Position[2]) {
    // Lifted clear of the ground, or the next frame would count as another bounce. The speed turns
    // round and keeps a fifth: falling at 30 becomes rising at 6.
    e.Position[2] = ground + 50.0f;
    e.VerticalSpeed *= -0.2f;
    StepLife(e, 5.0);
    e.Angle[0] -= TickScaled(e.Scale * 128.0f);
    e.Direction[0] = e.Direction[2] = 0.0f;
    e.Direction[1] = 5.0f;
  } else {
    e.Angle[0] -= TickScaled(e.Scale * 16.0f);
  }
  float d[3];
  TurnByAngles(e.AuxVector, e.Direction, d);
  for (int i = 0; i < 3; ++i) e.Position[i] += d[i];
  if (e.LifeTime.current < 10.0) e.Alpha /= TickPow(1.5);
  if (e.TickCount % 3 == 0) GetEffectSpawner().SpawnParticle(assets::BITMAP_SHOTGUN, e.Position, e.Angle, kEmber, 1, 0.2f);
  return true;
}

void Fly(OBJECT& e, const EffectFrame& frame) {
  auto& spawner = GetEffectSpawner();
  e.Position[0] += TickScaled(e.Direction[0] * e.PlaySpeed);
  e.Position[1] += TickScaled(e.Direction[1] * e.PlaySpeed);
  // StartPosition[2] carries the true height of the flight, while Position[2] is what is shown.
  // This lets the display be limited below without bending the path.
  e.StartPosition[2] += TickScaled(e.Direction[2]);
  if (e.Position[2] > kHiddenAbove) {
    e.Position[2] = kHiddenAbove;
    e.HiddenMesh = -2;
  } else {
    e.HiddenMesh = -1;
    if (e.Type == assets::MODEL_FLY_BIG_STONE1) {
      const float f = frame.flicker;
      const float fire[3] = {f, 0.5f * f, 0.1f * f};
      spawner.SpawnParticlePaced(assets::BITMAP_FIRE, e.Position, e.Angle, fire, 5, 2.0f);
    } else if (client::Rand() % 2 == 0) {
      spawner.SpawnParticlePaced(assets::BITMAP_SHOTGUN, e.Position, e.Angle, kWhite, 1, 2.0f);
    }
  }
  e.PlaySpeed = std::max(5.0f, e.PlaySpeed - TickScaled(0.45));
  // The climb starts at 5 and gains 2.0, then 1.9 and so on per tick, peaks near 26 after twenty
  // ticks and turns into a fall at about the 44th.
  e.Direction[2] += TickScaled(e.VerticalSpeed);
  e.VerticalSpeed -= TickScaled(0.1);
  e.Angle[0] += TickScaled(5.0);
  e.Angle[1] += TickScaled(5.0);
  // The hero's own stone reports its position in each frame of flight, with the shown height
  // limited to 800.
  if (e.SubType == 1 && IsHeroObject(e.Owner)) {
    e.Position[2] = std::min(e.StartPosition[2], kHeroStoneCeiling);
    TellCatapultStonePosition(e.Position);
  } else if (e.SubType == 0) {
    e.Position[2] = e.StartPosition[2];
  }
}

void Sparkle(OBJECT& e) {
  if (e.SubType == kLandedHit && IsHeroObject(e.Owner)) TellCatapultStonePosition(e.Position);
  // SparkLife is 0 for kLanded, which sparks through its whole life of 15, and 25 for kLandedHit,
  // which sparks for the first fifteen of its 40 ticks.
  if (e.LifeTime.current > e.SparkLife) {
    auto& spawner = GetEffectSpawner();
    if (e.Type == assets::MODEL_FLY_BIG_STONE1) {
      spawner.SpawnParticlePaced(assets::BITMAP_SHOTGUN, e.Position, e.Angle, kEmber, 0, 1.0f);
      spawner.SpawnParticlePaced(assets::BITMAP_FIRE, e.Position, e.Angle, kEmber, 2, 2.0f);
    } else {
      spawner.SpawnParticle(assets::BITMAP_SHOTGUN, e.Position, e.Angle, e.Light, 0, 1.0f);
    }
  }
  const float life = static_cast<float>(e.LifeTime.current);
  // The knock-back ring widens as the life runs out: from 350 to 650 for kLanded and from 350 to
  // 630 for kLandedHit. A kLanded stone without an owner is left out, as Impact has knocked the
  // hero once already.
  if (e.SubType == kLanded && e.Owner != nullptr) KnockHero(e, (15.0f - life) * 20.0f + 350.0f);
  if (e.SubType == kLandedHit) KnockPlayers(e, (40.0f - life) * 7.0f + 350.0f);
}

// Sent at most once per stone, when it comes within 300 units of the ground; clearing Flag blocks
// a repeat. The first stone type must also have flown for more than 50 of its 300 ticks. With a
// Skill of 0 the flag is cleared but nothing is sent.
void Report(OBJECT& e, float ground) {
  if (!(e.Position[2] < ground + 300.0f) || e.SubType != 1 || e.Flag == 0) return;
  if (e.Type == assets::MODEL_FLY_BIG_STONE1 && !(e.LifeTime.current < 250.0)) return;
  if (e.Skill != 0 && GetSiegeStoneHooks().sendReport)
    GetSiegeStoneHooks().sendReport(e.Flag, static_cast<uint8_t>(e.Skill));
  e.Flag = 0;
  e.Skill = 0;
}

// The dent of the landing: the heights around it sink and the cells' normals
// and shading follow.
void Crater(const OBJECT& e) {
  // The heights change first, so that the normals and the shading are worked out from the sunken
  // ground.
  AddTerrainHeightRadial(e.Position[0], e.Position[1], -30.0f, 2, Terrain().TerrainHeights);
  const int cx = static_cast<int>(e.Position[0] / 100.0f), cy = static_cast<int>(e.Position[1] / 100.0f);
  RecomputeTerrainNormalsLocal(cx, cy);
  RecomputeTerrainLitLightLocal(cx, cy);
}

void Impact(OBJECT& e, float ground) {
  // Left slightly below the ground, which keeps the ground test in StepStone true for a stone that
  // does not change state.
  e.Position[2] = ground - 5.0f;
  if (e.SubType == 0) {
    // The short new life times the landed state; the second value keeps the life from before the
    // landing.
    e.LifeTime = {15.0, e.LifeTime.current};
    e.SparkLife = 0;
    e.SubType = kLanded;
  } else if (e.SubType == 1) {
    e.LifeTime = {40.0, e.LifeTime.current};
    e.SparkLife = 25;
    e.SubType = kLandedHit;
  }
  // A stone without a state of its own stays on the ground and comes here
  // every frame; its landing shows and dents the ground once.
  const bool first = e.HiddenMesh != kImpactMade;
  // Out of view there is no mark, sound or hit, and since the impact is still recorded below, none
  // follows if the stone comes into view later.
  if (first && InView(e)) {
    SpawnEffectPaced({assets::BITMAP_CRATER, e.Position, e.Angle, e.Light, 0, nullptr});
    audio::PlaySoundEffect(kImpactSound, &e, false);
    if (e.Type == assets::MODEL_FLY_BIG_STONE1) HitObjects(e, 350.0f, true);
    if (e.SubType == kLanded && e.Owner == nullptr) KnockHero(e, 350.0f);
    if (e.SubType == kLandedHit || (e.SubType == kLanded && e.Owner != nullptr)) {
      const float wave[3] = {1.0f, 0.3f, 0.1f};
      SpawnEffectPaced({assets::BITMAP_SHOCK_WAVE, e.Position, e.Angle, wave, 7, nullptr});
    }
  }
  e.HiddenMesh = kImpactMade;
  if (ground > kCraterGroundFloor) {
    // The shake lies between -0.8 and 0. After a dent it is reduced again below, by half over a
    // full tick.
    SetCameraShake((RandomOf(8) - 8.0f) * 0.1f);
    // The row is the y position divided by 100 and cut: 10399 gives 103 and dents the ground,
    // 10400 gives 104 and does not.
    if (first && static_cast<int>(e.Position[1] / 100.0f) < kCraterRowLimit && InView(e)) {
      Crater(e);
      SetCameraShake(GetCameraShake() / TickPow(2.0));
    }
  }
}

bool StepStone(OBJECT& e, int, EffectFrame& frame) {
  if (IsFragment(e)) return StepFragment(e);
  if (IsFlying(e)) Fly(e, frame);
  if (IsDown(e)) {
    Sparkle(e);
  } else {
    const float ground = GroundUnder(e.Position);
    // Must come before Impact, which changes SubType 1 to kLandedHit; Report accepts only 1.
    Report(e, ground);
    if (ground > e.Position[2]) {
      // The hit test stands before the view test on purpose of order: objects are struck even when
      // the stone is out of view, and only the sound depends on being seen.
      Impact(e, ground);
    } else if (e.Type == assets::MODEL_FLY_BIG_STONE1 && HitObjects(e, 200.0f, false) && InView(e)) {
      audio::PlaySoundEffect(kImpactSound, &e, false);
    }
  }
  AddEffectLight(e, -0.5f, -0.5f, -0.5f, 4);
  return true;
}

// ---- Coffin and gate chunks ------------------------------------------------------

bool IsCoffin(int type) { return type == assets::MODEL_STONE_COFFIN || type == assets::MODEL_STONE_COFFIN + 1; }

constexpr TumbleLaunchRow kCoffinThrow{{128, 32.0f, 0.1f, 0.0f}, {5, 2.0f, 1.0f, 0.0f}, {4, 8.0f, 0.1f, 0.0f},
                                       {16, 32.0f, 1.0f, 0.0f}};
// Differs from the coffin's throw only in the second number of the first group, 64 in place of 32.
constexpr TumbleLaunchRow kGateThrow{{128, 64.0f, 0.1f, 0.0f}, {5, 2.0f, 1.0f, 0.0f}, {4, 8.0f, 0.1f, 0.0f},
                                     {16, 32.0f, 1.0f, 0.0f}};
constexpr TumbleRow kCoffinFall{3.0f, true, 1.1f, true, 0.2f, 5.0f, 16.0f, true, true};
constexpr TumbleRow kGateFall{4.0f, true, 1.1f, true, 0.5f, 5.0f, 16.0f, false, true};

void SetUpChunk(OBJECT& e, const EffectSpawnArgs&) {
  const bool coffin = IsCoffin(e.Type);
  e.Position[2] += 50.0f;
  LaunchTumble(e, coffin ? kCoffinThrow : kGateThrow);
  // The second coffin chunk and the first gate chunk switch from SubType 0 to 1 and get a random
  // extra on top of the speed from LaunchTumble, so this has to follow the launch. A gate chunk
  // made with SubType 2 is reduced to 0.6 of its size instead.
  if ((e.Type == assets::MODEL_STONE_COFFIN + 1 || e.Type == assets::MODEL_GATE) && e.SubType == 0) {
    e.SubType = 1;
    e.VerticalSpeed += RandomOf(5);
  } else if (!coffin && e.SubType == 2) {
    e.Scale *= 0.6f;
  }
  FreshAngles(e);
}

bool StepChunk(OBJECT& e, int, EffectFrame&) {
  StepTumble(e, IsCoffin(e.Type) ? kCoffinFall : kGateFall);
  // On average one frame in ten leaves a puff of smoke.
  if (client::Rand() % 10 == 0) GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SMOKE + 1, e.Position, e.Angle, kWhite, 0, 1.0f);
  return true;
}

}  // namespace siege_stones

void RegisterSiegeCatapultStones() {
  namespace s = siege_stones;
  for (int type : {assets::MODEL_FLY_BIG_STONE1, assets::MODEL_FLY_BIG_STONE2}) {
    SetEffectSetup(type, s::SetUpStone);
    SetEffectStep(type, s::StepStone);
  }
  // The second chunk of each kind is addressed as the first id plus one, here and in IsCoffin, so
  // those ids must stay next to each other.
  for (int type : {assets::MODEL_STONE_COFFIN, assets::MODEL_STONE_COFFIN + 1, assets::MODEL_GATE, assets::MODEL_GATE + 1}) {
    SetEffectSetup(type, s::SetUpChunk);
    SetEffectStep(type, s::StepChunk);
  }
}

}  // namespace qx::world::effects
