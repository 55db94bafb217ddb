// The scenes' bracket of the post-processed frame on a real context: the
// character scene lays its own look over the file's settings once (tag 1)
// and keeps the classic picture when the file switches post-processing off;
// the main scene gives the file's values back when it takes over, and frame
// stages 1 to 99 keep its world classic.
#include "scenes/MainScenePostProcess.h"

#include <gtest/gtest.h>

#include "app/ClientWindowContext.h"
#include "app/SceneId.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "platform/GamePathResolver.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/PostProcessIniWriter.h"

namespace qx::scenes {
namespace main_scene_post_process_test {

namespace gfx = client::graphics;
namespace test = ::qx::test;

// The GL context, the client's window size and the main scene's viewport all take this one value,
// so no pass sees two different sizes.
constexpr int kWindow = 64;

// Holds a real GL context and a temporary game folder for each test. The saved window size is read
// while the members are built, before SetUp overwrites the globals, so TearDown can put the
// earlier values back.
class ScenePostProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!context_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    client::data::ClearPathCache();
    gfx::ShutdownPostProcessing();
    gfx::ConfigureDefaultGraphicsBackend(gfx::GraphicsBackendFlags{true, true, true, true});
    client::WindowPixelWidth = kWindow;
    client::WindowPixelHeight = kWindow;
  }
  // GoogleTest calls TearDown even after SetUp has failed, so the context is checked again here
  // before the graphics teardown runs.
  void TearDown() override {
    if (!context_.Ready()) return;
    // The main scene's next frame gives the file back; leave nothing applied.
    gfx::ResetPostProcessSettingsSource();
    gfx::ShutdownPostProcessing();
    gfx::SetGraphicsBackendServices(nullptr);
    client::WindowPixelWidth = savedWindow_[0];
    client::WindowPixelHeight = savedWindow_[1];
    client::CurrentSceneId = client::kSceneNone;
    client::data::ClearPathCache();
  }
  // Replaces the settings file between steps of a test. The path cache is emptied after the write
  // and before the reload, so the reload looks the file up afresh instead of using an earlier
  // lookup.
  void Write(const test::PostProcessIniKeys& keys) {
    test::WritePostProcessIni(folder_.Path(), keys);
    client::data::ClearPathCache();
    gfx::ReloadPostProcessSettings();
  }

  test::GLTestContext context_{kWindow, kWindow};
  test::TempGameFolder folder_;
  unsigned savedWindow_[2] = {client::WindowPixelWidth, client::WindowPixelHeight};
};

TEST_F(ScenePostProcess, TheCharacterLookHoldsUntilTheMainSceneTakesOver) {
  Write({{"EffectPreset", "3"}, {"Gamma", "1.8"}});
  client::CurrentSceneId = client::kSceneCharacterSelect;
  ASSERT_TRUE(BeginCharacterScenePostProcess());
  EndCharacterScenePostProcess();
  // Ending the character scene's frame does not lift its look. The override and tag 1 stay until
  // the main scene begins a frame, which is what the second half of the test checks.
  EXPECT_TRUE(CharacterScenePostProcessOverride());
  const gfx::PostProcessSettings look = gfx::GetEffectivePostProcessSettings();
  EXPECT_EQ(gfx::PostProcessSettingsSourceTag(), 1);
  EXPECT_FALSE(look.BloomEnable || look.SSAOEnable || look.DOFEnable || look.ColorGradeEnable);
  EXPECT_TRUE(look.ShadowEnable && look.OutlineEnable && look.FXAAEnable);
  // The file's gamma of 1.8 shows that the look replaces chosen fields only, not the whole
  // settings record.
  EXPECT_EQ(look.Gamma, 1.8f) << "the other fields keep the file's values";

  client::CurrentSceneId = client::kSceneMainGame;
  glViewport(0, 0, kWindow, kWindow);
  ASSERT_TRUE(BeginMainScenePostProcess(0));
  EndMainScenePostProcess();
  EXPECT_FALSE(CharacterScenePostProcessOverride());
  EXPECT_EQ(gfx::PostProcessSettingsSourceTag(), 0);
  EXPECT_TRUE(gfx::GetPostProcessSettings().BloomEnable) << "the file's preset 3 is back";
}

TEST_F(ScenePostProcess, SwitchedOffOrStagedFramesStayClassic) {
  Write({{"EffectPreset", "2"}, {"PostProcessEnable", "0"}});
  client::CurrentSceneId = client::kSceneCharacterSelect;
  EXPECT_FALSE(BeginCharacterScenePostProcess()) << "the player's switch holds in the character scene";
  // End is called although Begin returned false, so the pair must stay balanced in a classic frame
  // too.
  EndCharacterScenePostProcess();
  EXPECT_FALSE(CharacterScenePostProcessOverride());

  Write({{"EffectPreset", "2"}});
  client::CurrentSceneId = client::kSceneMainGame;
  glViewport(0, 0, kWindow, kWindow);
  // Stages 10, 50 and 99 sample the classic range up to its last value; 100 below is the first
  // stage past it and is post-processed again.
  for (int stage : {10, 50, 99}) {
    EXPECT_FALSE(BeginMainScenePostProcess(stage)) << "stage " << stage;
    EndMainScenePostProcess();
  }
  EXPECT_FALSE(gfx::IsPostProcessSceneActive());
  EXPECT_TRUE(BeginMainScenePostProcess(100));
  EndMainScenePostProcess();
  EXPECT_FALSE(gfx::IsPostProcessSceneActive());
}

}  // namespace main_scene_post_process_test
}  // namespace qx::scenes
