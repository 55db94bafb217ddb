#include "game/session/SessionStateRegistration.h"

#include "game/session/ClassicQuestServices.h"

namespace qx::game {

void RegisterSessionStateServices() { RegisterClassicQuestServices(); }

}  // namespace qx::game
