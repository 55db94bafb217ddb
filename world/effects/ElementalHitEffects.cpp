/*
 * Sets up and steps five kinds of elemental hit model, with SubType choosing the behaviour inside
 * a kind. A set-up fills in life, scale, angles and direction; the steps change them frame by
 * frame and return true, so the common tail still moves and ages the effect. Falling fire is
 * carried by that tail while its step watches the ground and turns the fall into a burst. The
 * frozen block and the shield copy their position from Owner instead. Setting Live to 0 ends an
 * effect early, though the rest of its step may still run.
 */
#include "world/effects/ElementalHitEffects.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/RuzoruWorlds.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/character/StanceActions.h"
#include "world/CameraShake.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"

namespace qx::world::effects {

namespace elemental_hits {

constexpr int kFrozenBuff = 57;
// Over a cell with this bit the subtype 4 fire falls on through the ground level, and the bouncing
// one bursts at once.
constexpr uint16_t kGapBit = 0x0008;
constexpr int kWingOfStormItem = 7997;
constexpr float kThrowReach = 200.0f;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr float kGreen[3] = {0.1f, 0.5f, 0.1f};

void SetLife(OBJECT& e, double life) { e.LifeTime = {life, life}; }
void SetVec(float v[3], float x, float y, float z) { v[0] = x, v[1] = y, v[2] = z; }

void SmokeAround(const OBJECT& e, bool paced) {
  const float p[3] = {e.Position[0] + RandomOf(64) - 32.0f, e.Position[1] + RandomOf(64) - 32.0f,
                      e.Position[2] + RandomOf(128) + 32.0f};
  if (paced)
    GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SMOKE, p, e.Angle, e.Light, 0, 1.0f);
  else
    GetEffectSpawner().SpawnParticle(assets::BITMAP_SMOKE, p, e.Angle, e.Light, 0, 1.0f);
}

// ---- Ice ------------------------------------------------------------------

void SetUpIce(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) {
    SetLife(e, 50.0);
    e.Scale = 0.8f;
    e.PlaySpeed = 1.0f;
    e.Angle[0] = 0.0f;
    e.BlendMesh = 0;
  } else if (e.SubType == 1 || e.SubType == 2) {
    SetLife(e, 20.0);
    e.Scale = 0.8f;
    e.Angle[0] = -20.0f;
    e.BlendMesh = 0;
    e.BlendMeshLight = 0.5f;
    e.VerticalSpeed = 5.0f;
    SetVec(e.AuxVector, 0.0f, 0.0f, RandomOf(360));
    // The puffs come before Light is changed below, so they keep the light the effect was spawned
    // with.
    for (int i = 0; i < 3; ++i) SmokeAround(e, false);
    SetVec(e.Light, 0.4f, 0.3f, 0.2f);
    AddEffectLight(e, e.Light[0], e.Light[1], e.Light[2], 2);
    std::copy(e.Position, e.Position + 3, e.StartPosition);
  }
}

// A frozen owner in a walking or (for monsters) moving pose shows the block
// without its inner mesh.
bool OwnerMoves(const OBJECT& owner) {
  const int a = owner.CurrentAction;
  if (owner.Type == MODEL_PLAYER) return (a >= 15 && a <= 37) || a == 74 || a == 75 || a == 259 || a == 260;
  return a == 2;
}

bool StepIce(OBJECT& e, int, EffectFrame& f) {
  if (e.SubType == 0) {
    // The animation is held from frame 5 on and the ice fades by 0.05 a tick, so an Alpha of 1 is
    // used up after some twenty ticks.
    if (e.AnimationFrame >= 5.0f) {
      e.PlaySpeed = 0.0f;
      if (client::Rand() % 2 == 0) SmokeAround(e, true);
      e.Alpha -= TickScaled(0.05);
      if (e.Alpha < 0.0f) e.Live = 0;
    }
    AddEffectLight(e, -0.4f * f.flicker, -0.3f * f.flicker, -0.2f * f.flicker, 2);
    return true;
  }
  if (e.SubType != 1 && e.SubType != 2) return true;
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  // While the buff lasts, the life is set back to 10 each frame and cannot run out. Once the buff
  // or the owner is gone nothing refills it: the block stays at the last copied spot for at most
  // ten more ticks, in which Alpha drops by about 0.5.
  if (owner->Live != 0 && owner->Buffs.HasBuff(kFrozenBuff)) {
    if (OwnerMoves(*owner)) {
      e.HiddenMesh = -2;
      e.AnimationFrame = e.PriorAnimationFrame = 0.0f;
    } else {
      e.HiddenMesh = -1;
    }
    std::copy(owner->Position, owner->Position + 3, e.Position);
    e.AnimationFrame = std::min(e.AnimationFrame, 4.0f);
    SetLife(e, 10.0);
  } else {
    e.Alpha -= TickScaled(0.05);
  }
  if (e.SubType == 1) {
    // A particle circles the owner at 60 units; 20 degrees a tick makes a full turn in 18 ticks.
    // VerticalSpeed serves here as a height, swinging between 10 and 50 about every 628 ms. The
    // circle follows the owner even while the block is fading.
    e.AuxVector[2] += TickScaled(20.0);
    e.VerticalSpeed = static_cast<float>(std::sin(client::WorldTimeMs * 0.01) * 20.0 + 30.0);
    const float reach[3] = {60.0f, 0.0f, 0.0f};
    float d[3];
    TurnByAngles(e.AuxVector, reach, d);
    const float p[3] = {owner->Position[0] + d[0], owner->Position[1] + d[1],
                        owner->Position[2] + d[2] + e.VerticalSpeed};
    GetEffectSpawner().SpawnParticlePaced(32073, p, e.Angle, kWhite, 10, 2.0f);
  }
  return true;
}

// ---- Fire -----------------------------------------------------------------

void LiftFromAbove(OBJECT& e, float height) {
  // The sideways start makes up for the tilt: where the fall is turned by the 20-degree angle, 400
  // units of height drift 400 * tan 20, about 146, which is the offset when RandomOf gives 16.
  e.Position[0] += RandomOf(32) + 130.0f;
  e.Position[2] += height;
  SetVec(e.Angle, 0.0f, 20.0f, 0.0f);
}

// Subtypes 0, 2, 4 and 6 to 8 fall, 3 burns as it drifts, 5 bounces and 9 is the comet. The
// default case takes in subtype 1, which StepFire sends back to its owner.
void SetUpFire(OBJECT& e, const EffectSpawnArgs& a) {
  e.BlendMesh = 1;
  switch (e.SubType) {
    case 0: case 2:
      SetLife(e, 40.0);
      e.Scale = (RandomOf(8) + 10.0f) * 0.1f;
      if (e.SubType == 0) LiftFromAbove(e, 400.0f);
      SetVec(e.Direction, 0.0f, 0.0f, -50.0f);
      return;
    case 3:
      SetLife(e, 80.0);
      e.Scale = 0.3f;
      SetVec(e.Direction, 0.0f, -12.0f, 0.0f);
      return;
    case 4:
      SetLife(e, 40.0);
      e.Scale = (RandomOf(10) + 15.0f) * 0.1f;
      LiftFromAbove(e, 400.0f);
      e.Direction[0] = 0.0f;
      e.Direction[1] = -(RandomOf(20) + 10.0f);
      e.Direction[2] = -(RandomOf(10) + 20.0f);
      return;
    case 5:
      SetLife(e, 40.0);
      SetVec(e.Direction, 0.0f, -30.0f, 0.0f);
      e.VerticalSpeed = 5.0f;
      return;
    case 6: case 7: case 8: {
      SetLife(e, 40.0);
      e.Scale = (RandomOf(8) + 15.0f) * 0.1f;
      if (e.SubType == 8) {
        e.Position[2] += RandomOf(300) + 500.0f;
      } else {
        e.Position[0] += RandomOf(100) + 200.0f;
        e.Position[1] += RandomOf(100) - 50.0f;
        e.Position[2] += RandomOf(300) + 500.0f;
      }
      SetVec(e.Direction, 0.0f, 0.0f, -RandomOf(50) - 50.0f);
      e.HiddenMesh = -2;
      e.CharacterIndex = -1;
      // For these three subtypes the caller's characterIndex carries the play speed, so the
      // effect's own CharacterIndex is set to -1 instead.
      e.PlaySpeed = static_cast<float>(a.characterIndex);
      // AuxVector is the tilt of the fall. It must be filled before the joint below is spawned
      // with it as angle, and FallingFire copies it into Angle every frame. Subtype 8 leans less,
      // as it starts with no sideways offset.
      SetVec(e.AuxVector, 0.0f, e.SubType == 8 ? RandomOf(5) + 5.0f : 20.0f, 0.0f);
      if (e.SubType != 7)
        GetEffectSpawner().SpawnJoint(assets::BITMAP_SMOKE, e.Position, e.Position, e.AuxVector, 0, &e,
                                      e.SubType == 6 ? 100.0f : 60.0f);
      return;
    }
    case 9:
      SetLife(e, 600.0);
      e.Scale = (RandomOf(10) + 20.0f) * 0.13f;
      e.Position[0] += RandomOf(32) + 130.0f;
      e.Position[2] += RandomOf(32) + 400.0f;
      e.Direction[0] = 0.0f;
      e.Direction[1] = -RandomOf(5) - 8.0f;
      e.Direction[2] = -RandomOf(10) - 10.0f;
      e.BlendMeshLight = 0.0f;
      SetVec(e.Angle, 0.0f, 0.0f, 0.0f);
      return;
    default:
      SetLife(e, 60.0);
      e.Scale = (RandomOf(4) + 8.0f) * 0.1f;
      e.Position[2] += 120.0f;
      SetVec(e.Direction, 0.0f, -50.0f, 0.0f);
      return;
  }
}

// The characters near a landing meteor strike reel (or stand, on the wing
// that keeps them steady); the hero never does.
void ThrowCharactersNear(const OBJECT& e) {
  for (int i = 0; i < kMaxCharacters; ++i) {
    CHARACTER* c = GetCharacter(i);
    if (c == nullptr || c == Hero) continue;
    OBJECT& o = c->Object;
    if (o.Live == 0 || o.Targetable == 0 || !c->DieTimer.Passes(0)) continue;
    // Height does not count: a character 120 away in x and 150 in y is at 192 and is thrown,
    // however high it stands.
    if (std::hypot(o.Position[0] - e.Position[0], o.Position[1] - e.Position[1]) > kThrowReach) continue;
    if (o.Type == MODEL_PLAYER && c->Helper.Type == kWingOfStormItem)
      SetCharacterIdleAction(*c, o);
    else
      SetObjectAction(o, o.Type == MODEL_PLAYER ? 230 : 5, 1);
  }
}

// Moves the fire to the given height, bursts it and ends it. Direction is cleared because StepFire
// still returns true and the common tail would otherwise carry the fire past the landing point.
// FireGlow also runs once more on this frame.
void FireLanding(OBJECT& e, float ground) {
  e.Position[2] = ground;
  SetVec(e.Direction, 0.0f, 0.0f, 0.0f);
  const float p[3] = {e.Position[0], e.Position[1], e.Position[2] + 80.0f};
  const float* colour = kWhite;
  if (e.SubType >= 6) {
    const float none[3] = {0.0f, 0.0f, 0.0f};
    const float green[3] = {0.0f, 0.5f, 0.0f};
    SpawnEffect(411, e.Position, none, green, 2, &e, 30);
    const int n = e.SubType == 6 ? 15 : e.SubType == 7 ? 7 : 5;
    for (int i = 0; i < n; ++i) {
      const float q[3] = {e.Position[0] + RandomOf(160) - 80.0f, e.Position[1] + RandomOf(160) - 100.0f,
                          e.Position[2] + 50.0f};
      GetEffectSpawner().SpawnParticle(assets::BITMAP_SMOKE, q, e.Angle, kGreen, 11, (RandomOf(32) + 80.0f) * 0.025f);
    }
    if (e.SubType == 6) StoneShower(e, kGreen);
    audio::PlaySoundEffect(143);
    colour = kGreen;
  } else {
    StoneShower(e, e.Light);
  }
  GetEffectSpawner().SpawnParticle(assets::BITMAP_EXPLOTION, p, e.Angle, colour, 0, 1.0f);
  e.Live = 0;
}

void FallingFire(OBJECT& e) {
  const float g = GroundUnder(e.Position);
  if (e.SubType == 4) {
    // Over a gap cell there is no ground to hit: the fire falls to below -200 and bursts there,
    // with no shake and nobody thrown.
    if ((CellAttributeUnder(e.Position) & kGapBit) != 0) {
      if (e.Position[2] < -200.0f) FireLanding(e, e.Position[2]);
    } else if (g > e.Position[2]) {
      // The shake is never zero: remainders of 0 to 3 give -0.4 to -0.1, so a 1 gives -0.3.
      SetCameraShake(static_cast<float>(client::Rand() % 4 - 4) * 0.1f);
      ThrowCharactersNear(e);
      FireLanding(e, g);
    }
    return;
  }
  if (e.SubType >= 6) {
    IEffectSpawner& s = GetEffectSpawner();
    const float blue[3] = {0.5f, 0.5f, 1.0f};
    s.SpawnSprite(32002, e.Position, 3.0f, blue, &e, 0.0f, 0);
    s.SpawnSprite(32114, e.Position, 3.0f, kWhite, &e, RandomOf(360), 1);
    s.SpawnSprite(32114, e.Position, 4.0f, e.Light, &e, RandomOf(360), 0);
    std::copy(e.AuxVector, e.AuxVector + 3, e.Angle);
  }
  // In a Ruzoru world the fire lands 50 units higher: over ground at 170 it bursts once it is
  // below 220 and is placed at 220.
  const float ground = g + (IsRuzoruWorld() ? 50.0f : 0.0f);
  if (ground > e.Position[2]) FireLanding(e, ground);
}

// The bouncing fireball runs its own glow and skips the common one.
void BouncingFire(OBJECT& e, float f) {
  // The bounce is driven here through VerticalSpeed, apart from Direction. From the starting speed
  // of 5 the ball climbs 5, 3 and 1 in whole ticks and then starts to drop.
  e.Position[2] += TickScaled(e.VerticalSpeed);
  e.VerticalSpeed -= TickScaled(2.0);
  const float g = GroundUnder(e.Position);
  if (g > e.Position[2]) {
    // Each bounce restarts the climb at 10, halves the forward speed and enlarges the ball: -30
    // becomes -15, then -7.5, while a Scale of 1 grows to 1.1, then 1.21.
    e.VerticalSpeed = 10.0f;
    e.Position[2] += 10.0f;
    e.Direction[1] *= 0.5f;
    e.Scale *= 1.1f;
  }
  // The burst is made as the life enters its last tick, because the common tail frees a used-up
  // effect without one.
  if (e.LifeTime.Passes(1) || (CellAttributeUnder(e.Position) & kGapBit) != 0) {
    e.Position[2] = g;
    SetVec(e.Direction, 0.0f, 0.0f, 0.0f);
    const float p[3] = {e.Position[0], e.Position[1], g + 80.0f};
    GetEffectSpawner().SpawnParticle(assets::BITMAP_EXPLOTION, p, e.Angle, kWhite, 0, 1.0f);
    StoneShower(e, e.Light);
    e.Live = 0;
  }
  e.HiddenMesh = 0;
  e.BlendMeshLight = 0.0f;
  const float c[3] = {f, 0.1f * f, 0.0f};
  AddEffectLight(e, c[0], c[1], c[2], 2);
  if (client::Rand() % 5 != 0) GetEffectSpawner().SpawnParticlePaced(32265, e.Position, e.Angle, c, 0, 1.0f);
}

// False when the comet reached the ground (no glow then).
bool Comet(OBJECT& e) {
  IEffectSpawner& s = GetEffectSpawner();
  s.SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, e.Direction, 36, 1.0f + e.Scale);
  s.SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, e.Direction, 37, 2.0f + e.Scale);
  SetVec(e.Light, 1.0f, 0.2f, 0.2f);
  AddEffectLight(e, e.Light[0], e.Light[1], e.Light[2], 4);
  if (GroundUnder(e.Position) > e.Position[2]) {
    e.Live = 0;
    return false;
  }
  return true;
}

void FireGlow(OBJECT& e, int slot, float f) {
  const int s = e.SubType;
  e.BlendMeshLight = (s == 0 || s == 6 || s == 7) ? (RandomOf(4) + 4.0f) * 0.1f : 0.0f;
  if (s == 3) e.HiddenMesh = 0;
  const bool green = s >= 6 && s <= 8;
  // The second colour gets a tenth of the first: at a flicker of 0.8 ordinary fire gives (0.8,
  // 0.08, 0), and subtypes 6 to 8 swap the two for a green glow.
  const float c[3] = {green ? 0.1f * f : f, green ? f : 0.1f * f, 0.0f};
  AddEffectLight(e, c[0], c[1], c[2], 2);
  IEffectSpawner& spawner = GetEffectSpawner();
  if (s == 6 || s == 7) {
    for (int i = 0; i < 2; ++i) {
      const float p[3] = {e.Position[0] + RandomOf(50) - 25.0f, e.Position[1], e.Position[2]};
      spawner.SpawnParticlePaced(assets::BITMAP_FIRE, p, e.Angle, c, 5, 1.0f);
    }
  } else if (s == 3) {
    float d[3];
    // The pool slot goes into the seed, so flames in different slots do not wander in step.
    SmoothRandomDirection(static_cast<double>(slot) * 5371.0, d, 1.0f);
    const float p[3] = {e.Position[0] + 50.0f * d[0], e.Position[1] + 50.0f * d[1], e.Position[2] + 50.0f * d[2]};
    const float none[3] = {0.0f, 0.0f, 0.0f};
    spawner.SpawnParticlePaced(assets::BITMAP_FIRE, p, none, kWhite, 8, 2.5f * e.Scale);
    spawner.SpawnSprite(32114, p, 3.0f * e.Scale, kWhite, nullptr, RandomOf(360), 0);
  } else {
    spawner.SpawnParticlePaced(assets::BITMAP_FIRE, e.Position, e.Angle, c, 5, 1.0f);
  }
}

bool StepFire(OBJECT& e, int slot, EffectFrame& f) {
  switch (e.SubType) {
    case 0: case 2: case 4: case 6: case 7: case 8:
      FallingFire(e);
      break;
    case 5:
      BouncingFire(e, f.flicker);
      return true;
    case 9:
      if (!Comet(e)) return true;
      break;
    default:
      break;
  }
  FireGlow(e, slot, f.flicker);
  if (e.SubType == 1) UpdateReturnToOwner(e);
  return true;
}

// ---- Poison, shield and blood ---------------------------------------------

void SetUpPoison(OBJECT& e, const EffectSpawnArgs&) {
  e.BlendMesh = 1;
  SetLife(e, 40.0);
  e.Scale = 1.0f;
}

bool StepPoison(OBJECT& e, int, EffectFrame& f) {
  // Both values are above 1 for most of the life, 4.0 at the start, and drop below it in the last
  // ten ticks: with 5 left they are 0.5.
  e.BlendMeshLight = e.Alpha = static_cast<float>(e.LifeTime.current * 0.1);
  AddEffectLight(e, 0.3f * f.flicker, f.flicker, 0.6f * f.flicker, 2);
  return true;
}

void SetUpWarcraft(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 50.0);
  e.Scale = 0.7f;
  e.BlendMesh = e.SubType == 0 ? -3 : -4;
  SetVec(e.Angle, 0.0f, 0.0f, 45.0f);
}

bool StepWarcraft(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  // The life is not refilled here, so the shield ends after its 50 ticks even if the owner stays.
  // Angle is left alone, so it does not turn with the owner.
  std::copy(owner->Position, owner->Position + 3, e.Position);
  return true;
}

// No step is registered for blood: after this set-up it has just the common update for its ten
// ticks.
void SetUpBlood(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 10.0);
  e.BlendMesh = 0;
}

}  // namespace elemental_hits

void RegisterElementalHitEffects() {
  namespace h = elemental_hits;
  SetEffectSetup(assets::MODEL_ICE, h::SetUpIce);
  SetEffectStep(assets::MODEL_ICE, h::StepIce);
  SetEffectSetup(assets::MODEL_FIRE, h::SetUpFire);
  SetEffectStep(assets::MODEL_FIRE, h::StepFire);
  SetEffectSetup(assets::MODEL_POISON, h::SetUpPoison);
  SetEffectStep(assets::MODEL_POISON, h::StepPoison);
  SetEffectSetup(assets::MODEL_WARCRAFT, h::SetUpWarcraft);
  SetEffectStep(assets::MODEL_WARCRAFT, h::StepWarcraft);
  SetEffectSetup(assets::MODEL_BLOOD, h::SetUpBlood);
}

}  // namespace qx::world::effects
