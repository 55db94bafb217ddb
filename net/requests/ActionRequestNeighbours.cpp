#include "net/requests/ActionRequestNeighbours.h"

#include "net/requests/MoveCombatRequests.h"
#include "world/TerrainGrid.h"

namespace qx::network {

void ActionRequestNeighbours::SendRequestAction(int action, int direction) {
  network::SendRequestAction(action, direction);
}

int ActionRequestNeighbours::SceneId() { return world::CurrentTerrainScene(); }

void RegisterActionRequestNeighbours() {
  static ActionRequestNeighbours neighbours;
  world::SetCharacterNeighbours(&neighbours);
}

}  // namespace qx::network
