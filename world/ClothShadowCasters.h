// Where a drawn cloth grid meets the object-shadow pass: while the pass
// collects casters, grid cloths add themselves. Until the pass takes cloth
// grids the default collects nothing; the post-processing registers its own.
#pragma once

#include <cstdint>

namespace qx::world {

class IClothShadowCasters {
 public:
  virtual ~IClothShadowCasters() = default;
  virtual bool IsShadowCasterPassOn() const = 0;
  // positions: columns × rows points of 3 floats, row by row.
  virtual void AddClothShadowCaster(const float* positions, int columns, int rows, uint32_t glTexture,
                                    bool alphaTested) = 0;
};

IClothShadowCasters& GetClothShadowCasters();
// null puts the default back.
void SetClothShadowCasters(IClothShadowCasters* casters);
// Hands the grids to the sun shadow maps of the post-processed frame (the boot).
void RegisterSunShadowClothCasters();

}  // namespace qx::world
