/*
 * Passes walk starts to the hero control and mirrors each walk target cell into its shared state.
 */
#include "game/HeroWalkService.h"

#include "game/HeroControl.h"

namespace qx::game {

void HeroWalkService::StartHeroWalk(world::CHARACTER& c, world::OBJECT& o) { game::StartHeroWalk(c, o); }

void HeroWalkService::SetWalkTargetCell(world::CHARACTER& c, int x, int y) {
  world::IHeroWalkServices::SetWalkTargetCell(c, x, y);
  HeroControl().TargetCellX = x;
  HeroControl().TargetCellY = y;
}

}  // namespace qx::game
