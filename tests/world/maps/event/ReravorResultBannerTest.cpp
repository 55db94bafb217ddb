// The boss world's result banner on a fake clock: it fades in on the
// frame's tick factor, holds five seconds and clears; drawn under Xvfb it
// covers the middle of the screen in its picture and nothing elsewhere.
#include <gtest/gtest.h>

#include <vector>

#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsEventMaps.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/WrappedImageWriter.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/Reravor3rdMap.h"
#include "world/maps/event/ReravorEventState.h"
#include "world/maps/event/ReravorResultBanner.h"

namespace qx::world {
namespace {

// Runs the banner on a real OpenGL context and judges it both by its event state and by the pixels
// it leaves. Frame moves the fake clock and refreshes the tick factor, and the next
// RenderInterface call advances the fade or the hold by that step. Draw clears the window, renders
// the interface and reads the pixels back for At to pick from. The window size, interface scale,
// graphics backend and event state are globals, so SetUp replaces them and TearDown puts them back
// or resets them.
constexpr int kShot = 256;

class ReravorResultBannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body, but TearDown still runs; it tests the context
    // again because nothing has been saved or loaded by then.
    if (!context_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    client::ResetFrameClock();
    saved_ = {client::WindowPixelWidth, client::WindowPixelHeight};
    savedScale_ = {client::UiScaleX, client::UiScaleY};
    client::WindowPixelWidth = client::WindowPixelHeight = kShot;
    // The 1024 x 768 interface on a quarter of the pixels.
    client::UiScaleX = client::UiScaleY = 0.25f;
    // The backend has to be in place before the textures below are loaded, and TearDown removes it
    // only after unloading them.
    client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
    // Plain red stands for success and plain blue for failure, so one pixel tells which picture
    // was drawn.
    for (int texture : {assets::BITMAP_RERAVOR_SUCCESS, assets::BITMAP_RERAVOR_FAILED}) {
      const std::vector<uint8_t> texel =
          texture == assets::BITMAP_RERAVOR_SUCCESS ? std::vector<uint8_t>{255, 0, 0, 255}
                                                          : std::vector<uint8_t>{0, 0, 255, 255};
      const std::vector<uint8_t> png = test::EncodePng(4, 4, 4, test::SolidPixels(4, 4, texel));
      ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(texture, png.data(), png.size(),
                                                                            "banner.png", GL_NEAREST,
                                                                            GL_CLAMP_TO_EDGE));
    }
    Reravor3rdMap::ResetState();
    GetMapManager().WorldActive = Reravor3rdMap::kWorld;
    // One frame of 40 ms gives the tests a known frame time to start from.
    Frame(40.0);
  }
  void TearDown() override {
    if (!context_.Ready()) return;
    for (int texture : {assets::BITMAP_RERAVOR_SUCCESS, assets::BITMAP_RERAVOR_FAILED})
      assets::CGlobalBitmap::GetInstance().UnloadImage(texture, true);
    client::graphics::SetGraphicsBackendServices(nullptr);
    Reravor3rdMap::ResetState();
    GetReravorDirection() = CReravorDirection{};
    GetMapManager().WorldActive = -1;
    client::WindowPixelWidth = saved_[0];
    client::WindowPixelHeight = saved_[1];
    client::UiScaleX = savedScale_[0];
    client::UiScaleY = savedScale_[1];
    client::ResetFrameClock();
  }
  // The order matters: the clock moves, the timer reads it, and only then is the cached tick
  // factor dropped so that the next reader computes it from the new frame.
  void Frame(double ms) {
    clock_.Advance(ms);
    client::SDKChrono::Instance().Tick();
    client::InvalidateTickFactorCache();
  }
  // Frames of ms until the banner is fully faded in.
  int FadeIn(double ms) {
    int frames = 0;
    // The cap of 1000 ends the loop if the banner never fades in, and the caller's frame count
    // then fails.
    while (GetReravorEventState().BannerAlpha <= 1.0f && frames < 1000) {
      Frame(ms);
      Reravor3rdMap::RenderInterface();
      ++frames;
    }
    return frames;
  }
  std::vector<uint8_t> Draw() {
    test::UseWindowPixelProjection(kShot, kShot);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Reravor3rdMap::RenderInterface();
    glFinish();
    return test::ReadWindowPixels(kShot);
  }
  // The pixel at x, y from the top.
  static std::vector<int> At(const std::vector<uint8_t>& frame, int x, int y) {
    // OpenGL returns the bottom row first, four bytes a pixel, so y is flipped. For x 128, y 96
    // the row is 255 - 96 = 159 and the index (159 x 256 + 128) x 4 = 163328.
    const size_t i = (static_cast<size_t>(kShot - 1 - y) * kShot + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }

  test::GLTestContext context_{kShot, kShot};
  test::FakeClockSource clock_{100000.0};
  std::array<unsigned, 2> saved_{};
  std::array<float, 2> savedScale_{};
};

TEST_F(ReravorResultBannerTest, TheBannerFadesInOnTheTickFactorHoldsFiveSecondsAndClears) {
  ReravorEventState& s = GetReravorEventState();
  const struct {
    double frameMs;
    int fewest, most;
  } kRates[] = {{40.0, 90, 92}, {100.0, 36, 38}};
  for (const auto& rate : kRates) {
    SCOPED_TRACE(rate.frameMs);
    GetReravorDirection().StateKind = 3;
    Reravor3rdMap::SetResult(1);
    const int frames = FadeIn(rate.frameMs);
    EXPECT_GE(frames, rate.fewest);
    EXPECT_LE(frames, rate.most);
    // The hold starts with the first frame after the fade.
    Frame(100.0);
    Reravor3rdMap::RenderInterface();
    // 49 frames of 100 ms make 4.9 s, one frame short of the end; the fiftieth completes the five
    // seconds.
    for (int i = 0; i < 49; ++i) {
      Frame(100.0);
      Reravor3rdMap::RenderInterface();
    }
    EXPECT_EQ(s.Result, 1) << "4.9 s into the hold";
    Frame(100.0);
    Reravor3rdMap::RenderInterface();
    EXPECT_EQ(s.Result, -1) << "five seconds held";
    // Clearing also resets the alpha, so the next result, and the next rate in this loop, fades in
    // from the start.
    EXPECT_FLOAT_EQ(s.BannerAlpha, 0.1f);
  }

  // Outside the boss world the banner waits; a result it does not know is cleared.
  GetMapManager().WorldActive = 38;
  Reravor3rdMap::SetResult(0);
  Frame(40.0);
  Reravor3rdMap::RenderInterface();
  EXPECT_FLOAT_EQ(s.BannerAlpha, 0.1f);
  s.Result = 5;
  s.BannerAlpha = 0.7f;
  // Called directly because RenderInterface leaves the banner alone in world 38.
  Reravor3rdMap::RenderResultBanner();
  EXPECT_EQ(s.Result, -1);
  EXPECT_FLOAT_EQ(s.BannerAlpha, 0.1f);
}

TEST_F(ReravorResultBannerTest, TheBannerIsDrawnInTheMiddleOfTheScreenInItsPicture) {
  ReravorEventState& s = GetReravorEventState();
  s.Result = 1;
  // Full alpha skips the fade, so the picture's colours reach the screen unmixed.
  s.BannerAlpha = 1.0f;
  std::vector<uint8_t> frame = Draw();
  // 372 x 99 at (326, 334.5) of 1024 x 768: pixels 82..174 across, 84..108 down.
  const std::vector<int> red{255, 0, 0};
  const std::vector<int> black{0, 0, 0};
  EXPECT_EQ(At(frame, 128, 96), red);
  // This point and the next lie just inside two opposite corners; the four black points after them
  // lie a few pixels beyond each edge.
  EXPECT_EQ(At(frame, 84, 86), red);
  EXPECT_EQ(At(frame, 172, 106), red);
  EXPECT_EQ(At(frame, 78, 96), black);
  EXPECT_EQ(At(frame, 178, 96), black);
  EXPECT_EQ(At(frame, 128, 80), black);
  EXPECT_EQ(At(frame, 128, 112), black);

  s.Result = 0;
  frame = Draw();
  EXPECT_EQ(At(frame, 128, 96), (std::vector<int>{0, 0, 255})) << "the failure picture";

  GetMapManager().WorldActive = 37;
  frame = Draw();
  EXPECT_EQ(At(frame, 128, 96), black) << "nothing outside the boss world";
}

}  // namespace
}  // namespace qx::world
