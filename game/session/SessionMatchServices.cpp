/*
 * Connects the duel state and the character drawing to the HUD, the buff bar, the guild cache and
 * the network. The methods hold no state and ask the owning system on each call, so the answers
 * are current. The registered objects are function-local statics, since their addresses are used
 * after registration returns.
 */
#include "game/session/SessionMatchServices.h"

#include "net/requests/DuelPetRequests.h"
#include "ui/character/BuffIconBar.h"
#include "ui/hud/MainFrameWindow.h"
#include "world/session/GuildCache.h"

namespace qx::game {

int GameDuelServices::HudLook() { return ui::hud::CurrentHudLook(); }

bool GameDuelServices::BuffBarPosition(int& x, int& y) {
  const ui::character::CNewUIBuffList* bar = ui::character::GetBuffIconBar();
  // Without a bar x and y stay as the caller set them, so they may be read only after true.
  if (bar == nullptr) return false;
  x = bar->PosX();
  y = bar->PosY();
  return true;
}

void GameDuelServices::MoveBuffBar(int x, int y) {
  // Without a bar the move is dropped silently.
  if (ui::character::CNewUIBuffList* bar = ui::character::GetBuffIconBar()) bar->SetPos(x, y);
}

void GameDuelServices::SendDuelAnswer(bool accept, int key, const std::string& name) {
  network::SendRequestDuelAnswer(accept ? 1 : 0, key, name);
}

const char* SessionSideMatchStates::GuildName(int markIndex) {
  return world::CGuildCache::Instance().GuildName(markIndex);
}

bool SessionSideMatchStates::IsDueling() { return world::CDuelMgr::Instance().IsDueling() != 0; }

bool SessionSideMatchStates::IsDuelPlayer(const world::CHARACTER& character, int side) {
  return world::CDuelMgr::Instance().IsDuelPlayer(character, side, false);
}

void RegisterSessionMatchServices() {
  static GameDuelServices duel;
  static SessionSideMatchStates matches;
  world::SetDuelServices(&duel);
  world::SetSideMatchStates(&matches);
}

}  // namespace qx::game
