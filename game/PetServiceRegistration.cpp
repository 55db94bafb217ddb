#include "game/PetServiceRegistration.h"

#include "net/requests/DuelPetRequests.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/QuestPetRequests.h"
#include "ui/itemwindows/PetItemSource.h"
#include "world/pets/PetRequestSenders.h"
#include "world/pets/PetStatus.h"

namespace qx::game {

void RegisterPetServices() {
  // A collecting pet's pick-up leaves as the hero's pick-up request.
  world::SetPetPickUpSender([](int slot) { network::SendRequestGetItem(slot); });
  // The dark spirit's commands and recalls leave as pet commands (0xA7).
  world::SetPetCommandSender([](int kind, int command, int key) { network::SendRequestPetCommand(kind, command, key); });
  // A look at a dark spirit or dark horse item asks for its status.
  world::SetPetInfoSender([](int petFlag, int source, int position) {
    network::SendRequestPetInfo(petFlag, source, position);
  });
  // The item window under the mouse names where a looked-at pet item lies.
  world::SetPetItemSourceFinder(&ui::FindPetItemSource);
}

}  // namespace qx::game
