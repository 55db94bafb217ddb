/*
 * Checks the camera of the main game and those of the login and character scenes by running single
 * frames on plain records. A fake service object registers itself, hands out its records by
 * reference and counts the update and publish calls; a test fills the inputs, calls MoveMainCamera
 * or MoveSceneCamera, and reads the results from the same records. The scene id and the camera
 * type are globals, which the fixture sets or restores. Distances, angles and heights are compared
 * as numbers, with the easing formula tested on its own.
 */
#include "scenes/MainCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenes/SceneCameraServices.h"
#include "scenes/SceneState.h"
#include "tests/support/TestCaseName.h"

namespace qx::scenes {
namespace main_camera_test {

// Plain records the camera reads and writes, registered for one test.
class FakeCameraServices final : public ISceneCameraServices {
 public:
  // Registered for the object's lifetime. The accessors return references to the public members
  // below, so what the camera writes in one call is still there in the next.
  FakeCameraServices() { SetSceneCameraServices(this); }
  ~FakeCameraServices() override { SetSceneCameraServices(nullptr); }
  void UpdateController() override { ++updates; }
  ControllerCamera& Camera() override { return camera; }
  ControllerDefaults& Defaults() override { return defaults; }
  bool FreeMode() override { return freeMode; }
  float FreeDistance() override { return freeDistance; }
  bool FreeViewLock() override { return freeViewLock; }
  void PublishCamera() override { ++publishes; }
  DebugCameraState& DebugCamera() override { return debug; }
  // Scales by 1.5 so that a distance which went through this call can be told from the plain one:
  // 2400 comes back as 3600.
  float DebugCameraDistance(float base) override { return base * 1.5f; }
  CameraTourState& Tour() override { return tour; }
  CinematicDirectionState& Direction() override { return direction; }
  CameraWorldInputs WorldInputs() override { return inputs; }
  void SetHeroCameraHeight(float height) override { heroCameraHeight = height; }
  void SetTerrainDefaultHeight(float height) override { terrainDefaultHeight = height; }

  ControllerCamera camera;
  ControllerDefaults defaults;
  DebugCameraState debug;
  CameraTourState tour;
  CinematicDirectionState direction;
  CameraWorldInputs inputs;
  bool freeMode = false;
  float freeDistance = 0.0f;
  bool freeViewLock = false;
  float heroCameraHeight = 0.0f;
  float terrainDefaultHeight = 0.0f;
  int updates = 0;
  int publishes = 0;
};

// Puts the hero at (12800, 12800) with a camera yaw of -45 in the main game scene. The destructor
// restores the scene id and sets CameraType to 0, as the view cases leave other types behind.
class MainCameraTest : public ::testing::Test {
 protected:
  MainCameraTest() {
    saved_ = CurrentSceneId;
    CurrentSceneId = kSceneMainGame;
    fake.inputs.hero[0] = 12800.0f;
    fake.inputs.hero[1] = 12800.0f;
    fake.camera.angles[2] = -45.0f;
  }
  ~MainCameraTest() override {
    CurrentSceneId = saved_;
    CameraType = 0;
  }
  FakeCameraServices fake;

 private:
  int saved_ = 0;
};

// The camera is placed with the distance held at the start of the frame, 1300, and the easing
// comes after: 1300 + (1000 - 1300) / 3 = 1200, which the next frame would use.
TEST_F(MainCameraTest, FollowsTheHeroAtTheCurrentDistanceAndEasesTowardsTheTargetDistance) {
  fake.defaults.currentDistance = 1300.0f;
  fake.camera.angles[0] = -30.0f;  // x and y angles are reset each frame
  MoveMainCamera();
  EXPECT_EQ(fake.updates, 1);
  EXPECT_EQ(fake.publishes, 1);
  EXPECT_FLOAT_EQ(fake.camera.viewDistance, 2800.0f);
  EXPECT_FLOAT_EQ(fake.camera.fieldOfView, fake.defaults.fieldOfView);
  EXPECT_FLOAT_EQ(fake.camera.angles[0], fake.defaults.pitch);
  // (0, -1300, 0) turned by yaw -45 from the hero, raised by d - base height.
  const float dx = fake.camera.position[0] - 12800.0f;
  const float dy = fake.camera.position[1] - 12800.0f;
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 1300.0f, 0.05f);
  EXPECT_NEAR(fake.camera.position[2], 1300.0f - 150.0f, 0.01f);
  // Target 1000 for camera type 0; a third of the way at tick factor 1.
  EXPECT_FLOAT_EQ(fake.defaults.targetDistance, 1000.0f);
  EXPECT_NEAR(fake.defaults.currentDistance, 1200.0f, 0.01f);
}

// One row of inputs and the three expected results. The values are filled by position, so the six
// flags must stay in the order declared here.
struct ViewCase {
  std::string name;
  int world;
  bool siege, pkField, secondDoppelganger, heroBox, direction, skyStage;
  int directionType;
  float viewDistance;
  int cameraType;
  float targetDistance;
};

class MainCameraViewTest : public MainCameraTest, public ::testing::WithParamInterface<ViewCase> {};

// Sets every input from the row, runs one frame and compares view distance, camera type and target
// distance. A running direction also sets the hero camera height to 300; without one it is 0.
TEST_P(MainCameraViewTest, PicksTheViewDistanceCameraTypeAndTargetDistance) {
  const ViewCase& c = GetParam();
  fake.inputs.world = c.world;
  fake.inputs.siegeWorld = c.siege;
  fake.inputs.pkField = c.pkField;
  fake.inputs.secondDoppelganger = c.secondDoppelganger;
  // The second doppelganger field is a doppelganger field as well, so both flags are set together.
  fake.inputs.doppelganger = c.secondDoppelganger;
  // Moves the hero to a spot where the view distance is 3000 instead of 2800, with the world
  // unchanged.
  if (c.heroBox) {
    fake.inputs.hero[0] = 17000.0f;
    fake.inputs.hero[1] = 20000.0f;
  }
  fake.direction.running = c.direction;
  fake.direction.skyStage = c.skyStage;
  fake.direction.cameraType = c.directionType;
  fake.direction.distance = 1750.0f;
  MoveMainCamera();
  EXPECT_FLOAT_EQ(fake.camera.viewDistance, c.viewDistance);
  EXPECT_EQ(CameraType, c.cameraType);
  EXPECT_FLOAT_EQ(fake.defaults.targetDistance, c.targetDistance);
  EXPECT_FLOAT_EQ(fake.heroCameraHeight, c.direction ? 300.0f : 0.0f);
}

// With a running direction, types 1 to 4 give targets of 1100 to 1400 in steps of 100, and type 5
// gives 1750. The sky stage row shortens the view to 2300 and keeps type 0. The siege world shows
// that the target can change, to 1100, while the camera type stays 0.
INSTANTIATE_TEST_SUITE_P(
    Worlds, MainCameraViewTest,
    ::testing::Values(ViewCase{"Plain", 0, false, false, false, false, false, false, 0, 2800, 0, 1000},
                      ViewCase{"HeroInTheWideBox", 0, false, false, false, true, false, false, 0, 3000, 0, 1000},
                      ViewCase{"SiegeWorld", 30, true, false, false, false, false, false, 0, 2500, 0, 1100},
                      ViewCase{"World51", 51, false, false, false, false, false, false, 0, 3220, 0, 1000},
                      ViewCase{"PkField", 63, false, true, false, false, false, false, 0, 3700, 5, 1750},
                      ViewCase{"SecondDoppelganger", 65, false, false, true, false, false, false, 0, 3700, 5, 1750},
                      ViewCase{"DirectionSkyStage", 0, false, false, false, false, true, true, 0, 2300, 0, 1000},
                      ViewCase{"DirectionType1", 0, false, false, false, false, true, false, 1, 2500, 1, 1100},
                      ViewCase{"DirectionType2", 0, false, false, false, false, true, false, 2, 2600, 2, 1200},
                      ViewCase{"DirectionType3", 0, false, false, false, false, true, false, 3, 2950, 3, 1300},
                      ViewCase{"DirectionType4", 0, false, false, false, false, true, false, 4, 3200, 4, 1400},
                      ViewCase{"DirectionType5", 0, false, false, false, false, true, false, 5, 3200, 5, 1750}),
    test::CaseName());

// In top view the camera sits at the hero's x, and the height already recorded, 2000, is kept
// rather than computed from the distance.
TEST_F(MainCameraTest, TopViewLooksDownFromAboveTheHeroAtItsRecordedHeight) {
  fake.camera.topView = true;
  fake.camera.position[2] = 2000.0f;
  MoveMainCamera();
  EXPECT_FLOAT_EQ(fake.camera.viewDistance, 3200.0f);
  EXPECT_FLOAT_EQ(fake.camera.position[0], 12800.0f);
  EXPECT_FLOAT_EQ(fake.camera.position[2], 2000.0f);
}

// Cell attribute 0x40 replaces the ground height with 1201, so the camera stands at 1201 + 1000 -
// 150 = 2051, and the same 1201 is passed on as the terrain's default height.
TEST_F(MainCameraTest, CellRulesSetTheHeightAndTheLiftGrowsAndShrinksByFrameTime) {
  fake.inputs.heroCellAttribute = 0x40;
  MoveMainCamera();
  EXPECT_NEAR(fake.camera.position[2], 1201.0f + 1000.0f - 150.0f, 0.01f);
  EXPECT_FLOAT_EQ(fake.terrainDefaultHeight, 1201.0f);

  fake.inputs.heroCellAttribute = 0x8000;
  // The lift builds up over frames while the hero stands on a 0x8000 cell, and 25 frames bring it
  // to 200. After the hero leaves, one frame with a time factor of 2 takes off 20, so the lift
  // fades instead of dropping to 0.
  for (int i = 0; i < 25; ++i) MoveMainCamera();
  EXPECT_FLOAT_EQ(fake.camera.heightLift, 200.0f);
  fake.inputs.heroCellAttribute = 0;
  fake.inputs.frameTimeFactor = 2.0;
  MoveMainCamera();
  EXPECT_FLOAT_EQ(fake.camera.heightLift, 180.0f);
}

// Current and target distance differ by 400, so any easing would show, and the target would
// otherwise be set to 1000 for this world. Under the lock both stay as they are, while the pitch
// still takes the shake on top.
TEST_F(MainCameraTest, TheFreeViewLockKeepsTheDistancesAndTheShakeAddsToThePitch) {
  fake.freeViewLock = true;
  fake.defaults.currentDistance = 1300.0f;
  fake.defaults.targetDistance = 900.0f;
  fake.inputs.shake = 2.5f;
  MoveMainCamera();
  EXPECT_FLOAT_EQ(fake.defaults.currentDistance, 1300.0f);
  EXPECT_FLOAT_EQ(fake.defaults.targetDistance, 900.0f);
  EXPECT_FLOAT_EQ(fake.camera.angles[0], fake.defaults.pitch + 2.5f);
}

// The result is 1 - (1 - share)^factor. For a third and a factor of 2 that is 1 - (2/3)^2 = 5/9,
// the same as two frames at factor 1, so the speed does not depend on the frame rate. A factor of
// 0 moves nothing.
TEST(EaseFactor, CoversTheShareOfTheDifferenceForTheTickFactor) {
  EXPECT_DOUBLE_EQ(EaseFactor(1.0 / 3.0, 1.0), 1.0 / 3.0);
  EXPECT_NEAR(EaseFactor(1.0 / 3.0, 2.0), 1.0 - 4.0 / 9.0, 1e-12);
  EXPECT_DOUBLE_EQ(EaseFactor(0.5, 0.0), 0.0);
}

// ---- The login and character cameras ----

class SceneCameraTestBase : public MainCameraTest {
 protected:
  // The base constructor has already saved the scene id, so its destructor still restores the
  // original one.
  SceneCameraTestBase() { CurrentSceneId = kSceneLogin; }
};

// The calls build on each other: the debug camera stays active with 50 degrees while the aspect
// changes. At 21:9 the cap 2 * atan(0.51 / aspect) gives about 24.7 degrees. At 4:3 the formula
// would give about 41.9, yet 50 is kept, so the cap depends on the window being wide.
TEST_F(SceneCameraTestBase, FieldOfViewIs35OrTheDebugCamerasAndIsCappedOnWideWindowsWithLoginScene4) {
  MoveSceneCamera();
  EXPECT_FLOAT_EQ(fake.camera.fieldOfView, 35.0f);
  fake.debug.active = true;
  fake.debug.fieldOfView = 50.0f;
  MoveSceneCamera();
  EXPECT_FLOAT_EQ(fake.camera.fieldOfView, 50.0f);
  fake.inputs.loginScene = 4;
  fake.inputs.aspect = 21.0f / 9.0f;
  MoveSceneCamera();
  EXPECT_NEAR(fake.camera.fieldOfView, 2.0 * std::atan(0.51 / (21.0 / 9.0)) * 180.0 / 3.14159265358979, 1e-4);
  fake.inputs.aspect = 4.0f / 3.0f;
  MoveSceneCamera();
  EXPECT_FLOAT_EQ(fake.camera.fieldOfView, 50.0f);
}

// The tour writes both distances as 1100 at once, without easing, and stores the pitch in its own
// record as well as in the camera. Login scene 3 changes the pitch from -112.5 to -78.5 in the
// same tour.
TEST_F(SceneCameraTestBase, TheTourPlacesTheLookPointAnglesAndBothDistances) {
  fake.tour.active = true;
  fake.tour.zoom = 10.0f;
  fake.tour.yaw = 33.0f;
  fake.tour.lookPoint[0] = 1000.0f;
  fake.tour.lookPoint[1] = 2000.0f;
  fake.inputs.world = 73;
  MoveSceneCamera();
  EXPECT_FLOAT_EQ(fake.camera.fieldOfView, 65.0f);
  EXPECT_FLOAT_EQ(fake.camera.viewDistance, 3900.0f);
  EXPECT_FLOAT_EQ(fake.tour.pitch, -112.5f);
  EXPECT_FLOAT_EQ(fake.camera.angles[0], -112.5f);
  EXPECT_FLOAT_EQ(fake.camera.angles[2], 33.0f);
  EXPECT_FLOAT_EQ(fake.defaults.targetDistance, 1100.0f);
  EXPECT_FLOAT_EQ(fake.defaults.currentDistance, 1100.0f);
  fake.inputs.loginScene = 3;
  MoveSceneCamera();
  EXPECT_FLOAT_EQ(fake.camera.angles[0], -78.5f);
}

// Position and angles come straight from the debug record, although this test does not set its
// active flag; a login scene other than 0 is enough.
TEST_F(SceneCameraTestBase, TheDebugCameraSuppliesTheLoginCameraWhenTheLoginSceneIsNotZero) {
  fake.inputs.loginScene = 2;
  fake.debug.position[0] = 1.0f;
  fake.debug.position[1] = 2.0f;
  fake.debug.position[2] = 3.0f;
  fake.debug.angles[0] = -60.0f;
  fake.debug.angles[2] = 15.0f;
  MoveSceneCamera();
  EXPECT_FLOAT_EQ(fake.camera.viewDistance, 3600.0f);  // the debug distance for 2400
  EXPECT_FLOAT_EQ(fake.camera.position[2], 3.0f);
  EXPECT_FLOAT_EQ(fake.camera.angles[0], -60.0f);
  EXPECT_FLOAT_EQ(fake.camera.angles[2], 15.0f);
}

// The camera takes fixed values and ignores the hero's place at 12800. World 6 then replaces view
// distance, angles and height within the same scene.
TEST_F(SceneCameraTestBase, TheCharacterSceneIsFixedWithCharacterScene0AndWorld6HasItsOwnCamera) {
  CurrentSceneId = kSceneCharacterSelect;
  MoveSceneCamera();
  EXPECT_FLOAT_EQ(fake.camera.viewDistance, 3500.0f);
  EXPECT_FLOAT_EQ(fake.camera.angles[0], -84.5f);
  EXPECT_FLOAT_EQ(fake.camera.angles[2], -75.0f);
  EXPECT_FLOAT_EQ(fake.camera.position[0], 9758.93f);
  EXPECT_FLOAT_EQ(fake.camera.position[2], 675.5f);

  fake.inputs.world = 6;
  MoveSceneCamera();
  EXPECT_FLOAT_EQ(fake.camera.viewDistance, 5000.0f);
  EXPECT_FLOAT_EQ(fake.camera.angles[0], -70.0f);
  EXPECT_FLOAT_EQ(fake.camera.angles[2], -140.0f);
  EXPECT_FLOAT_EQ(fake.camera.position[2], 1000.0f);
}

// At 1000 ms the two sine arguments are 0.5 and 0.8. The pitch therefore gains about 0.96 degrees,
// and the second angle, which sways too, stands at about 1.79.
TEST_F(SceneCameraTestBase, World5SwaysThePitchWithTheWorldClock) {
  fake.inputs.world = 5;
  fake.inputs.worldClockMs = 1000.0;
  MoveSceneCamera();
  EXPECT_NEAR(fake.camera.angles[0], fake.defaults.pitch + std::sin(0.5) * 2.0, 1e-4);
  EXPECT_NEAR(fake.camera.angles[1], std::sin(0.8) * 2.5, 1e-4);
}

}  // namespace main_camera_test
}  // namespace qx::scenes
