/*
 * Gives each of ten emitter types a set-up, which fixes the life and any starting scale, angle or
 * offset, and a step, which throws particles from the state the set-up left. SubType selects the
 * variant in both, so the two switches have to be read and changed together. Brightness is often
 * taken straight from the remaining life, which makes an emitter fade as it runs out. Some
 * variants depend on their owner and set Live to 0 once it, or the model data they need from it,
 * is gone.
 */
#include "world/effects/TextureEmitterEffects.h"

#include <algorithm>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTerrain.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"
#include "world/effects/TextureFamilyKit.h"

namespace qx::world::effects {

namespace texture_emitters {

constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr float kBurnRadius = 150.0f;
// This is both the report interval and the divisor in BurnReport's life reduction, where 19.9 / 20
// keeps 99.5 percent. Raising it to 40 without changing kShare would cut the remaining life to
// about half at each report.
constexpr int kBurnReportTicks = 20;

int R() { return client::Rand(); }
IEffectSpawner& Spawn() { return GetEffectSpawner(); }

// The particle takes the emitter's own angles, which is why several set-ups zero Angle first.
void Particle(const OBJECT& e, int type, const float at[3], const float light[3], int subType, float scale) {
  Spawn().SpawnParticlePaced(type, at, e.Angle, light, subType, scale);
}

// A point jittered by ±half in x and y (y drawn first).
void Jittered(const float centre[3], int span, float z, float out[3]) {
  const float y = RandomOf(span) - static_cast<float>(span / 2);
  const float x = RandomOf(span) - static_cast<float>(span / 2);
  out[0] = centre[0] + x, out[1] = centre[1] + y, out[2] = centre[2] + z;
}

// Picks one of two neighbouring effect types at random and starts it at the emitter's position
// with its angles and light.
void Stone(const OBJECT& e, int subType) {
  SpawnPlainChild(353 + R() % 2, e.Position, e.Angle, e.Light, subType, nullptr, true);
}

void SetUpSparkColumn(OBJECT& e, const EffectSpawnArgs&) { SetEffectLife(e, 10.0); }

// Stacks 18 sparks above the position, from 24 up to 432 units, the lowest at twice the scale of
// the others. Brightness is a tenth of the remaining life, so it starts at 1.0 for a life of 10
// and falls to 0.
bool StepSparkColumn(OBJECT& e, int, EffectFrame&) {
  const float c = static_cast<float>(e.LifeTime.current * 0.1);
  const float light[3] = {c, c, c};
  float p[3] = {e.Position[0], e.Position[1], e.Position[2]};
  for (int i = 0; i < 18; ++i) {
    p[2] += 24.0f;
    Particle(e, assets::BITMAP_SPARK + 1, p, light, 1, i == 0 ? 12.0f : 6.0f);
  }
  return true;
}

void SetUpOwnerSparks(OBJECT& e, const EffectSpawnArgs&) { SetEffectLife(e, 100.0); }

// The life is set back to 100 on each frame, so it cannot run out while the owner is live. The
// owner test has to come before that, as it is what ends the effect.
bool StepOwnerSparks(OBJECT& e, int, EffectFrame&) {
  if (!OwnerIsLive(e)) {
    e.Live = 0;
    return true;
  }
  SetEffectLife(e, 100.0);
  // The emitter's own Type doubles as the particle type.
  if (RandomChance(60)) Spawn().SpawnParticle(e.Type, e.Position, e.Angle, e.Light, e.SubType, 0.5f);
  return true;
}

// Only sub-type 0 is given a life, a course and a raised start; StepEnergy makes the same test and
// leaves the others alone.
void SetUpEnergy(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  SetEffectLife(e, 20.0);
  e.Direction[0] = e.Direction[2] = 0.0f;
  e.Direction[1] = -60.0f;
  e.Position[2] += 100.0f;
}

// Brightness is a fifth of the remaining life: 4.0 at the starting 20, 1.0 at 5. It goes into the
// frame's flicker as well, so the value passed in is replaced for whatever reads it after this
// step.
bool StepEnergy(OBJECT& e, int, EffectFrame& f) {
  if (e.SubType != 0) return true;
  const float c = static_cast<float>(e.LifeTime.current * 0.2);
  f.flicker = c;
  const float light[3] = {c, c, c};
  Particle(e, assets::BITMAP_ENERGY, e.Position, light, 0, 1.0f);
  Particle(e, assets::BITMAP_SPARK + 1, e.Position, light, 0, 4.0f);
  AddEffectLight(e, 0.2f * c, 0.4f * c, c, 2);
  // The move comes last, so this frame's particles and light are placed where the effect stood
  // before it.
  UpdateReturnToOwner(e);
  return true;
}

void SetUpLightning(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) {
    SetEffectLife(e, 10.0);
    e.Scale = 1.5f;
  } else if (e.SubType == 1) {
    SetEffectLife(e, 50.0);
    // Starts almost invisible because the step raises Alpha by 0.01 per tick; over a life of 50
    // ticks it reaches only about 0.5, so the cap of 1 matters only if the life is made longer.
    e.Alpha = 0.01f;
  }
}

bool StepLightning(OBJECT& e, int, EffectFrame& f) {
  if (e.SubType == 0) {
    const float c = static_cast<float>(e.LifeTime.current * 0.2);
    f.flicker = c;
    AddEffectLight(e, 0.2f * c, 0.5f * c, c, 2);
  } else if (e.SubType == 1) {
    e.Alpha = std::min(1.0f, e.Alpha + TickScaled(0.01));
  }
  return true;
}

void SetUpFireSource(OBJECT& e, const EffectSpawnArgs&) { SetEffectLife(e, 1000.0); }

bool StepFireSource(OBJECT& e, int, EffectFrame&) {
  Particle(e, assets::BITMAP_FIRE, e.Position, kWhite, 9, 1.0f);
  return true;
}

// Moves the start 60 units along the emitter's own negative y axis and then 130 up. The height is
// added after the turn, so a pitched or rolled emitter is still raised straight up in the world.
void SetUpMuzzleFire(OBJECT& e, const EffectSpawnArgs&) {
  SetEffectLife(e, 10.0);
  const float v[3] = {0.0f, -60.0f, 0.0f};
  float d[3];
  TurnByAngles(e.Angle, v, d);
  for (int k = 0; k < 3; ++k) e.Position[k] += d[k];
  e.Position[2] += 130.0f;
}

bool StepMuzzleFire(OBJECT& e, int, EffectFrame& f) {
  Particle(e, assets::BITMAP_FIRE + 1, e.Position, kWhite, 1, 1.0f);
  AddEffectLight(e, f.flicker, 0.6f * f.flicker, 0.3f * f.flicker, 2);
  return true;
}

void SetUpFireRed(OBJECT& e, const EffectSpawnArgs&) { SetEffectLife(e, 40.0); }

bool StepFireRed(OBJECT& e, int, EffectFrame&) {
  static constexpr float kRed[3] = {1.0f, 0.4f, 0.4f};
  float p[3];
  Jittered(e.Position, 32, 0.0f, p);
  Particle(e, assets::BITMAP_FIRE_RED, p, kRed, 0, e.Scale);
  return true;
}

// Sub-type 1 zeroes the angles because its particles inherit them; sub-type 0 keeps the angles it
// was spawned with.
void SetUpMonoFire(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType == 0) SetEffectLife(e, 60.0);
  if (e.SubType == 1) {
    SetEffectLife(e, 20.0);
    std::fill(e.Angle, e.Angle + 3, 0.0f);
  }
}

// Sub-type 0 makes two tries per step, each with a two in three chance of a flame and a one in
// eight chance of an ice piece at the same point. Sub-type 1 lays a ring of nine fires 40 degrees
// apart, from 0 to 320, so none falls twice on the same angle.
bool StepMonoFire(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 0) {
    for (int i = 0; i < 2; ++i) {
      float p[3];
      // x is drawn before y here, the reverse of Jittered, so using that helper instead would swap
      // the two offsets for the same random sequence.
      const float x = RandomOf(30) - 15.0f;
      const float y = RandomOf(30) - 15.0f;
      p[0] = e.Position[0] + x, p[1] = e.Position[1] + y, p[2] = e.Position[2];
      if (R() % 3 != 0) Particle(e, assets::BITMAP_FLAME, p, e.Light, 11, 1.4f);
      if (R() % 8 == 0) SpawnPlainChild(assets::MODEL_ICE_SMALL, p, e.Angle, e.Light, 0, nullptr, true);
    }
  } else if (e.SubType == 1) {
    for (int i = 0; i <= 8; ++i) {
      float p[3];
      RingPoint(e.Position, 250.0f, 40.0f * static_cast<float>(i), p);
      float q[3];
      Jittered(p, 64, 0.0f, q);
      Particle(e, assets::BITMAP_FIRE + 3, q, kWhite, 13, 2.5f);
    }
  }
  return true;
}

// Sub-types 1, 2 and 4 draw rings and zero the angles their particles inherit. Scale is set only
// for sub-type 4, where it counts how far the ring has closed in; sub-types 5 and 6 use the scale
// they were spawned with.
void SetUpFlame(OBJECT& e, const EffectSpawnArgs&) {
  switch (e.SubType) {
    case 0:
      SetEffectLife(e, 40.0);
      // The counter is read once at the start, so all reports of one burning area carry the same
      // serial.
      e.SkillSerial = ReadHeroShotCounter();
      break;
    case 1: case 2:
      SetEffectLife(e, 10.0);
      std::fill(e.Angle, e.Angle + 3, 0.0f);
      break;
    case 3: SetEffectLife(e, 15.0); break;
    case 4:
      e.Scale = 0.01f;
      SetEffectLife(e, 10.0);
      std::fill(e.Angle, e.Angle + 3, 0.0f);
      break;
    case 5: SetEffectLife(e, 20.0); break;
    case 6: SetEffectLife(e, 40.0); break;
    default: break;
  }
}

// The hero's burning area reports the characters in it every 20 ticks, and
// each report takes half a percent off the life that is left. Only ticking
// frames report: at a count of 0 the count stays 0, and the other frames of
// that tick would report again.
void BurnReport(OBJECT& e) {
  if (!IsHeroObject(e.Owner) || !TickingFrame() || e.TickCount % kBurnReportTicks != 0) return;
  static constexpr double kShare = 19.899999618530273;
  // Both halves are cut by the same factor, so the step between them is not stretched. A life of
  // 40 becomes 40 / 20 * 19.9, about 39.8.
  e.LifeTime.current = e.LifeTime.current / kBurnReportTicks * kShare;
  e.LifeTime.previous = e.LifeTime.previous / kBurnReportTicks * kShare;
  e.TickCount = static_cast<int32_t>(e.TickCount / kBurnReportTicks * 19.9);
  // The frame count is derived again from the shortened life so that the two agree. The life is
  // held at 0 or above first, since a negative value cannot be converted to unsigned.
  e.LifeFrames = static_cast<int32_t>(client::TicksToFrames(static_cast<unsigned>(std::max(0.0, e.LifeTime.current))));
  SendSkillHitTargets(e.Skill, e.Position, kBurnRadius, static_cast<uint8_t>(e.SkillSerial),
                      static_cast<uint16_t>(e.CharacterIndex), 0);
}

// Throws 18 particles 20 degrees apart, a full circle, each shifted at random by up to 32 units in
// x and y so that the ring looks uneven.
void FlameRing(OBJECT& e, float radius, int type, int subType, float scale) {
  for (int i = 0; i < 18; ++i) {
    float p[3];
    RingPoint(e.Position, radius, 20.0f * static_cast<float>(i), p);
    float q[3];
    Jittered(p, 64, 0.0f, q);
    Particle(e, type, q, kWhite, subType, scale);
  }
}

// Sub-type 0 is the burning area and the only one that calls BurnReport. The others are purely
// visual: rings in 1, 2 and 4, a fire with smoke and stones in 3, and a single flame in 5 and 6.
bool StepFlame(OBJECT& e, int, EffectFrame& f) {
  switch (e.SubType) {
    case 0: {
      for (int i = 0; i < 6; ++i) {
        float p[3];
        Jittered(e.Position, 50, 0.0f, p);
        Particle(e, assets::BITMAP_FLAME, p, kWhite, 0, 1.0f);
      }
      if (R() % 8 == 0) Stone(e, 0);
      AddEffectLight(e, f.flicker, 0.4f * f.flicker, 0.0f, 3);
      BurnReport(e);
      break;
    }
    case 1: FlameRing(e, 250.0f, assets::BITMAP_FLAME, 0, 1.2f); break;
    case 2: FlameRing(e, 250.0f, assets::BITMAP_FIRE + 3, 13, 2.5f); break;
    case 3: {
      for (int i = 0; i < 3; ++i) {
        Particle(e, assets::BITMAP_FLAME, e.Position, kWhite, 6, 1.0f);
        float p[3];
        // The fire is placed 40 units above the position and the smoke below it 40 units under,
        // with the same narrow spread.
        Jittered(e.Position, 10, 40.0f, p);
        Particle(e, assets::BITMAP_TRUE_FIRE, p, kWhite, 0, 2.8f);
      }
      float p[3];
      Jittered(e.Position, 10, -40.0f, p);
      Particle(e, assets::BITMAP_SMOKE, p, kWhite, 21, 0.8f);
      Stone(e, 12);
      AddEffectLight(e, f.flicker, 0.4f * f.flicker, 0.0f, 3);
      break;
    }
    case 4:
      // Scale serves as the distance closed so far, not as a size: it grows by 20 per tick, so
      // after 5 ticks the radius is down from 150 to about 50.
      e.Scale += TickScaled(20.0);
      FlameRing(e, 150.0f - e.Scale, assets::BITMAP_FLAME, 0, 1.2f);
      Stone(e, 12);
      break;
    case 5: case 6: {
      float p[3];
      Jittered(e.Position, 32, 0.0f, p);
      // Sub-type 5 is always white, while 6 takes the emitter's light and another particle
      // variant.
      if (e.SubType == 5)
        Particle(e, assets::BITMAP_FLAME, p, kWhite, 0, e.Scale);
      else
        Particle(e, assets::BITMAP_FLAME, p, e.Light, 12, e.Scale);
      break;
    }
    default: break;
  }
  return true;
}

void SetUpCursedFire(OBJECT& e, const EffectSpawnArgs&) {
  switch (e.SubType) {
    case 0:
      SetEffectLife(e, 10.0);
      e.BlendMesh = -2;
      e.Scale = 0.7f;
      break;
    case 1: SetEffectLife(e, 50.0); break;
    case 2: case 12: SetEffectLife(e, 20.0); break;
    case 3: SetEffectLife(e, 10.0); break;
    default: break;
  }
}

// A point around the position (z drawn first, then y, then x).
void Scatter(const float centre[3], int span, float out[3]) {
  const float z = RandomOf(10) + 5.0f;
  const float y = RandomOf(span) - static_cast<float>(span / 2);
  const float x = RandomOf(span) - static_cast<float>(span / 2);
  out[0] = centre[0] + x, out[1] = centre[1] + y, out[2] = centre[2] + z;
}

// Sub-types 0 and 2 read the owner's skeleton and end the effect when it is not available. The
// others work from the effect's own position and need no owner.
bool StepCursedFire(OBJECT& e, int, EffectFrame&) {
  OBJECT* owner = OwnerObject(e);
  switch (e.SubType) {
    case 0: {
      assets::BMD* model = owner != nullptr && owner->Live == 1 ? FindLoadedModel(owner->Type) : nullptr;
      // Skill holds a bone number for this sub-type, not a skill, and must be below the model's
      // bone count.
      const client::Matrix34* bone = owner != nullptr ? owner->GetBoneTransform(e.Skill) : nullptr;
      if (model == nullptr || bone == nullptr || e.Skill >= model->NumBones) {
        e.Live = 0;
        break;
      }
      const float zero[3] = {0.0f, 0.0f, 0.0f};
      assets::TransformPosition(*model, *bone, zero, e.Position, false);
      // The bone point comes out in model units relative to the owner, so it is scaled first and
      // then moved by the owner's position. Doing it the other way round would scale the world
      // position too.
      for (int k = 0; k < 3; ++k) e.Position[k] = e.Position[k] * model->ModelScale + owner->Position[k];
      const float c = e.Alpha * 0.3f;
      const float light[3] = {c, c, c};
      Particle(e, assets::BITMAP_FIRE_CURSEDLICH, e.Position, light, 3, 1.0f);
      break;
    }
    case 1: {
      float p[3];
      Scatter(e.Position, 100, p);
      SpawnFireTriple(e, p, e.Light, (RandomOf(5) + 13.0f) * 0.1f, 1, 5, FireSet::kFire);
      break;
    }
    case 12: {
      float p[3];
      Scatter(e.Position, 50, p);
      // Half the size factor of sub-type 1, multiplied by the effect's scale: at a scale of 1 the
      // fires start from 0.65 instead of 1.3.
      SpawnFireTriple(e, p, e.Light, (RandomOf(5) + 13.0f) * 0.05f * e.Scale, 1, 5, FireSet::kFire);
      break;
    }
    case 2: {
      assets::BMD* model = owner != nullptr ? FindLoadedModel(owner->Type) : nullptr;
      // The bone count has to be above zero before the loop, which takes a random number modulo
      // it.
      if (model == nullptr || model->NumBones <= 0 || model->Bones.empty() || owner->GetBoneBuffer() == nullptr) {
        e.Live = 0;
        break;
      }
      static constexpr float kEmber[3] = {1.0f, 0.2f, 0.0f};
      for (int i = 0; i < 8; ++i) {
        const int b = R() % model->NumBones;
        float p[3];
        // A bone without a usable point is skipped and not drawn again, so fewer than eight fires
        // may appear; the same bone may also be picked twice.
        if (!ObjectBonePoint(*owner, b, p)) continue;
        Spawn().SpawnSprite(assets::BITMAP_LIGHT, p, 4.0f, kEmber, owner, 0.0f, 0);
        SpawnFireTriple(e, p, kWhite, (RandomOf(5) + 13.0f) * 0.1f, 0, 4, FireSet::kFire);
      }
      break;
    }
    case 3:
      for (int i = 0; i < 2; ++i)
        SpawnFireTriple(e, e.Position, e.Light, (RandomOf(5) + 18.0f) * 0.03f, 0, 4, FireSet::kFire);
      break;
    case 4:
      for (int i = 0; i < 2; ++i) {
        const float scale = (RandomOf(5) + 18.0f) * 0.03f;
        // Overwrites the effect's own light, so the colour given at the spawn has no influence on
        // these fires.
        e.Light[0] = 0.6f, e.Light[1] = 0.9f, e.Light[2] = 0.1f;
        SpawnFireTriple(e, e.Position, e.Light, scale, 0, 4, FireSet::kMonoFire);
      }
      break;
    default: break;
  }
  return true;
}

}  // namespace texture_emitters

// A type's set-up and step must be registered under the same id, since the step relies on the life
// and fields its set-up wrote.
void RegisterTextureEmitterEffects() {
  namespace m = texture_emitters;
  SetEffectSetup(assets::BITMAP_SPARK + 1, m::SetUpSparkColumn);
  SetEffectStep(assets::BITMAP_SPARK + 1, m::StepSparkColumn);
  SetEffectSetup(assets::BITMAP_SPARK + 2, m::SetUpOwnerSparks);
  SetEffectStep(assets::BITMAP_SPARK + 2, m::StepOwnerSparks);
  SetEffectSetup(assets::BITMAP_ENERGY, m::SetUpEnergy);
  SetEffectStep(assets::BITMAP_ENERGY, m::StepEnergy);
  SetEffectSetup(assets::BITMAP_LIGHTNING + 1, m::SetUpLightning);
  SetEffectStep(assets::BITMAP_LIGHTNING + 1, m::StepLightning);
  SetEffectSetup(assets::BITMAP_FIRE, m::SetUpFireSource);
  SetEffectStep(assets::BITMAP_FIRE, m::StepFireSource);
  SetEffectSetup(assets::BITMAP_FIRE + 1, m::SetUpMuzzleFire);
  SetEffectStep(assets::BITMAP_FIRE + 1, m::StepMuzzleFire);
  SetEffectSetup(assets::BITMAP_FIRE_RED, m::SetUpFireRed);
  SetEffectStep(assets::BITMAP_FIRE_RED, m::StepFireRed);
  SetEffectSetup(assets::BITMAP_FIRE_HIK2_MONO, m::SetUpMonoFire);
  SetEffectStep(assets::BITMAP_FIRE_HIK2_MONO, m::StepMonoFire);
  SetEffectSetup(assets::BITMAP_FLAME, m::SetUpFlame);
  SetEffectStep(assets::BITMAP_FLAME, m::StepFlame);
  SetEffectSetup(assets::BITMAP_FIRE_CURSEDLICH, m::SetUpCursedFire);
  SetEffectStep(assets::BITMAP_FIRE_CURSEDLICH, m::StepCursedFire);
}

}  // namespace qx::world::effects
