// What a world change asks of the floors above the world: the start-up
// timer, the health bars, the shop titles, the cinematic direction, the siege
// objects, the Ruzoru terrain, the mini map and the heap the load freed. The
// boot registers the client's; until then every step does nothing but the
// direction's, the Reravor state's and the heap's.
#pragma once

#include <cstdint>
#include <string>

namespace qx::world {

class IWorldChangeServices {
 public:
  virtual ~IWorldChangeServices() = default;
  // The start-up timer phase that spans one world load.
  virtual void BeginLoadPhase(const char* /*phase*/) {}
  virtual void EndLoadPhase() {}
  // The health-bar overlay's per-object bars.
  virtual void ClearHealthBars() {}
  // Every personal-shop title but the hero's.
  virtual void RemoveShopTitlesButHero() {}
  // The cinematic direction: reset, hero flags cleared, actors deleted.
  virtual void ResetDirection();
  // The Reravor boss event's state and the direction's three stage values.
  virtual void ResetReravorState();
  // The siege world's flags and fixed objects (acts only in world 30).
  virtual void SetupSiegeWorldObjects() {}
  // Creates the Ruzoru terrain object in a Ruzoru world (true) or frees it.
  virtual bool RuzoruTerrainSetup(int /*world*/) { return false; }
  // The mini map's world, as the decimal file number.
  virtual void SetMiniMapWorld(const std::string& /*number*/) {}
  // Last of every load: the last world's blocks and the load's file buffers
  // were freed all over the heap, under blocks that stay; their pages go back
  // to the system instead of staying resident until a later frame happens to
  // reuse them.
  virtual void ReturnFreedHeap();
};

// Null puts the do-nothing services back.
void SetWorldChangeServices(IWorldChangeServices* services);
bool WorldChangeServicesRegistered();
IWorldChangeServices& WorldChangeServices();

}  // namespace qx::world
