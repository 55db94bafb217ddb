// What the NPC, trade and shop answers reach through the NPC answer
// services: the mouse cursor through the platform layer, the gamble shop
// switch through its state and the trade request box. The NPC boxes, mix
// recipes, gem-mix state, jewel-bank provider and title bubbles keep the
// null service's least behaviour (docs/seams.md).
#pragma once

#include <string>

#include "net/answers/NpcAnswerServices.h"

namespace qx::game {

class NpcAnswerService final : public network::INpcAnswerServices {
 public:
  bool CursorMayMove() override;
  void WarpCursorX(int x) override;
  void SetGambleMode(bool on) override;
  void RaiseTradeRequestBox(const std::string& name) override;
};

}  // namespace qx::game
