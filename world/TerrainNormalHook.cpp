#include "world/TerrainNormalHook.h"

#include "graphics/PostProcessLighting.h"
#include "world/TerrainHeight.h"

namespace qx::world {

void FillTerrainVertexNormal(float x, float y, float* out) {
  if (client::graphics::GetPostProcessConfig().enabled) SampleTerrainNormal(x, y, out);
}

}  // namespace qx::world
