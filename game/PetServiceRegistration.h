// Registers what the pets and companions ask of the floors above the world:
// the requests they send (pick-ups, status requests).
#pragma once

namespace qx::game {

// Idempotent.
void RegisterPetServices();

}  // namespace qx::game
