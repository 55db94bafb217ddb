#include "world/CameraPresets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/GamePathResolver.h"
#include "platform/RegistryStore.h"
#include "tools/writers/CameraFileWriter.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TempRegistry.h"
#include "world/CameraTour.h"

namespace qx::world {
namespace camera_presets_test {

class CameraPresetsTest : public ::testing::Test {
 protected:
  CameraPresetsTest() {
    client::data::ClearPathCache();
    presets.Reset();
  }
  ~CameraPresetsTest() override { client::data::ClearPathCache(); }
  void WritePreset(const std::string& folder, const std::string& ini) {
    game.WriteFile("Data/" + folder + "/Camera_Angle_Position.bmd", test::CameraPresetFile(ini));
    client::data::ClearPathCache();
  }
  test::TempGameFolder game;
  test::TempRegistry registry;
  CCameraManager presets;
};

TEST_F(CameraPresetsTest, TheResolutionPreferencePicksTheFieldOfView) {
  std::string ini = "[CAMERA ANGLE]\r\nAngle X=-80\r\nAngle Z=30.5\r\n[CAMERA POSITION]\r\nPosition X=9000\r\n"
                    "Position Y=1200\r\nPosition Z=500\r\n[CAMERA DISTANCE]\r\nDistance=2\r\nZ_Distance=0.5\r\n"
                    "[CAMERA FOV]\r\nFOV=40\r\n";
  for (int i = 1; i <= 9; ++i) ini += "FOV" + std::to_string(i) + "=" + std::to_string(40 + i) + "\r\n";
  WritePreset("World2", ini);
  presets.Load("World2");
  ASSERT_TRUE(presets.IsLoaded());
  const struct {
    const char* name;
    long long resolution;  // -1: not stored
    float fov;
  } cases[] = {
      {"preference 0 takes FOV1", 0, 41.0f},
      {"preference 8 takes FOV9", 8, 49.0f},
      {"preference 9 takes FOV", 9, 40.0f},
      {"no preference takes FOV", -1, 40.0f},
  };
  for (const auto& c : cases) {
    client::platform::GetRegistry().SetFilePath(registry.Path() + std::to_string(c.resolution));
    if (c.resolution >= 0)
      client::platform::GetRegistry().WriteDword("Config", "Resolution", static_cast<uint32_t>(c.resolution));
    EXPECT_FLOAT_EQ(presets.GetFov(), c.fov) << c.name;
  }
  client::platform::GetRegistry().SetFilePath(registry.Path());
  float angles[3], position[3];
  presets.GetAngles(angles);
  presets.GetPosition(position);
  EXPECT_FLOAT_EQ(angles[0], -80.0f);
  EXPECT_FLOAT_EQ(angles[1], 0.0f) << "a missing angle is 0";
  EXPECT_FLOAT_EQ(angles[2], 30.5f);
  EXPECT_FLOAT_EQ(position[1], 1200.0f);
  EXPECT_FLOAT_EQ(presets.GetScaledDistance(2400.0f), 2400.0f);
  presets.GetAngles(nullptr);
}

TEST_F(CameraPresetsTest, MissingKeysKeepTheInitialValuesAndAMissingFileLoadsNothing) {
  WritePreset("World3", "[CAMERA DISTANCE]\r\nDistance=0.002\r\n");
  presets.Load("World3");
  ASSERT_TRUE(presets.IsLoaded());
  EXPECT_NEAR(presets.GetScaledDistance(2400.0f), 2400.0f * 0.002f * 35.0f, 1e-3f)
      << "a missing Z_Distance keeps 35, so the far plane is not 0";
  EXPECT_FLOAT_EQ(presets.GetFovFor(3), 35.0f);

  presets.Load("World9");
  EXPECT_FALSE(presets.IsLoaded());
  EXPECT_NEAR(presets.GetScaledDistance(2400.0f), 2400.0f * 0.002f * 35.0f, 1e-3f) << "the values stay";
}

// The sample folder's scene worlds carry presets the loader reads whole.
TEST_F(CameraPresetsTest, TheSampleSceneWorldsLoadTheirPresets) {
  test::WriteSampleCameraPresets(game.Path());
  client::data::ClearPathCache();
  const struct {
    const char* folder;
    float angleX;
  } worlds[] = {{"World95", -76.0f}, {"World94", -86.0f}};
  for (const auto& w : worlds) {
    presets.Reset();
    presets.Load(w.folder);
    ASSERT_TRUE(presets.IsLoaded()) << w.folder;
    float angles[3];
    presets.GetAngles(angles);
    EXPECT_FLOAT_EQ(angles[0], w.angleX) << w.folder;
    EXPECT_FLOAT_EQ(presets.GetScaledDistance(2400.0f), 3000.0f) << w.folder;
    EXPECT_FLOAT_EQ(presets.GetFovFor(8), 30.0f) << w.folder;
  }
}

// ---- The camera tour --------------------------------------------------------------------

CameraTourWaypoint Waypoint(float x, float y, int wait, float speed, float zoom) {
  CameraTourWaypoint w;
  w.cell = static_cast<int32_t>(y / 100) * 256 + static_cast<int32_t>(x / 100);
  w.x = x;
  w.y = y;
  w.wait = wait;
  w.speed = speed;
  w.zoom = zoom;
  return w;
}

class CameraTourTest : public CameraPresetsTest {
 protected:
  bool LoadTour(const std::vector<uint8_t>& bytes) {
    game.WriteFile("Data/World74/CWScript74.cws", bytes);
    client::data::ClearPathCache();
    return tour.Load("Data\\World74\\CWScript74.cws");
  }
  void StartAt(int index) {
    const float start[3] = {0, 0, 0};
    tour.Start(start, 1000.0f);
    ASSERT_TRUE(tour.Begin(1, false, index));
  }
  CameraTour tour;
};

TEST_F(CameraTourTest, LoadsWholeRecordsAndRefusesAShortOrForeignFile) {
  const std::vector<CameraTourWaypoint> two = {Waypoint(1000, 1000, 0, 10, 5), Waypoint(3000, 1000, 0, 10, 8)};
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool loaded;
    size_t waypoints;
  } cases[] = {
      {"two waypoints", test::CameraTourFile(two), true, 2},
      {"a count past the records keeps those read", test::CameraTourFile(two, 3), false, 2},
      {"a foreign magic", {'X', 'W', 'S', 0, 1, 0, 0, 0}, false, 0},
      {"a negative count", test::CameraTourFile({}, -2), false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadTour(c.bytes), c.loaded) << c.name;
    EXPECT_EQ(tour.Waypoints().size(), c.waypoints) << c.name;
  }
  EXPECT_FALSE(tour.Load("Data\\World74\\CWScript1.cws")) << "no file";
  EXPECT_TRUE(tour.Waypoints().empty());
  EXPECT_FALSE(tour.Begin(1, false, 0)) << "fewer than two waypoints";
}

TEST_F(CameraTourTest, TwoWaypointsShuttleWaitingAndTurningAtMostADegreeATick) {
  ASSERT_TRUE(LoadTour(test::CameraTourFile({Waypoint(1000, 1000, 0, 20, 5), Waypoint(3000, 1000, 50, 20, 8)})));
  StartAt(1);
  float p[3];
  // The second waypoint's wait holds the tour at the first for 50 ticks.
  for (int tick = 0; tick < 50; ++tick) tour.Update(1.0);
  tour.GetPosition(p);
  EXPECT_FLOAT_EQ(p[0], 1000.0f) << "still waiting";
  // The look point bends out of the turn at the waypoint, so it starts slowly.
  for (int tick = 0; tick < 5; ++tick) tour.Update(1.0);
  tour.GetPosition(p);
  EXPECT_GT(p[0], 1000.0f) << "on the way";

  bool reachedFar = false, cameBack = false;
  float heading = tour.Heading();
  for (int tick = 0; tick < 1000; ++tick) {
    tour.Update(1.0);
    float turn = std::fabs(tour.Heading() - heading);
    if (turn > 180.0f) turn = 360.0f - turn;
    ASSERT_LE(turn, 1.0f + 1e-3f) << "tick " << tick;
    heading = tour.Heading();
    if (tour.Index() == 0) reachedFar = true;
    if (reachedFar && tour.Index() == 1) cameBack = true;
    ASSERT_GE(tour.GetZoom(), 5.0f - 1e-3f);
    ASSERT_LE(tour.GetZoom(), 8.0f + 1e-3f);
  }
  EXPECT_TRUE(reachedFar);
  EXPECT_TRUE(cameBack) << "the tour goes on with the first waypoint after the last";
  EXPECT_TRUE(tour.IsRunning());
}

TEST_F(CameraTourTest, ADegenerateTourReturnsWithinTheFrame) {
  const struct {
    const char* name;
    std::vector<CameraTourWaypoint> waypoints;
  } cases[] = {
      {"equal waypoints", {Waypoint(500, 500, 0, 0, 1), Waypoint(500, 500, 0, 0, 1), Waypoint(500, 500, 0, 0, 1)}},
      {"a speed past every leg", {Waypoint(500, 500, 0, 1e9f, 1), Waypoint(9000, 500, 0, 1e9f, 2)}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(LoadTour(test::CameraTourFile(c.waypoints))) << c.name;
    StartAt(1);
    for (int frame = 0; frame < 3; ++frame) tour.Update(2.5);
    float p[3];
    tour.GetPosition(p);
    EXPECT_TRUE(std::isfinite(p[0]) && std::isfinite(p[1])) << c.name;
    EXPECT_TRUE(std::isfinite(tour.GetZoom())) << c.name;
  }
}

}  // namespace camera_presets_test
}  // namespace qx::world
