// The login scene's steps: its once-per-entry set-up (scene art, the login
// windows, the connect-server link), the move step (the windows and the
// updater's per-frame check) and the render step (the scene art, the windows
// and the updater's progress line). What each step touches goes through
// ILoginSceneServices, so the order can be checked without a window.
#pragma once

#include <string>

namespace qx::scenes {

class ILoginSceneServices {
 public:
  virtual ~ILoginSceneServices() = default;
  // ---- Set-up ----
  virtual void LoadSceneArt() = 0;
  virtual void CreateLoginWindows() = 0;
  // Connects to the connect server of the connection record and greets it.
  virtual void ConnectToConnectServer() = 0;
  // ---- Per frame ----
  virtual void UpdateWindows() = 0;
  virtual void TickUpdater() = 0;
  virtual void BeginFrame() = 0;
  virtual void RenderSceneArt() = 0;
  virtual void RenderWindows() = 0;
  // The updater's progress line ("status percent%"), empty when there is none.
  virtual std::string UpdaterProgressLine() = 0;
  virtual void DrawProgressLine(const std::string& line) = 0;
  virtual void EndFrame() = 0;
};

// The registered services, or the client's own (null puts those back).
ILoginSceneServices& GetLoginSceneServices();
void SetLoginSceneServices(ILoginSceneServices* services);

void InitLoginScene();
// The LOG_IN_SCENE move entry: the set-up on its first call, then one frame.
void LoginSceneMoveStep();
// The LOG_IN_SCENE render entry: false until the scene is set up.
bool LoginSceneRenderStep();

}  // namespace qx::scenes
