/*
 * Gives each arrow type, a protective aura and a falling bolt one set-up and one per-frame step,
 * and files both with the effect pool under the type number. A set-up leaves lifetime, direction,
 * speeds and shot counter in the OBJECT, and the step picks them up from there, so the OBJECT's
 * fields carry the state between frames. The steps add trails, sprites and terrain light, and most
 * then call UpdateMissileHit. The plain arrow's subtypes 3 and 4, the tanker bolt, the aura and
 * the falling bolt do without that hit test.
 */
#include "world/effects/ArrowEffects.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"

namespace qx::world::effects {

namespace {

// Tested against the terrain attribute under the arrow: where this bit is set, subtypes 3 and 4 of
// the plain arrow are not stopped by the ground.
constexpr uint16_t kNoStickBit = 0x0008;

// Gives whole numbers from 0 to n - 1 as a float; n must not be zero, since it is the divisor.
float ArrowRandom(int n) { return static_cast<float>(client::Rand() % n); }

// Reads the local player's counter whoever fired the arrow, and falls back to 0 while no character
// attributes are loaded.
uint16_t HeroShotCounter() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->ShotCounter : 0; }

// From the shooter's body to its hand, turned by the heading.
void MoveToTheHand(OBJECT& e) {
  // The offset is turned by Angle as it stands now, so a set-up that also tilts the arrow has to
  // call this first, as LaunchArrow does before its tanker branch.
  client::Matrix34 m;
  client::EulerDegreesToMatrix(e.Angle, m);
  const float hand[3] = {-10.0f, -60.0f, 135.0f};
  float p[3];
  client::RotateVector(hand, m, p);
  for (int i = 0; i < 3; ++i) e.Position[i] += p[i];
}

void TerrainLightAt(const OBJECT& e, float r, float g, float b, int radius) {
  const float c[3] = {r, g, b};
  CharacterEffectServices().AddTerrainLight(e.Position[0], e.Position[1], c, radius);
}

// Centres the scatter on the effect in whole steps: a width of 32 gives offsets from -16 to 15, a
// width of 16 from -8 to 7.
void ScatteredPoint(const OBJECT& e, int x, int y, int z, float out[3]) {
  out[0] = e.Position[0] + ArrowRandom(x) - static_cast<float>(x / 2);
  out[1] = e.Position[1] + ArrowRandom(y) - static_cast<float>(y / 2);
  out[2] = e.Position[2] + ArrowRandom(z) - static_cast<float>(z / 2);
}

// One turn value taken from the world clock, with the fraction dropped: 12345 ms gives 1234.
// Callers pass it once as it is and once negated, so two stacked sprites turn against each other.
float SpinRotation() { return static_cast<float>(static_cast<int64_t>(client::WorldTimeMs * 0.1)); }

// Shared by nine arrow types. The common start comes first, then speed and scale by type, then the
// subtype extras, which may overwrite what the earlier branches set. Steel, saw and tanker arrows
// keep the BlendMesh they arrive with.
void LaunchArrow(OBJECT& e, const EffectSpawnArgs&) {
  switch (e.Type) {
    case assets::MODEL_ARROW: e.BlendMesh = 1; break;
    case assets::MODEL_ARROW_NATURE: e.BlendMesh = -2; break;
    case assets::MODEL_ARROW_THUNDER: case assets::MODEL_ARROW_LASER: case assets::MODEL_ARROW_V: case assets::MODEL_ARROW_WING: e.BlendMesh = 0; break;
    default: break;
  }
  e.PlaySpeed = 1.0f;
  e.LifeTime = {30.0, 30.0};
  MoveToTheHand(e);
  if (e.Type == assets::MODEL_ARROW_WING) {
    e.Scale = 1.8f;
    e.Direction[1] = -50.0f;
    e.VerticalSpeed = -10.0f;
  } else if (e.Type == assets::MODEL_ARROW_TANKER) {
    e.Angle[0] -= 18.0f;
    e.Scale = 1.0f;
    e.Direction[1] = -42.0f;
    e.Direction[2] = 4.0f;
  } else {
    e.Scale = 0.8f;
    e.Direction[1] = -70.0f;
  }
  // Comes after the move to the hand and the tanker's tilt, so the piercing glow is spawned with
  // the arrow's final position and angle. It takes the arrow as its owner.
  if (e.SubType == 2) {
    SpawnEffect(assets::MODEL_PIERCING, e.Position, e.Angle, e.Light, 0, &e);
    e.HitDelay = 0;
    e.Flag = 1;
  }
  if (e.Type == assets::MODEL_ARROW_NATURE && e.SubType == 1)
    GetEffectSpawner().SpawnJointKeyed(32132, e.Position, e.Position, e.Angle, 13, &e, 20.0f, 40, 0, 0, -1, false);
  if (e.Type == assets::MODEL_ARROW && (e.SubType == 3 || e.SubType == 4)) {
    e.LifeTime = {40.0, 40.0};
    e.Scale = 1.5f;
    // For subtypes 3 and 4 this holds 3.3 to 9.9. StepPlainArrow uses it as the pitch speed of
    // subtype 3, not as a change of height.
    e.VerticalSpeed = (ArrowRandom(100) + 50.0f) / 15.0f;
    if (Hero != nullptr) std::copy(Hero->Object.Position, Hero->Object.Position + 3, e.StartPosition);
    if (e.SubType == 3) {
      // Subtype 3 starts at a pitch of -45 to -64 and is turned towards 50 by its step. At 5
      // degrees a tick, a start of -45 gets there in 19 ticks. Subtype 4 keeps its pitch of -10.
      e.Direction[1] = -(ArrowRandom(30) + 50.0f);
      e.Angle[0] = -(ArrowRandom(20) + 45.0f);
    } else {
      e.Direction[1] = -(ArrowRandom(15) + 55.0f);
      e.Angle[0] = -10.0f;
    }
  }
  // Kept on the arrow because the player's counter may move on with later shots while this one is
  // still flying.
  e.SkillSerial = HeroShotCounter();
}

void LaunchBomb(OBJECT& e, const EffectSpawnArgs&) {
  e.PlaySpeed = 1.0f;
  MoveToTheHand(e);
  e.LifeTime = {40.0, 40.0};
  e.BlendMesh = 0;
  e.Scale = 1.0f;
  e.Direction[1] = -30.0f;
  e.VerticalSpeed = -10.0f;
  // Makes the hit due at once as for other piercing arrows, but spawns no glow.
  if (e.SubType == 2) {
    e.HitDelay = 0;
    e.Flag = 1;
  }
  e.SkillSerial = HeroShotCounter();
}

bool StepPlainArrow(OBJECT& e, int, EffectFrame& f) {
  const float c[3] = {0.8f * f.flicker, 0.5f * f.flicker, 0.2f * f.flicker};
  CharacterEffectServices().AddTerrainLight(e.Position[0], e.Position[1], c, 2);
  IEffectSpawner& spawn = GetEffectSpawner();
  // These two subtypes return before UpdateMissileHit, so they fly and land without a hit test
  // here.
  if (e.SubType == 3 || e.SubType == 4) {
    if (e.SubType == 3) e.Angle[0] += static_cast<float>(client::ScaleByFrameTime(e.VerticalSpeed));
    e.Angle[0] = std::min(e.Angle[0], 50.0f);
    const float g = GetTerrainHeight(e.Position[0], e.Position[1]);
    // An arrow that has sunk below the terrain is lifted to 10 above it and loses its direction,
    // which leaves it standing there. Subtype 3 goes on pitching until it reaches 50, even after
    // it has landed.
    if ((GetTerrainAttribute(e.Position[0], e.Position[1]) & kNoStickBit) == 0 && g > e.Position[2]) {
      e.Position[2] = g + 10.0f;
      e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
    }
    spawn.SpawnParticlePaced(32071, e.Position, e.Angle, c, 5, 1.0f);
    return true;
  }
  if (e.SubType == 5) {
    const float green[3] = {0.1f * f.flicker, 0.6f * f.flicker, 0.3f * f.flicker};
    spawn.SpawnParticlePaced(32071, e.Position, e.Angle, green, 0, 1.0f);
  } else {
    spawn.SpawnParticlePaced(32071, e.Position, e.Angle, c, 0, 1.0f);
  }
  UpdateMissileHit(e);
  return true;
}

// The whole step for the steel, thunder, laser, V and saw arrows, which add no trail of their own
// here.
bool StepHitOnly(OBJECT& e, int, EffectFrame&) {
  UpdateMissileHit(e);
  return true;
}

bool StepNatureArrow(OBJECT& e, int, EffectFrame& f) {
  IEffectSpawner& spawn = GetEffectSpawner();
  const float r = SpinRotation();
  if (e.SubType == 1) {
    const float c[3] = {0.1f, 0.4f, 0.1f};
    spawn.SpawnSprite(32066, e.Position, 0.3f, c, &e, r, 0);
    spawn.SpawnSprite(32066, e.Position, 0.7f, c, &e, -r, 0);
    TerrainLightAt(e, 0.2f * f.flicker, 0.8f * f.flicker, 0.2f * f.flicker, 2);
    e.Angle[1] += static_cast<float>(client::ScaleByFrameTime(60.0));
    // Of the counts above 25 just the even ones pass: 26, 28, 30. Each of them asks for two flares
    // around the arrow.
    if (static_cast<uint32_t>(e.TickCount) > 25 && e.TickCount % 2 == 0) {
      const float flare[3] = {0.4f, 1.0f, 0.2f};
      for (int i = 0; i < 2; ++i) {
        float p[3];
        ScatteredPoint(e, 32, 64, 32, p);
        spawn.SpawnParticlePaced(32131, p, e.Angle, flare, 5, 0.2f);
      }
    }
  } else {
    spawn.SpawnSprite(32066, e.Position, 0.5f, e.Light, &e, r, 0);
    spawn.SpawnSprite(32066, e.Position, 1.0f, e.Light, &e, -r, 0);
    for (int i = 0; i < 4; ++i) {
      float p[3];
      ScatteredPoint(e, 32, 64, 32, p);
      // Picks one of three neighbouring particle types, 32126 to 32128, anew for each of the four
      // points.
      spawn.SpawnParticlePaced(32126 + client::Rand() % 3, p, e.Angle, e.Light, 0, 1.0f);
    }
    e.Angle[1] += static_cast<float>(client::ScaleByFrameTime(30.0));
    TerrainLightAt(e, 0.6f * f.flicker, 0.8f * f.flicker, 0.8f * f.flicker, 2);
  }
  UpdateMissileHit(e);
  return true;
}

bool StepWingArrow(OBJECT& e, int, EffectFrame& f) {
  IEffectSpawner& spawn = GetEffectSpawner();
  const float r = SpinRotation();
  spawn.SpawnSprite(32066, e.Position, 0.5f, e.Light, &e, r, 0);
  spawn.SpawnSprite(32066, e.Position, 1.0f, e.Light, &e, -r, 0);
  for (int i = 0; i < 4; ++i) {
    float p[3];
    ScatteredPoint(e, 16, 16, 16, p);
    spawn.SpawnParticlePaced(32214, p, e.Angle, e.Light, 1, 1.0f);
  }
  spawn.SpawnParticlePaced(32101, e.Position, e.Angle, e.Light, 0, 1.0f);
  TerrainLightAt(e, 0.6f * f.flicker, 0.8f * f.flicker, 0.8f * f.flicker, 2);
  UpdateMissileHit(e);
  return true;
}

bool StepBombArrow(OBJECT& e, int, EffectFrame& f) {
  IEffectSpawner& spawn = GetEffectSpawner();
  const float r = SpinRotation();
  const float c[3] = {1.0f, 0.6f, 0.4f};
  spawn.SpawnSprite(32002, e.Position, 1.0f, c, &e, r, 0);
  spawn.SpawnSprite(32002, e.Position, 2.0f, c, &e, -r, 0);
  for (int i = 0; i < 4; ++i) {
    float p[3];
    ScatteredPoint(e, 16, 16, 16, p);
    spawn.SpawnParticlePaced(32214, p, e.Angle, e.Light, 1, 1.0f);
  }
  // The height moves by the present speed before the pull is added: over whole ticks from -10, the
  // bomb sinks 10, then 11, then 12.
  e.Position[2] += static_cast<float>(client::ScaleByFrameTime(e.VerticalSpeed));
  e.VerticalSpeed -= static_cast<float>(client::ScaleByFrameTime(1.0));
  const float g = GetTerrainHeight(e.Position[0], e.Position[1]);
  // The bomb is set back on the ground and keeps 0.4 of its speed, upwards. Falling at -15 it
  // rebounds at 6, and its forward speed drops from -30 to -12, then to -4.8 on the next bounce.
  if (e.Position[2] < g) {
    e.Position[2] = g;
    e.VerticalSpeed *= -0.4f;
    e.Direction[1] *= 0.4f;
  }
  if (e.LifeTime.Passes(1)) {
    SpawnSparkBurst(e.Position, true, 0);
    // Targets are sent just for bombs the local player owns, so a bomb seen from another character
    // bursts without reporting hits. Subtype 99 also bursts without sending. The serial is the one
    // stored at launch.
    if (Hero != nullptr && e.Owner == &Hero->Object && e.SubType != 99)
      SendSkillHitTargets(e.Skill, e.Position, 100.0f, e.SkillSerial, static_cast<uint16_t>(e.CharacterIndex), 0);
  }
  TerrainLightAt(e, 0.6f * f.flicker, 0.8f * f.flicker, 0.8f * f.flicker, 2);
  UpdateMissileHit(e);
  return true;
}

// Writes red into the bolt's own Light and uses the same colour for the terrain, so both stay
// alike.
bool StepTankerBolt(OBJECT& e, int, EffectFrame&) {
  e.Light[0] = 1.0f;
  e.Light[1] = e.Light[2] = 0.0f;
  CharacterEffectServices().AddTerrainLight(e.Position[0], e.Position[1], e.Light, 2);
  return true;
}

// An aura riding on a character while it lives and can be hit.
void SetUpProtect(OBJECT& e, const EffectSpawnArgs&) {
  // Far longer than an arrow's 30, which leaves the ending to the owner check in StepProtect.
  e.LifeTime = {10000.0, 10000.0};
  e.PlaySpeed = 0.3f;
  e.BlendMesh = 0;
}

bool StepProtect(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  // The aura goes as soon as it has no owner, or the owner is dead or cannot be targeted. The cast
  // above checks nothing, so Owner must be null or point to an OBJECT.
  if (owner == nullptr || !owner->Live || !owner->Targetable) {
    e.Live = 0;
    return true;
  }
  e.BlendMeshLight = 1.3f;
  std::copy(owner->Position, owner->Position + 3, e.Position);
  e.Angle[2] += static_cast<float>(client::ScaleByFrameTime(10.0));
  return true;
}

// The heavy bolt coming down on its target; the light argument is its aim point.
void SetUpTankerHit(OBJECT& e, const EffectSpawnArgs& a) {
  e.LifeTime = {100.0, 100.0};
  e.Scale = 1.0f;
  e.Light[0] = e.Light[1] = e.Light[2] = 1.0f;
  // The incoming angle is saved here because subtypes 0 to 2 replace Angle below.
  if (a.angle != nullptr) std::copy(a.angle, a.angle + 3, e.AuxVector);
  if (a.position != nullptr) std::copy(a.position, a.position + 3, e.StartPosition);
  const float headings[3] = {90.0f, -90.0f, 0.0f};
  // The range test also guards the headings table: subtype 0 faces 90, 1 faces -90 and 2 faces 0.
  // Other subtypes keep the angle and direction they came with.
  if (e.SubType >= 0 && e.SubType <= 2) {
    e.Angle[0] = 40.0f, e.Angle[1] = 0.0f, e.Angle[2] = headings[e.SubType];
    e.Direction[0] = e.Direction[2] = 0.0f;
    e.Direction[1] = -80.0f;
  }
}

bool StepTankerHit(OBJECT& e, int, EffectFrame&) {
  IEffectSpawner& spawn = GetEffectSpawner();
  const float g = GetTerrainHeight(e.Position[0], e.Position[1]);
  constexpr int kLanded = 99;
  // Landing begins 80 above the terrain. From then on the bolt fades by a factor of 1.05 a tick,
  // so an Alpha of 1 needs about 48 ticks to reach 0.1, where its life is ended.
  if (e.Position[2] < g + 80.0f) {
    if (e.Alpha <= 0.1f) e.LifeTime.current = 0.0;
    e.Alpha /= static_cast<float>(client::PowTickFactor(1.05));
    e.Direction[0] = e.Direction[1] = 0.0f;
    e.Direction[2] = -30.0f;
    const float c[3] = {1.0f, 0.6f, 0.2f};
    spawn.SpawnParticlePaced(32264, e.Position, e.Angle, c, 0, 1.0f);
    // HiddenMesh doubles as the landed mark, so the ring, the ground effect and the saving of the
    // impact point happen once, while fading and shaking go on.
    if (e.HiddenMesh != kLanded) {
      SpawnGroundBurstRing(e.Position, 1);
      std::copy(e.Position, e.Position + 3, e.StartPosition);
      SpawnEffect(32240, e.Position, e.Angle, e.Light, 0, nullptr);
    }
    e.HiddenMesh = kLanded;
    // The random part runs from -0.8 to -0.1, so it is never zero and the camera is shaken anew
    // each frame the bolt is down.
    SetCameraShake(static_cast<float>((client::Rand() % 8 - 8) * 0.1 / client::PowTickFactor(2.0)));
  }
  const bool landed = e.HiddenMesh == kLanded;
  if (landed) {
    // The jitter and the larger scale serve the particles below; both are undone after them, or
    // the landed bolt would wander off.
    for (float& p : e.Position) p += static_cast<float>(client::ScaleByFrameTime(client::Rand() % 100 - 50));
    e.Scale = 2.2f;
  }
  if (e.Targetable && FindLoadedModel(e.Type) != nullptr) {
    e.Light[0] = e.Light[1] = e.Light[2] = 1.0f;
    spawn.SpawnParticlePaced(32072, e.Position, e.Angle, e.Light, 8, e.Scale - 0.4f, &e);
    spawn.SpawnParticlePaced(32101, e.Position, e.Angle, e.Light, 38, e.Scale, &e);
    // Light is changed between the calls: the first two particles are white, the third orange.
    e.Light[1] = 0.4f, e.Light[2] = 0.0f;
    spawn.SpawnParticlePaced(32072, e.Position, e.Angle, e.Light, 9, e.Scale - 0.4f, &e);
  }
  if (landed) {
    e.Scale = 1.0f;
    // Returns the bolt to the impact point saved on landing, which also cancels any movement made
    // since.
    std::copy(e.StartPosition, e.StartPosition + 3, e.Position);
  }
  TerrainLightAt(e, 1.0f, 0.0f, 0.0f, 4);
  return true;
}

}  // namespace

void RegisterArrowEffects() {
  SetEffectSetup(393, SetUpProtect);
  SetEffectStep(393, StepProtect);
  SetEffectSetup(403, SetUpTankerHit);
  SetEffectStep(403, StepTankerHit);
  // The tanker bolt shares LaunchArrow with the others but gets its own step; the bomb has both to
  // itself.
  for (int type : {assets::MODEL_ARROW, assets::MODEL_ARROW_STEEL, assets::MODEL_ARROW_THUNDER, assets::MODEL_ARROW_LASER, assets::MODEL_ARROW_V, assets::MODEL_ARROW_SAW, assets::MODEL_ARROW_NATURE, assets::MODEL_ARROW_WING,
                   assets::MODEL_ARROW_TANKER})
    SetEffectSetup(type, LaunchArrow);
  SetEffectSetup(assets::MODEL_ARROW_BOMB, LaunchBomb);
  SetEffectStep(assets::MODEL_ARROW, StepPlainArrow);
  for (int type : {assets::MODEL_ARROW_STEEL, assets::MODEL_ARROW_THUNDER, assets::MODEL_ARROW_LASER, assets::MODEL_ARROW_V, assets::MODEL_ARROW_SAW}) SetEffectStep(type, StepHitOnly);
  SetEffectStep(assets::MODEL_ARROW_NATURE, StepNatureArrow);
  SetEffectStep(assets::MODEL_ARROW_WING, StepWingArrow);
  SetEffectStep(assets::MODEL_ARROW_BOMB, StepBombArrow);
  SetEffectStep(assets::MODEL_ARROW_TANKER, StepTankerBolt);
}

}  // namespace qx::world::effects
