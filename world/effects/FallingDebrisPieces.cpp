/*
 * Drives debris that is launched once, bounces by shared motion rules and ends with its life.
 * KindOf picks a row by type: set-up reads the launch half, the step the bounce half, and the step
 * then adds what is special to slime, heads and crush pieces. The door and statue crush effects
 * just spawn pieces in their set-up. Broken ice has three forms by SubType, two of which leave
 * bouncing shards of subtype 0 where they land. The big pieces and bodies stay and fade out.
 */
#include "world/effects/FallingDebrisPieces.h"

#include <cmath>

#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/DebrisMotion.h"

namespace qx::world::effects {

namespace falling_debris {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

using Scale = BounceLaunchRow::ScaleFrom;
constexpr RandomValue kPieceLife{30, 30.0f, 1.0f, 0.0f};
constexpr RandomValue kPieceSpeed{64, 48.0f, 0.1f, 0.0f};

// How each kind of piece is thrown and how it bounces.
struct PieceKind {
  BounceLaunchRow launch;
  BounceRow bounce;
};
const PieceKind kArmour{{kPieceLife, Fixed(1.1f), Scale::kRow, 0.0f, Fixed(3.5f), kPieceSpeed, Fixed(15.0f), false,
                         true, true},
                        {20.0f, 0.5f, 0.6f, 5.0f, 0.05f, 0.0f, 0.15f}};
// Takes its bounce row from kArmour, which must therefore be defined above it. The launch differs
// from armour's in one value, 1.3 against 1.1.
const PieceKind kRookArmour{{kPieceLife, Fixed(1.3f), Scale::kRow, 0.0f, Fixed(3.5f), kPieceSpeed, Fixed(15.0f),
                             false, true, true},
                            kArmour.bounce};
const PieceKind kHead{{{30, 50.0f, 1.0f, 0.0f}, Fixed(1.0f), Scale::kRow, 1.0f, Fixed(3.5f), {64, 25.0f, 0.2f, 0.0f},
                       Fixed(25.0f), false, true, false},
                      kGolemBounce};
const PieceKind kCrushPiece{{kPieceLife, {}, Scale::kKeep, 0.0f, Fixed(2.3f), kPieceSpeed, Fixed(15.0f), false, true,
                             true},
                            kGolemBounce};
const PieceKind kSlime{{{10, 30.0f, 1.0f, 0.0f}, {7, 0.0f, 0.1f, 0.1f}, Scale::kRow, 0.0f, Fixed(4.0f), kPieceSpeed,
                        {5, 35.0f, 1.0f, 0.0f}, false, true, false},
                       {20.0f, 0.8f, 1.6f, 5.0f, 0.0f, 0.0f, 0.0f}};

// Range ends are included, so + 8 covers nine door pieces and + 2 three statue pieces.
// Registration, KindOf and StepPiece all ask here: a type added gains the crush row and the dust,
// but is registered only if it lies within that loop's span.
bool IsCrushPiece(int type) {
  return (type >= assets::MODEL_DOOR_CRUSH_EFFECT_PIECE01 && type <= assets::MODEL_DOOR_CRUSH_EFFECT_PIECE01 + 8) || (type >= 647 && type <= 649) ||
         (type >= assets::MODEL_STATUE_CRUSH_EFFECT_PIECE01 && type <= assets::MODEL_STATUE_CRUSH_EFFECT_PIECE01 + 2);
}

// Set-up and step both look up the row by Type, so a piece bounces by the row it was launched
// with. A type that no test claims moves like armour.
const PieceKind& KindOf(int type) {
  if (type >= assets::MODEL_SHADOW_ROOK_ANKLE_LEFT && type <= assets::MODEL_SHADOW_ROOK_WRIST_RIGHT) return kRookArmour;
  if (type == assets::MODEL_PKFIELD_ASSASSIN_EFFECT_GREEN_HEAD || type == assets::MODEL_PKFIELD_ASSASSIN_EFFECT_RED_HEAD) return kHead;
  if (type == assets::MODEL_DOPPELGANGER_SLIME_CHIP) return kSlime;
  if (IsCrushPiece(type)) return kCrushPiece;
  return kArmour;
}

void SetUpPiece(OBJECT& e, const EffectSpawnArgs& a) {
  LaunchBounce(e, KindOf(e.Type).launch, a.scale);
  if (e.Type == assets::MODEL_DOPPELGANGER_SLIME_CHIP) {
    e.Angle[0] = RandomOf(360);
    e.Angle[1] = RandomOf(360);
  }
}

void Spin(OBJECT& e, float rate) {
  // The turn shrinks with the life left: at a rate of 0.35 it is 7 with 20 ticks left and 0.7 with
  // 2. Subtypes other than 0 turn the other way.
  const float turn = (e.SubType == 0 ? rate : -rate) * static_cast<float>(e.LifeTime.current);
  e.Angle[0] += turn;
  e.Angle[1] += turn;
}

void CrushPieceDust(OBJECT& e, bool landed) {
  auto& spawner = GetEffectSpawner();
  if (landed && client::Rand() % 4 == 0) {
    const int type = assets::MODEL_STONE1 + client::Rand() % 2;
    // A random yaw turns an offset that lies along y, which puts the stones on a ring around the
    // piece: with 30 from RandomOf the stone appears 80 units away.
    const float yaw[3] = {0.0f, 0.0f, RandomOf(360)};
    const float offset[3] = {0.0f, 50.0f + RandomOf(80), 0.0f};
    float p[3];
    TurnByAngles(yaw, offset, p);
    for (int i = 0; i < 3; ++i) p[i] += e.Position[i];
    spawner.SpawnEffectPaced(type, p, e.Angle, e.Light, 0, nullptr);
  }
  if (client::Rand() % 3 == 0) spawner.SpawnParticlePaced(assets::BITMAP_SMOKE + 1, e.Position, e.Angle, e.Light, 6, 1.0f);
}

bool StepPiece(OBJECT& e, int, EffectFrame&) {
  if (e.Type == assets::MODEL_DOPPELGANGER_SLIME_CHIP && e.LifeTime.current < 10.0) {
    // The slime loses a fifth of its light per tick, so after the last ten ticks about 0.11 of it
    // is left, 0.8 to the tenth power.
    const float dim = TickPow(0.8);
    for (float& c : e.Light) c *= dim;
  }
  const bool landed = StepBounce(e, KindOf(e.Type).bounce);
  if (e.Type == assets::MODEL_DOPPELGANGER_SLIME_CHIP) {
    if (!landed) e.Scale += 0.1f * static_cast<float>(std::sin(client::WorldTimeMs * 0.015));
    Spin(e, 0.35f);
  } else if (e.Type == assets::MODEL_PKFIELD_ASSASSIN_EFFECT_GREEN_HEAD || e.Type == assets::MODEL_PKFIELD_ASSASSIN_EFFECT_RED_HEAD) {
    SpawnEffectPaced({assets::BITMAP_FIRE_CURSEDLICH, e.Position, e.Angle, kWhite, e.Type == assets::MODEL_PKFIELD_ASSASSIN_EFFECT_GREEN_HEAD ? 4 : 3, &e});
  } else if (IsCrushPiece(e.Type)) {
    CrushPieceDust(e, landed);
  }
  return true;
}

// ---- Broken ice -------------------------------------------------------------

void SetUpIceBlock(OBJECT& e, float scale) {
  e.LifeTime = {40.0, 40.0};
  // The caller's scale is added, not multiplied: 0.5 with 4 from RandomOf gives 2.4.
  e.Scale = scale + 0.1f * (15.0f + RandomOf(8));
  e.Direction[0] = e.Direction[1] = 0.0f;
  // At 60 units a tick a life of 40 covers at most 2400 units; a block dropped from higher ends in
  // the air without shattering.
  e.Direction[2] = -60.0f;
  e.AuxVector[0] = e.AuxVector[2] = 0.0f;
  e.AuxVector[1] = 30.0f;
}

// The block shatters where it lands. It ends on this frame, so what it
// leaves is made on any frame, and the inferno it lights lets go of it.
void ShatterIceBlock(OBJECT& e) {
  auto& spawner = GetEffectSpawner();
  const float none[3] = {0.0f, 0.0f, 0.0f}, blue[3] = {0.0f, 0.6f, 1.0f}, ice[3] = {0.2f, 0.4f, 0.8f};
  SpawnEffect(assets::MODEL_SKILL_INFERNO, e.Position, none, blue, 2, &e);
  float p[3] = {e.Position[0], e.Position[1], e.Position[2]};
  for (int i = 0; i < 8; ++i) {
    p[0] = e.Position[0] + RandomOf(80) - 40.0f;
    p[1] = e.Position[1] + RandomOf(80) - 40.0f;
    p[2] = e.Position[2] + 50.0f;
    spawner.SpawnParticle(assets::BITMAP_SMOKE, p, e.Angle, ice, 11, 0.025f * (60.0f + RandomOf(40)));
  }
  // p still holds the last smoke point, so the six shards start together there. They are of
  // subtype 0, the bouncing form, and do not shatter again.
  for (int i = 0; i < 6; ++i) SpawnEffect(assets::MODEL_EFFECT_BROKEN_ICE0 + client::Rand() % 3, p, e.Angle, ice, 0, nullptr);
  const float flash[3] = {0.6f, 0.6f, 1.0f};
  const float top[3] = {e.Position[0], e.Position[1], e.Position[2] + 100.0f};
  spawner.SpawnParticle(assets::BITMAP_EXPLOTION_MONO, top, e.Angle, flash, 1, 1.5f);
  // This has to come after the inferno is spawned with this effect as owner and before the end: a
  // pool slot can be reused, and the inferno would then hang on an unrelated effect.
  DetachEffectsOfOwner(e);
  e.Live = 0;
}

bool StepIceBlock(OBJECT& e) {
  std::copy(e.AuxVector, e.AuxVector + 3, e.Angle);
  const float ground = GroundUnder(e.Position);
  if (ground > e.Position[2]) {
    e.Position[2] = ground;
    e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
    ShatterIceBlock(e);
  }
  return true;
}

// ---- Door and statue spawners, the big pieces and the bodies ------------------

void SpawnPieces(const OBJECT& e, std::initializer_list<int> types, bool scatter) {
  // The pieces are given the spawner's Owner, not the spawner itself, so they are not tied to its
  // life.
  for (int type : types) {
    float p[3] = {e.Position[0], e.Position[1], e.Position[2]};
    if (scatter)
      for (float& c : p) c += RandomOf(200) - 100.0f;
    SpawnEffect(type, p, e.Angle, e.Light, 0, static_cast<OBJECT*>(e.Owner));
  }
}

void SetUpDoorCrush(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0)
    SpawnPieces(e, {637, 638, 639, 640, 641, 642, 643, 644, 645}, true);
  else if (e.SubType == 1)
    SpawnPieces(e, {647, 648, 649, 647, 648, 649, 647, 648, 649}, true);
}

// Without scatter the six pieces start at one point and part only through their launch.
void SetUpStatueCrush(OBJECT& e, const EffectSpawnArgs&) { SpawnPieces(e, {651, 652, 653, 651, 652, 653}, false); }

void SetUpBigPiece(OBJECT& e, const EffectSpawnArgs& a) {
  e.LifeTime = {100.0, 100.0};
  e.Scale = a.scale;
  e.CharacterIndex = -1;
}

bool StepBigPiece(OBJECT& e, int, EffectFrame&) {
  StepLife(e, 1.0);
  // The fade takes 0.1 a tick, so a piece with an Alpha of 1 is gone ten ticks into its last 40.
  if (e.LifeTime.current < 40.0) e.Alpha -= TickScaled(0.1);
  return true;
}

void SetUpBody(OBJECT& e, const EffectSpawnArgs&) {
  e.Scale = 1.0f;
  const double life = 40.0 + RandomOf(30);
  e.LifeTime = {life, life};
  e.PlaySpeed = 0.4f;
  e.CurrentAction = 6;
}

bool StepBody(OBJECT& e, int, EffectFrame&) {
  ++e.Phase;
  // Alpha is still above 1 when this begins, 1.9 with 19 ticks left, and drops below 1 in the last
  // ten.
  if (e.LifeTime.current < 20.0) e.Alpha = 0.1f * static_cast<float>(e.LifeTime.current);
  return true;
}

}  // namespace falling_debris

void SetUpBrokenIce(OBJECT& e, const EffectSpawnArgs& a) {
  switch (e.SubType) {
    case 0:
      e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
      LaunchBounce(e, kShardLaunch, a.scale);
      return;
    case 1:
      falling_debris::SetUpIceBlock(e, a.scale);
      return;
    case 2:
      e.LifeTime = {100.0, 100.0};
      e.Scale = a.scale;
      // This form falls at a steady speed, with no gravity: 10 from RandomOf gives 25 units a tick
      // downward.
      e.VerticalSpeed = 20.0f + 0.5f * RandomOf(20);
      return;
    default:
      return;
  }
}

bool StepBrokenIce(OBJECT& e, int, EffectFrame&) {
  namespace f = falling_debris;
  switch (e.SubType) {
    case 0:
      StepBounce(e, kShardBounce);
      if (client::Rand() % 30 == 0)
        GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, e.Light, 0, 1.0f);
      return true;
    case 1:
      return f::StepIceBlock(e);
    case 2:
      e.Position[2] -= TickScaled(e.VerticalSpeed);
      // The landing lump is replaced by one shard of the same Type but subtype 0, which spawns
      // nothing but smoke, so the chain ends there.
      if (GroundUnder(e.Position) > e.Position[2]) {
        // It ends on this frame, so its shard is made on any frame.
        SpawnEffect(e.Type, e.Position, e.Angle, e.Light, 0, nullptr);
        e.Live = 0;
      }
      return true;
    default:
      return true;
  }
}

void RegisterFallingDebrisPieces() {
  namespace f = falling_debris;
  const auto piece = [](int type) {
    SetEffectSetup(type, f::SetUpPiece);
    SetEffectStep(type, f::StepPiece);
  };
  for (int type = assets::MODEL_SHADOW_PAWN_ANKLE_LEFT; type <= assets::MODEL_ICE_GIANT_PART6; ++type) piece(type);
  for (int type : {assets::MODEL_PKFIELD_ASSASSIN_EFFECT_GREEN_HEAD, assets::MODEL_PKFIELD_ASSASSIN_EFFECT_RED_HEAD, assets::MODEL_DOPPELGANGER_SLIME_CHIP}) piece(type);
  // The loop runs from the first door piece to the third statue piece, and the test skips the ids
  // between that are no crush pieces.
  for (int type = assets::MODEL_DOOR_CRUSH_EFFECT_PIECE01; type <= assets::MODEL_STATUE_CRUSH_EFFECT_PIECE01 + 2; ++type)
    if (f::IsCrushPiece(type)) piece(type);
  for (int type = assets::MODEL_EFFECT_BROKEN_ICE0; type <= assets::MODEL_EFFECT_BROKEN_ICE3; ++type) {
    SetEffectSetup(type, SetUpBrokenIce);
    SetEffectStep(type, StepBrokenIce);
  }
  SetEffectSetup(assets::MODEL_DOOR_CRUSH_EFFECT, f::SetUpDoorCrush);
  SetEffectSetup(assets::MODEL_STATUE_CRUSH_EFFECT, f::SetUpStatueCrush);
  for (int type : {assets::MODEL_DOOR_CRUSH_EFFECT_PIECE10, assets::MODEL_STATUE_CRUSH_EFFECT_PIECE04}) {
    SetEffectSetup(type, f::SetUpBigPiece);
    SetEffectStep(type, f::StepBigPiece);
  }
  for (int type : {assets::MODEL_PKFIELD_ASSASSIN_EFFECT_GREEN_BODY, assets::MODEL_PKFIELD_ASSASSIN_EFFECT_RED_BODY}) {
    SetEffectSetup(type, f::SetUpBody);
    SetEffectStep(type, f::StepBody);
  }
}

}  // namespace qx::world::effects
