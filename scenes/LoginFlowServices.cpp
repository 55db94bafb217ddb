#include "scenes/LoginFlowServices.h"

#include "net/requests/MoveCombatRequests.h"
#include "scenes/MessageWindowPopups.h"
#include "scenes/SavedAccountList.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharacterRoster.h"
#include "app/ClientCustomData.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "scenes/winkit/Win.h"
#include "scenes/UpdaterService.h"
#include "scenes/login/ServerChoice.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/character/CharMakeWin.h"
#include "scenes/login/ServerSelWin.h"
#include "ui/kit/MessageBoxHelpers.h"

namespace qx::scenes {

namespace {

// The registered set's server selection window when it is the real one.
CServerSelWin* ServerSelWindow() {
  return dynamic_cast<CServerSelWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kServerSel));
}

constexpr size_t kSelectLayoutLookByte = 270;

void (*g_worldEntry)(const HeroJoinValues& hero) = nullptr;

// Until the windows, scenes and world exist: the updater of its own slot, no
// windows shown; scene changes act on the scene machine.
class NullLoginFlowServices final : public ILoginFlowServices {
 public:
  void ResetUpdaterState() override {
    GetUpdaterService().Reset();
    CServerListManager::GetInstance().Clear();
    if (CServerSelWin* serverSel = ServerSelWindow(); serverSel != nullptr) serverSel->RefreshList();
  }
  bool IsUpdateCheckFinished() override { return GetUpdaterService().IsCheckDone(); }
  void StartUpdateCheck() override { GetUpdaterService().StartCheck(); }
  void UpdaterHandlePacket(const uint8_t* packet, int size) override {
    GetUpdaterService().HandlePacket(packet, size);
  }

  bool ConsumeServerListRefresh() override { return TakeServerListPingSample(); }
  bool IsServerSelectShown() override {
    CWin* serverSel = GetLoginFlowWindows().Window(LoginFlowWindow::kServerSel);
    return serverSel != nullptr && serverSel->IsShown();
  }
  bool IsLoginWindowShown() override {
    CWin* login = GetLoginFlowWindows().Window(LoginFlowWindow::kLogin);
    return login != nullptr && login->IsShown();
  }
  void ResetServerList(int) override { CServerListManager::GetInstance().Clear(); }
  void AddServer(uint16_t code, uint8_t load, const std::string& name) override {
    CServerListManager::GetInstance().InsertServer(code, load, name);
  }
  // A timed refresh only rebuilds the rows; a list of its own shows the
  // server selection first and the login strip after the rows.
  void ShowServerList(bool refresh) override {
    ILoginFlowWindows& windows = GetLoginFlowWindows();
    CWin* serverSel = windows.Window(LoginFlowWindow::kServerSel);
    if (!refresh && serverSel != nullptr) CUIMng::GetInstance().ShowWin(serverSel);
    if (CServerSelWin* rows = ServerSelWindow(); rows != nullptr) rows->RefreshList();
    if (refresh) return;
    if (CWin* strip = windows.Window(LoginFlowWindow::kLoginMain); strip != nullptr) CUIMng::GetInstance().ShowWin(strip);
  }
  void ShowLoginWindow(bool shown) override {
    CWin* login = GetLoginFlowWindows().Window(LoginFlowWindow::kLogin);
    if (login == nullptr) return;
    if (shown) {
      CUIMng::GetInstance().ShowWin(login);
    } else {
      CUIMng::GetInstance().HideWin(login);
    }
  }
  void PopUpWithText(int code, const std::string& text) override { PopUpMsgWin(code, text.c_str()); }
  void ChangeScene(int scene) override { CurrentSceneId = scene; }
  void ClearSceneSetupFlags(bool loginScene) override {
    if (loginScene) LoginSceneReady = false;
    CharacterSceneReady = false;
    MainSceneReady = false;
    WorldReady = false;
  }

  void ReconnectRememberGameServer(const std::string&, uint16_t) override {}
  void ReconnectOnLoginResult(int) override {}
  void ReconnectOnLogoutResult(int) override {}
  void ReconnectOnCharacterList() override {}
  void ReconnectOnWorldEntered() override {}
  void ReconnectSetMoveTarget(const std::string&, uint16_t) override {}
  void ReconnectOnServerMoveResult(int) override {}

  void ContinueServerMove() override {}
  void SetServerMoveTarget(const std::string&, uint16_t, const std::array<uint32_t, 4>&) override {}
  void ResetServerMove() override {}
  void CompleteRoomSwitch(bool) override {}
  void CancelPendingTeleport() override { network::SetTeleportPending(false); }
  void ResetPortal() override {}
  void ClearGuildMarks() override {}
  void ResetGameServerValues() override {}
  void ReleaseGameWorld(bool) override {}
  void ReleaseInterfaceWorldTextures() override {}
  void DropFriendLists() override {}

  // The character scene's look places the listed characters.
  int SelectSceneLayout() override { return client::GetClientCustomData().FeatureBlock()[kSelectLayoutLookByte]; }
  void ClearPerAccountState() override {}
  void RefreshGuildRelationMarks() override {}
  void SetCreationUnlock(int value) override { SpecialClassCount = value; }
  void SetCharacterSceneWorld(int) override {}
  void CreateSelectCharacter(const SelectCharacter& character) override { FillRosterCharacter(character); }
  void CreateNewCharacter(const SelectCharacter&) override {}
  void ClearOtherSelectCharacters(int) override {}
  void SetSelectedSlot(int slot) override { SelectedCharacterSlot = slot; }
  void OnCharacterCreated() override {}
  bool SelectedSlotHasCharacter() override { return IsRosterSlotOccupied(SelectedCharacterSlot); }
  void DeleteSelectedCharacter() override {}
  void SetVaultExpansionActive(bool) override {}

  void EnterWorld(const HeroJoinValues& hero) override {
    ArrivalCountdown = kArrivalCountdownJoined;
    if (g_worldEntry != nullptr) g_worldEntry(hero);
  }
  void FinishWorldEntry(int) override {}
  std::string WorldName(int) override { return {}; }

  void ShowServerImmigrationError() override {}
  void ShowOkMessageBox(const std::string& text) override { ui::CreateCommonMessageBox(text, 0xFFFFFFFFu); }
};

NullLoginFlowServices g_nullServices;
ILoginFlowServices* g_services = &g_nullServices;

}  // namespace

void ILoginFlowServices::LoginAnswered(bool accepted) { GetSavedAccounts().AnswerHeld(accepted); }

void ILoginFlowServices::SetClassUnlockFlags(const std::array<uint8_t, 4>& flags) {
  ClassUnlockFlags = flags;
  if (auto* window = dynamic_cast<CCharMakeWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kCharMake)))
    window->RefreshClasses();
}

ILoginFlowServices& GetLoginFlowServices() { return *g_services; }

void SetWorldEntry(void (*enter)(const HeroJoinValues& hero)) { g_worldEntry = enter; }

void SetLoginFlowServices(ILoginFlowServices* services) { g_services = services != nullptr ? services : &g_nullServices; }

}  // namespace qx::scenes
