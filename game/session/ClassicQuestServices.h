// The classic quests' neighbours on the game floor: the items come from the
// registered inventory windows (the grid's 192 positions), the accept
// request is head 0xA2 with the quest and 1, and the quest states' answer
// clears the hero control's flag of a talk with NPC type 229. Registered at
// start-up.
#pragma once

#include "world/session/ClassicQuests.h"

namespace qx::game {

class GameClassicQuestServices final : public world::IClassicQuestServices {
 public:
  int CountInventoryItems(int itemType, int itemLevel) override;
  void SendQuestAccept(int quest) override;
  void ClearNpc229Talk() override;
  bool TalkedToNpc229() override;
};

void RegisterClassicQuestServices();

}  // namespace qx::game
