/*
 * Keeps the client's single terrain grid and carries out changes to its attribute words.
 * Single-cell and rectangle edits go through ChangeCellBits, which advances TerrainChangeCounter
 * only when a bit in kTerrainGpuDataBits really flips, so a reader can compare counts instead of
 * scanning the map. The scene rule asks the registered reader for the scene number on each call
 * and consults the feature bytes only for scenes 2 and 4.
 */
#include "world/TerrainGrid.h"

#include <cmath>

#include "app/ClientCustomData.h"

namespace qx::world {

namespace {

TerrainGrid g_terrain;
TerrainSceneSource g_sceneSource = nullptr;

// Bytes of the feature record that pick the login and character looks.
constexpr size_t kLoginLookByte = 269;
constexpr size_t kCharacterLookByte = 270;

// The unsigned casts turn negative coordinates into huge values, so one comparison per axis
// rejects both sides. Bits above the low byte are dropped, so kTerrainOverlay cannot be changed
// here. Adding 0x10 to 0x2001 gives 0x2011 and advances the counter; adding 0x02 changes the word
// but not the counter.
void ChangeCellBits(int cx, int cy, uint16_t bits, bool set) {
  if (static_cast<unsigned>(cx) >= 256u || static_cast<unsigned>(cy) >= 256u) return;
  uint16_t& word = g_terrain.TerrainAttributes[static_cast<size_t>(GetTerrainIndex(cx, cy))];
  const uint16_t low = static_cast<uint16_t>(bits & 0xFF);
  const uint16_t before = word;
  word = set ? static_cast<uint16_t>(word | low) : static_cast<uint16_t>(word & ~low);
  if (((before ^ word) & kTerrainGpuDataBits) != 0) ++g_terrain.TerrainChangeCounter;
}

}  // namespace

TerrainGrid& Terrain() { return g_terrain; }

void ResetTerrainGrid() {
  // In place: a fresh grid is megabytes, too big for a temporary on the stack.
  TerrainGrid& g = g_terrain;
  // Advanced rather than zeroed, so the count still differs from one taken just before the reset.
  ++g.TerrainChangeCounter;
  g.TerrainHeights.fill(0.0f);
  g.TerrainAttributes.fill(0);
  g.TerrainLayer1.fill(0);
  g.TerrainLayer2.fill(0);
  g.TerrainAlpha.fill(0.0f);
  for (TerrainRgbMap* map : {&g.TerrainBaseLight, &g.TerrainNormals, &g.TerrainLitLight, &g.TerrainFrameLight}) {
    map->fill({0.0f, 0.0f, 0.0f});
  }
  g.TerrainGrassRowOffset.fill(0.0f);
  g.TerrainWaterWaveX.fill(0.0f);
  g.TerrainWaterWaveY.fill(0.0f);
  g.DefaultTerrainHeight = kStartDefaultTerrainHeight;
  g.TerrainHeightLoaded = false;
  g.TerrainGrassAllowed = true;
}

// -150 gives cell -1, which the wrapped lookup turns into 255, while -50 truncates to cell 0.
int WorldToCell(float v) {
  const float cell = v / kTerrainCellSize;
  return IsCellCoordinateUsable(cell) ? static_cast<int>(cell) : 0;
}

uint16_t GetTerrainAttribute(float x, float y) {
  return g_terrain.TerrainAttributes[GetTerrainIndexWrapped(WorldToCell(x), WorldToCell(y))];
}

void AddTerrainAttributeBits(int cx, int cy, uint16_t bits) { ChangeCellBits(cx, cy, bits, true); }

void RemoveTerrainAttributeBits(int cx, int cy, uint16_t bits) { ChangeCellBits(cx, cy, bits, false); }

void SetTerrainAttributeRect(int x, int y, int width, int height, uint16_t bits, bool set) {
  if (width <= 0 || height <= 0) return;
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) ChangeCellBits(x + i, y + j, bits, set);
  }
}

void SetAsideTerrainCells(std::vector<int>& list, bool restore) {
  auto& words = g_terrain.TerrainAttributes;
  if (restore) {
    for (int index : list) {
      if (index >= 0 && index < kTerrainCells) words[static_cast<size_t>(index)] = kTerrainWater;
    }
    if (!list.empty()) ++g_terrain.TerrainChangeCounter;
    return;
  }
  bool changed = false;
  for (int index = 0; index < kTerrainCells; ++index) {
    if ((words[static_cast<size_t>(index)] & kTerrainWater) == 0) continue;
    // The whole word goes, not just the water bit: 0x15 becomes 0 here and returns as 0x10.
    words[static_cast<size_t>(index)] = 0;
    list.push_back(index);
    changed = true;
  }
  if (changed) ++g_terrain.TerrainChangeCounter;
}

void SetTerrainSceneSource(TerrainSceneSource source) { g_sceneSource = source; }

int CurrentTerrainScene() { return g_sceneSource != nullptr ? g_sceneSource() : 0; }

bool IsTerrainScene() {
  // The game scene asks most often and needs no look.
  switch (CurrentTerrainScene()) {
    case 2:
      return client::GetClientCustomData().FeatureBlock()[kLoginLookByte] != 1;
    case 4:
      return client::GetClientCustomData().FeatureBlock()[kCharacterLookByte] != 1;
    case 5:
      return true;
    default:
      return false;
  }
}

}  // namespace qx::world
