// The siege court's scene fog read back from GL: its reach follows the
// camera's zoom within its limits, it covers the court only in the siege
// world, and the end of the world's drawing turns it off inside the court.
#include "world/maps/SceneFog.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/SceneId.h"
#include "graphics/FogState.h"
#include "graphics/RendererCamera.h"
#include "tests/graphics/GLTestContext.h"

namespace qx::world {
namespace {

namespace gfx = client::graphics;

// The camera reader is a plain function with no state of its own, so the test hands it the zoom
// through this global.
float g_currentDistance = 1000.0f;

gfx::CameraDistances ZoomedCamera() {
  gfx::CameraDistances distances;
  distances.active = true;
  distances.defaultDistance = 1000.0f;
  distances.currentDistance = g_currentDistance;
  return distances;
}

class SceneFogGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>();
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    savedScene_ = client::CurrentSceneId;
    client::CurrentSceneId = client::kSceneMainGame;
    gfx::SetCameraDistanceReader(&ZoomedCamera);
    savedFar_ = gfx::GetRendererCamera().farPlane;
    gfx::GetRendererCamera().farPlane = 2000.0f;
  }
  void TearDown() override {
    // A failed SetUp skips the test body but not TearDown. It returned before saving anything, so
    // there is nothing to put back.
    if (!context_ || !context_->Ready()) return;
    gfx::GetRendererCamera().farPlane = savedFar_;
    gfx::SetCameraDistanceReader(nullptr);
    client::CurrentSceneId = savedScene_;
    glDisable(GL_FOG);
    // The context goes last because glDisable above still needs it.
    context_.reset();
  }
  static gfx::FogState Fog() {
    gfx::FogState fog;
    fog.enabled = gfx::CaptureFogState(fog);
    return fog;
  }

  std::unique_ptr<test::GLTestContext> context_;
  int savedScene_ = 0;
  float savedFar_ = 2000.0f;
};

TEST_F(SceneFogGLTest, TheFogReachFollowsTheZoomWithinItsLimits) {
  // The reaches fit the far plane of 2000 times default over current distance: 1000 / 500 gives
  // 4000. At distance 2000 the quotient is 0.5 but the reach stays at 2000; at 100 it is 10 but
  // the reach stops at 4800, 2.4 times the far plane. A reach of 4000 means fog from 3200 to 4320.
  const struct {
    float currentDistance;
    float reach;
  } cases[] = {{500.0f, 4000.0f}, {1000.0f, 2000.0f}, {2000.0f, 2000.0f}, {100.0f, 4800.0f}};
  const float grey[4] = {0.25f, 0.5f, 0.75f, 1.0f};
  for (const auto& c : cases) {
    g_currentDistance = c.currentDistance;
    EnableSceneFog(grey);
    const gfx::FogState fog = Fog();
    ASSERT_TRUE(fog.enabled);
    EXPECT_EQ(fog.mode, static_cast<GLenum>(GL_LINEAR));
    EXPECT_NEAR(fog.start, 0.8f * c.reach, 0.01f) << "current distance " << c.currentDistance;
    EXPECT_NEAR(fog.end, 1.08f * c.reach, 0.01f) << "current distance " << c.currentDistance;
    EXPECT_NEAR(fog.color[2], 0.75f, 0.01f);
    // Fog is turned off after each case, so the next one has to switch it on by itself.
    DisableSceneFog();
    EXPECT_FALSE(Fog().enabled);
  }
}

TEST_F(SceneFogGLTest, TheCourtIsFoggedInTheSiegeWorldOnly) {
  const struct {
    const char* name;
    int world;
    float x, y;
    bool fogBefore;      // what the frame had set up
    bool fogWhileDrawn;  // after the begin step
    bool fogAfter;       // after the end step
  } cases[] = {
      {"inside", 30, 17000.0f, 20000.0f, false, true, false},
      {"onTheCourtsCorner", 30, 16100.0f, 21700.0f, false, true, false},
      {"outsideTurnsTheFrameFogOff", 30, 15000.0f, 20000.0f, true, false, false},
      {"justPastTheCourt", 30, 19001.0f, 20000.0f, true, false, false},
      {"anotherWorldKeepsItsFog", 31, 17000.0f, 20000.0f, true, true, true},
      {"anotherWorldWithout", 0, 17000.0f, 20000.0f, false, false, false},
  };
  for (const auto& c : cases) {
    // GL keeps its fog switch from one case to the next, so both branches set it.
    if (c.fogBefore)
      glEnable(GL_FOG);
    else
      glDisable(GL_FOG);
    BeginSiegeSceneFog(c.world, c.x, c.y);
    const gfx::FogState drawn = Fog();
    EXPECT_EQ(drawn.enabled, c.fogWhileDrawn) << c.name;
    // Only fog that the begin step turned on has its colour checked, and the court's is black. In
    // world 31 the fog is the frame's own and its colour is left open.
    if (c.world == 30 && c.fogWhileDrawn) {
      EXPECT_EQ(drawn.color[0] + drawn.color[1] + drawn.color[2], 0.0f) << c.name;
    }
    // The end step gets the same world and position as the begin step, since it decides by them
    // whether the fog is its own to turn off.
    EndSiegeSceneFog(c.world, c.x, c.y);
    EXPECT_EQ(Fog().enabled, c.fogAfter) << c.name;
  }
}

}  // namespace
}  // namespace qx::world
