#include "game/CastleDuelAnswerServiceRegistration.h"

#include "answers/CastleAnswers.h"
#include "answers/CastleOrders.h"
#include "answers/DuelAnswers.h"
#include "answers/SiegeAnswers.h"
#include "answers/SiegeBattleAnswers.h"
#include "answers/FactionAnswers.h"
#include "answers/EventEntryAnswers.h"
#include "answers/FortressGuardianAnswers.h"
#include "assets/BitmapIdsLoading.h"
#include "game/HeroControl.h"
#include "game/Notices.h"
#include "game/SiegeSkillShift.h"
#include "platform/ClientLogWrite.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"
#include "world/items/HeroCombatHelpers.h"
#include "world/maps/MapManager.h"
#include "world/session/GuildMarkTexture.h"
#include "ui/events/RirUrazWindow.h"
#include "ui/events/EmpireGuardianWindows.h"
#include "ui/DuelMessageBoxes.h"
#include "ui/NPCDialogueWindow.h"
#include "ui/NewUISystem.h"
#include "ui/events/CastleMatches.h"
#include "ui/events/DuelScoreWindow.h"
#include "ui/events/DuelWatchWindows.h"
#include "ui/events/EventEntryWindows.h"
#include "ui/boxes/EventMapMsgBoxes.h"
#include "ui/UIManager.h"
#include "ui/boxes/SiegeMsgBoxes.h"
#include "ui/siege/CatapultWindow.h"
#include "ui/siege/GateSwitchWindow.h"
#include "ui/siege/GatemanWindow.h"
#include "ui/siege/GuardWindow.h"
#include "ui/siege/SiegeWarfare.h"
#include "ui/itemwindows/GemMixState.h"
#include "ui/mix/GemIntegrationBoxes.h"

namespace qx::game {

namespace {

// The castle flag texture the owner's mark is painted into.

// A duel invitation is refused at once while a trade, shop, vault or mix
// window is open, else its box asks the player (the challenger is already
// duel side 1); the duel windows keep the least behaviour.
class ClientDuelAnswerServices final : public network::IDuelAnswerServices {
 public:
  void ShowDuelWindow(bool visible) override {
    ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
    if (system == nullptr) return;
    if (visible)
      system->Show(ui::events::kDuelWindowId);
    else
      system->Hide(ui::events::kDuelWindowId);
  }
  // A watch that succeeded closes the room list.
  void CloseDuelWatchWindow() override {
    if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance()) system->Hide(ui::events::kDuelWatchWindowId);
  }
  bool ExchangeWindowOpen() override {
    const ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
    return system != nullptr && system->IsExchangeWindowOpen();
  }
  void RaiseDuelInviteBox(int, const std::string&) override { ui::ShowDuelInviteBox(); }
  void RaiseDuelCreateErrorBox() override { ui::ShowDuelCreateErrorBox(); }
  void RaiseDuelWatchErrorBox() override { ui::ShowDuelWatchErrorBox(); }
  void RaiseDuelResultBox(const std::string& first, const std::string& second) override {
    ui::ShowDuelResultBox(first, second);
  }
};

// A gate that opens stops the hero's attack on it.
class ClientSiegeAnswerServices final : public network::ISiegeAnswerServices {
 public:
  int HeroAttackTarget() override {
    if (world::Hero == nullptr || world::Hero->ArrivalAction != kPendingAttack) return -1;
    return HeroControl().ActionTarget;
  }
  // The castle owner's mark is painted, enlarged and framed, into the castle flag.
  void SetCastleOwnerMark(const uint8_t* indexes) override {
    world::BuildFlagMarkTexture(assets::BITMAP_INTERFACE_MAP, indexes, true);
  }
  // The siege skill counter fell to 0: Shift's switch gives the slot back.
  void RestoreSavedSkillSelection() override { RestoreSiegeSavedSkillSlot(); }
  void StopHeroAttack() override {
    HeroControl().ActionTarget = -1;
    HeroControl().AttackRepeatMode = -1;
    if (world::Hero != nullptr) world::Hero->ArrivalAction = kPendingNone;
  }
  // The crown, switch and seal answers show their timed notices.
  void RaiseSiegeBox(network::SiegeBox box, const std::vector<std::string>& lines, uint32_t countdownMs) override {
    using network::SiegeBox;
    switch (box) {
      case SiegeBox::kCrownSwitchPop: ui::RaiseSiegeNotice<ui::CCrownSwitchPopLayout>(lines); break;
      case SiegeBox::kCrownSwitchPush: ui::RaiseSiegeNotice<ui::CCrownSwitchPushLayout>(lines); break;
      case SiegeBox::kCrownSwitchOtherPush: ui::RaiseSiegeNotice<ui::CCrownSwitchOtherPushLayout>(lines); break;
      case SiegeBox::kSealRegisterStart: ui::RaiseSealRegisterStartNotice(lines, countdownMs); break;
      case SiegeBox::kSealRegisterSuccess: ui::RaiseSiegeNotice<ui::CSealRegisterSuccessLayout>(lines); break;
      case SiegeBox::kSealRegisterFail: ui::RaiseSiegeNotice<ui::CSealRegisterFailLayout>(lines); break;
      case SiegeBox::kSealRegisterOther: ui::RaiseSiegeNotice<ui::CSealRegisterOtherLayout>(lines); break;
      case SiegeBox::kSealRegisterOtherCamp: ui::RaiseSiegeNotice<ui::CSealRegisterOtherCampLayout>(lines); break;
      case SiegeBox::kCrownDefenseRemove: ui::RaiseSiegeNotice<ui::CCrownDefenseRemoveLayout>(lines); break;
      case SiegeBox::kCrownDefenseCreate: ui::RaiseSiegeNotice<ui::CCrownDefenseCreateLayout>(lines); break;
    }
  }
  // The castle owner's notices go on the notice board.
  void CreateNotice(const std::string& text, int style) override { game::CreateNotice(text.c_str(), style); }
  void ClosePopup() override {
    if (ui::CUIPopup* popup = ui::GetUIPopup()) popup->Close();
  }
  // The catapult window (26) opens on the catapult the hero took and builds its targets.
  void ShowCatapultWindow(int key, int side) override {
    ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
    if (system == nullptr) return;
    system->Show(ui::kCatapultWindowId);
    if (ui::CNewUICatapultWindow* window = ui::GetCatapultWindow()) window->SetCatapult(key, side);
  }
  // A gate lever's window (25) shows the chosen gate as it was, and its
  // button switches that gate.
  void ShowGateSwitchWindow() override {
    ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
    if (system == nullptr) return;
    system->Show(ui::kGateSwitchWindowId);
    ui::CNewUIGateSwitchWindow* window = ui::GetGateSwitchWindow();
    if (window == nullptr || !system->IsVisible(ui::kGateSwitchWindowId)) return;
    const network::GateSwitchSelection& selection = network::GetGateSwitchSelection();
    window->SetGate(selection.wasOpen, [] { network::RequestGateSwitchToggle(); });
    ClientLogWrite("[CASTLE] gate switch window open, gate %d %s\r\n", selection.gateKey,
                   selection.wasOpen ? "open" : "closed");
  }
  // A catapult's stone flies its arc from the catapult to the point it was
  // aimed at; one fired from a catapult NPC is the hero's.
  void LaunchCatapultStone(int effect, const float* from, const float* to, bool heroOwned) override {
    world::OBJECT* owner = heroOwned && world::Hero != nullptr ? &world::Hero->Object : nullptr;
    world::effects::SpawnEffect(effect, from, to, nullptr, 0, owner, 1);
  }
  // The siege HUD (52) starts its battle skills with the battle and drops them at its end.
  void SetSiegeBattleView(bool on) override {
    ui::CNewUISiegeWarfare* hud = ui::GetSiegeWarfare();
    if (hud == nullptr) return;
    if (on)
      hud->StartBattleSkills();
    else
      hud->ClearBattleSkills();
  }
  network::SiegeView CurrentSiegeView() override {
    const ui::CNewUISiegeWarfare* hud = ui::GetSiegeWarfare();
    if (hud == nullptr) return network::SiegeView::kNone;
    switch (hud->ViewKind()) {
      case ui::SiegeViewKind::kObserver: return network::SiegeView::kObserver;
      case ui::SiegeViewKind::kCommander: return network::SiegeView::kCommander;
      case ui::SiegeViewKind::kSoldier: return network::SiegeView::kSoldier;
      default: return network::SiegeView::kNone;
    }
  }
  void SetSiegeGroupOrder(int group, int x, int y, int command) override {
    if (ui::CNewUISiegeWarfare* hud = ui::GetSiegeWarfare()) hud->SetGroupOrder(group, x, y, command);
  }
  void SetSiegeBattleTime(int hours, int minutes) override {
    if (ui::CNewUISiegeWarfare* hud = ui::GetSiegeWarfare()) hud->SetBattleTime(hours, minutes);
  }
  // The commander's map shows the points of his side as the answers keep them.
  void SiegeMapPointsChanged() override {
    ui::CNewUISiegeWarfare* hud = ui::GetSiegeWarfare();
    if (hud == nullptr) return;
    hud->ClearAllyMarkers();
    for (const network::SiegeMapPoint& point : network::GetSiegeMapState().points)
      hud->AddAllyMarker(point.team, point.x, point.y);
  }
};

// A character of the gens battle zone wears its marker: the ground ring of
// the hero's own gens or of the other one, owned by its object.
class ClientFactionAnswerServices final : public network::IFactionAnswerServices {
 public:
  // The gens NPCs' results turn the open NPC dialogue to their page.
  bool NpcDialogueOpen() override {
    const ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
    return windows != nullptr && windows->IsVisible(ui::kNpcDialogueWindowId);
  }
  void ShowNpcDialoguePage(int page) override {
    if (ui::CNewUINPCDialogue* dialogue = ui::GetNpcDialogueWindow()) dialogue->SetDialogue(page);
  }
  // The PK field of a PvP server is the gens battle zone.
  bool InGensBattleZone() override { return world::IsPkFieldBattle(world::GetMapManager().WorldActive); }
  void CreateGensMarker(world::CHARACTER& character, int effect) override {
    const float still[3] = {0.0f, 0.0f, 0.0f};
    world::effects::SpawnEffect(effect, character.Object.Position, still, still, 0, &character.Object);
  }
};

// The siege state opens the guard's window and the guild lists fill its
// lists; the gate keeper's refusal shows its box and its answer its window.
class ClientCastleAnswerServices final : public network::ICastleAnswerServices {
 public:
  // The guard's window (22) takes the siege state and opens.
  void ShowGuardWindow(const network::SiegeStateInfo& info) override {
    ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
    if (system == nullptr) return;
    system->Show(ui::kGuardWindowId);
    ui::CNewUIGuardWindow* window = ui::GetGuardWindow();
    if (window == nullptr || !system->IsVisible(ui::kGuardWindowId)) return;
    window->SetSiegeInfo(info);
    ClientLogWrite("[CASTLE] guard window open, siege state %d\r\n", info.state);
  }
  void SetRegisteredGuilds(const std::vector<network::SiegeGuildRow>& rows) override {
    ui::CNewUIGuardWindow* window = ui::GetGuardWindow();
    if (window == nullptr) return;
    window->ClearDeclareGuildList();
    for (const network::SiegeGuildRow& row : rows)
      window->AddDeclareGuild(row.name, static_cast<int>(row.value), row.bytes[0], row.bytes[1]);
    window->SortDeclareGuildList();
    std::string shown;
    for (const std::string& name : window->ShownDeclaredGuilds()) shown += (shown.empty() ? "" : ", ") + name;
    ClientLogWrite("[CASTLE] guard window's declared guilds: %d held, shown: %s\r\n",
                   static_cast<int>(window->DeclareGuildList().Rows().size()), shown.empty() ? "none" : shown.c_str());
  }
  void SetBattleGuilds(const std::vector<network::SiegeGuildRow>& rows) override {
    ui::CNewUIGuardWindow* window = ui::GetGuardWindow();
    if (window == nullptr) return;
    window->ClearSiegeGuildList();
    for (const network::SiegeGuildRow& row : rows)
      window->AddSiegeGuild(row.name, row.bytes[0], row.bytes[1], static_cast<int>(row.value));
  }
  void RaiseGateKeeperFailBox() override { ui::RaiseGatemanFailBox(); }
  // The gate keeper's window (24) shows the values the answer kept.
  void ShowGateKeeperWindow() override {
    ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
    if (system == nullptr) return;
    system->Show(ui::kGatemanWindowId);
    if (system->IsVisible(ui::kGatemanWindowId))
      ClientLogWrite("[CASTLE] gate keeper window open, state %d\r\n", network::GetCastleState().gateKeeperAnswer);
  }
  void ShowHuntZonePopup(const std::string& line) override {
    ui::CUIPopup* popup = ui::GetUIPopup();
    if (popup == nullptr) return;
    popup->Close();
    const std::string lines[] = {line};
    popup->Open(lines, ui::kPopupOk, nullptr);
  }
};

// The Razoz Udezov entry time asks whether to enter now.
class ClientEventEntryAnswerServices final : public network::IEventEntryAnswerServices {
 public:
  void ShowChaosCastleTimeBox(const std::vector<std::string>& lines) override {
    ui::RaiseEventMapBox<ui::CChaosCastleTimeCheckMsgBoxLayout>(lines);
  }
};

// The altar contract's and the Zidoze Dovadudi's answers show their boxes,
// and a good combine or split its result box.
class ClientFortressGuardianServices final : public network::IFortressGuardianServices {
 public:
  void SetEmpireGuardianDay(int day, int zone, uint32_t remainingMs) override {
    if (ui::events::CNewUIEmpireGuardianTimer* timer = ui::events::GetEmpireGuardianTimerWindow())
      timer->SetDay(day, zone, static_cast<int>(remainingMs));
  }
  void SetRirUrazTime(int firstByte, int minutes) override {
    if (ui::events::CNewUIRirUraz* window = ui::events::GetRirUrazWindow()) window->SetTime(firstByte, minutes);
  }
  void SetEmpireGuardianPhase(int phase, uint32_t remainingMs, int monsters) override {
    if (ui::events::CNewUIEmpireGuardianTimer* timer = ui::events::GetEmpireGuardianTimerWindow())
      timer->SetPhase(phase, static_cast<int>(remainingMs), monsters);
  }
  void RaiseBox(network::EventMapBox box, const std::vector<std::string>& lines) override {
    using network::EventMapBox;
    switch (box) {
      case EventMapBox::kContractRefusedBelow260: ui::RaiseEventMapBox<ui::CViz_Edur_Dont_Set_Temple1>(); break;
      case EventMapBox::kContractRefused: ui::RaiseEventMapBox<ui::CViz_Edur_Wat_Set_Temple1>(); break;
      case EventMapBox::kContractSet: ui::RaiseEventMapBox<ui::CViz_Edur_Set_Temple>(); break;
      case EventMapBox::kEmpireGuardian: ui::RaiseEventMapBox<ui::CEmpireGuardianMsgBoxLayout>(lines); break;
      case EventMapBox::kGemCombineResult: ui::RaiseGemCombineResultBox(); break;
      case EventMapBox::kGemSplitResult: ui::RaiseGemSplitResultBox(); break;
      default: break;
    }
  }
  // A refused combine or split may be tried again.
  void ResetGemMix() override { ui::ResetGemMix(); }
};

}  // namespace

void RegisterCastleDuelAnswerServices() {
  static ClientDuelAnswerServices duel;
  network::SetDuelAnswerServices(&duel);
  static ClientCastleAnswerServices castle;
  network::SetCastleAnswerServices(&castle);
  static ClientSiegeAnswerServices siege;
  network::SetSiegeAnswerServices(&siege);
  static ClientFactionAnswerServices faction;
  network::SetFactionAnswerServices(&faction);
  // The event entry answers reach the real windows, boxes, worlds and clock.
  static ClientEventEntryAnswerServices eventEntry;
  network::SetEventEntryAnswerServices(&eventEntry);
  static ClientFortressGuardianServices fortressGuardian;
  network::SetFortressGuardianServices(&fortressGuardian);
  // The castle matches and the entry windows reach the real windows, sounds,
  // world, inventory and game link.
  static ui::events::ICastleMatchServices castleMatches;
  ui::events::SetCastleMatchServices(&castleMatches);
  static ui::events::IEventEntryWindowServices entryWindows;
  ui::events::SetEventEntryWindowServices(&entryWindows);
}

}  // namespace qx::game
