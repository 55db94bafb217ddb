// What drawing reads of the world above it: the active world, the ground
// under a point, the terrain's vertex normals, the hero's place and the GPU
// ground's environment and height textures. The world
// registers its readers at start-up; until then no world is active, the
// ground lies at height 0, vertex normals stay as given, there is no hero
// and no GPU ground.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

class IWorldReadServices {
 public:
  virtual ~IWorldReadServices() = default;
  // The map manager's active world number; -1 while none is.
  virtual int ActiveWorld() { return -1; }
  // The active world is one of the sea worlds with a water surface.
  virtual bool InRuzoruWorld() { return false; }
  // The ground height at world (x, y).
  virtual float TerrainHeight(float /*x*/, float /*y*/) { return 0.0f; }
  // Writes the terrain's normal at world (x, y) into out (3 floats) while
  // post-processing is on; otherwise leaves out untouched.
  virtual void FillTerrainVertexNormal(float /*x*/, float /*y*/, float* /*out*/) {}
  // The hero's grid cell and world position; false (nothing written) while
  // there is no hero.
  virtual bool HeroPlace(int& /*cellX*/, int& /*cellY*/, float* /*position*/) { return false; }
  // The GL names of the GPU ground's environment texture (green: terrain
  // water, 0..1) and height texture (red: ground height in world units),
  // both 256 x 256 over the grid's cells of 100 units, addressed as
  // (world xy x 0.01 + 0.5) / 256; true only while the GPU ground of the
  // active world is drawn with both (nothing written otherwise).
  virtual bool GpuTerrainTextures(uint32_t& /*environment*/, uint32_t& /*height*/) { return false; }
};

// Registers the readers (not owned); null restores the null readers.
void SetWorldReadServices(IWorldReadServices* services);
// The registered readers; never null.
IWorldReadServices& WorldReadServices();
// True while readers other than the null ones are registered.
bool WorldReadServicesRegistered();

}  // namespace qx::client::graphics
