// The classic text renderer drawing for real: texts go through the raster and
// the strip texture 30002 to the window, and what is read back matches the
// raster (with a tolerance) where the layout says and nowhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/OpenGLBackendServices.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/text/ClassicTextFixture.h"

namespace qx::text {
namespace ui_render_text_gl_test {

namespace gfx = qx::client::graphics;

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 96;
// Largest difference allowed in a colour channel of 0 to 255. It also serves as the line between a
// dark pixel and a lit one.
constexpr int kTolerance = 4;

// Opens a window, creates the renderer with a 20-unit font and sets up a projection in which
// drawing units are window pixels. Tests draw with RenderText, read the window back, and compare
// it with the raster that the backend still holds.
class ClassicTextDrawTest : public testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip or fatal failure raised inside a called function ends only that function, so the
    // setup has to check for it and leave by itself.
    if (IsSkipped()) return;
    OpenStripWindow(kWindowWidth, kWindowHeight);
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(CUIRenderText::GetInstance().Create(0));
    // The cast is unchecked and relies on Create(0) having installed this type of backend.
    backend_ = static_cast<CUIRenderTextOriginal*>(CUIRenderText::GetInstance().Backend());
    font_ = MakeFont("DejaVu Sans", 20);
    ASSERT_NE(font_, nullptr);
    CUIRenderText::GetInstance().SetFont(font_);

    test::UseWindowPixelProjection(kWindowWidth, kWindowHeight);
    // With the alpha test on, faint edge pixels could be discarded and the window would no longer
    // match the raster.
    gfx::EnableAlphaTest(false);
    glColor4f(1, 1, 1, 1);
    // On a black background any red value above the tolerance must come from a draw.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override {
    // The renderer is destroyed while the window is still there, since its texture belongs to that
    // window's context. After a skipped setup there may be no window and then nothing to destroy.
    if (HasStripWindow()) CUIRenderText::GetInstance().Destroy();
    CloseStripWindow();
    ClassicTextFixture::TearDown();
  }

  // The window's pixels, top row first, RGBA.
  std::vector<uint8_t> ReadWindow() {
    glFinish();
    std::vector<uint8_t> pixels(static_cast<size_t>(kWindowWidth) * kWindowHeight * 4);
    glReadPixels(0, 0, kWindowWidth, kWindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<uint8_t> flipped(pixels.size());
    const size_t row = static_cast<size_t>(kWindowWidth) * 4;
    // OpenGL returns the bottom row first. Row 0 of the result is copied from row 95, so that y
    // counts downwards as in the drawing calls.
    for (int y = 0; y < kWindowHeight; ++y)
      std::copy_n(pixels.data() + (kWindowHeight - 1 - y) * row, row, flipped.data() + y * row);
    return flipped;
  }
  static int Red(const std::vector<uint8_t>& window, int x, int y) {
    // Four bytes per pixel with red first: x 2, y 1 is byte (640 + 2) * 4 = 2568.
    return window[(static_cast<size_t>(y) * kWindowWidth + x) * 4];
  }
  // The raster has three bytes per pixel and rows of stride bytes. It is read live and holds only
  // the text drawn last, so compare before the next RenderText.
  int Raster(int x, int y) {
    const TextRasterView view{backend_->GetDIBBits(), backend_->GetFontDC()->Raster().Stride()};
    return view.pixels[static_cast<size_t>(y) * view.stride + 3 * x];
  }
  // Writes the window to the path in QX_TEXT_SCREENSHOT, when it is set.
  void SaveScreenshot(const std::vector<uint8_t>& window, const char* suffix) {
    const char* path = std::getenv("QX_TEXT_SCREENSHOT");
    if (path == nullptr) return;
    // The writer takes GL's bottom-up rows.
    std::vector<uint8_t> rows(window.size());
    const size_t row = static_cast<size_t>(kWindowWidth) * 4;
    // Turns the rows over once more, undoing the flip made by ReadWindow.
    for (int y = 0; y < kWindowHeight; ++y)
      std::copy_n(window.data() + (kWindowHeight - 1 - y) * row, row, rows.data() + y * row);
    gfx::SavePng(std::string(path) + suffix + ".png", kWindowWidth, kWindowHeight, rows.data(), kWindowWidth * 4);
  }
  // Window pixels (x0 + j, y0 + k) against raster pixels (skip + j, k).
  void ExpectWindowShowsRaster(const std::vector<uint8_t>& window, int x0, int y0, int width, int height, int skip) {
    // Counts raster pixels that are not black. A blank window would match a blank raster at every
    // point, so the closing check demands more than 50 of them.
    int lit = 0;
    for (int k = 0; k < height; ++k) {
      for (int j = 0; j < width; ++j) {
        // The skip is the number of raster columns cut off at the left; window column x0 must show
        // raster column skip.
        const int want = Raster(skip + j, k);
        const int got = Red(window, x0 + j, y0 + k);
        ASSERT_NEAR(got, want, kTolerance) << "window " << x0 + j << "," << y0 + k << " raster " << skip + j << "," << k;
        lit += want > 0;
      }
    }
    EXPECT_GT(lit, 50);
  }

  struct TextRasterView {
    const uint8_t* pixels;
    int stride;
  };
  CUIRenderTextOriginal* backend_ = nullptr;
  const client::UiFont* font_ = nullptr;
};

TEST_F(ClassicTextDrawTest, AccentsAndStarLightPixelsOnlyInsideTheReportedBox) {
  // The serif face has no star: it comes from the symbol face.
  const client::UiFont* serif = MakeFont("DejaVu Serif", 20);
  ASSERT_NE(serif, nullptr);
  TextExtent serifOut;
  CUIRenderText::GetInstance().SetFont(serif);
  // Drawn before the sans text on purpose: the raster comparison at the end can only apply to the
  // later text. This one is checked only through its box.
  CUIRenderText::GetInstance().RenderText(12, 56, "Serifa ★ símbolo", 0, 0, 1, &serifOut);
  CUIRenderText::GetInstance().SetFont(font_);
  TextExtent out;
  CUIRenderText::GetInstance().RenderText(12, 20, "Olá, ação! Ünïcödé ★ çà", 0, 0, 1, &out);
  const std::vector<uint8_t> window = ReadWindow();
  SaveScreenshot(window, "-accents");
  ASSERT_GT(out.cx, 100);
  ASSERT_GT(out.cy, 10);
  // The box is half open: its right and bottom edges, at x0 + cx and y0 + cy, already lie outside.
  auto inside = [](int x, int y, int x0, int y0, const TextExtent& box) {
    return x >= x0 && x < x0 + box.cx && y >= y0 && y < y0 + box.cy;
  };
  int lit = 0;
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      if (Red(window, x, y) <= kTolerance) continue;
      ++lit;
      // The two boxes are the extents RenderText reported, so a glyph that reaches past its
      // reported size fails here.
      ASSERT_TRUE(inside(x, y, 12, 20, out) || inside(x, y, 12, 56, serifOut))
          << "lit outside the boxes at " << x << "," << y;
    }
  }
  EXPECT_GT(lit, 300);
  ExpectWindowShowsRaster(window, 12, 20, out.cx, out.cy, 0);
  EXPECT_NE(Log().find("[FREETYPE] fonte de simbolos: "), std::string::npos);
}

TEST_F(ClassicTextDrawTest, WideTextGoesInStripsAndClippingAlignmentsSkipTheirPart) {
  const std::string wide(24, 'W');  // well over 256 pixels
  TextExtent size;
  // The full width is measured first because the clipped draws below report only the box width.
  backend_->MeasureText(wide.c_str(), size);
  ASSERT_GT(size.cx, 300);
  TextExtent out;
  CUIRenderText::GetInstance().RenderText(0, 0, wide.c_str(), 0, 0, 0, &out);
  std::vector<uint8_t> window = ReadWindow();
  SaveScreenshot(window, "-strips");
  EXPECT_EQ(out.cx, size.cx);
  ExpectWindowShowsRaster(window, 0, 0, size.cx, size.cy, 0);

  struct Clip {
    int alignment;
    int skip;
  };
  const int box = 200;
  // The skip is the part of the text that does not fit at the left. For a text 456 wide in a box
  // of 200, alignment 1 shows the start and skips 0, alignments 2 and 4 show the end and skip 256,
  // and alignment 3 shows the middle and skips 128.
  for (const Clip clip : {Clip{1, 0}, Clip{2, size.cx - box}, Clip{3, (size.cx - box) / 2}, Clip{4, size.cx - box}}) {
    // Without this the wide text of the previous draw would still light pixels outside the box.
    glClear(GL_COLOR_BUFFER_BIT);
    CUIRenderText::GetInstance().RenderText(100, 40, wide.c_str(), box, 0, clip.alignment, &out);
    window = ReadWindow();
    EXPECT_EQ(out.cx, box) << "alignment " << clip.alignment;
    SCOPED_TRACE("alignment " + std::to_string(clip.alignment));
    ExpectWindowShowsRaster(window, 100, 40, box, size.cy, clip.skip);
    for (int y = 0; y < kWindowHeight; ++y) {
      for (int x = 0; x < kWindowWidth; ++x) {
        // Columns 100 to 299 belong to the box. Everything else in the window has to stay dark,
        // rows above and below included.
        if (x >= 100 && x < 100 + box) continue;
        ASSERT_LE(Red(window, x, y), kTolerance) << "cut outside the box at " << x << "," << y;
      }
    }
  }
}

TEST_F(ClassicTextDrawTest, CentredTextAndTheBackgroundBox) {
  TextExtent size;
  backend_->MeasureText("Centro", size);
  // Red sits in the lowest byte and alpha in the highest.
  CUIRenderText::GetInstance().SetBgColor(0xFF0000FFu);  // opaque red
  TextExtent out;
  CUIRenderText::GetInstance().RenderText(300, 10, "Centro", 200, 40, 3, &out);
  const std::vector<uint8_t> window = ReadWindow();
  SaveScreenshot(window, "-centred");
  // Half the free space goes before the text on each axis. A text 60 wide and 24 high would start
  // at 300 + 70 = 370 and 10 + 8 = 18.
  const int x0 = 300 + (200 - size.cx) / 2;
  const int y0 = 10 + (40 - size.cy) / 2;
  // The box spans the box height from the text's top and one unit past each side.
  EXPECT_GT(Red(window, 300, y0 + 1), 200);
  EXPECT_LE(window[(static_cast<size_t>(y0 + 1) * kWindowWidth + 300) * 4 + 1], kTolerance) << "no green in the box";
  EXPECT_LE(Red(window, 303 + 200, y0 + 1), kTolerance);
  // A lit text pixel is white over the red box.
  bool white = false;
  // Text and box are both bright in red, so green tells them apart: it is near zero in the box and
  // high where a white glyph covers it.
  for (int y = y0; y < y0 + size.cy && !white; ++y)
    for (int x = x0; x < x0 + size.cx && !white; ++x)
      white = window[(static_cast<size_t>(y) * kWindowWidth + x) * 4 + 1] > 200;
  EXPECT_TRUE(white);
}

TEST_F(ClassicTextDrawTest, LineFeedTextDrawsAClearedRasterNotThePreviousText) {
  // Leaves glyphs in the raster for the second draw to show if it failed to clear them. The window
  // is then wiped, so any lit pixel must come from that second draw.
  CUIRenderText::GetInstance().RenderText(0, 0, "MMMMMMMM", 0, 0, 1, nullptr);
  glClear(GL_COLOR_BUFFER_BIT);
  CUIRenderText::GetInstance().RenderText(0, 0, "\nMMMMMMMM", 0, 0, 1, nullptr);
  const std::vector<uint8_t> window = ReadWindow();
  for (int y = 0; y < kWindowHeight; ++y)
    for (int x = 0; x < kWindowWidth; ++x) ASSERT_LE(Red(window, x, y), kTolerance) << x << "," << y;
}

TEST_F(ClassicTextDrawTest, StripsReadNothingBeyondTheRastersRightEdge) {
  // A virtual screen narrower than the text: its raster holds only the head.
  client::UiMetrics narrow{100.0f, 40.0f};
  client::RegisterUiMetrics(&narrow);
  // Creating the renderer again under the narrow metrics gives it a raster only 100 pixels wide.
  // The font is set once more afterwards.
  const bool created = CUIRenderText::GetInstance().Create(0);
  CUIRenderText::GetInstance().SetFont(font_);
  const std::string wide(20, 'W');
  TextExtent out;
  CUIRenderText::GetInstance().RenderText(0, 0, wide.c_str(), 0, 0, 0, &out);
  const std::vector<uint8_t> window = ReadWindow();
  // The metrics are a local object, so they are unregistered before the first assertion that could
  // leave the test early.
  client::UnregisterUiMetrics(&narrow);
  ASSERT_TRUE(created);
  // The reported width is that of the whole text, over twice the raster's, so the strips really do
  // run past its right edge.
  ASSERT_GT(out.cx, 200);
  int lit = 0;
  for (int y = 0; y < out.cy; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      // Columns from 100 on have no raster behind them and must stay dark. The columns before that
      // are counted, so that a draw which shows nothing at all does not pass.
      if (x >= 100) {
        ASSERT_LE(Red(window, x, y), kTolerance) << "beyond the raster at " << x << "," << y;
      } else {
        lit += Red(window, x, y) > kTolerance;
      }
    }
  }
  EXPECT_GT(lit, 50);
}

}  // namespace ui_render_text_gl_test
}  // namespace qx::text
