// A recording fake of the login scene's services, registered for one test's
// lifetime: every call appends its name (the progress line with its text).
#pragma once

#include <string>
#include <vector>

#include "scenes/LoginScene.h"

namespace qx::test {

class RecordingLoginSceneServices final : public qx::scenes::ILoginSceneServices {
 public:
  RecordingLoginSceneServices() { qx::scenes::SetLoginSceneServices(this); }
  ~RecordingLoginSceneServices() override { qx::scenes::SetLoginSceneServices(nullptr); }
  RecordingLoginSceneServices(const RecordingLoginSceneServices&) = delete;
  RecordingLoginSceneServices& operator=(const RecordingLoginSceneServices&) = delete;

  std::vector<std::string> log;
  std::string progressLine;
  bool escapePressed = false;
  bool canOpenSystemMenu = true;

  void LoadSceneArt() override { log.push_back("LoadSceneArt"); }
  void CreateLoginWindows() override { log.push_back("CreateLoginWindows"); }
  void ConnectToConnectServer() override { log.push_back("ConnectToConnectServer"); }
  void PlayLoginMusic() override { log.push_back("PlayLoginMusic"); }
  void FocusMainWindow() override { log.push_back("FocusMainWindow"); }
  void UpdateWindows() override { log.push_back("UpdateWindows"); }
  void TickUpdater() override { log.push_back("TickUpdater"); }
  bool EscapePressed() override { return escapePressed; }
  bool CanOpenSystemMenu() override { return canOpenSystemMenu; }
  void OpenSystemMenu() override { log.push_back("OpenSystemMenu"); }
  void SendRequestCharacterList() override { log.push_back("SendRequestCharacterList"); }
  void ReleaseSceneArt() override { log.push_back("ReleaseSceneArt"); }
  void BeginFrame() override { log.push_back("BeginFrame"); }
  void RenderSceneArt() override { log.push_back("RenderSceneArt"); }
  void RenderWindows() override { log.push_back("RenderWindows"); }
  std::string UpdaterProgressLine() override { return progressLine; }
  void DrawProgressLine(const std::string& line) override { log.push_back("DrawProgressLine " + line); }
  void EndFrame() override { log.push_back("EndFrame"); }
};

}  // namespace qx::test
