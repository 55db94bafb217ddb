// The text input box drawn for real through the strip texture: text, caret
// and background land where the box is, in its colours (with a tolerance).
#include <gtest/gtest.h>

#include <array>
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
#include "tests/support/WrappedImageWriter.h"
#include "tests/text/ClassicTextFixture.h"
#include "ui/TextInputEditControl.h"
#include "ui/TextInputBox.h"

namespace qx::ui {
namespace {

namespace gfx = qx::client::graphics;

constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 64;
int g_parentTag = 0;

class TextInputBoxGLTest : public qx::text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    if (IsSkipped()) return;
    OpenStripWindow(kWindowWidth, kWindowHeight);
    if (IsSkipped() || HasFatalFailure()) return;
    test::UseWindowPixelProjection(kWindowWidth, kWindowHeight);
    // The interface pass's 2D state.
    gfx::EnableAlphaTest(false);
    glColor4f(1, 1, 1, 1);
    glClearColor(0.2f, 0.2f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override {
    CloseStripWindow();
    ClassicTextFixture::TearDown();
  }
  std::vector<uint8_t> ReadWindow() {
    glFinish();
    std::vector<uint8_t> pixels(static_cast<size_t>(kWindowWidth) * kWindowHeight * 4);
    glReadPixels(0, 0, kWindowWidth, kWindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  // RGB at (x, y) with y counted from the top.
  static std::array<int, 3> At(const std::vector<uint8_t>& pixels, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(kWindowHeight - 1 - y) * kWindowWidth + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
};

TEST_F(TextInputBoxGLTest, TextAndCaretAreDrawnInTheBoxColours) {
  CUITextInputBox box;
  box.SetPosition(20, 16);
  box.Init(&g_parentTag, 240, 24, 50, 0);
  box.SetState(0);
  auto* font = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 16));
  ASSERT_NE(font, nullptr);
  box.SetFont(font);
  box.SetTextColor(255, 255, 230, 120);
  box.SetBackColor(255, 10, 10, 10);
  box.SetTextW(u"Olá, caixa!");
  box.GetNativeControl()->Focus();
  box.Render();
  const std::vector<uint8_t> pixels = ReadWindow();
  if (const char* path = std::getenv("QX_TEXT_SCREENSHOT")) {
    gfx::SavePng(std::string(path) + "-inputbox-gl.png", kWindowWidth, kWindowHeight, pixels.data(),
                 kWindowWidth * 4);
  }
  int textPixels = 0, caretPixels = 0, backPixels = 0, outside = 0;
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      const auto c = At(pixels, x, y);
      const bool inBox = x >= 20 && x < 260 && y >= 16 && y < 40;
      const auto near = [&](int r, int g, int b) {
        return std::abs(c[0] - r) <= 4 && std::abs(c[1] - g) <= 4 && std::abs(c[2] - b) <= 4;
      };
      if (near(255, 230, 120)) (inBox ? textPixels : outside)++;
      if (near(200, 200, 200)) (inBox ? caretPixels : outside)++;
      if (near(10, 10, 10)) (inBox ? backPixels : outside)++;
    }
  }
  // Most glyph pixels are anti-aliased and take the selection colour; the
  // solid stems take the text colour.
  EXPECT_GT(textPixels, 15);
  EXPECT_GT(caretPixels, 10);
  EXPECT_GT(backPixels, 100);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace qx::ui
