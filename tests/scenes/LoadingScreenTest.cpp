/*
 * Tests the loading screen from its saved timing profile, through a twelve-step sequence, to the
 * window messages handled while loading. The fixture replaces the clock, so step times and redraw
 * intervals come out as exact numbers. A sequence starts with step 0, and each later
 * SetLoadingStep closes the step before it. Step 12 of 12 ends it: the bar runs to full and the
 * measured times are saved, to be read when the next sequence starts. The progress and the message
 * queue outlive a test, so the fixture resets both before and after.
 */
#include "scenes/LoadingScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StartupServices.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"
#include "scenes/UIMng.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"

namespace qx::scenes {
namespace loading_screen_test {

// A profile text has three lines: the tag with the step count, the files reported in each step,
// and the milliseconds each step took.
struct ProfileCase {
  const char* name;
  const char* text;
  bool usable;
};

TEST(LoadingProfileTest, ProfilesAreKeptOrIgnoredWhole) {
  const ProfileCase cases[] = {
      {"good", "v2 12\n1 2 3 4 5 6 7 8 9 10 11 12 \n10 20 30 40 50 60 70 80 90 100 110 120 \n", true},
      {"count eleven", "v2 11\n1 2 3 4 5 6 7 8 9 10 11 \n10 20 30 40 50 60 70 80 90 100 110 \n", false},
      {"other tag", "v3 12\n1 2 3 4 5 6 7 8 9 10 11 12 \n10 20 30 40 50 60 70 80 90 100 110 120 \n", false},
      {"short third line", "v2 12\n1 2 3 4 5 6 7 8 9 10 11 12 \n10 20 30 40 50 60 70 80 90 100 110 \n", false},
      {"text in a number", "v2 12\n1 2 3 4 5 6 7 8 9 10 11 12 \n10 20 30 x 50 60 70 80 90 100 110 120 \n", false},
      {"empty", "", false},
      {"tag too long for its field", "v2v2v2v2 12\n", false},
  };
  for (const ProfileCase& c : cases) {
    LoadingProfile profile;
    // The preset 777 shows whether parsing touched the profile. An accepted text replaces it with
    // the sum of its third line, 10 + 20 + ... + 120 = 780.
    profile.total = 777;
    EXPECT_EQ(ParseLoadingProfile(c.text, 12, profile), c.usable) << c.name;
    EXPECT_EQ(profile.total, c.usable ? 780u : 777u) << c.name << ": a refused profile leaves nothing behind";
  }
}

// A leading ".\" and the Data folder are removed, in either letter case and with either slash.
// "Database\z" stays whole because the folder name must be followed by a separator. An overlong
// path is cut to 159 characters.
TEST(LoadingProfileTest, ReportedPathsLoseTheirFolderPrefixes) {
  EXPECT_EQ(TrimLoadingPath(".\\Data\\Interface\\x.tga"), "Interface\\x.tga");
  EXPECT_EQ(TrimLoadingPath("data/Item/y.bmd"), "Item/y.bmd");
  EXPECT_EQ(TrimLoadingPath("Database\\z"), "Database\\z");
  EXPECT_EQ(TrimLoadingPath(std::string(300, 'a').c_str()).size(), 159u);
}

// The three values fit 1600 ms for a whole bar, held between the limits: from 0.85 the remaining
// 0.15 takes 240 ms, from 0.5 the 800 ms are cut to 400, and from 0.98 the 32 ms are raised to
// 120.
TEST(LoadingProfileTest, CompletionAnimationLastsBetween120And400Ms) {
  EXPECT_DOUBLE_EQ(LoadingFinishDurationMs(0.98f), 120.0);
  EXPECT_DOUBLE_EQ(LoadingFinishDurationMs(0.5f), 400.0);
  EXPECT_NEAR(LoadingFinishDurationMs(0.85f), 240.0, 0.01);
}

// The sequence on a driven clock with the screen drawn into a small window.
class LoadingSequenceTest : public ::testing::Test {
 protected:
  LoadingSequenceTest() {
    ResetLoadingScreen();
    // Writing any file here creates Data/Cache, the folder in which the profile is saved.
    folder_.WriteText("Data/Cache/keep", "");
    client::data::ClearPathCache();
    client::platform::MainMessageQueue().Clear();
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  // The members are destroyed after this body, so the log is closed while its folder still exists.
  ~LoadingSequenceTest() override {
    ::ClientLogClose();
    ResetLoadingScreen();
    SetLoadingScreenHost(nullptr);
    client::platform::MainMessageQueue().Clear();
  }
  // One start-up sequence: each step takes stepMs and reports files.
  void RunSequence(double stepMs, int filesPerStep) {
    SetLoadingStep(0, 12);
    for (int step = 0; step < 12; ++step) {
      for (int f = 0; f < filesPerStep; ++f) {
        // The clock moves before the report, and the parts add up to stepMs: 100 ms with 4 files
        // is 25 ms for each file.
        clock_.Advance(stepMs / filesPerStep);
        ReportLoadingFile(".\\Data\\Interface\\x.tga");
      }
      // Step 11 has no successor inside the loop; the call with 12 below closes it and ends the
      // sequence.
      if (step < 11) SetLoadingStep(step + 1, 12);
    }
    SetLoadingStep(12, 12);
  }
  std::string Log() { return folder_.ReadText("QxError.log"); }
  std::string Profile() { return folder_.ReadText("Data/Cache/loading_profile.txt"); }

  test::TempGameFolder folder_;
  test::FakeClockSource clock_{5000.0};
};

TEST_F(LoadingSequenceTest, SecondRunSavesTheMeanOfBothRuns) {
  QX_REQUIRE_GL(gl);
  RunSequence(100.0, 4);
  EXPECT_EQ(Profile(), "v2 12\n4 4 4 4 4 4 4 4 4 4 4 4 \n100 100 100 100 100 100 100 100 100 100 100 100 \n");
  EXPECT_EQ(GetLoadingProgress().active, 0);
  EXPECT_FLOAT_EQ(GetLoadingProgress().shownProgress, 1.0f);
  EXPECT_EQ(GetLoadingProgress().currentFile[0], '\0');

  // The reset drops the progress held in memory, so the first run's times have to come back from
  // the saved file.
  ResetLoadingScreen();
  RunSequence(300.0, 2);
  // Only the times are averaged, (100 + 300) / 2 = 200. The file counts are those of the latest
  // run, 2 and not the mean 3.
  EXPECT_EQ(Profile(), "v2 12\n2 2 2 2 2 2 2 2 2 2 2 2 \n200 200 200 200 200 200 200 200 200 200 200 200 \n");
}

TEST_F(LoadingSequenceTest, StepLinesGoToTheLog) {
  QX_REQUIRE_GL(gl);
  RunSequence(50.0, 1);
  const std::string log = Log();
  EXPECT_NE(log.find("[LOADSTEP] step=0 ms=50 notifications=1\r\n"), std::string::npos) << log;
  // The last step gets its line too, although no further step begins after it.
  EXPECT_NE(log.find("[LOADSTEP] step=11 ms=50 notifications=1\r\n"), std::string::npos) << log;
}

TEST_F(LoadingSequenceTest, WithoutAProfileAStepNeverPassesItsShare) {
  QX_REQUIRE_GL(gl);
  SetLoadingStep(0, 12);
  // Steps may be skipped: going from 0 to 3 puts the bar at the start of the fourth twelfth.
  SetLoadingStep(3, 12);
  for (int i = 0; i < 2000; ++i) {
    clock_.Advance(20.0);
    ReportLoadingFile("Data\\a.bmd");
  }
  // Without saved times the steps share the bar equally, and a step may fill 95% of its own share:
  // 3.95 / 12 is about 0.329. The 40 seconds of reports above are enough to bring it up to that
  // limit, but not beyond.
  const double cap = (3.0 + 0.95) / 12.0;
  EXPECT_LE(ComputeLoadingProgress(), cap + 1e-9);
  EXPECT_NEAR(ComputeLoadingProgress(), cap, 1e-6);
  EXPECT_LE(GetLoadingProgress().shownProgress, cap + 1e-6);
  EXPECT_STREQ(GetLoadingProgress().currentFile, "a.bmd");
}

TEST_F(LoadingSequenceTest, WithAProfileAStepStopsBelowItsEnd) {
  QX_REQUIRE_GL(gl);
  folder_.WriteText("Data/Cache/loading_profile.txt",
                    "v2 12\n0 0 0 0 0 0 0 0 0 0 0 0 \n100 100 100 100 100 100 100 100 100 100 100 100 \n");
  // The fixture cleared the cache before this profile was written, so it has to be cleared again
  // for the file to be found.
  client::data::ClearPathCache();
  SetLoadingStep(0, 12);
  EXPECT_EQ(GetLoadingProgress().profileTotal, 1200u);
  SetLoadingStep(2, 12);
  clock_.Advance(50.0);
  // Steps 0 and 1 took 200 ms in the profile and step 2 has run for 50, so the bar stands at 250 /
  // 1200, about 0.208.
  EXPECT_NEAR(ComputeLoadingProgress(), (200.0 + 50.0) / 1200.0, 1e-9);
  clock_.Advance(100000.0);
  // A step that overruns its saved 100 ms is held at 99.5 of them, so the bar stops just short of
  // 300 / 1200 until the next step begins.
  EXPECT_LT(ComputeLoadingProgress(), (200.0 + 99.5 + 1e-6) / 1200.0);
  EXPECT_GT(ComputeLoadingProgress(), (200.0 + 99.4) / 1200.0);
}

TEST_F(LoadingSequenceTest, FrameIsRedrawnAtMostEvery16Ms) {
  QX_REQUIRE_GL(gl);
  SetLoadingStep(0, 12);
  const double first = GetLoadingProgress().lastRenderMs;
  clock_.Advance(10.0);
  ReportLoadingFile("Data\\one");
  EXPECT_EQ(GetLoadingProgress().lastRenderMs, first);
  // 10 + 6 makes exactly 16 ms since the last frame, and that is already enough for a redraw.
  clock_.Advance(6.0);
  ReportLoadingFile("Data\\two");
  EXPECT_EQ(GetLoadingProgress().lastRenderMs, first + 16.0);
}

// No step was measured, so there is nothing to save and no profile file appears.
TEST_F(LoadingSequenceTest, FinishWithoutASequenceOnlyAnimatesToFull) {
  QX_REQUIRE_GL(gl);
  SetLoadingStep(12, 12);
  EXPECT_FLOAT_EQ(GetLoadingProgress().shownProgress, 1.0f);
  EXPECT_FALSE(folder_.Exists("Data/Cache/loading_profile.txt"));
}

TEST_F(LoadingSequenceTest, CompletionAnimationTimeFollowsTheStart) {
  QX_REQUIRE_GL(gl);
  struct Case {
    float start;
    double ms;
  };
  for (const Case c : {Case{0.98f, 120.0}, Case{0.5f, 400.0}}) {
    GetLoadingProgress().shownProgress = c.start;
    const double begin = clock_.NowMs();
    // Nothing in the test moves the clock here, so the animation itself has to wait on the
    // replaced clock. The 20 ms of tolerance below leave room for its last frame.
    CUIMng::GetInstance().RenderLoadingScreen(true);
    EXPECT_GE(clock_.NowMs() - begin, c.ms) << c.start;
    EXPECT_LT(clock_.NowMs() - begin, c.ms + 20.0) << c.start;
    EXPECT_FLOAT_EQ(GetLoadingProgress().shownProgress, 1.0f);
  }
}

// Window messages during a load: only the seven kinds that keep the window
// alive are taken, input stays queued in its order, and a quit ends the load.
class QuittingHost final : public ILoadingScreenHost {
 public:
  bool ShutdownRequested() override { return quitting; }
  // The count tells a pump that ran from one held back by the 16 ms limit.
  void PumpPendingEvents() override { ++pumps; }
  bool quitting = false;
  int pumps = 0;
};

TEST_F(LoadingSequenceTest, PumpLeavesInputQueuedAndQuitCancels) {
  QuittingHost host;
  SetLoadingScreenHost(&host);
  // The timer spans the whole test, so its closing log line also records that the load was
  // canceled.
  StartupTimer timer("PumpTest");
  client::platform::MessageQueue& queue = client::platform::MainMessageQueue();
  using client::platform::WindowMessage;
  // The paint message stands between two input messages: taking it must neither remove nor reorder
  // its neighbours.
  queue.Post(WindowMessage{nullptr, client::platform::WM_KEYDOWN, 65, 0});
  queue.Post(WindowMessage{nullptr, client::platform::WM_PAINT, 0, 0});
  queue.Post(WindowMessage{nullptr, client::platform::WM_MOUSEMOVE, 0, 0});
  PumpMessagesDuringLoading();
  EXPECT_EQ(host.pumps, 1);
  ASSERT_EQ(queue.Size(), 2u);
  WindowMessage out;
  ASSERT_TRUE(queue.Take(out));
  EXPECT_EQ(out.message, client::platform::WM_KEYDOWN);
  ASSERT_TRUE(queue.Take(out));
  EXPECT_EQ(out.message, client::platform::WM_MOUSEMOVE);

  clock_.Advance(5.0);
  PumpMessagesDuringLoading();
  EXPECT_EQ(host.pumps, 1) << "a second pump within 16 ms does nothing";

  // With the 5 ms before, 21 ms have passed since the first pump, so this one runs and meets the
  // quit.
  clock_.Advance(16.0);
  client::platform::PostQuitMessage(3);
  EXPECT_THROW(PumpMessagesDuringLoading(), qx::startup::Canceled);
  ASSERT_TRUE(queue.Take(out));
  EXPECT_EQ(out.message, client::platform::WM_QUIT) << "the quit is posted again for the message loop";
  // The exit code given to PostQuitMessage travels in wParam and must survive the second posting.
  EXPECT_EQ(out.wParam, 3u);

  // The other way to cancel: the host asks for shutdown and no quit message is posted. The clock
  // has not moved since the last call, and the load still ends.
  host.quitting = true;
  EXPECT_THROW(PumpMessagesDuringLoading(), qx::startup::Canceled);
  timer.End();
  const std::string log = Log();
  // The timer saw 5 + 16 = 21 ms on the replaced clock.
  EXPECT_NE(log.find("[STARTUP] end=PumpTest ms=21 processReadOps="), std::string::npos) << log;
  EXPECT_NE(log.find("canceled=1\r\n"), std::string::npos) << log;
}

TEST(StartupTimerTest, ReadCountersComeFromTheProcess) {
  const ProcessReadCounters before = ReadProcessReadCounters();
  std::vector<uint8_t> bytes;
  client::data::ReadDataFile("/proc/self/status", bytes);
  const ProcessReadCounters after = ReadProcessReadCounters();
  // A running process has already read files, so the operation count cannot be zero. The byte
  // count is only required not to fall.
  EXPECT_GT(after.operations, 0u);
  EXPECT_GE(after.bytes, before.bytes);
}

}  // namespace loading_screen_test
}  // namespace qx::scenes
