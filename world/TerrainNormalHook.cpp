#include "world/TerrainNormalHook.h"

namespace qx::world {

// No terrain grid and no post-processing settings exist yet, so the setting
// reads as off and the recorded normal stays.
void ApplyTerrainVertexNormal(float* /*normal*/, float /*x*/, float /*y*/) {}

}  // namespace qx::world
