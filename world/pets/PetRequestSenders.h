// The requests pets send, registered by the floor that owns the network
// senders; without one a pet sends nothing.
#pragma once

namespace qx::world {

// Asks the server to pick up the drop of a dropped-item slot.
using PetPickUpSender = void (*)(int slot);
void SetPetPickUpSender(PetPickUpSender sender);
void SendPetPickUp(int slot);

// Sends a pet command (the pet's kind, the command, the target key).
using PetCommandSender = void (*)(int petKind, int command, int targetKey);
void SetPetCommandSender(PetCommandSender sender);
void SendPetCommand(int petKind, int command, int targetKey);

}  // namespace qx::world
