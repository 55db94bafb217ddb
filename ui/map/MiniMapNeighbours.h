// What the mini map asks of systems above or beside it: the spot markers the
// server sends (and their request), the "MapHelper" option, and the walk
// helpers of the hero control. The defaults answer from what exists;
// the owners and tests register their own set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::world {
class CHARACTER;
}

namespace qx::ui::map {

struct SpotMarker {
  int kind = 0;  // 1 an NPC
  int monsterType = 0;
  float x = 0, y = 0;  // the centre cell
};

class IMiniMapNeighbours {
 public:
  virtual ~IMiniMapNeighbours() = default;
  // The spot markers and the world they belong to (-1 none).
  virtual int SpotMarkerWorld() { return -1; }
  virtual std::vector<SpotMarker> SpotMarkers() { return {}; }
  // Asks the server for the spot markers; true when the request went out.
  virtual bool RequestSpotMarkers() { return false; }
  virtual void ResetSpotMarkers() {}
  // Option 8 of the client options ("MapHelper" of [MOVE]): start the
  // helper when a walk arrives.
  virtual bool MapHelperOption() { return false; }
  // The helper runs / may start / the start request.
  virtual bool HelperRunning();
  virtual bool HelperCanStart();
  virtual void SendHelperStart();
  // The hero's short path finder from its cell to the point into its path record.
  virtual bool FindHeroPath(world::CHARACTER& hero, int x, int y);
  // Starts (or retargets) the hero's walk along its path record.
  virtual void StartHeroWalk(world::CHARACTER& hero);
  // The chat line that carries the administrator teleport.
  virtual void SendChat(const char* text);
  // A notice of the map in the chat log.
  virtual void ShowMessage(const std::string& text);
  // The chat flood counter is running.
  virtual bool ChatFloodPending();
};

IMiniMapNeighbours& MiniMapNeighbours();
void SetMiniMapNeighbours(IMiniMapNeighbours* neighbours);

}  // namespace qx::ui::map
