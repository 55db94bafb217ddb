/*
 * Runs the title scene's startup load without the real loaders or the real time, and checks which
 * title pictures get picked. OpenTitleScene fills the picture slots and ProcessCurrentScene then
 * does the whole load in one call, so the tests call them in that order. The recording loaders
 * report each file through onFile, where a test moves the fake clock or asks for shutdown. Results
 * are read from the scene id, the texture slots and the log file.
 */
#include "scenes/TitleScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StartupServices.h"
#include "assets/GlobalBitmap.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/KitPictureWriter.h"
#include "tests/support/RecordingStartupLoaders.h"
#include "tests/support/TempGameFolder.h"

namespace qx::scenes {
namespace title_scene_test {

TEST(TitlePicturesTest, AboutTwentyNinePercentOfRemaindersPickTheAlternativeSet) {
  int alternative = 0;
  // Goes through 0 to 32767. If the last two digits decide and 71 to 99 pick the alternative, that
  // is 327 * 29 = 9483 picks, a share of 0.2894.
  for (int r = 0; r < 32768; ++r) alternative += PicksAlternativeBackground(r) ? 1 : 0;
  EXPECT_NEAR(alternative / 32768.0, 0.29, 0.005);
  EXPECT_FALSE(PicksAlternativeBackground(70));
  EXPECT_TRUE(PicksAlternativeBackground(71));
  EXPECT_EQ(TitlePictureName(5, false), "Interface\\lo_lo.jpg");
  EXPECT_EQ(TitlePictureName(8, false), "Interface\\lo_back_im01.jpg");
  EXPECT_EQ(TitlePictureName(13, true), "Interface\\lo_back_tv5_im06.jpg");
}

class TitleSceneTest : public ::testing::Test {
 protected:
  TitleSceneTest() {
    ResetLoadingScreen();
    test::WriteTitlePictures(folder_.Path());
    // Makes the Data/Cache folder exist, where the load leaves its profile file.
    folder_.WriteText("Data/Cache/keep", "");
    // Cleared after the files are written, so lookups remembered from another folder do not hide
    // them.
    client::data::ClearPathCache();
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // Each reported file costs 7 ms of fake time, which makes the times in the log exact.
    loaders_.onFile = [this](int, int) {
      clock_.Advance(7.0);
      renders_.push_back(GetLoadingProgress().lastRenderMs);
    };
  }
  ~TitleSceneTest() override {
    ::ClientLogClose();
    // A test may have set a host that is its own local variable, already gone by now.
    SetLoadingScreenHost(nullptr);
    ResetLoadingScreen();
    CUIMng::GetInstance().ReleaseTitleImages();
    // The load frees these slots itself, but a cancelled or skipped run may not get that far.
    for (int i = 0; i < kTitleTextureCount; ++i)
      assets::CGlobalBitmap::GetInstance().UnloadImage(kTitleFirstTexture + i, true);
    CurrentSceneId = kSceneNone;
  }
  bool SlotLoaded(int slot) { return assets::CGlobalBitmap::GetInstance().FindTexture(slot) != nullptr; }
  std::string Log() { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::FakeClockSource clock_{2000.0};
  test::RecordingStartupLoaders loaders_;
  std::vector<double> renders_;
};

TEST_F(TitleSceneTest, OneStepLoadsUnderTheScreenFreesTheSlotsAndEntersTheLoginScene) {
  QX_REQUIRE_GL(gl);
  OpenTitleScene();
  EXPECT_EQ(CurrentSceneId, kSceneTitle);
  for (int i = 0; i < kTitleTextureCount; ++i) EXPECT_TRUE(SlotLoaded(kTitleFirstTexture + i)) << i;
  ASSERT_NE(CUIMng::GetInstance().LoadingImage(0), nullptr);

  ProcessCurrentScene();
  EXPECT_EQ(CurrentSceneId, kSceneLogin) << "the login scene comes in the first frame";
  EXPECT_EQ(loaders_.log, (std::vector<std::string>{"LoadDamageFontTextures", "LoadLoadingLogo", "LoadStartupAssets",
                                                    "LoadMainSceneInterface"}));
  for (int i = 0; i < kTitleTextureCount; ++i) EXPECT_FALSE(SlotLoaded(kTitleFirstTexture + i)) << i;
  EXPECT_EQ(CUIMng::GetInstance().LoadingImage(0), nullptr);

  // Files arrive every 7 ms; the screen is drawn for at most every third report.
  for (size_t i = 1; i < renders_.size(); ++i)
    if (renders_[i] != renders_[i - 1]) {
      // Two reports are 14 ms, too soon for another drawing; the third makes 21.
      EXPECT_GE(renders_[i] - renders_[i - 1], 16.0) << i;
    }
  const std::string log = Log();
  EXPECT_NE(log.find("[STARTUP] begin=InitialAssets\r\n"), std::string::npos) << log;
  // Three files of 7 ms each give the 21 ms.
  EXPECT_NE(log.find("[LOADSTEP] step=11 ms=21 notifications=3\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("canceled=0\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("> Loading ok.\r\n"), std::string::npos) << log;
  EXPECT_TRUE(folder_.Exists("Data/Cache/loading_profile.txt"));
}

// A host whose close request is a plain flag, set by the test from inside the load.
class ClosingHost final : public ILoadingScreenHost {
 public:
  bool ShutdownRequested() override { return closed; }
  void PumpPendingEvents() override {}
  bool closed = false;
};

TEST_F(TitleSceneTest, ACloseMidLoadCancelsTheLoadAndKeepsTheScene) {
  QX_REQUIRE_GL(gl);
  ClosingHost host;
  SetLoadingScreenHost(&host);
  // Replaces the fixture's handler. The flag goes up during step 6, in the middle of the load.
  loaders_.onFile = [&](int step, int) {
    clock_.Advance(20.0);
    if (step == 6) host.closed = true;
  };
  OpenTitleScene();
  // The cancellation leaves ProcessCurrentScene as an exception, before the change to the login
  // scene.
  EXPECT_THROW(ProcessCurrentScene(), qx::startup::Canceled);
  EXPECT_EQ(CurrentSceneId, kSceneTitle);
  const std::string log = Log();
  // Step 5 was completed and step 7 not reached; nothing is claimed about step 6, during which the
  // request came.
  EXPECT_NE(log.find("[LOADSTEP] step=5 "), std::string::npos) << log;
  EXPECT_EQ(log.find("[LOADSTEP] step=7 "), std::string::npos) << log;
  // The closing line has to be written even when the exception ends the load.
  EXPECT_NE(log.find("[STARTUP] end=InitialAssets"), std::string::npos) << log;
  EXPECT_NE(log.find("canceled=1\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("> Loading ok."), std::string::npos) << log;
}

}  // namespace title_scene_test
}  // namespace qx::scenes
