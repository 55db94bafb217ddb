#include "game/OverheadNeighbourRegistration.h"

#include "game/HeroControl.h"
#include "game/chat/ChatCommandServices.h"
#include "net/answers/HeroStateAnswers.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/map/BossBar.h"
#include "ui/map/OffPvpTimer.h"
#include "ui/kit/KeyStates.h"
#include "ui/overhead/CommandWindow.h"
#include "ui/overhead/InvasionManager.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/social/SocialWindowSet.h"

namespace qx::game {

namespace {

// Alt held shows the names of every player and NPC in view.
constexpr int kNameKey = 0x12;

}  // namespace

void RegisterOverheadNeighbours() {
  ui::overhead::OverheadNeighbourHooks& hooks = ui::overhead::GetOverheadNeighbourHooks();
  hooks.pointedCharacter = [] { return HeroControl().PointedCharacter; };
  hooks.pointedNpc = [] { return HeroControl().PointedNpc; };
  hooks.pointedItem = [] { return HeroControl().PointedItem; };
  hooks.nameKeyHeld = [] { return ui::IsKeyPress(kNameKey) || ui::IsKeyRepeat(kNameKey); };
  hooks.viewShopCommandArmed = [] {
    const ui::overhead::CNewUICommandWindow* window = ui::overhead::GetCommandWindow();
    return window != nullptr && window->IsVisible() &&
           window->GetSelectedCommand() == ui::overhead::kCommandViewShop;
  };
  hooks.setFollowTarget = [](int index) { HeroControl().FollowCharacter = index; };
  // The command window's friend command waits for the friend system.
  hooks.friendServiceReady = [] { return ui::social::GetSocialWindows().FriendSystemMode() == ui::social::kFriendSystemOn; };
  hooks.tradeRestrictedWorld = [] { return ChatCommandServices().IsTradeRestrictedWorld(); };

  ui::hud::HudNeighbourHooks& hud = ui::hud::GetHudNeighbourHooks();
  hud.invasionBar = [](float x, float y) {
    ui::overhead::CGMInvasionManager& tracker = ui::overhead::CGMInvasionManager::GetInstance();
    tracker.SetPosition(x, y);
    tracker.Render();
  };
  hud.invasionStep = [] { ui::overhead::CGMInvasionManager::GetInstance().Update(); };
  hud.invasionMouse = [] { return ui::overhead::CGMInvasionManager::GetInstance().UpdateMouseEvent(); };

  // The boss bar reads the damage board the 0xF3/0xE3 answer keeps.
  ui::map::SetBossBoardSource([] {
    const network::HeroStateValues& s = network::g_HeroState;
    ui::map::BossBoard board;
    if (s.targetTime == 0) return board;
    board.key = static_cast<uint16_t>(s.targetKey);
    board.name = s.targetName;
    board.current = s.targetValues[0];
    board.maximum = s.targetValues[1];
    board.total = s.targetValues[2];
    for (const network::NamedValue& row : s.targetEntries) board.rows.push_back({row.name, row.value});
    return board;
  });
  // The off-PvP countdown reads the seconds of the 0xC6 answer.
  ui::map::SetOffPvpSource([] {
    return ui::map::OffPvpState{network::g_HeroState.counter, network::g_HeroState.counterTime};
  });
}

}  // namespace qx::game
