// The hero's walk start as the long moves and the flee walk ask for it: the
// walk request with the hero's path record, unless a buff holds the hero.
#pragma once

#include "world/character/HeroWalkServices.h"

namespace qx::game {

class HeroWalkService final : public world::IHeroWalkServices {
 public:
  void StartHeroWalk(world::CHARACTER& character, world::OBJECT& object) override;
};

}  // namespace qx::game
