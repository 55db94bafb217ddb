#include "world/maps/SiegeState.h"

#include <string>

#include "world/TerrainFiles.h"
#include "world/TerrainGrid.h"
#include "world/WorldFolders.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapPaths.h"

namespace qx::world {

namespace {

constexpr int kSiegeWorld = 30;
constexpr uint16_t kWallBit = 0x04;

struct Cell {
  int x;
  int y;
};

constexpr Cell kGateCells[] = {{67, 114}, {93, 114}, {119, 114}, {81, 161}, {107, 161}, {93, 204}};

struct SiegeState {
  bool battleOn = false;
  float musicTimer = 0.0f;
  bool gateSeen = false;
};

SiegeState& State() {
  static SiegeState state;
  return state;
}

bool GateCellWalled(const Cell& cell) {
  return (Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(cell.x, cell.y))] & kWallBit) != 0;
}

void BlockInFront(const Cell& cell, bool block) { SetTerrainAttributeRect(cell.x - 1, cell.y + 1, 4, 1, kWallBit, block); }

}  // namespace

bool IsSiegeBattleOn() { return State().battleOn; }

void SetSiegeBattleState(bool on) {
  State().battleOn = on;
  const int world = GetMapManager().WorldActive;
  if (world == -1 || !GetMapManager().IsSiegeWorld(world)) return;
  const std::string folder = FindWorldFolderName(world + 1);
  std::string attributes;
  if (FormatMapPath(attributes, "Data\\%s\\EncTerrain%d.att", folder, on ? world * 10 + 12 : world + 1))
    LoadTerrainAttribute(attributes);
  LoadTerrainLight(folder + (on ? "\\TerrainLight2.jpg" : "\\TerrainLight.jpg"));
  State().musicTimer = 0.0f;
}

float SiegeMusicTimer() { return State().musicTimer; }
void SetSiegeMusicTimer(float ms) { State().musicTimer = ms; }

bool IsSameSiegeSide(uint8_t a, uint8_t b) {
  const auto pair = [](uint8_t mark) {
    switch (mark) {
      case 6: case 9: return 1;
      case 7: case 10: return 2;
      case 8: case 11: return 3;
      case 12: case 13: return 4;
      default: return 0;
    }
  };
  return pair(a) != 0 && pair(a) == pair(b);
}

void SetGateCellBlock(int x, int y, bool block, bool all) {
  for (const Cell& cell : kGateCells) {
    if (!all && cell.x == x && cell.y == y) {
      BlockInFront(cell, block);
      return;
    }
    if (all && GateCellWalled(cell)) BlockInFront(cell, block);
  }
}

void NoteSiegeGateSeen() { State().gateSeen = true; }

void ResetSiegeFrameState() {
  if (!State().gateSeen) {
    for (const Cell& cell : kGateCells)
      if (GateCellWalled(cell)) BlockInFront(cell, false);
  }
  State().gateSeen = false;
}

void ResetSiegeState() { State() = SiegeState{}; }

}  // namespace qx::world
