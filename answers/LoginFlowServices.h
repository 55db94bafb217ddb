// What the connect-server, login and character answers ask of the windows,
// scenes, character pool, world and updater: one service behind a global
// slot that holds a null service (doing the least its callers rely on) until
// the real one is registered. The scenes implement it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/requests/UpdateCheckGate.h"

namespace qx::network {

// One character of the selection scene, as a list record or a creation
// result gives it, with its place in the scene.
struct SelectCharacter {
  int slot = 0;
  std::string name;
  int level = 0;
  uint8_t packedClass = 0;  // class in the high nibble, evolution flags in bits 3..1
  uint8_t statusFlags = 0;
  uint8_t guildStatus = 255;
  uint32_t resetCount = 0;
  uint32_t masterResetCount = 0;
  std::array<uint8_t, 52> appearance{};
  bool hasAppearance = false;
  float x = 0.0f;
  float y = 0.0f;
  float angle = 0.0f;
};

// The hero's values of the join-map answer, read from the frame.
struct HeroJoinValues {
  int gridX = 0;
  int gridY = 0;
  int world = 0;
  float angle = 0.0f;  // (direction - 1) * 45 degrees
  uint64_t experience = 0;
  uint64_t levelStartExperience = 0;
  uint64_t nextLevelExperience = 0;
  uint32_t levelUpPoints = 0;
  std::array<uint32_t, 5> stats{};  // strength, dexterity, vitality, energy, command
  uint32_t life = 0, maxLife = 0, mana = 0, maxMana = 0;
  uint32_t shield = 0, maxShield = 0, ag = 0, maxAg = 0;
  uint64_t money = 0;
  uint32_t shownMoney = 0;  // 0x7FFFFFFF when the money does not fit
  uint8_t pkLevel = 0;
  uint8_t statusFlags = 0;
  std::array<uint16_t, 4> valuesAfterAg{};
  uint8_t inventoryExpansions = 0;
  uint8_t secondAttributeByte = 0;
  uint32_t valueAfterLevel = 0;
  uint32_t masterThreshold = 0;
  uint32_t expansionValue = 0;
  uint32_t heroCounter = 0;  // -1 in the frame stands for 0
};

// The updater calls of the connect-server requests come with it (registering
// the service registers its update-check gate too).
class ILoginFlowServices : public IUpdateCheckGate {
 public:
  // ---- Self-updater ----
  // Hands an updater message of head 0xF4 over whole.
  virtual void UpdaterHandlePacket(const uint8_t* packet, int size) = 0;

  // ---- Server selection and login windows ----
  // True once when the next list answers the server-select screen's refresh.
  virtual bool ConsumeServerListRefresh() = 0;
  // Whether the server-select window and the login window are shown.
  virtual bool IsServerSelectShown() = 0;
  virtual bool IsLoginWindowShown() = 0;
  // Empties the server list store and sets its count.
  virtual void ResetServerList(int count) = 0;
  // Adds one entry; the store sorts it into group code / 20.
  virtual void AddServer(uint16_t code, uint8_t load, const std::string& namePrefix) = 0;
  // Rebuilds the server-select rows; unless refresh, shows the server-select
  // window and the login main window first.
  virtual void ShowServerList(bool refresh) = 0;
  // Shows or hides the login window.
  virtual void ShowLoginWindow(bool shown) = 0;
  // Opens a popup of the message window with a text of its own.
  virtual void PopUpWithText(int code, const std::string& text) = 0;
  // Switches to the scene (one of SceneId).
  virtual void ChangeScene(int scene) = 0;
  // Clears the set-up-done flags of the character and main scenes and the
  // flag they share with some requests; with loginScene also the login scene's.
  virtual void ClearSceneSetupFlags(bool loginScene) = 0;

  // ---- Reconnect window ----
  // Remembers a game-server address the connect server gave as the reconnect target.
  virtual void ReconnectRememberGameServer(const std::string& address, uint16_t port) = 0;
  // The reconnect window's part in each answer.
  virtual void ReconnectOnLoginResult(int result) = 0;
  virtual void ReconnectOnLogoutResult(int result) = 0;
  virtual void ReconnectOnCharacterList() = 0;
  virtual void ReconnectOnWorldEntered() = 0;
  virtual void ReconnectSetMoveTarget(const std::string& address, uint16_t port) = 0;
  virtual void ReconnectOnServerMoveResult(int result) = 0;

  // ---- Saved logins ----
  // The login answer decides the login held for the saved list: an accepted
  // one is saved, any other answer drops it.
  virtual void LoginAnswered(bool accepted) = 0;

  // ---- Server move and the stay on a game server ----
  // The join result of a server move arrived while logged in.
  virtual void ContinueServerMove() = 0;
  // Takes the target of a server move with its four authentication values.
  virtual void SetServerMoveTarget(const std::string& address, uint16_t port, const std::array<uint32_t, 4>& values) = 0;
  // Forgets any pending server move.
  virtual void ResetServerMove() = 0;
  // Completes a pending room switch.
  virtual void CompleteRoomSwitch(bool success) = 0;
  // Clears the teleport-pending flag and the hero control's world-entry hold counter.
  virtual void CancelPendingTeleport() = 0;
  // Forgets the saved return-portal position.
  virtual void ResetPortal() = 0;
  // Clears the guild-mark cache and releases the downloaded emblem textures.
  virtual void ClearGuildMarks() = 0;
  // Clears the values of one stay on a game server (HUD values, item waits,
  // hero control, option window, close-window request, event match, duel, ...).
  virtual void ResetGameServerValues() = 0;
  // Stops music and looping sounds, gives a dragged item back, releases the
  // world's models and textures, clears the pool and resets the world
  // modules; with resetHeroSpeeds also the hero's attack and magic speed.
  virtual void ReleaseGameWorld(bool resetHeroSpeeds) = 0;
  // Releases the interface's world textures and clears the character pool.
  virtual void ReleaseInterfaceWorldTextures() = 0;
  // The friend window, friend list and letter list drop their contents.
  virtual void DropFriendLists() = 0;

  // ---- Character selection ----
  // The slot layout of the selection scene (1..4; anything else the default).
  virtual int SelectSceneLayout() = 0;
  // Clears per-account state of other modules before a character list.
  virtual void ClearPerAccountState() = 0;
  // Recomputes the guild relation marks of the pool's characters.
  virtual void RefreshGuildRelationMarks() = 0;
  // Keeps the list's creation unlock value for the creation window.
  virtual void SetCreationUnlock(int value) = 0;
  // The server's creation flags of classes 3, 4, 5 and 6 arrived: they are
  // kept and the creation window recomputes its classes.
  virtual void SetClassUnlockFlags(const std::array<uint8_t, 4>& flags) = 0;
  // The world the character scene loads.
  virtual void SetCharacterSceneWorld(int world) = 0;
  // Makes a listed character in its slot.
  virtual void CreateSelectCharacter(const SelectCharacter& character) = 0;
  // Replaces the character of the slot by a new one of the class chosen in the creation window.
  virtual void CreateNewCharacter(const SelectCharacter& character) = 0;
  // Moves every selection character but the one of slot off the front spot (layout 4).
  virtual void StepOtherSelectCharactersAside(int slot) = 0;
  virtual void SetSelectedSlot(int slot) = 0;
  // After a creation: hides the message window, refreshes the slots and the balloons.
  virtual void OnCharacterCreated() = 0;
  // Whether the selected slot holds a character, and deleting it.
  virtual bool SelectedSlotHasCharacter() = 0;
  virtual void DeleteSelectedCharacter() = 0;
  // Hands the vault-expansion flag to the vault-expansion window.
  virtual void SetVaultExpansionActive(bool active) = 0;

  // ---- World entry ----
  // Clears the world's per-entry state, fills the hero's record, loads the
  // world and makes the hero (join-map answer steps before the waiting code).
  virtual void EnterWorld(const HeroJoinValues& hero) = 0;
  // The rest of the world entry once the waiting code is 61: windows,
  // sounds, skill tree, title, reconnect window and snapshots.
  virtual void FinishWorldEntry(int world) = 0;
  // The world's name for the entry line.
  virtual std::string WorldName(int world) = 0;

  // ---- Message boxes ----
  // The server-immigration refusal box (text 401, one OK button).
  virtual void ShowServerImmigrationError() = 0;
  // A common box with one OK button.
  virtual void ShowOkMessageBox(const std::string& text) = 0;
};

// The registered service, or the null service.
ILoginFlowServices& GetLoginFlowServices();
// Registers the service and its update-check gate (null puts the null
// service back).
void SetLoginFlowServices(ILoginFlowServices* services);
// True while a service other than the null one is registered.
bool LoginFlowServicesRegistered();

}  // namespace qx::network
