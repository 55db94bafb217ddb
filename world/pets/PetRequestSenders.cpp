/*
 * Keeps one function pointer per request in a file-local slot; a later registration replaces the
 * earlier one, null clears it, and a send tests its slot first.
 */
#include "world/pets/PetRequestSenders.h"

namespace qx::world {

namespace {
PetPickUpSender g_pickUp = nullptr;
PetCommandSender g_command = nullptr;
}  // namespace

void SetPetPickUpSender(PetPickUpSender sender) { g_pickUp = sender; }

void SendPetPickUp(int slot) {
  if (g_pickUp != nullptr) g_pickUp(slot);
}

void SetPetCommandSender(PetCommandSender sender) { g_command = sender; }

void SendPetCommand(int petKind, int command, int targetKey) {
  if (g_command != nullptr) g_command(petKind, command, targetKey);
}

}  // namespace qx::world
