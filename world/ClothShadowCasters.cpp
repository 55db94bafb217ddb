/*
 * Routes cloth grids to whichever collector is registered, through one shared pointer that is
 * never null. The default reports the pass as off and drops grids, so callers need no null check.
 */
#include "world/ClothShadowCasters.h"

#include "renderer/SunShadowPass.h"

namespace qx::world {

namespace {

class NoClothShadowCasters final : public IClothShadowCasters {
 public:
  bool IsShadowCasterPassOn() const override { return false; }
  void AddClothShadowCaster(const float*, int, int, uint32_t, bool) override {}
};

// The cloth grids go to the sun shadow maps while a shadowed frame collects.
class SunShadowClothCasters final : public IClothShadowCasters {
 public:
  bool IsShadowCasterPassOn() const override { return client::graphics::IsSunShadowCaptureOn(); }
  void AddClothShadowCaster(const float* positions, int columns, int rows, uint32_t glTexture,
                            bool alphaTested) override {
    client::graphics::CaptureClothShadowGrid(positions, columns, rows, glTexture, alphaTested);
  }
};

NoClothShadowCasters g_noClothShadowCasters;
IClothShadowCasters* g_clothShadowCasters = &g_noClothShadowCasters;

}  // namespace

IClothShadowCasters& GetClothShadowCasters() { return *g_clothShadowCasters; }

// Ownership stays with the caller: the collector must outlive its registration.
void SetClothShadowCasters(IClothShadowCasters* casters) {
  g_clothShadowCasters = casters != nullptr ? casters : &g_noClothShadowCasters;
}

void RegisterSunShadowClothCasters() {
  // Static, because the shared pointer keeps its address after this function returns; registering
  // again reuses the same object.
  static SunShadowClothCasters casters;
  SetClothShadowCasters(&casters);
}

}  // namespace qx::world
