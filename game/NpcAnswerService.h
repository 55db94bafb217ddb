// What the NPC, trade and shop answers reach through the NPC answer
// services: the mouse cursor through the platform layer, the gamble shop
// switch through its state, the trade request box, the personal-shop titles
// over the players and the NPCs' menu and dialogue boxes, among them the
// jewel mixer's choice and the reroll jewel's box.
#pragma once

#include <string>

#include "answers/NpcAnswerServices.h"

namespace qx::game {

class NpcAnswerService final : public network::INpcAnswerServices {
 public:
  bool CursorMayMove() override;
  void WarpCursorX(int x) override;
  void SetGambleMode(bool on) override;
  void RaiseTradeRequestBox(const std::string& name) override;
  // The personal-shop titles over the players.
  void AddShopTitle(int key, world::CHARACTER& character, const std::string& title) override;
  void RemoveShopTitle(world::CHARACTER& character) override;
  // The jewel bank's data provider takes title, summary and rows in this order.
  void SetJewelBank(const std::string& title, const std::string& status,
                    const std::vector<network::JewelBankRow>& rows) override;
  // The NPCs' menus (trainer, seed master, seed investigator, Delgardo,
  // lucky trade) and dialogue boxes (Elpis, Osbourne, the stat reset, the
  // jewel mixer, the reroll jewel).
  void RaiseNpcBox(network::NpcBox box) override;
  // A combine or split request waits for its answer.
  bool GemMixInProgress() override;
  // The classic UI manager opens the kind (14, NPC window type 5).
  void OpenClassicInterface(int id) override;
  // The mix category is the recipe database's mix type.
  void SetMixCategory(int category) override;
  int MixCategory() override;
};

}  // namespace qx::game
