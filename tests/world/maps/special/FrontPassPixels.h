// A small GL window for the screen layers the world modules lay over the
// frame in the front pass: the far layer (32045) is opaque red, the near one
// (32044) green; Draw runs the front pass over a grey screen and reads a
// corner and the middle back.
#pragma once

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
#include "world/maps/WorldModuleChains.h"

namespace qx::test {

// Draws the front pass into a small real GL window and samples two pixels, so a test can judge
// what covers the screen. SetUp makes the context first, because the services and texture loads
// need it, then swaps the global window size, UI scale and world time for fixed values. Derived
// tests choose the active world and its state, then call Draw or AllNear, and each call renders
// one whole new frame.
class FrontPassPixelsTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;
  static constexpr int kGrey = 40;

  void SetUp() override {
    context_ = std::make_unique<GLTestContext>(kWidth, kHeight);
    if (!context_->Ready()) GTEST_SKIP() << "no OpenGL display available";
    services_ = std::make_unique<ActiveOpenGLServices>();
    ASSERT_TRUE(LoadTestTexture(folder_, 32045, 4, 4, 4, SolidPixels(4, 4, {200, 0, 0, 255})));
    ASSERT_TRUE(LoadTestTexture(folder_, 32044, 4, 4, 3, SolidPixels(4, 4, {0, 100, 0})));
    saved_ = {static_cast<float>(client::WindowPixelWidth), static_cast<float>(client::WindowPixelHeight),
              client::UiScaleX, client::UiScaleY};
    client::WindowPixelWidth = kWidth;
    client::WindowPixelHeight = kHeight;
    client::UiScaleX = kWidth / 640.0f;
    client::UiScaleY = kHeight / 480.0f;
    client::WorldTimeMs = 4321.0;
  }
  void TearDown() override {
    // TearDown runs after a skipped SetUp too. Without a ready context nothing was saved yet, and
    // writing saved_ back would put zeros into the window size and scale.
    if (!context_ || !context_->Ready()) return;
    client::WindowPixelWidth = static_cast<unsigned>(saved_[0]);
    client::WindowPixelHeight = static_cast<unsigned>(saved_[1]);
    client::UiScaleX = saved_[2];
    client::UiScaleY = saved_[3];
    client::WorldTimeMs = 0.0;
    // The services go first, while the context they were made under still exists.
    services_.reset();
    context_.reset();
  }
  std::array<std::array<int, 4>, 2> Draw() {
    namespace gfx = client::graphics;
    // The cache may still hold what an earlier draw left; starting over with an unknown blend mode
    // keeps a stale entry from passing for the current GL state.
    gfx::GetGLStateCache() = gfx::GLStateCache{};
    gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
    glDisable(GL_DEPTH_TEST);
    glClearColor(kGrey / 255.0f, kGrey / 255.0f, kGrey / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    gfx::BeginOrtho2D();
    world::ChainRenderFrontPass();
    gfx::EndOrtho2D();
    glFinish();
    return {ReadPixel(2, 2), ReadPixel(kWidth / 2, kHeight / 2)};
  }
  bool AllNear(int r, int g, int b, int tolerance) {
    bool near = true;
    // Draw is evaluated once for the loop, so both pixels come from the same frame.
    for (const std::array<int, 4>& pixel : Draw()) near = near && PixelNear(pixel, r, g, b, tolerance);
    return near;
  }

  TempGameFolder folder_;
  std::unique_ptr<GLTestContext> context_;
  std::unique_ptr<ActiveOpenGLServices> services_;
  std::array<float, 4> saved_{};
};

}  // namespace qx::test
