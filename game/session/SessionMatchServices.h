// The session state's services on the game floor: the duel reaches the HUD
// look, the buff icon bar and the duel answer request; the side matches of the character
// drawing read the guild names of the guild cache and the duel state.
#pragma once

#include "world/character/SideMatchStates.h"
#include "world/session/DuelState.h"

namespace qx::game {

class GameDuelServices final : public world::IDuelServices {
 public:
  int HudLook() override;
  // The running window system's buff icon bar.
  bool BuffBarPosition(int& x, int& y) override;
  void MoveBuffBar(int x, int y) override;
  void SendDuelAnswer(bool accept, int key, const std::string& name) override;
};

// Guild wars and battle soccer keep the idle answers until their systems register.
class SessionSideMatchStates final : public world::ISideMatchStates {
 public:
  const char* GuildName(int markIndex) override;
  bool IsDueling() override;
  bool IsDuelPlayer(const world::CHARACTER& character, int side) override;
};

void RegisterSessionMatchServices();

}  // namespace qx::game
