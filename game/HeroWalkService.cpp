#include "game/HeroWalkService.h"

#include "net/LoginFlowState.h"
#include "net/requests/MoveCombatRequests.h"

namespace qx::game {

namespace {
// Buffs that hold the hero in place.
constexpr int kHoldBuffs[] = {57, 65};
}  // namespace

void HeroWalkService::StartHeroWalk(world::CHARACTER& c, world::OBJECT& o) {
  for (const int buff : kHoldBuffs) {
    if (o.Buffs.HasBuff(buff)) {
      c.Movement = 0;
      return;
    }
  }
  network::SendRequestMove(network::g_wHeroKey, o.Angle[2], c.Path.Count, c.Path.X, c.Path.Y, c.TargetX, c.TargetY);
  c.Movement = 1;
}

}  // namespace qx::game
