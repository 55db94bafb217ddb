/*
 * Runs passes of the client's main loop with a fake clock, platform, network step and scene, then
 * checks what ran, in which order and for how long. The substituted steps move the clock by fixed
 * amounts, append to g_events or throw, while the profiler's stage table supplies labels and
 * totals, so the fixture switches the profiler on and empties the table before each test. The last
 * test runs the whole loop in a child process and judges it by exit code and stderr.
 */
#include "main/FrameLoop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/FrameProfiler.h"
#include "app/StartupServices.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/HeadlessGraphicsContext.h"
#include "net/NetworkPump.h"
#include "scenes/SceneState.h"
#include "scenes/SceneTick.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingSceneSteps.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client {
namespace {

// What the network step and the scene step of a pass saw, in order.
std::vector<std::string> g_events;
// Gives the free step functions access to the fixture's clock. It is set only between SetUp and
// TearDown, so those steps must not run outside a FrameLoopTest.
qx::test::FakeClockSource* g_clock = nullptr;

std::vector<std::string> StageLabels() {
  std::vector<std::string> labels;
  for (const FrameStageEntry& entry : GetFrameStageTable()) {
    // Rows are filled from the front, so the first one without a label ends the list.
    if (!entry.label) break;
    labels.emplace_back(entry.label);
  }
  return labels;
}

// Returns -1 when no row has the label, which keeps a missing stage apart from one that took 0 ms.
double StageTotal(const char* label) {
  for (const FrameStageEntry& entry : GetFrameStageTable()) {
    if (entry.label && std::string(entry.label) == label) return entry.totalMs;
  }
  return -1.0;
}

void SlowNetwork() {
  g_events.push_back("net");
  g_clock->Advance(3.0);
}

// Moves the clock before throwing, so that the stage cut short has a length to record.
void CancelingNetwork() {
  g_clock->Advance(1.5);
  throw qx::startup::Canceled{};
}

void RecordingScene() {
  // The stages timed so far in this pass show where the scene frame runs.
  std::string seen = "scene after";
  for (const std::string& label : StageLabels()) seen += " " + label;
  g_events.push_back(seen);
}

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The profiler picks the variable up on reload, so a change to it has no effect until
    // ReloadFrameProfilerConfig runs.
    setenv("QX_FRAME_PROFILER", "1", 1);
    ReloadFrameProfilerConfig();
    ClearFrameStageTable();
    g_events.clear();
    g_clock = &clock_;
    qx::network::SetNetworkPumpStep(SlowNetwork);
    steps_.onStep = [](const std::string&) { RecordingScene(); };
    qx::scenes::CurrentSceneId = qx::scenes::kSceneTitle;
    // The factory has to be in place before CreateDevice, which then builds the headless context
    // instead of a real one.
    graphics::GraphicsPresenter::SetDeviceFactory(
        [] { return std::make_unique<graphics::HeadlessGraphicsContext>(); });
    graphics::GraphicsPresenter::CreateDevice(graphics::GraphicsDeviceDesc{});
    // Sentinels that show whether the update and the render ran.
    frameStep_.time = -1.0;
    frameStep_.step = -1.0;
    // Rendering sets alpha to 0, so a 0.5 left after the pass means that nothing was rendered.
    frameStep_.alpha = 0.5;
  }
  void TearDown() override {
    graphics::GraphicsPresenter::DestroyDevice();
    graphics::GraphicsPresenter::SetDeviceFactory(nullptr);
    qx::scenes::CurrentSceneId = qx::scenes::kSceneNone;
    qx::network::SetNetworkPumpStep(nullptr);
    g_clock = nullptr;
    unsetenv("QX_FRAME_PROFILER");
    ReloadFrameProfilerConfig();
    ClearFrameStageTable();
  }

  qx::test::TempGameFolder folder_;
  qx::test::FakeClockSource clock_;
  qx::test::FakePlatformApp app_{qx::test::AppSlot::kRegister};
  FrameStep frameStep_;
  qx::test::RecordingSceneSteps steps_;
};

TEST_F(FrameLoopTest, PassTimesItsStagesInOrderAroundTheSceneFrame) {
  MainLoopContext context{app_, frameStep_, [this] { clock_.Advance(2.0); }};
  RunClientFrame(context);

  EXPECT_EQ(StageLabels(), (std::vector<std::string>{"loop_cb", "loop_net", "loop_upd", "loop_present"}));
  // The scene event lists no loop_present because a stage enters the table when it ends, and the
  // scene runs before that one is recorded.
  EXPECT_EQ(g_events, (std::vector<std::string>{"net", "scene after loop_cb loop_net loop_upd"}));
  EXPECT_DOUBLE_EQ(StageTotal("loop_cb"), 2.0) << "the frame hook ran inside its stage";
  EXPECT_DOUBLE_EQ(StageTotal("loop_net"), 3.0) << "the network ran inside its stage";
  EXPECT_DOUBLE_EQ(frameStep_.time, 0.0);
  EXPECT_DOUBLE_EQ(frameStep_.step, 0.04);
  EXPECT_DOUBLE_EQ(frameStep_.alpha, 0.0) << "the scene frame was rendered";
  EXPECT_TRUE(app_.quitRequests.empty());
}

// An empty function leaves the stage out altogether, whereas the do-nothing lambda in the next
// test still gets its loop_cb row.
TEST_F(FrameLoopTest, WithoutAFrameHookThereIsNoCallbackStage) {
  MainLoopContext context{app_, frameStep_, {}};
  RunClientFrame(context);
  EXPECT_EQ(StageLabels(), (std::vector<std::string>{"loop_net", "loop_upd", "loop_present"}));
}

TEST_F(FrameLoopTest, WithoutAGraphicsContextTheNetworkRunsButNoSceneFrame) {
  graphics::GraphicsPresenter::DestroyDevice();
  MainLoopContext context{app_, frameStep_, [] {}};
  RunClientFrame(context);
  RunClientFrame(context);
  // Two passes give three rows, not six, since a repeated stage adds to its existing row.
  EXPECT_EQ(StageLabels(), (std::vector<std::string>{"loop_cb", "loop_net", "loop_upd"}));
  EXPECT_EQ(g_events, (std::vector<std::string>{"net", "net"}));
  EXPECT_DOUBLE_EQ(frameStep_.alpha, 0.5);
}

// The exception does not leave RunClientFrame: it becomes a quit request with code 0, and the
// update, scene and present steps are skipped.
TEST_F(FrameLoopTest, CanceledFromTheNetworkQuitsWithZeroAndEndsThePass) {
  qx::network::SetNetworkPumpStep(CancelingNetwork);
  MainLoopContext context{app_, frameStep_, {}};
  RunClientFrame(context);
  EXPECT_EQ(app_.quitRequests, std::vector<int>{0});
  EXPECT_EQ(StageLabels(), std::vector<std::string>{"loop_net"});
  EXPECT_DOUBLE_EQ(StageTotal("loop_net"), 1.5) << "the interrupted stage still records";
  EXPECT_DOUBLE_EQ(frameStep_.time, -1.0) << "no update";
  EXPECT_TRUE(g_events.empty()) << "no scene frame";
}

TEST_F(FrameLoopTest, ProfilingOffRecordsNoStages) {
  unsetenv("QX_FRAME_PROFILER");
  ReloadFrameProfilerConfig();
  MainLoopContext context{app_, frameStep_, [] {}};
  RunClientFrame(context);
  EXPECT_TRUE(StageLabels().empty());
  EXPECT_EQ(g_events.size(), 2u) << "the pass itself still runs";
}

// Runs the whole main loop over three passes and ends the process with its result.
[[noreturn]] void RunMainLoopInChild() {
  qx::test::TempGameFolder folder;
  qx::test::FakePlatformApp app{qx::test::AppSlot::kRegister};
  app.passes = 3;
  // A code other than 0 or 1 cannot be mistaken for a plain success or a common failure exit.
  app.exitCode = 7;
  int frameHookCalls = 0;
  // The process ends in the loop, so what the loop saw goes to stderr.
  app.afterRun = [&frameHookCalls](const qx::test::FakePlatformApp& ran) {
    std::fprintf(stderr, "starts=%d passes=%d frameHooks=%d scene=%d eventHook=%d afterHooks=%d\n", ran.starts,
                 ran.passesRun, frameHookCalls, qx::scenes::CurrentSceneId, ran.hasEventHook ? 1 : 0,
                 ran.hasAfterHooks ? 1 : 0);
  };
  FrameStep frameStep;
  MainLoopContext context{app, frameStep, [&frameHookCalls] { ++frameHookCalls; }};
  // Starting without a scene makes the scene=1 in the output proof that the loop itself opened
  // one.
  qx::scenes::CurrentSceneId = qx::scenes::kSceneNone;
  std::exit(RunMainLoopBody(context));
}

// The main loop ends with the fast exit, which may end the process, so it runs
// in a child; the child's exit code must be the loop's either way.
TEST(FrameLoopDeathTest, MainLoopOpensTheTitleSceneRunsOneFramePerPassAndKeepsTheExitCode) {
  // This style starts the test binary anew for the child instead of carrying on from a bare fork,
  // so state and threads left by earlier tests do not reach it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunMainLoopInChild(), ::testing::ExitedWithCode(7),
              "starts=1 passes=3 frameHooks=3 scene=1 eventHook=1 afterHooks=0");
}

}  // namespace
}  // namespace qx::client
