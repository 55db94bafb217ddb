#include "scenes/LoginScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "scenes/SceneFrame.h"
#include "scenes/SceneState.h"
#include "scenes/SceneSteps.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingLoginSceneServices.h"
#include "tests/support/TempGameFolder.h"

namespace qx::scenes {
namespace login_scene_test {

using Log = std::vector<std::string>;

class LoginSceneTest : public ::testing::Test {
 protected:
  LoginSceneTest() {
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    Reset();
  }
  ~LoginSceneTest() override {
    ::ClientLogClose();
    Reset();
  }
  static void Reset() {
    LoginSceneReady = false;
    WorldReady = false;
    ConnectionWatch = false;
    LoginWaitCode() = 0;
    CurrentSceneId = kSceneNone;
  }
  std::string LogText() { return folder_.ReadText("QxError.log"); }
  // A fresh entry's first picture, 16 ms after the last, with or without the
  // video, no input and no updater line; what it drew is forgotten.
  void DrawFirstPicture(test::FakeClockService& clock, bool video) {
    Reset();
    clock.frameMs = 16.0;
    services_.videoOpens = video;
    services_.videoFrameComes = true;
    services_.windowActivity = 0;
    services_.progressLine.clear();
    services_.windowsLayers.clear();
    LoginSceneMoveStep();
    ASSERT_TRUE(LoginSceneRenderStep()) << "the first picture";
  }

  test::TempGameFolder folder_;
  test::RecordingLoginSceneServices services_;
};

TEST_F(LoginSceneTest, FirstMoveSetsUpOnceThenEveryMoveTicksTheUpdaterButLeavesTheWindowsToTheFrameTick) {
  EXPECT_FALSE(LoginSceneRenderStep()) << "nothing is drawn before the set-up";
  EXPECT_TRUE(services_.log.empty());

  LoginSceneMoveStep();
  EXPECT_TRUE(LoginSceneReady);
  EXPECT_TRUE(WorldReady);
  EXPECT_TRUE(ConnectionWatch);
  EXPECT_EQ(services_.log, (Log{"LoadSceneArt", "OpenBackgroundVideo", "BuildLoginWorld 0", "CreateLoginWindows",
                                "ConnectToConnectServer", "StartCameraTour 1", "PlayLoginMusic", "FocusMainWindow",
                                "MoveLoginWorld 0", "DriftCamera", "TickUpdater"}));
  const std::string log = LogText();
  EXPECT_NE(log.find("> Login Scene init success.\r\n"), std::string::npos) << log;

  services_.log.clear();
  LoginSceneMoveStep();
  EXPECT_EQ(services_.log, (Log{"MoveLoginWorld 0", "DriftCamera", "TickUpdater"})) << "the set-up runs once per entry";

  // A logout back to the login screen clears the flag: windows and link again.
  LoginSceneReady = false;
  services_.log.clear();
  LoginSceneMoveStep();
  EXPECT_EQ(services_.log, (Log{"LoadSceneArt", "OpenBackgroundVideo", "BuildLoginWorld 0", "CreateLoginWindows",
                                "ConnectToConnectServer", "StartCameraTour 1", "PlayLoginMusic", "FocusMainWindow",
                                "MoveLoginWorld 0", "DriftCamera", "TickUpdater"}));
}

TEST_F(LoginSceneTest, EscapeOpensTheSystemMenuOnlyWhenTheManagerAllowsIt) {
  struct Case {
    bool escape, canOpen, opens;
  };
  const Case cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
  LoginSceneMoveStep();
  for (const Case& c : cases) {
    services_.log.clear();
    services_.escapePressed = c.escape;
    services_.canOpenSystemMenu = c.canOpen;
    LoginSceneMoveStep();
    const Log opened{"MoveLoginWorld 0", "DriftCamera", "TickUpdater", "OpenSystemMenu"};
    const Log stayed{"MoveLoginWorld 0", "DriftCamera", "TickUpdater"};
    EXPECT_EQ(services_.log, c.opens ? opened : stayed) << "escape " << c.escape << " can open " << c.canOpen;
  }
}

TEST_F(LoginSceneTest, AFailedUpdateCheckIsToldOnceAndAgainAfterTheCheckBeganAgain) {
  LoginSceneMoveStep();
  // The updater's failure in each frame, and whether that frame tells it.
  const struct {
    const char* failure;
    bool told;
  } frames[] = {{"refused", true}, {"refused", false}, {"", false}, {"refused", true}, {"timed out", true}};
  for (const auto& frame : frames) {
    services_.log.clear();
    services_.updaterFailure = frame.failure;
    LoginSceneMoveStep();
    Log expected{"MoveLoginWorld 0", "DriftCamera", "TickUpdater"};
    if (frame.told) expected.push_back(std::string("ShowUpdaterFailure ") + frame.failure);
    EXPECT_EQ(services_.log, expected) << "failure \"" << frame.failure << "\"";
  }
}

TEST_F(LoginSceneTest, AnAcceptedLoginAsksForTheCharactersAndLeavesForTheCharacterScene) {
  CurrentSceneId = kSceneLogin;
  LoginSceneMoveStep();
  LoginWaitCode() = 2;
  LoginSceneMoveStep();
  EXPECT_EQ(CurrentSceneId, kSceneLogin) << "a login still waiting for its answer stays";

  services_.log.clear();
  LoginWaitCode() = kLoginAcceptedWaitCode;
  LoginSceneMoveStep();
  EXPECT_EQ(CurrentSceneId, kSceneCharacterSelect);
  EXPECT_EQ(services_.log, (Log{"MoveLoginWorld 0", "DriftCamera", "TickUpdater", "StopCameraTour", "SendRequestCharacterList",
                                "ReleaseSceneArt", "CloseBackgroundVideo"}));
  const std::string log = LogText();
  EXPECT_NE(log.find("> Request Character list\r\n"), std::string::npos) << log;
}

TEST_F(LoginSceneTest, RenderDrawsArtWindowsAndTheProgressLineOnlyWhenThereIsOne) {
  struct Case {
    std::string line;
    Log expected;
  };
  const Case cases[] = {
      {"", {"BeginFrame", "RenderSceneArt", "RenderWindows", "EndFrame"}},
      {"Verificando 50%",
       {"BeginFrame", "RenderSceneArt", "DrawProgressLine Verificando 50%", "RenderWindows", "EndFrame"}},
  };
  LoginSceneMoveStep();
  for (const Case& c : cases) {
    services_.log.clear();
    services_.progressLine = c.line;
    EXPECT_TRUE(LoginSceneRenderStep());
    EXPECT_EQ(services_.log, c.expected) << "line \"" << c.line << "\"";
  }
}

TEST_F(LoginSceneTest, TheSceneEntriesReachTheLoginSceneThroughTheNullSteps) {
  SetSceneSteps(nullptr);
  EXPECT_FALSE(RenderLoginScene());
  MoveLoginScene();
  EXPECT_TRUE(LoginSceneReady);
  services_.log.clear();
  EXPECT_TRUE(RenderLoginScene());
  EXPECT_EQ(services_.log, (Log{"BeginFrame", "RenderSceneArt", "RenderWindows", "EndFrame"}));
}

// The background of the set-up: a video that opens plays under the windows
// and no 3D background is built; without one the log says which look takes over.
TEST_F(LoginSceneTest, AnOpenedVideoPlaysInsteadOfTheLookAndAMissingOneIsLoggedWithTheLook) {
  struct Case {
    const char* name;
    bool videoOpens;
    int look;
    Log expected;
    const char* logLine;  // null: no fallback line
  };
  const Case cases[] = {
      {"video", true, 2,
       {"LoadSceneArt", "OpenBackgroundVideo", "CreateLoginWindows", "ConnectToConnectServer", "PlayBackgroundVideo",
        "PlayLoginMusic"},
       nullptr},
      {"no video, look 4: no camera tour", false, 4,
       {"LoadSceneArt", "OpenBackgroundVideo", "BuildLoginWorld 4", "CreateLoginWindows", "ConnectToConnectServer",
        "PlayLoginMusic"},
       "[LOGINVIDEO] off loginScene=4\r\n"},
      {"no video, look 3: the tour starts at its first waypoint", false, 3,
       {"LoadSceneArt", "OpenBackgroundVideo", "BuildLoginWorld 3", "CreateLoginWindows", "ConnectToConnectServer",
        "StartCameraTour 0", "PlayLoginMusic"},
       "[LOGINVIDEO] off loginScene=3\r\n"},
      {"no video, look 2: the tour starts at waypoint 1", false, 2,
       {"LoadSceneArt", "OpenBackgroundVideo", "BuildLoginWorld 2", "CreateLoginWindows", "ConnectToConnectServer",
        "StartCameraTour 1", "PlayLoginMusic"},
       "[LOGINVIDEO] off loginScene=2\r\n"},
      {"no video, stage look", false, 1,
       {"LoadSceneArt", "OpenBackgroundVideo", "BuildLoginWorld 1", "CreateLoginWindows", "ConnectToConnectServer",
        "PlayLoginMusic"},
       "[LOGINVIDEO] off loginScene=1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services_.log.clear();
    services_.videoOpens = c.videoOpens;
    services_.look = c.look;
    const size_t logBefore = LogText().size();
    InitLoginScene();
    EXPECT_EQ(services_.log, c.expected);
    const std::string added = LogText().substr(logBefore);
    if (c.logLine != nullptr) {
      EXPECT_NE(added.find(c.logLine), std::string::npos) << added;
    } else {
      EXPECT_EQ(added.find("[LOGINVIDEO]"), std::string::npos) << added;
    }
  }
}

TEST_F(LoginSceneTest, AnOpenVideoAdvancesByTheFrameTimeAndIsDrawnInsteadOfTheSceneArt) {
  test::FakeClockService clock;
  clock.frameMs = 25.0;
  services_.videoOpens = true;
  LoginSceneMoveStep();
  ASSERT_EQ(services_.advancedSeconds.size(), 1u) << "the first move advances the video it opened";
  EXPECT_DOUBLE_EQ(services_.advancedSeconds[0], 0.025);

  services_.log.clear();
  EXPECT_TRUE(LoginSceneRenderStep());
  EXPECT_EQ(services_.log, (Log{"BeginFrameUncleared", "Clear", "DrawBackgroundVideo", "RenderWindows", "EndFrame"}));

  // Accepted while the video plays: it is closed in the move step, so the
  // same frame's render no longer draws it.
  services_.log.clear();
  LoginWaitCode() = kLoginAcceptedWaitCode;
  LoginSceneMoveStep();
  EXPECT_EQ(services_.log, (Log{"AdvanceBackgroundVideo", "TickUpdater", "StopCameraTour",
                                "SendRequestCharacterList", "ReleaseSceneArt", "CloseBackgroundVideo"}));
  services_.log.clear();
  LoginSceneRenderStep();
  EXPECT_EQ(services_.log, (Log{"BeginFrame", "RenderSceneArt", "RenderWindows", "EndFrame"}));
}

// While the video plays, a frame draws (and the scene frame presents) only
// when its picture changes; the others keep the last picture on the window.
// Over the video the documents are drawn afresh into the kept layer, and a
// frame that only brings a new video picture lays that layer over it again
// until input reaches the window (a document that changes on its own is
// drawn afresh by the interface itself, however long the layer stood);
// without the video they are drawn straight. The layer is let go after the
// windows.
TEST_F(LoginSceneTest, OverTheVideoANewPictureAloneLaysTheKeptDocumentsOverIt) {
  using Layer = SceneInterfaceLayer;
  struct Case {
    const char* name;
    bool video;
    uint32_t activity;
    double frameMs;
    Layer second;
  };
  const Case cases[] = {
      {"a new video picture alone", true, 0, 40.0, Layer::kReuse},
      {"input reached the window", true, 1, 40.0, Layer::kDraw},
      {"long after the last fresh draw, the interface judges", true, 0, 1000.0, Layer::kReuse},
      {"no video: drawn straight", false, 0, 16.0, Layer::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakeClockService clock;
    ASSERT_NO_FATAL_FAILURE(DrawFirstPicture(clock, c.video));
    services_.windowActivity = c.activity;
    clock.frameMs = c.frameMs;
    LoginSceneMoveStep();
    ASSERT_TRUE(LoginSceneRenderStep());
    EXPECT_EQ(services_.windowsLayers, (std::vector<Layer>{c.video ? Layer::kDraw : Layer::kNone, c.second}));
    EXPECT_EQ(services_.layer, Layer::kNone);
  }
}

// Without the video the look's world moves, so every frame draws.
TEST_F(LoginSceneTest, AFrameDrawsWhenItsPictureChanges) {
  struct Case {
    const char* name;
    bool video;
    bool newVideoFrame;
    uint32_t activity;
    const char* progressLine;
    double frameMs;
    bool draws;
  };
  const Case cases[] = {
      {"the same video picture stands", true, false, 0, "", 16.0, false},
      {"a new video frame is up", true, true, 0, "", 16.0, true},
      {"input reached the window", true, false, 1, "", 16.0, true},
      {"the updater's line changed", true, false, 0, "patch 40%", 16.0, true},
      {"100 ms without a video frame: the windows' own steps", true, false, 0, "", 100.0, true},
      {"no video: the world moves every frame", false, false, 0, "", 16.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakeClockService clock;
    ASSERT_NO_FATAL_FAILURE(DrawFirstPicture(clock, c.video));
    services_.videoFrameComes = c.newVideoFrame;
    services_.windowActivity = c.activity;
    services_.progressLine = c.progressLine;
    clock.frameMs = c.frameMs;
    LoginSceneMoveStep();
    services_.log.clear();
    EXPECT_EQ(LoginSceneRenderStep(), c.draws);
    EXPECT_EQ(!services_.log.empty(), c.draws) << "a kept picture draws nothing";
    // The picture drawn is the one the next frame compares with.
    services_.videoFrameComes = false;
    clock.frameMs = 16.0;
    LoginSceneMoveStep();
    EXPECT_EQ(LoginSceneRenderStep(), !c.video) << "nothing changed since";
  }
}

// The video's picture offered to the interface is drawn under its layer in
// one draw, with no clear before it (that draw covers the window); a picture
// whose offer the interface did not draw is drawn again, cleared, with the
// video on its own, and so are the next ones for a while; with an updater
// line between the two the video is drawn on its own; an offer refused
// clears before the video.
TEST_F(LoginSceneTest, TheVideoGoesUnderTheInterfaceWhenItTakesItElseThePictureIsDrawnAgain) {
  const Log offered = {"BeginFrameUncleared", "OfferVideoUnderInterface", "RenderWindows", "EndFrame"};
  const Log alone = {"BeginFrame", "DrawBackgroundVideo", "RenderWindows", "EndFrame"};
  test::FakeClockService clock;
  services_.takesVideoUnderInterface = true;
  ASSERT_NO_FATAL_FAILURE(DrawFirstPicture(clock, true));
  const auto nextPicture = [&] {
    LoginSceneMoveStep();
    services_.log.clear();
    services_.windowsLayers.clear();
    EXPECT_TRUE(LoginSceneRenderStep()) << "a new video picture";
    return services_.log;
  };
  EXPECT_EQ(nextPicture(), offered);
  EXPECT_EQ(services_.windowsLayers, std::vector<SceneInterfaceLayer>{SceneInterfaceLayer::kReuse});
  services_.drawsVideoUnderInterface = false;
  Log again = offered;
  again.insert(again.end(), alone.begin(), alone.end());
  EXPECT_EQ(nextPicture(), again) << "the picture the interface left without its video";
  EXPECT_EQ(services_.windowsLayers,
            (std::vector<SceneInterfaceLayer>{SceneInterfaceLayer::kReuse, SceneInterfaceLayer::kReuse}));
  services_.drawsVideoUnderInterface = true;
  for (int i = 0; i < 99; ++i) ASSERT_EQ(nextPicture(), alone) << "picture " << i << " after the miss";
  EXPECT_EQ(nextPicture(), offered) << "offered again";
  services_.progressLine = "patch 40%";
  EXPECT_EQ(nextPicture(), (Log{"BeginFrame", "DrawBackgroundVideo", "DrawProgressLine patch 40%", "RenderWindows",
                                "EndFrame"}));
  services_.progressLine.clear();
  EXPECT_EQ(nextPicture(), offered);
  services_.takesVideoUnderInterface = false;
  EXPECT_EQ(nextPicture(), (Log{"BeginFrameUncleared", "Clear", "DrawBackgroundVideo", "RenderWindows", "EndFrame"}))
      << "an interface that takes no picture";
}

// A picture that stands is waited through to the frame that can bring the
// video's next picture; whatever could change it before (input, a progress
// line, the 100 ms limit, a video that cannot tell) keeps the next frame.
TEST_F(LoginSceneTest, APictureThatStandsIsWaitedThroughToTheVideosNextPicture) {
  struct Case {
    const char* name;
    bool video;
    double secondsToNextPicture;
    uint32_t activity;
    const char* progressLine;
    double shownMs;  // since the picture was drawn
    int frames;      // of 20 ms
  };
  const Case cases[] = {
      {"the next picture in 50 ms: the third frame", true, 0.050, 0, "", 0.0, 3},
      {"the next picture two whole periods away", true, 0.040, 0, "", 0.0, 2},
      {"the next picture within a period", true, 0.015, 0, "", 0.0, 1},
      {"the video cannot tell", true, 0.0, 0, "", 0.0, 1},
      {"input reached the window", true, 0.050, 1, "", 0.0, 1},
      {"a progress line shows", true, 0.050, 0, "patch 40%", 0.0, 1},
      {"the 100 ms limit comes first", true, 0.080, 0, "", 60.0, 2},
      {"no video: the world moves every frame", false, 0.050, 0, "", 0.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakeClockService clock;
    ASSERT_NO_FATAL_FAILURE(DrawFirstPicture(clock, c.video));
    services_.progressLine = c.progressLine;
    if (*c.progressLine != 0) {
      LoginSceneMoveStep();
      ASSERT_TRUE(LoginSceneRenderStep()) << "the line is drawn";
    }
    services_.videoFrameComes = false;
    if (c.shownMs > 0.0) {
      clock.frameMs = c.shownMs;
      LoginSceneMoveStep();
      ASSERT_FALSE(LoginSceneRenderStep());
    }
    services_.windowActivity = c.activity;
    services_.secondsToNextVideoPicture = c.secondsToNextPicture;
    EXPECT_EQ(LoginSceneFramesStanding(20.0), c.frames);
  }
  EXPECT_EQ(LoginSceneFramesStanding(0.0), 1) << "no cadence, no frames to wait through";
}

// Without the video the look's world moves and the camera drifts every
// frame; only the stage of look 1 sounds when the drift picks a new preset.
TEST_F(LoginSceneTest, WithoutTheVideoTheWorldMovesAndTheStageSoundsOnANewCameraPreset) {
  struct Case {
    int look;
    bool picked;
    Log expected;
  };
  const Case cases[] = {
      {1, false, {"MoveLoginWorld 1", "DriftCamera", "TickUpdater"}},
      {1, true, {"MoveLoginWorld 1", "DriftCamera", "PlaySound 4", "TickUpdater"}},
      {4, true, {"MoveLoginWorld 4", "DriftCamera", "TickUpdater"}},
  };
  for (const Case& c : cases) {
    services_.look = c.look;
    LoginSceneMoveStep();
    services_.log.clear();
    services_.driftPicksPreset = c.picked;
    LoginSceneMoveStep();
    EXPECT_EQ(services_.log, c.expected) << "look " << c.look << " picked " << c.picked;
    LoginSceneReady = false;
  }
}

TEST(LoginWorldForLookTest, EachLookHasItsWorld) {
  struct Case {
    int look, world;
  };
  const Case cases[] = {{1, -1}, {2, 55}, {3, 77}, {4, 94}, {0, 73}, {5, 73}, {255, 73}};
  for (const Case& c : cases) EXPECT_EQ(LoginWorldForLook(c.look), c.world) << "look " << c.look;
}

}  // namespace login_scene_test
}  // namespace qx::scenes
