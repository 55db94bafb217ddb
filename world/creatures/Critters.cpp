// The ground and water creatures' per-frame step and drawing.
#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsEffects.h"
#include "assets/ModelIdsWorld.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/MapObjectLook.h"
#include "world/ObjectRenderer.h"
#include "world/RuzoruWorlds.h"
#include "world/TerrainFrustum.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterActions.h"
#include "world/creatures/BoidPool.h"
#include "world/creatures/CreatureSteps.h"

namespace qx::world {

namespace {

using client::Rand;
using creatures::CellWord;
using creatures::DistanceXY2;
using creatures::DrawCreatureShadow;
using creatures::F;
using creatures::HeroPosition;
using creatures::LogicTick;
using creatures::S;
using creatures::WaterWorld;
using creatures::World;

constexpr int kGlowFishA = 305;
constexpr int kGlowFishB = 306;
constexpr int kWaterTile = 5;

bool World33Or54(int world) { return world == 33 || world == 54; }
uint8_t TileByte(float x, float y) {
  return Terrain().TerrainLayer1[GetTerrainIndexWrapped(static_cast<int>(x / 100.0f), static_cast<int>(y / 100.0f))];
}

// Worlds that step the whole pool; in the others MoveCritters works on the first three records
// only.
bool AllTen(int world) { return world == 7 || world == 8 || world == 34 || world == 67 || IsRuzoruWorld(world); }

// The cell word is compared as a whole number, not bit by bit: the water worlds take exactly 0 or
// 2, so a word of 3 is refused, while worlds 1 and 6 take everything below 8. A world not named
// here gets no new critters.
bool SpawnCell(int world, float x, float y) {
  const uint16_t cell = CellWord(x, y);
  if (world == 0) return TileByte(x, y) == kWaterTile;
  if (world == 1 || world == 6) return cell < 8;
  if (WaterWorld(world) || world == 8 || world == 34 || IsRuzoruWorld(world) || World33Or54(world))
    return cell == 0 || cell == 2;
  return false;
}

// The trail point is set before the joint is made, because the joint is handed this record and the
// slot may still hold the point of its previous critter.
void Trail(CreatureRecord& r, int type, int subType, float scale) {
  for (int k = 0; k < 3; ++k) r.TrailPoint[k] = r.Position[k];
  GetEffectSpawner().SpawnJoint(type, r.Position, r.Position, r.Angle, subType, &r, scale);
}

// Resets a reused slot, then picks model, size and pace by world. The caller has already set
// Position and checked the cell. Live can be 0 again on return, so the caller has to test it.
void Spawn(CreatureRecord& r, int world, const float* hero) {
  r.Live = 1;
  r.AlphaTarget = 1.0f;
  r.BlendMesh = -1;
  for (float& l : r.Light) l = 0.5f;
  for (float& a : r.Angle) a = 0.0f;
  r.Alpha = 0.0f;
  r.LightEnable = 1;
  r.FadeLinear = 1;
  r.SubType = 0;
  r.HiddenMesh = -1;
  // A run of 0 to 127 ticks, unless a world below sets its own; a run of 0 makes a critter that
  // can rest start at rest.
  const double run = Rand() % 128;
  r.StepCounter = {run, run};
  r.TurnRate = 13;
  r.AuxFlag = 1;
  r.Scale = F(Rand() % 4 + 4) * 0.1f;
  if (world == 0 || world == 1 || world == 6) {
    r.Type = world == 0 ? assets::MODEL_FISH01 : world == 1 ? assets::MODEL_RAT01 : assets::MODEL_BUG01;
    if (world == 0) r.AlphaTarget = F(Rand() % 2 + 2) * 0.1f;
    // Dividing by the scale makes the small ones quicker: 0.6 / 0.4 gives 1.5, 0.6 / 0.6 gives
    // 1.0.
    r.Speed = 0.6f / r.Scale;
  } else if (world == 8 || world == 33) {
    r.Type = assets::MODEL_FISH01;
    r.Scale = F(Rand() % 4 + 8) * 0.1f;
    r.Speed = 2.5f / r.Scale;
    r.TurnRate = 9;
    r.StepCounter = {100.0, 100.0};
    Trail(r, 32223, 4, 30.0f);
  } else if (world == 34) {
    r.Type = assets::MODEL_SCOLPION;
    r.Scale = F(Rand() % 4 + 8) * 0.1f;
    r.Speed = F(Rand() % 8 + 1) * 0.1f / r.Scale;
    r.TurnRate = 1;
    r.StepCounter = {100.0, 100.0};
    // With the hero on a safe-zone cell the spawn is called off before the trail is made, so no
    // joint is tied to a dead record.
    if ((CellWord(hero[0], hero[1]) & kTerrainSafeZone) != 0) {
      r.Live = 0;
      return;
    }
    Trail(r, 32256, 0, 30.0f);
  } else if (WaterWorld(world)) {
    // The hero's y decides, not the critter's: from 12800 on (cell row 128) the glowing types 305
    // and 306 replace 301 to 304.
    const bool deep = hero[1] >= 12800.0f;
    if (deep) {
      r.Type = kGlowFishA + Rand() % 2;
      r.BlendMesh = 0;
      r.BlendMeshLight = 1.0f;
    } else {
      r.Type = 301 + Rand() % 4;
    }
    r.Scale = F(Rand() % 2 + 8) * 0.1f;
    r.Speed = (deep ? 0.5f : 1.0f) / r.Scale;
    r.TurnRate = Rand() % 2 == 1 ? (deep ? 2 : 3) : (deep ? 1 : 2);
    r.Cycle = F(Rand() % 32) * 0.1f;
    // 50 to 199 units above the ground. UpdateCritter does not put critters back on the ground in
    // the water worlds, so this start height matters.
    r.Position[2] = GetTerrainHeight(r.Position[0], r.Position[1]) + F(Rand() % 150 + 50);
  }
  if (IsRuzoruWorld(world)) {
    // There is no model to draw, only the joint. At one tick per update the counter of 70 reads 1
    // on the 70th update, and UpdateCritter retires the record there.
    r.Type = -1;
    r.Scale = F(Rand() % 4 + 8) * 0.1f;
    r.Speed = 2.5f / r.Scale;
    r.TurnRate = 9;
    r.StepCounter = {70.0, 70.0};
    GetEffectSpawner().SpawnJoint(32132, r.Position, r.Position, r.Angle, 8, &r, 50.0f);
  }
}

// World rules come before type rules: a fish is held by the cell word in world 8 but by the water
// tile in world 0. A critter that matches no rule, such as a bug, is not turned back.
bool TurnsBack(const CreatureRecord& r, int world, uint16_t cell) {
  const bool blocked = cell == 1 || cell >= 8;
  if (world == 8 || IsRuzoruWorld(world) || World33Or54(world)) return blocked;
  if (r.Type == assets::MODEL_FISH01 && world == 0) return TileByte(r.Position[0], r.Position[1]) != kWaterTile;
  if (r.Type == assets::MODEL_RAT01) return cell >= 8;
  if (WaterWorld(world)) return blocked;
  return false;
}

void UpdateCritter(CreatureRecord& r, int index, int world, const float* hero) {
  if (r.Type != -1) {
    if (assets::BMD* model = assets::GetModel(r.Type)) {
      model->CurrentAction = r.CurrentAction;
      assets::PlayAnimation(*model, &r.AnimationFrame, &r.PriorAnimationFrame, &r.PriorAction, r.Speed * 0.5f);
    }
  }
  if (r.Type == kGlowFishA || r.Type == kGlowFishB) {
    // Swings between 0.1 and 0.9; at 0.1 radians a tick one pulse takes about 63 ticks.
    r.BlendMeshLight = 0.4f * std::sin(r.Cycle) + 0.5f;
    r.Cycle += S(0.1);
  }
  bool resting = false;
  // These types ignore the step counter and swim on without resting.
  if (r.Type >= 298 && r.Type <= 308) {
    SetObjectAction(r, 0, 1);
  } else if (r.StepCounter.current <= 0.0) {
    SetObjectAction(r, 0, 1);
    resting = true;
  } else {
    SetObjectAction(r, r.Type == assets::MODEL_BUG01 || r.Type == assets::MODEL_SCOLPION ? 1 : 0, 1);
  }
  if (!resting) {
    SteerWithNeighbours(r, index, CritterPool().data(), kCritterCount);
    client::EulerDegreesToMatrix(r.Angle, r.RotationMatrix);
    // Six to nine times Speed along the local x axis, per tick: a Speed of 1.2 gives 7.2 to 10.8
    // units.
    const float step[3] = {F(Rand() % 4 + 6) * r.Speed, 0.0f, 0.0f};
    float v[3];
    client::RotateVector(step, r.RotationMatrix, v);
    client::AddScaledByTickInPlace(r.Position, v);
    if (!WaterWorld(world) && !IsRuzoruWorld(world)) r.Position[2] = GetTerrainHeight(r.Position[0], r.Position[1]);
    // Three full steps beyond the new position, so it is taken after the move; v is not yet scaled
    // by the tick, which keeps the distance independent of the frame time.
    r.Velocity[0] = r.Position[0] + 3.0f * v[0];
    r.Velocity[1] = r.Position[1] + 3.0f * v[1];
    // SubType counts blocked updates, and a free one takes one off. Blocked, free, blocked gives
    // 1, 0, 1 and the critter lives; two blocked in a row give 2, and it is retired as stuck.
    if (TurnsBack(r, world, CellWord(r.Position[0], r.Position[1]))) {
      r.Angle[2] = std::fmod(r.Angle[2] + 180.0f, 360.0f);
      ++r.SubType;
    } else if (r.SubType > 0) {
      --r.SubType;
    }
    if (IsRuzoruWorld(world) && r.StepCounter.current <= 1.0) r.Live = 0;
    if (r.SubType >= 2) r.Live = 0;
    if (r.Type == assets::MODEL_FISH01 || r.Type == assets::MODEL_SCOLPION)
      for (int k = 0; k < 3; ++k) r.TrailPoint[k] = r.Position[k];
    const float d2 = DistanceXY2(r.Position, hero);
    // A spawn lies at most 512 units off on each axis, about 724 in all, so a new critter starts
    // well inside this limit.
    if (d2 >= 1500.0f * 1500.0f) r.Live = 0;
    else if (d2 < 600.0f * 600.0f && r.Type == assets::MODEL_RAT01 && LogicTick() && Rand() % 256 == 0)
      audio::PlaySoundEffect(15, &r);
  }
  r.StepCounter.previous = r.StepCounter.current;
  r.StepCounter.current -= client::GetTickFactor();
  // A resting critter gets a new run on one logic tick in 64 on average; bugs are left out and
  // stay at rest once their count is spent.
  if (r.StepCounter.current <= 0.0 && r.Type != assets::MODEL_BUG01 && LogicTick() && Rand() % 64 == 0) {
    const double run = Rand() % 128;
    r.StepCounter = {run, run};
  }
  StepObjectFade(&r);
}

}  // namespace

void MoveCritters() {
  if (Hero == nullptr) return;
  const float* hero = HeroPosition();
  const int world = World();
  const int count = AllTen(world) ? kCritterCount : 3;
  CritterRecords& pool = CritterPool();
  for (int i = 0; i < count; ++i) {
    CreatureRecord& r = pool[static_cast<size_t>(i)];
    if (!r.Live) {
      // An empty slot gets one try per logic tick, so the spawn rate does not follow the frame
      // rate. A refused cell simply waits for the next tick.
      if (!LogicTick()) continue;
      const float y = F(Rand() % 1024 - 512);
      const float x = F(Rand() % 1024 - 512);
      r.Position[0] = hero[0] + x;
      r.Position[1] = hero[1] + y;
      r.Position[2] = hero[2];
      if (!SpawnCell(world, r.Position[0], r.Position[1])) continue;
      Spawn(r, world, hero);
      if (!r.Live) continue;
    }
    UpdateCritter(r, i, world, hero);
  }
}

void RenderCritters() {
  const int world = World();
  for (CreatureRecord& r : CritterPool()) {
    if (!r.Live) continue;
    // Turned a quarter for drawing only. UpdateCritter moves along this same angle, so the turn
    // has to be taken back below, or the heading would shift on every frame.
    r.Angle[2] += 90.0f;
    r.Visible = TestFrustum(r.Position, r.GetBoundingRadius(), 0.25f) ? 1 : 0;
    if (r.Visible && r.Type != -1) {
      AnimateAndRenderObject(r, 0, 0, 0);
      assets::BMD* model = assets::GetModel(r.Type);
      if (model != nullptr && r.Type != kGlowFishA && r.Type != kGlowFishB && world != 10)
        DrawCreatureShadow(r, *model, 0.2f);
    }
    r.Angle[2] -= 90.0f;
  }
}

}  // namespace qx::world
