/*
 * Gathers the session services' registration in one call for start-up: quests first, then matches.
 */
#include "game/session/SessionStateRegistration.h"

#include "game/session/ClassicQuestServices.h"
#include "game/session/SessionMatchServices.h"

namespace qx::game {

void RegisterSessionStateServices() {
  RegisterClassicQuestServices();
  RegisterSessionMatchServices();
}

}  // namespace qx::game
