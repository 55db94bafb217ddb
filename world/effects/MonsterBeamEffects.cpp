/*
 * Animates monster skill models, a homing spirit and the lightning of a mount as pooled effects,
 * each through a set-up and, except for the skill damage burst, a per-frame step. Set-ups choose
 * life, colour and starting point, some from the bones of the owner; steps then move, fade or end
 * the effect and emit particles. Some pool fields are reused as private state: the spirit keeps an
 * offset in StartPosition and a sub-step count in VerticalSpeed, and the footprint keeps a clock
 * mark in CreateTime. RegisterMonsterBeamEffects ties the functions to their model types.
 */
#include "world/effects/MonsterBeamEffects.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace monster_beams {

using namespace family;

constexpr int kSpiritSound = 458;
constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};


void LightAt(const float at[3], float r, float g, float b, int radius) {
  const float c[3] = {r, g, b};
  CharacterEffectServices().AddTerrainLight(at[0], at[1], c, radius);
}

// The world point of a bone of the owner, from the owner's own bone matrices
// at the owner's position; false when the owner cannot give that bone.
bool OwnerBonePoint(const OBJECT& e, int bone, float out[3]) {
  const OBJECT* owner = OwnerOf(e);
  if (owner == nullptr || bone < 0) return false;
  assets::BMD* model = FindLoadedModel(owner->Type);
  const client::Matrix34* bones = owner->GetBoneBuffer();
  // The bone index is checked against the model and against the owner's own matrix buffer, as the
  // two counts may differ. On failure the output is left untouched.
  if (model == nullptr || model->NumBones <= bone || bones == nullptr || owner->BoneBufferCount() <= bone) return false;
  BonePointAtOrigin(*model, bones, bone, kOrigin, owner->Position, out);
  return true;
}

// ---- The monster skills ---------------------------------------------------

void SetUpDarkElf(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 30.0);
  e.BlendMesh = -2;
  e.Scale = 0.0f;
  e.Direction[0] = e.Direction[2] = 0.0f;
  e.Direction[1] = -40.0f;
}

bool StepDarkElf(OBJECT& e, int, EffectFrame& frame) {
  // The size pulses rather than settles: over whole ticks it climbs from 0 to about 0.8, drops by
  // 0.4 and climbs again.
  if (e.Scale < 0.8f)
    e.Scale += TickScaled(0.2);
  else
    e.Scale -= TickScaled(0.4);
  // With a life of 30 the mesh light starts at 3 and the texture offset at -6, and both run to 0
  // as the life ends.
  e.BlendMeshLight = static_cast<float>(Life(e) * 0.1);
  e.BlendMeshTexCoordU = static_cast<float>(Life(e) * -0.2);
  // Smoke and light sit 500 units along the heading turned by 7, not at the model itself.
  const float turn[3] = {e.Angle[0], e.Angle[1], e.Angle[2] + 7.0f};
  static constexpr float kAhead[3] = {0.0f, -500.0f, 0.0f};
  float p[3];
  TurnByAngles(turn, kAhead, p);
  for (int i = 0; i < 3; ++i) p[i] += e.Position[i];
  for (int i = 0; i < 6; ++i) Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, p, turn, e.Light, 25, 1.0f);
  const float f = frame.flicker;
  LightAt(p, 0.3f * f, 0.6f * f, f, 3);
  return true;
}

void SetUpBalgas(OBJECT& e, const EffectSpawnArgs&) {
  e.BlendMesh = 0;
  SetLife(e, 20.0);
  e.Scale = 1.0f;
}

bool StepBalgas(OBJECT& e, int, EffectFrame& frame) {
  e.BlendMeshLight = static_cast<float>(Life(e) * 0.1);
  const float f = frame.flicker;
  if (assets::BMD* model = FindLoadedModel(e.Type)) {
    // The model is looked up by type, so its current action is set from this effect right before
    // its animation is advanced.
    model->CurrentAction = e.CurrentAction;
    assets::PlayAnimation(*model, &e.AnimationFrame, &e.PriorAnimationFrame, &e.PriorAction, 2.0f * e.PlaySpeed);
    AddEffectLight(e, 0.3f * f, 0.6f * f, f, 3);
  }
  return true;
}

// ---- The homing spirit ----------------------------------------------------

void SetUpDeathSpirit(OBJECT& e, const EffectSpawnArgs& a) {
  e.HiddenMesh = 1;
  e.BlendMesh = -1;
  // Subtype 0 is the spirit that hunts its target; subtype 1 is a still, fading piece that shares
  // its owner's life.
  if (e.SubType == 0) {
    SetLife(e, 30.0);
    // Not a speed here: StepDeathSpirit uses it as the number of sub-steps to run.
    e.VerticalSpeed = 1.0f;
    e.PlaySpeed = 10.0f;
    e.Scale = 0.3f;
    e.Alpha = 0.8f;
    e.Light[0] = e.Light[1] = e.Light[2] = 1.0f;
    e.Direction[0] = e.Direction[2] = 0.0f;
    e.Direction[1] = -26.0f;
    // The light argument carries the target's offset from the owner, not a colour; the spirit's
    // own light is set to white above.
    for (int i = 0; i < 3; ++i) e.StartPosition[i] = a.light != nullptr ? a.light[i] : 0.0f;
    // The full spawn angles are saved before tilt and roll are cleared.
    std::copy(e.Angle, e.Angle + 3, e.AuxVector);
    e.Angle[0] = e.Angle[1] = 0.0f;
    return;
  }
  if (e.SubType != 1) return;
  const OBJECT* owner = OwnerOf(e);
  // Taking over the owner's life lets the piece expire along with it.
  if (owner != nullptr) e.LifeTime = owner->LifeTime;
  e.Scale = 0.2f;
  // The opacity depends on how much life the owner has left: 18 ticks give 0.4 and 15 give 1.
  // Without an owner it is 0.
  e.Alpha = static_cast<float>((20.0 - (owner != nullptr ? owner->LifeTime.current : 20.0)) / 5.0);
  e.Light[0] = 0.3f, e.Light[1] = 0.4f, e.Light[2] = 1.0f;
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
  Fx().SpawnParticle(assets::BITMAP_FIRE + 2, e.Position, e.Angle, e.Light, 0, 1.0f);
}

bool StepDeathSpirit(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 1) {
    if (Life(e) < 5.0) {
      // Fades by a factor of 1.3 per tick during the last five ticks.
      const float d = TickPow(1.3);
      e.Alpha /= d;
    }
    return true;
  }
  const OBJECT* owner = OwnerOf(e);
  if (e.SubType != 0 || owner == nullptr) return true;
  float target[3];
  // Worked out anew at each step, so the spirit follows an owner that moves.
  for (int i = 0; i < 3; ++i) target[i] = owner->Position[i] + e.StartPosition[i];
  // Starting from 1, the first step runs no sub-step; after the first increase one runs per step,
  // and roughly ten ticks later a second joins in. The spirit thus speeds up by taking more full
  // moves, each turning before it moves and leaving its own tail piece.
  for (int i = 1; e.VerticalSpeed > static_cast<float>(i); ++i) {
    // On about half the sub-steps the tilt is nudged by 20 a tick toward -90, from whichever side
    // it is on, which makes the path waver.
    if (client::Rand() % 2 == 0) e.Angle[0] += e.Angle[0] < -90.0f ? TickScaled(20.0) : -TickScaled(20.0);
    TurnTowardPoint(e.Position, e.Angle, target, e.PlaySpeed, true);
    e.PlaySpeed += TickScaled(0.4);
    // In its last ten ticks the spirit raises PlaySpeed faster and leaves sparks on the ground.
    if (Life(e) < 10.0) {
      e.PlaySpeed += TickScaled(0.1);
      // The spark sits on the ground under the spirit, from this sub-step on.
      const float ground[3] = {e.Position[0], e.Position[1], GroundUnder(e.Position)};
      SpawnChildEffect(assets::BITMAP_MAGIC + 1, 1, ground, e.Angle, e.Light, &e, 0.0f, -1, true);
    }
    MoveByRotatedVector(e.Position, e.Angle, e.Direction, false);
    SpawnChildEffect(assets::MODEL_TAIL, 0, e.Position, e.Angle, e.Light, &e, 0.0f, -1, true);
  }
  e.VerticalSpeed += TickScaled(0.1);
  audio::PlaySoundEffect(kSpiritSound);
  return true;
}

// ---- The mount's lightning ------------------------------------------------

void SetUpThunder(OBJECT& e, const EffectSpawnArgs&) {
  e.Phase = 0;
  for (float& a : e.Angle) a = RandomOf(360);
  // Shifts each axis by a random amount centred on zero: a spread of 40 moves it by up to 20
  // either way.
  auto offset = [&e](int spread) {
    const float half = static_cast<float>(spread / 2);
    for (float& p : e.Position) p += RandomOf(spread) - half;
  };
  switch (e.SubType) {
    case 0: {
      SetLife(e, 100.0);
      e.Scale = RandomOf(100) * 0.002f + 0.3f;
      e.Alpha = 0.7f;
      // One draw of 30 decides the place: 1 to 8 pick a bone of the owner, 9 and 10 give no spark,
      // and the other 20 values scatter it loosely around the spawn point.
      const int d = client::Rand() % 30;
      int bone = -1;
      if (d == 1 || d == 2) bone = 10;
      if (d == 3) bone = 14;
      if (d == 4 || d == 5) bone = 2;
      if (d == 6 || d == 7) bone = client::Rand() % 2 == 0 ? 50 : 51;
      if (d == 8) bone = 53;
      if (bone >= 0) {
        // A mount that cannot give the bone shows no spark there.
        if (!OwnerBonePoint(e, bone, e.Position)) {
          e.Live = 0;
          e.Alpha = 0.0f;
        }
        // Sparks on bones 14, 50, 51 and 53 are made smaller, down from 0.3 to 0.5 to a range of
        // 0.1 to 0.3.
        if (d == 3 || d >= 6) e.Scale -= 0.2f;
      } else if (d == 9 || d == 10) {
        e.Live = 0;
        e.Alpha = 0.0f;
      } else {
        e.Scale += 0.1f;
        const float dx = RandomOf(240) - 120.0f;
        const float dy = RandomOf(10) - 5.0f;
        e.Position[0] += dx;
        e.Position[1] += dy;
        e.Position[2] += 110.0f;
      }
      break;
    }
    case 1:
      SetLife(e, 100.0);
      e.Scale = RandomOf(100) * 0.002f + 0.3f;
      e.Alpha = 1.0f;
      offset(40);
      break;
    case 2:
      // Subtypes 2 and 3 are brief flashes: StepThunder skips them, so they have just these 4
      // ticks.
      SetLife(e, 4.0);
      e.Scale = RandomOf(100) * 0.002f + 0.1f;
      e.Alpha = 1.0f;
      offset(40);
      break;
    case 3:
      SetLife(e, 4.0);
      e.Scale = RandomOf(100) * 0.002f + 0.5f;
      e.Alpha = 1.0f;
      offset(160);
      break;
    default:
      break;
  }
  const float glow[3] = {e.Light[0] - 0.3f, e.Light[1] - 0.3f, e.Light[2] - 0.3f};
  Fx().SpawnSprite(assets::BITMAP_LIGHT, e.Position, 2.0f, glow, &e, 0.0f, 0);
}

bool StepThunder(OBJECT& e, int, EffectFrame&) {
  // Only subtypes 0 and 1 brighten and fade here. Phase 0 raises the opacity to 1 and phase 1
  // lowers it to 0, which takes about four ticks and ends the spark long before its life of 100.
  if ((e.SubType != 0 && e.SubType != 1) || e.Live == 0) return true;
  if (e.Phase == 0) {
    if (e.Alpha < 0.0f) e.Alpha = 1.0f;
    e.Alpha += TickScaled(0.3);
    if (e.Alpha >= 1.0f) {
      e.Phase = 1;
      e.Alpha = 1.0f;
    }
  } else if (e.Phase == 1) {
    e.Alpha -= TickScaled(0.3);
    if (e.Alpha <= 0.0f) {
      e.Alpha = 0.0f;
      e.Live = 0;
    }
  }
  for (float& a : e.Angle) a += TickScaled(0.15);
  return true;
}

// The footprint's wall-clock mark, in the client's 32-bit milliseconds.
uint32_t& WallMark(OBJECT& e) { return e.CreateTime; }

void SetUpFootThunder(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 200.0);
  // Phase counts the wall-clock spans passed since the spawn, apart from the tick-based fade.
  e.Phase = 0;
  e.Alpha = 1.0f;
  WallMark(e) = client::GetClientTickCount();
  e.Position[2] = 0.0f;
}

bool StepFootThunder(OBJECT& e, int, EffectFrame&) {
  if (e.Live != 1) return true;
  e.Angle[0] += TickScaled(0.1);
  // The channels that fade leave the subtype's colour.
  static constexpr bool kFades[5][3] = {
      {false, false, false}, {false, true, true}, {true, true, false}, {true, false, true}, {false, false, true}};
  // The range test keeps the index inside the table. Subtype 1 loses green and blue and so turns
  // red, while subtype 0 keeps all its channels.
  if (e.SubType >= 0 && e.SubType <= 4)
    for (int c = 0; c < 3; ++c)
      if (kFades[e.SubType][c]) e.Light[c] -= TickScaled(0.05);
  // From 1 the opacity reaches 0 after about 20 ticks; that or the phase limit below ends the
  // print, whichever comes first.
  e.Alpha -= TickScaled(0.05);
  if (e.Alpha <= 0.0f) e.Live = 0;
  const uint32_t now = client::GetClientTickCount();
  // Unsigned difference: the count may wrap between two frames.
  if (now - WallMark(e) > 200u) {
    // At most one phase passes per step, and the mark restarts from now, so time beyond 200 ms in
    // a slow frame is not carried over.
    ++e.Phase;
    WallMark(e) = now;
  }
  // The fifth span ends the print, a little over one second after it was set up.
  if (e.Phase > 4) e.Live = 0;
  return true;
}

void SetUpSkillDamage(OBJECT& e, const EffectSpawnArgs&) {
  static constexpr float kLights[4][3] = {{0, 0, 0}, {0.6f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.4f}, {0.6f, 0.8f, 0.6f}};
  // Row 0 only lets the subtype index the table directly. Subtypes outside 1 to 3 keep the light
  // they were spawned with.
  if (e.SubType >= 1 && e.SubType <= 3) std::copy(kLights[e.SubType], kLights[e.SubType] + 3, e.Light);
  const OBJECT* owner = OwnerOf(e);
  const assets::BMD* model = owner != nullptr ? FindLoadedModel(owner->Type) : nullptr;
  // The bone count must be above 0 because it is the divisor of the random draw below.
  if (model == nullptr || model->NumBones <= 0 || model->Bones.empty() || owner->GetBoneBuffer() == nullptr) {
    e.Live = 0;
    return;
  }
  // Ten independent draws, so a bone can come up more than once, and a draw without a usable bone
  // is skipped. The effect is left at the last bone found.
  for (int i = 0; i < 10; ++i) {
    if (!OwnerBonePoint(e, client::Rand() % model->NumBones, e.Position)) continue;
    Fx().SpawnParticle(assets::BITMAP_ENERGY, e.Position, e.Angle, e.Light, 2, 1.0f);
  }
}

}  // namespace monster_beams

void RegisterMonsterBeamEffects() {
  using namespace monster_beams;
  SetEffectSetup(assets::MODEL_DARK_ELF_SKILL, SetUpDarkElf);
  SetEffectStep(assets::MODEL_DARK_ELF_SKILL, StepDarkElf);
  SetEffectSetup(assets::MODEL_BALGAS_SKILL, SetUpBalgas);
  SetEffectStep(assets::MODEL_BALGAS_SKILL, StepBalgas);
  SetEffectSetup(assets::MODEL_DEATH_SPI_SKILL, SetUpDeathSpirit);
  SetEffectStep(assets::MODEL_DEATH_SPI_SKILL, StepDeathSpirit);
  SetEffectSetup(assets::MODEL_FENRIR_THUNDER, SetUpThunder);
  SetEffectStep(assets::MODEL_FENRIR_THUNDER, StepThunder);
  SetEffectSetup(assets::MODEL_FENRIR_FOOT_THUNDER, SetUpFootThunder);
  SetEffectStep(assets::MODEL_FENRIR_FOOT_THUNDER, StepFootThunder);
  // Has no step of its own: all its particles are made during set-up.
  SetEffectSetup(assets::MODEL_FENRIR_SKILL_DAMAGE, SetUpSkillDamage);
}

}  // namespace qx::world::effects
