// The hero's walk start as the long moves and the flee walk ask for it: the
// hero control's own walk start, and its walk target cell.
#pragma once

#include "world/character/HeroWalkServices.h"

namespace qx::game {

class HeroWalkService final : public world::IHeroWalkServices {
 public:
  void StartHeroWalk(world::CHARACTER& character, world::OBJECT& object) override;
  void SetWalkTargetCell(world::CHARACTER& character, int x, int y) override;
};

}  // namespace qx::game
