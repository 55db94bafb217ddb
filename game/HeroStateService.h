// What the hero-state answers reach through the hero-state services: the
// common message box, the hero's items in the inventory (an item changed in
// place, a potion used up), the world load, the use-item wait and the
// sounds. What waits for its subsystem keeps the null service's least
// behaviour (docs/seams.md).
#pragma once

#include "net/answers/HeroStateServices.h"

namespace qx::game {

class HeroStateService final : public network::IHeroStateServices {
 public:
  void ShowMessageBox(const std::string& text) override;
  void ChangeHeroItem(int position, const uint8_t* itemBytes12) override;
  void UsePotionAt(int position) override;
};

}  // namespace qx::game
