// The scene camera's drift between presets on driven ticks, and the placement
// around a target.
#include "scenes/SceneCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scenes/SceneState.h"

namespace qx::scenes {
namespace {

int g_randomValues[2] = {};
int g_randomNext = 0;
int ScriptedRandom() { return g_randomValues[g_randomNext++ % 2]; }

class SceneCameraDriftTest : public ::testing::Test {
 protected:
  // Runs frames with one logic tick each.
  void Ticks(int scene, int count) {
    DriftInputs in;
    in.scene = scene;
    in.logicTick = true;
    in.random = ScriptedRandom;
    for (int i = 0; i < count; ++i) drift_.Step(in);
  }
  SceneCameraDrift drift_;
};

TEST_F(SceneCameraDriftTest, LoginSwitchesFirstAfter40TicksThenEvery128AtRandom) {
  Ticks(kSceneLogin, 39);
  EXPECT_FALSE(drift_.FirstSwitchDone());
  Ticks(kSceneLogin, 1);
  // The first switch keeps the preset and the mode.
  EXPECT_TRUE(drift_.FirstSwitchDone());
  EXPECT_EQ(drift_.TickCounter(), 0);
  EXPECT_EQ(drift_.PresetIndex(), 1);
  EXPECT_EQ(drift_.Mode(), 1);

  g_randomValues[0] = 6;  // preset 6 % 4 + 1 = 3
  g_randomValues[1] = 4;  // mode 0
  g_randomNext = 0;
  Ticks(kSceneLogin, 127);
  EXPECT_EQ(drift_.PresetIndex(), 1);
  Ticks(kSceneLogin, 1);
  EXPECT_EQ(drift_.PresetIndex(), 3);
  EXPECT_EQ(drift_.Mode(), 0);
  EXPECT_EQ(drift_.TickCounter(), 0);
}

// The login stage sounds on the frames that pick a new preset: never on the
// first switch, once at each later one.
TEST_F(SceneCameraDriftTest, OnlySwitchesAfterTheFirstReportAPickedPreset) {
  int picks = 0;
  for (int i = 0; i < 40 + 128 * 2; ++i) {
    Ticks(kSceneLogin, 1);
    if (drift_.PickedNewPreset()) ++picks;
    if (i == 39) {
      EXPECT_FALSE(drift_.PickedNewPreset()) << "the first switch keeps its preset";
    }
  }
  EXPECT_EQ(picks, 2);
  DriftInputs idle;
  idle.scene = kSceneLogin;
  drift_.Step(idle);
  EXPECT_FALSE(drift_.PickedNewPreset()) << "a frame without a tick picks nothing";
}

TEST_F(SceneCameraDriftTest, AStartedDriftEasesFromItsValuesTowardsItsPreset) {
  const float start[6] = {200.0f, -800.0f, 300.0f, -80.0f, 0.0f, -10.0f};
  drift_.StartAt(start, 5, 0);
  EXPECT_EQ(drift_.TickCounter(), 0);
  EXPECT_EQ(drift_.PresetIndex(), 5);
  Ticks(kSceneCharacterSelect, 1);
  // A sixth of the way from 300 to preset 5's 250, and from -80 to -87.
  EXPECT_NEAR(drift_.Values()[2], 300.0f - 50.0f / 6.0f, 1e-3f);
  EXPECT_NEAR(drift_.Values()[3], -80.0f - 7.0f / 6.0f, 1e-3f);
  EXPECT_EQ(drift_.TickCounter(), 1);
}

TEST_F(SceneCameraDriftTest, LinearDriftMovesTheOffsetTowardsTheNextPreset) {
  Ticks(kSceneLogin, 1);
  // From preset 0 to preset 1 in 128 steps: y moves by -100 / 128 per tick.
  EXPECT_NEAR(drift_.Values()[1], -1000.0f - 100.0f / 128.0f, 1e-3f);
  EXPECT_FLOAT_EQ(drift_.Values()[2], 500.0f);
}

TEST_F(SceneCameraDriftTest, CharacterSceneEasesToPresetFiveAndStaysThere) {
  Ticks(kSceneCharacterSelect, 40 + 128);
  EXPECT_EQ(drift_.PresetIndex(), 5);
  EXPECT_EQ(drift_.Mode(), 0);
  Ticks(kSceneCharacterSelect, 128 * 3);
  EXPECT_EQ(drift_.PresetIndex(), 5);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(drift_.Values()[i], SceneCameraDrift::kPresets[5][i], 1e-2f) << i;

  // The published camera: the offset turned by the yaw, the preset's pitch.
  const SceneCamera& camera = GetSceneCamera();
  EXPECT_FLOAT_EQ(camera.fieldOfView, 45.0f);
  EXPECT_NEAR(camera.angles[0], -87.0f, 1e-2f);
  EXPECT_NEAR(camera.angles[2], -10.0f, 1e-2f);
  const float length = std::hypot(camera.position[0], camera.position[1]);
  EXPECT_NEAR(length, std::hypot(200.0f, -800.0f), 0.1f);
  EXPECT_NEAR(camera.position[2], 250.0f, 0.1f);
}

TEST_F(SceneCameraDriftTest, NothingMovesWhileTheTourRuns) {
  DriftInputs in;
  in.scene = kSceneLogin;
  in.logicTick = true;
  in.tourRunning = true;
  for (int i = 0; i < 100; ++i) drift_.Step(in);
  EXPECT_EQ(drift_.TickCounter(), -1);
}

TEST(PlaceSceneCamera, TurnsTheOffsetByTheYawOnly) {
  const float target[3] = {100.0f, 200.0f, 50.0f};
  const float offset[3] = {0.0f, -1000.0f, 300.0f};
  const float angles[3] = {-80.0f, 0.0f, 90.0f};
  PlaceSceneCamera(target, offset, angles);
  const SceneCamera& camera = GetSceneCamera();
  EXPECT_NEAR(std::hypot(camera.position[0] - 100.0f, camera.position[1] - 200.0f), 1000.0f, 0.01f);
  EXPECT_NEAR(std::fabs(camera.position[0] - 100.0f), 1000.0f, 0.01f);
  EXPECT_FLOAT_EQ(camera.position[2], 350.0f);
  EXPECT_FLOAT_EQ(camera.angles[0], -80.0f);
  EXPECT_FLOAT_EQ(camera.angles[2], 90.0f);
}

}  // namespace
}  // namespace qx::scenes
