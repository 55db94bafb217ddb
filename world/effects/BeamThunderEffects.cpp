/*
 * Sets up and steps beam, lightning and force effects: a set-up fills in a new object, and a step,
 * where a type has one, spawns joints, particles and sprites as the effect runs.
 * RegisterBeamThunderEffects ties these functions to the effect types. State between the two lives
 * in the object itself: the remaining life gates much of what a step spawns, TickCount picks
 * alternate ticks, and StartPosition, Direction and AuxVector hold whatever the particular effect
 * needs. The meaning of such a field therefore differs from one effect to the next.
 */
#include "world/effects/BeamThunderEffects.h"

#include <algorithm>

#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectSharedSteps.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"
#include "world/effects/TextureFamilyKit.h"

namespace qx::world::effects {

namespace beams_thunder {

constexpr int kLaserRed = 32090, kLaserShort = 32091;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
// Serves both as the gap between report points and as the distance passed with each of them.
constexpr float kBeamReportStep = 150.0f;

int R() { return client::Rand(); }
IEffectSpawner& Spawn() { return GetEffectSpawner(); }

void Turned(const float angle[3], float x, float y, float z, float out[3]) {
  const float v[3] = {x, y, z};
  TurnByAngles(angle, v, out);
}

struct BeamRow {
  int type;
  int subType;  // -1: any
  float light[3];
  float length;
  float scale;
  double life;
};
// The first matching row wins, so the boss laser's rows for sub-types 1 and 2 must stand before
// its -1 row, which would otherwise take them too.
constexpr BeamRow kBeams[] = {
    {assets::BITMAP_BOSS_LASER, 1, {1.0f, 1.0f, 1.0f}, -50.0f, 3.0f, 20.0},
    {assets::BITMAP_BOSS_LASER, 2, {1.0f, 1.0f, 1.0f}, -50.0f, 2.5f, 35.0},
    {assets::BITMAP_BOSS_LASER, -1, {0.5f, 0.7f, 1.0f}, -50.0f, 16.0f, 20.0},
    {kLaserRed, -1, {1.0f, 0.4f, 0.2f}, -50.0f, 16.0f, 20.0},
    {kLaserShort, -1, {1.0f, 0.4f, 0.2f}, -15.0f, 5.0f, 20.0},
};

// A beam: its look and life by row, its length and heading in Direction;
// the hero's beam reports the characters along its first 600 units. The
// report points are stepped in a copy, so the creator's vector stays put,
// and the report carries the hero's skill serial of the moment.
void SetUpBeam(OBJECT& e, const EffectSpawnArgs&) {
  const BeamRow* row = nullptr;
  for (const BeamRow& r : kBeams)
    if (r.type == e.Type && (r.subType < 0 || r.subType == e.SubType)) {
      row = &r;
      break;
    }
  if (row == nullptr) return;  // never: each registered type has a row for any sub-type
  std::copy(row->light, row->light + 3, e.Light);
  e.Scale = row->scale;
  SetEffectLife(e, row->life);
  // The lengths are negative because a beam runs along the negative y side of its angle; the
  // report steps below use the same side.
  Turned(e.Angle, 0.0f, row->length, 0.0f, e.Direction);
  if (!IsHeroObject(e.Owner)) return;
  e.SkillSerial = ReadHeroShotCounter();
  float step[3];
  Turned(e.Angle, 0.0f, -kBeamReportStep, 0.0f, step);
  float p[3] = {e.Position[0], e.Position[1], e.Position[2]};
  for (int i = 0; i < 4; ++i) {
    // The step is added before the first report, so the points lie 150, 300, 450 and 600 units
    // along the beam and none at the start itself.
    for (int k = 0; k < 3; ++k) p[k] += step[k];
    // The serial is cut to 8 bits here, so the value sent wraps after 255.
    SendSkillHitTargets(e.Skill, p, kBeamReportStep, static_cast<uint8_t>(e.SkillSerial),
                        static_cast<uint16_t>(e.CharacterIndex), 0);
  }
}

void SetUpFlare(OBJECT& e, const EffectSpawnArgs&) { SetEffectLife(e, e.SubType == 3 ? 60.0 : 30.0); }

bool StepFlare(OBJECT& e, int, EffectFrame&) {
  switch (e.SubType) {
    case 1: Spawn().SpawnParticlePaced(assets::BITMAP_FLARE, e.Position, e.Angle, kWhite, 11, 1.0f); break;
    case 2: Spawn().SpawnParticlePaced(assets::BITMAP_FLARE_BLUE, e.Position, e.Angle, kWhite, 1, 1.0f); break;
    case 3: {
      static constexpr float kEmber[3] = {0.9f, 0.4f, 0.1f};
      // A roll of 0 gives a scale of 2.5, a roll of 10 gives 3.5.
      Spawn().SpawnParticlePaced(assets::BITMAP_LIGHT, e.Position, e.Angle, kEmber, 5, (RandomOf(20) - 10.0f) * 0.1f + 3.5f);
      break;
    }
    default: {
      if ((e.TickCount & 1) != 0) break;
      const float p[3] = {e.Position[0], e.Position[1], e.Position[2] + 100.0f};
      for (int s : {14, 15}) Spawn().SpawnJoint(assets::BITMAP_FLARE_BLUE, p, p, e.Angle, s, &e, 40.0f);
      // With a starting life of 30, the bolts from the sky are kept to the stretch between 15 and
      // 5, which leaves the beginning and the end to the flare joints.
      if (TickingFrame() && R() % 2 == 0 && e.LifeTime.current > 5.0 && e.LifeTime.current < 15.0) {
        const float sky[3] = {e.Position[0] - 200.0f, e.Position[1], e.Position[2] + 700.0f};
        Spawn().SpawnJoint(assets::BITMAP_JOINT_THUNDER, sky, e.Position, e.Angle, 0, &e, 20.0f);
      }
      break;
    }
  }
  return true;
}

void SetUpThunder(OBJECT& e, const EffectSpawnArgs&) {
  SetEffectLife(e, 20.0);
  std::copy(e.Position, e.Position + 3, e.StartPosition);
  // The raised copy is the upper end of the bolts that StepThunder draws; Position stays the lower
  // end.
  e.StartPosition[2] += 800.0f;
}

// Sparks on the owner's bones, fewer of them on a model with many bones.
void CrawlOverOwner(OBJECT& e) {
  OBJECT* owner = OwnerObject(e);
  // The roll lets through about one call in five and comes before the model lookup.
  if (owner == nullptr || R() % 5 != 0 || owner->GetBoneBuffer() == nullptr) return;
  assets::BMD* model = FindLoadedModel(owner->Type);
  if (model == nullptr) return;
  // The bone buffer and the model may disagree on the number of bones, so the smaller count bounds
  // the loop.
  const int n = std::min<int>(model->NumBones, owner->BoneBufferCount());
  static constexpr float kSpark[3] = {0.2f, 0.2f, 0.8f};
  const float zero[3] = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < n; ++i) {
    // The three tests stack, each with a roll of its own. With 30 bones just the last applies and
    // 16 of 30 rolls pass, about 16 sparks. With 120 bones a spark must pass with 13, 25 and 61
    // chances out of 120 in turn, which leaves between one and two on average.
    if (n > 100 && R() % n > n / 10) continue;
    if (n > 50 && R() % n > n / 5) continue;
    if (n > 20 && R() % n > n / 2) continue;
    float p[3];
    BonePointAtOrigin(*model, owner->GetBoneBuffer(), i, zero, owner->Position, p);
    Spawn().SpawnParticlePaced(assets::BITMAP_LIGHT, p, e.Angle, kSpark, 5, (RandomOf(20) - 10.0f) * 0.1f + 3.0f);
  }
}

bool StepThunder(OBJECT& e, int, EffectFrame&) {
  // A roll of 0 gives a joint scale of 10.0 and one of 399 gives 49.9.
  const float s = static_cast<float>(R() % 400 + 100) / 10.0f;
  float a[3], b[3];
  // Both ends are shifted at random in x and y on each call, so the bolt jumps about while its two
  // heights stay fixed.
  for (int k = 0; k < 2; ++k) a[k] = e.StartPosition[k] + RandomOf(100) - 50.0f;
  a[2] = e.StartPosition[2];
  for (int k = 0; k < 2; ++k) b[k] = e.Position[k] + RandomOf(100) - 50.0f;
  b[2] = e.Position[2];
  if (R() % 10 > 4) Spawn().SpawnJointPaced(assets::BITMAP_JOINT_THUNDER, a, b, e.Angle, e.SubType == 1 ? 33 : 16, nullptr, s);
  float c[3] = {0.45f, 0.45f, 0.7f};
  // The strike thins out as its life of 20 runs down: this child stops at 10 and the one after the
  // colour change at 5, while bolts and smoke go on.
  if (e.LifeTime.current > 10.0 && R() % 2 == 0) SpawnPlainChild(assets::BITMAP_MAGIC + 1, b, e.Angle, c, 11, &e, true);
  if (R() % 4 == 0) Spawn().SpawnParticlePaced(assets::BITMAP_SMOKE, b, e.Angle, c, 54, 2.8f);
  if (R() % 4 == 0) SpawnPlainChild(353 + R() % 2, e.Position, e.Angle, c, 13, nullptr, true);
  if (e.LifeTime.current > 5.0) {
    c[0] = c[1] = 0.15f, c[2] = 0.4f;
    if (R() % 5 == 0) SpawnPlainChild(assets::BITMAP_CHROME_ENERGY2, b, e.Angle, c, 0, nullptr, true);
  }
  CrawlOverOwner(e);
  return true;
}

void SetUpThunderSmall(OBJECT& e, const EffectSpawnArgs&) {
  SetEffectLife(e, 10.0);
  const OBJECT* owner = OwnerObject(e);
  // Just sub-type 0 with an owner is moved, and the offset turns with the owner's angles, not with
  // the effect's.
  if (owner == nullptr || e.SubType != 0) return;
  float d[3];
  Turned(owner->Angle, -25.0f, -80.0f, 0.0f, d);
  for (int k = 0; k < 3; ++k) e.Position[k] += d[k];
}

bool StepThunderSmall(OBJECT& e, int, EffectFrame&) {
  // Bolts wait for the second half of the life of 10 and then come on even ticks.
  if (e.SubType != 0 || !(e.LifeTime.current < 5.0) || (e.TickCount & 1) != 0) return true;
  const float y = RandomOf(64) - 32.0f;
  const float x = RandomOf(64) - 32.0f;
  const float p[3] = {e.Position[0] + x, e.Position[1] + y, e.Position[2]};
  Spawn().SpawnJoint(assets::BITMAP_JOINT_THUNDER + 1, p, p, e.Angle, 5, nullptr, RandomOf(10) + 50.0f);
  return true;
}

void SetUpForce(OBJECT& e, const EffectSpawnArgs&) {
  // SwordForceStep also handles sub-types 2 and 3, but they get no life or direction here.
  if (e.SubType != 0 && e.SubType != 1) return;
  SetEffectLife(e, 20.0);
  e.Direction[0] = e.Direction[2] = 0.0f;
  // StepForce swings this as an arm round StartPosition, so its length is the radius of the ring
  // of strikes: 250 for sub-type 1, and 550 plus what SwordForceStep adds for sub-type 0.
  e.Direction[1] = e.SubType == 0 ? -550.0f : -250.0f;
  e.Angle[0] = -90.0f;
  e.Angle[1] = 0.0f;
  e.AuxVector[0] = e.AuxVector[1] = 0.0f;
  e.AuxVector[2] = RandomOf(360);
  if (e.SubType == 0) Spawn().SpawnJoint(assets::BITMAP_JOINT_FORCE, e.Position, e.Position, e.Angle, 3, nullptr, 80.0f);
  std::copy(e.Position, e.Position + 3, e.StartPosition);
}

// The falling sword force's own step: it grows and sheds sparks and fire
// while its life is long, then shrinks, dims and throws sparks below it.
void SwordForceStep(OBJECT& e) {
  const int s = e.SubType;
  if (s == 1 || s == 3) {
    // These two sub-types just dim: with 5 left the brightness is 0.5.
    const float v = static_cast<float>(e.LifeTime.current / 10.0);
    e.BlendMeshLight = e.Alpha = v;
    std::fill(e.Light, e.Light + 3, v);
    return;
  }
  if (s != 0 && s != 2) return;
  if (e.LifeTime.current > 12.0) {
    e.Scale += TickScaled(0.9);
    e.Direction[1] -= TickScaled(2.0);
    // The child gets sub-type 3 or 1, which this function merely fades, so a child stepped here
    // would spawn no further ones.
    SpawnPlainChild(assets::MODEL_SWORD_FORCE, e.Position, e.Angle, e.Light, s == 2 ? 3 : 1, &e, true);
  } else {
    e.Scale -= TickScaled(0.05);
    // Dimming begins at 12 left with 12 / 18, about 0.67, and reaches 0.5 at 9.
    const float v = static_cast<float>(e.LifeTime.current / 18.0);
    e.BlendMeshLight = e.Alpha = v;
    std::fill(e.Light, e.Light + 3, v);
    e.Direction[1] -= TickScaled(2.0);
    const float y = RandomOf(30) - 15.0f;
    const float x = RandomOf(30) - 15.0f;
    const float q[3] = {e.Position[0] + x, e.Position[1] + y, e.Position[2] - 100.0f};
    for (int i = 0; i < 4; ++i) {
      const float g[3] = {RandomOf(60) + 150.0f, 0.0f, e.Angle[2]};
      Spawn().SpawnJointPaced(assets::BITMAP_JOINT_SPARK, q, q, g, 0, nullptr, 10.0f);
      Spawn().SpawnParticlePaced(assets::BITMAP_FIRE, q, g, e.Light, s == 2 ? 18 : 2, 1.5f);
    }
  }
  AddEffectLight(e, 1.0f, 0.8f, 0.6f, 1);
}

bool StepForce(OBJECT& e, int, EffectFrame&) {
  if ((e.SubType == 0 || e.SubType == 1) && e.LifeTime.current < 11.0 && (e.TickCount & 1) == 0) {
    e.Angle[0] = 90.0f, e.Angle[1] = e.Angle[2] = 0.0f;
    // Sub-type 1 turns a full 72 degrees per strike, five to the circle; the turn of sub-type 0
    // goes through TickScaled first.
    e.AuxVector[2] += e.SubType == 0 ? TickScaled(72.0) : 72.0f;
    float p[3];
    TurnByAngles(e.AuxVector, e.Direction, p);
    // The centre is the stored start and not Position, so the ring stays in place if the object
    // moves.
    for (int k = 0; k < 3; ++k) p[k] += e.StartPosition[k];
    if (e.SubType == 0) {
      p[2] += RandomOf(400) + 700.0f;
      Spawn().SpawnJoint(assets::BITMAP_FLASH, p, p, e.Angle, 5, &e, 110.0f);
    } else {
      p[2] += 100.0f;
      for (int i = 0; i < 2; ++i) Spawn().SpawnJoint(assets::BITMAP_JOINT_THUNDER + 1, p, p, e.Angle, 6, &e, 80.0f);
    }
  }
  // Runs after the strike, so the ring uses the direction from before this call's change.
  SwordForceStep(e);
  return true;
}

void SetUpGathering(OBJECT& e, const EffectSpawnArgs&) {
  SetEffectLife(e, 10.0);
  float d[3];
  if (e.SubType == 0) {
    Turned(e.Angle, 0.0f, -100.0f, 0.0f, d);
    for (int k = 0; k < 3; ++k) e.Position[k] += d[k];
    e.Position[2] += 150.0f;
  } else if (e.SubType == 1 || e.SubType == 2) {
    // StepGathering overwrites Position with a bone point on each call, so the spawn point is kept
    // here as the origin for it.
    std::copy(e.Position, e.Position + 3, e.StartPosition);
    SetEffectLife(e, 20.0);
  } else if (e.SubType == 3) {
    Turned(e.Angle, -10.0f, 10.0f, 0.0f, d);
    for (int k = 0; k < 3; ++k) e.Position[k] += d[k];
  }
}

void GatherSprite(OBJECT& e, float size) {
  const float rotation = RandomOf(360);
  Spawn().SpawnSprite(assets::BITMAP_SHINY + 1, e.Position, (RandomOf(8) + 8.0f) * size, e.Light, &e, rotation, 0);
}

bool StepGathering(OBJECT& e, int, EffectFrame&) {
  const int s = e.SubType;
  if (s == 1 || s == 2) {
    OBJECT* owner = OwnerObject(e);
    assets::BMD* model = owner != nullptr ? FindLoadedModel(owner->Type) : nullptr;
    // Bone 33 is read below, so both the model and the buffer need at least 34 bones; otherwise
    // the effect ends.
    if (model == nullptr || model->NumBones < 34 || owner->GetBoneBuffer() == nullptr ||
        owner->BoneBufferCount() < 34) {
      e.Live = 0;
      return true;
    }
    const float local[3] = {0.0f, 0.0f, 10.0f};
    // The bone is placed from the spawn point rather than from the owner's current position, so
    // the effect does not follow an owner who walks away.
    BonePointAtOrigin(*model, owner->GetBoneBuffer(), 33, local, e.StartPosition, e.Position);
  }
  for (int i = 0; i < 3; ++i) {
    // Turning a fixed arm by random angles puts q on a sphere round Position, 25 units out for
    // sub-type 3 and 120 for the others.
    const float v[3] = {0.0f, s == 3 ? 25.0f : 120.0f, 0.0f};
    float g[3];
    g[2] = RandomOf(360);
    g[1] = 0.0f;
    g[0] = RandomOf(360);
    float q[3];
    TurnByAngles(g, v, q);
    for (int k = 0; k < 3; ++k) q[k] += e.Position[k];
    const bool even = (e.TickCount & 1) == 0;
    if (s == 1 || s == 2) {
      // On odd ticks sub-type 1 throws a spark and sub-type 2 does not; on even ticks both draw a
      // bolt from q to the centre.
      if (s == 1 && !even)
        Spawn().SpawnParticlePaced(assets::BITMAP_SPARK + 1, q, g, kWhite, 2, (RandomOf(50) + 10.0f) / 100.0f);
      else if (even)
        Spawn().SpawnJointKeyed(assets::BITMAP_JOINT_THUNDER, q, e.Position, g, 3, nullptr, 10.0f, 10, 10, 0, -1, true);
      GatherSprite(e, 0.2f);
    } else if (s == 3) {
      Spawn().SpawnParticlePaced(assets::BITMAP_SPARK + 1, q, g, e.Light, 26, (RandomOf(10) + 5.0f) / 25.0f);
    } else {
      GatherSprite(e, 0.3f);
      Spawn().SpawnParticlePaced(assets::BITMAP_SPARK + 1, q, g, kWhite, 2, (RandomOf(50) + 10.0f) / 100.0f);
    }
  }
  return true;
}

// A volley of flare joints at the spawn point; subtypes 0 and 1 live one update.
void SetUpFlareForce(OBJECT& e, const EffectSpawnArgs& a) {
  OBJECT* owner = OwnerObject(e);
  const float* at = e.Position;
  // Sub-type 1 alone passes the creator's character index and skill; the other joints go out with
  // the pair -1 and 0.
  auto joint = [&](int subType, float scale, int first = -1, int second = 0) {
    Spawn().SpawnJointKeyed(assets::BITMAP_FLARE_FORCE, at, at, e.Angle, subType, owner, scale, first, second, 0, -1, false);
  };
  switch (e.SubType) {
    case 0:
      SetEffectLife(e, 0.0);
      if (owner == nullptr) return;
      joint(1, 100.0f), joint(0, 250.0f), joint(2, 100.0f), joint(3, 100.0f), joint(4, 100.0f);
      return;
    case 1:
      SetEffectLife(e, 0.0);
      for (int s : {5, 6, 7}) joint(s, 20.0f, a.characterIndex, a.skill);
      return;
    case 2: case 3: case 4:
      // Sub-types 2 to 4 map to joints 8 to 10, and 5 to 7 in the next case to joints 11 to 13.
      joint(e.SubType + 6, 100.0f), joint(0, 150.0f);
      return;
    case 5: case 6: case 7:
      joint(e.SubType + 6, 100.0f), joint(1, 100.0f);
      return;
    default: return;
  }
}

void SetUpShotgun(OBJECT& e, const EffectSpawnArgs&) {
  SetEffectLife(e, 10.0);
  e.PlaySpeed = 1.0f;
  e.Direction[0] = e.Direction[2] = 0.0f;
  e.Direction[1] = -30.0f;
  // Taken before Position moves, because the two muzzle points are measured from the spawn point.
  const float spawn[3] = {e.Position[0], e.Position[1], e.Position[2]};
  float d[3];
  Turned(e.Angle, 0.0f, -20.0f, 50.0f, d);
  for (int k = 0; k < 3; ++k) e.Position[k] += d[k];
  for (float muzzleX : {-20.0f, 30.0f}) {
    float q[3];
    Turned(e.Angle, muzzleX, -20.0f, 60.0f, q);
    for (int k = 0; k < 3; ++k) q[k] += spawn[k];
    float g[3] = {e.Angle[0], e.Angle[1], e.Angle[2]};
    for (int i = 0; i < 20; ++i) {
      // This angle is rolled afresh from the effect's own, while the next one adds up: after four
      // sparks it has gained 0 + 18 + 36 + 54 = 108.
      g[0] = e.Angle[0] + RandomOf(20) + 5.0f;
      g[1] += 18.0f * static_cast<float>(i);
      Spawn().SpawnJoint(assets::BITMAP_JOINT_SPARK, q, q, g, 1, nullptr, 10.0f);
    }
  }
}

bool StepShotgun(OBJECT& e, int, EffectFrame& f) {
  AddEffectLight(e, 0.5f * f.flicker, 0.5f * f.flicker, 0.8f * f.flicker, 2);
  const float g[3] = {e.Angle[0], e.Angle[1], e.Angle[2] + 90.0f};
  // The puffs grow as the life runs out: the first factor is 0.25 with 10 left and 0.75 at 0.
  e.Scale = static_cast<float>((15.0 - e.LifeTime.current) / 20.0) * (RandomOf(3) + 2.0f);
  for (float side : {20.0f, -20.0f}) {
    // StartPosition is scratch space in this effect, rewritten for each side, and does not hold a
    // start point.
    Turned(g, 0.0f, side, 0.0f, e.StartPosition);
    for (int k = 0; k < 3; ++k) e.StartPosition[k] += e.Position[k];
    Spawn().SpawnParticlePaced(assets::BITMAP_FIRE + 2, e.StartPosition, e.Angle, kWhite, 10, e.Scale);
  }
  if (e.LifeTime.Passes(1)) SpawnSparkFlash(e.Position, false, 0.0f);
  return true;
}

}  // namespace beams_thunder

void RegisterBeamThunderEffects() {
  namespace m = beams_thunder;
  // A type given to SetUpBeam needs a row in kBeams that covers its sub-types, or the set-up
  // returns without setting a life. The beams and the flare volley get no step here.
  for (int type : {assets::BITMAP_BOSS_LASER, m::kLaserRed, m::kLaserShort}) SetEffectSetup(type, m::SetUpBeam);
  SetEffectSetup(assets::BITMAP_FLARE, m::SetUpFlare);
  SetEffectStep(assets::BITMAP_FLARE, m::StepFlare);
  SetEffectSetup(assets::BITMAP_JOINT_THUNDER, m::SetUpThunder);
  SetEffectStep(assets::BITMAP_JOINT_THUNDER, m::StepThunder);
  SetEffectSetup(assets::BITMAP_JOINT_THUNDER + 1, m::SetUpThunderSmall);
  SetEffectStep(assets::BITMAP_JOINT_THUNDER + 1, m::StepThunderSmall);
  SetEffectSetup(assets::BITMAP_JOINT_FORCE, m::SetUpForce);
  SetEffectStep(assets::BITMAP_JOINT_FORCE, m::StepForce);
  SetEffectSetup(assets::BITMAP_GATHERING, m::SetUpGathering);
  SetEffectStep(assets::BITMAP_GATHERING, m::StepGathering);
  SetEffectSetup(assets::BITMAP_FLARE_FORCE, m::SetUpFlareForce);
  SetEffectSetup(assets::BITMAP_SHOTGUN, m::SetUpShotgun);
  SetEffectStep(assets::BITMAP_SHOTGUN, m::StepShotgun);
}

}  // namespace qx::world::effects
