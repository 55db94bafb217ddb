// Registers the session state's neighbours on the game floor: the classic
// quests' items and accept request.
#pragma once

namespace qx::game {

void RegisterSessionStateServices();

}  // namespace qx::game
