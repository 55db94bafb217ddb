/*
 * Builds larger bursts out of single particles, stones and joints: the ring calls the spark burst
 * at eight points, and the other bursts place their pieces around one point. Particles and joints
 * go through the spawner, stones through SpawnEffect with no owner. A kind or mode number picks
 * counts, colours and sizes, and unknown numbers fall to a default case. The hero's ground mark
 * stands apart and depends on the world and on a server-type query.
 */
#include "world/effects/CompoundSpawners.h"

#include "app/ClientClock.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects {

namespace {

constexpr int kPkFieldWorld = 63;

int BurstRandom(int n) { return client::Rand() % n; }
float BurstRandomF(int n) { return static_cast<float>(BurstRandom(n)); }

void SparkAngle(float out[3]) {
  out[0] = 150.0f + BurstRandomF(60);
  out[1] = 0.0f;
  out[2] = BurstRandomF(30);
}

struct BurstKind {
  int sparks;
  float light[3];
  int subType;
};

// Kind 5 has no sparks and adds only a flash; kinds 0, 1 and unknown ones share the white default.
BurstKind KindOf(int kind) {
  switch (kind) {
    case 2: return {12, {0.7f, 0.7f, 1.0f}, 8};
    case 3: return {12, {1.0f, 0.7f, 0.4f}, 8};
    case 4: return {5, {1.0f, 0.5f, 0.3f}, 8};
    case 5: return {0, {0.0f, 0.0f, 0.0f}, 0};
    case 6: return {12, {0.3f, 0.3f, 0.3f}, 10};
    default: return {12, {1.0f, 1.0f, 1.0f}, 2};
  }
}

// The query is built on first use, and an empty one is valid: RefreshHeroInfluenceGround then
// takes the type as 0.
std::function<int()>& ServerType() {
  static std::function<int()> query;
  return query;
}

void Stone(int type, const float at[3], const float angle[3], const float light[3], int subType, float scale = 0.0f) {
  SpawnEffect(type, at, angle, light, subType, nullptr, -1, 0, 0, 0, scale, -1);
}

}  // namespace

void SetServerTypeQuery(std::function<int()> query) { ServerType() = std::move(query); }

void SpawnSparkBurst(const float p[3], bool flash, int kind) {
  IEffectSpawner& spawner = GetEffectSpawner();
  const float o[3] = {p[0], p[1], p[2] + 80.0f};
  const BurstKind k = KindOf(kind);
  // With no spark made the flash faces no way in particular.
  float angle[3] = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < k.sparks; ++i) {
    SparkAngle(angle);
    spawner.SpawnParticle(assets::BITMAP_SPARK, o, angle, k.light, k.subType, 1.0f);
  }
  if (!flash) return;
  // The flash reuses the angle of the last spark. Kind 5 shares the flash of kind 2, and kind 4
  // lays a 0.3 flash over a 0.5 one.
  switch (kind) {
    case 2: case 5: {
      const float light[3] = {0.3f, 0.6f, 1.0f};
      spawner.SpawnParticle(assets::BITMAP_EXPLOTION_MONO, o, angle, light, 0, 1.0f);
      break;
    }
    case 3: {
      const float light[3] = {1.0f, 0.6f, 0.3f};
      spawner.SpawnParticle(assets::BITMAP_EXPLOTION_MONO, o, angle, light, 0, 1.0f);
      break;
    }
    case 4: {
      const float first[3] = {1.0f, 0.4f, 0.2f};
      const float second[3] = {1.0f, 0.6f, 0.2f};
      spawner.SpawnParticle(assets::BITMAP_EXPLOTION_MONO, o, angle, first, 0, 0.5f);
      spawner.SpawnParticle(assets::BITMAP_EXPLOTION_MONO, o, angle, second, 0, 0.3f);
      break;
    }
    case 6: {
      const float light[3] = {0.3f, 0.3f, 0.3f};
      spawner.SpawnParticle(assets::BITMAP_EXPLOTION_MONO, o, angle, light, 0, 1.0f);
      break;
    }
    default: {
      const float light[3] = {0.7f, 0.7f, 0.7f};
      spawner.SpawnParticle(assets::BITMAP_EXPLOTION, o, angle, light, 0, 1.0f);
      break;
    }
  }
}

void SpawnGroundBurstRing(const float* c, int kind) {
  const bool wide = kind == 2 || kind == 3 || kind == 5;
  const float radius = wide ? 240.0f : 220.0f;
  // Only the stones wait for a logic tick; the spark bursts run on each call. Stone types are
  // drawn before the test, so the generator moves on equally either way.
  const bool tick = client::runtime::GetClockService().IsLogicTick();
  const float white[3] = {1.0f, 1.0f, 1.0f};
  for (int i = 0; i < 8; ++i) {
    const float a[3] = {0.0f, 0.0f, 45.0f * static_cast<float>(i)};
    client::Matrix34 m;
    client::EulerDegreesToMatrix(a, m);
    const float v[3] = {0.0f, -radius, 0.0f};
    float q[3];
    client::RotateVector(v, m, q);
    // A null centre leaves the ring around the world origin.
    if (c != nullptr)
      for (int k = 0; k < 3; ++k) q[k] += c[k];
    SpawnSparkBurst(q, true, kind);
    // Each point gets two or three stones, so a full ring makes 16 for kind 1 and the default, and
    // 24 for kinds 2, 3 and 5.
    switch (kind) {
      case 1:
        for (int n = 0; n < 2; ++n) {
          const int type = 353 + BurstRandom(2);
          if (tick) Stone(type, q, a, white, 0);
        }
        break;
      case 2: case 3:
        for (int n = 0; n < 3; ++n) {
          const int type = 353 + BurstRandom(2);
          if (tick) Stone(type, q, a, white, 10);
        }
        break;
      case 5: {
        const float ice[3] = {0.3f, 0.6f, 1.0f};
        for (int n = 0; n < 3; ++n) {
          const int type = 608 + BurstRandom(3);
          if (tick) Stone(type, q, a, ice, 0);
        }
        break;
      }
      default: {
        const int first = 353 + BurstRandom(2);
        if (tick) Stone(first, q, a, white, 1);
        const int second = 353 + BurstRandom(2);
        if (tick) Stone(second, q, a, white, 0);
        break;
      }
    }
  }
}

void SpawnSparkFlash(const float p[3], bool mono, float extraScale) {
  IEffectSpawner& spawner = GetEffectSpawner();
  const float o[3] = {p[0], p[1], p[2] + 30.0f};
  const float white[3] = {1.0f, 1.0f, 1.0f};
  float angle[3];
  for (int i = 0; i < 20; ++i) {
    SparkAngle(angle);
    spawner.SpawnParticle(assets::BITMAP_SPARK, o, angle, white, 2, 1.0f);
  }
  const float zero[3] = {0.0f, 0.0f, 0.0f};
  if (mono)
    spawner.SpawnParticle(assets::BITMAP_EXPLOTION_MONO, o, zero, white, 0, extraScale + 4.0f);
  else
    spawner.SpawnParticle(assets::BITMAP_EXPLOTION + 1, o, zero, white, 0, 4.0f);
}

void SpawnRockExplosion(const float p[3], int mode, float scale) {
  IEffectSpawner& spawner = GetEffectSpawner();
  float g[3];
  SparkAngle(g);
  const float white[3] = {1.0f, 1.0f, 1.0f};
  // A scale of exactly 1.0 is a switch, not a size: it selects random explosion sizes from 0 to
  // 1.35 and fixed settings for the glow and stones. Any other value is used directly, so 0.5
  // gives explosions of 0.5 with glow and stones at 1.1.
  const bool unit = scale == 1.0f;
  // Where an explosion that stops before its first point would have been:
  // the point raised by the mode's base height.
  const float baseHeight = mode == 3 ? 70.0f : 30.0f;
  float x[3] = {p[0], p[1], p[2] + baseHeight};
  // After the loop x is the last point reached, and the glow, stones and sparks gather there. Mode
  // 3 makes both explosions, mode 2 may stop before either with a chance of 1 in 10, mode 1 makes
  // one in 4 of 5 calls, and the remaining modes make one in 1 of 3.
  for (int i = 0; i < 2; ++i) {
    if (mode == 2) {
      // The stop comes before x is changed, so a stop in the second round keeps the first
      // explosion's point.
      if (BurstRandom(10) == 0) break;
      x[0] = p[0] + BurstRandomF(150) - 75.0f;
      x[1] = p[1] + BurstRandomF(150) - 75.0f;
      x[2] = p[2] + BurstRandomF(130) + 30.0f;
    } else if (mode == 1) {
      if (i == 1 || BurstRandom(5) == 0) break;
      x[0] = p[0] + BurstRandomF(80) - 40.0f;
      x[1] = p[1] + BurstRandomF(80) - 40.0f;
      x[2] = p[2] + BurstRandomF(120) + 30.0f;
    } else if (mode == 3) {
      x[0] = p[0] + BurstRandomF(90) - 40.0f;
      x[1] = p[1] + BurstRandomF(90) - 40.0f;
      x[2] = p[2] + BurstRandomF(100) + 70.0f;
    } else {
      if (i == 1 || BurstRandom(3) != 0) break;
      x[0] = p[0] + BurstRandomF(30) - 15.0f;
      x[1] = p[1] + BurstRandomF(30) - 15.0f;
      x[2] = p[2] + BurstRandomF(80) + 30.0f;
    }
    const float s = unit ? BurstRandomF(10) * 0.15f : scale;
    spawner.SpawnParticle(assets::BITMAP_SUMMON_SAHAMUTT_EXPLOSION, x, g, white, 0, s);
  }
  const float orange[3] = {1.0f, 0.5f, 0.2f};
  spawner.SpawnParticle(assets::BITMAP_MAGIC + 1, x, g, orange, 0, unit ? 1.0f : scale * 2.2f);
  const float stoneLight[3] = {1.0f, 0.6f, 0.2f};
  for (int i = 0; i < 3; ++i) Stone(353 + BurstRandom(2), x, g, stoneLight, unit ? 13 : 14, unit ? 0.0f : scale * 2.2f);
  const int sparks = mode == 3 ? 20 : 5;
  for (int i = 0; i < sparks; ++i) spawner.SpawnParticle(assets::BITMAP_SPARK, x, g, white, 2, 1.0f);
}

namespace {

// Joints that start at distance around the centre (centre minus the turned
// offset, raised 120) and run in to the target.
void Converge(const float centre[3], const float target[3], float distance, int subType, OBJECT* owner, float scale) {
  for (int i = 0; i < 3; ++i) {
    const float a[3] = {BurstRandomF(90), 0.0f, BurstRandomF(360)};
    client::Matrix34 m;
    client::EulerDegreesToMatrix(a, m);
    const float offset[3] = {0.0f, -distance, 0.0f};
    float v[3];
    client::RotateVector(offset, m, v);
    // Each start lies distance units from a point 120 above the centre, since turning keeps the
    // offset's length.
    const float start[3] = {centre[0] - v[0], centre[1] - v[1], centre[2] - v[2] + 120.0f};
    GetEffectSpawner().SpawnJoint(assets::BITMAP_JOINT_HEALING, start, target, a, subType, owner, scale);
  }
}

}  // namespace

void SpawnConvergingJoints(OBJECT& object, const float target[3]) {
  Converge(object.Position, target, 500.0f, 8, &object, 10.0f);
}

void SpawnConvergingJointsOfEffect(OBJECT& effect) {
  // Subtype 5 becomes joint subtype 11 and others pass through. The joints are given the effect's
  // owner, while they run to the effect itself.
  Converge(effect.Position, effect.Position, 200.0f, effect.SubType == 5 ? 11 : effect.SubType,
           static_cast<OBJECT*>(effect.Owner), 5.0f);
}

void RefreshHeroInfluenceGround() {
  if (Hero == nullptr) return;
  OBJECT& hero = Hero->Object;
  // Removing first keeps repeated calls from stacking marks, and clears the mark when the
  // conditions below no longer hold.
  RemoveEffects(assets::BITMAP_OUR_INFLUENCE_GROUND, &hero, 0);
  const int serverType = ServerType() ? ServerType()() : 0;
  // Even server types, including the 0 used without a query, get the mark; odd ones and other
  // worlds don't.
  if (CurrentWorld() != kPkFieldWorld || serverType % 2 != 0) return;
  const float zero[3] = {0.0f, 0.0f, 0.0f};
  SpawnEffect(assets::BITMAP_OUR_INFLUENCE_GROUND, hero.Position, zero, zero, 0, &hero);
}

}  // namespace qx::world::effects
