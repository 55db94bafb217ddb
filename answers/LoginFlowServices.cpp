#include "answers/LoginFlowServices.h"

#include "app/ClientCustomData.h"
#include "app/SceneId.h"
#include "net/MessageWindowPopups.h"
#include "net/requests/MoveCombatRequests.h"

namespace qx::network {

namespace {

constexpr size_t kSelectLayoutLookByte = 270;

// Until the scenes register theirs: no updater (its check counts as done), no
// windows, no world; a scene change only moves the scene id, a popup is
// still asked for and a failed server move still gives up the teleport.
class NullLoginFlowServices final : public ILoginFlowServices {
 public:
  void ResetUpdater() override {}
  // StartUpdateCheck does nothing here, so a false would leave a caller that waits for the check
  // waiting for good.
  bool IsUpdateCheckDone() override { return true; }
  void StartUpdateCheck() override {}
  void UpdaterHandlePacket(const uint8_t*, int) override {}

  bool ConsumeServerListRefresh() override { return false; }
  bool IsServerSelectShown() override { return false; }
  bool IsLoginWindowShown() override { return false; }
  void ResetServerList(int) override {}
  void AddServer(uint16_t, uint8_t, const std::string&) override {}
  void ShowServerList(bool) override {}
  void ShowLoginWindow(bool) override {}
  void PopUpWithText(int code, const std::string& text) override { PopUpMsgWin(code, text.c_str()); }
  // Takes effect at once, so code that needs the old scene must read CurrentSceneId before calling
  // this.
  void ChangeScene(int scene) override { client::CurrentSceneId = scene; }
  void ClearSceneSetupFlags(bool) override {}

  void ReconnectRememberGameServer(const std::string&, uint16_t) override {}
  void ReconnectOnLoginResult(int) override {}
  void ReconnectOnLogoutResult(int) override {}
  void ReconnectOnCharacterList() override {}
  void ReconnectOnWorldEntered() override {}
  void ReconnectSetMoveTarget(const std::string&, uint16_t) override {}
  void ReconnectOnServerMoveResult(int) override {}

  void LoginAnswered(bool) override {}

  void ContinueServerMove() override {}
  void SetServerMoveTarget(const std::string&, uint16_t, const std::array<uint32_t, 4>&) override {}
  void ResetServerMove() override {}
  void CompleteRoomSwitch(bool) override {}
  // ReceiveServerMoveTarget comes here when the port is 0. The flag lives outside the service, so
  // it has to be cleared even when no scenes are registered.
  void CancelPendingTeleport() override { SetTeleportPending(false); }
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
  void SetClassUnlockFlags(const std::array<uint8_t, 4>&) override {}
  void SetCharacterSceneWorld(int) override {}
  void CreateSelectCharacter(const SelectCharacter&) override {}
  void CreateNewCharacter(const SelectCharacter&) override {}
  void StepOtherSelectCharactersAside(int) override {}
  void SetSelectedSlot(int) override {}
  void OnCharacterCreated() override {}
  // The create calls above make nothing, so the slot always counts as empty.
  bool SelectedSlotHasCharacter() override { return false; }
  void DeleteSelectedCharacter() override {}
  void SetVaultExpansionActive(bool) override {}

  void EnterWorld(const HeroJoinValues&) override {}
  void FinishWorldEntry(int) override {}
  std::string WorldName(int) override { return {}; }

  void ShowServerImmigrationError() override {}
  void ShowOkMessageBox(const std::string&) override {}
};

NullLoginFlowServices g_nullServices;
// Never null: it starts at the null object, and SetLoginFlowServices puts that back when given
// null.
ILoginFlowServices* g_services = &g_nullServices;

}  // namespace

ILoginFlowServices& GetLoginFlowServices() { return *g_services; }

// The pointer is kept, not owned. The object must outlive its registration, so pass null here
// before destroying it.
void SetLoginFlowServices(ILoginFlowServices* services) {
  g_services = services != nullptr ? services : &g_nullServices;
  // Gets the argument itself, not g_services: with null the gate is handed null rather than the
  // null service.
  SetUpdateCheckGate(services);
}

// Compares addresses, so it turns false again after null has been registered.
bool LoginFlowServicesRegistered() { return g_services != &g_nullServices; }

}  // namespace qx::network
