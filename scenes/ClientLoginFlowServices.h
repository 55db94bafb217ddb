// The client's login-flow service: the login flow of the basic service, and
// the world entry of the join-map answer over the landed world code: the
// hero's attribute record, the world's terrain, the hero made live in the
// pool with its key, class, equipment, name and stand action, the windows
// and the sounds of the world left behind.
#pragma once

#include "scenes/BasicLoginFlowServices.h"

namespace qx::scenes {

class ClientLoginFlowServices final : public BasicLoginFlowServices {
 public:
  void ReleaseGameWorld(bool resetHeroSpeeds) override;
  void ReleaseInterfaceWorldTextures() override;
  void ClearPerAccountState() override;
  // The pool's guild relation marks follow the guild cache (the viewport answers).
  void RefreshGuildRelationMarks() override;
  void CreateNewCharacter(const SelectCharacter& character) override;
  void StepOtherSelectCharactersAside(int slot) override;
  void DeleteSelectedCharacter() override;
  // The message window goes; the selection window's slots and the balloons follow the new roster.
  void OnCharacterCreated() override;
  void ShowServerImmigrationError() override;
  void EnterWorld(const HeroJoinValues& hero) override;
  void FinishWorldEntry(int world) override;
  std::string WorldName(int world) override;
  // The server move of the game's session state (game/session/ServerMove).
  void ContinueServerMove() override;
  void SetServerMoveTarget(const std::string& address, uint16_t port, const std::array<uint32_t, 4>& codes) override;
  void ResetServerMove() override;
  // The reconnect session of the window system (ui/ReconnectSession).
  void ReconnectRememberGameServer(const std::string& address, uint16_t port) override;
  void ReconnectOnLoginResult(int result) override;
  void ReconnectOnLogoutResult(int result) override;
  void ReconnectOnCharacterList() override;
  void ReconnectOnWorldEntered() override;
  void ReconnectSetMoveTarget(const std::string& address, uint16_t port) override;
  void ReconnectOnServerMoveResult(int result) override;
  // The guild cache empties; the downloaded emblem textures wait for their cache.
  void ClearGuildMarks() override;
  // The duel and the classic quests of the stay are reset; the HUD values,
  // item waits and hero-control values wait for the HUD.
  void ResetGameServerValues() override;
};

ClientLoginFlowServices& GetClientLoginFlowServices();

}  // namespace qx::scenes
