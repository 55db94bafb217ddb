/*
 * Picks a monster's sound from its current action: the resting actions re-arm the latch, the walk
 * draws at random past it, and the other listed actions go through it once.
 */
#include "world/maps/special/ActionSounds.h"

#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world {

void PlayActionSounds(OBJECT& o, const ActionSoundRow& row) {
  int id = 0;
  switch (o.CurrentAction) {
    case 0:
    case 1: reravor::ClearSoundLatch(o); return;
    case 2:
    case 10:
      if (reravor::IsLogicTick() && reravor::OneIn(15)) reravor::PlaySound(reravor::EitherOf(row.walk), &o);
      return;
    case 3: id = row.action3; break;
    case 4: id = row.action4; break;
    case 6: id = row.action6; break;
    case 8: id = row.action8; break;
    case 9: id = row.action9; break;
    default: return;
  }
  // A zero entry leaves the latch untouched as well as silent.
  if (id != 0) reravor::PlayOnce(o, id);
}

}  // namespace qx::world
