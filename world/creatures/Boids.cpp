// The flying creatures' per-frame step and drawing.
#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "assets/ModelIdsWorld.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CameraTour.h"
#include "world/EffectSpawner.h"
#include "world/MapObjectLook.h"
#include "world/MonsterModels.h"
#include "world/ObjectRenderer.h"
#include "world/RuzoruWorlds.h"
#include "world/TerrainFrustum.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/HeadingHelpers.h"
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

// Model numbers of the two special flyers; kFireFlyerMonster is the monster number whose model has
// to be opened for the first.
constexpr int kFireFlyer = 808;
constexpr int kRuzoruFlyer = 810;
constexpr int kFireFlyerMonster = 31;
constexpr float kNoTurn[3] = {0.0f, 0.0f, 0.0f};

// Either function may be empty and is tested before use, since calling an empty std::function
// throws.
RuzoruSkyCreatureHooks g_ruzoru;

bool MatchWorld(int world) { return GetMapManager().IsBloodCastleWorld(world); }
float Ground(float x, float y) { return GetTerrainHeight(x, y); }

// The records of the world that may spawn, and whether a record's chance holds this frame.
int SpawnCap(int world) {
  // The cap is a limit on the index, not a count of live creatures: with 5, records 0 to 4 may
  // take an ambient spawn. In world 51 it is 2, but AmbientWorld lets just record 0 through.
  if (WaterWorld(world)) return kBoidCount;
  if (world == 10) return 13;
  if (world == 51) return 2;
  if (world == 77 || world == 78) return 20;
  if (IsRuzoruWorld(world)) return 2;
  return 5;
}
// The random number is drawn in the Ruzoru worlds alone, where a free record passes one time in
// ten.
bool SpawnChance(int world) { return !IsRuzoruWorld(world) || Rand() % 10 == 0; }

void Common(CreatureRecord& r) {
  r.HiddenMesh = -1;
  r.BlendMesh = -1;
}

void SpawnFireFlyer(CreatureRecord& r, const float* hero) {
  r.Initialize();
  r.Live = 1;
  // Opened before UpdateBoid looks the model up in the same pass; with a null model the record
  // would stay live but never move or age.
  OpenMonsterModel(kFireFlyerMonster);
  r.Type = kFireFlyer;
  r.Alpha = r.AlphaTarget = 1.0f;
  r.Speed = 0.5f;
  r.LightEnable = 1;
  r.FadeLinear = 0;
  r.SubType = BoidEventState == 3 ? 1 : 0;
  Common(r);
  // Scale is 0.6 to 0.8 and also sets the pace, as FireFlight moves by 40 times the scale: 24 to
  // 32 units a step.
  r.Scale = F(Rand() % 3 + 6) * 0.1f;
  // Lives 128 to 255 ticks, counted down in FireFlight.
  const double life = Rand() % 128 + 128;
  r.StepCounter = {life, life};
  r.CurrentAction = 7;
  // A random start in the cycle keeps several flyers from bobbing in step.
  r.Cycle = F(Rand() % 10) * 0.1f;
  SetObjectAction(r, 7, 1);
  r.Angle[0] = r.Angle[1] = 0.0f;
  r.Angle[2] = -90.0f;
  const float y = F(Rand() % 400 + 200);
  const float x = F(Rand() % 600 - 100);
  r.Position[0] = hero[0] + x;
  r.Position[1] = hero[1] + y;
  r.Position[2] = hero[2] + 300.0f;
}

// Around the hero within 512 each way, y drawn first.
void NearHero(CreatureRecord& r, const float* hero) {
  const float y = F(Rand() % 1024 - 512);
  const float x = F(Rand() % 1024 - 512);
  r.Position[0] = hero[0] + x;
  r.Position[1] = hero[1] + y;
}

// Answers 0 outside world 10 so that SpawnAmbient goes on to its next candidates. Inside it,
// indices 0 to 2 become fire flyers and the rest of the cap of 13 become streaks.
int InitSkyWorldCreature(CreatureRecord& r, int index, const float* hero) {
  if (World() != 10) return 0;
  if (index < 3) {
    r.Live = 1;
    OpenMonsterModel(kFireFlyerMonster);
    r.Type = kFireFlyer;
    r.Alpha = r.AlphaTarget = 1.0f;
    r.Scale = F(Rand() % 3 + 6) * 0.05f;
    r.Speed = F(Rand() % 10 + 10) * 0.02f;
    r.LightEnable = 1;
    r.FadeLinear = 0;
    r.SubType = 0;
    Common(r);
    r.CurrentAction = 7;
    // Below one degree: the flock never turns them.
    r.TurnRate = static_cast<int>(F(Rand() % 10 + 10) * 0.05f);
    SetObjectAction(r, 7, 1);
    r.Angle[2] = F(Rand() % 360);
    const float y = F(Rand() % 4000 - 2000);
    const float x = F(Rand() % 4000 - 2000);
    r.Position[0] = hero[0] + x;
    r.Position[1] = hero[1] + y;
    // These fly 600 units below the hero's height.
    r.Position[2] = hero[2] - 600.0f;
    return 1;
  }
  r.Type = assets::MODEL_SPEARSKILL;
  r.Speed = 2.2f;
  r.LightEnable = 0;
  r.StepCounter = {9600.0, 9600.0};
  // State 2 makes MoveBoidCommon return at once, so a streak is moved by MoveSkyStreak alone.
  r.AiState = 2;
  for (float& l : r.Light) l = 1.0f;
  r.FadeLinear = 1;
  r.Scale = 0.8f;
  r.AuxValue = 10;
  Common(r);
  r.Cycle = F(Rand() % 314) * 0.01f;
  NearHero(r, hero);
  r.Position[2] = hero[2];
  // RenderBoids draws no model for this type; the joint is spawned with the record as its owner.
  // The record must have its position by now, while the random yaw is drawn afterwards.
  GetEffectSpawner().SpawnJoint(assets::MODEL_SPEARSKILL, r.Position, r.Position, r.Angle, MatchWorld(World()) ? 3 : 1, &r, 25.0f);
  r.Angle[2] = F(Rand() % 360);
  return 1;
}

void SpawnFish(CreatureRecord& r, const float* hero) {
  // Fish appear while the hero's y is below 12800. SpawnAmbient has already marked the record
  // live, so giving up has to clear the flag again.
  if (!(hero[1] * 0.01f < 128.0f)) {
    r.Live = 0;
    return;
  }
  r.Type = assets::MODEL_GHOST + Rand() % 2;
  r.TurnRate = 15;
  r.FadeLinear = 1;
  r.Scale = 0.8f;
  r.AuxValue = 10;
  Common(r);
  r.Cycle = F(Rand() % 314) * 0.01f;
  // One fish in ten is slower, at 0.25 instead of 0.3.
  r.Speed = Rand() % 100 >= 90 ? 0.25f : 0.3f;
  r.LightEnable = 0;
  for (float& a : r.Angle) a = 0.0f;
  for (float& l : r.Light) l = 1.0f;
  NearHero(r, hero);
  r.Position[2] = Ground(r.Position[0], r.Position[1]) + F(Rand() % 200 + 150);
}

// Sets defaults shared by all worlds, then picks the creature by world. Birds, bats, butterflies,
// crows and the tornado run on to the common ending; the sky, water and Ruzoru creatures finish
// their own set-up and return before it.
void SpawnAmbient(CreatureRecord& r, int index, const float* hero) {
  const int world = World();
  r.Initialize();
  r.Live = 1;
  r.Speed = 1.0f;
  r.LightEnable = 1;
  r.StepCounter = {0.0, 0.0};
  r.SubType = 0;
  for (float& l : r.Light) l = 0.5f;
  // Starts invisible with a target of 1; the fade step in UpdateBoid works on this pair.
  r.Alpha = 0.0f;
  r.AlphaTarget = 1.0f;
  r.TurnRate = 13;
  r.AiState = 0;
  r.CurrentAction = 0;
  if (world == 0) {
    r.Type = assets::MODEL_BIRD01;
  } else if (world == 1 || world == 4) {
    r.Type = assets::MODEL_BAT01;
  } else if (world == 3) {
    r.Type = assets::MODEL_BUTTERFLY01;
    r.Speed = 0.3f;
    r.LightEnable = 0;
    for (float& l : r.Light) l = 1.0f;
  } else if (MatchWorld(world)) {
    r.Type = assets::MODEL_CROW;
  } else if (world == 51) {
    r.Type = assets::MODEL_MAP_TORNADO;
    r.Speed = 0.0f;
    r.BlendMeshLight = 0.0f;
    // A drift direction in radians, 0 to 3.13, which UpdateBoid feeds to sine and cosine.
    r.HeadAngle[0] = F(Rand() % 314) / 100.0f;
    // Puts the tornado in the drawing pass that RenderBoids(1) handles.
    r.DrawAfter = 1;
  } else {
    if (InitSkyWorldCreature(r, index, hero) != 0) return;
    if (WaterWorld(world)) {
      SpawnFish(r, hero);
      return;
    }
    if (g_ruzoru.create && g_ruzoru.create(r) == 1) return;
    // The record was marked live at the top, so it must be released when nothing claimed it.
    r.Live = 0;  // no creature of this world
    return;
  }
  r.FadeLinear = 1;
  r.Scale = 0.8f;
  r.AuxValue = 10;
  Common(r);
  r.Cycle = F(Rand() % 314) * 0.01f;
  NearHero(r, hero);
  r.Position[2] = Ground(r.Position[0], r.Position[1]) + F(Rand() % 200 + 150);
  for (float& a : r.Angle) a = 0.0f;
}

bool AmbientWorld(int world, int index, const float* hero) {
  if (world == 0 || world == 1 || world == 3 || world == 4 || world == 10) return true;
  if (WaterWorld(world)) {
    // In the water worlds the hero's cell word must be exactly 0 or 2; any other bit stops new
    // fish.
    const uint16_t cell = CellWord(hero[0], hero[1]);
    return cell == 0 || cell == 2;
  }
  if (MatchWorld(world) || IsRuzoruWorld(world)) return true;
  // The random test comes after the index test, so record 0 alone draws a number; it then passes
  // about once in 500 tries.
  return world == 51 && index == 0 && Rand() % 500 == 0 && (CellWord(hero[0], hero[1]) & kTerrainSafeZone) == 0;
}

// State 0 is level flight, 1 a dive, 3 the climb out of it. A dive ends when the bird drops below
// the terrain, and the climb hands back to level flight once its extra speed is used up.
void UpdateBirdState(CreatureRecord& r, const float* hero) {
  if (r.AiState == 0) {
    const float d = std::sqrt(DistanceXY2(r.Position, hero));
    // A dive can begin in the first 2048 ms of each 8192 ms span, and just while the hero is 200
    // to 400 units away.
    if (static_cast<int>(client::WorldTimeMs) % 8192 < 2048 && d >= 200.0f && d <= 400.0f) r.AiState = 1;
    r.Speed = 1.0f;
    r.Position[2] += S(Rand() % 16 - 8);
    // The band from 200 to 600 is absolute height, not height above the ground. The vertical speed
    // set here lasts until the other edge is reached.
    if (r.Position[2] < 200.0f) r.Velocity[2] = 10.0f;
    if (r.Position[2] > 600.0f) r.Velocity[2] = -10.0f;
  }
  auto climb = [&r] {
    r.AiState = 3;
    r.Speed = 1.1f;
    r.Velocity[2] = 20.0f;
    r.CurrentAction = 0;
  };
  if (r.AiState == 1) {
    r.Velocity[2] = -20.0f;
    if (r.Position[2] < Ground(r.Position[0], r.Position[1])) climb();
  }
  if (r.AiState == 2 && LogicTick()) {
    if ((Hero != nullptr && Hero->Object.CurrentAction >= 15) || Rand() % 256 == 0) climb();
  }
  if (r.AiState == 3) {
    r.Position[2] += S(Rand() % 16 - 8);
    // From 1.1 down to 1.0 at 0.005 a tick takes about 20 ticks, in which the climb speed of 20
    // lifts the bird some 400 units.
    r.Speed -= S(0.005);
    if (r.Speed <= 1.0f) r.AiState = 0;
  }
}

void MoveButterfly(CreatureRecord& r) {
  if (LogicTick() && Rand() % 32 == 0) {
    r.Angle[2] = F(Rand() % 360);
    r.Velocity[2] = F(Rand() % 15 - 7);
  }
  r.Velocity[2] += S(F(Rand() % 15 - 7) * 0.2f);
  const float g = Ground(r.Position[0], r.Position[1]);
  const float keep = static_cast<float>(client::PowTickFactor(0.8));
  const float tick = static_cast<float>(client::GetTickFactor());
  // Damping plus a constant push settles instead of growing: at tick factor 1, v = 0.8v + 1 levels
  // off at 5. Above the upper edge the same sum settles at -5.
  if (r.Position[2] < g + 50.0f) r.Velocity[2] = r.Velocity[2] * keep + tick;
  if (r.Position[2] > g + 300.0f) r.Velocity[2] = r.Velocity[2] * keep - tick;
  r.Position[2] += S(F(Rand() % 15 - 7) * 0.3f);
}

// Several fields have other uses here: TurnRate is the size of the circling step, HeadAngle[0] and
// [1] hold the step itself, HeadAngle[2] counts crossings, and SubType is the wing phase, resting,
// beating or returning to rest.
void MoveEagle(CreatureRecord& r) {
  const float w = static_cast<float>(client::WorldTimeMs * 0.001);
  const float rho = F(r.TurnRate);
  if (r.SubType == 0) {
    if (Rand() % 120 == 0) r.SubType = 1;
    r.AnimationFrame = 0.0f;
  } else if (r.SubType == 1) {
    if (r.AnimationFrame == 24.0f) r.SubType = 2;
  } else if (r.SubType == 2) {
    if (r.AnimationFrame == 0.0f) r.SubType = 0;
  }
  float& sx = r.HeadAngle[0];
  float& sy = r.HeadAngle[1];
  float& c = r.HeadAngle[2];
  float heading = 0.0f;
  auto headingNow = [&] { heading = CalcHeadingAngle(r.Position[0], r.Position[1], r.Position[0] + sx, r.Position[1] + sy); };
  if (r.AiState == 0) {
    sx = std::cos(w) * rho;
    sy = std::sin(w) * rho;
    headingNow();
    // Counts how often the x and y parts of the step overtake each other. On the third change the
    // eagle turns to circling the other way, so the path bends back instead of closing one ring
    // forever.
    if (c == 0.0f && sx > sy) c = 1.0f;
    else if (c == 1.0f && sx < sy) c = 2.0f;
    else if (c == 2.0f && sx > sy) {
      r.AiState = 2;
      c = 0.0f;
      // The swapped values are just what the other branch computes for this moment. As both parts
      // are nearly equal at a crossing, the heading does not jump.
      std::swap(sx, sy);
      headingNow();
    }
  } else if (r.AiState == 2) {
    sx = std::sin(w) * rho;
    sy = std::cos(w) * rho;
    headingNow();
    if (c == 0.0f && sy > sx) c = 1.0f;
    else if (c == 1.0f && sy < sx) c = 2.0f;
    else if (c == 2.0f && sy > sx) {
      r.AiState = 0;
      c = 0.0f;
      std::swap(sx, sy);
      headingNow();
    }
  }
  r.Position[0] += S(sx);
  r.Position[1] += S(sy);
  r.Position[2] += S(std::sin(client::WorldTimeMs * 0.0005));
  r.Angle[1] += S(0.4 * std::sin(client::WorldTimeMs * 0.001));
  r.Angle[2] = heading + 270.0f;
}

void MoveSkyStreak(CreatureRecord& r, int index, const float* hero) {
  const double t = client::SDKChrono::Instance().TotalTicks();
  const float yaw = r.Angle[2];
  r.Position[0] += S(std::sin(yaw) * r.Speed);
  r.Position[1] -= S(std::cos(yaw) * r.Speed);
  // Mixing the index into both phases gives each streak its own slow curve; the yaw changes by at
  // most 0.01 a tick.
  r.Angle[2] += S(0.01 * std::cos((index * 41273 + t + 34571) * 0.0003) * std::sin((index * 5161 + t + 17732) * 0.0003));
  // A streak ends 1500 units from the hero or by a chance of 1 in 5120 a tick; its step counter
  // matters just in the worlds MatchWorld accepts.
  if (DistanceXY2(r.Position, hero) >= 1500.0f * 1500.0f || (LogicTick() && Rand() % 5120 == 0) ||
      (MatchWorld(World()) && r.StepCounter.current <= 0.0))
    r.Live = 0;
}

void MoveBoidCommon(CreatureRecord& r, int index, const float* hero) {
  if (r.AiState == 2) return;
  const int world = World();
  // Butterflies join the flock steering in about one frame of four, which leaves their own random
  // turns visible.
  if (r.Type != assets::MODEL_BUTTERFLY01 || Rand() % 4 == 0)
    SteerWithNeighbours(r, index, BoidPool().data(), kBoidCount);
  // Built after the steering, so that this frame's step already follows the new yaw.
  client::EulerDegreesToMatrix(r.Angle, r.RotationMatrix);
  float forward = r.Speed * 25.0f;
  if (WaterWorld(world)) {
    // Cycle runs from 0 to 10 in about 100 ticks. In the first half a fish is slow and turns by up
    // to 15 degrees, in the second it darts and turns by up to 5. At speed 0.3 and an index below
    // 35 the steps are 2.4 to 6.9, then 9.6 to 18.9.
    if (r.Cycle < 5.0f) {
      forward = F(Rand() % 16 + (index >= 35 ? 16 : 8)) * r.Speed;
      r.TurnRate = 15;
    } else {
      forward = F(Rand() % 32 + 32) * r.Speed;
      r.TurnRate = 5;
    }
    r.Cycle += S(0.1);
    if (r.Cycle >= 10.0f) r.Cycle = 0.0f;
  }
  const float step[3] = {forward, 0.0f, r.Velocity[2]};
  float v[3];
  client::RotateVector(step, r.RotationMatrix, v);
  client::AddScaledByTickInPlace(r.Position, v);
  // Not a velocity but the world point three steps ahead, which SteerWithNeighbours reads from the
  // other records. Velocity[2] remains a true vertical speed.
  r.Velocity[0] = r.Position[0] + 3.0f * v[0];
  r.Velocity[1] = r.Position[1] + 3.0f * v[1];
  const float limit = r.Type == kFireFlyer ? 4000.0f : r.Type == kRuzoruFlyer ? 3000.0f : 1500.0f;
  const bool keepAll = world == 77 || world == 78;
  // An ordinary creature is released with a chance of 1 in 512 a tick, which frees its record for
  // a new one near the hero. Worlds 77 and 78 skip both this and the distance limit.
  if (r.Type != kFireFlyer && r.Type != kRuzoruFlyer && world != 51 && !keepAll && LogicTick() && Rand() % 512 == 0)
    r.Live = 0;
  if (!keepAll && DistanceXY2(r.Position, hero) >= limit * limit) r.Live = 0;
}

// The whole step of a fire flyer while the event runs. It bypasses MoveBoidCommon, so there is no
// flocking and no distance limit; here the step counter ends its life.
void FireFlight(CreatureRecord& r, assets::BMD& model, const float* hero) {
  SetObjectAction(r, 7, 1);
  model.CurrentAction = r.CurrentAction;
  assets::PlayAnimation(model, &r.AnimationFrame, &r.PriorAnimationFrame, &r.PriorAction, 0.5f);
  client::EulerDegreesToMatrix(r.Angle, r.RotationMatrix);
  const float step[3] = {r.Scale * 40.0f, 0.0f, 0.0f};
  float v[3];
  client::RotateVector(step, r.RotationMatrix, v);
  client::AddScaledByTickInPlace(r.Position, v);
  const float under = Ground(r.Position[0], r.Position[1]);
  const float heroGround = Ground(hero[0], hero[1]);
  // Follows the hero's ground when that is at least 20 higher than the ground below: with 100
  // below, a hero at 150 gives 150, but one at 110 gives 100. The flyer then swings 300 to 400
  // above this base.
  const float base = heroGround >= under + 20.0f ? heroGround : under;
  r.Position[2] = base + 400.0f - 100.0f * std::fabs(std::sin(r.Cycle));
  r.Cycle += S(r.Scale * 0.05f);
  r.StepCounter.previous = r.StepCounter.current;
  r.StepCounter.current -= client::GetTickFactor();
  if (r.StepCounter.current <= 0.0) r.Live = 0;
  if (LogicTick() && Rand() % 128 == 0) audio::PlaySoundEffect(334, &r);
  StepObjectFade(&r);
}

void Sounds(CreatureRecord& r, const float* hero) {
  // Silent from 600 units away, and rolled on logic ticks so that a higher frame rate does not
  // bring more calls.
  if (DistanceXY2(r.Position, hero) >= 600.0f * 600.0f || !LogicTick()) return;
  if (r.Type == assets::MODEL_BIRD01) {
    if (Rand() % 512 == 0) audio::PlaySoundEffect(12, &r);
    if (Rand() % 512 == 0) audio::PlaySoundEffect(13, &r);
  } else if (r.Type == assets::MODEL_BAT01) {
    if (Rand() % 256 == 0) audio::PlaySoundEffect(14, &r);
  } else if (r.Type == assets::MODEL_CROW) {
    if (CellWord(hero[0], hero[1]) == 1 && Rand() % 128 == 0) audio::PlaySoundEffect(138, &r);
  }
}

void UpdateBoid(CreatureRecord& r, int index, const float* hero) {
  assets::BMD* model = assets::GetModel(r.Type);
  // Nothing at all happens without a model: no movement, no ageing, no fade.
  if (model == nullptr) return;
  const int world = World();
  const float speed = r.Type == kFireFlyer || r.Type == kRuzoruFlyer ? 0.5f : 1.0f;
  // When the event stops, fire flyers still alive drop to the general path below.
  if (BoidEventState != 0 && r.Type == kFireFlyer) {
    FireFlight(r, *model, hero);
    return;
  }
  // The model is shared by all creatures of its type, so its action must be set for this record
  // right before the animation is advanced.
  model->CurrentAction = r.CurrentAction;
  float play = speed;
  // These worlds use the action's own play speed; without an action the plain speed stays.
  if (world == 51 || world == 77 || world == 78)
    if (const assets::ModelAction* action = model->GetAction(r.CurrentAction)) play = action->PlaySpeed;
  assets::PlayAnimation(*model, &r.AnimationFrame, &r.PriorAnimationFrame, &r.PriorAction, play);
  switch (r.Type) {
    case assets::MODEL_BIRD01:
    case assets::MODEL_CROW: UpdateBirdState(r, hero); break;
    case assets::MODEL_BUTTERFLY01: MoveButterfly(r); break;
    case assets::MODEL_BAT01:
      // The height above the ground is 200..350 at every frame rate; only the bob's pace follows the frame time.
      r.Position[2] = Ground(r.Position[0], r.Position[1]) + 350.0f - 150.0f * std::fabs(std::sin(r.Cycle));
      r.Cycle += S(0.2);
      break;
    case assets::MODEL_EAGLE: MoveEagle(r); break;
    case assets::MODEL_MAP_TORNADO:
      r.Scale = 1.0f;
      if (LogicTick() && Rand() % 500 == 0) r.HeadAngle[0] = F(Rand() % 314) / 100.0f;
      r.Position[0] += S(2.0 * std::sin(r.HeadAngle[0]));
      r.Position[1] += S(2.0 * std::cos(r.HeadAngle[0]));
      r.Angle[2] = 0.0f;
      // Brightens from 0 to full in about ten ticks after the spawn.
      if (r.BlendMeshLight < 1.0f) r.BlendMeshLight += S(0.1);
      break;
    case assets::MODEL_SPEARSKILL: MoveSkyStreak(r, index, hero); break;
    case kRuzoruFlyer:
      if (g_ruzoru.move) g_ruzoru.move(r);
      break;
    default: break;
  }
  MoveBoidCommon(r, index, hero);
  // A fish starts with a counter of 0, so with the hero on a cell word of 1 it turns round at once
  // and SubType becomes 1. Ten ticks later it turns again, SubType reaches 2 and the line below
  // releases it.
  if (WaterWorld(world) && r.StepCounter.current <= 0.0 && CellWord(hero[0], hero[1]) == 1) {
    r.Angle[2] = std::fmod(r.Angle[2] + 180.0f, 360.0f);
    r.StepCounter = {10.0, 10.0};
    ++r.SubType;
  }
  // Eagles are exempt because their SubType passes through 2 with each wing beat.
  if (r.Type != assets::MODEL_EAGLE && r.Type != assets::MODEL_MAP_TORNADO && r.SubType >= 2) r.Live = 0;
  r.StepCounter.previous = r.StepCounter.current;
  r.StepCounter.current -= client::GetTickFactor();
  Sounds(r, hero);
  StepObjectFade(&r);
}

}  // namespace

void SetRuzoruSkyCreatureHooks(RuzoruSkyCreatureHooks hooks) { g_ruzoru = std::move(hooks); }

// One pass over the pool: event effects first, then a count of the event's flyers, then for each
// record a possible spawn followed by its step. Without a hero the whole pool stands still.
void MoveBoids() {
  if (Hero == nullptr) return;
  const float* hero = HeroPosition();
  BoidRecords& pool = BoidPool();
  const int world = World();
  if (BoidEventState != 0) {
    if (LogicTick() && Rand() % 40 == 0) {
      const float y = F(Rand() % 400 + 200);
      const float x = F(Rand() % 600 - 200);
      const float p[3] = {hero[0] + x, hero[1] + y, hero[2] + 300.0f};
      GetEffectSpawner().SpawnEffect(assets::MODEL_FIRE, p, kNoTurn, kWhiteLight, 3, nullptr);
      audio::PlaySoundEffect(66, nullptr, false);
    }
    // Negative light darkens the terrain around the hero while the event runs.
    const float dark[3] = {-0.3f, -0.3f, -0.2f};
    CharacterEffectServices().AddTerrainLight(hero[0], hero[1], dark, 16);
  }
  int eventCount = 0;
  if (BoidEventState != 0) {
    for (CreatureRecord& r : pool) {
      // The sky world's own fire flyers spawn with a counter of 0, so they are not counted among
      // the event's three.
      if (!r.Live || r.Type != kFireFlyer || !(r.StepCounter.current > 0.0)) continue;
      if (eventCount < 3) ++eventCount;
      else r.Live = 0;
    }
  }
  int eventTries = 0;
  const int cap = SpawnCap(world);
  for (int i = 0; i < kBoidCount; ++i) {
    CreatureRecord& r = pool[static_cast<size_t>(i)];
    const bool inCap = i < cap;
    // Records beyond the cap skip the spawn chance: no ambient creature can use them, but an event
    // flyer can.
    if (!r.Live && LogicTick() && (!inCap || SpawnChance(world))) {
      // With fewer than three flyers out, up to four free records a pass each try with a chance of
      // 1 in 300. A record used for such a try gets no ambient creature in this pass, even when
      // the try fails.
      const bool eventOpen = BoidEventState != 0 && eventCount < 3 && eventTries < 4;
      if (eventOpen) {
        ++eventTries;
        if (Rand() % 300 == 0) {
          SpawnFireFlyer(r, hero);
          ++eventCount;
        }
      } else if (inCap && AmbientWorld(world, i, hero)) {
        SpawnAmbient(r, i, hero);
      }
    }
    // A creature spawned just above takes its first step in the same frame.
    if (r.Live) UpdateBoid(r, i, hero);
  }
}

void RenderBoids(int pass) {
  const int world = World();
  BoidRecords& pool = BoidPool();
  for (int i = 0; i < kBoidCount; ++i) {
    CreatureRecord& r = pool[static_cast<size_t>(i)];
    if (r.DrawAfter != pass || !r.Live) continue;
    const float turn = r.Type == assets::MODEL_SPEARSKILL ? 0.0f : 90.0f;
    // The models are drawn 90 degrees off their flight yaw. The turn is taken back at the end of
    // the loop body, so an early exit added after this line would leave the creature flying
    // sideways.
    r.Angle[2] += turn;
    r.Visible = TestFrustum(r.Position, r.GetBoundingRadius(), 0.5f) ? 1 : 0;
    // In world 77 record 0 is drawn just while the camera tour runs; it still moves.
    const bool tourHides = world == 77 && i == 0 && !GetCameraTour().IsRunning();
    assets::BMD* model = nullptr;
    if (r.Visible && r.Type != assets::MODEL_SPEARSKILL && !tourHides) {
      // The records keep no bone buffer of their own, so their bones carry the translation.
      AnimateAndRenderObject(r, 0, 0, 0);
      model = assets::GetModel(r.Type);
    }
    // The pointer is set for records drawn in this pass, so a hidden creature gets no sprites and
    // no shadow.
    if (model != nullptr) {
      IEffectSpawner& fx = GetEffectSpawner();
      if (r.Type == assets::MODEL_BUTTERFLY01) {
        const float x = F(Rand() % 32 + 64) * 0.01f;
        const float light[3] = {0.2f * x, 0.4f * x, 0.4f * x};
        fx.SpawnSprite(assets::BITMAP_LIGHT, r.Position, 1.0f, light, &r, 0.0f, 0);
      } else if (r.Type == assets::MODEL_CROW) {
        const float x = F(Rand() % 32 + 128) * 0.01f;
        const float light[3] = {x, 0.2f * x, 0.0f};
        for (const float side : {-5.0f, 5.0f}) {
          const float local[3] = {side, 0.0f, 0.0f};
          float p[3];
          const client::Matrix34* bone = r.GetBoneTransform(1);
          // Without bones of its own the record relies on the shared buffer that its draw call has
          // just filled; another model drawn in between would put the lights in the wrong place.
          assets::TransformPosition(*model, bone != nullptr ? *bone : assets::SharedBoneBuffer[1], local, p, true);
          fx.SpawnSprite(assets::BITMAP_LIGHT, p, 0.1f, light, &r, 0.0f, 0);
        }
      } else if (r.Type == assets::MODEL_MAP_TORNADO) {
        fx.SpawnParticlePaced(assets::BITMAP_CLOUD, r.Position, r.Angle, r.Light, 18, r.Scale);
      } else if (r.Type == kFireFlyer && BoidEventState != 0) {
        const float local[3] = {0.0f, -50.0f, 0.0f};
        float p[3];
        const client::Matrix34* bone = r.GetBoneTransform(11);
        assets::TransformPosition(*model, bone != nullptr ? *bone : assets::SharedBoneBuffer[11], local, p, false);
        // The crow's point above is used as it comes, while here scale and position are applied by
        // hand after the transform.
        for (int k = 0; k < 3; ++k) p[k] = r.Position[k] + p[k] * r.Scale;
        const float red[3] = {1.0f, 0.0f, 0.0f};
        fx.SpawnSprite(assets::BITMAP_LIGHTNING + 1, p, 1.0f, red, &r, 0.0f, 0);
        fx.SpawnParticlePaced(assets::BITMAP_FIRE, p, r.Angle, kWhiteLight, 0, 1.0f);
      }
      if (world != 10 && !(r.Type == assets::MODEL_MAP_TORNADO && world == 51)) {
        // An eagle's last argument is 1 or 0 depending on AuxValue; all others pass 0.2.
        DrawCreatureShadow(r, *model, r.Type == assets::MODEL_EAGLE ? (r.AuxValue != 0 ? 1.0f : 0.0f) : 0.2f);
      }
    }
    r.Angle[2] -= turn;
  }
}

}  // namespace qx::world
