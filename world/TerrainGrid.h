// The terrain grid every world stands on: 256 x 256 cells of 100 world
// units, each per-cell map a flat array indexed cy * 256 + cx, with the cell
// index rules, the attribute changes and the terrain-scene rule.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace qx::world {

inline constexpr int kTerrainSize = 256;
inline constexpr int kTerrainCells = kTerrainSize * kTerrainSize;
inline constexpr float kTerrainCellSize = 100.0f;
inline constexpr float kStartDefaultTerrainHeight = 1200.0f;

// Attribute bits of a cell word.
inline constexpr uint16_t kTerrainSafeZone = 0x01;
inline constexpr uint16_t kTerrainCharacter = 0x02;
inline constexpr uint16_t kTerrainWall = 0x04;
inline constexpr uint16_t kTerrainNoGround = 0x08;
inline constexpr uint16_t kTerrainWater = 0x10;
inline constexpr uint16_t kTerrainNoHeight = 0x40;
inline constexpr uint16_t kTerrainRaised = 0x80;
inline constexpr uint16_t kTerrainOverlay = 0x2000;

using TerrainRgb = std::array<float, 3>;
using TerrainRgbMap = std::array<TerrainRgb, kTerrainCells>;
using TerrainFloatMap = std::array<float, kTerrainCells>;

struct TerrainGrid {
  TerrainFloatMap TerrainHeights{};
  std::array<uint16_t, kTerrainCells> TerrainAttributes{};
  std::array<uint8_t, kTerrainCells> TerrainLayer1{};
  std::array<uint8_t, kTerrainCells> TerrainLayer2{};
  TerrainFloatMap TerrainAlpha{};
  TerrainRgbMap TerrainBaseLight{};
  TerrainRgbMap TerrainNormals{};
  TerrainRgbMap TerrainLitLight{};
  TerrainRgbMap TerrainFrameLight{};
  TerrainFloatMap TerrainGrassRowOffset{};
  TerrainFloatMap TerrainWaterWaveX{};
  TerrainFloatMap TerrainWaterWaveY{};

  // Reported for no-height cells and positions past the grid; the scene
  // camera raises it to 1201 over a no-height cell.
  float DefaultTerrainHeight = kStartDefaultTerrainHeight;
  // Set by the first height load and never cleared; the light query answers
  // zero before it.
  bool TerrainHeightLoaded = false;
  // Whether the grass passes may draw; decided by the mapping load.
  bool TerrainGrassAllowed = true;
  // Advanced by the grid services whenever they change heights, the lit
  // light or the attribute bits the GPU ground reads (kTerrainGpuDataBits);
  // never by the per-frame character marks or the frame light.
  uint32_t TerrainChangeCounter = 0;
};
// Attribute bits the GPU ground data depends on.
inline constexpr uint16_t kTerrainGpuDataBits = kTerrainWall | kTerrainNoGround | kTerrainWater | kTerrainNoHeight;

// The one grid of the client, alive for the whole run.
TerrainGrid& Terrain();
// Back to the start state (tests).
void ResetTerrainGrid();

// ---- Cell index rules -------------------------------------------------------

// cy * 256 + cx; the caller guarantees the range.
inline int GetTerrainIndex(int cx, int cy) { return cy * kTerrainSize + cx; }
// Both coordinates wrap around the grid, negative ones included.
inline uint16_t GetTerrainIndexWrapped(int cx, int cy) {
  return static_cast<uint16_t>((cy & 255) * kTerrainSize + (cx & 255));
}
inline bool IsTerrainCellInside(int cx, int cy) { return cx >= 0 && cx <= 255 && cy >= 0 && cy <= 255; }
// trunc(v / 100); a value that is not finite or whose cell lies outside the
// int range gives cell 0, so no caller converts such a float to int.
int WorldToCell(float v);
// The world coordinate of a cell's centre.
inline float TerrainCellCenter(int c) { return (static_cast<float>(c) + 0.5f) * kTerrainCellSize; }
// True when a cell coordinate (a world coordinate / 100) is finite and its
// truncation fits an int.
inline bool IsCellCoordinateUsable(float cellCoordinate) {
  // NaN fails both comparisons; the bounds are the floats nearest the int range.
  return cellCoordinate > -2147483520.0f && cellCoordinate < 2147483520.0f;
}

// ---- Attributes ---------------------------------------------------------------

// The word of the cell under (x, y); positions outside the grid wrap.
uint16_t GetTerrainAttribute(float x, float y);
// OR (add) or AND-NOT (remove) the low byte of bits into the cell's word;
// nothing for a cell outside the grid.
void AddTerrainAttributeBits(int cx, int cy, uint16_t bits);
void RemoveTerrainAttributeBits(int cx, int cy, uint16_t bits);
// The single-cell change over width x height cells from (x, y); cells outside
// the grid are skipped.
void SetTerrainAttributeRect(int x, int y, int width, int height, uint16_t bits, bool set);
// restore false: every water cell (0x10) becomes 0 and its index is appended
// to list; restore true: every listed cell becomes exactly 0x10.
void SetAsideTerrainCells(std::vector<int>& list, bool restore);

// ---- Terrain scene rule -------------------------------------------------------

// The current scene number (0 none, 1 title, 2 login, 3 loading, 4 character
// select, 5 main game). The scene machine registers its reader at start-up;
// until then the scene reads as 0.
using TerrainSceneSource = int (*)();
void SetTerrainSceneSource(TerrainSceneSource source);
int CurrentTerrainScene();
// False where the queries answer their no-terrain value: scenes 0, 1 and 3,
// the login scene in login look 1 and the character scene in character look 1.
bool IsTerrainScene();

}  // namespace qx::world
