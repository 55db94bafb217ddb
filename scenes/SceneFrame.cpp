/*
 * Runs one frame of the interactive scenes, from key states and the scene's move step through
 * clear, draw, screenshot and present to the limiter's wait and the main game's sounds. Windows,
 * world, chat and connection are reached through one service pointer that falls back to a null
 * object. A screenshot request, its path and its save fall at different points of the frame and
 * meet in globals. The move step may change the scene, so later steps read CurrentSceneId again
 * instead of keeping an early copy.
 */
#include "scenes/SceneFrame.h"

#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "app/FrameRateTarget.h"
#include "app/InputState.h"
#include "game/chat/ChatCommands.h"
#include "platform/ClientLog.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/ScreenshotNames.h"
#include "graphics/Screenshots.h"
#include "net/requests/ChatRequests.h"
#include "scenes/LoginScene.h"
#include "scenes/SceneHtmlUI.h"
#include "scenes/SceneInput.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/UIControl.h"
#include "world/PhysicsCloth.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace qx::scenes {

bool ScreenshotRequested = false;
std::string ScreenshotPath;
int AnimatedTexturePhase = 0;
int LogicTickCount = 0;
bool ConnectionWatch = false;
bool ConnectionLostShown = false;

namespace {

constexpr int kVirtualKeyPrintScreen = 0x2C;
constexpr int kVirtualKeyShift = 0x10;
constexpr int kScreenshotNoticeText = 459;
constexpr double kWindowTimerCapMs = 200.0;

class NullSceneFrameServices final : public ISceneFrameServices {
 public:
  void SciterHeartbeat() override {}
  // The timer, window and physics calls go to real singletons even here, so the login-flow windows
  // and the cloth keep running while no other service is registered.
  double TakeWindowTimerMs() override { return CUIMng::GetInstance().TakeFrameTimerMs(); }
  void UpdateWindows(double ms) override { CUIMng::GetInstance().Update(ms); }
  void MovePhysics(float step) override { world::CPhysicsManager::Instance().Step(step); }
  void RenderPhysics() override { world::CPhysicsManager::Instance().Render(); }
  void TickNoticeTimeout() override {}
  bool IsShuttingDown() override { return false; }
  void SweepUnusedTextures() override {}
  std::string ScreenshotNameTemplate() override { return {}; }
  std::string SelectedServerName() override { return {}; }
  std::string HeroName() override { return {}; }
  void AddChatNotice(const std::string&) override {}
  int LoginSceneBackground() override { return 0; }
  int CharacterSceneBackground() override { return 0; }
  void WorldClearColor(float rgb[3]) override { rgb[0] = rgb[1] = rgb[2] = 0.0f; }
  bool IsIconExportActive() override { return false; }
  void IconExportStep() override {}
  // Reporting a live connection keeps WatchConnection quiet while there is no service that could
  // know better.
  bool IsGameConnected() override { return true; }
  int ReconnectState() override { return 0; }
  void ShowServerLostMessageBox() override {}
  // No world: every world's sounds and tracks stop.
  WorldSoundState WorldSoundInputs() override {
    WorldSoundState none;
    none.world = -1;
    return none;
  }
  void RunEventMusicHooks() override {}
  void UpdateSound() override {}
};

NullSceneFrameServices g_nullFrameServices;
// Never null, because SetSceneFrameServices swaps null for the null object; callers dereference it
// without a check.
ISceneFrameServices* g_frameServices = &g_nullFrameServices;
void (*g_profilerReporter)() = nullptr;

void ReportFrameProfiler() {
  if (g_profilerReporter != nullptr) g_profilerReporter();
}

// Times the phases of the frame into the profiler record; reads no clock
// while profiling is off.
class PhaseClock {
 public:
  // The enabled flag is read once, so switching the profiler during a frame takes effect with the
  // next frame's clock and no phase is measured from an unset start.
  explicit PhaseClock(client::FrameProfilerConfig& profiler) : profiler_(profiler), on_(profiler.enabled) {
    if (on_) last_ = client::ProfilerNowNs();
  }
  void AddTo(client::FrameAccumulator slot) {
    if (!on_) return;
    const int64_t now = client::ProfilerNowNs();
    // Nanoseconds become milliseconds and are added to what the slot holds: 2,500,000 ns adds 2.5.
    profiler_.At(slot) += static_cast<double>(now - last_) / 1e6;
    // Moving the mark forward charges the next AddTo only with the time since this one, so phases
    // never overlap.
    last_ = now;
  }
  // Moves the mark without charging any slot, which leaves the work since the last mark out of the
  // profile.
  void Restart() {
    if (on_) last_ = client::ProfilerNowNs();
  }

 private:
  client::FrameProfilerConfig& profiler_;
  bool on_;
  int64_t last_ = 0;
};

// A key counts as pressed in its first frame and as repeating while it stays down, so both states
// are needed to see a held Shift.
bool ShiftHeld() { return ui::IsKeyPress(kVirtualKeyShift) || ui::IsKeyRepeat(kVirtualKeyShift); }

// The service fills only the first three floats; alpha keeps the 1 set here.
void ChooseClearColor(ISceneFrameServices& services, float rgba[4]) {
  rgba[0] = rgba[1] = rgba[2] = 0.0f;
  rgba[3] = 1.0f;
  if (CurrentSceneId == kSceneMainGame) {
    services.WorldClearColor(rgba);
  } else if (CurrentSceneId == kSceneLogin && services.LoginSceneBackground() == 3) {
    rgba[0] = rgba[1] = rgba[2] = 0.6953125f;
  }
}

// Sets ScreenshotPath as well as returning the notice, so it must run before SaveScreen, which
// takes its path from that global.
std::string BuildScreenshotNotice(ISceneFrameServices& services) {
  const std::string nameTemplate = services.ScreenshotNameTemplate();
  ScreenshotPath = client::graphics::FormatScreenshotName(
      client::graphics::BuildScreenshotPath(nameTemplate.empty() ? nullptr : nameTemplate.c_str()),
      client::graphics::CurrentScreenshotTime(), client::graphics::GetScreenshotCounter());
  // With an error code the call does not throw; a folder that could not be made shows up later as
  // a failed save.
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(ScreenshotPath).parent_path(), error);
  // Both texts come from files, so they go through the checked filler and
  // never through printf.
  std::string notice = text::FormatTextArgs(text::GetGlobalText(kScreenshotNoticeText), {ScreenshotPath});
  // The names are passed as arguments, not joined into the format. With the null service both are
  // empty and the suffix reads " [ / ]".
  notice += text::FormatTextArgs(" [%s / %s]", {services.SelectedServerName(), services.HeroName()});
  return notice;
}

// Does nothing while the reconnect window waits (state 1) but asks again next frame, so a
// reconnect that is given up still leads to the message.
void WatchConnection(ISceneFrameServices& services) {
  if (CurrentSceneId != kSceneMainGame || !ConnectionWatch || ConnectionLostShown) return;
  if (services.IsGameConnected() || services.ReconnectState() == 1) return;
  // Without this latch the message box would be opened again on every frame the connection stays
  // down.
  ConnectionLostShown = true;
  ::ClientLogWrite("> Connection closed. ");
  ::LogTimestamp(true);
  services.ShowServerLostMessageBox();
}

}  // namespace

ISceneFrameServices& GetSceneFrameServices() { return *g_frameServices; }

void SetFrameProfilerReporter(void (*reporter)()) { g_profilerReporter = reporter; }
void SetSceneFrameServices(ISceneFrameServices* services) { g_frameServices = services ? services : &g_nullFrameServices; }
bool SceneFrameServicesRegistered() { return g_frameServices != &g_nullFrameServices; }

void MainFrameTick() {
  // Held for the whole frame: a service registered during the move step is first used by the next
  // frame, and the old one must live until this one ends.
  ISceneFrameServices& services = *g_frameServices;
  client::FrameProfilerConfig& profiler = client::GetFrameProfilerConfig();
  client::SDKChrono& clock = client::SDKChrono::Instance();
  namespace graphics = client::graphics;

  // The frame loop has stamped the frame start, opened the profiled frame and
  // run the spike check before the scene tick.
  if (profiler.enabled) profiler.fpsLimit = client::GetTargetFrameRate();
  PhaseClock phases(profiler);
  // Only a login picture drawn like the last stays in the state its draw
  // kept; every other frame draws in the game's own.
  if (CurrentSceneId != kSceneLogin) GetSceneOverlayServices().ReleaseInterfaceUnderlayState();

  // Returns before the clock tick, the input, the move step and the limiter, so only the clear and
  // the present are measured.
  if (profiler.emptyFrame) {
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    graphics::SetGraphicsClearColor(black);
    graphics::ClearGraphics(graphics::kClearColor | graphics::kClearDepth);
    phases.AddTo(client::kDrawMs);
    graphics::PresentGraphics();
    phases.AddTo(client::kSwapMs);
    ReportFrameProfiler();
    return;
  }

  clock.Tick();
  services.SciterHeartbeat();
  // Must come before UpdateSceneInput and the move step, since the mouse buttons are read from
  // this table.
  ui::UpdateKeyStates();
  if (CurrentSceneId == kSceneLogin || CurrentSceneId == kSceneCharacterSelect) {
    // Taking the timer also resets it, so time above the cap is dropped, not carried over: after a
    // 1500 ms stall the windows advance by 200 ms.
    const double ms = std::min(services.TakeWindowTimerMs(), kWindowTimerCapMs);
    UpdateSceneInput();
    services.UpdateWindows(ms);
  }

  // Cleared before the move step so that last frame's owner does not carry over into this one.
  ui::MouseOwnerControlId = 0;
  MoveCurrentScene();
  // Repeated because the move step may just have left the login scene, which the check at the top
  // of the frame could not see.
  if (CurrentSceneId != kSceneLogin) GetSceneOverlayServices().ReleaseInterfaceUnderlayState();
  services.MovePhysics(0.005f);
  services.TickNoticeTimeout();

  if (client::GetInputState().TakeKeyPressed(kVirtualKeyPrintScreen) || ui::IsKeyPress(kVirtualKeyPrintScreen))
    ScreenshotRequested = true;

  // These advance with logic ticks, not with drawn frames. The texture phase stays within 0 to 31:
  // after 31 comes (31 + 1) % 32 = 0.
  if (clock.IsLogicTick()) {
    network::TickChatFloodCounter();
    game::TickMacroCooldown();
    AnimatedTexturePhase = (AnimatedTexturePhase + 1) % 32;
    ++LogicTickCount;
  }

  if (services.IsShuttingDown()) {
    phases.AddTo(client::kUpdateMs);
    ReportFrameProfiler();
    return;
  }
  // Closes the update phase here; the texture sweep, the notice and the clear that follow are
  // charged to no phase, as the clock restarts before the draw.
  phases.AddTo(client::kUpdateMs);
  services.SweepUnusedTextures();

  std::string notice;
  // Read once, so the two places that may add the notice agree and it is added at most once per
  // picture.
  const bool shift = ShiftHeld();
  if (ScreenshotRequested) {
    notice = BuildScreenshotNotice(services);
    // Without Shift the notice is in the chat before the picture, so the
    // picture shows it.
    if (!shift) services.AddChatNotice(notice);
  }

  // A login picture that stands stays on the window as it is: no clear, no
  // draw and no present; the limiter still paces the frame. A login picture
  // drawn anew is cleared by the scene's own frame start, after its pass set-up.
  const bool pictureStands = CurrentSceneId == kSceneLogin && LoginScenePictureStands();
  if (!pictureStands && CurrentSceneId != kSceneLogin) {
    float clearColor[4];
    ChooseClearColor(services, clearColor);
    graphics::SetGraphicsClearColor(clearColor);
    graphics::ClearGraphics(graphics::kClearColor | graphics::kClearDepth);
  }

  phases.Restart();
  // A standing picture skips the render step; a false result also skips the flush, the save and
  // the present.
  const bool rendered = !pictureStands && RenderCurrentScene();
  phases.AddTo(client::kDrawMs);
  services.RenderPhysics();
  phases.AddTo(client::kPhysicsMs);

  if (rendered) {
    graphics::FlushGraphics();
    phases.AddTo(client::kGlStateMs);
    if (services.IsIconExportActive()) services.IconExportStep();
    if (ScreenshotRequested) {
      // With Shift held the notice is added only after a successful save, which keeps it out of
      // the picture.
      if (!graphics::SaveScreen(ScreenshotPath))
        ::ClientLogWrite("SaveScreen failed: %s\r\n", ScreenshotPath.c_str());
      else if (shift)
        services.AddChatNotice(notice);
    }
    // Dropped even when the save failed, so a failure is not retried on each following frame.
    ScreenshotRequested = false;
    phases.Restart();
    graphics::PresentGraphics();
    phases.AddTo(client::kSwapMs);
  } else {
    // A request made in a frame that draws nothing is dropped instead of waiting for a later
    // picture.
    ScreenshotRequested = false;
  }

  phases.Restart();
  // A login picture that stands until the video's next one needs none of the
  // frames between: the wait goes through them unless input comes.
  if (CurrentSceneId == kSceneLogin) clock.WaitForFramesOrInput(LoginSceneFramesStanding(clock.TargetFramePeriodMs()));
  else clock.WaitForNextFrame();
  phases.AddTo(client::kSleepMs);
  ReportFrameProfiler();

  // The shutdown return above comes first, so a connection closed while the client quits raises no
  // message.
  WatchConnection(services);
  if (CurrentSceneId == kSceneMainGame) {
    services.UpdateSound();
    UpdateWorldSounds(services.WorldSoundInputs());
    services.RunEventMusicHooks();
  }
}

}  // namespace qx::scenes
