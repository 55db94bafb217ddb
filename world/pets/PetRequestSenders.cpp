#include "world/pets/PetRequestSenders.h"

namespace qx::world {

namespace {
PetPickUpSender g_pickUp = nullptr;
}  // namespace

void SetPetPickUpSender(PetPickUpSender sender) { g_pickUp = sender; }

void SendPetPickUp(int slot) {
  if (g_pickUp != nullptr) g_pickUp(slot);
}

}  // namespace qx::world
