// The hunting log's header on a real GL context: the built-in plate spreads
// over the header, 6 units past each side, with its gold rim and end
// diamonds around a wine-dark middle; a plate that does not decode leaves
// the drawn frame in the header's place instead.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/RenderPasses.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/ui/ScopedPixelWindow.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/HuntLogPlate.h"
#include "ui/hud/InstantHuntingLog.h"

namespace qx::ui::hud {
namespace hunting_log_pixels_test {

namespace gfx = client::graphics;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

using Rgb = std::array<int, 3>;

Rgb PixelAt(const std::vector<uint8_t>& frame, float x, float yFromTop) {
  if (x < 0 || yFromTop < 0 || x >= kWidth || yFromTop >= kHeight) {
    ADD_FAILURE() << "(" << x << ", " << yFromTop << ") lies outside the window";
    return {-1, -1, -1};
  }
  const size_t i = (static_cast<size_t>(kHeight - 1 - static_cast<int>(yFromTop)) * kWidth + static_cast<size_t>(x)) * 4;
  return {frame[i], frame[i + 1], frame[i + 2]};
}

std::vector<uint8_t> DrawnLog(HuntLogPlate& plate) {
  CInstantHuntingLog& log = CInstantHuntingLog::GetInstance();
  log.UsePlate(&plate);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  gfx::BeginOrtho2D();
  log.Render();
  gfx::EndOrtho2D();
  glFinish();
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  log.UsePlate(nullptr);
  return frame;
}

void ExpectNear(const Rgb& got, const Rgb& want, const char* what) {
  for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 12) << what << " channel " << c;
}

TEST(HuntingLogPixels, TheHeaderShowsThePlateOrElseTheDrawnFrame) {
  pixeltest::ScopedPixelWindow window(kWidth, kHeight);
  if (!window.Ready()) GTEST_FAIL() << "no OpenGL display available";
  test::FakeClockSource clock{5000.0};
  assets::CharacterAttribute attr;
  assets::CharacterAttribute* savedAttr = assets::CharacterAttr;
  assets::CharacterAttr = &attr;
  GetHudNeighbourHooks().helperRunning = [] { return true; };
  CInstantHuntingLog& log = CInstantHuntingLog::GetInstance();
  log.Start();

  // The GL state as a fresh context has it; the frames keep it from then on.
  gfx::GetGLStateCache() = gfx::GLStateCache{};
  gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
  gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;
  HuntLogPlate plate(BuiltInHuntLogPlateImage());
  const std::vector<uint8_t> plated = DrawnLog(plate);
  kittest::WriteFrameSnapshot(plated, kWidth, kHeight);
  // The plate's texels (17, 25) (its left diamond) and (136, 12) (its middle)
  // on the header's rectangle.
  const float x = log.GetPanelX(), y = log.GetPanelY(), w = log.PanelWidth() + 12, h = log.CollapsedHeight();
  const auto onPlate = [&](float u, float v) { return std::array<float, 2>{x - 6 + u * w / 273, y + v * h / 50}; };
  const auto diamond = onPlate(17.5f, 25.5f), middle = onPlate(136.5f, 12.5f), rightDiamond = onPlate(255.5f, 25.5f);
  ExpectNear(PixelAt(plated, diamond[0], diamond[1]), {206, 164, 74}, "the left diamond");
  ExpectNear(PixelAt(plated, rightDiamond[0], rightDiamond[1]), {206, 164, 74}, "the right diamond");
  const Rgb dark = PixelAt(plated, middle[0], middle[1]);
  EXPECT_GT(dark[0], dark[2] + 15) << "the plate's wine-dark middle";
  EXPECT_LT(dark[0], 80) << "the plate's wine-dark middle";

  const uint8_t broken[] = {0x89, 'P', 'N', 'G', 0, 1, 2, 3};
  HuntLogPlate none(world::EmbeddedImage{broken, sizeof broken});
  const std::vector<uint8_t> framed = DrawnLog(none);
  // The frame's fill from 12 units down, and no gold where the plate had its diamond.
  ExpectNear(PixelAt(framed, x + log.PanelWidth() / 2, y + 24), {11, 11, 13}, "the header frame's fill");
  const Rgb noDiamond = PixelAt(framed, diamond[0], diamond[1]);
  EXPECT_LT(noDiamond[0], 130) << "no plate without its picture";

  log.Reset();
  ResetHudNeighbourHooks();
  assets::CharacterAttr = savedAttr;
}

}  // namespace hunting_log_pixels_test
}  // namespace qx::ui::hud
