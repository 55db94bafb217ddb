#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "app/InputState.h"
#include "assets/BitmapIdsLoading.h"
#include "game/CameraController.h"
#include "graphics/PostProcessLighting.h"
#include "graphics/RendererCamera.h"
#include "scenes/ClientLightBurstServices.h"
#include "scenes/ClientSceneCameraServices.h"
#include "scenes/LoginScene.h"
#include "scenes/MainCamera.h"
#include "scenes/SceneState.h"
#include "scenes/SceneWorldView.h"
#include "tests/support/RecordingCharacterSceneServices.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tools/writers/CameraFileWriter.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/SpritePool.h"
#include "world/CameraPresets.h"
#include "world/CameraShake.h"
#include "world/CameraTour.h"
#include "world/maps/CinematicDirection.h"
#include "world/maps/EventDirections.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"

namespace qx::scenes {
namespace client_scene_services_test {

namespace gfx = client::graphics;

// The main scene with a hero in the world, the window and the terrain put
// back afterwards.
class ClientSceneWorld : public ::testing::Test {
 protected:
  // Keeps the scene, world and window size for the destructor, then starts from a reset terrain
  // with the first pool record as the hero. The hero has to exist before PlaceHero or HeroCell is
  // called, since both go through world::Hero.
  ClientSceneWorld() {
    savedScene_ = CurrentSceneId;
    savedWorld_ = world::GetMapManager().WorldActive;
    savedWindow_[0] = client::WindowPixelWidth;
    savedWindow_[1] = client::WindowPixelHeight;
    CurrentSceneId = kSceneMainGame;
    world::ResetTerrainGrid();
    world::Hero = world::GetCharacter(0);
    // The renderer reads the game's camera controller, as the boot registers it.
    gfx::SetCameraDistanceReader(game::ReadCameraDistances);
  }
  // The camera controller outlives the test, so it is switched off and its distance set back to
  // 1000; a zoom or an eased distance from one test would otherwise shift the camera heights
  // expected in the next.
  ~ClientSceneWorld() override {
    gfx::SetCameraDistanceReader(nullptr);
    world::Hero = nullptr;
    world::ResetTerrainGrid();
    world::GetMapManager().WorldActive = savedWorld_;
    client::WindowPixelWidth = savedWindow_[0];
    client::WindowPixelHeight = savedWindow_[1];
    CurrentSceneId = savedScene_;
    CameraType = 0;
    game::GetCameraController().SetActive(false);
    game::GetCameraController().SetCurrentDistance(1000.0f);
    game::GetCameraController().Reset();
  }
  static void PlaceHero(float x, float y, float z) {
    float* p = world::Hero->Object.Position;
    p[0] = x;
    p[1] = y;
    p[2] = z;
  }
  // Returns a reference into the terrain's attribute table, so assigning to it changes the ground
  // under the hero. The cell is worked out from the hero's present position, which means PlaceHero
  // must come first.
  static uint16_t& HeroCell() {
    const float* p = world::Hero->Object.Position;
    return world::Terrain().TerrainAttributes[static_cast<size_t>(
        world::GetTerrainIndex(world::WorldToCell(p[0]), world::WorldToCell(p[1])))];
  }

 private:
  int savedScene_ = 0;
  int savedWorld_ = -1;
  int savedWindow_[2] = {};
};

// ---- The camera -------------------------------------------------------------------------

struct CameraCase {
  std::string name;
  int world;
  float hero[3];
  uint16_t cellAttribute;
  int width, height;
  // Expected.
  bool siege;
  float aspect;
  // On open ground this is the hero's z plus 850: 170 gives 1020 and 90 gives 940. With bit 0x40
  // in the cell the ground counts as 1201, whatever the hero's z, so the result is 2051. The siege
  // row has its own view and ends 705 above the hero's 400.
  float cameraHeight;  // the published camera's z on the first frame
  float viewDistance;
};

class ClientCameraTest : public ClientSceneWorld, public ::testing::WithParamInterface<CameraCase> {
 protected:
  ClientCameraTest() {
    // One object serves both registrations: the scene's camera step reads its inputs through it,
    // and the game's controller reads and changes the same camera values.
    SetSceneCameraServices(&services);
    game::SetCameraRendererState(&services);
  }
  // This body runs before the services member is destroyed, so neither global is left with a
  // pointer to a dead object.
  ~ClientCameraTest() override {
    SetSceneCameraServices(nullptr);
    game::SetCameraRendererState(nullptr);
  }
  ClientSceneCameraServices services;
};

// d = 1000 and the base height 150 lift the camera 850 over its ground.
const CameraCase kCameraCases[] = {
    {"OpenGround", 1, {12850.0f, 12050.0f, 170.0f}, 0x0000, 1280, 1024, false, 1.25f, 1020.0f, 2800.0f},
    {"SafeZoneCell", 0, {5050.0f, 7050.0f, 90.0f}, 0x0001, 1920, 1080, false, 16.0f / 9.0f, 940.0f, 2800.0f},
    {"NoGroundCell", 1, {12850.0f, 12050.0f, 170.0f}, 0x0040, 1280, 1024, false, 1.25f, 2051.0f, 2800.0f},
    {"SiegeWorld", 30, {3050.0f, 3050.0f, 400.0f}, 0x0000, 1024, 768, true, 4.0f / 3.0f, 1105.0f, 2500.0f},
};

TEST_P(ClientCameraTest, ReadsTheWorldAndHeroAndPublishesTheCameraThatFollowsTheHero) {
  const CameraCase& c = GetParam();
  world::GetMapManager().WorldActive = c.world;
  client::WindowPixelWidth = c.width;
  client::WindowPixelHeight = c.height;
  PlaceHero(c.hero[0], c.hero[1], c.hero[2]);
  // Written after the hero is placed, because the cell is looked up from his position.
  HeroCell() = c.cellAttribute;

  const CameraWorldInputs in = services.WorldInputs();
  EXPECT_EQ(in.world, c.world);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(in.hero[i], c.hero[i]);
  EXPECT_EQ(in.heroCellAttribute, c.cellAttribute);
  EXPECT_EQ(in.siegeWorld, c.siege);
  EXPECT_NEAR(in.aspect, c.aspect, 1e-5f);

  // A yaw of -45 degrees splits the 1000 units evenly between x and y, about 707 each with
  // opposite signs. The distance and dx against -dy checks below rest on this.
  services.Camera().angles[2] = -45.0f;
  MoveMainCamera();
  const gfx::CameraRecord& published = gfx::GetRendererCamera();
  const ControllerCamera& camera = services.Camera();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(published.position[i], camera.position[i]);
    EXPECT_FLOAT_EQ(published.angles[i], camera.angles[i]);
  }
  EXPECT_FLOAT_EQ(published.farPlane, c.viewDistance);
  EXPECT_FLOAT_EQ(published.fieldOfView, 35.0f);
  // 1000 back along the -45 degree yaw, in x and y.
  const float dx = published.position[0] - c.hero[0];
  const float dy = published.position[1] - c.hero[1];
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 1000.0f, 0.05f);
  EXPECT_NEAR(dx, -dy, 0.05f);
  EXPECT_NEAR(published.position[2], c.cameraHeight, 0.01f);
  // On such a cell the height comes from the terrain's default height: 1201 plus the 850 lift is
  // the 2051 of the NoGroundCell row.
  if ((c.cellAttribute & 0x40) != 0) {
    EXPECT_FLOAT_EQ(world::Terrain().DefaultTerrainHeight, 1201.0f);
  }

  // The game's controller drives the main-scene camera at the eased distance.
  const game::CameraController& controller = game::GetCameraController();
  EXPECT_TRUE(controller.IsActive());
  EXPECT_FLOAT_EQ(controller.CurrentDistance(), services.Defaults().currentDistance);
  // The siege row is left out because its view has other distances, so a ratio of 1 is not claimed
  // for it.
  if (!c.siege) {
    EXPECT_FLOAT_EQ(gfx::GetCameraZoomRatio(), 1.0f) << "the fog and picking depth stay unzoomed";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClientCameraTest, ::testing::ValuesIn(kCameraCases), test::CaseName{});

TEST_F(ClientSceneWorld, CameraFollowsAWalkingHeroAndLeavesTheControllerOutsideTheMainScene) {
  ClientSceneCameraServices services;
  SetSceneCameraServices(&services);
  world::GetMapManager().WorldActive = 1;
  services.Camera().angles[2] = -45.0f;
  PlaceHero(12850.0f, 12050.0f, 170.0f);
  MoveMainCamera();
  // The position is copied out because the renderer's camera is one shared record, which the next
  // MoveMainCamera overwrites.
  const float first[3] = {gfx::GetRendererCamera().position[0], gfx::GetRendererCamera().position[1],
                          gfx::GetRendererCamera().position[2]};
  PlaceHero(13050.0f, 12150.0f, 190.0f);
  MoveMainCamera();
  const float* moved = gfx::GetRendererCamera().position;
  // The camera moves by exactly the hero's own step of 200, 100 and 20, so its offset from him
  // stays the same.
  EXPECT_NEAR(moved[0] - first[0], 200.0f, 0.01f);
  EXPECT_NEAR(moved[1] - first[1], 100.0f, 0.01f);
  EXPECT_NEAR(moved[2] - first[2], 20.0f, 0.01f);

  // The cells with the high bit lift the camera a step each frame.
  HeroCell() = 0x8000;
  MoveMainCamera();
  // The lift is 10 units times the frame-time factor, so the expected value is computed from the
  // factor the service reports instead of being a fixed number.
  EXPECT_FLOAT_EQ(services.Camera().heightLift, static_cast<float>(10.0 * services.WorldInputs().frameTimeFactor));

  // Only the controller's update runs here, not a whole camera step, which shows that this call by
  // itself lets the controller go once the scene is not the main one.
  CurrentSceneId = kSceneLogin;
  services.UpdateController();
  EXPECT_FALSE(game::GetCameraController().IsActive());
  SetSceneCameraServices(nullptr);
}

// A world 39 stage that has started holds the camera on the direction's
// point at its distance class; the camera shake an effect sets tilts the
// view until the main scene damps it.
TEST_F(ClientSceneWorld, ACinematicDirectionHoldsTheCameraOnItsPointAndTheShakeTiltsIt) {
  ClientSceneCameraServices services;
  SetSceneCameraServices(&services);
  world::GetMapManager().WorldActive = 39;
  services.Camera().angles[2] = -45.0f;
  PlaceHero(12850.0f, 12050.0f, 170.0f);
  MoveMainCamera();
  // This pointer stays on the renderer's record and shows each later frame, while heroOffset and
  // pitch are copies from the first frame to compare against.
  const float* published = gfx::GetRendererCamera().position;
  const float heroOffset[2] = {published[0] - 12850.0f, published[1] - 12050.0f};
  const float pitch = gfx::GetRendererCamera().angles[0];

  world::CDirection& direction = world::GetDirection();
  direction.Reset();
  direction.MoveCameraTo(100, 100, 0, 100000.0f);
  // Steps the move to its end, so the direction's point has arrived at cell 100, 100 before the
  // camera reads it.
  while (direction.StepCameraMove()) {
  }
  direction.Values().cameraLevel = 2;
  // The stage counts as running through this flag; the test clears it again before the shake so
  // that the view follows the hero once more.
  world::GetReravorDirection().Started = 1;
  MoveMainCamera();
  EXPECT_EQ(CameraType, 2);
  EXPECT_TRUE(services.Direction().running);
  // Cell 100 has its centre at 100 * 100 + 50 = 10050. The camera keeps the offset it had from the
  // hero, now measured from that point, even though level 2 has already raised the target distance
  // to 1200.
  EXPECT_NEAR(published[0] - 10050.0f, heroOffset[0], 0.01f);
  EXPECT_NEAR(published[1] - 10050.0f, heroOffset[1], 0.01f);
  EXPECT_FLOAT_EQ(services.Defaults().targetDistance, 1200.0f);

  world::GetReravorDirection().Started = 0;
  direction.Reset();
  world::SetCameraShake(-0.5f);
  MoveMainCamera();
  // The shake is added to the pitch as it stands, so -0.5 lowers the angle by half a degree.
  EXPECT_FLOAT_EQ(gfx::GetRendererCamera().angles[0], pitch - 0.5f);
  client::ResetFrameClock();  // a tick factor of 1
  world::DampCameraShake();
  // One damping step at factor 1 leaves a fifth of the shake: -0.5 becomes -0.1.
  EXPECT_FLOAT_EQ(world::GetCameraShake(), -0.1f);
  world::SetCameraShake(0.0f);
  SetSceneCameraServices(nullptr);
}

// The free camera in the main scene: three wheel notches bring the camera
// from the base view's 1000 towards 625 along the same direction; entering a
// Razoz Udezov world stores the view, puts the base view back and turns the
// free camera off.
TEST_F(ClientSceneWorld, TheFreeCameraZoomsTheMainSceneAndTheRazozUdezovWorldsTurnItOff) {
  test::TempGameFolder folder;
  // The view is stored in Data/CameraSession.ini when the free camera is turned off, so the folder
  // has to be there for the last check to find the file.
  std::filesystem::create_directories(folder.PathOf("Data"));
  ClientSceneCameraServices services;
  SetSceneCameraServices(&services);
  game::SetCameraRendererState(&services);
  game::CameraController& controller = game::GetCameraController();
  controller.Reset();
  world::GetMapManager().WorldActive = 1;
  PlaceHero(12850.0f, 12050.0f, 170.0f);
  // With two axes this measures the distance along the ground, with three the full line of sight
  // including the height.
  auto fromHero = [](int axes) {
    float sum = 0.0f;
    for (int i = 0; i < axes; ++i) {
      const float d = gfx::GetRendererCamera().position[i] - world::Hero->Object.Position[i];
      sum += d * d;
    }
    return std::sqrt(sum);
  };
  // This frame has to run before the free camera is switched on, because it takes the snapshot of
  // the base view that is put back later.
  MoveMainCamera();  // the first frame is the base view
  ASSERT_TRUE(controller.HasSnapshot());
  EXPECT_NEAR(fromHero(2), 1000.0f, 0.05f);
  // 1000 back and 850 up make a line of sight of about 1312.4.
  const float base = fromHero(3);  // 1000 back, 850 up
  const float baseUp = gfx::GetRendererCamera().position[2] - world::Hero->Object.Position[2];

  controller.GetFreeCamera().SetEnabled(true);
  controller.GetFreeCamera().SetActive(true);
  client::WheelSteps = 3;
  MoveMainCamera();
  EXPECT_EQ(client::WheelSteps, 0) << "the camera took the notches";
  // Three notches take 375 off the target: 1000 - 375 = 625. The current distance only eases
  // towards it, so after this one frame the camera is merely closer than before.
  EXPECT_NEAR(services.Defaults().targetDistance, 625.0f, 1e-3f);
  EXPECT_LT(fromHero(3), base);
  for (int frame = 0; frame < 60; ++frame) MoveMainCamera();
  EXPECT_NEAR(services.Defaults().currentDistance, 625.0f, 1.0f) << "eased to the target";
  // The zoom comes off the whole line of sight and not just its ground part: 1312.4 - 375 is about
  // 937.4.
  EXPECT_NEAR(fromHero(3), base - 375.0f, 1.0f) << "the line of sight shortened by the zoom";
  const float up = gfx::GetRendererCamera().position[2] - world::Hero->Object.Position[2];
  // Height over length stays at 850 / 1312.4, about 0.648, so the camera slides along its line
  // without tilting.
  EXPECT_NEAR(up / fromHero(3), baseUp / base, 1e-3f) << "along the same line of sight";

  world::GetMapManager().WorldActive = 18;
  MoveMainCamera();
  EXPECT_FALSE(controller.GetFreeCamera().IsEnabled());
  EXPECT_NEAR(services.Defaults().targetDistance, 1000.0f, 1e-3f) << "the base view is back";
  // The file holds the zoomed 625 although the target is back at 1000, so the view was stored
  // before the base view replaced it.
  EXPECT_NE(folder.ReadText("Data/CameraSession.ini").find("TargetDistance=625.000"), std::string::npos);

  SetSceneCameraServices(nullptr);
  game::SetCameraRendererState(nullptr);
}

// The login views read the world's camera preset, and the scene camera step
// of the login render walks the tour the login scene started while it
// drives the camera.
TEST_F(ClientSceneWorld, TheSceneCamerasReadTheWorldsPresetAndTheRunningTour) {
  ClientSceneCameraServices services;
  CurrentSceneId = kSceneLogin;
  world::CCameraManager& presets = world::CCameraManager::GetInstance();
  // The presets are a singleton; without this reset one loaded earlier would make the inactive
  // checks fail.
  presets.Reset();
  EXPECT_FALSE(services.DebugCamera().active);
  EXPECT_FLOAT_EQ(services.DebugCamera().fieldOfView, 35.0f);
  EXPECT_FLOAT_EQ(services.DebugCameraDistance(2400.0f), 2400.0f) << "no preset scales nothing";
  presets.LoadText("[CAMERA ANGLE]\r\nAngle X=-70\r\n[CAMERA DISTANCE]\r\nDistance=0.5\r\nZ_Distance=2\r\n");
  EXPECT_TRUE(services.DebugCamera().active);
  EXPECT_FLOAT_EQ(services.DebugCamera().angles[0], -70.0f);
  EXPECT_FLOAT_EQ(services.DebugCameraDistance(2400.0f), 2400.0f);
  presets.Reset();

  world::CameraTourWaypoint a, b;
  a.x = 1000.0f;
  b.x = 5000.0f;
  // Both waypoints share their y, speed and zoom and differ only in x, from 1000 to 5000. The look
  // point therefore moves along x alone, and the zoom stays at 4 wherever the walk has got to.
  a.y = b.y = 1000.0f;
  a.speed = b.speed = 10.0f;
  a.zoom = b.zoom = 4.0f;
  world::CameraTour& tour = world::GetCameraTour();
  ASSERT_TRUE(tour.LoadBytes(test::CameraTourFile({a, b})));
  SetSceneCameraServices(&services);
  ILoginSceneServices& login = GetClientLoginSceneServices();
  login.StartCameraTour(1);
  for (int frame = 0; frame < 30; ++frame) MoveSceneCamera();
  EXPECT_TRUE(services.Tour().active);
  // The distance covered depends on the frame time, so the test asks only that the point has left
  // its start.
  EXPECT_GT(services.Tour().lookPoint[0], 1000.0f) << "the look point walks towards the second waypoint";
  EXPECT_FLOAT_EQ(services.Tour().zoom, 4.0f);
  login.StopCameraTour();
  // The service is read after one more camera step, so this also shows that a step following the
  // stop doesn't bring the tour back.
  MoveSceneCamera();
  EXPECT_FALSE(services.Tour().active);
  SetSceneCameraServices(nullptr);
  tour.Reset();
}

// A character world's view is the scene camera step's: the default world's
// fixed camera, and in the other looks the world's preset angles, position
// and field of view.
TEST_F(ClientSceneWorld, TheCharacterWorldViewIsPlacedByTheWorldsPreset) {
  ClientSceneCameraServices services;
  SetSceneCameraServices(&services);
  test::RecordingCharacterSceneServices character;
  CurrentSceneId = kSceneCharacterSelect;
  world::CCameraManager& presets = world::CCameraManager::GetInstance();
  presets.Reset();
  presets.LoadText("[CAMERA ANGLE]\r\nAngle X=-80\r\nAngle Z=30.5\r\n[CAMERA POSITION]\r\nPosition X=9000\r\n"
                   "Position Y=1200\r\nPosition Z=500\r\n[CAMERA FOV]\r\nFOV=40\r\n");
  const float look[3] = {9000.0f, 1200.0f, 500.0f};

  // The look of the recording character services picks the branch: 4 takes the view from the
  // loaded preset.
  character.look = 4;
  SceneViewCamera view;
  PlaceSceneWorldCamera(look, view);
  EXPECT_TRUE(view.fixed);
  EXPECT_FLOAT_EQ(view.angles[0], -80.0f);
  EXPECT_FLOAT_EQ(view.angles[2], 30.5f);
  EXPECT_FLOAT_EQ(view.position[0], 9000.0f);
  EXPECT_FLOAT_EQ(view.position[1], 1200.0f);
  EXPECT_FLOAT_EQ(view.position[2], 500.0f);
  EXPECT_FLOAT_EQ(view.fieldOfView, 40.0f);

  // The preset is still loaded, yet look 0 gives the fixed camera, -84.5 instead of the preset's
  // -80. The same view object is used again, so the old values must be overwritten.
  character.look = 0;
  PlaceSceneWorldCamera(look, view);
  EXPECT_FLOAT_EQ(view.angles[0], -84.5f);
  EXPECT_FLOAT_EQ(view.angles[2], -75.0f);
  EXPECT_FLOAT_EQ(view.position[0], 9758.93f);
  EXPECT_FLOAT_EQ(view.position[2], 675.5f);
  presets.Reset();
  SetSceneCameraServices(nullptr);
}

// ---- The light bursts -------------------------------------------------------------------

struct BurstCase {
  std::string name;
  int scene;
  bool hero;
  int world;
  bool postProcessing;
  int quality;
  int lights;  // drawn on the frame
};

class ClientLightBurstTest : public ClientSceneWorld, public ::testing::WithParamInterface<BurstCase> {
 protected:
  ClientLightBurstTest() {
    savedConfig_ = gfx::GetPostProcessConfig();
    // Bursts and captured lights are global, so both are started afresh here and again in the
    // destructor; the counts below are then those of the test's own burst.
    ResetLightBursts();
    gfx::BeginLightCapture(true);
    SetLightBurstServices(&GetClientLightBurstServices());
  }
  ~ClientLightBurstTest() override {
    SetLightBurstServices(nullptr);
    ResetLightBursts();
    gfx::BeginLightCapture(true);
    gfx::GetPostProcessConfig() = savedConfig_;
  }
  test::FakeClockService clock;

 private:
  gfx::PostProcessConfig savedConfig_;
};

// The first row meets every condition and each later row takes one away. The last three run at
// quality 3, so a higher setting does not make up for a missing hero or world or for the wrong
// scene.
const BurstCase kBurstCases[] = {
    {"MainSceneHighQuality", kSceneMainGame, true, 1, true, 2, 1},
    {"PostProcessingOff", kSceneMainGame, true, 1, false, 2, 0},
    {"LowQuality", kSceneMainGame, true, 1, true, 1, 0},
    {"NoHero", kSceneMainGame, false, 1, true, 3, 0},
    {"NoWorld", kSceneMainGame, true, -1, true, 3, 0},
    {"LoginScene", kSceneLogin, true, 1, true, 3, 0},
};

TEST_P(ClientLightBurstTest, ABurstLightsTheTerrainFrameLightAndTheSceneLights) {
  const BurstCase& c = GetParam();
  PlaceHero(12850.0f, 12050.0f, 170.0f);
  const float at[3] = {12950.0f, 12050.0f, 170.0f};
  const float light[3] = {1.0f, 0.5f, 0.25f};
  // A burst's age is the clock's tick count less its start tick, so the fake clock fixes it at
  // exactly 100 ms.
  clock.tickCount = 50000;
  // A bright effect started 100 ms ago near the hero.
  ASSERT_TRUE(TrackLightBurst(7, true, 400, true, at, light, 1.3f, clock.tickCount - 100, 3));
  CurrentSceneId = c.scene;
  // The hero is removed only after he was placed and the burst was tracked, so a count of zero
  // comes from the update and not from a burst that was never accepted.
  if (!c.hero) world::Hero = nullptr;
  world::GetMapManager().WorldActive = c.world;
  gfx::GetPostProcessConfig().enabled = c.postProcessing;
  gfx::GetPostProcessConfig().environmentQuality = c.quality;

  UpdateEffectLightBursts();
  EXPECT_EQ(LightBurstLightsLastFrame(), c.lights);
  const world::TerrainRgb& cell = world::Terrain().TerrainFrameLight[static_cast<size_t>(
      world::GetTerrainIndex(world::WorldToCell(at[0]), world::WorldToCell(at[1])))];
  // An assertion and not an expectation, because the checks further down read light 0 and need it
  // to exist.
  ASSERT_EQ(gfx::SceneLightCount(), static_cast<size_t>(c.lights));
  if (c.lights == 0) {
    EXPECT_FLOAT_EQ(cell[0], 0.0f);
    return;
  }
  // 100 ms in, the light has faded to (1 - 40 / 390)^2 of its 0.45 peak.
  const float fade = (1.0f - 40.0f / 390.0f) * (1.0f - 40.0f / 390.0f);
  const gfx::SceneLight& scene = gfx::SceneLightAt(0);
  EXPECT_FLOAT_EQ(scene.x, at[0]);
  EXPECT_FLOAT_EQ(scene.y, at[1]);
  EXPECT_FLOAT_EQ(scene.range, 4.0f);
  // The fade is about 0.805, so red comes to roughly 0.362. Green is half of that, as in the
  // effect's own 1 to 0.5 colour.
  EXPECT_NEAR(scene.colour[0], 0.45f * fade, 1e-5f);
  EXPECT_NEAR(scene.colour[1], 0.225f * fade, 1e-5f);
  EXPECT_GT(cell[0], 0.0f);
  EXPECT_GT(cell[0], cell[1]) << "the ground takes the effect's colour";
}

INSTANTIATE_TEST_SUITE_P(Cases, ClientLightBurstTest, ::testing::ValuesIn(kBurstCases), test::CaseName{});

TEST_F(ClientSceneWorld, ABurstNearTheHeroRaisesItsSparksAsSpritesOfTheWorldsPool) {
  const gfx::PostProcessConfig saved = gfx::GetPostProcessConfig();
  test::FakeClockService clock;
  ResetLightBursts();
  // The pool is emptied first, so that the sprites counted below can only come from this burst.
  world::fx::ClearSprites();
  SetLightBurstServices(&GetClientLightBurstServices());
  PlaceHero(12850.0f, 12050.0f, 170.0f);
  const float at[3] = {12950.0f, 12050.0f, 170.0f};
  const float light[3] = {1.0f, 0.5f, 0.25f};
  clock.tickCount = 50000;
  ASSERT_TRUE(TrackLightBurst(7, true, 400, true, at, light, 1.3f, clock.tickCount - 100, 3));
  CurrentSceneId = kSceneMainGame;
  world::GetMapManager().WorldActive = 1;
  gfx::GetPostProcessConfig().enabled = true;
  gfx::GetPostProcessConfig().environmentQuality = 3;

  UpdateEffectLightBursts();
  int live = 0;
  for (int i = 0; i < world::fx::kMaxSprites; ++i) {
    const world::fx::SpriteRecord& sprite = world::fx::Sprite(i);
    // The pool is shared by all sprites, so only live ones of the spark's texture count.
    if (sprite.Live && sprite.Type == assets::BITMAP_SHINY + 1) ++live;
  }
  // Checked before the comparison, which would also hold if there were no sparks and no sprites.
  EXPECT_GT(LightBurstSparksLastFrame(), 0);
  EXPECT_EQ(live, LightBurstSparksLastFrame()) << "each counted spark is a sprite";

  // The plain world fixture knows nothing of bursts, so this test unregisters the service, clears
  // its bursts and sprites and restores the settings by itself.
  SetLightBurstServices(nullptr);
  ResetLightBursts();
  world::fx::ClearSprites();
  gfx::GetPostProcessConfig() = saved;
}

}  // namespace client_scene_services_test
}  // namespace qx::scenes
