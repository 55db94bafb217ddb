/*
 * Routes effect requests to one registered spawner through a global pointer that starts at, and
 * falls back to, a do-nothing object.
 */
#include "world/EffectSpawner.h"

namespace qx::world {

namespace {

// Overrides just the pure virtual methods; the interface's other methods already do nothing,
// return false or forward to one of these.
class NullEffectSpawner final : public IEffectSpawner {
 public:
  void SpawnEffectPaced(int, const float*, const float*, const float*, int, OBJECT*) override {}
  void SpawnJointPaced(int, const float*, const float*, const float*, int, OBJECT*, float) override {}
  void SpawnParticlePaced(int, const float*, const float*, const float*, int, float, OBJECT*) override {}
  void SpawnSprite(int, const float*, float, const float*, OBJECT*, float, int) override {}
};

NullEffectSpawner g_nullSpawner;
IEffectSpawner* g_spawner = &g_nullSpawner;

}  // namespace

void SetEffectSpawner(IEffectSpawner* spawner) { g_spawner = spawner != nullptr ? spawner : &g_nullSpawner; }

IEffectSpawner& GetEffectSpawner() { return *g_spawner; }

}  // namespace qx::world
