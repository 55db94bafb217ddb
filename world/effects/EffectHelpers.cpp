/*
 * Helpers that draw rings, throw off particles and effects at an object or one of its bones, start
 * teleports and move kicked objects. The bone-based spawners look up the loaded model and the
 * object's bone matrix first and do nothing when either is absent. Random offsets go through
 * HelperRandom, which gives whole numbers from 0 to n - 1.
 */
#include "world/effects/EffectHelpers.h"

#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "audio/AudioService.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects {

namespace {

constexpr int kTeleportSound = 118;
constexpr int kKickSound = 124;

float HelperRandom(int n) { return static_cast<float>(client::Rand() % n); }

// Turns a point at the given radius and height about the vertical axis; a null centre leaves it
// relative to the origin.
void RingCorner(float radius, float z, float degrees, const float* centre, float out[3]) {
  const float angles[3] = {0.0f, 0.0f, degrees};
  client::Matrix34 m;
  client::EulerDegreesToMatrixTransposed(angles, m);
  const float v[3] = {0.0f, radius, z};
  client::RotateVector(v, m, out);
  if (centre != nullptr)
    for (int i = 0; i < 3; ++i) out[i] += centre[i];
}

}  // namespace

// Builds a wall of twelve quads, 30 degrees each, from the inner radius at the base to the outer
// radius at the given height. The base is white and the top has grey level b; v shifts the texture
// vertically, and u runs once around. The blend mode is the caller's to set.
void RenderRing(int texture, const float* centre, float inner, float outer, float height, float start, float b,
                float v) {
  namespace gfx = client::graphics;
  gfx::CompatSetTexture(texture);
  gfx::CompatBegin(gfx::kCompatQuads);
  for (int k = 0; k < 12; ++k) {
    const float a0 = start + 30.0f * static_cast<float>(k);
    const float a1 = start + 30.0f * static_cast<float>(k + 1);
    float p[4][3];
    RingCorner(inner, 0.0f, a0, centre, p[0]);
    RingCorner(inner, 0.0f, a1, centre, p[1]);
    RingCorner(outer, height, a1, centre, p[2]);
    RingCorner(outer, height, a0, centre, p[3]);
    const float u0 = static_cast<float>(k) / 12.0f;
    const float u1 = static_cast<float>(k + 1) / 12.0f;
    gfx::CompatColor3f(1.0f, 1.0f, 1.0f);
    gfx::CompatTexCoord2f(u0, 1.0f + v);
    gfx::CompatVertex3fv(p[0]);
    gfx::CompatTexCoord2f(u1, 1.0f + v);
    gfx::CompatVertex3fv(p[1]);
    gfx::CompatColor3f(b, b, b);
    gfx::CompatTexCoord2f(u1, v);
    gfx::CompatVertex3fv(p[2]);
    gfx::CompatTexCoord2f(u0, v);
    gfx::CompatVertex3fv(p[3]);
  }
  gfx::CompatEnd();
}

void RenderSelectionRings(const float centre[3], double worldTimeMs) {
  const float d = static_cast<float>(static_cast<int64_t>(worldTimeMs) % 3600) / 10.0f;
  client::graphics::EnableBlendAdditive();
  // The second identical ring doubles the brightness under additive blending.
  RenderRing(32142, centre, 50.0f, 70.0f, 200.0f, d, 0.0f, 0.0f);
  RenderRing(32142, centre, 50.0f, 70.0f, 200.0f, d, 0.0f, 0.0f);
}

void SpawnDeathSplats(OBJECT& o) {
  assets::BMD* model = FindLoadedModel(o.Type);
  // The head bone indexes the bone matrices, so it must lie within the model's count. These early
  // returns also hold back the type 792 branch below.
  if (model == nullptr || model->HeadBone < 0 || model->HeadBone >= model->NumBones) return;
  const client::Matrix34* head = o.GetBoneTransform(model->HeadBone);
  if (head == nullptr) return;
  // This type vanishes at once and breaks into ten ice pieces instead of bleeding.
  if (o.Type == 792) {
    o.Live = 0;
    for (int i = 0; i < 10; ++i) SpawnEffect(assets::MODEL_ICE_SMALL, o.Position, o.Angle, o.Light, 0, nullptr);
    return;
  }
  if (o.Type == 784 || o.Type == 791 || o.Type == 795) return;
  for (int i = 0; i < 2; ++i) {
    // Scatters each splat from -50 to 49 on two of the head bone's own axes, so the spread turns
    // with the head.
    const float local[3] = {HelperRandom(100) - 50.0f, HelperRandom(100) - 50.0f, 0.0f};
    float at[3];
    assets::TransformPosition(*model, *head, local, at, true);
    const float angle = HelperRandom(360);
    const float scale = (HelperRandom(4) + 8.0f) * 0.1f;
    GetEffectSpawner().SpawnPointer(assets::BITMAP_BLOOD, at, angle, o.Light, scale);
  }
}

void SpawnHitSparks(const float angle[3], const float position[3]) {
  const float white[3] = {1.0f, 1.0f, 1.0f};
  IEffectSpawner& spawner = GetEffectSpawner();
  spawner.SpawnParticlePaced(assets::BITMAP_SPARK + 1, position, angle, white, 0, 1.0f);
  for (int i = 0; i < 20; ++i) spawner.SpawnParticlePaced(assets::BITMAP_SPARK, position, angle, white, 0, 1.0f);
}

void SpawnWeaponGlint(CHARACTER& c, int slot) {
  // The slot indexes the weapon array and also picks the particle subtypes: slot 0 makes 0 and 2,
  // slot 1 makes 1 and 3.
  if (slot < 0 || slot > 1) return;
  OBJECT& o = c.Object;
  const assets::BMD* model = FindLoadedModel(o.Type);
  const int bone = c.Weapon[slot].LinkBone;
  if (model == nullptr || bone >= model->NumBones) return;
  const client::Matrix34* m = o.GetBoneTransform(bone);
  if (m == nullptr) return;
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  float at[3];
  assets::TransformPosition(*model, *m, origin, at, true);
  const float light[3] = {1.0f, 0.5f, 0.2f};
  GetEffectSpawner().SpawnParticle(32114, at, o.Angle, light, slot, 0.0f);
  GetEffectSpawner().SpawnParticle(32114, at, o.Angle, light, slot + 2, 0.0f);
}

namespace {

void BeginTeleport(OBJECT& o, bool arrival) {
  // This refreshes the hero's attack speed, whichever object is teleporting.
  if (Hero != nullptr) SetCharacterAttackSpeed(*Hero);
  SetObjectAction(o, 151, 1);
  if (arrival) {
    // Set after the action change, so the arrival starts at frame 5 whatever that call does to the
    // frame.
    o.AnimationFrame = 5.0f;
    o.FadeState = 3;
    o.GroundGlow = 1.0f;
  } else {
    o.GroundGlow = 0.0f;
    o.FadeState = 1;
  }
  SpawnEffect(assets::BITMAP_SPARK + 1, o.Position, o.Angle, o.Light, 0, nullptr);
  audio::PlaySoundEffect(kTeleportSound, nullptr, false);
}

}  // namespace

void BeginTeleportOut(OBJECT& o) { BeginTeleport(o, false); }
void BeginTeleportIn(OBJECT& o) { BeginTeleport(o, true); }

// Makes fire at an offset in the object's own axes, turned by its angle. Kind 0 also lights the
// terrain, on every call, though its particle comes only about half the time; kinds 1 and 2 differ
// in particle subtype.
void SpawnFirePoint(int kind, OBJECT& o, float x, float y, float z) {
  if (kind < 0 || kind > 2) return;
  client::Matrix34 m;
  client::EulerDegreesToMatrix(o.Angle, m);
  const float local[3] = {x, y, z};
  float p[3];
  client::RotateVector(local, m, p);
  // Jitters each axis by -8 to 7 around the turned point.
  for (int i = 0; i < 3; ++i) p[i] += o.Position[i] + HelperRandom(16) - 8.0f;
  IEffectSpawner& spawner = GetEffectSpawner();
  if (kind == 0) {
    const float s = (HelperRandom(6) + 6.0f) * 0.1f;
    const float light[3] = {s, 0.6f * s, 0.4f * s};
    if (client::Rand() % 2 == 0) spawner.SpawnParticlePaced(32071, p, o.Angle, light, client::Rand() % 4, 1.0f);
    CharacterEffectServices().AddTerrainLight(p[0], p[1], light, 4);
    return;
  }
  if (client::Rand() % 2 == 0) spawner.SpawnParticlePaced(32101, p, o.Angle, o.Light, kind == 1 ? 0 : 2, 1.0f);
}

void PushKickableObject(OBJECT& o) {
  if (Hero != nullptr) {
    const OBJECT& h = Hero->Object;
    const int a = h.CurrentAction;
    // Only the hero's listed actions kick, and an object still moving at 0.1 or more along
    // positive x isn't kicked again.
    if (((a >= 15 && a <= 37) || a == 259 || a == 260) && o.Direction[0] < 0.1f) {
      const float dx = h.Position[0] - o.Position[0];
      const float dy = h.Position[1] - o.Position[1];
      if (std::sqrt(dx * dx + dy * dy) < 50.0f) {
        // Pushes away from the hero, harder from farther off within the 50 range: a hero 30 to the
        // positive x side gives -12. AuxVector becomes the matching tumble, in degrees per tick.
        o.Direction[0] = -0.4f * dx;
        o.Direction[1] = -0.4f * dy;
        o.Direction[2] = 0.0f;
        o.AuxVector[0] = -4.0f * dy;
        o.AuxVector[1] = -4.0f * dx;
        audio::PlaySoundEffect(kKickSound, &o, false);
      }
    }
  }
  // Runs even without a kick, so earlier pushes die out. Damping comes before the move: in whole
  // ticks a push of 12 moves 7.2, then 4.32, about 18 in all.
  const float damp = static_cast<float>(client::PowTickFactor(0.6));
  const float t = static_cast<float>(client::GetTickFactor());
  for (int i = 0; i < 3; ++i) {
    o.Direction[i] *= damp;
    o.AuxVector[i] *= damp;
    o.Position[i] += o.Direction[i] * t;
    o.Angle[i] += o.AuxVector[i] * t;
  }
}

float FastSin(float x) {
  float t = (x - 1.5707964f) * 0.15915494f;
  t = t - (std::floor(t + 0.25f) + 0.25f);
  const float y = (std::fabs(t) - 0.5f) * 16.0f * t;
  return (std::fabs(y) - 1.0f) * 0.225f * y + y;
}

}  // namespace qx::world::effects
