// The small reads every creature step shares: the frame-time scale, the
// logic tick, the current world, the hero's place and the cell words; and
// the creatures' ground shadow.
#pragma once

#include <cstdint>

#include "app/FrameClock.h"
#include "world/CharacterLookup.h"
#include "world/creatures/CreatureRecord.h"
#include "world/TerrainGrid.h"
#include "world/maps/MapManager.h"

namespace qx::assets {
struct BMD;
}

namespace qx::world::creatures {

// v times the frame's tick factor.
inline float S(double v) { return static_cast<float>(client::ScaleByFrameTime(v)); }
inline bool LogicTick() { return client::SDKChrono::Instance().IsLogicTick(); }
inline int World() { return GetMapManager().WorldActive; }
inline bool Within(int v, int first, int last) { return v >= first && v <= last; }
// v as a float.
inline float F(int v) { return static_cast<float>(v); }
// The underwater worlds (7 and 67), where the boids are fish.
inline bool WaterWorld(int world) { return world == 7 || world == 67; }
// The attribute word of the cell under (x, y), wrapping around the grid.
inline uint16_t CellWord(float x, float y) {
  return Terrain().TerrainAttributes[GetTerrainIndexWrapped(static_cast<int>(x / 100.0f), static_cast<int>(y / 100.0f))];
}
// The hero's position; the origin without a hero.
inline const float* HeroPosition() {
  static const float kNowhere[3] = {0.0f, 0.0f, 0.0f};
  return Hero != nullptr ? Hero->Object.Position : kNowhere;
}
inline float DistanceXY2(const float a[3], const float b[3]) {
  const float dx = a[0] - b[0], dy = a[1] - b[1];
  return dx * dx + dy * dy;
}

// The flat ground shadow of the record's model under it, black at alpha.
void DrawCreatureShadow(const CreatureRecord& record, assets::BMD& model, float alpha);

}  // namespace qx::world::creatures
