// A small OpenGL scene for the screen layers of the front-pass chain: the
// two layer textures (32045 opaque red, 32044 green), a virtual screen of
// 64 × 48 pixels and a frame drawn over a grey screen and read back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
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

namespace qx::world::testing {

class FrontPassPixelScene : public ::testing::Test {
 protected:
  // nearGreen: the green of the near layer's texels.
  explicit FrontPassPixelScene(uint8_t nearGreen = 100) : nearGreen_(nearGreen) {}

  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;
  static constexpr int kGrey = 40;

  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(kWidth, kHeight);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    // The far layer: opaque red; the near layer: green, added on top.
    ASSERT_TRUE(test::LoadTestTexture(folder_, 32045, 4, 4, 4, test::SolidPixels(4, 4, {200, 0, 0, 255})));
    ASSERT_TRUE(test::LoadTestTexture(folder_, 32044, 4, 4, 3, test::SolidPixels(4, 4, {0, nearGreen_, 0})));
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
  std::array<std::array<int, 4>, 2> Draw() { return DrawWith([] { ChainRenderFrontPass(); }); }
  // The same with any 2D drawing in place of the chain's front pass.
  template <typename Pass>
  std::array<std::array<int, 4>, 2> DrawWith(Pass pass) {
    namespace gfx = client::graphics;
    gfx::GetGLStateCache() = gfx::GLStateCache{};
    gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
    glDisable(GL_DEPTH_TEST);
    glClearColor(kGrey / 255.0f, kGrey / 255.0f, kGrey / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    gfx::BeginOrtho2D();
    pass();
    gfx::EndOrtho2D();
    glFinish();
    return {test::ReadPixel(2, 2), test::ReadPixel(kWidth / 2, kHeight / 2)};
  }
  // Whether both read-back pixels of a drawn frame are near (r, g, b).
  bool AllNear(int r, int g, int b, int tolerance) {
    bool near = true;
    for (const std::array<int, 4>& pixel : Draw()) near = near && test::PixelNear(pixel, r, g, b, tolerance);
    return near;
  }

  uint8_t nearGreen_;
  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
  std::array<float, 4> saved_{};
};

}  // namespace qx::world::testing
