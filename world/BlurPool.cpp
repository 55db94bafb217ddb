/*
 * Holds the pointer to the current blur pool, with a do-nothing pool as its initial value and
 * fallback, so callers need no null check.
 */
#include "world/BlurPool.h"

namespace qx::world {

namespace {

class NullBlurPool final : public IBlurPool {
 public:
  void AddBlurPoint(CHARACTER*, const float*, const float*, const float*, int, bool, int) override {}
  void AddObjectBlurPoint(OBJECT*, const float*, const float*, const float*, int, bool, int, int) override {}
  void UpdateBlurs() override {}
  void DrawBlurs() override {}
  void ClearObjectBlurs() override {}
  void RemoveObjectBlurs(const OBJECT*) override {}
};

NullBlurPool g_nullBlurPool;
IBlurPool* g_blurPool = &g_nullBlurPool;

}  // namespace

// Only the pointer is kept: register null or another pool before destroying this one.
void SetBlurPool(IBlurPool* pool) { g_blurPool = pool != nullptr ? pool : &g_nullBlurPool; }

IBlurPool& GetBlurPool() { return *g_blurPool; }

}  // namespace qx::world
