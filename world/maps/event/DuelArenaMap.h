// The map of world 64, the duel arena: its emitters' view margin, the ground
// light and hidden models of its fire objects, their smoke and torches. Its
// update and visual hooks answer false, so the chain goes on after them.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

class CGMDuelArena : public BaseMap {
 public:
  static constexpr int kWorld = 64;

  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  // Draws nothing and answers true; the registry asks every map regardless.
  bool RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
};

}  // namespace qx::world
