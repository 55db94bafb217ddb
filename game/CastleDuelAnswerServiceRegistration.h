// The services of the duel, castle, siege, event, fortress and faction
// answers, registered by the boot.
#pragma once

namespace qx::game {

// Registers one object for each of those registries (living for the process).
void RegisterCastleDuelAnswerServices();

}  // namespace qx::game
