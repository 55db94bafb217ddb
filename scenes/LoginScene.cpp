#include "scenes/LoginScene.h"

#include <cstdint>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/ModelColor.h"
#include "graphics/RenderPasses.h"
#include "net/requests/CharacterRequests.h"
#include "platform/ClientLog.h"
#include "platform/ServiceShortcuts.h"
#include "scenes/LoadingScreen.h"
#include "scenes/LoginBackgroundVideo.h"
#include "scenes/SceneFrame.h"
#include "scenes/SceneHtmlUI.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/UpdaterService.h"
#include "scenes/login/LoginWin.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "text/UIRenderText.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "world/Input.h"
#include "world/RuntimeSystems.h"
#include "world/SceneAssets.h"

namespace qx::scenes {

namespace {

constexpr int kLoginSkyLeftTexture = 31011;
constexpr int kLoginSkyRightTexture = 31012;
constexpr int kLoginEscapeKey = 27;
constexpr int kSystemMenuSound = 25;
constexpr const char* kLoginMusic = "data\\music\\login_theme.mp3";

// The client's own services: the scene art of the configured login look, the
// login-flow window manager and the login window's connect-server road.
class ClientLoginSceneServices final : public ILoginSceneServices {
 public:
  void LoadSceneArt() override { world::LoadLoginSceneAssets(); }
  bool OpenBackgroundVideo() override {
    if (!LoginBackgroundVideo::Open(kLoginVideoPath)) return false;
    LoginBackgroundVideo::SetLoop(true);
    return true;
  }
  void PlayBackgroundVideo() override { LoginBackgroundVideo::Play(); }
  int LoginSceneLook() override { return world::LoginSceneLook(); }
  // The look's world is loaded; its drawing, camera tour and look 1's stage
  // of props and characters are not built yet, so without the video the sky
  // halves of the scene art stand in for them.
  void BuildLoginWorld(int look) override {
    world::CMapManager& maps = world::GetMapManager();
    maps.WorldActive = LoginWorldForLook(look);
    if (maps.WorldActive >= 0) maps.LoadTerrainFiles();
  }
  // The tour's waypoints and their flight belong to the hero camera, which
  // is not built yet: the tour does not run and the camera stays put.
  void StartCameraTour(int) override {}
  void StopCameraTour() override {}
  bool BackgroundVideoOpen() override { return LoginBackgroundVideo::IsOpen(); }
  void AdvanceBackgroundVideo(double seconds) override { LoginBackgroundVideo::Advance(seconds); }
  void CreateLoginWindows() override { CUIMng::GetInstance().CreateLoginWindows(); }
  void ConnectToConnectServer() override { GetLoginRequestSender().ReturnToConnectServer(); }
  void PlayLoginMusic() override { audio::PlayMusicTrack(kLoginMusic); }
  void FocusMainWindow() override { client::platform::FocusMainWindow(); }
  void UpdateWindows() override {
    CUIMng& manager = CUIMng::GetInstance();
    manager.Update(manager.TakeFrameTimerMs());
  }
  void TickUpdater() override { GetUpdaterService().Tick(); }
  bool EscapePressed() override {
    return ui::IsKeyPress(kLoginEscapeKey) && world::CInput::GetInstance().textInputFocus == 0;
  }
  bool CanOpenSystemMenu() override { return CUIMng::GetInstance().CanOpenSysMenu(); }
  void OpenSystemMenu() override {
    audio::PlaySoundEffect(kSystemMenuSound);
    CWin* menu = GetLoginFlowWindows().Window(LoginFlowWindow::kSysMenu);
    if (menu != nullptr) CUIMng::GetInstance().ShowWin(menu);
  }
  void SendRequestCharacterList() override { network::SendRequestCharacterList(); }
  void ReleaseSceneArt() override { world::ReleaseLoginSceneArt(); }
  void CloseBackgroundVideo() override { LoginBackgroundVideo::Close(); }
  void BeginFrame() override {
    client::graphics::BeginPerspective3D(0, 0, 640, 480, true);
    client::graphics::ClearGraphics(client::graphics::kClearColor | client::graphics::kClearDepth);
    client::graphics::BeginOrtho2D();
  }
  void DrawBackgroundVideo() override {
    const VideoCoverRect rect =
        CoverWindowWithVideo(static_cast<int>(client::WindowPixelWidth), static_cast<int>(client::WindowPixelHeight),
                             LoginBackgroundVideo::Width(), LoginBackgroundVideo::Height());
    client::graphics::ModelColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    LoginBackgroundVideo::Draw(rect.x, rect.y, rect.width, rect.height);
  }
  void RenderSceneArt() override {
    // No 3D login world yet: the two halves of the sky picture stand in for it.
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    constexpr float kSkyU = 0.9995117f;
    // Looks without a sky picture leave the frame black instead of drawing
    // the missing-texture record.
    assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
    if (bitmaps.FindTexture(kLoginSkyLeftTexture) == nullptr || bitmaps.FindTexture(kLoginSkyRightTexture) == nullptr)
      return;
    ui::RenderColoredBitmap(kLoginSkyLeftTexture, 0, 25, 320, 325, 0, 0, kSkyU, 1.0f, kWhite);
    ui::RenderColoredBitmap(kLoginSkyRightTexture, 320, 25, 320, 325, 0, 0, kSkyU, 1.0f, kWhite);
  }
  void RenderWindows() override { RenderSceneHtmlUI(); }
  std::string UpdaterProgressLine() override { return GetUpdaterService().ProgressLine(); }
  void DrawProgressLine(const std::string& line) override {
    text::CUIRenderText::GetInstance().RenderText(0, 440, line, 640, 0, 3);
  }
  void EndFrame() override {
    client::graphics::EndOrtho2D();
    client::graphics::EndPerspective3D();
  }
};

ClientLoginSceneServices g_clientLoginSceneServices;
ILoginSceneServices* g_loginSceneServices = &g_clientLoginSceneServices;

}  // namespace

int LoginWorldForLook(int look) {
  switch (look) {
    case 1:
      return -1;
    case 2:
      return 55;
    case 3:
      return 77;
    case 4:
      return 94;
    default:
      return 73;
  }
}

ILoginSceneServices& GetLoginSceneServices() { return *g_loginSceneServices; }
void SetLoginSceneServices(ILoginSceneServices* services) {
  g_loginSceneServices = services != nullptr ? services : &g_clientLoginSceneServices;
}

void InitLoginScene() {
  StartupTimer timer("LoginScene");
  WorldReady = true;
  ILoginSceneServices& services = GetLoginSceneServices();
  services.LoadSceneArt();
  const bool video = services.OpenBackgroundVideo();
  if (!video) {
    const int look = services.LoginSceneLook();
    ClientLogWrite("[LOGINVIDEO] off loginScene=%d\r\n", look);
    services.BuildLoginWorld(look);
  }
  services.CreateLoginWindows();
  services.ConnectToConnectServer();
  // A link that never answers is noticed by the frame's connection watch.
  ConnectionWatch = true;
  if (video) {
    services.PlayBackgroundVideo();
  } else {
    // The stage of look 1 and the full-height world of look 4 keep their camera.
    const int look = services.LoginSceneLook();
    if (look != 1 && look != 4) services.StartCameraTour(look == 3 ? 0 : 1);
  }
  services.PlayLoginMusic();
  ClientLogWrite("> Login Scene init success.\r\n");
}

void LoginSceneMoveStep() {
  if (!LoginSceneReady) {
    LoginSceneReady = true;
    InitLoginScene();
    GetLoginSceneServices().FocusMainWindow();
  }
  ILoginSceneServices& services = GetLoginSceneServices();
  if (services.BackgroundVideoOpen())
    services.AdvanceBackgroundVideo(client::runtime::GetClockService().FrameMs() * 0.001);
  services.UpdateWindows();
  services.TickUpdater();
  if (services.EscapePressed() && services.CanOpenSystemMenu()) services.OpenSystemMenu();
  if (LoginWaitCode() == kLoginAcceptedWaitCode) {
    ClientLogWrite("> Request Character list\r\n");
    services.StopCameraTour();
    CurrentSceneId = kSceneCharacterSelect;
    services.SendRequestCharacterList();
    services.ReleaseSceneArt();
    services.CloseBackgroundVideo();
  }
}

bool LoginSceneRenderStep() {
  if (!LoginSceneReady) return false;
  ILoginSceneServices& services = GetLoginSceneServices();
  services.BeginFrame();
  if (services.BackgroundVideoOpen()) services.DrawBackgroundVideo();
  else services.RenderSceneArt();
  const std::string line = services.UpdaterProgressLine();
  if (!line.empty()) services.DrawProgressLine(line);
  services.RenderWindows();
  services.EndFrame();
  return true;
}

}  // namespace qx::scenes
