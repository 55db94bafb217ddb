// A shop list with rows and its scroll bar, and a classic scroll bar, drawn on
// a real GL context: the highlight bar, track, thumb and arrows land on their
// rectangles in the read-back frame.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/ui/ScopedPixelWindow.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/graphics/UiFrameCapture.h"
#include "ui/kit/ShopListBoxes.h"
#include "tests/graphics/Cleared2DFrame.h"

namespace qx::ui {
namespace {

namespace gfx = client::graphics;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int32_t kScrollBarPicture = 39101;

using Rgb = std::array<int, 3>;

Rgb PixelAt(const std::vector<uint8_t>& frame, int x, int yFromTop) {
  const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
  return {frame[i], frame[i + 1], frame[i + 2]};
}

// Stands in for glyphs: every text is a bar of 6 units per character, 8 high,
// in the text colour, so the rows show where they are drawn.
class BlockText final : public IKitTextRenderer {
 public:
  void SetFont(int) override {}
  void SetTextColor(uint32_t color) override { color_ = color; }
  void SetBgColor(uint32_t) override {}
  uint32_t GetTextColor() const override { return color_; }
  uint32_t GetBgColor() const override { return 0; }
  void RenderText(int x, int y, const char* text, int, int, int) override {
    SetKitColorBytes(static_cast<int>(color_ & 0xFF), static_cast<int>(color_ >> 8 & 0xFF),
                     static_cast<int>(color_ >> 16 & 0xFF), 255);
    KitDraw().ColorRect(static_cast<float>(x), static_cast<float>(y),
                        static_cast<float>(6 * std::string(text).size()), 8, 0, 0, true);
    KitDraw().SetColor(1, 1, 1, 1);
  }
  KitTextExtent GetTextExtentPoint(const char* text) override {
    return {static_cast<int>(6 * std::string(text).size()), 8};
  }

 private:
  uint32_t color_ = 0xFFFFFFFFu;
};

TEST(ListBoxPixelsTest, ListRowsHighlightAndScrollBarsLandOnTheirRectangles) {
  pixeltest::ScopedPixelWindow window(kWidth, kHeight);
  if (!window.Ready()) GTEST_FAIL() << "no OpenGL display available";
  client::PointerX = client::PointerY = 630.0f;
  client::LeftButtonDown = 0;
  BlockText text;
  SetKitTextRenderer(&text);
  ASSERT_TRUE(kittest::LoadTestTexture(kScrollBarPicture, 32, 32, {90, 160, 220, 255}));
  GetListBoxTextures().classicScrollBar = kScrollBarPicture;

  test::BeginCleared2DFrame();
  gfx::EnableAlphaTestWhite();

  // A buying list of 10 lines at (40, 200): 7 shown, the top one selected.
  CUIBuyingListBox list;
  list.SetPosition(40, 200);
  for (int i = 0; i < 10; ++i) list.AddText(("line " + std::to_string(i)).c_str());
  list.Render();

  // A classic bar beside it over 10 lines with 5 shown, at the bottom.
  ListScrollBarView bar;
  bar.x = 300;
  bar.y = 300;
  bar.width = 150;
  bar.height = 100;
  bar.trackTop = 212;
  bar.trackBottom = 288;
  bar.thumbHeight = 38;
  bar.thumbTop = 250;
  bar.lineCount = 10;
  bar.visibleLines = 5;
  RenderClassicScrollBar(bar);
  std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

  struct Probe {
    const char* what;
    int x, y;
    Rgb color;
    int tolerance;
  };
  // Highlight: (0.15, 0.3, 0.4) at half alpha over black.
  const Probe probes[] = {
      {"highlight of the top line", 80, 106, {19, 38, 51}, 8},
      {"text of the second line", 45, 122, {255, 230, 210}, 3},
      {"right of the second line's text", 110, 122, {0, 0, 0}, 3},
      {"scroll track", 209, 150, {64, 64, 64}, 3},
      {"thumb at the top", 205, 110, {166, 166, 166}, 3},
      {"classic thumb", 444, 270, {90, 160, 220}, 3},
      {"classic up arrow", 444, 205, {90, 160, 220}, 3},
      {"classic track above the thumb", 444, 230, {0, 0, 0}, 3},
  };
  for (const Probe& p : probes) {
    const Rgb got = PixelAt(frame, p.x, p.y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[static_cast<size_t>(c)], p.color[static_cast<size_t>(c)], p.tolerance) << p.what;
  }

  SetKitTextRenderer(nullptr);
  GetListBoxTextures() = ListBoxTextures{};
  assets::CGlobalBitmap::GetInstance().UnloadImage(kScrollBarPicture, true);
}

}  // namespace
}  // namespace qx::ui
