#include "world/fx/PoolEffectSpawner.h"

#include "app/Math3D.h"
#include "platform/Random.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/fx/GroundPointers.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"

namespace qx::world::fx {

namespace {

constexpr int kFire = 32071;   // BITMAP_FIRE
constexpr int kSmoke = 32101;  // BITMAP_SMOKE
constexpr int kSpark = 32048;  // BITMAP_SPARK
constexpr int kSparkGlint = 32049;

int Random(int n) { return client::Rand() % n; }

}  // namespace

void PoolEffectSpawner::SpawnParticlePaced(int type, const float position[3], const float angle[3],
                                           const float light[3], int subType, float scale) {
  fx::SpawnParticlePaced(type, position, angle, light, subType, scale, nullptr);
}

void PoolEffectSpawner::SpawnParticle(int type, const float* position, const float* angle, const float* light,
                                      int subType, float scale) {
  if (position == nullptr || angle == nullptr || light == nullptr) return;
  fx::SpawnParticle(type, position, angle, light, subType, scale, nullptr);
}

void PoolEffectSpawner::SpawnSprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner,
                                    float angle, int subType) {
  fx::SpawnSprite(type, position, scale, light, owner, angle, subType);
}

void PoolEffectSpawner::EmitFireAtObjectOffset(int kind, OBJECT& object, const float* offset) {
  if (offset == nullptr || kind < 0 || kind > 2) return;
  client::Matrix34 turn;
  client::EulerDegreesToMatrix(object.Angle, turn);
  float at[3];
  client::RotateVector(offset, turn, at);
  for (int k = 0; k < 3; ++k) at[k] += object.Position[k] + static_cast<float>(Random(16) - 8);
  if (kind == 0) {
    const float c = static_cast<float>(Random(6) + 6) * 0.1f;
    const float colour[3] = {c, 0.6f * c, 0.4f * c};
    if (Random(2) == 0) fx::SpawnParticlePaced(kFire, at, object.Angle, colour, Random(4), 1.0f, nullptr);
    AddTerrainLight(at[0], at[1], colour, 4, Terrain().TerrainFrameLight);
    return;
  }
  if (Random(2) == 0) fx::SpawnParticlePaced(kSmoke, at, object.Angle, object.Light, kind == 1 ? 0 : 2, 1.0f, nullptr);
}

void PoolEffectSpawner::SpawnHitSparks(CHARACTER*, const float* point, const float* casterAngle) {
  if (point == nullptr) return;
  const float none[3] = {0.0f, 0.0f, 0.0f};
  const float* angle = casterAngle != nullptr ? casterAngle : none;
  const float white[3] = {1.0f, 1.0f, 1.0f};
  fx::SpawnParticlePaced(kSparkGlint, point, angle, white, 0, 1.0f, nullptr);
  for (int i = 0; i < 20; ++i) fx::SpawnParticlePaced(kSpark, point, angle, white, 0, 1.0f, nullptr);
}

void PoolEffectSpawner::SpawnPointer(int type, const float* position, float angle, const float* light, float scale) {
  fx::CreatePointer(type, position, angle, light, scale);
}

PoolEffectSpawner& GetPoolEffectSpawner() {
  static PoolEffectSpawner spawner;
  return spawner;
}

}  // namespace qx::world::fx
