// The requests pets send, registered by the floor that owns the network
// senders; without one a pet sends nothing.
#pragma once

namespace qx::world {

// Asks the server to pick up the drop of a dropped-item slot.
using PetPickUpSender = void (*)(int slot);
void SetPetPickUpSender(PetPickUpSender sender);
void SendPetPickUp(int slot);

}  // namespace qx::world
