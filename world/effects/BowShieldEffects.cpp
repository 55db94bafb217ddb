/*
 * Drives owner-bound glows and flying shots through pairs of functions: a set-up writes life,
 * scale, speed and colour into the effect, and a step later changes those same fields every frame.
 * The subtype picks the role, and some roles exist to spawn others, as subtype 0 of the autoload
 * aura feeds subtype 1. Growth, movement and fading follow ticks or the clock, not the frame
 * count. The Direction field has two uses: a base colour for the glows and a flight vector for the
 * shots.
 */
#include "world/effects/BowShieldEffects.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/effects/ArrowVolleys.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace bow_shield {

using namespace family;

constexpr int kInfinity3 = 516;
constexpr int kAutoloadBone = 47, kInfinityBone = 29;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};


// The colour is stored twice: Light is what fades, Direction keeps the untouched base that
// LightFromBase multiplies. An effect coloured here can't also use Direction for flight, because
// ForwardDirection would overwrite the base.
void SetColour(OBJECT& e, float r, float g, float b) {
  e.Light[0] = r, e.Light[1] = g, e.Light[2] = b;
  std::copy(e.Light, e.Light + 3, e.Direction);
}

// The stored base colour times k, never below black.
void LightFromBase(OBJECT& e, float k) {
  for (int i = 0; i < 3; ++i) e.Light[i] = std::max(0.0f, e.Direction[i] * k);
}

// Fading compounds on the current Light and leaves the base in Direction alone. With k 0.95 and a
// tick factor of 0.5, each frame multiplies by about 0.975, so two such frames make one full 0.95.
void ScaleLight(OBJECT& e, double k) {
  const float f = TickPow(k);
  for (float& c : e.Light) c *= f;
}

void FollowOwner(OBJECT& e) {
  if (const OBJECT* owner = OwnerOf(e)) std::copy(owner->Position, owner->Position + 3, e.Position);
}

// The point in the owner's bone, times the owner's scale, at the owner; the
// effect takes the owner's angle. False (and the effect ends) when the
// owner's model has no such bone or the owner no bone matrices.
bool PlaceOnBone(OBJECT& e, int bone, const float local[3]) {
  const OBJECT* owner = OwnerOf(e);
  const assets::BMD* model = owner != nullptr ? FindLoadedModel(owner->Type) : nullptr;
  const client::Matrix34* m = owner != nullptr ? owner->GetBoneTransform(bone) : nullptr;
  if (model == nullptr || model->NumBones <= bone || m == nullptr) {
    e.Live = 0;
    return false;
  }
  float p[3];
  client::TransformPoint(local, *m, p);
  for (int i = 0; i < 3; ++i) e.Position[i] = p[i] * owner->Scale + owner->Position[i];
  std::copy(owner->Angle, owner->Angle + 3, e.Angle);
  return true;
}


// ---- The bow auras --------------------------------------------------------

void SetUpAutoload(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 40.0);
  if (e.SubType != 1) return;
  e.Scale = 1.2f;
  SetColour(e, 1.0f, 0.8f, 0.2f);
}

bool StepAutoload(OBJECT& e, int, EffectFrame&) {
  OBJECT* owner = OwnerOf(e);
  if (e.SubType == 0) {
    // Nine glows in ten ticks, made on ticks so the pool fills alike at any frame rate.
    if (owner != nullptr && Ticking() && !e.LifeTime.PassesMultipleOf(10))
      SpawnChildEffect(assets::MODEL_ARROW_AUTOLOAD, 1, owner->Position, owner->Angle, owner->Light, owner);
    return true;
  }
  if (e.SubType != 1) return true;
  // Its last 20 ticks would be a negative colour; black is as far as it goes.
  if (Life(e) < 20.0) LightFromBase(e, static_cast<float>((Life(e) - 20.0) / 20.0));
  static constexpr float kGrip[3] = {-10.0f, 5.0f, 10.0f};
  if (!PlaceOnBone(e, kAutoloadBone, kGrip)) return true;
  // The tilt starts from the owner's angle that PlaceOnBone has just written, so these are fixed
  // offsets and not a spin that builds up from frame to frame.
  e.Angle[0] += 85.0f;
  e.Angle[1] -= 17.0f;
  e.Angle[2] += 20.0f;
  return true;
}

// The first type with subtype 0 starts the whole aura, and the other combinations are its parts.
// Lives differ: 15 ticks for MODEL_INFINITY_ARROW4, 60 for subtypes 1 to 3 of the other types
// except the first, 40 otherwise.
void SetUpInfinity(OBJECT& e, const EffectSpawnArgs&) {
  if (e.Type == assets::MODEL_INFINITY_ARROW4) {
    SetLife(e, 15.0);
    e.Scale = 1.0f;
    SetColour(e, 1.0f, 0.5f, 0.3f);
    return;
  }
  const bool lasting = e.Type != assets::MODEL_INFINITY_ARROW && e.SubType >= 1 && e.SubType <= 3;
  SetLife(e, lasting ? 60.0 : 40.0);
  if (e.Type == assets::MODEL_INFINITY_ARROW && e.SubType == 0) {
    OBJECT* owner = OwnerOf(e);
    const float* at = owner != nullptr ? owner->Position : e.Position;
    // The copy has subtype 1, so it doesn't enter this branch again and the spawning stops after
    // one round. When there is no owner, the effect's own position is used.
    SpawnChildEffect(assets::MODEL_INFINITY_ARROW, 1, at, e.Angle, e.Light, owner);
    for (int type = assets::MODEL_INFINITY_ARROW1; type <= assets::MODEL_INFINITY_ARROW4; ++type) SpawnChildEffect(type, 0, at, e.Angle, e.Light, owner);
    return;
  }
  e.Scale = 1.0f;
  SetColour(e, 1.0f, 1.0f, 1.0f);
}

bool StepInfinity(OBJECT& e, int, EffectFrame&) {
  static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
  if (e.Type == assets::MODEL_INFINITY_ARROW) {
    if (e.SubType == 1) ScaleLight(e, 0.95);
    PlaceOnBone(e, kInfinityBone, kOrigin);
    return true;
  }
  if (e.Type == assets::MODEL_INFINITY_ARROW4) {
    // Over its 15 ticks the scale grows by 1.2^15, about 15 times, while the light falls to
    // 0.9^15, about a fifth, so it swells as it dims.
    e.Scale *= TickPow(1.2);
    ScaleLight(e, 0.9);
    // Without the bone it stays where it is.
    const OBJECT* owner = OwnerOf(e);
    // The matrix is tested first because PlaceOnBone ends the effect when it is absent.
    const client::Matrix34* m = owner != nullptr ? owner->GetBoneTransform(kInfinityBone) : nullptr;
    if (m != nullptr) PlaceOnBone(e, kInfinityBone, kOrigin);
    return true;
  }
  ScaleLight(e, e.SubType == 0 ? 0.95 : 0.98);
  FollowOwner(e);
  if (e.SubType == 1) {
    // From a life of 60, the marks at 40 and 20 fall 20 and 40 ticks after the start. The owner
    // given to the new effect is this effect, not this effect's own owner.
    if (e.LifeTime.Passes(40))
      SpawnChildEffect(kInfinity3, 2, e.Position, e.Angle, e.Light, &e);
    else if (e.LifeTime.Passes(20))
      SpawnChildEffect(kInfinity3, 3, e.Position, e.Angle, e.Light, &e);
  }
  return true;
}

// ---- The shield crash -----------------------------------------------------

void SetUpShieldCrash(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 24.0);
  e.Scale = e.Type == assets::MODEL_SHIELD_CRASH && e.SubType == 2 ? 0.7f : 1.1f;
  e.VerticalSpeed = e.PlaySpeed;
  SetColour(e, 0.5f, 0.5f, 1.0f);
  if (e.Type != assets::MODEL_SHIELD_CRASH) return;
  if (e.SubType == 0) {
    // MODEL_SHIELD_CRASH2 has already left at the type check above, so the second effect never
    // spawns a third.
    if (OBJECT* owner = OwnerOf(e)) SpawnChildEffect(assets::MODEL_SHIELD_CRASH2, 0, owner->Position, owner->Angle, e.Light, owner);
  } else {
    e.HiddenMesh = 0;
  }
}

bool StepShieldCrash(OBJECT& e, int, EffectFrame&) {
  OBJECT* owner = OwnerOf(e);
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  // The base colour is multiplied by 1 at life 24, rising towards 2 at life 8, and after that by
  // life / 8 down to 0. At life 16 the factor is 1.5, so blue stands at 1.5; at life 4 it is 0.5.
  const double life = Life(e);
  if (life >= 0.0 && life < 8.0)
    LightFromBase(e, static_cast<float>(life / 8.0));
  else if (life >= 8.0 && life < 24.0)
    LightFromBase(e, static_cast<float>(1.0 - (life - 24.0) / 16.0));
  std::copy(owner->Position, owner->Position + 3, e.Position);
  if (e.Type != assets::MODEL_SHIELD_CRASH) return true;
  if (e.LifeTime.Passes(23)) {
    static constexpr float kBlue[3] = {0.3f, 0.3f, 0.8f};
    static constexpr float kRed[3] = {0.8f, 0.3f, 0.3f};
    const float* light = e.SubType == 1 ? kBlue : e.SubType == 2 ? kRed : kWhite;
    SpawnChildEffect(assets::BITMAP_SHOCK_WAVE, 9, owner->Position, owner->Angle, light, owner);
  }
  static constexpr float kFlames[3][3] = {{0.0f, 0.8f, 1.5f}, {0.0f, 1.0f, 5.0f}, {0.8f, 0.3f, 0.3f}};
  // The subtype indexes kFlames, so this range check must stay in step with the number of rows.
  if (e.SubType >= 0 && e.SubType <= 2) {
    // One flame a tick, so the pool fills alike at any frame rate.
    SpawnChildEffect(assets::MODEL_SKILL_INFERNO, e.SubType == 0 ? 2 : 10, owner->Position, e.Angle, kFlames[e.SubType], &e, 0.0f, 30,
                     true);
  }
  if (e.SubType == 0 || e.SubType == 1) {
    const float above[3] = {owner->Position[0], owner->Position[1], owner->Position[2] + 120.0f};
    Fx().SpawnParticle(assets::BITMAP_SMOKE, above, e.Angle, e.Light, 11, 2.0f);
  }
  return true;
}

// ---- The monsters' shots --------------------------------------------------

void ForwardDirection(OBJECT& e) {
  // At zero angles an effect faces along -Y. The turned vector keeps length 1, so PlaySpeed alone
  // sets the distance Fly covers in a tick.
  static constexpr float kForward[3] = {0.0f, -1.0f, 0.0f};
  TurnByAngles(e.Angle, kForward, e.Direction);
}

void SetUpIronRiderArrow(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 12.0);
  e.Scale = 0.5f;
  e.PlaySpeed = 70.0f;
  e.Light[0] = 0.8f, e.Light[1] = 1.0f, e.Light[2] = 0.8f;
  ForwardDirection(e);
  Fx().SpawnJoint(assets::BITMAP_JOINT_HEALING, e.Position, e.Position, e.Angle, 14, &e, 30.0f);
}

// Needs Direction filled by ForwardDirection first. At speed 70 and a tick factor of 0.5, one
// frame moves the effect 35 units.
void Fly(OBJECT& e) {
  const float step = TickScaled(e.PlaySpeed);
  for (int i = 0; i < 3; ++i) e.Position[i] += e.Direction[i] * step;
}

bool StepIronRiderArrow(OBJECT& e, int, EffectFrame&) {
  e.Scale *= TickPow(1.05);
  if (Life(e) < 5.0) ScaleLight(e, 0.7);
  Fly(e);
  Fx().SpawnSprite(assets::BITMAP_LIGHT + 3, e.Position, 4.0f, e.Light, &e, 0.0f, 0);
  Fx().SpawnSprite(assets::BITMAP_DS_EFFECT, e.Position, 2.5f, e.Light, &e, 0.0f, 0);
  Fx().SpawnParticle(assets::BITMAP_SPARK + 1, e.Position, e.Angle, e.Light, 10, 3.0f);
  std::copy(e.Position, e.Position + 3, e.LastPosition);
  // One ring a tick, so two arrows never crowd the pool at a high frame rate.
  SpawnChildEffect(assets::MODEL_WAVES, 3, e.Position, e.Angle, e.Light, nullptr, 0.0f, 0, true);
  return true;
}

void SetUpKentaurosArrow(OBJECT& e, const EffectSpawnArgs&) {
  // The shot hangs in place for 10 of its 34 ticks, then flies for 24.
  SetLife(e, 34.0);
  e.Scale = 0.7f;
  e.PlaySpeed = 70.0f;
  e.Alpha = 0.0f;
  std::copy(kWhite, kWhite + 3, e.Light);
}

bool StepKentaurosArrow(OBJECT& e, int, EffectFrame&) {
  // The heading is read at release and not at spawn, so a turn made during the wait still counts.
  // This must come before the flight block, which opens in the same frame and needs Direction.
  if (e.LifeTime.Passes(24)) {
    ForwardDirection(e);
    Fx().SpawnJointLit(assets::BITMAP_FLARE + 1, e.Position, e.Position, e.Angle, kWhite, 17, &e, 15.0f, 40);
  }
  if (Life(e) <= 24.0) {
    e.Scale *= TickPow(1.05);
    Fly(e);
    static constexpr float kTrail[3] = {0.3f, 0.5f, 1.0f};
    for (int i = 0; i < 2; ++i) Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, kTrail, 26, 0.2f);
  }
  e.Alpha += TickScaled(0.001);
  return true;
}

// ---- The blade skill ------------------------------------------------------

void SetUpBlade(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) {
    SetLife(e, 10.0);
    e.Scale = 1.5f;
  } else if (e.SubType == 1) {
    SetLife(e, 14.0);
    e.Scale = 1.0f;
  }
}

// The slot of the skill in the hero's list; -1 when the hero has not learnt it.
int HeroSkillSlot(int skill) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return -1;
  for (int i = 0; i < assets::kHeroSkillSlots; ++i)
    if (hero->skills[i] == skill) return i;
  return -1;
}

// Turns the owner for the time of the spawning, so that the joints get the turned angle, and puts
// the old angle back at the end. The early return comes before the angle is touched; a new exit
// further down would have to restore it.
void Volley(OBJECT& e) {
  CHARACTER* shooter = e.CharacterIndex >= 0 ? GetCharacter(e.CharacterIndex) : nullptr;
  OBJECT* owner = OwnerOf(e);
  if (shooter == nullptr || owner == nullptr) return;
  const float kept = owner->Angle[2];
  int k = client::Rand() % 6;
  // Redrawing until the choice differs keeps two volleys in a row from taking the same turn; a
  // negative LastChoice accepts the first draw.
  if (e.LastChoice >= 0)
    while (k == e.LastChoice) k = client::Rand() % 6;
  e.LastChoice = static_cast<int16_t>(k);
  static constexpr float kTurns[6] = {7.0f, 21.0f, 35.0f, -7.0f, -21.0f, -35.0f};
  owner->Angle[2] = kept + kTurns[k];
  static constexpr float kBlue[3] = {0.2f, 0.3f, 1.0f};
  for (int i = 0; i < 3; ++i) {
    const float dx = RandomOf(200) - 100.0f;
    const float dy = RandomOf(200) - 100.0f;
    float q[3] = {e.Position[0] + dx, e.Position[1] + dy, e.Position[2]};
    const float big = (RandomOf(8) + 8.0f) * 0.2f;
    Fx().SpawnSprite(assets::BITMAP_SHINY + 1, q, big, kBlue, owner, RandomOf(360), 0);
    const float small = (RandomOf(8) + 8.0f) * 0.07f;
    Fx().SpawnSprite(assets::BITMAP_SHINY + 1, q, small, kWhite, owner, RandomOf(360), 0);
    std::copy(owner->Position, owner->Position + 3, q);
    q[1] += RandomOf(80) + 160.0f;
    Fx().SpawnJoint(assets::BITMAP_SPARK + 1, q, q, owner->Angle, 1, owner, 18.7f);
  }
  // A skill the hero has not learnt fires nothing.
  const int slot = HeroSkillSlot(e.Skill);
  if (slot >= 0) CreateArrow(*shooter, *owner, nullptr, slot, 1, 0);
  owner->Angle[2] = kept;
}

bool StepBlade(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 0) {
    e.Scale = std::max(0.8f, e.Scale - TickScaled(0.1));
    return true;
  }
  if (e.SubType != 1) return true;
  e.BlendMesh = -2;
  const float v = static_cast<float>(Life(e) / 14.0);
  e.BlendMeshLight = v;
  e.Alpha = v;
  // Every second tick, once per tick at any frame rate.
  if (Life(e) >= 3.0 && (e.TickCount % 2) == 0 && Ticking()) Volley(e);
  return true;
}

// ---- The water rings ------------------------------------------------------

// The ring's wall-clock mark, in the client's 32-bit milliseconds.
uint32_t& WallMark(OBJECT& e) { return e.CreateTime; }

void SetUpTwinTail(OBJECT& e, const EffectSpawnArgs&) {
  e.Alpha = 1.0f;
  e.Position[2] = 0.0f;
  if (e.SubType == 0) {
    SetLife(e, 200.0);
    WallMark(e) = client::GetClientTickCount();
    e.Phase = 0;
  } else if (e.SubType == 1 || e.SubType == 2) {
    SetLife(e, 50.0);
    e.Scale = 3.5f;
    e.Angle[0] = 0.0f;
  }
}

bool StepTwinTail(OBJECT& e, int, EffectFrame&) {
  if (e.SubType < 0 || e.SubType > 2) return true;
  // Alpha falls by 0.01 a tick from 1, so the pulsing ring ends after about 100 ticks, before its
  // life of 200 runs out; the 50-tick rings end at about half.
  e.Alpha -= TickScaled(0.01);
  if (e.Alpha <= 0.0f) e.Live = 0;
  if (e.SubType != 0) {
    const float d = TickPow(1.04);
    for (float& c : e.Light) c /= d;
    // The angle comes straight from the world clock, so it turns at 300 or 100 degrees a second,
    // and rings of one subtype stay aligned.
    e.Angle[0] = -static_cast<float>(client::WorldTimeMs * (e.SubType == 1 ? 0.3 : 0.1));
    e.Scale -= TickScaled(0.02);
    return true;
  }
  const float d = TickPow(1.02);
  for (float& c : e.Light) c /= d;
  // With a mark of 4294967000 and a count of 800 after the wrap, the difference is 1096, so the
  // phase still flips.
  const uint32_t now = client::GetClientTickCount();
  // Unsigned difference: the count may wrap between two frames.
  if (now - WallMark(e) > 1000u) {
    e.Phase = e.Phase == 0 ? 1 : 0;
    WallMark(e) = now;
  }
  // Phase starts at 0, so the ring first shrinks by 0.015 a tick and then grows by 0.02 in the
  // next phase; growth stops at 1.2 and shrinking at 0.
  if (e.Phase == 1)
    e.Scale = std::min(1.2f, e.Scale + TickScaled(0.02));
  else
    e.Scale = std::max(0.0f, e.Scale - TickScaled(0.015));
  return true;
}

}  // namespace bow_shield

void RegisterBowShieldEffects() {
  using namespace bow_shield;
  SetEffectSetup(assets::MODEL_ARROW_AUTOLOAD, SetUpAutoload);
  SetEffectStep(assets::MODEL_ARROW_AUTOLOAD, StepAutoload);
  // Both types share one pair of functions, which tell them apart by e.Type.
  for (int type : {assets::MODEL_SHIELD_CRASH, assets::MODEL_SHIELD_CRASH2}) {
    SetEffectSetup(type, SetUpShieldCrash);
    SetEffectStep(type, StepShieldCrash);
  }
  for (int type = assets::MODEL_INFINITY_ARROW; type <= assets::MODEL_INFINITY_ARROW4; ++type) {
    SetEffectSetup(type, SetUpInfinity);
    SetEffectStep(type, StepInfinity);
  }
  SetEffectSetup(assets::MODEL_IRON_RIDER_ARROW, SetUpIronRiderArrow);
  SetEffectStep(assets::MODEL_IRON_RIDER_ARROW, StepIronRiderArrow);
  SetEffectSetup(assets::MODEL_KENTAUROS_ARROW, SetUpKentaurosArrow);
  SetEffectStep(assets::MODEL_KENTAUROS_ARROW, StepKentaurosArrow);
  SetEffectSetup(assets::MODEL_BLADE_SKILL, SetUpBlade);
  SetEffectStep(assets::MODEL_BLADE_SKILL, StepBlade);
  SetEffectSetup(assets::MODEL_TWINTAIL_EFFECT, SetUpTwinTail);
  SetEffectStep(assets::MODEL_TWINTAIL_EFFECT, StepTwinTail);
}

}  // namespace qx::world::effects
