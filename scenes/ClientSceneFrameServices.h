// The client's frame services: the frame of the login, character and main
// scenes over the windows, the physics, the chat log, the hero, the scenes'
// looks, the world's sounds, the texture table, the exit paths, the server
// choice and the game link of the landed code.
#pragma once

#include "scenes/SceneFrame.h"

namespace qx::scenes {

class ClientSceneFrameServices final : public ISceneFrameServices {
 public:
  // The script HTML engine's clock.
  void SciterHeartbeat() override;
  double TakeWindowTimerMs() override;
  void UpdateWindows(double ms) override;
  void MovePhysics(float step) override;
  void RenderPhysics() override;
  // The screen notices' expiry.
  void TickNoticeTimeout() override;
  // The exit paths' flag: set once the client shuts down.
  bool IsShuttingDown() override;
  // The texture table's per-frame sweep of its unused lookup entries.
  void SweepUnusedTextures() override;
  // The client custom data's screenshot file-name format.
  std::string ScreenshotNameTemplate() override;
  // The name the server choice stored for the selected server.
  std::string SelectedServerName() override;
  std::string HeroName() override;
  void AddChatNotice(const std::string& text) override;
  int LoginSceneBackground() override;
  int CharacterSceneBackground() override;
  void WorldClearColor(float rgb[3]) override;
  bool IsIconExportActive() override;
  void IconExportStep() override;
  // The game link has a socket.
  bool IsGameConnected() override;
  // The reconnect session's state (1 while a lost link is being taken up again).
  int ReconnectState() override;
  void ShowServerLostMessageBox() override;
  WorldSoundState WorldSoundInputs() override;
  void RunEventMusicHooks() override;
  void UpdateSound() override;
};

ClientSceneFrameServices& GetClientSceneFrameServices();

}  // namespace qx::scenes
