#include "game/OverheadNeighbourRegistration.h"

#include <utility>

#include "app/ClientClock.h"
#include "game/HeroControl.h"
#include "game/chat/ChatCommands.h"
#include "game/chat/ChatCommandServices.h"
#include "answers/HeroStateAnswers.h"
#include "answers/ServerCommandAnswers.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/map/BattleRoyaleOverlay.h"
#include "ui/map/BossBar.h"
#include "ui/map/OffPvpTimer.h"
#include "ui/kit/KeyStates.h"
#include "ui/overhead/CommandWindow.h"
#include "ui/overhead/InvasionManager.h"
#include "ui/overhead/MacroCooldown.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/social/GensRankingWindow.h"
#include "ui/social/SocialWindowSet.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/items/HeroCombatHelpers.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"
#include "world/maps/event/CursedTemple.h"

namespace qx::game {

namespace {

// Alt held shows the names of every player and NPC in view.
constexpr int kNameKey = 0x12;
constexpr int kMasterFigureKind = 1;
constexpr int kMasterFigure = 312;
constexpr int kHeroOperatorBuff = 28;

}  // namespace

bool HeroHasOperatorRights(const world::CHARACTER& hero) {
  const bool masterFigure = hero.Object.Kind == kMasterFigureKind && hero.Object.Type == world::MODEL_PLAYER &&
                            hero.Object.SubType == kMasterFigure;
  return masterFigure || hero.Object.Buffs.HasBuff(kHeroOperatorBuff) || (hero.CtlCode & 0x20) != 0 ||
         (hero.CtlCode & 0x08) != 0;
}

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
  // The name plates' siege rule: guarded characters of the other sides go unnamed.
  hooks.isSiegeBattleOn = [] { return world::IsSiegeBattleOn(); };
  // The faction rule spares the plates an operator hero sees.
  hooks.isHeroOperator = [] { return world::Hero != nullptr && HeroHasOperatorRights(*world::Hero); };
  // The name plates' faction rule and the world title's battle-zone line.
  hooks.isGensBattleZone = [] { return world::IsPkFieldBattle(world::GetMapManager().WorldActive); };
  // The temple event refuses some of the command window's commands (window 10).
  hooks.commandAllowed = [](int command) { return world::GetCursedTemple().IsCommandAllowed(10, command); };
  // The faction ranking window draws the marks beside the players' names.
  hooks.renderFactionMark = [](float x, float y, int faction, int level, float bottom) {
    if (const ui::social::CNewUIGensRanking* ranking = ui::social::GetGensRankingWindow())
      ranking->RenderGensMark(x, y, faction, level, 1, bottom);
  };
  hooks.factionMarkArea = [](float x, float y, float bottom) {
    const ui::social::CNewUIGensRanking* ranking = ui::social::GetGensRankingWindow();
    if (ranking == nullptr) return ui::overhead::MarkArea{};
    const ui::social::GensMarkPlace at = ranking->ScaledGensMarkPlace(x, y, bottom);
    return ui::overhead::MarkArea{at.left, at.top, at.width, at.height};
  };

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
  // The battle-royale overlay reads the 0x93 state, the 0xEB countdown and the 0xE5 kill board.
  ui::map::BattleRoyaleSources battle;
  battle.state = [] {
    ui::map::BattleRoyaleView view;
    const network::BattleRoyaleState* s = network::CurrentBattleRoyaleState(client::GetClientTickCount());
    if (s == nullptr) return view;
    view = ui::map::ReadBattleRoyaleView(s->bytes, s->secondList);
    view.arrivalTick = s->arrivalTick;
    return view;
  };
  battle.countdown = [] {
    return ui::map::BattleRoyaleCountdown{network::g_HeroState.flagByte, network::g_HeroState.flagTime};
  };
  battle.board = [] {
    const network::HeroStateValues& s = network::g_HeroState;
    ui::map::BattleRoyaleKillBoard board;
    board.phase = s.statusBytes[0];
    board.kills[0] = s.statusBytes[1];
    board.kills[1] = s.statusBytes[2];
    for (const network::NamedValue& row : s.statusEntries)
      board.rows.emplace_back(row.name, static_cast<int>(row.value));
    board.arrivalTick = s.statusTime;
    return board;
  };
  battle.heroCell = [](int& x, int& y) {
    if (world::Hero == nullptr) return false;
    x = static_cast<int>(world::Hero->Object.Position[0] / 100.0f);
    y = static_cast<int>(world::Hero->Object.Position[1] / 100.0f);
    return true;
  };
  ui::map::SetBattleRoyaleSources(std::move(battle));
  // The macro cooldown bar reads the chat commands' counter.
  ui::overhead::SetMacroCooldownSource([] { return MacroCooldown(); });
  // The off-PvP countdown reads the seconds of the 0xC6 answer.
  ui::map::SetOffPvpSource([] {
    return ui::map::OffPvpState{network::g_HeroState.counter, network::g_HeroState.counterTime};
  });
}

}  // namespace qx::game
