// Thornvale's drifting layer drawn through the front-pass chain and read
// back: in worlds 57, 58 and 65 both layers are added over the whole screen
// in the layer's colour; another world keeps its screen.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "graphics/GLStateCache.h"
#include "graphics/RenderPasses.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::world {
namespace thornvale_layer_pixels_test {

namespace gfx = client::graphics;

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr int kGrey = 40;

class ThornvaleLayerPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(kWidth, kHeight);
    if (!context_->Ready()) GTEST_SKIP() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    // The sand layer red, the smoke layer green.
    ASSERT_TRUE(test::LoadTestTexture(folder_, 32045, 4, 4, 4, test::SolidPixels(4, 4, {200, 0, 0, 255})));
    ASSERT_TRUE(test::LoadTestTexture(folder_, 32044, 4, 4, 3, test::SolidPixels(4, 4, {0, 100, 0})));
    saved_ = {static_cast<float>(client::WindowPixelWidth), static_cast<float>(client::WindowPixelHeight),
              client::UiScaleX, client::UiScaleY};
    client::WindowPixelWidth = kWidth;
    client::WindowPixelHeight = kHeight;
    client::UiScaleX = kWidth / 640.0f;
    client::UiScaleY = kHeight / 480.0f;
    client::WorldTimeMs = 4321.0;
  }
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    if (!context_ || !context_->Ready()) return;
    client::WindowPixelWidth = static_cast<unsigned>(saved_[0]);
    client::WindowPixelHeight = static_cast<unsigned>(saved_[1]);
    client::UiScaleX = saved_[2];
    client::UiScaleY = saved_[3];
    client::WorldTimeMs = 0.0;
    services_.reset();
    context_.reset();
  }
  // The front pass over a grey screen; the pixels at a corner and the middle.
  std::array<std::array<int, 4>, 2> Draw() {
    gfx::GetGLStateCache() = gfx::GLStateCache{};
    gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
    glDisable(GL_DEPTH_TEST);
    glClearColor(kGrey / 255.0f, kGrey / 255.0f, kGrey / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    gfx::BeginOrtho2D();
    ChainRenderFrontPass();
    gfx::EndOrtho2D();
    glFinish();
    return {test::ReadPixel(2, 2), test::ReadPixel(kWidth / 2, kHeight / 2)};
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
  std::array<float, 4> saved_{};
};

TEST_F(ThornvaleLayerPixelsTest, BothLayersAreAddedOverTheScreenInItsWorlds) {
  for (int world : {57, 58, 65}) {
    SCOPED_TRACE(world);
    GetMapManager().WorldActive = world;
    // Grey plus 0.4 × 200 red and 0.4 × 100 green.
    for (const std::array<int, 4>& pixel : Draw()) EXPECT_TRUE(test::PixelNear(pixel, 120, 80, kGrey, 10));
  }
  GetMapManager().WorldActive = 66;
  for (const std::array<int, 4>& pixel : Draw()) EXPECT_TRUE(test::PixelNear(pixel, kGrey, kGrey, kGrey, 8));
}

}  // namespace thornvale_layer_pixels_test
}  // namespace qx::world
