/*
 * Throws out, moves and ends the debris of hits and explosions, with each model type bound to a
 * set-up and a step. A set-up writes life, scale, Direction and VerticalSpeed into the effect and
 * the step reads them back each frame, so a subtype has to mean the same thing in both. Steps that
 * return true leave ageing to the pool's common tail; the big meteor's returns false and frees its
 * own slot. Motion is given per tick and scaled to the frame.
 */
#include "world/effects/DebrisFragments.h"

#include <algorithm>

#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/CameraShake.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/DebrisMotion.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace debris_fragments {

constexpr uint16_t kNoLandingBit = 0x0008;
// A big meteor over cells it cannot land on ends this far below the ground
// instead of falling for ever.
constexpr float kLostBelowGround = 300.0f;

bool IsStone(int type) { return type == assets::MODEL_STONE1 || type == assets::MODEL_STONE2 || type == assets::MODEL_SNOW2 || type == assets::MODEL_SNOW3; }
bool IsFollower(int type) { return type == assets::MODEL_BONE1 || type == assets::MODEL_BONE2 || type == assets::MODEL_BIG_STONE1 || type == assets::MODEL_BIG_STONE2; }

void SetLife(OBJECT& e, double life) { e.LifeTime = {life, life}; }

// Draws the heading first, because TurnByAngles reads it: v is local and Direction comes out in
// world axes. Angle x and y stay as the spawner gave them, so a tilted spawn tilts the throw.
void Launch(OBJECT& e, const float v[3]) {
  e.Angle[2] = RandomOf(360);
  TurnByAngles(e.Angle, v, e.Direction);
}

// The variants that end the set-up; false sends the fragment on to the general launch.
bool SetUpStoneVariant(OBJECT& e, const EffectSpawnArgs& a) {
  switch (e.SubType) {
    case 5:
      SetLife(e, 60.0);
      e.Scale = (RandomOf(4) + 8.0f) * 0.1f;
      return true;
    case 11:
      SetLife(e, 40.0);
      e.Scale = (RandomOf(4) + 8.0f) * 0.8f;
      e.Angle[2] = RandomOf(360);
      return true;
    case 10: case 12: {
      // Subtype 10 flies far and small, 12 near and larger: the forward speeds are 12.8 to 63.8
      // and 6.4 to 31.9, the upward ones 28 to 43 and 8 to 23.
      const bool far = e.SubType == 10;
      const float v[3] = {0.0f, (RandomOf(256) + 64.0f) * (far ? 0.2f : 0.1f), 0.0f};
      SetLife(e, 32.0 + client::Rand() % 16);
      e.Scale = (RandomOf(4) + 15.0f) * (far ? 0.05f : 0.1f);
      Launch(e, v);
      e.VerticalSpeed = (far ? 28.0f : 8.0f) + RandomOf(16);
      return true;
    }
    case 13: case 14: {
      // These two move by BounceChip, which flies along AuxVector and uses VerticalSpeed as
      // gravity, not as an upward speed. Direction must be zero because the landing test adds its
      // z to the height.
      e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
      SetLife(e, 20.0 + client::Rand() % 16);
      e.Scale = (RandomOf(13) + 3.0f) * 0.08f * a.scale;
      e.VerticalSpeed = 3.0f + RandomOf(3);
      e.Angle[2] = RandomOf(360);
      const float v[3] = {0.0f, (RandomOf(128) + 64.0f) * 0.1f, 0.0f};
      TurnByAngles(e.Angle, v, e.AuxVector);
      e.AuxVector[2] += 15.0f;
      return true;
    }
    default:
      return false;
  }
}

void GeneralLaunch(OBJECT& e) {
  if (e.Type == assets::MODEL_BIG_STONE1 || e.Type == assets::MODEL_BIG_STONE2) {
    e.Position[0] += RandomOf(128) - 64.0f;
    e.Position[1] += RandomOf(128) - 64.0f;
    e.Position[2] += RandomOf(180);
  }
  float v[3] = {0.0f, 0.0f, 0.0f};
  if (e.Type == assets::MODEL_ICE_SMALL) {
    e.BlendMesh = 0;
    e.BlendMeshLight = 0.3f;
    e.Position[2] += 50.0f;
    v[1] = (RandomOf(256) + 64.0f) * 0.1f;
    if (e.SubType == 13) v[1] = (RandomOf(256) + 64.0f) * 0.2f;
  } else if (e.SubType != 1) {
    v[1] = (RandomOf(256) + 64.0f) * 0.1f;
  }
  SetLife(e, (e.SubType == 13 ? 100.0 : 32.0) + client::Rand() % 16);
  e.Scale = (RandomOf(4) + 8.0f) * 0.1f;
  Launch(e, v);
  e.VerticalSpeed = 8.0f + RandomOf(16);
}

// The spawn position serves as an offset from the owner, saved before Position is overwritten.
// StepFragment adds it to the owner's position each frame.
void SetUpFollow(OBJECT& e) {
  SetLife(e, 60.0);
  e.Scale = (RandomOf(4) + 8.0f) * 0.1f;
  std::copy(e.Position, e.Position + 3, e.StartPosition);
  if (const auto* owner = static_cast<const OBJECT*>(e.Owner))
    std::copy(owner->Position, owner->Position + 3, e.Position);
}

void SetUpFragment(OBJECT& e, const EffectSpawnArgs& a) {
  // A reused slot's offset would otherwise be read by the follow subtype.
  std::fill(e.StartPosition, e.StartPosition + 3, 0.0f);
  // Has to come before the follow set-up so that the lift becomes part of the offset: a bone of
  // this type spawned at z 10 follows 160 above its owner.
  if (e.Type == assets::MODEL_BONE1) e.Position[2] += 150.0f;
  if (e.Type == assets::MODEL_BONE2) e.Position[2] += 100.0f;
  if (IsFollower(e.Type) && e.SubType == 5) {
    SetUpFollow(e);
    return;
  }
  if ((IsStone(e.Type) || IsFollower(e.Type)) && SetUpStoneVariant(e, a)) return;
  GeneralLaunch(e);
}

void SetUpBossAttack(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 50.0);
  e.Scale = 0.8f;
  e.PlaySpeed = 1.0f;
  e.Angle[0] = 0.0f;
  e.BlendMesh = 0;
  e.Direction[1] = -50.0f;
  e.VerticalSpeed = -10.0f;
}

void SetUpDungeonStone(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 24.0 + client::Rand() % 16);
  e.Scale = (RandomOf(8) + 6.0f) * 0.1f;
  e.VerticalSpeed = -RandomOf(4);
  // An offset in the spawner's own frame: 50 to 81 units along negative y, up to 32 to either side
  // and 200 to 327 up before turning.
  const float offset[3] = {RandomOf(64) - 32.0f, -(RandomOf(32) + 50.0f), RandomOf(128) + 200.0f};
  float p[3];
  TurnByAngles(e.Angle, offset, p);
  for (int i = 0; i < 3; ++i) e.Position[i] += p[i];
}

void SetUpBigMeteor(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 100.0);
  // Size and speed are inverse: a scale of 0.5 gives Direction (0, -30, -60), a scale of 1.0 gives
  // (0, -15, -30), so small meteors come down faster.
  const float s = (RandomOf(10) + 4.0f) * 0.1f;
  e.Scale = s;
  e.Direction[0] = 0.0f;
  e.Direction[1] = -15.0f / s;
  e.Direction[2] = -30.0f / s;
  e.SubType = 1;
}

void GeneralFragment(OBJECT& e) {
  const int s = e.SubType;
  // Subtypes 0, 10 and 12 carry a world Direction; the others turn theirs by the current Angle
  // every frame, so a spinning piece flies a curve.
  const bool unturned = s == 0 || s == 10 || s == 12;
  float d[3] = {e.Direction[0], e.Direction[1], e.Direction[2]};
  if (!unturned) TurnByAngles(e.Angle, e.Direction, d);
  for (int i = 0; i < 3; ++i) e.Position[i] += TickScaled(d[i]);
  // TickPow raises the factor to the frame's share of a tick, so two half-tick frames slow the
  // piece as much as one whole tick does.
  const float damp = TickPow(0.9);
  for (float& v : e.Direction) v *= damp;
  e.Position[2] += TickScaled(e.VerticalSpeed);
  // These subtypes gain upward speed and leave before the ground test, so they do not bounce.
  if (!unturned && s != 13) {
    if (s != 1) e.Angle[2] += TickScaled(20.0);
    e.VerticalSpeed += TickScaled(0.5);
    return;
  }
  e.VerticalSpeed -= TickScaled(3.0);
  float roll = 32.0f;
  const float g = GroundUnder(e.Position);
  // Each contact halves and reverses the fall, -20 becoming 10, and costs 4 extra ticks of life
  // per tick, so a piece lying on the ground disappears sooner than one in the air.
  if (g > e.Position[2]) {
    e.Position[2] = g;
    e.VerticalSpeed *= -0.5f;
    StepLife(e, 4.0);
    roll = 128.0f;
  }
  e.Angle[0] -= TickScaled(e.Scale * roll);
  if ((s == 0 || s == 12 || s == 13) && client::Rand() % 10 == 0) {
    if (e.Type == assets::MODEL_ICE_SMALL || e.Type == assets::MODEL_METEO1 || e.Type == assets::MODEL_METEO2)
      GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, e.Light, 0, 1.0f);
    else if (e.Type == assets::MODEL_STONE1 || e.Type == assets::MODEL_STONE2)
      GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_FIRE, e.Position, e.Angle, e.Light, 1 + client::Rand() % 3, 1.0f);
  }
}

bool StepFragment(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (IsStone(e.Type)) {
    switch (e.SubType) {
      case 5:
        // SetUpFragment cleared the offset, so the stone sits exactly on its owner; without one it
        // stays where it is.
        if (owner != nullptr)
          for (int i = 0; i < 3; ++i) e.Position[i] = owner->Position[i] + e.StartPosition[i];
        return true;
      case 11:
        // Fades over the last ten ticks only: 0.8 per tick leaves about a third of Alpha after
        // five.
        if (e.LifeTime.current < 10.0) e.Alpha *= TickPow(0.8);
        return true;
      case 13: case 14:
        BounceChip(e);
        return true;
      default:
        break;
    }
  }
  if (IsFollower(e.Type) && e.SubType == 5) {
    if (owner == nullptr || owner->Live == 0) {
      e.Live = 0;
      return true;
    }
    for (int i = 0; i < 3; ++i) e.Position[i] = owner->Position[i] + e.StartPosition[i];
    return true;
  }
  GeneralFragment(e);
  return true;
}

bool StepDungeonStone(OBJECT& e, int, EffectFrame&) {
  e.Position[2] += TickScaled(e.VerticalSpeed);
  e.VerticalSpeed -= TickScaled(1.0);
  const float g = GroundUnder(e.Position);
  if (g > e.Position[2]) {
    e.Position[2] = g;
    e.VerticalSpeed *= -0.4f;
    StepLife(e, 4.0);
    e.Direction[1] -= TickScaled(2.0);
  }
  return true;
}

// Runs without the common tail: a big meteor never ages, it ends on landing.
bool StepBigMeteor(OBJECT& e, int, EffectFrame&) {
  const float g = GroundUnder(e.Position);
  const bool overGap = (CellAttributeUnder(e.Position) & kNoLandingBit) != 0;
  if (!overGap && g > e.Position[2]) {
    e.Position[2] = g;
    SetCameraShake(static_cast<float>(client::Rand() % 8 - 8) * 0.1f);
    // Made while this slot is still taken, so none of them lands in it.
    for (int i = 0; i < 5; ++i) SpawnPlainChild(assets::MODEL_METEO1 + client::Rand() % 2, e.Position, e.Angle, e.Light, 0);
    // Only marks the end: the last move and smoke below still use the slot.
    e.Live = 0;
  } else if (overGap && e.Position[2] < g - kLostBelowGround) {
    e.Live = 0;
  }
  for (int i = 0; i < 3; ++i) e.Position[i] += TickScaled(e.Direction[i]);
  e.Angle[0] += TickScaled(10.0 / e.Scale);
  GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, e.Light, 3, 1.0f);
  // Returning false skips the tail, so the slot is released here, after the last use of e.
  if (e.Live == 0) FreeEffect(e);
  return false;
}

}  // namespace debris_fragments

// Needs AuxVector and VerticalSpeed set beforehand. The row is shared with other kinds, so
// changing it changes their hop too.
void BounceChip(OBJECT& e) { StepBounce(e, kShardBounce); }

void RegisterDebrisFragments() {
  namespace d = debris_fragments;
  for (int type : {assets::MODEL_STONE1, assets::MODEL_STONE2, assets::MODEL_ICE_SMALL, assets::MODEL_BONE1, assets::MODEL_BONE2, assets::MODEL_SNOW2, assets::MODEL_SNOW3, assets::MODEL_BIG_STONE1,
                   assets::MODEL_BIG_STONE2, assets::MODEL_METEO1, assets::MODEL_METEO2}) {
    SetEffectSetup(type, d::SetUpFragment);
    SetEffectStep(type, d::StepFragment);
  }
  SetEffectSetup(assets::MODEL_BOSS_ATTACK, d::SetUpBossAttack);
  SetEffectStep(assets::MODEL_BOSS_ATTACK, d::StepFragment);
  SetEffectSetup(assets::MODEL_DUNGEON_STONE01, d::SetUpDungeonStone);
  SetEffectStep(assets::MODEL_DUNGEON_STONE01, d::StepDungeonStone);
  // Relies on the three ids being consecutive; the same holds for METEO1 and METEO2 in
  // StepBigMeteor, which picks between them by adding 0 or 1.
  for (int type = assets::MODEL_BIG_METEO1; type <= assets::MODEL_BIG_METEO3; ++type) {
    SetEffectSetup(type, d::SetUpBigMeteor);
    SetEffectStep(type, d::StepBigMeteor);
  }
}

}  // namespace qx::world::effects
