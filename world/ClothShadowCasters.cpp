#include "world/ClothShadowCasters.h"

namespace qx::world {

namespace {

class NoClothShadowCasters final : public IClothShadowCasters {
 public:
  bool IsShadowCasterPassOn() const override { return false; }
  void AddClothShadowCaster(const float*, int, int, uint32_t, bool) override {}
};

NoClothShadowCasters g_noClothShadowCasters;
IClothShadowCasters* g_clothShadowCasters = &g_noClothShadowCasters;

}  // namespace

IClothShadowCasters& GetClothShadowCasters() { return *g_clothShadowCasters; }

void SetClothShadowCasters(IClothShadowCasters* casters) {
  g_clothShadowCasters = casters != nullptr ? casters : &g_noClothShadowCasters;
}

}  // namespace qx::world
