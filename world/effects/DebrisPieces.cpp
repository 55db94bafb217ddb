/*
 * Throws and drops the larger broken pieces: rocks, walls, gates, shells, falling stones, statue
 * and golem parts. The tumbling types share one set-up and one step, and KindOf picks the row of
 * numbers for both; golem parts and stone chips use the shared bounce, while the boulder, the
 * other falling stones and the statue parts have motions of their own. VerticalSpeed changes
 * meaning between them: upward speed in a tumble, downward speed in a falling stone, gravity in a
 * bounce or a statue part.
 */
#include "world/effects/DebrisPieces.h"

#include <algorithm>

#include "app/ClientClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTerrain.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/DebrisMotion.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace debris_pieces {

// A fixed height, not the terrain's: statue parts land here wherever they fall.
constexpr float kStatueFloor = 290.0f;
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

constexpr RandomValue kTumbleLife{16, 32.0f, 1.0f, 0.0f};
constexpr RandomValue kLowThrow{5, 2.0f, 1.0f, 0.0f};

// The kinds of tumbling piece: how they are thrown and how they fall.
struct TumbleKind {
  TumbleLaunchRow launch;
  TumbleRow fall;
};
constexpr TumbleRow kRockFall{3.0f, false, 0.0f, false, 0.2f, 5.0f, 16.0f, true, false};
const TumbleKind kSmallBigStone{{{128, 32.0f, 0.1f, 0.0f}, kLowThrow, {2, 4.0f, 0.12f, 0.6f}, kTumbleLife}, kRockFall};
const TumbleKind kBigStone{{{128, 128.0f, 0.1f, 0.0f}, kLowThrow, {7, 10.0f, 0.1f, 0.0f}, kTumbleLife}, kRockFall};
const TumbleKind kWall{{{256, 128.0f, 0.1f, 0.0f}, {5, 6.0f, 1.0f, 0.0f}, {2, 7.0f, 0.1f, 0.0f}, kTumbleLife},
                       {6.0f, false, 0.0f, false, 0.2f, 5.0f, 16.0f, true, false}};
const TumbleKind kGolemRock{{{128, 32.0f, 0.1f, 0.0f}, kLowThrow, {2, 10.0f, 0.25f, 0.0f}, kTumbleLife}, kRockFall};
// A gate keeps half its speed on each bounce, does not fade with its life, and has its damping
// nearly cancelled for subtype 1 alone.
const TumbleKind kGate{{{128, 64.0f, 0.1f, 0.0f}, kLowThrow, {2, 7.0f, 0.1f, 0.0f}, kTumbleLife},
                       {4.0f, true, 1.1f, true, 0.5f, 5.0f, 16.0f, false, false}};
const TumbleKind kShell{{{128, 32.0f, 0.1f, 0.0f}, kLowThrow, {3, 3.0f, 0.1f, 0.0f}, kTumbleLife},
                        {3.0f, true, 1.1f, false, 0.2f, 5.0f, 16.0f, true, false}};

// Called at set-up and again each frame, so a change of SubType in between must not move a piece
// to another row. Types without a case get the gate row.
const TumbleKind& KindOf(const OBJECT& e) {
  switch (e.Type) {
    case assets::MODEL_BIG_STONE_PART1: case assets::MODEL_BIG_STONE_PART2: return e.SubType == 2 ? kSmallBigStone : kBigStone;
    case assets::MODEL_WALL_PART1: case assets::MODEL_WALL_PART2: return kWall;
    case assets::MODEL_GOLEM_STONE: return kGolemRock;
    case assets::MODEL_SKIN_SHELL: return kShell;
    default: return kGate;
  }
}

// Must be tested before KindOf, which would treat this subtype as an ordinary big stone.
bool IsBoulder(const OBJECT& e) { return e.Type == assets::MODEL_BIG_STONE_PART2 && e.SubType == 3; }

void SetUpBoulder(OBJECT& e) {
  const double life = RandomOf(16) + 32.0;
  e.LifeTime = {life, life};
  e.Scale = (RandomOf(3) + 2.0f) * 0.12f + 1.2f;
  e.Direction[2] = -20.0f - RandomOf(5);
  // PlaySpeed is the downward acceleration here: StepBoulder subtracts it from Direction z and
  // raises it by 0.3 per tick, so after ten ticks 1.8 has become 4.8.
  e.PlaySpeed = 1.8f;
}

void SetUpTumble(OBJECT& e, const EffectSpawnArgs&) {
  if (IsBoulder(e)) {
    SetUpBoulder(e);
    return;
  }
  LaunchTumble(e, KindOf(e).launch);
  e.Position[2] += 50.0f;
  if (e.Type >= assets::MODEL_GATE_PART1 && e.Type <= assets::MODEL_GATE_PART3) {
    if (e.Type == assets::MODEL_GATE_PART1 && e.SubType == 0) {
      // Subtype 1 switches on the growth of the gate row, so this part keeps its throw longer.
      e.SubType = 1;
      e.VerticalSpeed += RandomOf(5);
    } else if (e.SubType == 2) {
      e.Scale *= 0.6f;
    }
  } else if (e.Type == assets::MODEL_SKIN_SHELL) {
    e.VerticalSpeed += RandomOf(5);
    e.Alpha = 0.5f;
  }
  // Has to follow LaunchTumble: the throw is turned by the spawner's tilt, and these random angles
  // then set only the pose of the piece.
  FreshAngles(e);
  if (e.Type == assets::MODEL_SKIN_SHELL) {
    const float grey[3] = {0.5f, 0.5f, 0.5f}, blue[3] = {0.1f, 0.6f, 1.0f};
    const float* light = e.SubType == 0 ? grey : e.SubType == 1 ? blue : nullptr;
    if (light != nullptr) std::copy(light, light + 3, e.Light);
  }
}

// Pacing is switched off where the caller has its own logic-tick check or makes the particle once,
// as in a burst.
void Particle(int type, const OBJECT& e, const float light[3], int subType, float scale, bool paced = true) {
  if (paced)
    GetEffectSpawner().SpawnParticlePaced(type, e.Position, e.Angle, light, subType, scale);
  else
    GetEffectSpawner().SpawnParticle(type, e.Position, e.Angle, light, subType, scale);
}

void StepBoulder(OBJECT& e) {
  e.Direction[2] -= TickScaled(e.PlaySpeed);
  e.PlaySpeed += TickScaled(0.3);
  const float ground = GroundUnder(e.Position);
  if (ground > e.Position[2]) {
    e.Position[2] = ground;
    // Contact is tested anew each frame, since PlaySpeed still pulls Direction down after this
    // reset.
    for (int i = 0; i < 3; ++i) e.Direction[i] = e.Angle[i] = 0.0f;
    e.HiddenMesh = 0;
    if (client::Rand() % 10 == 0) Particle(assets::BITMAP_SMOKE, e, e.Light, 24, 1.25f * e.Scale);
  } else if (client::Rand() % 2 == 0) {
    Particle(assets::BITMAP_SMOKE, e, e.Light, 24, 0.2f);
  }
}

bool StepTumblePiece(OBJECT& e, int, EffectFrame&) {
  if (IsBoulder(e)) {
    StepBoulder(e);
    return true;
  }
  StepTumble(e, KindOf(e).fall);
  if (e.Type >= assets::MODEL_GATE_PART1 && e.Type <= assets::MODEL_GATE_PART3) {
    if (client::Rand() % 10 == 0) Particle(assets::BITMAP_SMOKE + 1, e, kWhite, 0, 1.0f);
  } else if (e.Type == assets::MODEL_GOLEM_STONE) {
    if (client::Rand() % 4 == 0) {
      Particle(assets::BITMAP_TRUE_FIRE, e, kWhite, 5, 2.8f);
      Particle(assets::BITMAP_SMOKE, e, kWhite, 21, 1.8f);
    }
    if (client::Rand() % 10 == 0) Particle(assets::BITMAP_SMOKE + 1, e, kWhite, 0, 1.0f);
  } else if (e.Type == assets::MODEL_BIG_STONE_PART1 && e.SubType == 2 && client::runtime::GetClockService().IsLogicTick() &&
             client::Rand() % 10 == 0) {
    // The tick test stands before the random draw, so the odds are one in ten per tick at any
    // frame rate. The stone is also pulled to the ground, where the dust appears.
    e.Position[2] = GroundUnder(e.Position);
    const float dust[3] = {0.2f, 0.5f, 0.35f};
    Particle(assets::BITMAP_SMOKE, e, dust, 11, 2.0f, false);
  }
  return true;
}

// ---- Falling stones --------------------------------------------------------

const BounceLaunchRow kStoneChipLaunch{{5, 15.0f, 1.0f, 0.0f}, {}, BounceLaunchRow::ScaleFrom::kArgument, 0.0f,
                                       {3, 3.0f, 1.0f, 0.0f}, {60, 30.0f, 0.1f, 0.0f}, Fixed(25.0f),
                                       true, false, false};
const BounceRow kStoneChipBounce{0.0f, 0.6f, 1.0f, 0.5f, 0.15f, 0.5f, 0.0f};

void SetUpFallStone(OBJECT& e, const EffectSpawnArgs& a) {
  const auto life = [&](double v) { e.LifeTime = {v, v}; };
  switch (e.SubType) {
    case 0: case 1:
      life(RandomOf(5) + 100.0);
      // With an incoming Scale of 1, subtype 0 ends at 0.075 to 0.17 and subtype 1 at 0.15 to
      // 0.33.
      e.Scale = e.Scale * 0.05f + (e.SubType == 0 ? (RandomOf(20) + 5.0f) * 0.005f : (RandomOf(10) + 5.0f) * 0.02f);
      FreshAngles(e);
      e.Position[0] += RandomOf(100) - 50.0f;
      e.Position[1] += RandomOf(100) - 50.0f;
      // Positive means downward for the falling stones: the step subtracts it from the height.
      e.VerticalSpeed = (RandomOf(10) + 10.0f) * 0.5f;
      return;
    case 2:
      life(100.0);
      e.Scale += (RandomOf(20) + 5.0f) * 0.05f;
      FreshAngles(e);
      // Larger stones fall faster: a scale of 1.25 gives 2.5 plus 20 to 29.5.
      e.VerticalSpeed = 2.0f * e.Scale + (RandomOf(20) + 40.0f) * 0.5f;
      return;
    case 3:
      // The row leaves SubType at 3, which StepFallStone needs to find the bounce again.
      LaunchBounce(e, kStoneChipLaunch, a.scale);
      return;
    default:
      return;
  }
}

// The big stone bursts where it lands; what it leaves is made on any frame,
// as the stone ends on this one.
void BurstFallStone(OBJECT& e) {
  const float dust[3] = {0.5f, 0.5f, 0.5f};
  Particle(assets::BITMAP_SMOKE, e, dust, 11, (RandomOf(20) + 30.0f) * 0.02f, false);
  const int n = 2 + client::Rand() % 2;
  for (int i = 0; i < n; ++i) {
    EffectSpawnArgs chip;
    chip.type = assets::MODEL_FALL_STONE_EFFECT;
    chip.position = e.Position;
    chip.angle = e.Angle;
    chip.light = e.Light;
    chip.subType = 3;
    // A stone of scale 2 leaves chips of 0.63 to 0.855. Chips are subtype 3, which does not burst,
    // so this cannot repeat itself.
    chip.scale = RandomOf(10) / 40.0f + 0.03f + e.Scale * 0.3f;
    SpawnEffect(chip);
  }
  // Cleared after the loop, because the chips take position, angle and light from e and the slot
  // has to stay taken until they exist.
  e.Live = 0;
}

bool StepFallStone(OBJECT& e, int, EffectFrame&) {
  switch (e.SubType) {
    case 0: case 1:
      e.Position[2] -= TickScaled(e.VerticalSpeed);
      e.VerticalSpeed += TickScaled(0.1);
      for (float& a : e.Angle) a += TickScaled(0.5);
      return true;
    case 2:
      e.Position[2] -= e.VerticalSpeed;
      e.VerticalSpeed += TickScaled(0.1);
      if (GroundUnder(e.Position) > e.Position[2]) BurstFallStone(e);
      return true;
    case 3:
      if (StepBounce(e, kStoneChipBounce)) {
        // Divides the light by 1.08 per tick on the ground, which halves it in about nine ticks.
        const float dim = TickPow(1.08);
        for (float& c : e.Light) c /= dim;
      }
      return true;
    default:
      return true;
  }
}

// ---- Statue and golem pieces -----------------------------------------------

void SetUpStatue(OBJECT& e, const EffectSpawnArgs&) {
  const double life = RandomOf(40) + 180.0;
  e.LifeTime = {life, life};
  e.Scale = RandomOf(6) * 0.1f + 0.1f;
  e.PlaySpeed = 0.0f;
  e.CharacterIndex = -1;
  e.VerticalSpeed = 2.5f;
  e.Direction[0] = RandomOf(30) - 15.0f;
  e.Direction[1] = RandomOf(30) - 15.0f;
  e.Direction[2] = 0.0f;
  e.Angle[0] = e.Angle[1] = 0.0f;
  e.Angle[2] = RandomOf(360);
}

bool StepStatue(OBJECT& e, int, EffectFrame&) {
  if (e.Position[2] > kStatueFloor) {
    e.Direction[2] -= TickScaled(e.VerticalSpeed);
    e.Angle[2] -= TickScaled(client::Rand() % 10);
  }
  if (e.Position[2] < kStatueFloor) {
    e.Position[2] = kStatueFloor;
    e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
    SetCameraShake((RandomOf(4) + 1.0f) * 0.1f);
  }
  // The exact comparison holds because landing assigns this same constant. A part at rest fails
  // both tests above, so it neither speeds up nor shakes the camera again.
  if (e.Position[2] == kStatueFloor) e.Alpha -= TickScaled(0.01);
  return true;
}

// The spawn scale has no effect: the golem row takes Scale from its own fixed 0.17.
void SetUpGolem(OBJECT& e, const EffectSpawnArgs& a) { LaunchBounce(e, kGolemLaunch, a.scale); }

bool StepGolem(OBJECT& e, int, EffectFrame&) {
  StepBounce(e, kGolemBounce);
  return true;
}

}  // namespace debris_pieces

void RegisterDebrisPieces() {
  namespace d = debris_pieces;
  for (int type : {assets::MODEL_BIG_STONE_PART1, assets::MODEL_BIG_STONE_PART2, assets::MODEL_WALL_PART1, assets::MODEL_WALL_PART2, assets::MODEL_GATE_PART1, assets::MODEL_GATE_PART1 + 1, assets::MODEL_GATE_PART3,
                   assets::MODEL_SKIN_SHELL, assets::MODEL_GOLEM_STONE}) {
    SetEffectSetup(type, d::SetUpTumble);
    SetEffectStep(type, d::StepTumblePiece);
  }
  SetEffectSetup(assets::MODEL_FALL_STONE_EFFECT, d::SetUpFallStone);
  SetEffectStep(assets::MODEL_FALL_STONE_EFFECT, d::StepFallStone);
  for (int type : {assets::MODEL_CURSEDTEMPLE_STATUE_PART1, assets::MODEL_CURSEDTEMPLE_STATUE_PART2}) {
    SetEffectSetup(type, d::SetUpStatue);
    SetEffectStep(type, d::StepStatue);
  }
  // Needs the ids from the first part to the sixth to be consecutive.
  for (int type = assets::MODEL_TOTEMGOLEM_PART1; type <= assets::MODEL_TOTEMGOLEM_PART6; ++type) {
    SetEffectSetup(type, d::SetUpGolem);
    SetEffectStep(type, d::StepGolem);
  }
}

}  // namespace qx::world::effects
