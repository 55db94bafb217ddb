// The client's frame services: the frame of the login, character and main
// scenes over the windows, the physics, the chat log, the hero, the scenes'
// looks and the world's sounds of the landed code.
#pragma once

#include "scenes/SceneFrame.h"

namespace qx::scenes {

class ClientSceneFrameServices final : public ISceneFrameServices {
 public:
  void SciterHeartbeat() override {}
  double TakeWindowTimerMs() override;
  void UpdateWindows(double ms) override;
  void MovePhysics(float step) override;
  void RenderPhysics() override;
  void TickNoticeTimeout() override {}
  bool IsShuttingDown() override { return false; }
  void SweepUnusedTextures() override {}
  std::string ScreenshotNameTemplate() override { return {}; }
  std::string SelectedServerName() override { return {}; }
  std::string HeroName() override;
  void AddChatNotice(const std::string& text) override;
  int LoginSceneBackground() override;
  int CharacterSceneBackground() override;
  void WorldClearColor(float rgb[3]) override;
  bool IsIconExportActive() override { return false; }
  void IconExportStep() override {}
  bool IsGameConnected() override { return true; }
  int ReconnectState() override { return 0; }
  void ShowServerLostMessageBox() override {}
  WorldSoundState WorldSoundInputs() override;
  void RunEventMusicHooks() override {}
};

ClientSceneFrameServices& GetClientSceneFrameServices();

}  // namespace qx::scenes
