// The login flow over what it needs of the scenes' own code: the updater of
// its slot, the server list store, the login-flow windows, the saved logins
// and the scene machine. It makes the listed characters of the selection
// scene but nothing of the world; the null login-flow service is one, and
// the client's service builds on it.
#pragma once

#include "scenes/LoginFlowServices.h"

namespace qx::scenes {

class BasicLoginFlowServices : public ILoginFlowServices {
 public:
  void ResetUpdater() override;
  bool IsUpdateCheckDone() override;
  void StartUpdateCheck() override;
  void UpdaterHandlePacket(const uint8_t* packet, int size) override;

  bool ConsumeServerListRefresh() override;
  bool IsServerSelectShown() override;
  bool IsLoginWindowShown() override;
  void ResetServerList(int count) override;
  void AddServer(uint16_t code, uint8_t load, const std::string& name) override;
  void ShowServerList(bool refresh) override;
  void ShowLoginWindow(bool shown) override;
  void PopUpWithText(int code, const std::string& text) override;
  void ChangeScene(int scene) override;
  void ClearSceneSetupFlags(bool loginScene) override;

  void ReconnectRememberGameServer(const std::string&, uint16_t) override {}
  void ReconnectOnLoginResult(int) override {}
  void ReconnectOnLogoutResult(int) override {}
  void ReconnectOnCharacterList() override {}
  void ReconnectOnWorldEntered() override {}
  void ReconnectSetMoveTarget(const std::string&, uint16_t) override {}
  void ReconnectOnServerMoveResult(int) override {}

  void LoginAnswered(bool accepted) override { AnswerHeldLogin(accepted); }

  void ContinueServerMove() override {}
  void SetServerMoveTarget(const std::string&, uint16_t, const std::array<uint32_t, 4>&) override {}
  void ResetServerMove() override {}
  // A pending room switch of the top bar completes; ok selects its room.
  void CompleteRoomSwitch(bool ok) override;
  void CancelPendingTeleport() override;
  void ResetPortal() override;
  void ClearGuildMarks() override {}
  void ResetGameServerValues() override {}
  void ReleaseGameWorld(bool) override {}
  void ReleaseInterfaceWorldTextures() override {}
  // The friend list, letters, friend menu and room windows are emptied.
  void DropFriendLists() override;

  int SelectSceneLayout() override;
  // Nothing is in use as mount or crow before a character is chosen.
  void ClearPerAccountState() override;
  void RefreshGuildRelationMarks() override {}
  void SetCreationUnlock(int value) override;
  void SetClassUnlockFlags(const std::array<uint8_t, 4>& flags) override { ApplyClassUnlockFlags(flags); }
  // The map manager's current world becomes the character scene's.
  void SetCharacterSceneWorld(int world) override;
  void CreateSelectCharacter(const SelectCharacter& character) override;
  void CreateNewCharacter(const SelectCharacter&) override {}
  void StepOtherSelectCharactersAside(int) override {}
  void SetSelectedSlot(int slot) override;
  void OnCharacterCreated() override {}
  bool SelectedSlotHasCharacter() override;
  void DeleteSelectedCharacter() override {}
  void SetVaultExpansionActive(bool active) override;

  // Without a world only the arrival countdown starts.
  void EnterWorld(const HeroJoinValues& hero) override;
  void FinishWorldEntry(int) override {}
  std::string WorldName(int) override { return {}; }

  void ShowServerImmigrationError() override {}
  void ShowOkMessageBox(const std::string& text) override;
};

}  // namespace qx::scenes
