#include "scenes/LoginFlowServices.h"

#include "scenes/MessageWindowPopups.h"
#include "scenes/SavedAccountList.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharacterRoster.h"
#include "app/ClientCustomData.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "scenes/winkit/Win.h"
#include "scenes/UpdaterService.h"
#include "scenes/login/ServerListManager.h"
#include "ui/kit/MessageBoxHelpers.h"

namespace qx::scenes {

namespace {

constexpr size_t kSelectLayoutLookByte = 270;

// Until the windows, scenes and world exist: the updater of its own slot, no
// windows shown; scene changes act on the scene machine.
class NullLoginFlowServices final : public ILoginFlowServices {
 public:
  void ResetUpdaterState() override {
    GetUpdaterService().Reset();
    CServerListManager::GetInstance().Clear();
  }
  bool IsUpdateCheckFinished() override { return GetUpdaterService().IsCheckDone(); }
  void StartUpdateCheck() override { GetUpdaterService().StartCheck(); }
  void UpdaterHandlePacket(const uint8_t* packet, int size) override {
    GetUpdaterService().HandlePacket(packet, size);
  }

  bool ConsumeServerListRefresh() override { return false; }
  bool IsServerSelectShown() override { return false; }
  bool IsLoginWindowShown() override {
    CWin* login = GetLoginFlowWindows().Window(LoginFlowWindow::kLogin);
    return login != nullptr && login->IsShown();
  }
  void ResetServerList(int) override { CServerListManager::GetInstance().Clear(); }
  void AddServer(uint16_t code, uint8_t load, const std::string& name) override {
    CServerListManager::GetInstance().InsertServer(code, load, name);
  }
  // The server-select rows come with that window; the login strip is real.
  void ShowServerList(bool refresh) override {
    if (refresh) return;
    ILoginFlowWindows& windows = GetLoginFlowWindows();
    for (LoginFlowWindow which : {LoginFlowWindow::kServerSel, LoginFlowWindow::kLoginMain})
      if (CWin* window = windows.Window(which); window != nullptr) CUIMng::GetInstance().ShowWin(window);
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
  void CancelPendingTeleport() override {}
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
  void SetCreationUnlock(int) override {}
  void SetCharacterSceneWorld(int) override {}
  void CreateSelectCharacter(const SelectCharacter& character) override { FillRosterCharacter(character); }
  void CreateNewCharacter(const SelectCharacter&) override {}
  void ClearOtherSelectCharacters(int) override {}
  void SetSelectedSlot(int slot) override { SelectedCharacterSlot = slot; }
  void OnCharacterCreated() override {}
  bool SelectedSlotHasCharacter() override { return IsRosterSlotOccupied(SelectedCharacterSlot); }
  void DeleteSelectedCharacter() override {}
  void SetVaultExpansionActive(bool) override {}

  void EnterWorld(const HeroJoinValues&) override { ArrivalCountdown = kArrivalCountdownJoined; }
  void FinishWorldEntry(int) override {}
  std::string WorldName(int) override { return {}; }

  void ShowServerImmigrationError() override {}
  void ShowOkMessageBox(const std::string& text) override { ui::CreateCommonMessageBox(text, 0xFFFFFFFFu); }
};

NullLoginFlowServices g_nullServices;
ILoginFlowServices* g_services = &g_nullServices;

}  // namespace

void ILoginFlowServices::LoginAnswered(bool accepted) { GetSavedAccounts().AnswerHeld(accepted); }

ILoginFlowServices& GetLoginFlowServices() { return *g_services; }

void SetLoginFlowServices(ILoginFlowServices* services) { g_services = services != nullptr ? services : &g_nullServices; }

}  // namespace qx::scenes
