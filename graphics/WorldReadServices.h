// What drawing reads of the world above it: the active world, the ground
// under a point, the terrain's vertex normals and the hero's place. The world
// registers its readers at start-up; until then no world is active, the
// ground lies at height 0, vertex normals stay as given and there is no hero.
#pragma once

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
};

// Registers the readers (not owned); null restores the null readers.
void SetWorldReadServices(IWorldReadServices* services);
// The registered readers; never null.
IWorldReadServices& WorldReadServices();
// True while readers other than the null ones are registered.
bool WorldReadServicesRegistered();

}  // namespace qx::client::graphics
