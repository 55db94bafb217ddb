// DrawLeaves through OpenGL, read back: a side view (x across, height up,
// one pixel per world unit) shows each record's shape by the box its lit
// pixels fill: world 0's quads of 3 units, world 2's camera-facing sprites
// of their scale, the arena streaks by their width and length, world 10's
// rain; the effect option and low-spec leaves keep everything out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/LowSpecMode.h"
#include "assets/BitmapIdsEffects.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/RendererCamera.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/effects/Weather.h"
#include "world/fx/ParticleDrawing.h"
#include "world/maps/MapManager.h"

namespace qx::world::effects {
namespace weather_pixels_test {

// Draws weather records with DrawLeaves into a 200 by 200 frame and measures them by the box of
// their lit pixels. Place fills a record by hand and Draw selects the world, renders once and
// returns the box; the rain test lets UpdateLeaves make the records instead. The active world, the
// camera matrix, the weather records and the effect option are shared state, which the fixture
// sets up and puts back around each test.
constexpr int kSize = 200;
// The view runs from x = 900 to 1100, so a record placed at 1000 falls in its middle.
constexpr float kLeft = 900.0f;

// In pixels; all three stay zero when nothing was lit, which the tests use as the sign of no
// drawing.
struct Box {
  int width = 0;
  int height = 0;
  int lit = 0;
};

struct ShapeCase {
  std::string name;
  int world;
  int type;
  float scale;
  float spin[2];
  int width;
  int height;
};

class WeatherPixelsTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    // GTEST_FAIL returns from SetUp, so nothing below runs without a context; TearDown makes the
    // same Ready check before it undoes that work.
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    ASSERT_TRUE(test::LoadTestTexture(folder_, BITMAP_LEAF1, 4, 4, 4, test::SolidPixels(4, 4, {60, 220, 40, 255})));
    ASSERT_TRUE(
        test::LoadTestTexture(folder_, BITMAP_RAIN_01, 4, 4, 4, test::SolidPixels(4, 4, {180, 200, 255, 255})));
    ResetWeather();
    // The camera matrix is global, so it is saved before being replaced and copied back in
    // TearDown.
    std::memcpy(savedCamera_, client::graphics::CameraMatrix, sizeof savedCamera_);
    // Camera space: x across, the world's height up, the world's y away from the viewer.
    client::Matrix34& m = client::graphics::CameraMatrix;
    std::memset(m, 0, sizeof m);
    // The world point (1000, 1000, 100) becomes (1000, 100, -1000) in camera space.
    m[0][0] = 1.0f;
    m[1][2] = 1.0f;
    m[2][1] = -1.0f;
    HeroObject().Position[0] = HeroObject().Position[1] = 1000.0f;
  }
  void TearDown() override {
    if (context_ && context_->Ready()) {
      std::memcpy(client::graphics::CameraMatrix, savedCamera_, sizeof savedCamera_);
      fx::SetEffectOptionQuery(nullptr);
      // The services are released while the context they work in still exists.
      services_.reset();
      context_.reset();
    }
    ResetWeather();
    GetMapManager().WorldActive = -1;
    test::EffectTest::TearDown();
  }
  // Resets the whole record before filling it, so a Spin has to be set after this call. The y is
  // fixed at 1000; it only gives depth in this side view.
  static void Place(int slot, int type, float scale, float x, float z) {
    WeatherParticle& p = WeatherSlot(slot);
    p = WeatherParticle{};
    p.Live = true;
    p.Type = type;
    p.Scale = scale;
    p.Position[0] = x;
    p.Position[1] = 1000.0f;
    p.Position[2] = z;
  }
  // The box the lit pixels of one DrawLeaves fill; with QX_SCENE_SHOT_DIR
  // set the frame is kept there as weather_<world>.png.
  Box Draw(int world) {
    GetMapManager().WorldActive = world;
    test::ResetMeshScene();
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The depth range is far wider than the scene, so the view's y of -1000 is not clipped.
    glOrtho(kLeft, kLeft + kSize, 0.0, kSize, -100000.0, 100000.0);
    glMatrixMode(GL_MODELVIEW);
    const client::Matrix34& m = client::graphics::CameraMatrix;
    // OpenGL reads matrices column by column, so the 3 by 4 rows are written out transposed, with
    // 0, 0, 0, 1 as the added last row.
    const float gl[16] = {m[0][0], m[1][0], m[2][0], 0, m[0][1], m[1][1], m[2][1], 0,
                          m[0][2], m[1][2], m[2][2], 0, m[0][3], m[1][3], m[2][3], 1};
    glLoadMatrixf(gl);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawLeaves();
    client::graphics::CompatFlush();
    client::graphics::DisableAlphaBlend();
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(kSize) * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    if (const char* dir = std::getenv("QX_SCENE_SHOT_DIR"))
      client::graphics::SavePng(std::string(dir) + "/weather_" + std::to_string(world) + ".png", kSize, kSize,
                                frame.data(), kSize * 4);
    // The bounds start inside out, so the first lit pixel sets all four. Rows are read back bottom
    // first, so y grows with height.
    int left = kSize, right = -1, bottom = kSize, top = -1;
    Box box;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const uint8_t* px = &frame[(static_cast<size_t>(y) * kSize + x) * 4];
        // A pixel counts as lit when at least one channel reaches 20, which skips the dark ground
        // and near-black edges.
        if (px[0] < 20 && px[1] < 20 && px[2] < 20) continue;
        ++box.lit;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
      }
    if (box.lit > 0) {
      // Both end pixels belong to the box: a quad of 3 units each way around x = 1000 covers
      // columns 97 to 102, a width of 6.
      box.width = right - left + 1;
      box.height = top - bottom + 1;
    }
    return box;
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
  client::Matrix34 savedCamera_ = {};
};

class WeatherShapes : public WeatherPixelsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(WeatherShapes, EachWorldDrawsItsRecordsInTheirShape) {
  const ShapeCase& c = GetParam();
  Place(0, c.type, c.scale, 1000.0f, 100.0f);
  // Set after Place, which would clear it. The arena case takes its size from here: spins of 1 and
  // 35 are half extents, giving 2 by 70.
  WeatherSlot(0).Spin[0] = c.spin[0];
  WeatherSlot(0).Spin[1] = c.spin[1];
  const Box box = Draw(c.world);
  // One pixel of tolerance for how an edge falls on the pixel grid.
  EXPECT_NEAR(box.width, c.width, 1);
  EXPECT_NEAR(box.height, c.height, 1);
}

// Both leaf cases have a scale of 30, yet world 0 draws 6 by 6 and world 2 draws 30 by 30, which
// shows that only the latter uses the scale.
INSTANTIATE_TEST_SUITE_P(
    Worlds, WeatherShapes,
    ::testing::Values(ShapeCase{"LeafQuadOfWorldZero", 0, BITMAP_LEAF1, 30.0f, {0, 0}, 6, 6},
                      ShapeCase{"CameraFacingLeafOfWorldTwo", 2, BITMAP_LEAF1, 30.0f, {0, 0}, 30, 30},
                      ShapeCase{"ArenaStreakByItsWidthAndLength", 18, BITMAP_RAIN_01, 1.0f, {1.0f, 35.0f}, 2, 70},
                      ShapeCase{"RainOfWorldTen", 10, BITMAP_RAIN_01, 1.0f, {0, 0}, 2, 40}),
    qx::test::CaseName());

TEST_F(WeatherPixelsTest, TheEffectOptionAndLowSpecLeavesStopTheDrawingButNotTheUpdate) {
  Place(0, BITMAP_LEAF1, 1.0f, 1000.0f, 100.0f);
  // Shows that the record is drawn at all, without which the zero counts below would prove
  // nothing.
  ASSERT_GT(Draw(0).lit, 0);
  fx::SetEffectOptionQuery([] { return false; });
  EXPECT_EQ(Draw(0).lit, 0) << "effects off";
  // The option goes back to its default, so the next empty frame can only come from the low-spec
  // mode.
  fx::SetEffectOptionQuery(nullptr);
  test::IniWriter ini;
  ini.Section("LOWSPEC").Key("Enable", "1");
  // The setting must be on disk before the mode is decided on the next line.
  folder_.WriteText("Data/Custom/config.ini", ini.Text());
  client::DecideLowSpecMode("GPU X", "4.6", 4096, false);
  ASSERT_TRUE(client::IsLowSpecActive());
  EXPECT_EQ(Draw(0).lit, 0) << "low-spec leaves off";
  GetMapManager().WorldActive = 10;
  Frame(40.0);
  UpdateLeaves();
  EXPECT_EQ(Weather().WeatherDensity, 1) << "the weather goes on";
  EXPECT_TRUE(WeatherSlot(1).Live);
}

// A second and a half of world 10's rain: the density climbs and the
// streaks fill the view from above, each drawn as 2 x 40.
TEST_F(WeatherPixelsTest, WorldTensRainFillsTheViewAsTheDensityClimbs) {
  // The world is set before the updates, because they, and not only the drawing, depend on it.
  GetMapManager().WorldActive = 10;
  HeroObject().Position[2] = 0.0f;
  for (int i = 0; i < 40; ++i) {
    Frame(40.0);
    UpdateLeaves();
  }
  const Box rain = Draw(10);
  // 320 pixels, more than four whole streaks of 2 by 40 would light.
  EXPECT_GT(rain.lit, 2 * 40 * 4) << "several streaks in the 200-unit view";
  // One streak is 40 high, so a box above 100 needs streaks at different heights.
  EXPECT_GT(rain.height, 100) << "falling at every height";
}

TEST_F(WeatherPixelsTest, ARecordWithoutItsTextureIsSkipped) {
  // SetUp loads only the first leaf and the rain texture. With a loaded texture this type of
  // record would fill 30 by 30 in world 2.
  Place(0, BITMAP_LEAF2, 30.0f, 1000.0f, 100.0f);
  EXPECT_EQ(Draw(2).lit, 0);
}

}  // namespace weather_pixels_test
}  // namespace qx::world::effects
