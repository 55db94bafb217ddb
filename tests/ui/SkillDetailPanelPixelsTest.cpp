// The classic skill detail panel on a real GL context with the classic text
// renderer, read back: the centred dark body inside its border, the blue top
// accent, the red bar of an alert row and texts drawn over the body.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/graphics/UiFrameCapture.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "ui/tooltip/SkillDetailPanel.h"

namespace qx::ui {
namespace skill_detail_panel_pixels_test {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
using Rgb = pixeltest::ClassicWindowPixelFixture::Rgb;

bool Near(const Rgb& c, const Rgb& want, int tolerance) {
  return std::abs(c[0] - want[0]) <= tolerance && std::abs(c[1] - want[1]) <= tolerance &&
         std::abs(c[2] - want[2]) <= tolerance;
}

class SkillDetailPanelPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  SkillDetailPanelPixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
};

TEST_F(SkillDetailPanelPixelsTest, ThePanelIsDrawnCentredWithItsAccentRowsAndTexts) {
  const std::vector<SkillDetailEntry> entries = {
      {1, "Bola de fogo  (Magia)"}, {2, "Magia de ataque | Elemento: Fogo"}, {7, "Dano"},
      {0, "Dano base: 30 - 42"},    {6, "Queimadura: 3 s"},                  {5, "Nao atravessa paredes"},
      {4, "Um alvo por vez"}};
  test::BeginUiFrame();
  RenderSkillDetailPanel(entries);
  const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  Snapshot(frame, "skill-detail");

  // The same layout the drawing used, with the classic fonts' widths and line.
  const SkillDetailPanelLayout p = LayoutSkillDetailPanel(
      entries, kWidth, kHeight, "Solte o Shift para voltar ao tooltip normal", [](const std::string& text, bool bold) {
        KitText().SetFont(bold ? kKitFontBold : kKitFontNormal);
        return static_cast<float>(KitText().GetTextExtentPoint(text.c_str()).cx);
      },
      KitLineHeightUnits(kKitFontNormal));
  const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
  EXPECT_TRUE(Near(At(frame, 3, 3), {0, 0, 0}, 2)) << "outside the panel";
  const Rgb body = At(frame, x + static_cast<int>(p.width) - 6, y + static_cast<int>(p.headerHeight) + 4);
  // The body at 0.94 over the border's solid rectangle.
  EXPECT_TRUE(Near(body, {11, 13, 20}, 3)) << "the body: " << body[0] << "," << body[1] << "," << body[2];
  EXPECT_TRUE(Near(At(frame, x - 1, y + 20), {52, 62, 90}, 4)) << "the border";
  const Rgb accent = At(frame, x + 20, y);
  EXPECT_GT(accent[2], 200) << "the blue top accent";
  const SkillDetailPanelRow* alert = nullptr;
  for (const SkillDetailPanelRow& row : p.rows)
    if (row.type == SkillDetailRowType::kAlert) alert = &row;
  ASSERT_NE(alert, nullptr);
  const Rgb bar = At(frame, static_cast<int>(alert->x), static_cast<int>(alert->top) + 4);
  EXPECT_GT(bar[0], 180) << "the alert row's red bar";
  EXPECT_LT(bar[1], 90);
  int bright = 0;
  for (int yy = y + 6; yy < y + 22; ++yy)
    for (int xx = x + 9; xx < x + 120; ++xx)
      if (At(frame, xx, yy)[0] > 200 && At(frame, xx, yy)[1] > 200) ++bright;
  EXPECT_GT(bright, 30) << "the white title";
}

}  // namespace skill_detail_panel_pixels_test
}  // namespace qx::ui
