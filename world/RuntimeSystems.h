// The shared runtime systems created at start-up: buff states, pets, the
// per-map process registry, the map manager and the follower manager.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qx::assets {
struct BMD;
}

namespace qx::text {
class NumberedTextTable;
}

namespace qx::world {

class CHARACTER;
class OBJECT;

// The buff states; it runs its own window timers (ids above 1005).
class BuffStateSystem {
 public:
  virtual ~BuffStateSystem() = default;
  // Offers a window message; true when it was one of the buff timers.
  virtual bool HandleWindowMessage(unsigned message, uintptr_t wParam, intptr_t lParam);
};
class PetProcess {};
// The registry of per-map objects; each hook asks the current map (or every
// registered map) and answers what it did. Until the maps are registered
// nothing is handled.
class MapProcess {
 public:
  virtual ~MapProcess() = default;
  // The current map's monster trail and movement hook.
  virtual void UpdateMonsterMove(CHARACTER& /*character*/, OBJECT& /*object*/, assets::BMD& /*model*/) {}
  // The current map's monster sound; 1 when it played one.
  virtual int PlayMonsterSound(OBJECT& /*object*/) { return 0; }
  // The current map's per-frame monster visuals; true when handled.
  virtual bool UpdateMonsterVisual(OBJECT& /*object*/, assets::BMD& /*model*/) { return false; }
  // Every registered map's attack-effect hook; true when one handled the attack.
  virtual bool AttackEffect(CHARACTER& /*character*/, OBJECT& /*object*/, assets::BMD& /*model*/) { return false; }
  // The current map's per-frame update of a map object its module did not take.
  virtual void UpdateObject(OBJECT& /*object*/) {}
  // The current map's visuals of a drawn map object its module did not take.
  virtual void RenderObjectVisual(OBJECT& /*object*/, assets::BMD& /*model*/) {}
  // The current map's effects of a drawn monster; true when handled.
  virtual bool RenderMonsterVisual(CHARACTER& /*character*/, OBJECT& /*object*/, assets::BMD& /*model*/) {
    return false;
  }
};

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
  // The display name of a world (-1 the current one): four fixed names, the
  // numbered text of a built-in world, a custom map's own text, otherwise
  // text world + 30. From the main text table, or the table given.
  std::string GetWorldName(int world = -1) const;
  std::string GetWorldName(int world, const text::NumberedTextTable& texts) const;
};
CMapManager& GetMapManager();

// Deletes the follower manager when it exists.
void DeleteFollowerManager();

}  // namespace qx::world
