// The sample's top piece of a window frame with a title over it, as the
// vault draws its title: the locked vault's red and an open window's grey
// both stand out from the picture under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "assets/BitmapLoading.h"
#include "platform/GamePathResolver.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tools/writers/KitPictureWriter.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitText.h"

namespace qx::ui::pixeltest {
namespace window_top_pixels_test {

constexpr int kWidth = 320, kHeight = 120;
constexpr int32_t kWindowTop = 31361;

class WindowTopPixelsTest : public ClassicWindowPixelFixture {
 protected:
  WindowTopPixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped()) return;
    test::WriteKitPictures(folder_.Path());
    client::data::ClearPathCache();
    assets::CGlobalBitmap::GetInstance().UnloadImage(kWindowTop, true);
    Owns(kWindowTop);
    ASSERT_TRUE(assets::LoadBitmap("Interface\\newui_item_back01.tga", kWindowTop, 0x2601, 0x812F, false));
  }
};

// How far apart two colours are, the largest channel difference.
int Distance(const ClassicWindowPixelFixture::Rgb& a, const ClassicWindowPixelFixture::Rgb& b) {
  int d = 0;
  for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a[c] - b[c]));
  return d;
}

TEST_F(WindowTopPixelsTest, TheTitleColoursStandOutFromTheWindowTop) {
  struct Case {
    const char* name;
    uint32_t colour;  // 0xAABBGGRR
  };
  for (const Case& c : {Case{"locked, red", 0xFF2020F0u}, Case{"open, grey", 0xFFD8D8D8u}}) {
    SCOPED_TRACE(c.name);
    test::BeginUiFrame();
    KitDraw().EnableAlphaTestWhite();
    RenderImage(kWindowTop, 20, 20, 190, 64);
    KitText().SetFont(kKitFontBold);
    RenderTextWithColors("Ba\xC3\xBA (trancado)", 20, 22, 190, 21, c.colour, 0, 3);
    const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
    Snapshot(frame, c.colour == 0xFF2020F0u ? "window-top-red" : "window-top-grey");
    const Rgb ground = At(frame, 115, 70);
    const Rgb ink{static_cast<int>(c.colour & 0xFF), static_cast<int>((c.colour >> 8) & 0xFF),
                  static_cast<int>((c.colour >> 16) & 0xFF)};
    // The ink is drawn, and it lies far from the picture under it.
    int inked = 0;
    for (int y = 22; y < 43; ++y)
      for (int x = 20; x < 210; ++x)
        if (Distance(At(frame, x, y), ink) < 40) ++inked;
    EXPECT_GT(inked, 30) << "the title was not drawn in its colour";
    EXPECT_GT(Distance(ground, ink), 150) << "the window top " << ground[0] << "," << ground[1] << "," << ground[2];
    const int groundLight = ground[0] * 2126 + ground[1] * 7152 + ground[2] * 722;
    EXPECT_LT(groundLight, 60 * 10000) << "a dark top under light and red titles";
  }
}

}  // namespace window_top_pixels_test
}  // namespace qx::ui::pixeltest
