#include "game/session/SessionStateRegistration.h"

#include "game/session/ClassicQuestNeighbours.h"

namespace qx::game {

void RegisterSessionStateServices() { RegisterClassicQuestNeighbours(); }

}  // namespace qx::game
