// The material frame's levels from the settings: the character level and its
// cinematic bonus, the table loaded for the character path alone, a frame
// with only the surface path still set up, and an orthographic camera that
// gets no materials.
#include "graphics/postprocess/MaterialFrame.h"

#include <gtest/gtest.h>

#include "graphics/ProjectionState.h"
#include "graphics/postprocess/MaterialRules.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "platform/GamePathResolver.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace material_frame_test {

// Runs one material frame at a time and reads back the shared frame state and the character level.
// Frame stores the settings, pushes a camera, begins the frame and pops the camera, but leaves the
// frame open: ending it puts the level back to 0, so a test reads its values before it calls
// EndMaterialFrame. The frame state, the loaded table and the path cache are shared between tests,
// so they are reset both before and after each one.
class MaterialFrameLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    data::ClearPathCache();
    ResetMaterialsTableForTest();
    GetMaterialFrameState() = MaterialFrameState{};
  }
  void TearDown() override {
    ResetPostProcessSettingsStore();
    GetMaterialFrameState() = MaterialFrameState{};
    ResetMaterialsTableForTest();
    data::ClearPathCache();
  }
  // One frame set up with the settings under a perspective (or orthographic)
  // camera looking at the hero.
  static void Frame(const PostProcessSettings& settings, bool perspective = true) {
    SetCurrentPostProcessSettings(settings, 7);
    ProjectionState state;
    for (int i = 0; i < 16; i += 5) state.view[i] = state.projection[i] = 1.0f;
    if (perspective) {
      // With column-major matrices these values make w equal to -z, a perspective with its near
      // plane at 1 and no far limit. Without them the projection stays the identity, where w is 1
      // at any depth: the orthographic case.
      state.projection[10] = -1.0f;
      state.projection[11] = -1.0f;
      state.projection[14] = -2.0f;
      state.projection[15] = 0.0f;
    }
    PushProjectionState(state);
    MaterialFrameInputs inputs;
    inputs.worldDrawable = true;
    inputs.world = 0;
    inputs.heroLive = true;
    inputs.hero = {1200.0f, 1300.0f};
    BeginMaterialFrame(inputs);
    PopProjectionState();
  }
  test::TempGameFolder folder_;
  test::GLTestContext gl_;
};

TEST_F(MaterialFrameLevels, CharacterQualityGivesTheLevelAndTheCinematicLookItsBonus) {
  struct Case {
    int quality;
    bool cinematic;
    int level;
  };
  // The bonus shows only at quality 3, which becomes 4 with the cinematic look; quality 2 stays 2
  // with it on.
  const Case cases[] = {{3, true, 4}, {3, false, 3}, {2, true, 2}, {1, false, 1}, {0, false, 0}};
  for (const Case& c : cases) {
    PostProcessSettings s;
    s.CharacterQuality = c.quality;
    s.CinematicOstrelEnable = c.cinematic;
    Frame(s);
    EXPECT_EQ(GetCharacterLevel(), c.level) << c.quality << " / " << c.cinematic;
    EndMaterialFrame();
  }
}

TEST_F(MaterialFrameLevels, TheCharacterPathAloneLoadsTheTable) {
  // The table version is compared with its value before the frame, so the test doesn't depend on
  // how many loads came earlier.
  const uint32_t version = MaterialTableVersion();
  PostProcessSettings s;
  s.CharacterQuality = 2;
  Frame(s);
  EXPECT_TRUE(GetMaterialFrameState().active);
  EXPECT_EQ(GetMaterialFrameState().materialQuality, 0);
  EXPECT_EQ(MaterialTableVersion(), version + 1);
  EXPECT_FLOAT_EQ(GetMaterialFrameState().characterFrame[0], 1200.0f);
  EndMaterialFrame();
  EXPECT_EQ(GetCharacterLevel(), 0) << "after the frame end";
}

TEST_F(MaterialFrameLevels, OnlyTheSurfacePathStillSetsUpTheFrame) {
  PostProcessSettings s;
  s.CinematicOstrelEnable = true;
  Frame(s);
  EXPECT_TRUE(GetMaterialFrameState().active);
  EXPECT_TRUE(GetMaterialFrameState().surfacePath);
  EndMaterialFrame();
}

TEST_F(MaterialFrameLevels, AnOrthographicCameraGetsNoMaterials) {
  PostProcessSettings s;
  s.CharacterQuality = 3;
  s.MaterialQuality = 2;
  // Both qualities are asked for, so only the camera can be what keeps the frame inactive.
  Frame(s, false);
  EXPECT_FALSE(GetMaterialFrameState().active);
  EXPECT_EQ(GetCharacterLevel(), 0);
}

}  // namespace material_frame_test
}  // namespace qx::client::graphics
