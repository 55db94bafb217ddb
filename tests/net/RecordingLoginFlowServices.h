// A login-flow service for tests: registers itself while it lives, records
// every call as one line ("AddServer 45 30 Alpha") and answers the queries
// with the values the test sets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "answers/LoginFlowServices.h"

namespace qx::network::testing {

class RecordingLoginFlowServices final : public ILoginFlowServices {
 public:
  RecordingLoginFlowServices() { SetLoginFlowServices(this); }
  ~RecordingLoginFlowServices() override { SetLoginFlowServices(nullptr); }
  RecordingLoginFlowServices(const RecordingLoginFlowServices&) = delete;
  RecordingLoginFlowServices& operator=(const RecordingLoginFlowServices&) = delete;

  // The calls so far, oldest first, and empties the record.
  std::vector<std::string> Take();
  // Whether a call line starting with prefix was recorded (the record stays).
  bool Saw(const std::string& prefix) const;
  int Count(const std::string& prefix) const;

  // Answers of the queries.
  bool updateCheckFinished = true;
  bool listRefresh = false;
  bool serverSelectShown = false;
  bool loginWindowShown = false;
  int layout = 0;
  bool selectedSlotHasCharacter = false;
  std::string worldName = "Lorencia";

  // What the selection scene and the world received.
  std::vector<SelectCharacter> created;
  std::vector<HeroJoinValues> entered;
  // What the login answers and the class-flag answers handed on, oldest
  // first; they are kept here, not among the call lines.
  std::vector<bool> loginAnswers;
  std::vector<std::array<uint8_t, 4>> classUnlockFlags;

  void ResetUpdater() override;
  bool IsUpdateCheckDone() override;
  void StartUpdateCheck() override;
  void UpdaterHandlePacket(const uint8_t* packet, int size) override;
  bool ConsumeServerListRefresh() override;
  bool IsServerSelectShown() override { return serverSelectShown; }
  bool IsLoginWindowShown() override { return loginWindowShown; }
  void ResetServerList(int count) override;
  void AddServer(uint16_t code, uint8_t load, const std::string& namePrefix) override;
  void ShowServerList(bool refresh) override;
  void ShowLoginWindow(bool shown) override;
  void PopUpWithText(int code, const std::string& text) override;
  void ChangeScene(int scene) override;
  void ClearSceneSetupFlags(bool loginScene) override;
  void ReconnectRememberGameServer(const std::string& address, uint16_t port) override;
  void ReconnectOnLoginResult(int result) override;
  void ReconnectOnLogoutResult(int result) override;
  void ReconnectOnCharacterList() override;
  void ReconnectOnWorldEntered() override;
  void ReconnectSetMoveTarget(const std::string& address, uint16_t port) override;
  void ReconnectOnServerMoveResult(int result) override;
  void LoginAnswered(bool accepted) override { loginAnswers.push_back(accepted); }
  void SetClassUnlockFlags(const std::array<uint8_t, 4>& flags) override { classUnlockFlags.push_back(flags); }
  void ContinueServerMove() override;
  void SetServerMoveTarget(const std::string& address, uint16_t port, const std::array<uint32_t, 4>& values) override;
  void ResetServerMove() override;
  void CompleteRoomSwitch(bool success) override;
  void CancelPendingTeleport() override;
  void ResetPortal() override;
  void ClearGuildMarks() override;
  void ResetGameServerValues() override;
  void ReleaseGameWorld(bool resetHeroSpeeds) override;
  void ReleaseInterfaceWorldTextures() override;
  void DropFriendLists() override;
  int SelectSceneLayout() override { return layout; }
  void ClearPerAccountState() override;
  void RefreshGuildRelationMarks() override;
  void SetCreationUnlock(int value) override;
  void SetCharacterSceneWorld(int world) override;
  void CreateSelectCharacter(const SelectCharacter& character) override;
  void CreateNewCharacter(const SelectCharacter& character) override;
  void StepOtherSelectCharactersAside(int slot) override;
  void SetSelectedSlot(int slot) override;
  void OnCharacterCreated() override;
  bool SelectedSlotHasCharacter() override { return selectedSlotHasCharacter; }
  void DeleteSelectedCharacter() override;
  void SetVaultExpansionActive(bool active) override;
  void EnterWorld(const HeroJoinValues& hero) override;
  void FinishWorldEntry(int world) override;
  std::string WorldName(int world) override { return worldName; }
  void ShowServerImmigrationError() override;
  void ShowOkMessageBox(const std::string& text) override;

 private:
  void Record(std::string line) { calls_.push_back(std::move(line)); }

  std::vector<std::string> calls_;
};

}  // namespace qx::network::testing
