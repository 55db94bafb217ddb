#include "world/TerrainHeight.h"

namespace qx::world {

namespace {
TerrainHeightSource g_source = nullptr;
}  // namespace

void SetTerrainHeightSource(TerrainHeightSource source) { g_source = source; }

float GetTerrainHeight(float x, float y) { return g_source != nullptr ? g_source(x, y) : 0.0f; }

}  // namespace qx::world
