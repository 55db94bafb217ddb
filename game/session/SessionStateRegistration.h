// Registers the session state's services on the game floor: the classic
// quests' items and accept request, the duel's HUD look and answer request,
// and the side matches over the guild cache and the duel.
#pragma once

namespace qx::game {

void RegisterSessionStateServices();

}  // namespace qx::game
