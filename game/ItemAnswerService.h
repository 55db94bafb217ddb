// What the item answers reach through the item-answer services: the hero's
// attack speed after a new inventory, the main window's title after the
// money changed, item names and the common message box. What waits for its
// subsystem keeps the null service's least behaviour (docs/seams.md).
#pragma once

#include "net/answers/ItemAnswerServices.h"

namespace qx::game {

class ItemAnswerService final : public network::IItemAnswerServices {
 public:
  void SetHeroAttackSpeed() override;
  void RefreshMainWindowTitle() override;
};

}  // namespace qx::game
