/*
 * Owns the single water surface of the Ruzoru worlds and passes ripples, decals, height queries
 * and drawing on to it. RuzoruTerrainSetup must run on a world change to build or drop it; the
 * other functions accept that there is none.
 */
#include <algorithm>
#include <memory>
#include <new>

#include "renderer/WaterSurface.h"
#include "world/RuzoruWorlds.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::world::RuzoruMap {

namespace {

using client::graphics::WaterSurface;

std::unique_ptr<WaterSurface>& Surface() {
  static std::unique_ptr<WaterSurface> surface;
  return surface;
}

}  // namespace

bool RuzoruTerrainSetup(int world) {
  // The old surface goes first, so entering any other world also frees it.
  Surface().reset();
  if (!IsRuzoruWorld(world)) return false;
  // A failed allocation gives null instead of throwing, and the null checks below then leave the
  // water out.
  Surface().reset(new (std::nothrow) WaterSurface());
  if (Surface() != nullptr) Surface()->Init();
  return true;
}

void DestroyWaveSurface() { Surface().reset(); }

bool HasWaveSurface() { return Surface() != nullptr; }

float GetWaveHeight(float x, float y) {
  if (Surface() == nullptr) return 0.0f;
  return Surface()->SampleHeight(std::max(x, 0.0f), std::max(y, 0.0f));
}

int AddWaveRipple(int gridX, int gridY, int radius, float strength) {
  if (Surface() == nullptr) return 0;
  // Surface coordinates are twice the map's: cell (10, 20) lands on (20, 40).
  Surface()->AddRipple(2 * gridX, 2 * gridY, radius, radius, static_cast<int>(strength));
  return 1;
}

void DrawWaveDecal(int texture, float x, float y, float width, float height, const float colour[3], float angle,
                   float alpha, float heightOffset) {
  if (Surface() != nullptr) Surface()->RenderDecal(texture, x, y, width, height, colour, angle, alpha, heightOffset);
}

bool RenderWaveSurface() {
  if (Surface() == nullptr) return false;
  Surface()->Update();
  Surface()->Render();
  return true;
}

}  // namespace qx::world::RuzoruMap
