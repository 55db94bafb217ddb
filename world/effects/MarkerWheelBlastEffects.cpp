/*
 * Runs the boss marks, the marker at a walk target, the wheel and the falling blast, each with a
 * set-up that fixes its life and a step that animates it. The walk marker clears the parts of an
 * earlier one before making its own. The wheel is short-lived and only sends out afterimages,
 * which circle the owner and leave particles and light. It takes from the hero shot counter, which
 * afterimages and blasts then read into SkillSerial. The blast waits until it meets the ground,
 * then bursts, hits and ends.
 */
#include "world/effects/MarkerWheelBlastEffects.h"

#include <algorithm>

#include "app/FrameClock.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/RuzoruWorlds.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/WaterDisturbance.h"

namespace qx::world::effects {

namespace marker_wheel_blast {

constexpr float kMarkerColour[3] = {1.0f, 0.7f, 0.3f};
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

void SetLife(OBJECT& e, double life) { e.LifeTime = {life, life}; }

// Frees the live effects of the type and subtype whoever owns them.
void RemoveOfAnyOwner(int type, int subType) {
  // The scan does not stop at the first match, since several effects of the same kind can be live.
  for (int i = 0; i < kEffectDrawSlots; ++i) {
    OBJECT& o = EffectDrawSlot(i);
    if (o.Live != 0 && o.Type == type && o.SubType == subType) FreeEffect(o);
  }
}

void SetUpCrackMark(OBJECT& e, const EffectSpawnArgs& a) {
  if (e.SubType != 0) return;
  SetLife(e, 40.0);
  e.Scale = a.scale + 1.0f;
  e.Position[2] += 30.0f;
  e.Angle[2] = RandomOf(360);
}

void SetUpMagicMark(OBJECT& e, const EffectSpawnArgs& a) {
  if (e.SubType != 0) return;
  SetLife(e, 35.0);
  e.Scale = a.scale;
}

bool StepBossMark(OBJECT& e, int, EffectFrame&) {
  // Both marks share this fade: from an alpha of 1 it reaches 0 after about 34 ticks, just inside
  // the lives of 40 and 35 that their set-ups give.
  if (e.SubType == 0) e.Alpha -= TickScaled(0.03);
  return true;
}

void SetUpWalkMarker(OBJECT& e, const EffectSpawnArgs& a) {
  if (e.SubType != 0) return;
  SetLife(e, 30.0);
  e.BlendMesh = 0;
  // Clearing has to come before the spawns below: the new parts carry the same types and subtypes
  // and would be freed along with the old ones.
  RemoveOfAnyOwner(assets::BITMAP_MAGIC, 11);
  RemoveOfAnyOwner(assets::BITMAP_TARGET_POSITION_EFFECT2, 0);
  RemoveOfAnyOwner(assets::BITMAP_TARGET_POSITION_EFFECT1, 0);
  IEffectSpawner& spawner = GetEffectSpawner();
  spawner.RemoveJoints(assets::MODEL_SPEARSKILL, nullptr, 16);
  OBJECT* self = &e;
  SpawnPlainChild(assets::BITMAP_MAGIC, e.Position, e.Angle, kMarkerColour, 11);
  SpawnPlainChild(assets::BITMAP_TARGET_POSITION_EFFECT2, e.Position, e.Angle, kMarkerColour, 0);
  const float p[3] = {e.Position[0], e.Position[1], e.Position[2] + 85.0f};
  const float none[3] = {0.0f, 0.0f, 0.0f};
  const float* angle = a.angle != nullptr ? a.angle : none;
  for (int i = 0; i < 4; ++i) spawner.SpawnJoint(assets::MODEL_SPEARSKILL, p, p, angle, 16, self, 5.0f);
}

bool StepWalkMarker(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0) return true;
  const float above[3] = {e.Position[0], e.Position[1], e.Position[2] + 110.0f};
  GetEffectSpawner().SpawnParticlePaced(32049, above, e.Angle, kMarkerColour, 24, 1.0f);
  // TickCount only moves on ticking frames: the pin pulse is made on those
  // alone, so a fast frame rate does not repeat it.
  if (e.TickCount % 15 == 0) {
    const float none[3] = {0.0f, 0.0f, 0.0f};
    SpawnPlainChild(assets::BITMAP_TARGET_POSITION_EFFECT1, e.Position, none, kMarkerColour, 0, nullptr, true);
  }
  if (e.LifeTime.current <= 10.0) {
    e.BlendMeshLight -= TickScaled(0.05);
    // The factor itself shrinks, so the light dims ever faster: from 1.0 it runs 0.95, 0.90, 0.85,
    // leaving about 0.73 after three ticks. The max keeps a negative base out of the power.
    const float k = TickPow(std::max(0.0f, e.BlendMeshLight));
    for (float& v : e.Light) v *= k;
  }
  return true;
}

void SetUpWheel(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 5.0);
  // Taken once per wheel, before its first afterimage exists, because SetUpAfterimage only reads
  // the counter.
  TakeHeroShotCounter();
  if (auto* owner = static_cast<OBJECT*>(e.Owner)) ++owner->WheelCount;
}

bool StepWheel(OBJECT& e, int, EffectFrame&) {
  auto* owner = static_cast<OBJECT*>(e.Owner);
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  EffectSpawnArgs a;
  a.type = assets::MODEL_SKILL_WHEEL2;
  a.position = e.Position;
  a.angle = e.Angle;
  a.light = e.Light;
  // The subtype rises as the life falls: 4.0 gives 0, both 3.4 and 3.0 give 1, and anything from 0
  // up to 1 gives 4. StepAfterimage turns it into alpha, so from subtype 1 on, later images are
  // fainter.
  a.subType = 4 - static_cast<int>(e.LifeTime.current);
  a.owner = owner;
  a.characterIndex = e.CharacterIndex;
  a.skill = e.Skill;
  a.flag = e.Flag;
  SpawnEffectPaced(a);
  return true;
}

void SetUpAfterimage(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 25.0);
  e.SkillSerial = ReadHeroShotCounter();
}

bool StepAfterimage(OBJECT& e, int, EffectFrame& f) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  static constexpr float kAlphaBySubtype[5] = {0.0f, 0.6f, 0.5f, 0.4f, 0.3f};
  // Subtype 0 keeps the alpha it already has; the table's first entry only lets the others be
  // indexed directly.
  if (e.SubType >= 1 && e.SubType <= 4) e.Alpha = kAlphaBySubtype[e.SubType];
  const float reach[3] = {0.0f, owner->SkillSerial >= 1536 && owner->SkillSerial <= 2047 ? -180.0f : -150.0f, 0.0f};
  float d[3];
  // The offset is added to the owner's current position, so the image keeps circling an owner that
  // moves. At 18 degrees a tick, 25 ticks make one and a quarter turns, and an image spawned a
  // tick later trails by 18 degrees.
  TurnByAngles(e.Angle, reach, d);
  for (int i = 0; i < 3; ++i) e.Position[i] = owner->Position[i] + d[i];
  e.Angle[2] -= TickScaled(18.0);
  IEffectSpawner& spawner = GetEffectSpawner();
  spawner.SpawnParticlePaced(32101, e.Position, e.Angle, e.Light, 93, 1.0f);
  AddEffectLight(e, 0.3f * f.flicker, 0.3f * f.flicker, 0.3f * f.flicker, 3);
  const bool ruzoru = IsRuzoruWorld();
  float h = 20.0f;
  const int sprays = ruzoru ? 1 : 3;
  for (int i = 0; i < sprays; ++i) {
    const float b[3] = {e.Angle[0] + RandomOf(60) - 30.0f, e.Angle[1], e.Angle[2] + RandomOf(30) + 90.0f};
    const float p[3] = {e.Position[0] + RandomOf(20) - 10.0f, e.Position[1] + RandomOf(20) - 10.0f,
                        e.Position[2] + (ruzoru ? 120.0f : 0.0f)};
    // Here a single grey particle, 120 higher, replaces the three joints, and h lifts the glow
    // sprite drawn after the loop.
    if (ruzoru) {
      h = 60.0f;
      const float grey[3] = {0.5f, 0.5f, 0.5f};
      spawner.SpawnParticlePaced(32291, p, b, grey, 3, 1.0f);
      continue;
    }
    spawner.SpawnJointPaced(32222, p, p, b, 0, nullptr, 10.0f);
    if (i == 0) spawner.SpawnParticlePaced(32048, p, b, kWhite, 0, 1.0f);
  }
  const float glow[3] = {e.Position[0], e.Position[1], e.Position[2] + h};
  const float warm[3] = {1.0f, 0.8f, 0.6f};
  spawner.SpawnSprite(32002, glow, 2.0f, warm, &e, 0.0f, 0);
  // The lower bound of 1 keeps the remainder below from dividing by zero.
  const int64_t every = std::max<int64_t>(1, client::TicksToFrames(4));
  if (ruzoru && e.LifeFrames % every != 0)
    DisturbWater(static_cast<int>(e.Position[0] / 100.0f), static_cast<int>(e.Position[1] / 100.0f), 2, -150.0f);
  return true;
}

void SetUpBlast(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 30.0);
  e.BlendMesh = 0;
  e.Scale = (RandomOf(8) + 10.0f) * 0.1f;
  // The blast starts to one side of the given point and roughly 300 to 800 above it, heading down.
  e.Position[0] += RandomOf(100) + 200.0f;
  e.Position[1] += RandomOf(100) - 50.0f;
  e.Position[2] += RandomOf(500) + 300.0f;
  e.Direction[0] = e.Direction[1] = 0.0f;
  e.Direction[2] = -RandomOf(50) - 50.0f;
  e.Angle[0] = 0.0f, e.Angle[1] = 20.0f, e.Angle[2] = 0.0f;
  std::copy(e.Position, e.Position + 3, e.LastPosition);
  GetEffectSpawner().SpawnJoint(32223, e.Position, e.Position, e.Angle, 5, &e, 100.0f);
  e.SkillSerial = ReadHeroShotCounter();
}

bool StepBlast(OBJECT& e, int, EffectFrame& f) {
  const float g = GroundUnder(e.Position);
  if (g > e.Position[2]) {
    // Lifted to the surface first, so that burst and hit happen on the ground and not beneath it:
    // at height 150 over ground at 170 it moves to 170, and the particles start at 250.
    e.Position[2] = g;
    e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
    // The burst is made in the one frame the blast ends, ticking or not.
    StoneShower(e, e.Light);
    const float p[3] = {e.Position[0], e.Position[1], e.Position[2] + 80.0f};
    GetEffectSpawner().SpawnParticle(32117, p, e.Angle, kWhite, 0, 1.0f);
    GetEffectSpawner().SpawnParticle(32095, p, e.Angle, kWhite, 0, 1.0f);
    HeroAreaHit(e, 150.0f);
    // Ending in the same frame keeps the burst and the hit from being repeated.
    e.Live = 0;
  }
  std::copy(e.Position, e.Position + 3, e.LastPosition);
  AddEffectLight(e, 0.2f * f.flicker, 0.4f * f.flicker, f.flicker, 2);
  return true;
}

}  // namespace marker_wheel_blast

void RegisterMarkerWheelBlastEffects() {
  namespace m = marker_wheel_blast;
  SetEffectSetup(assets::MODEL_THORNVALE_BOSS_CRACKEFFECT, m::SetUpCrackMark);
  SetEffectStep(assets::MODEL_THORNVALE_BOSS_CRACKEFFECT, m::StepBossMark);
  SetEffectSetup(assets::MODEL_THORNVALE_BOSS_MAGIC, m::SetUpMagicMark);
  SetEffectStep(assets::MODEL_THORNVALE_BOSS_MAGIC, m::StepBossMark);
  SetEffectSetup(assets::MODEL_MOVE_TARGETPOSITION_EFFECT, m::SetUpWalkMarker);
  SetEffectStep(assets::MODEL_MOVE_TARGETPOSITION_EFFECT, m::StepWalkMarker);
  SetEffectSetup(assets::MODEL_SKILL_WHEEL1, m::SetUpWheel);
  SetEffectStep(assets::MODEL_SKILL_WHEEL1, m::StepWheel);
  SetEffectSetup(assets::MODEL_SKILL_WHEEL2, m::SetUpAfterimage);
  SetEffectStep(assets::MODEL_SKILL_WHEEL2, m::StepAfterimage);
  SetEffectSetup(assets::MODEL_SKILL_BLAST, m::SetUpBlast);
  SetEffectStep(assets::MODEL_SKILL_BLAST, m::StepBlast);
}

}  // namespace qx::world::effects
