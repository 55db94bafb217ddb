// The options window's tabbed look drawn for real: the frame, the title
// bar, the tab strip with the selected tab, a check box's mark and the volume
// bar land on their rectangles, with the texts of the classic text renderer.
// QX_UI_SNAPSHOT names a PNG to keep each page as a picture.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/FrameRateTarget.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "text/UIRenderText.h"
#include "ui/ClientOptionTables.h"
#include "ui/OptionWindow.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {
namespace option_window_pixels_test {

namespace gfx = qx::client::graphics;

// The window, the projection and the virtual screen share this size, so one window unit is one
// pixel and the probes can use window coordinates directly.
constexpr int kWidth = 400;
constexpr int kHeight = 380;
using Rgb = std::array<int, 3>;

// Holds the GL window, fonts and metrics for the drawing. Much of what SetUp changes is global to
// the process, so TearDown has to put it back for later tests.
class OptionWindowPixelsTest : public qx::text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip or fatal failure inside a called function returns only from that function, so SetUp
    // has to check and leave by itself.
    if (IsSkipped()) return;
    OpenStripWindow(kWidth, kHeight);
    if (IsSkipped() || HasFatalFailure()) return;
    test::UseWindowPixelProjection(kWidth, kHeight);
    // Must run before the two assignments below, or TearDown would restore the test's own fonts.
    saved_ = {client::UiFontNormal, client::UiFontBold};
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 11));
    client::UiFontBold = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 11, 700));
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    RegisterClassicKitText();
    SetKitDrawLayer(nullptr);
    // A virtual screen the window fills: it lands at (8, 11).
    metrics_.width = static_cast<float>(kWidth);
    metrics_.height = static_cast<float>(kHeight);
    // Registered by address, so the metrics have to be unregistered before the fixture goes.
    client::RegisterUiMetrics(&metrics_);
    clientconfig::ClearConfigIntCache();
    client::ResetFrameRateTarget();
    ResetClientOptionTables();
    // The window starts at (8, 11), so a pointer at the origin lies outside it and no hover look
    // can change the probed colours.
    client::PointerX = client::PointerY = 0.0f;
  }
  void TearDown() override {
    client::UnregisterUiMetrics(&metrics_);
    SetKitTextRenderer(nullptr);
    client::UiFontNormal = saved_[0];
    client::UiFontBold = saved_[1];
    clientconfig::ClearConfigIntCache();
    client::ResetFrameRateTarget();
    ResetClientOptionTables();
    CloseStripWindow();
    ClassicTextFixture::TearDown();
  }
  std::vector<uint8_t> Draw(CNewUIOptionWindow& window) {
    // Starts the state cache afresh, with blend mode and texture marked as unknown, so values left
    // from earlier drawing are not taken for the current GL state.
    gfx::GetGLStateCache() = gfx::GLStateCache{};
    gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
    gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Render();
    glFinish();
    // Four bytes a pixel: 400 * 380 * 4 = 608000. A row is 1600 bytes, a multiple of four, so the
    // default pack alignment adds no padding.
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  static Rgb At(const std::vector<uint8_t>& pixels, int x, int y) {
    // glReadPixels returns the bottom row first, while y counts from the top: (0, 0) is in row
    // 379, at byte 606400. Coordinates are not range checked.
    const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  static bool Near(const Rgb& a, const Rgb& b) {
    // A difference of exactly 12 in a channel still passes, so 5 matches up to 17.
    for (int i = 0; i < 3; ++i)
      if (std::abs(a[i] - b[i]) > 12) return false;
    return true;
  }
  // Pixels in the rectangle bright enough to be text.
  static int BrightPixels(const std::vector<uint8_t>& pixels, int x, int y, int w, int h) {
    // Only red is compared: light text passes 150, while the border's gold, at 115, does not.
    int count = 0;
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px)
        if (At(pixels, px, py)[0] > 150) ++count;
    return count;
  }

  client::UiMetrics metrics_;
  std::array<client::UiFont*, 2> saved_{};
};

TEST_F(OptionWindowPixelsTest, TheTabbedLookLandsOnItsRectangles) {
  CNewUIOptionWindow window;
  window.SetPos();
  window.OpeningProcess();
  // Level 5 fills the bar past the probe 20 units in but short of the one at 120.
  window.SetVolumeLevel(5);
  const int x = window.X(), y = window.Y();
  // The probes index the pixels from this origin, so a negative one has to stop the test here.
  ASSERT_GE(x, 0);
  ASSERT_GE(y, 0);
  std::vector<uint8_t> pixels = Draw(window);
  // Written before the checks, so a failing run leaves its picture too.
  kittest::WriteFrameSnapshot(pixels, kWidth, kHeight);

  struct Probe {
    const char* what;
    int px, py;
    Rgb color;
  };
  // Colours over the body (0.02, 0.02, 0.03 at 0.92) on black.
  const Probe probes[] = {
      {"border", x - 1, y + 100, {115, 89, 31}},
      {"body", x + 300, y + 250, {5, 5, 7}},
      {"title bar", x + 20, y + 13, {29, 20, 8}},
      {"selected tab", x + 14, y + 40, {73, 54, 16}},
      {"another tab", x + 14, y + 66, {39, 32, 15}},
      {"volume bar, filled upper half", x + 106 + 20, y + 36 + 100, {89, 158, 255}},
      {"volume bar, filled lower half", x + 106 + 20, y + 36 + 106, {13, 77, 230}},
      {"volume bar past the level", x + 106 + 120, y + 36 + 100, {8, 13, 26}},
      {"automatic attack ticked", x + 106 + 5, y + 56 + 7, {255, 204, 26}},
      {"whisper sound not ticked", x + 106 + 5, y + 74 + 7, {8, 13, 26}},
  };
  // The body's expected colour, for example, is 0.02 * 0.92 * 255, about 5, and 0.03 * 0.92 * 255,
  // about 7.
  for (const Probe& p : probes) EXPECT_TRUE(Near(At(pixels, p.px, p.py), p.color))
      << p.what << ": " << At(pixels, p.px, p.py)[0] << "," << At(pixels, p.px, p.py)[1] << ","
      << At(pixels, p.px, p.py)[2];
  // Counting bright pixels shows that text was drawn in the rectangle, not which letters it has.
  EXPECT_GT(BrightPixels(pixels, x + 150, y + 4, 84, 18), 20) << "the title \"Opções\"";
  EXPECT_GT(BrightPixels(pixels, x + 120, y + 54, 120, 16), 20) << "the caption \"Ataque automático\"";
}

}  // namespace option_window_pixels_test
}  // namespace qx::ui
