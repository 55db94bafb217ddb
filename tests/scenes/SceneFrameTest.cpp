// The scene frame against recording scene steps and frame services, on a
// headless device and a driven clock.
#include "scenes/SceneFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "app/InputState.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/HeadlessGraphicsContext.h"
#include "platform/ClientLogFile.h"
#include "scenes/SceneState.h"
#include "text/GlobalText.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingSceneSteps.h"
#include "tests/support/TempGameFolder.h"
#include "ui/kit/KeyStates.h"

namespace qx::scenes {
namespace {

namespace graphics = client::graphics;
using Log = std::vector<std::string>;

// Stands in for the services that the frame calls. It installs itself when built and takes itself
// out when destroyed, so it has to live for as long as frames run. Calls that do something write
// their name to the log, while most plain queries only return a value. The scene steps write to
// the same log, which is what makes the order between the two visible.
class RecordingFrameServices final : public ISceneFrameServices {
 public:
  explicit RecordingFrameServices(Log& log) : log_(log) { SetSceneFrameServices(this); }
  ~RecordingFrameServices() override { SetSceneFrameServices(nullptr); }

  // Tests set these fields before a frame to choose what the services report.
  double windowTimerMs = 16.0;
  bool connected = true;
  int reconnectState = 0;
  bool renderSeesNotice = false;
  // The time passed to UpdateWindows in each call, after the frame has limited it.
  std::vector<double> windowMs;
  Log notices;

  void SciterHeartbeat() override { log_.push_back("SciterHeartbeat"); }
  // Returns the same value on each call; unlike a real timer, nothing is used up by taking it.
  double TakeWindowTimerMs() override { return windowTimerMs; }
  void UpdateWindows(double ms) override {
    log_.push_back("UpdateWindows");
    windowMs.push_back(ms);
  }
  void MovePhysics(float) override { log_.push_back("MovePhysics"); }
  void RenderPhysics() override { log_.push_back("RenderPhysics"); }
  void TickNoticeTimeout() override { log_.push_back("TickNoticeTimeout"); }
  bool IsShuttingDown() override { return false; }
  void SweepUnusedTextures() override { log_.push_back("SweepUnusedTextures"); }
  // An empty template selects the default name, which the tests recognise by "Screen(".
  std::string ScreenshotNameTemplate() override { return {}; }
  // Together with the hero name this forms the " [Room 1 / Hero]" ending of a screenshot notice.
  std::string SelectedServerName() override { return "Room 1"; }
  std::string HeroName() override { return "Hero"; }
  void AddChatNotice(const std::string& text) override {
    log_.push_back("AddChatNotice");
    notices.push_back(text);
  }
  int LoginSceneBackground() override { return 0; }
  int CharacterSceneBackground() override { return 0; }
  void WorldClearColor(float rgb[3]) override { rgb[0] = rgb[1] = rgb[2] = 0.25f; }
  bool IsIconExportActive() override { return false; }
  void IconExportStep() override {}
  bool IsGameConnected() override { return connected; }
  int ReconnectState() override { return reconnectState; }
  void ShowServerLostMessageBox() override { log_.push_back("ShowServerLostMessageBox"); }
  WorldSoundState WorldSoundInputs() override {
    log_.push_back("WorldSoundInputs");
    return {};
  }
  void RunEventMusicHooks() override { log_.push_back("RunEventMusicHooks"); }
  void UpdateSound() override { log_.push_back("UpdateSound"); }

 private:
  Log& log_;
};

// Gives each test a log file, a fake clock, recorded steps and services, and a headless device
// that counts presents. Much of what a frame uses is global, so the constructor puts it into a
// known state and the destructor puts it back.
class SceneFrameTest : public ::testing::Test {
 protected:
  SceneFrameTest() : app_(test::AppSlot::kRegister), services_(log_) {
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    client::ReloadFrameProfilerConfig();
    client::ResetInput();
    ui::GetKeyStateTable().fill(0);
    steps_.onStep = [this](const std::string& step) { log_.push_back(step); };
    // The factory has to be in place before CreateDevice, which uses it to make the device.
    graphics::GraphicsPresenter::SetDeviceFactory([] { return std::make_unique<graphics::HeadlessGraphicsContext>(); });
    graphics::GraphicsPresenter::CreateDevice(graphics::GraphicsDeviceDesc{});
    client::ResetFrameClock();
  }
  ~SceneFrameTest() override {
    // The headless frame saves its pictures next to the executable.
    std::error_code error;
    if (!ScreenshotPath.empty()) std::filesystem::remove(ScreenshotPath, error);
    ScreenshotPath.clear();
    graphics::GraphicsPresenter::DestroyDevice();
    graphics::GraphicsPresenter::SetDeviceFactory(nullptr);
    CurrentSceneId = kSceneNone;
    ConnectionWatch = ConnectionLostShown = false;
    ScreenshotRequested = false;
    client::ResetInput();
    ui::GetKeyStateTable().fill(0);
    // Set by one test; left on, it would make later frames skip their scene steps.
    client::GetFrameProfilerConfig().emptyFrame = false;
    ::ClientLogClose();
  }

  int Presents() const {
    // The cast holds because the factory set in the constructor makes only headless contexts.
    return static_cast<graphics::HeadlessGraphicsContext*>(graphics::GraphicsPresenter::Device())->PresentCount();
  }
  // Adds up the three ways the clock can wait, so zero means that the limiter did not wait at all.
  size_t Waits() const { return clock_.sleepTargets.size() + clock_.pauses + clock_.yields; }
  std::string ErrorLog() { return folder_.ReadText("QxError.log"); }
  void PressPrintScreen(bool shift) {
    // Released first, so that the key counts as newly pressed even if an earlier call left it
    // down.
    client::GetInputState().SetKey(0x2C, false);
    client::GetInputState().SetKey(0x2C, true);
    if (shift) client::GetInputState().SetKey(0x10, true);
  }
  // Index of the step in the log, or -1.
  int At(const std::string& step) const {
    // Finds the first occurrence only; tests that run several frames and care about repeats count
    // the entries instead.
    const auto found = std::find(log_.begin(), log_.end(), step);
    return found == log_.end() ? -1 : static_cast<int>(found - log_.begin());
  }

  test::TempGameFolder folder_;
  test::FakeClockSource clock_;
  test::FakePlatformApp app_;
  // Declared before the services, which keep a reference to it and must be destroyed first.
  Log log_;
  test::RecordingSceneSteps steps_;
  RecordingFrameServices services_;
};

TEST_F(SceneFrameTest, LoginFrameRunsItsPhasesInOrderAndPresentsOnce) {
  CurrentSceneId = kSceneLogin;
  // Longer than the windows may be given in one frame: 750 ms arrives as 200.
  services_.windowTimerMs = 750.0;
  MainFrameTick();
  // Compares the whole log, so an extra or repeated step fails as well as a wrong order.
  EXPECT_EQ(log_, (Log{"SciterHeartbeat", "UpdateWindows", "MoveLoginScene", "MovePhysics",
                       "TickNoticeTimeout", "SweepUnusedTextures", "RenderLoginScene", "RenderPhysics"}));
  EXPECT_EQ(services_.windowMs, (std::vector<double>{200.0}));
  EXPECT_EQ(Presents(), 1);
}

// Runs without the fixture, so no recording steps or services are installed and the scenes must
// manage without them. It calls ProcessCurrentScene directly, with the device set up and taken
// down by hand.
TEST(SceneFrameNullSteps, TheTitleHandsOverToTheLoginSceneWhichPresentsEmptyFrames) {
  test::FakeClockSource clock;
  graphics::GraphicsPresenter::SetDeviceFactory([] { return std::make_unique<graphics::HeadlessGraphicsContext>(); });
  graphics::GraphicsPresenter::CreateDevice(graphics::GraphicsDeviceDesc{});
  CurrentSceneId = kSceneTitle;
  auto* device = static_cast<graphics::HeadlessGraphicsContext*>(graphics::GraphicsPresenter::Device());
  ProcessCurrentScene();
  EXPECT_EQ(CurrentSceneId, kSceneLogin);
  // The title step presents its own loading frames; the login frame is one more.
  const int afterTitle = device->PresentCount();
  ProcessCurrentScene();
  EXPECT_EQ(device->PresentCount(), afterTitle + 1);
  graphics::GraphicsPresenter::DestroyDevice();
  graphics::GraphicsPresenter::SetDeviceFactory(nullptr);
  CurrentSceneId = kSceneNone;
}

TEST_F(SceneFrameTest, MainFrameSkipsTheWindowsAndEndsWithTheWorldSounds) {
  CurrentSceneId = kSceneMainGame;
  MainFrameTick();
  EXPECT_EQ(At("UpdateWindows"), -1);
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_.back(), "RunEventMusicHooks");
}

TEST_F(SceneFrameTest, TheSoundTickRunsOnceInEveryFrameOfTheMainSceneOnly) {
  struct Case {
    const char* what;
    int scene;
    long ticks;
  };
  for (const Case& c : {Case{"the main scene", kSceneMainGame, 2}, Case{"the login scene", kSceneLogin, 0},
                        Case{"the character scene", kSceneCharacterSelect, 0}}) {
    // The log is shared by all three cases, so it is emptied to count only this case's two frames.
    log_.clear();
    CurrentSceneId = c.scene;
    MainFrameTick();
    // Set again so that the second frame runs the intended scene even if the first one changed it.
    CurrentSceneId = c.scene;
    MainFrameTick();
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "UpdateSound"), c.ticks) << c.what;
  }
  CurrentSceneId = kSceneNone;
}

TEST_F(SceneFrameTest, AMoveThatChangesTheSceneRendersTheNewSceneThisFrame) {
  CurrentSceneId = kSceneLogin;
  // Replaces the fixture's callback, so it has to write the log itself as well.
  steps_.onStep = [this](const std::string& step) {
    log_.push_back(step);
    // The change falls between move and render, so the frame must read the scene again before it
    // renders.
    if (step == "MoveLoginScene") CurrentSceneId = kSceneCharacterSelect;
  };
  MainFrameTick();
  EXPECT_NE(At("RenderCharacterScene"), -1);
  EXPECT_EQ(At("RenderLoginScene"), -1);
}

TEST_F(SceneFrameTest, AFalseRenderPresentsNothingButTheLimiterStillWaits) {
  CurrentSceneId = kSceneMainGame;
  steps_.renderResult = false;
  MainFrameTick();
  MainFrameTick();
  EXPECT_EQ(Presents(), 0);
  // A frame that presents nothing is still paced; otherwise a scene that keeps returning false
  // would spin at full speed.
  EXPECT_GT(Waits(), 0u);
}

TEST_F(SceneFrameTest, EmptyFrameDiagnosticRunsNoSceneStepAndNoWait) {
  CurrentSceneId = kSceneLogin;
  client::GetFrameProfilerConfig().emptyFrame = true;
  MainFrameTick();
  MainFrameTick();
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(Presents(), 2);
  // The empty frame measures presenting alone, so the limiter is left out too, although two frames
  // run back to back.
  EXPECT_EQ(Waits(), 0u);
}

TEST_F(SceneFrameTest, PrintScreenWithoutShiftPutsTheNoticeBeforeThePicture) {
  CurrentSceneId = kSceneLogin;
  PressPrintScreen(false);
  MainFrameTick();
  ASSERT_NE(At("AddChatNotice"), -1);
  // Added before the scene is rendered, so the notice can appear in the saved picture.
  EXPECT_LT(At("AddChatNotice"), At("RenderLoginScene"));
  ASSERT_EQ(services_.notices.size(), 1u);
  EXPECT_NE(services_.notices[0].find(" [Room 1 / Hero]"), std::string::npos);
  EXPECT_NE(ScreenshotPath.find("ScreenShot"), std::string::npos) << ScreenshotPath;
  EXPECT_NE(ScreenshotPath.find("Screen("), std::string::npos) << ScreenshotPath;
  // The request is used up in the same frame and does not carry over to the next.
  EXPECT_FALSE(ScreenshotRequested);
}

TEST_F(SceneFrameTest, PrintScreenWithShiftPutsTheNoticeAfterThePicture) {
  CurrentSceneId = kSceneMainGame;
  PressPrintScreen(true);
  MainFrameTick();
  std::error_code error;
  // Remove returns true only if the file existed, so one call both shows that the picture was
  // saved and deletes it.
  const bool saved = std::filesystem::remove(ScreenshotPath, error);
  if (!saved) {
    // Without a picture there is no notice, only the failure line.
    EXPECT_EQ(At("AddChatNotice"), -1);
    EXPECT_NE(ErrorLog().find("SaveScreen failed: " + ScreenshotPath), std::string::npos);
    return;
  }
  ASSERT_NE(At("AddChatNotice"), -1);
  // With Shift held, the notice comes after the scene is rendered and so stays out of the picture.
  EXPECT_GT(At("AddChatNotice"), At("RenderMainScene"));
}

TEST_F(SceneFrameTest, TheNoticeTextsAreFilledByTheCheckedFiller) {
  struct Case {
    const char* text459;
    const char* expectedStart;
  };
  CurrentSceneId = kSceneLogin;
  // The second text holds specifiers that have no matching argument. They must come out as plain
  // characters, while %s still receives the path: "Saved %d%n%x " followed by the path.
  for (const Case& c : {Case{"Saved %s", "Saved "}, Case{"Saved %d%n%x %s", "Saved %d%n%x "}}) {
    text::SetGlobalText(459, c.text459);
    services_.notices.clear();
    PressPrintScreen(false);
    MainFrameTick();
    ASSERT_EQ(services_.notices.size(), 1u) << c.text459;
    EXPECT_EQ(services_.notices[0], c.expectedStart + ScreenshotPath + " [Room 1 / Hero]");
    std::error_code error;
    std::filesystem::remove(ScreenshotPath, error);
    // A frame with the key up, so that the next press is a new one.
    client::GetInputState().SetKey(0x2C, false);
    // This frame sees the key up; without it the next round's press could be taken for the same
    // one.
    MainFrameTick();
  }
  // The text table is global, so the test's entry must not reach later tests.
  text::ClearGlobalTexts();
}

TEST_F(SceneFrameTest, AFalseRenderDropsTheScreenshotRequest) {
  CurrentSceneId = kSceneMainGame;
  steps_.renderResult = false;
  PressPrintScreen(true);
  MainFrameTick();
  // Nothing was drawn, so the request is dropped instead of waiting for the next frame that
  // renders.
  EXPECT_FALSE(ScreenshotRequested);
  EXPECT_EQ(ErrorLog().find("SaveScreen failed"), std::string::npos);
  // The key is still down here, and a held key must not start a new request.
  MainFrameTick();
  EXPECT_EQ(ErrorLog().find("SaveScreen failed"), std::string::npos);
}

TEST_F(SceneFrameTest, LostConnectionIsShownOnceAndNotWhileTheReconnectWaits) {
  CurrentSceneId = kSceneMainGame;
  ConnectionWatch = true;
  services_.connected = false;
  // While this is 1 the loss is neither shown nor marked as shown, so the message can still appear
  // once it returns to 0.
  services_.reconnectState = 1;
  MainFrameTick();
  EXPECT_EQ(At("ShowServerLostMessageBox"), -1);
  services_.reconnectState = 0;
  MainFrameTick();
  MainFrameTick();
  // Of the three frames only the second shows the box: the first waits for the reconnect and the
  // third finds it already shown.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "ShowServerLostMessageBox"), 1);
  const std::string errors = ErrorLog();
  EXPECT_NE(errors.find("> Connection closed. "), std::string::npos);
  // The text was found above, so equal first and last positions mean exactly one line.
  EXPECT_EQ(errors.find("> Connection closed. "), errors.rfind("> Connection closed. "));
}

}  // namespace
}  // namespace qx::scenes
