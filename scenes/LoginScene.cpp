#include "scenes/LoginScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/WindowActivity.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "graphics/BackendImageShortcuts.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/ModelColor.h"
#include "graphics/RenderPasses.h"
#include "graphics/UIOrigin.h"
#include "net/requests/CharacterRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/ServiceShortcuts.h"
#include "scenes/LoadingScreen.h"
#include "scenes/LoginSceneWorld.h"
#include "scenes/SceneCamera.h"
#include "scenes/SceneCameraServices.h"
#include "scenes/SceneFrame.h"
#include "scenes/SceneHtmlUI.h"
#include "scenes/SceneState.h"
#include "scenes/SceneVideoPlayer.h"
#include "scenes/SceneWorldView.h"
#include "scenes/UIMng.h"
#include "scenes/UpdaterService.h"
#include "scenes/VideoCoverRect.h"
#include "scenes/login/LoginWin.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "text/UIRenderText.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/Weather.h"
#include "world/CameraTour.h"
#include "world/CharacterLookup.h"
#include "world/Input.h"
#include "world/RuntimeSystems.h"
#include "world/SceneAssets.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterPass.h"
#include "world/fx/ParticlePool.h"

namespace qx::scenes {

namespace {

constexpr int kLoginEscapeKey = 27;
constexpr int kSystemMenuSound = 25;
constexpr const char* kLoginMusic = "data\\music\\login_theme.mp3";
// The message window's connection error: its OK ends the game.
constexpr int kConnectionErrorPopup = 112;

// The client's own services: the scene art of the configured login look, the
// login-flow window manager and the login window's connect-server road.
class ClientLoginSceneServices final : public ILoginSceneServices {
 public:
  void LoadSceneArt() override { world::LoadLoginSceneAssets(); }
  bool OpenBackgroundVideo() override {
    SceneVideoPlayer& video = GetSceneVideoPlayer();
    if (!video.Open(kLoginVideoPath)) return false;
    video.SetLoop(true);
    return true;
  }
  void PlayBackgroundVideo() override { GetSceneVideoPlayer().Play(); }
  int LoginSceneLook() override { return world::LoginSceneLook(); }
  // Look 1 builds its stage in an empty world; the others load their world.
  void BuildLoginWorld(int look) override {
    look_ = look;
    world::CMapManager& maps = world::GetMapManager();
    maps.WorldActive = LoginWorldForLook(look);
    worldLoaded_ = maps.WorldActive >= 0 && maps.LoadTerrainFiles();
    if (look == 1) BuildLoginStage();
    else LoadLoginWorldOverlays(look);
  }
  // The tour worlds walk the camera along their tour file; with fewer than
  // two waypoints the drift moves the camera instead.
  void StartCameraTour(int firstWaypoint) override {
    world::CameraTour& tour = world::GetCameraTour();
    const float origin[3] = {};
    tour.Start(world::Hero != nullptr ? world::Hero->Object.Position : origin, 1000.0f);
    tour.Begin(1, false, firstWaypoint);
  }
  void StopCameraTour() override {
    world::GetCameraTour().Begin(0, false, 0);
    GetSceneCameraServices().Tour().active = false;
  }
  void MoveLoginWorld(int look) override {
    // The tour walks in the render's scene camera step (its controller update).
    if (look != 1 && worldLoaded_) world::CopyLitLightToFrameLight();
    world::MoveCharacters();
    MoveSceneCompanions();
    if (look != 1 && worldLoaded_) world::effects::UpdateLeaves();
    world::fx::UpdateParticles();
  }
  bool DriftCamera() override { return DriftSceneCamera(GetSceneCameraServices().Tour().active); }
  void PlaySound(int sound) override { audio::PlaySoundEffect(sound); }
  bool BackgroundVideoOpen() override { return GetSceneVideoPlayer().IsOpen(); }
  bool AdvanceBackgroundVideo(double seconds) override { return GetSceneVideoPlayer().Update(seconds); }
  double SecondsToNextVideoPicture() override { return GetSceneVideoPlayer().SecondsToNextPicture(); }
  uint32_t WindowActivity() override { return client::WindowActivityCount(); }
  void CreateLoginWindows() override { CUIMng::GetInstance().CreateLoginWindows(); }
  void ConnectToConnectServer() override { GetLoginRequestSender().ReturnToConnectServer(); }
  void PlayLoginMusic() override { audio::PlayMusicTrack(kLoginMusic); }
  void FocusMainWindow() override { client::platform::FocusMainWindow(); }
  void TickUpdater() override { GetUpdaterService().Tick(); }
  std::string UpdaterFailure() override { return GetUpdaterService().FailureMessage(); }
  void ShowUpdaterFailure(const std::string& message) override {
    CUIMng::GetInstance().PopUpMsgWin(kConnectionErrorPopup, message.c_str());
  }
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
  void CloseBackgroundVideo() override { GetSceneVideoPlayer().Close(); }
  void BeginFrame() override {
    client::graphics::BeginPerspective3D(0, 0, 640, 480, true);
    perspectiveBegun_ = true;
    ClearFrame();
  }
  // The offered video's picture is 2D alone: its pass begins in
  // OfferVideoUnderInterface. A 3D pass begun here would only set a viewport
  // of its own on the window for the 2D pass to set back at once, and each
  // viewport change on the window has a software driver under X ask the X
  // server for the window's size at the next draw.
  void BeginFrameUncleared() override { perspectiveBegun_ = false; }
  void DrawBackgroundVideo() override {
    const SceneVideoPlayer& video = GetSceneVideoPlayer();
    const VideoCoverRect rect = VideoRect(video);
    client::graphics::BeginOrtho2D();
    client::graphics::ModelColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    passBegun_ = true;
    video.Draw(rect.x, rect.y, rect.width, rect.height);
  }
  bool OfferVideoUnderInterface() override {
    const SceneVideoPlayer& video = GetSceneVideoPlayer();
    const uint32_t texture = client::graphics::BackendImageTexture(video.Image());
    const float width = static_cast<float>(client::WindowPixelWidth);
    const float height = static_cast<float>(client::WindowPixelHeight);
    // The interface's layer spans the window from its corner.
    const bool offerable = texture != 0 && width > 0.0f && height > 0.0f &&
                           client::graphics::GetUIOriginPixelX() == 0.0f && client::graphics::GetUIOriginPixelY() == 0.0f;
    const VideoCoverRect rect = VideoRect(video);
    // The rest of the frame draws in the video's pass either way; a kept
    // picture's pass is the state its last draw left, which a pass begun
    // here would change (a matrix or a colour changed makes the driver
    // validate its state at the next draw, and ask X for the window's size).
    if (!passKept_) {
      client::graphics::BeginOrtho2D();
      client::graphics::ModelColor4f(1.0f, 1.0f, 1.0f, 1.0f);
      passBegun_ = true;
    }
    if (offerable && GetSceneOverlayServices().OfferInterfaceUnderlay(texture, rect.x / width, rect.y / height,
                                                                      rect.width / width, rect.height / height))
      return true;
    if (!passBegun_) {
      GetSceneOverlayServices().ReleaseInterfaceUnderlayState();
      client::graphics::BeginOrtho2D();
      client::graphics::ModelColor4f(1.0f, 1.0f, 1.0f, 1.0f);
      passBegun_ = true;
    }
    ClearFrame();
    video.Draw(rect.x, rect.y, rect.width, rect.height);
    return false;
  }
  bool TakeVideoUnderInterfaceDrawn() override { return GetSceneOverlayServices().TakeInterfaceUnderlayDrawn(); }
  bool PictureStateKept() override { return GetSceneOverlayServices().InterfaceUnderlayStateKept(); }
  void ReleasePictureState() override { GetSceneOverlayServices().ReleaseInterfaceUnderlayState(); }
  void SetPassKept(bool kept) override { passKept_ = kept; }
  void RenderSceneArt() override { RenderLoginBackground(look_, worldLoaded_); }
  void RenderWindows() override { RenderSceneHtmlUI(); }
  void SetInterfaceLayer(SceneInterfaceLayer use) override { GetSceneOverlayServices().SetInterfaceLayer(use); }
  std::string UpdaterProgressLine() override { return GetUpdaterService().ProgressLine(); }
  void DrawProgressLine(const std::string& line) override {
    text::CUIRenderText::GetInstance().RenderText(0, 440, line, 640, 0, 3);
  }
  void EndFrame() override {
    // The scene art's pass ends here too.
    if (passBegun_ || !passKept_) client::graphics::EndOrtho2D();
    if (perspectiveBegun_) client::graphics::EndPerspective3D();
    perspectiveBegun_ = false;
    passBegun_ = false;
    passKept_ = false;
  }

 private:
  static void ClearFrame() {
    static constexpr float kBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    client::graphics::SetGraphicsClearColor(kBlack);
    client::graphics::ClearGraphics(client::graphics::kClearColor | client::graphics::kClearDepth);
  }
  static VideoCoverRect VideoRect(const SceneVideoPlayer& video) {
    return CoverWindowWithVideo(static_cast<int>(client::WindowPixelWidth), static_cast<int>(client::WindowPixelHeight),
                                video.Width(), video.Height());
  }

  int look_ = 0;
  bool worldLoaded_ = false;
  bool perspectiveBegun_ = false;
  // The picture's 2D pass: begun here, or the kept state instead.
  bool passBegun_ = false;
  bool passKept_ = false;
};

ClientLoginSceneServices g_clientLoginSceneServices;
// Unset, the scene runs on the client's own services all the same.
ILoginSceneServices* g_loginSceneServices = nullptr;

// What the last drawn picture of the video showed. The frame limiter paces
// every frame; one that changes none of this keeps that picture on the
// window instead of drawing and presenting the same again.
struct LoginPicture {
  bool shown = false;
  bool videoFrameCame = false;  // a new video frame is up since
  uint32_t activity = 0;        // the window activity count then
  std::string progressLine;
  double msSinceShown = 0.0;
};
LoginPicture g_picture;
// When the documents over the video were last drawn afresh. Between two
// video pictures they mostly stand still: the frames in between lay the kept
// documents over the new picture again, until input reaches the window or a
// document changes on its own (a new server list, the caret's blink: the
// interface sees that itself).
struct LoginInterface {
  bool drawn = false;
  uint32_t activity = 0;
};
LoginInterface g_interface;
// The updater failure the player was last told of (empty: none since the check began again).
std::string g_toldUpdaterFailure;
// The windows step on their own (a caret blinks) as well: at most this long
// between two pictures, should the video stall.
constexpr double kLoginPictureStaleMs = 100.0;
// The most frames the loop waits through at once (the limit above allows six at 60 a second).
constexpr double kMostFramesStanding = 8.0;
// After a picture whose video the interface did not draw under its layer
// (something came over the video first, or the interface drew nothing), the
// video is drawn on its own for this many pictures before it is offered again.
constexpr int kPicturesWithoutTheOffer = 100;
int g_picturesWithoutTheOffer = 0;

// One picture: the frame cleared, the video (offered to lie under the
// interface in one draw with its layer, or drawn on its own) or the scene
// art, the updater's line and the windows. False when the offered video was
// not drawn: the picture then lacks it and is drawn again without the offer.
bool DrawLoginPicture(ILoginSceneServices& services, const std::string& line, SceneInterfaceLayer layer,
                      bool offerVideo, bool passKept = false) {
  const bool offering = services.BackgroundVideoOpen() && offerVideo && line.empty();
  passKept = passKept && offering;
  if (!passKept) services.ReleasePictureState();
  services.SetPassKept(passKept);
  // The offered video, drawn under the interface, is the picture's first
  // draw and covers every pixel of the window opaquely, and nothing of the
  // login picture tests depth: a clear before it would only be painted over.
  // An offer the interface refuses clears there; one it takes but leaves
  // undrawn has the picture drawn again, cleared.
  if (offering) services.BeginFrameUncleared();
  else services.BeginFrame();
  bool offered = false;
  if (services.BackgroundVideoOpen()) {
    if (offering) offered = services.OfferVideoUnderInterface();
    else services.DrawBackgroundVideo();
  } else {
    services.RenderSceneArt();
  }
  if (!line.empty()) services.DrawProgressLine(line);
  services.SetInterfaceLayer(layer);
  services.RenderWindows();
  services.SetInterfaceLayer(SceneInterfaceLayer::kNone);
  const bool drawn = offered && services.TakeVideoUnderInterfaceDrawn();
  // A kept picture holds only when its draws kept the state again.
  const bool whole = passKept ? drawn && services.PictureStateKept() : !offered || drawn;
  services.EndFrame();
  return whole;
}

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

ILoginSceneServices& GetLoginSceneServices() { return g_loginSceneServices != nullptr ? *g_loginSceneServices : g_clientLoginSceneServices; }
ILoginSceneServices& GetClientLoginSceneServices() { return g_clientLoginSceneServices; }
void SetLoginSceneServices(ILoginSceneServices* services) { g_loginSceneServices = services; }
bool LoginSceneServicesRegistered() { return g_loginSceneServices != nullptr; }

void InitLoginScene() {
  StartupTimer timer("LoginScene");
  g_picture = LoginPicture{};
  g_interface = LoginInterface{};
  g_picturesWithoutTheOffer = 0;
  g_toldUpdaterFailure.clear();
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
  ResetLoginLogoFade();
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
  if (services.BackgroundVideoOpen()) {
    const double frameMs = client::runtime::GetClockService().FrameMs();
    if (services.AdvanceBackgroundVideo(frameMs * 0.001)) g_picture.videoFrameCame = true;
    g_picture.msSinceShown += frameMs;
  } else {
    const int look = services.LoginSceneLook();
    services.MoveLoginWorld(look);
    if (services.DriftCamera() && look == 1) services.PlaySound(kLoginDriftSound);
  }
  // The frame tick has updated the windows already: a second update would
  // flip the Escape parity back and reopen the menu an Escape just closed.
  services.TickUpdater();
  // A failed check brings no server list, so no window of the login flow
  // shows and Escape opens nothing: the failure gets the message window,
  // whose OK ends the game (started again, it checks again).
  const std::string failure = services.UpdaterFailure();
  if (failure != g_toldUpdaterFailure && !failure.empty()) services.ShowUpdaterFailure(failure);
  g_toldUpdaterFailure = failure;
  if (services.EscapePressed() && services.CanOpenSystemMenu()) services.OpenSystemMenu();
  if (LoginWaitCode() == kLoginAcceptedWaitCode) {
    ClientLogWrite("> Request Character list\r\n");
    services.StopCameraTour();
    CurrentSceneId = kSceneCharacterSelect;
    services.SendRequestCharacterList();
    services.ReleaseSceneArt();
    services.CloseBackgroundVideo();
    services.ReleasePictureState();
  }
}

bool LoginScenePictureStands() {
  if (!LoginSceneReady) return false;
  ILoginSceneServices& services = GetLoginSceneServices();
  // The world of the look moves every frame; the video's picture stands
  // between its frames.
  return services.BackgroundVideoOpen() && g_picture.shown && !g_picture.videoFrameCame &&
         services.WindowActivity() == g_picture.activity && services.UpdaterProgressLine() == g_picture.progressLine &&
         g_picture.msSinceShown < kLoginPictureStaleMs;
}

int LoginSceneFramesStanding(double periodMs) {
  if (!(periodMs > 0.0) || !LoginScenePictureStands() || !g_picture.progressLine.empty()) return 1;
  const double videoMs = 1000.0 * GetLoginSceneServices().SecondsToNextVideoPicture();
  if (!(videoMs > 0.0)) return 1;
  const double ms = std::min(videoMs, kLoginPictureStaleMs - g_picture.msSinceShown);
  // The frame that brings the picture is the first whose time reaches it;
  // a hair below a whole period still counts as that period.
  const double frames = std::ceil(ms / periodMs - 1e-3);
  return frames > 1.0 ? static_cast<int>(std::min(frames, kMostFramesStanding)) : 1;
}

bool LoginSceneRenderStep() {
  if (!LoginSceneReady) return false;
  ILoginSceneServices& services = GetLoginSceneServices();
  if (LoginScenePictureStands()) return false;
  const std::string line = services.UpdaterProgressLine();
  g_picture = LoginPicture{true, false, services.WindowActivity(), line, 0.0};
  SceneInterfaceLayer layer = SceneInterfaceLayer::kNone;
  if (services.BackgroundVideoOpen()) {
    const uint32_t activity = services.WindowActivity();
    const bool stands = g_interface.drawn && activity == g_interface.activity;
    layer = stands ? SceneInterfaceLayer::kReuse : SceneInterfaceLayer::kDraw;
    if (!stands) g_interface = LoginInterface{true, activity};
  }
  if (g_picturesWithoutTheOffer > 0) --g_picturesWithoutTheOffer;
  const bool offer = g_picturesWithoutTheOffer == 0;
  // A picture like the last, whose draws kept their state, is drawn in it;
  // when it turns out otherwise (the layer drawn afresh, something drawn
  // beside), it is drawn again with a pass of its own.
  if (offer && layer == SceneInterfaceLayer::kReuse && services.PictureStateKept() &&
      DrawLoginPicture(services, line, layer, true, true))
    return true;
  if (!DrawLoginPicture(services, line, layer, offer)) {
    g_picturesWithoutTheOffer = kPicturesWithoutTheOffer;
    DrawLoginPicture(services, line, layer, false);
  }
  return true;
}

}  // namespace qx::scenes
