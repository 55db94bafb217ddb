/*
 * Sets up and steps several spell effects, with one set-up and one step function per model and the
 * subtype choosing the variant. The set-ups give the life, and the steps read what is left of it
 * to move, fade or spawn particles. Fields such as VerticalSpeed, PlaySpeed and StartPosition are
 * reused with a different meaning from effect to effect, so check both functions of a model before
 * changing one. Falling blizzard shards spawn the same model again with subtype 1 when they hit
 * the ground.
 */
#include "world/effects/InfernoBlizzardEffects.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "assets/BMD.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"

namespace qx::world::effects {

namespace inferno_blizzard {

// One of these cell attribute bits is enough to keep a ground stone from appearing.
constexpr uint16_t kNoStoneBits = 0x0004 | 0x0008 | 0x0010;
constexpr float kInfernoHitRadius = 400.0f;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

void SetLife(OBJECT& e, double life) { e.LifeTime = {life, life}; }
void SetVec(float v[3], float x, float y, float z) { v[0] = x, v[1] = y, v[2] = z; }
void Grey(float v[3], float k) { v[0] = v[1] = v[2] = k; }
float Life(const OBJECT& e) { return static_cast<float>(e.LifeTime.current); }
bool LogicTick() { return client::runtime::GetClockService().IsLogicTick(); }

// ---- Inferno --------------------------------------------------------------

// The ring of subtypes 2, 6, 8 and 10 takes its size from the creator's
// character index and hides the mesh its skill value names.
void SizedRing(OBJECT& e, const EffectSpawnArgs& a, double life) {
  SetLife(e, life);
  e.HiddenMesh = a.skill;
  // The arguments carried a mesh and a size here, so the skill and character fields are cleared of
  // them. A character index of 90 gives a scale of 0.9, and Sway keeps the raw 90.
  e.Skill = 0;
  e.CharacterIndex = -1;
  e.Sway = static_cast<float>(a.characterIndex);
  e.Scale = static_cast<float>(a.characterIndex) / 100.0f;
  e.BlendMeshLight = 0.1f;
}

void SetUpInferno(OBJECT& e, const EffectSpawnArgs& a) {
  // These defaults come first because the cases build on them: subtype 8 multiplies the play speed
  // 0.5 by 4 to reach 2.0, while subtype 6 replaces it.
  e.BlendMesh = -2;
  e.Scale = 0.9f;
  e.PlaySpeed = 0.5f;
  switch (e.SubType) {
    case 0: case 5: SetLife(e, 15.0); Grey(e.Light, 0.8f); break;
    case 1: SetLife(e, 35.0); SetVec(e.Light, 1.0f, 0.5f, 0.2f); break;
    case 2: case 10: SizedRing(e, a, 12.0); break;
    case 8: SizedRing(e, a, 12.0); e.PlaySpeed *= 4.0f; break;
    case 6: SizedRing(e, a, 5.0); e.PlaySpeed = 0.1f; break;
    case 3:
      SetLife(e, 4.0);
      Grey(e.Light, 0.8f);
      e.HiddenMesh = 1;
      e.Scale = 0.02f;
      e.PlaySpeed = 1.0f;
      SetVec(e.Angle, 90.0f, 0.0f, 0.0f);
      break;
    case 4:
      SetLife(e, 35.0);
      Grey(e.Light, 0.8f);
      e.HiddenMesh = 1;
      e.Scale = 0.1f;
      e.VerticalSpeed = 0.0f;
      break;
    case 9:
      SetLife(e, 13.0);
      SetVec(e.Light, 0.1f, 1.0f, 0.2f);
      e.Scale = 0.45f;
      e.BlendMeshLight = 0.1f;
      e.VerticalSpeed = 2.0f;
      break;
    default:
      break;
  }
  // The hits are reported once, at set-up, and only for the hero's own inferno; those of other
  // owners are just drawn. Skill and CharacterIndex still hold their spawn values here, as
  // SizedRing does not run for these two subtypes.
  if ((e.SubType == 0 || e.SubType == 1) && IsHeroObject(e.Owner)) {
    e.SkillSerial = ReadHeroShotCounter();
    SendSkillHitTargets(e.Skill, e.Position, kInfernoHitRadius, e.SkillSerial, static_cast<uint16_t>(e.CharacterIndex),
                        0);
  }
}

// The first switch handles movement, growth and following an owner, the second mainly brightness.
// A subtype can take part in both, as 2, 3 and 8 do.
bool StepInferno(OBJECT& e, int, EffectFrame& frame) {
  const float f = frame.flicker, l = Life(e);
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  switch (e.SubType) {
    case 2:
      e.Scale += TickScaled(0.04);
      break;
    case 8:
      e.Scale += TickScaled(0.04);
      // The ring lives 12 ticks, so its colour holds for the first two and then loses a fifth each
      // tick.
      if (l < 10.0f) {
        const float k = TickPow(0.8);
        for (float& v : e.Light) v *= k;
      }
      break;
    case 3: {
      // This one hangs on two owners: y and z come from its owner, x from the owner's owner plus
      // 150. It ends as soon as either link is missing.
      const auto* ownersOwner = owner != nullptr ? static_cast<const OBJECT*>(owner->Owner) : nullptr;
      if (ownersOwner == nullptr) {
        e.Live = 0;
        return true;
      }
      std::copy(owner->Position, owner->Position + 3, e.Position);
      e.Position[0] = ownersOwner->Position[0] + 150.0f;
      break;
    }
    case 4:
      if (owner == nullptr) {
        e.Live = 0;
        return true;
      }
      std::copy(owner->Position, owner->Position + 3, e.Position);
      e.Scale += TickScaled(0.003);
      e.VerticalSpeed += TickScaled(0.8 * e.Scale * 30.0);
      e.Position[2] += TickScaled(e.VerticalSpeed);
      break;
    case 5:
      e.Position[2] += TickScaled(2.0);
      e.Angle[2] += TickScaled(20.0);
      e.BlendMeshLight = l / 20.0f;
      AddEffectLight(e, 0.1f * f, 0.3f * f, 0.8f * f, 5);
      break;
    case 6:
      e.Scale += TickScaled(0.01);
      // Fades from the 0.1 that SizedRing set, at life 5, down to 0.
      e.BlendMeshLight = (l / 5.0f) * 0.1f;
      AddEffectLight(e, 0.8f * f, 0.3f * f, 0.1f * f, 2);
      break;
    default:
      break;
  }
  switch (e.SubType) {
    case 0: case 1: case 2: case 3:
      // Brightness starts at life / 20, so 0.75 for subtype 0, 1.75 for subtype 1 and 0.6 for the
      // ring of subtype 2, whose 0.1 from SizedRing is overwritten here.
      e.BlendMeshLight = l / 20.0f;
      if (e.SubType != 2) AddEffectLight(e, -0.5f * f, -0.5f * f, -0.5f * f, 5);
      break;
    case 8:
      e.BlendMeshLight = l / 20.0f;
      break;
    case 9: {
      e.BlendMeshLight = l / 80.0f;
      e.Position[2] += TickScaled(e.VerticalSpeed);
      const float k = TickPow(1.04);
      // Red and blue shrink by 4 percent a tick while green stays at 1.0, so the colour drifts
      // toward pure green.
      e.Light[0] /= k;
      e.Light[2] /= k;
      e.Alpha -= TickScaled(0.01);
      break;
    }
    case 10:
      e.Scale += TickScaled(0.04);
      // Takes the light of the loaded model while there is one, else keeps the last.
      if (const assets::BMD* model = FindLoadedModel(assets::MODEL_SKILL_INFERNO))
        std::copy(model->BodyLight, model->BodyLight + 3, e.Light);
      break;
    default:
      break;
  }
  return true;
}

// ---- Blizzard -------------------------------------------------------------

void SetUpBlizzard(OBJECT& e, const EffectSpawnArgs&) {
  // Subtype 1 is the burst a shard leaves on the ground: it stays where it was spawned and takes
  // none of the scatter below.
  if (e.SubType == 1) {
    e.BlendMesh = -2;
    SetLife(e, 20.0);
    e.PlaySpeed = 0.0f;
    return;
  }
  if (e.SubType != 0 && e.SubType != 2) return;
  e.BlendMesh = -2;
  SetLife(e, 15.0 + client::Rand() % 15);
  e.VerticalSpeed = -20.0f;
  e.PlaySpeed = RandomOf(360);
  Grey(e.Light, 0.0f);
  e.Scale = 0.5f;
  // The fall starts at about 30 to 60 a tick, downward being negative.
  e.VerticalSpeed -= RandomOf(30) + 10.0f;
  e.Position[0] += RandomOf(300) - 150.0f;
  e.Position[1] += RandomOf(300) - 150.0f;
  e.Position[2] += 600.0f;
  e.Position[0] += 100.0f;
  // Must follow the scatter, since ShardFall sways round StartPosition and would otherwise pull
  // the shard back to the unscattered spot.
  std::copy(e.Position, e.Position + 3, e.StartPosition);
  if (e.SubType == 2) {
    IEffectSpawner& s = GetEffectSpawner();
    s.SpawnJoint(32135, e.Position, e.Position, e.Angle, 4, &e, RandomOf(10) + 60.0f);
    if (client::Rand() % 2 == 0) s.SpawnJoint(32135, e.Position, e.Position, e.Angle, 4, &e, RandomOf(10) + 60.0f);
  }
}

// The shard flutters round its fall line, which drifts toward -x.
void ShardFall(OBJECT& e, float amplitude) {
  // x and y are set from the fall line plus a random sway, not added up, so the flutter cannot
  // carry the shard away. Only the height accumulates.
  e.Position[0] = static_cast<float>(std::sin(RandomOf(1000) * 0.01)) * amplitude + e.StartPosition[0];
  e.Position[1] = static_cast<float>(std::sin(RandomOf(1000) * 0.01)) * amplitude + e.StartPosition[1];
  e.Position[2] += TickScaled(e.VerticalSpeed);
  e.VerticalSpeed -= TickScaled(client::Rand() % 5);
  e.StartPosition[0] -= TickScaled(10.0);
}

void ShardGlow(OBJECT& e) {
  // The set-up starts the shard black, and it gains 0.1 a tick as it falls.
  e.Light[0] += TickScaled(0.1);
  e.Light[1] = e.Light[2] = e.Light[0];
  IEffectSpawner& s = GetEffectSpawner();
  s.SpawnSprite(32114, e.Position, (RandomOf(4) + 4.0f) * 0.2f, e.Light, &e, RandomOf(360), 0);
  s.SpawnSprite(32002, e.Position, 1.0f, e.Light, &e, RandomOf(360), 0);
}

void ShardSplash(OBJECT& e) {
  const float p[3] = {e.Position[0], e.Position[1], e.Position[2] + 50.0f};
  if (client::Rand() % 100 < 10) {
    const float blue[3] = {0.24f, 0.28f, 0.8f};
    GetEffectSpawner().SpawnParticle(assets::BITMAP_SMOKE, p, e.Angle, blue, 11, (RandomOf(32) + 80.0f) * 0.025f);
  }
  if (LogicTick() && client::Rand() % 5 == 0) SpawnPlainChild(355, p, e.Angle, e.Light, 0);
  // The character index is handed on because the step of subtype 1 plays its sound only for index
  // 1.
  SpawnEffect(assets::MODEL_BLIZZARD, p, e.Angle, e.Light, 1, nullptr, e.CharacterIndex);
  e.Live = 0;
}

bool StepBlizzard(OBJECT& e, int, EffectFrame&) {
  IEffectSpawner& s = GetEffectSpawner();
  if (e.SubType == 0) {
    ShardFall(e, 10.0f);
    if (client::Rand() % 100 < 10) s.SpawnParticlePaced(assets::BITMAP_SMOKE, e.Position, e.Angle, kWhite, 0, 1.5f);
    if (client::Rand() % 2 == 1)
      s.SpawnParticlePaced(32073, e.Position, e.Angle, kWhite, 7, e.Scale);
    else
      s.SpawnParticlePaced(32054, e.Position, e.Angle, kWhite, 1, 0.5f);
    ShardGlow(e);
    if (GroundUnder(e.Position) > e.Position[2]) ShardSplash(e);
  } else if (e.SubType == 1) {
    e.BlendMeshLight /= TickPow(1.1);
    if (e.LifeTime.Passes(18) && e.CharacterIndex == 1) audio::PlaySoundEffect(145);
  } else if (e.SubType == 2) {
    ShardFall(e, 50.0f);
    // Subtype 2 makes no splash. Once below the ground it just stops glowing until its life runs
    // out.
    if (GroundUnder(e.Position) < e.Position[2]) {
      if (client::Rand() % 2 == 0) s.SpawnParticlePaced(32073, e.Position, e.Angle, kWhite, 7, e.Scale);
      ShardGlow(e);
    }
  }
  return true;
}

// ---- Capsule, dark-lord flashes, ground stones, water wave ----------------

void SetUpCapsule(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 20.0);
  e.BlendMesh = 0;
  e.BlendMeshLight = 1.0f;
}

bool StepCapsule(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr) {
    e.Live = 0;
    return true;
  }
  std::copy(owner->Position, owner->Position + 3, e.Position);
  // Full light until life 10, where life * 0.1 is also 1.0, so the fade begins without a jump.
  if (Life(e) < 10.0f) e.BlendMeshLight = Life(e) * 0.1f;
  return true;
}

void SetUpDarkLordSkill(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 10.0);
  e.Scale = 0.2f;
  e.PlaySpeed = 0.1f;
  if (e.SubType == 0 || e.SubType == 1) {
    e.Scale = 0.05f;
    SetVec(e.Angle, 45.0f, e.SubType == 0 ? 45.0f : -45.0f, 0.0f);
  } else if (e.SubType == 2) {
    SetLife(e, 12.0);
    e.PlaySpeed = 0.4f;
  }
}

bool StepDarkLordSkill(OBJECT& e, int, EffectFrame&) {
  const float l = Life(e);
  if (e.SubType == 0 || e.SubType == 1) {
    // Grows by 0.1 * 0.2 = 0.02 a tick, from 0.05 to the cap of 0.11 in three ticks.
    e.Scale = std::min(0.11f, e.Scale + TickScaled(e.PlaySpeed * 0.2));
    // Dividing by a power of 0.9 brightens the mesh, by about 11 percent a tick.
    if (l < 7.0f) e.BlendMeshLight /= TickPow(0.9);
  } else if (e.SubType == 2) {
    e.Scale += TickScaled(e.PlaySpeed);
    // PlaySpeed doubles as the growth rate. It falls from 0.4 below zero after seven ticks, so the
    // flash swells to about 1.74 and then shrinks.
    e.PlaySpeed -= TickScaled(0.06);
    if (l < 8.0f) e.BlendMeshLight /= TickPow(1.5);
  } else {
    e.Scale += TickScaled(e.PlaySpeed);
    e.PlaySpeed += TickScaled(0.04);
    if (l < 8.0f) e.BlendMeshLight /= TickPow(0.9);
  }
  return true;
}

void SetUpGroundStone(OBJECT& e, const EffectSpawnArgs&) {
  if ((CellAttributeUnder(e.Position) & kNoStoneBits) != 0) {
    // Ends the stone before a life is set when its cell has one of the bits.
    e.Live = 0;
    return;
  }
  SetLife(e, 40.0);
  e.Scale = RandomOf(30) / 100.0f + (e.Type == assets::MODEL_GROUND_STONE ? 1.2f : 1.0f);
  e.PlaySpeed = 0.3f;
  e.Angle[2] = RandomOf(360);
}

bool StepGroundStone(OBJECT& e, int, EffectFrame&) {
  const float l = Life(e);
  // With a life of 40 this is the window from about the third to the eighth tick, when dust and
  // small stones fly.
  if (l > 32.0f && l < 37.0f) {
    const float p[3] = {e.Position[0] + 60.0f, e.Position[1] - 60.0f, e.Position[2] + 50.0f};
    const float dust[3] = {1.0f, 0.8f, 0.6f};
    GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SMOKE, p, e.Angle, dust, 11, 2.0f);
    SpawnPlainChild(353 + client::Rand() % 2, p, e.Angle, e.Light, 10, nullptr, true);
  }
  if (l < 8.0f) {
    e.Alpha /= TickPow(1.3);
    e.BlendMeshLight /= TickPow(2.0);
  }
  AddEffectLight(e, 0.79f, 0.72f, 0.49f, 2);
  return true;
}

void SetUpWaterWave(OBJECT& e, const EffectSpawnArgs&) {
  SetLife(e, 20.0);
  e.BlendMesh = -2;
  e.BlendMeshLight = 0.2f;
  e.Scale = 0.4f;
  e.VerticalSpeed = 120.0f;
  e.PlaySpeed = -40.0f;
  SetVec(e.Direction, 0.0f, -40.0f, 0.0f);
  Grey(e.Light, 1.0f);
  std::copy(e.Position, e.Position + 3, e.StartPosition);
}

bool StepWaterWave(OBJECT& e, int, EffectFrame& frame) {
  const float f = frame.flicker;
  e.Scale += TickScaled(0.02);
  // VerticalSpeed is the height above the starting point: 120, 100, 80, then 60, where the limit
  // below holds it.
  e.Position[2] = e.StartPosition[2] + e.VerticalSpeed;
  e.PlaySpeed -= TickScaled(10.0);
  e.VerticalSpeed = std::max(60.0f, e.VerticalSpeed - TickScaled(20.0));
  // PlaySpeed serves as the speed along y. It begins at -40 and drops 10 a tick, so the wave
  // gathers pace.
  SetVec(e.Direction, 0.0f, e.PlaySpeed, 0.0f);
  const float c[3] = {0.1f * f, 0.3f * f, 0.6f * f};
  for (int i = 0; i < 4; ++i) GetEffectSpawner().SpawnParticlePaced(32291, e.Position, e.Angle, c, 1, 1.0f);
  AddEffectLight(e, c[0], c[1], c[2], 3);
  return true;
}

// ---- Skull ----------------------------------------------------------------

void SetUpSkull(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) {
    SetLife(e, 1.0);
    e.Scale = 2.3f;
    return;
  }
  if (e.SubType != 1) return;
  SetLife(e, 49.0);
  e.Scale = 2.0f;
  e.BlendMesh = -2;
  e.BlendMeshLight = 0.5f;
  SetVec(e.AuxVector, 0.0f, 0.0f, 0.0f);
  SetVec(e.Direction, 0.0f, -45.0f, 0.0f);
  // All four points begin at the skull's own position, so none holds an old place before the first
  // step.
  for (float* v : {e.StartPosition, e.AimPoint, e.LastPosition, e.Spin}) std::copy(e.Position, e.Position + 3, v);
  for (int sub : {10, 11}) GetEffectSpawner().SpawnJoint(32223, e.Position, e.Position, e.Angle, sub, &e, 30.0f);
}

bool StepSkull(OBJECT& e, int, EffectFrame& frame) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  // Without an owner there is no target, so the skull is neither steered nor faded here.
  if (e.SubType != 1 || owner == nullptr) return true;
  if (e.TickCount % 10 == 0) std::copy(e.Position, e.Position + 3, e.AimPoint);
  // StartPosition is reused as the target, a point 200 above the owner, and follows the owner on
  // every step.
  SetVec(e.StartPosition, owner->Position[0], owner->Position[1], owner->Position[2] + 200.0f);
  TurnTowardPoint(e.Position, e.Angle, e.StartPosition, 10.0f, true);
  // AuxVector is a wobble of the heading: random kicks push it and the factors 0.6 and 0.8 damp
  // it, so it stays bounded. The sideways kicks are four times as strong as those in pitch.
  e.AuxVector[0] += TickScaled((RandomOf(32) - 16.0f) * 0.2);
  e.AuxVector[2] += TickScaled((RandomOf(32) - 16.0f) * 0.8);
  e.Angle[0] += TickScaled(e.AuxVector[0]);
  e.Angle[2] += TickScaled(e.AuxVector[2]);
  e.AuxVector[0] *= TickPow(0.6);
  e.AuxVector[2] *= TickPow(0.8);
  if (Life(e) < 10.0f) {
    e.Alpha /= TickPow(1.1);
    e.BlendMeshLight /= TickPow(1.2);
    if (e.Angle[0] <= 80.0f) e.Angle[0] += TickScaled(5.0);
  } else {
    const float g = GroundUnder(e.Position);
    // Keeps the flight between 100 and 400 above the ground by forcing the pitch. The pitch wobble
    // is cleared too, or it would work against the correction. In the last ten ticks this band no
    // longer applies and the pitch climbs past 80 instead.
    if (e.Position[2] < g + 100.0f) {
      e.AuxVector[0] = 0.0f;
      e.Angle[0] = -5.0f;
    } else if (e.Position[2] > g + 400.0f) {
      e.AuxVector[0] = 0.0f;
      e.Angle[0] = 5.0f;
    }
  }
  GetEffectSpawner().SpawnParticlePaced(32071, e.Position, e.Angle, kWhite, 5, 1.2f);
  AddEffectLight(e, frame.flicker, 0.3f * frame.flicker, 0.1f * frame.flicker, 4);
  return true;
}

}  // namespace inferno_blizzard

void RegisterInfernoBlizzardEffects() {
  namespace b = inferno_blizzard;
  SetEffectSetup(assets::MODEL_SKILL_INFERNO, b::SetUpInferno);
  SetEffectStep(assets::MODEL_SKILL_INFERNO, b::StepInferno);
  SetEffectSetup(assets::MODEL_BLIZZARD, b::SetUpBlizzard);
  SetEffectStep(assets::MODEL_BLIZZARD, b::StepBlizzard);
  SetEffectSetup(assets::MODEL_MAGIC_CAPSULE2, b::SetUpCapsule);
  SetEffectStep(assets::MODEL_MAGIC_CAPSULE2, b::StepCapsule);
  SetEffectSetup(assets::MODEL_DARKLORD_SKILL, b::SetUpDarkLordSkill);
  SetEffectStep(assets::MODEL_DARKLORD_SKILL, b::StepDarkLordSkill);
  // Both stone models share their functions; the set-up tells them apart by type, for the base
  // size alone.
  for (int type : {assets::MODEL_GROUND_STONE, assets::MODEL_GROUND_STONE2}) {
    SetEffectSetup(type, b::SetUpGroundStone);
    SetEffectStep(type, b::StepGroundStone);
  }
  SetEffectSetup(assets::MODEL_WATER_WAVE, b::SetUpWaterWave);
  SetEffectStep(assets::MODEL_WATER_WAVE, b::StepWaterWave);
  SetEffectSetup(assets::MODEL_SKULL, b::SetUpSkull);
  SetEffectStep(assets::MODEL_SKULL, b::StepSkull);
}

}  // namespace qx::world::effects
