// The classic quests' neighbours on the game floor: the items come from the
// registered inventory windows (the grid's 192 positions), the accept
// request is head 0xA2 with the quest and 1. Registered at start-up.
#pragma once

#include "world/session/ClassicQuests.h"

namespace qx::game {

class GameClassicQuestNeighbours final : public world::IClassicQuestNeighbours {
 public:
  int CountInventoryItems(int itemType, int itemLevel) override;
  void SendQuestAccept(int quest) override;
};

void RegisterClassicQuestNeighbours();

}  // namespace qx::game
