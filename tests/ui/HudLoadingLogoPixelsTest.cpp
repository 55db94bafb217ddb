// The loading screen's logo mode on a real GL context: black over the
// window, the logo's picture at its place and the bar's two halves and rim
// at the bar's height, filled to the step.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/ui/ScopedPixelWindow.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/ui/KitSnapshot.h"
#include "ui/hud/LoadingLogo.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui::hud {
namespace {

namespace gfx = client::graphics;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int32_t kLogoTexture = 31990;

using Rgb = std::array<int, 3>;

// glReadPixels delivers the bottom row first, so y counted from the top is flipped: y 5 reads row
// 474. Pixels take 4 bytes, and alpha is dropped.
Rgb PixelAt(const std::vector<uint8_t>& frame, int x, int yFromTop) {
  const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
  return {frame[i], frame[i + 1], frame[i + 2]};
}

TEST(LoadingLogoPixels, LogoModeShowsBlackTheLogoAndTheBarAtItsHeight) {
  pixeltest::ScopedPixelWindow window(kWidth, kHeight);
  if (!window.Ready()) GTEST_FAIL() << "no OpenGL display available";

  // A solid orange logo of 64 x 32.
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  table.UnloadImage(kLogoTexture, true);
  const std::vector<uint8_t> png = test::EncodePng(64, 32, 4, test::SolidPixels(64, 32, {250, 140, 20, 255}));
  ASSERT_TRUE(table.LoadImageFromMemory(kLogoTexture, png.data(), png.size(), "loading_logo_test.png", 0x2601,
                                        0x812F));
  LoadingLogo& logo = LoadingLogo::GetInstance();
  logo.SetTextureLoader([](const std::string&) {
    LoadingLogoImage image;
    image.texture = kLogoTexture;
    image.textureW = 64;
    image.textureH = 32;
    return image;
  });
  // 0.25 * 480 gives a height of 120, and the 64 x 32 picture makes that 240 wide. The bar shrinks
  // by 0.625, so 512 becomes 320 and 12 becomes 7.5, shown as 8.
  ASSERT_TRUE(logo.LoadFromText(
      R"({"enable": true, "logo": {"texture": "logo.png", "center_y": 0.4, "height": 0.25}, "bar": {"y": 0.8, "size": [512, 12]}})",
      kWidth, kHeight));

  // A cache that still described earlier GL state could skip calls this context needs, so blend
  // mode and texture are marked as unknown.
  gfx::GetGLStateCache() = gfx::GLStateCache{};
  gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
  gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;
  // Grey, so that the black probes prove Render painted the background itself.
  glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  gfx::BeginOrtho2D();
  // Half of the 320 wide bar is filled, up to x 320: the probes at x 200 lie in the filled part
  // and the one at x 460 in the empty part.
  ASSERT_TRUE(logo.Render(500, 1000));
  gfx::EndOrtho2D();
  glFinish();
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

  // Logo 240 x 120 centred at 40 % (y 132..252); bar 320 x 8 at y 384, x 160.
  int bx = 0, by = 0, bw = 0, bh = 0;
  ASSERT_TRUE(logo.GetBarRect(bx, by, bw, bh));
  EXPECT_EQ(by, 384);
  EXPECT_EQ(bh, 8);
  struct Probe {
    const char* what;
    int x, y;
    Rgb color;
  } probes[] = {
      {"black in a corner", 5, 5, {0, 0, 0}},
      {"black between logo and bar", 320, 300, {0, 0, 0}},
      {"the logo's middle", 320, 192, {250, 140, 20}},
      {"the filled upper half", bx + 40, by + 1, {89, 158, 255}},
      {"the filled lower half", bx + 40, by + bh - 2, {13, 77, 230}},
      {"the empty part", bx + bw - 20, by + 3, {8, 13, 26}},
      {"the rim above the bar", bx + 100, by - 1, {26, 41, 71}},
      {"black below the rim", bx + 100, by + bh + 2, {0, 0, 0}},
  };
  for (const Probe& p : probes) {
    const Rgb got = PixelAt(frame, p.x, p.y);
    // Allows 6 steps of 255 per channel for rounding and blending.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], p.color[c], 6) << p.what << " channel " << c;
  }

  logo.SetTextureLoader(nullptr);
  logo.Reset();
  table.UnloadImage(kLogoTexture, true);
}

}  // namespace
}  // namespace qx::ui::hud
