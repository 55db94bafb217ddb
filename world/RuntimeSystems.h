// The shared runtime systems created at start-up: buff states, pets, the
// per-map process registry, the map manager and the follower manager.
#pragma once

#include <cstdint>
#include <memory>

namespace qx::world {

// The buff states; it runs its own window timers (ids above 1005).
class BuffStateSystem {
 public:
  virtual ~BuffStateSystem() = default;
  // Offers a window message; true when it was one of the buff timers.
  virtual bool HandleWindowMessage(unsigned message, uintptr_t wParam, intptr_t lParam);
};
class PetProcess {};
class MapProcess {};

std::shared_ptr<BuffStateSystem> CreateBuffStateSystem();
std::shared_ptr<PetProcess> CreatePetProcess();
// Builds the map process and registers the per-map objects.
std::shared_ptr<MapProcess> CreateMapProcess();

extern std::shared_ptr<BuffStateSystem> g_BuffStateSystem;
extern std::shared_ptr<MapProcess> g_MapProcess;
extern std::shared_ptr<PetProcess> g_PetProcess;

class CMapManager {
 public:
  int WorldActive = -1;
  // World tests; -1 asks about the current world.
  bool IsSiegeWorld(int world = -1) const;
  // The collapsing-floor match worlds, 18 to 23 and 53.
  bool IsChaosCastleWorld(int world = -1) const;
  // Reads the terrain files of the current world into the grid, in order:
  // mapping, attributes, objects, height, light. A corrupt mapping, attribute
  // or object file shows "<path> - arquivo corrompido." and asks the client to
  // quit; false then, and the load stops.
  bool LoadTerrainFiles();
  // Releases the world's models, object blocks, textures and effect pools.
  void ClearWorldResources();
};
CMapManager& GetMapManager();

// Deletes the follower manager when it exists.
void DeleteFollowerManager();

}  // namespace qx::world
