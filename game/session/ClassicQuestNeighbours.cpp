/*
 * Answers the classic quest code's inventory question and sends its accept request through the
 * network layer.
 */
#include "game/session/ClassicQuestNeighbours.h"

#include "assets/InventoryItem.h"
#include "net/answers/HeroInventoryStore.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/QuestPetRequests.h"

namespace qx::game {

// Adds one for each grid entry whose type and level both match exactly, whatever quantity the
// entry holds.
int GameClassicQuestNeighbours::CountInventoryItems(int itemType, int itemLevel) {
  int found = 0;
  network::IInventoryWindows& windows = network::InventoryWindows();
  for (int index = 0; index < network::HeroInventoryStore::kGridItems; ++index) {
    const assets::ITEM* item = windows.FindItem(index);
    if (item != nullptr && item->Type == itemType && item->ItemLevel() == itemLevel) ++found;
  }
  return found;
}

void GameClassicQuestNeighbours::SendQuestAccept(int quest) { network::SendRequestQuestStateChange(quest, 1); }

void RegisterClassicQuestNeighbours() {
  // Registered by address, so it is static to outlive this call.
  static GameClassicQuestNeighbours neighbours;
  world::SetClassicQuestNeighbours(&neighbours);
}

}  // namespace qx::game
