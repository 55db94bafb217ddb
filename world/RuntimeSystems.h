// The shared runtime systems created at start-up: buff states, pets, the
// per-map process registry, the map manager and the follower manager.
#pragma once

#include <memory>

namespace qx::world {

class BuffStateSystem {};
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
  // Releases the world's models, object blocks, textures and effect pools.
  void ClearWorldResources();
};
CMapManager& GetMapManager();

// Deletes the follower manager when it exists.
void DeleteFollowerManager();

}  // namespace qx::world
