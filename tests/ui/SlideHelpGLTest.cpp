// The scrolling help lines drawn for real: the dark band across the window
// and the text in it, through the classic text renderer.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "app/UiFonts.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/ImageFileWriters.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockService.h"
#include "tests/text/ClassicTextFixture.h"
#include "text/UIRenderText.h"
#include "ui/SlideHelpMgr.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitText.h"

namespace qx::ui {
namespace slide_help_gl_test {

namespace gfx = qx::client::graphics;

constexpr int kWindowWidth = 480;
constexpr int kWindowHeight = 96;

// SetUp opens a small window, loads real fonts and forces the hooks that let a help line appear;
// TearDown puts the shared font pointers and hooks back.
class SlideHelpGLTest : public qx::text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip or fatal failure inside a called function only returns from that function, so it has
    // to be checked here before going on without a window.
    if (IsSkipped()) return;
    OpenStripWindow(kWindowWidth, kWindowHeight);
    if (IsSkipped() || HasFatalFailure()) return;
    test::UseWindowPixelProjection(kWindowWidth, kWindowHeight);
    gfx::EnableAlphaTest(false);
    glColor4f(1, 1, 1, 1);
    // The fonts are process-wide pointers, so the earlier ones are kept and given back in
    // TearDown.
    saved_ = {client::UiFontNormal, client::UiFontBold};
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 14));
    client::UiFontBold = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 14, 700));
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    RegisterClassicKitText();
    SlideHelpHooks& hooks = GetSlideHelpHooks();
    hooks.inMainGameScene = [] { return true; };
    hooks.helpSlideOn = [] { return true; };
    // Always 0, so the first tip is the one picked.
    hooks.random = [] { return 0; };
    // The pointer rests below the band. Over it the text would slow to a stop, and the test's
    // scrolling loop would not end.
    client::PointerX = 10;
    client::PointerY = 90;
  }
  void TearDown() override {
    ResetSlideHelpHooks();
    SetKitTextRenderer(nullptr);
    client::UiFontNormal = saved_[0];
    client::UiFontBold = saved_[1];
    CloseStripWindow();
    ClassicTextFixture::TearDown();
  }
  // A picture-like scene behind the band: light grey.
  static void ClearScene() {
    // 0.7 becomes about 178 of 255, above the 170 that the test expects outside the band.
    glClearColor(0.7f, 0.7f, 0.7f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  std::vector<uint8_t> ReadWindow() {
    glFinish();
    std::vector<uint8_t> pixels(static_cast<size_t>(kWindowWidth) * kWindowHeight * 4);
    glReadPixels(0, 0, kWindowWidth, kWindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  static std::array<int, 3> At(const std::vector<uint8_t>& pixels, int x, int y) {
    // OpenGL returns the bottom row first, so y is flipped: y 0 is read from row 95.
    const std::size_t i = (static_cast<std::size_t>(kWindowHeight - 1 - y) * kWindowWidth + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  void Save(const std::vector<uint8_t>& pixels, const std::string& suffix) {
    // A picture is written only when the environment variable gives a path.
    if (const char* path = std::getenv("QX_TEXT_SCREENSHOT"))
      gfx::SavePng(std::string(path) + suffix + ".png", kWindowWidth, kWindowHeight, pixels.data(), kWindowWidth * 4);
  }

  test::FakeClockService clock_;
  std::array<client::UiFont*, 2> saved_{};
};

TEST_F(SlideHelpGLTest, BandCrossesTheWindowAndTheTipRunsInIt) {
  CSlideHelpMgr manager;
  SlideTips tips;
  tips.speed = 3.0f;
  tips.blocks[0] = SlideTipBlock{400, 1, {"Dica: segure Shift para correr mais depressa"}};
  manager.SetTips(tips);
  // Start schedules the tip and Update moves it onto the line, so both must run before the line
  // can show.
  manager.Start();
  manager.Line1().SetPosition(0, 40);
  manager.Update();
  ASSERT_TRUE(manager.Line1().IsShowing());
  for (int frame = 0; frame < 8; ++frame) {
    // The band is translucent. Without a fresh scene each frame it would darken its own earlier
    // frames.
    ClearScene();
    manager.Render();
  }
  // Alpha grows by 30 a frame and is capped at the maximum, so eight frames are enough.
  ASSERT_EQ(manager.Line1().Alpha(), kSlideMaxAlpha);
  // Frames until the text's start has run well into the window.
  while (manager.Line1().TextX() > 40.0f) {
    ClearScene();
    manager.Render();
  }
  const std::vector<uint8_t> pixels = ReadWindow();
  Save(pixels, "-slidehelp");

  const int lineHeight = manager.Line1().LineHeight();
  const int y = manager.Line1().GetY();
  ASSERT_GT(lineHeight, 8);
  // The band darkens the grey scene over the whole width; outside it the scene shows.
  int bandColumns = 0;
  for (int x = 0; x < kWindowWidth; ++x)
    if (At(pixels, x, y + lineHeight + 1)[0] < 100) ++bandColumns;
  EXPECT_EQ(bandColumns, kWindowWidth);
  // A few pixels further down the grey must be untouched, which bounds the band's lower edge.
  EXPECT_GT(At(pixels, 5, y + lineHeight + 8)[0], 170);
  int tipPixels = 0;
  for (int row = y; row < y + lineHeight; ++row)
    for (int x = 0; x < kWindowWidth; ++x) {
      const auto c = At(pixels, x, row);
      // The limits fall from red to blue as the tip's colour does, and the bare scene's 178
      // already fails the red one.
      if (c[0] > 180 && c[1] > 170 && c[2] > 150) ++tipPixels;
    }
  EXPECT_GT(tipPixels, 100) << "the tip in its warm white";
}

}  // namespace slide_help_gl_test
}  // namespace qx::ui
