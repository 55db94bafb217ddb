/*
 * Gives the graphics side one object through which it reads world state, so drawing code depends
 * on an interface and not on the world's own headers. The calls forward to the live world data and
 * store nothing.
 */
#include "world/WorldReadServiceRegistration.h"

#include <algorithm>

#include "graphics/WorldReadServices.h"
#include "world/CharacterLookup.h"
#include "world/GpuTerrain.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/TerrainHeight.h"
#include "world/TerrainNormalHook.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

class WorldReadServices final : public client::graphics::IWorldReadServices {
 public:
  int ActiveWorld() override { return GetMapManager().WorldActive; }
  bool InRuzoruWorld() override { return IsRuzoruWorld(-1); }
  float TerrainHeight(float x, float y) override { return GetTerrainHeight(x, y); }
  // The qualifier is needed: the bare name would find this method itself and recurse without end.
  void FillTerrainVertexNormal(float x, float y, float* out) override { world::FillTerrainVertexNormal(x, y, out); }
  bool HeroPlace(int& cellX, int& cellY, float* position) override {
    // Without a hero the outputs stay unwritten, so callers must check the result first.
    if (Hero == nullptr) return false;
    cellX = Hero->PositionX;
    cellY = Hero->PositionY;
    std::copy_n(Hero->Object.Position, 3, position);
    return true;
  }
  bool GpuTerrainTextures(uint32_t& environment, uint32_t& height) override {
    return GetTerrainEnvironmentTextures(environment, height);
  }
};

}  // namespace

void RegisterWorldReadServices() {
  // Static because only its address is handed over; a local object would be gone after this call.
  static WorldReadServices services;
  client::graphics::SetWorldReadServices(&services);
}

}  // namespace qx::world
