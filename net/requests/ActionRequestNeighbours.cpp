#include "net/requests/ActionRequestNeighbours.h"

#include "net/requests/MoveCombatRequests.h"

namespace qx::network {

void ActionRequestNeighbours::SendRequestAction(int action, int direction) {
  network::SendRequestAction(action, direction);
}

void RegisterActionRequestNeighbours() {
  static ActionRequestNeighbours neighbours;
  world::SetCharacterNeighbours(&neighbours);
}

}  // namespace qx::network
