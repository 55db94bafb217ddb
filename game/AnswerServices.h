// The services the answers of the world phase call, registered by the boot.
#pragma once

namespace qx::game {

// Registers the world-population, move-combat, hero-state, item-answer and
// chat-answer services (one object each, living for the process).
void RegisterAnswerServices();

}  // namespace qx::game
