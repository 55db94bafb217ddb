// The siege HUD's views of a hero without a siege role and of a guild
// member: the observer sees every character as a grey dot; the soldier
// sees his side green, the others red and the NPCs and gate purple, and
// the group orders his commander gives.
#pragma once

#include "ui/siege/SiegeWarBase.h"

namespace qx::ui {

class CNewUISiegeWarObserver final : public CNewUISiegeWarBase {
 public:
  void RenderCharacters() override;
};

class CNewUISiegeWarSoldier final : public CNewUISiegeWarBase {
 public:
  void RenderCharacters() override;
};

// Whether a character of the pool gets a dot on the siege map (live, not
// the hero, a player, monster or NPC).
bool SiegeMapShowsCharacter(int slot);
// Purple on the map: NPCs and the castle's object of type 863.
bool SiegeMapPurple(int slot);

}  // namespace qx::ui
