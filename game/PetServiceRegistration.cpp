#include "game/PetServiceRegistration.h"

#include "net/requests/ItemRequests.h"
#include "world/pets/PetRequestSenders.h"

namespace qx::game {

void RegisterPetServices() {
  // A collecting pet's pick-up leaves as the hero's pick-up request.
  world::SetPetPickUpSender([](int slot) { network::SendRequestGetItem(slot); });
}

}  // namespace qx::game
