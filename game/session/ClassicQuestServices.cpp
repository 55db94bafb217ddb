/*
 * Answers the classic quests' questions from the inventory windows and the hero control's talk
 * flag, and passes an accepted quest on as a network request. Registration hands over the address
 * of a function-local static, so the object outlives the call.
 */
#include "game/session/ClassicQuestServices.h"

#include "assets/InventoryItem.h"
#include "game/HeroControl.h"
#include "answers/HeroInventoryStore.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/QuestPetRequests.h"

namespace qx::game {

int GameClassicQuestServices::CountInventoryItems(int itemType, int itemLevel) {
  int found = 0;
  network::IInventoryWindows& windows = network::InventoryWindows();
  // An empty position gives null. Type and level must both match, and what counts is positions,
  // not a quantity held inside an item.
  for (int index = 0; index < network::HeroInventoryStore::kGridItems; ++index) {
    const assets::ITEM* item = windows.FindItem(index);
    if (item != nullptr && item->Type == itemType && item->ItemLevel() == itemLevel) ++found;
  }
  return found;
}

void GameClassicQuestServices::SendQuestAccept(int quest) { network::SendRequestQuestStateChange(quest, 1); }

void GameClassicQuestServices::ClearNpc229Talk() { HeroControl().QuestNpcTalk = false; }

bool GameClassicQuestServices::TalkedToNpc229() { return HeroControl().QuestNpcTalk; }

void RegisterClassicQuestServices() {
  static GameClassicQuestServices neighbours;
  world::SetClassicQuestServices(&neighbours);
}

}  // namespace qx::game
