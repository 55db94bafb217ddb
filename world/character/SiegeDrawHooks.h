// What the character draw pass asks of the castle siege: whether its battle
// runs, the side test, the overlay of a drawn player and the terrain marks
// after the pass; by default the siege state answers.
#pragma once

#include "world/maps/SiegeState.h"

namespace qx::world {

class CHARACTER;
class OBJECT;

class ISiegeDrawHooks {
 public:
  virtual ~ISiegeDrawHooks() = default;
  virtual bool IsSiegeBattleOn() { return world::IsSiegeBattleOn(); }
  // Both characters' side codes fall in one pair of allied sides.
  virtual bool IsSameSiegeSide(const CHARACTER& a, const CHARACTER& b);
  // The siege aura of a drawn player near its side's stones.
  virtual void DrawSiegeMarks(CHARACTER& character, OBJECT& object);
  // The frame's siege notes end after the pass in the siege world and world 31.
  virtual void RefreshSiegeTerrainMarks() { ResetSiegeFrameState(); }
};

// The registered hooks; never null.
ISiegeDrawHooks& SiegeDrawHooks();
// Registers the hooks (not owned); null puts the idle ones back.
void SetSiegeDrawHooks(ISiegeDrawHooks* hooks);

}  // namespace qx::world
