/*
 * Sets up and moves a second family of arrows together with their feathers and piercing glow, all
 * filed with the effect pool by type. Set-ups place the arrow, attach joint trails and stamp the
 * shot counter; steps roll it, light the terrain and, for most arrows, run the hit test. Piercing
 * subtypes spawn a glow that holds the arrow as its owner, copies its position and angle each
 * frame and ends when the arrow does. The dark stinger poses its model into a shared bone buffer
 * and sheds feathers from one of the bones.
 */
#include "world/effects/ArrowFeatherEffects.h"

#include <algorithm>
#include <cstdint>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/character/CharacterEffectServices.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/MissileHits.h"

namespace qx::world::effects {

namespace {


int FeatherRandom(int n) { return client::Rand() % n; }
float FeatherRandomF(int n) { return static_cast<float>(client::Rand() % n); }
// Turns a per-tick factor into one for this frame, so that fading does not depend on the frame
// rate: for 0.97 a tick, two half-tick frames each multiply by about 0.985.
float Damp(double k) { return static_cast<float>(client::PowTickFactor(k)); }

// Falls back to 0 while no character attributes are loaded.
uint16_t ShotSerial() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->ShotCounter : 0; }

// Turns an offset from the effect's own axes into world axes. It adds no position, so callers do
// that themselves.
void TurnedBy(const float angle[3], const float v[3], float out[3]) {
  client::Matrix34 m;
  client::EulerDegreesToMatrix(angle, m);
  client::RotateVector(v, m, out);
}

// Takes a point rather than the effect, because the holy arrow lights a place other than its
// Position. The height is not used.
void Light(const float* at, float r, float g, float b, int radius) {
  const float c[3] = {r, g, b};
  CharacterEffectServices().AddTerrainLight(at[0], at[1], c, radius);
}

// Both ends of the joint start at the same point, and the effect is passed along as its owner.
void Joint(int type, OBJECT& e, const float* at, const float* angle, int subType, float scale, int first, int second) {
  GetEffectSpawner().SpawnJointKeyed(type, at, at, angle, subType, &e, scale, first, second, 0, -1, false);
}


// Angle must still be the plain heading here, because the offset to the bow is turned by it.
// Set-ups that give the arrow a random roll do so afterwards.
void BowLaunch(OBJECT& e) {
  e.PlaySpeed = 1.0f;
  e.LifeTime = {30.0, 30.0};
  const float tip[3] = {-10.0f, -60.0f, 135.0f};
  float p[3];
  TurnedBy(e.Angle, tip, p);
  for (int i = 0; i < 3; ++i) e.Position[i] += p[i];
}

// True during the first 10 ms of every 100 ms: 1200 to 1209 pass, 1210 does not. Frames that fall
// outside this window add no wave.
bool WorldTimeTenth() { return static_cast<int64_t>(client::WorldTimeMs) / 10 % 10 == 0; }

void CopyVec(const float* from, float* to) { std::copy(from, from + 3, to); }

// ---- Set-ups

void SetUpDoubleOrBest(OBJECT& e, const EffectSpawnArgs&) {
  e.LifeTime = {30.0, 30.0};
  e.BlendMesh = -2;
  e.Scale = 1.0f;
  // Lifts the start by a fixed 130 instead of using BowLaunch, so the arrow leaves from above the
  // shooter's position, not from the bow.
  e.Position[2] += 130.0f;
  e.Direction[0] = e.Direction[2] = 0.0f;
  e.Direction[1] = -70.0f;
  CopyVec(e.Position, e.LastPosition);
  Joint(assets::BITMAP_JOINT_ENERGY, e, e.Position, e.Angle, 5, 100.0f, -1, 0);
  // Any subtype but 0 is piercing for these two, whereas the bow arrows below test for subtype 2.
  if (e.SubType != 0) SpawnPiercingShot(e);
  e.SkillSerial = ShotSerial();
}

void SetUpHoly(OBJECT& e, const EffectSpawnArgs&) {
  e.LifeTime = {30.0, 30.0};
  e.BlendMesh = -2;
  e.Scale = 1.0f;
  e.Position[2] += 130.0f;
  e.Direction[0] = e.Direction[2] = 0.0f;
  e.Direction[1] = -60.0f;
  const float offset[3] = {-10.0f, -100.0f, 15.0f};
  float p[3];
  TurnedBy(e.Angle, offset, p);
  // The flares start from this point beside the arrow, and StepHoly lights the ground here for
  // subtypes other than 1.
  for (int i = 0; i < 3; ++i) e.StartPosition[i] = e.Position[i] + p[i];
  const float j[3] = {0.0f, 0.0f, e.Angle[2]};
  const int n = e.SubType == 1 ? 3 : 4;
  // Subtype 1 gets three joints of kind 25, the others four of kind 11. Just the second joint of
  // each set is passed a 1 as its last number. The angle keeps the heading alone, without pitch or
  // roll.
  for (int i = 0; i < n; ++i) Joint(assets::BITMAP_FLARE, e, e.StartPosition, j, e.SubType == 1 ? 25 : 11, 50.0f, -1, i == 1 ? 1 : 0);
  e.SkillSerial = ShotSerial();
}

void SetUpSpark(OBJECT& e, const EffectSpawnArgs&) {
  BowLaunch(e);
  e.Scale = 1.0f;
  e.Direction[1] = -70.0f;
  Joint(assets::BITMAP_FLARE + 1, e, e.Position, e.Angle, 14, 50.0f, 40, 0);
  if (e.SubType == 2) SpawnPiercingShot(e);
  e.SkillSerial = ShotSerial();
}

void SetUpRing(OBJECT& e, const EffectSpawnArgs&) {
  BowLaunch(e);
  e.Scale = 0.8f;
  e.Direction[1] = -70.0f;
  if (e.SubType == 2) SpawnPiercingShot(e);
  e.BlendMesh = 0;
  e.Scale = 1.0f;
  // The roll is set after BowLaunch; rolled earlier, the offset to the bow would turn with it and
  // the arrow would start in the wrong place.
  e.Angle[1] = FeatherRandomF(360);
  Joint(assets::BITMAP_FLARE + 1, e, e.Position, e.Angle, 15, 50.0f, 40, 0);
  e.SkillSerial = ShotSerial();
}

void SetUpStinger(OBJECT& e, const EffectSpawnArgs&) {
  BowLaunch(e);
  e.Scale = 0.8f;
  e.Direction[1] = -70.0f;
  if (e.SubType == 2) SpawnPiercingShot(e);
  e.SkillSerial = ShotSerial();
}

void SetUpDrill(OBJECT& e, const EffectSpawnArgs&) {
  // Other subtypes leave before anything is set, and StepDrill makes the same test. A new subtype
  // has to be added in both places.
  if (e.SubType != 0 && e.SubType != 2) return;
  e.LifeTime = {30.0, 30.0};
  e.BlendMesh = -2;
  e.Scale = 1.0f;
  e.VerticalSpeed = -10.0f;
  e.Position[2] += 130.0f;
  if (e.SubType == 2) SpawnPiercingShot(e);
  e.Direction[0] = e.Direction[2] = 0.0f;
  e.Direction[1] = -70.0f;
  CopyVec(e.Position, e.LastPosition);
  Joint(assets::BITMAP_JOINT_ENERGY, e, e.Position, e.Angle, 5, 100.0f, -1, 0);
  e.SkillSerial = ShotSerial();
}

void SetUpLace(OBJECT& e, const EffectSpawnArgs&) {
  BowLaunch(e);
  e.Scale = 0.8f;
  e.Direction[1] = -70.0f;
  if (e.SubType == 2) SpawnPiercingShot(e);
  e.BlendMesh = 1;
  // Random roll, again after the bow offset has been applied and before the joint takes over the
  // angle.
  e.Angle[1] = FeatherRandomF(360);
  Joint(assets::BITMAP_FLARE + 1, e, e.Position, e.Angle, 12, 40.0f, 80, 0);
  e.SkillSerial = ShotSerial();
}

// The scatter, direction, scale and spin every feather starts with; false
// for subtypes without behaviour.
void ScatterFeather(OBJECT& e) {
  // The centre is kept before the scatter, since the direction is taken from the new position back
  // to it. Offsets run from -40 to 36 in steps of 4 on each axis, and the direction is then
  // normalized.
  float p0[3];
  CopyVec(e.Position, p0);
  for (float& v : e.Position) v += 4.0f * static_cast<float>(FeatherRandom(20) - 10);
  for (int i = 0; i < 3; ++i) e.Direction[i] = p0[i] - e.Position[i];
  client::NormalizeVector(e.Direction);
  // Varies the scale given at the spawn between 70 and 127 percent: a feather spawned at 0.6 ends
  // up between 0.42 and 0.76.
  e.Scale += e.Scale * 0.03f * static_cast<float>(FeatherRandom(20) - 10);
}

// Each axis gets its own start angle and a spin of -5 to 4, which can also be 0.
void TumbleFeather(OBJECT& e) {
  for (float& a : e.Angle) a = FeatherRandomF(360);
  for (float& s : e.Spin) s = static_cast<float>(FeatherRandom(10) - 5);
}

void SetUpFeather(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType < 0 || e.SubType > 3) return;
  ScatterFeather(e);
  const bool slow = e.SubType == 2 || e.SubType == 3;
  // Drawn once into a variable so that both lifetime values agree: 20 to 39 for subtypes 0 and 1,
  // a fixed 100 for 2 and 3.
  const double life = slow ? 100.0 : 20.0 + FeatherRandom(20);
  e.LifeTime = {life, life};
  e.Alpha = 0.6f + static_cast<float>(FeatherRandom(10)) * 0.02f;
  e.VerticalSpeed = slow ? 0.0f : 0.1f;
  TumbleFeather(e);
}

void SetUpForeignFeather(OBJECT& e, const EffectSpawnArgs&) {
  // Subtype 4 is the one kind handled here; StepForeignFeather makes the same test.
  if (e.SubType != 4) return;
  ScatterFeather(e);
  e.LifeTime = {25.0, 25.0};
  e.Alpha = 0.3f;
  e.VerticalSpeed = 0.1f;
  TumbleFeather(e);
}

void SetUpPiercingGlow(OBJECT& e, const EffectSpawnArgs&) {
  e.LifeTime = {100.0, 100.0};
  e.BlendMesh = 0;
  e.BlendMeshLight = 1.0f;
  // In this effect the field is no speed but the roll angle that StepPiercingGlow adds up, so it
  // has to start at 0.
  e.VerticalSpeed = 0.0f;
  // Scale set here is the width of the joints made below, 24 for subtype 1 and 10 to 12 for the
  // other listed ones. An unlisted subtype uses the scale it was spawned with.
  switch (e.SubType) {
    case 0:
      e.Scale = 12.0f;
      if (const auto* owner = static_cast<const OBJECT*>(e.Owner)) CopyVec(owner->Position, e.StartPosition);
      break;
    case 1: e.HiddenMesh = 0; e.Scale = 24.0f; break;
    case 2: e.LifeTime = {10.0, 10.0}; e.HiddenMesh = 0; e.Scale = 12.0f; break;
    case 3:
      e.Scale = 10.0f;
      e.Light[0] = 0.9f, e.Light[1] = 0.4f, e.Light[2] = 0.6f;
      if (const auto* owner = static_cast<const OBJECT*>(e.Owner)) CopyVec(owner->Position, e.StartPosition);
      break;
    default: break;
  }
  for (int sub = 0; sub < 4; ++sub) Joint(assets::BITMAP_FLARE + 1, e, e.Position, e.Angle, sub, e.Scale, 30, e.SubType);
  audio::PlaySoundEffect(122, nullptr, false);
  // The width has been handed to the four joints by now, so the glow itself goes back to normal
  // size.
  e.Scale = 1.0f;
}

void SetUpPiercingLauncher(OBJECT& e, const EffectSpawnArgs&) {
  BowLaunch(e);
  e.Scale = 0.8f;
  e.Direction[1] = -70.0f;
  // The launcher becomes the owner of the glow and passes on its subtype, so the glow follows it
  // and ends with it.
  SpawnEffect(assets::MODEL_PIERCING, e.Position, e.Angle, e.Light, e.SubType, &e);
}

// ---- Steps

bool StepDouble(OBJECT& e, int, EffectFrame& f) {
  e.Angle[1] += TickScaled(30.0);
  CopyVec(e.Position, e.LastPosition);
  Light(e.Position, 0.2f * f.flicker, 0.4f * f.flicker, f.flicker, 2);
  UpdateMissileHit(e);
  return true;
}

bool StepBest(OBJECT& e, int, EffectFrame& f) {
  const double life = e.LifeTime.current;
  // Over the first five ticks the light rises slowly, 0.05 at a life of 28 and 0.1 at 26, then
  // jumps to full from 25 down.
  e.BlendMeshLight = life > 25.0 ? static_cast<float>((30.0 - life) / 40.0) : 1.0f;
  e.Angle[1] += TickScaled(FeatherRandom(60) + 30);
  float d[3];
  TurnedBy(e.Angle, e.Direction, d);
  // Puts LastPosition one whole step of flight ahead of the arrow; StepDrill puts it behind.
  for (int i = 0; i < 3; ++i) e.LastPosition[i] = e.Position[i] + d[i];
  Light(e.Position, f.flicker, 0.4f * f.flicker, 0.2f * f.flicker, 2);
  UpdateMissileHit(e);
  return true;
}

bool StepHoly(OBJECT& e, int, EffectFrame& f) {
  if (e.SubType == 1) {
    e.Angle[1] += TickScaled(60.0);
    // With a life of 30 this comes 17 ticks into the flight, so subtype 1 gains its glow on the
    // way and not at launch.
    if (e.LifeTime.Passes(13)) SpawnEffect(assets::MODEL_PIERCING, e.Position, e.Angle, e.Light, 3, &e);
    UpdateMissileHit(e);
    Light(e.Position, 0.9f * f.flicker, 0.4f * f.flicker, 0.6f * f.flicker, 2);
    return true;
  }
  e.Angle[1] += TickScaled(30.0);
  Light(e.StartPosition, 0.2f * f.flicker, 0.4f * f.flicker, f.flicker, 2);
  if (e.SubType != 0) {
    if (e.LifeTime.Passes(13)) {
      SpawnEffect(assets::MODEL_PIERCING, e.Position, e.Angle, e.Light, 0, &e);
    } else if (e.LifeTime.Passes(30)) {
      e.HitDelay = 0;
      e.Flag = 1;
    }
  }
  return true;
}

bool StepSpark(OBJECT& e, int, EffectFrame&) {
  e.Angle[1] += TickScaled(35.0);
  UpdateMissileHit(e);
  return true;
}

bool StepRing(OBJECT& e, int, EffectFrame& f) {
  CopyVec(e.Position, e.LastPosition);
  // Set before the waves are spawned, because they take over the arrow's Light.
  e.Light[0] = 0.0f, e.Light[1] = 1.0f, e.Light[2] = 0.1f;
  if (WorldTimeTenth()) {
    EffectSpawnArgs a;
    a.type = assets::MODEL_WAVES;
    a.position = e.Position;
    a.angle = e.Angle;
    a.light = e.Light;
    a.subType = 4;
    a.characterIndex = 0;
    SpawnEffectPaced(a);
  }
  Light(e.Position, 0.6f * f.flicker, 0.2f * f.flicker, 0.8f * f.flicker, 2);
  UpdateMissileHit(e);
  return true;
}

// The dark stinger's bones posed for this frame; one scratch buffer serves every stinger.
client::Matrix34 g_stingerBones[assets::kMaxModelBones];

// Reads the bones from g_stingerBones, so Animation must have posed this same arrow just before.
// After another stinger's step the buffer holds that one's pose.
void StingerBonePoint(const assets::BMD& model, const OBJECT& e, int bone, float out[3]) {
  assets::ObjectPose pose;
  pose.AnimationFrame = e.AnimationFrame;
  pose.PriorAnimationFrame = e.PriorAnimationFrame;
  pose.PriorAction = e.PriorAction;
  CopyVec(e.Angle, pose.Angle);
  CopyVec(e.Position, pose.Position);
  pose.Scale = e.Scale;
  pose.BoneTransform = g_stingerBones;
  assets::TransformByObjectBone(model, out, &pose, bone, nullptr);
}

bool StepStinger(OBJECT& e, int, EffectFrame&) {
  // Done before the model check, so the arrow can hit even when its model is not loaded.
  UpdateMissileHit(e);
  assets::BMD* model = FindLoadedModel(assets::MODEL_ARROW_DARKSTINGER);
  // Bones 0 and 1 are both used below, so two are needed, and a model with more than
  // kMaxModelBones would write past the shared buffer.
  if (model == nullptr || model->NumBones < 2 || model->NumBones > assets::kMaxModelBones) return true;
  const float c[3] = {0.6f, 0.7f, 0.9f};
  assets::Animation(*model, g_stingerBones, e.AnimationFrame, e.PriorAnimationFrame, e.PriorAction, e.Angle,
                    e.AuxVector, false, false);
  float p[3], d[3];
  StingerBonePoint(*model, e, 0, p);
  TurnedBy(e.Angle, e.Direction, d);
  // Moves the glow one full step of flight ahead of bone 0.
  for (int i = 0; i < 3; ++i) p[i] += d[i];
  IEffectSpawner& spawn = GetEffectSpawner();
  spawn.SpawnSprite(32002, p, 3.0f, c, &e, 0.0f, 0);
  spawn.SpawnSprite(32002, p, 2.0f, c, &e, 0.0f, 0);
  const bool first = e.LifeTime.Passes(30);
  if (first || e.LifeTime.Passes(24)) {
    // Gives 0, 1 or 2 pairs, each made of one feather of subtype 0 and one of subtype 1, so 0, 2
    // or 4 feathers at each of the two moments.
    const int pairs = FeatherRandom(3);
    float q[3];
    StingerBonePoint(*model, e, 1, q);
    for (int i = 0; i < pairs; ++i)
      for (int sub = 0; sub < 2; ++sub) {
        EffectSpawnArgs a;
        a.type = assets::MODEL_FEATHER;
        a.position = q;
        a.angle = e.Angle;
        a.light = c;
        a.subType = sub;
        a.scale = 0.6f;
        SpawnEffect(a);
      }
  }
  if (first) {
    float q[3];
    StingerBonePoint(*model, e, 1, q);
    const float blue[3] = {0.4f, 0.4f, 0.9f};
    spawn.SpawnJointLit(assets::BITMAP_FLARE + 1, q, q, e.Angle, blue, 18, &e, 90.0f, 40);
  }
  return true;
}

bool StepDrill(OBJECT& e, int, EffectFrame& f) {
  if (e.SubType != 0 && e.SubType != 2) return true;
  e.Angle[1] += TickScaled(30.0);
  const float white[3] = {1.0f, 1.0f, 1.0f};
  for (int i = 0; i < 3; ++i) GetEffectSpawner().SpawnParticlePaced(32101, e.Position, e.Angle, white, 13, 1.0f);
  // LifeFrames is in frames, so the one tick has to be converted before the two are compared.
  if (e.LifeFrames == client::TicksToFrames(1)) SpawnSparkBurst(e.Position, false, 1);
  float d[3];
  TurnedBy(e.Angle, e.Direction, d);
  // LastPosition trails the arrow by the distance flown in this frame, which keeps the gap right
  // at any frame rate.
  for (int i = 0; i < 3; ++i) e.LastPosition[i] = e.Position[i] - TickScaled(d[i]);
  Light(e.Position, f.flicker, 0.4f * f.flicker, 0.2f * f.flicker, 2);
  UpdateMissileHit(e);
  return true;
}

bool StepLace(OBJECT& e, int, EffectFrame& f) {
  e.Angle[1] += TickScaled(60.0);
  // Two ticks in frames: 4 when a tick lasts two frames. The lower limit of 1 keeps the remainder
  // below from dividing by zero when frames are longer than ticks.
  const int64_t every = std::max<int64_t>(1, client::TicksToFrames(2));
  if (e.LifeFrames % every == 0) {
    const float c[3] = {0.4f, 0.2f, 1.0f};
    for (int i = 0; i < 3; ++i) {
      const float p[3] = {e.Position[0] + FeatherRandomF(32) - 16.0f, e.Position[1] + FeatherRandomF(64) - 32.0f,
                          e.Position[2] + FeatherRandomF(32) - 16.0f};
      // Not the paced spawn, since the frame test above already thins the flares out.
      GetEffectSpawner().SpawnParticle(assets::BITMAP_FLARE, p, e.Angle, c, 5, 0.2f);
    }
  }
  CopyVec(e.Position, e.LastPosition);
  if (WorldTimeTenth()) {
    EffectSpawnArgs a;
    a.type = assets::MODEL_WAVES;
    a.position = e.Position;
    a.angle = e.Angle;
    a.light = e.Light;
    a.subType = 3;
    a.characterIndex = 0;
    SpawnEffectPaced(a);
  }
  Light(e.Position, 0.6f * f.flicker, 0.2f * f.flicker, 0.8f * f.flicker, 2);
  UpdateMissileHit(e);
  return true;
}

void FadeFeather(OBJECT& e) {
  // Light and Alpha fall together, to about half after 23 ticks and 5 percent after 100, so the
  // long-lived feathers are almost invisible when their life ends.
  const float k = Damp(0.97);
  for (float& c : e.Light) c *= k;
  e.Alpha *= k;
}

bool StepFeather(OBJECT& e, int, EffectFrame&) {
  if (e.SubType < 0 || e.SubType > 3) return true;
  FadeFeather(e);
  // Subtype 0 keeps its size, 1 shrinks slowly, and 2 and 3 shrink as fast as they fade.
  if (e.SubType == 1) e.Scale *= Damp(0.99);
  if (e.SubType == 2 || e.SubType == 3) e.Scale *= Damp(0.97);
  for (int i = 0; i < 3; ++i) e.Angle[i] += e.Spin[i];
  return true;
}

bool StepForeignFeather(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 4) return true;
  FadeFeather(e);
  for (int i = 0; i < 3; ++i) e.Angle[i] += e.Spin[i];
  return true;
}

bool StepPiercingGlow(OBJECT& e, int, EffectFrame&) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  // The owner is read each frame, so the glow has to end once it is gone; the negative life does
  // that.
  if (owner == nullptr || !owner->Live) {
    e.LifeTime.current = -1.0;
    return true;
  }
  e.VerticalSpeed += TickScaled(90.0);
  CopyVec(owner->Angle, e.Angle);
  CopyVec(owner->Angle, e.AuxVector);
  // Must come before the next line: StartPosition then holds where the glow was last frame, and
  // Position where its owner is now.
  CopyVec(e.Position, e.StartPosition);
  CopyVec(owner->Position, e.Position);
  if (e.SubType == 1) {
    GetEffectSpawner().SpawnJointKeyed(32134, e.Position, e.Position, e.Angle, 3, nullptr, 20.0f, 7, 0, 0, -1, true);
    const float white[3] = {1.0f, 1.0f, 1.0f};
    GetEffectSpawner().SpawnSprite(32114, e.Position, static_cast<float>(FeatherRandom(8) + 8) * 0.2f, white, &e,
                                   FeatherRandomF(360), 0);
  }
  // Goes last because the copy of the owner's angle above would overwrite it. The glow thus keeps
  // the owner's heading but rolls by itself, 90 degrees a tick or one turn in four.
  e.AuxVector[1] = e.VerticalSpeed;
  return true;
}

bool StepPiercingLauncher(OBJECT& e, int, EffectFrame& f) {
  IEffectSpawner& spawn = GetEffectSpawner();
  const float white[3] = {1.0f, 1.0f, 1.0f};
  if (client::Rand() % 2 == 0) spawn.SpawnParticlePaced(32101, e.Position, e.Angle, white, 0, 1.0f);
  for (int i = 0; i < 2; ++i) spawn.SpawnParticlePaced(32071, e.Position, e.Angle, white, 5, 1.0f);
  Light(e.Position, 0.6f * f.flicker, 0.8f * f.flicker, 0.8f * f.flicker, 2);
  return true;
}

}  // namespace

// Call it once the arrow's position and angle are set, as the glow is spawned from their present
// values.
void SpawnPiercingShot(OBJECT& arrow) {
  SpawnEffect(assets::MODEL_PIERCING, arrow.Position, arrow.Angle, arrow.Light, 0, &arrow);
  arrow.HitDelay = 0;
  arrow.Flag = 1;
}

// The double and best crossbow arrows share a set-up but have separate steps. MODEL_PIERCING is
// the glow, and the number after it is the launcher that spawns one.
void RegisterArrowFeatherEffects() {
  SetEffectSetup(assets::MODEL_ARROW_DOUBLE, SetUpDoubleOrBest);
  SetEffectSetup(assets::MODEL_ARROW_BEST_CROSSBOW, SetUpDoubleOrBest);
  SetEffectSetup(assets::MODEL_ARROW_HOLY, SetUpHoly);
  SetEffectSetup(assets::MODEL_ARROW_SPARK, SetUpSpark);
  SetEffectSetup(assets::MODEL_ARROW_RING, SetUpRing);
  SetEffectSetup(assets::MODEL_ARROW_DARKSTINGER, SetUpStinger);
  SetEffectSetup(assets::MODEL_ARROW_DRILL, SetUpDrill);
  SetEffectSetup(assets::MODEL_LACEARROW, SetUpLace);
  SetEffectSetup(assets::MODEL_FEATHER, SetUpFeather);
  SetEffectSetup(assets::MODEL_FEATHER_FOREIGN, SetUpForeignFeather);
  SetEffectSetup(assets::MODEL_PIERCING, SetUpPiercingGlow);
  SetEffectSetup(assets::MODEL_PIERCING + 1, SetUpPiercingLauncher);
  SetEffectStep(assets::MODEL_ARROW_DOUBLE, StepDouble);
  SetEffectStep(assets::MODEL_ARROW_BEST_CROSSBOW, StepBest);
  SetEffectStep(assets::MODEL_ARROW_HOLY, StepHoly);
  SetEffectStep(assets::MODEL_ARROW_SPARK, StepSpark);
  SetEffectStep(assets::MODEL_ARROW_RING, StepRing);
  SetEffectStep(assets::MODEL_ARROW_DARKSTINGER, StepStinger);
  SetEffectStep(assets::MODEL_ARROW_DRILL, StepDrill);
  SetEffectStep(assets::MODEL_LACEARROW, StepLace);
  SetEffectStep(assets::MODEL_FEATHER, StepFeather);
  SetEffectStep(assets::MODEL_FEATHER_FOREIGN, StepForeignFeather);
  SetEffectStep(assets::MODEL_PIERCING, StepPiercingGlow);
  SetEffectStep(assets::MODEL_PIERCING + 1, StepPiercingLauncher);
}

}  // namespace qx::world::effects
