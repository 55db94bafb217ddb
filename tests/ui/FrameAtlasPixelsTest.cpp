// The sample's frame atlas on the screen: the old social windows (the friend
// window, its questions) stretch it over their dark panel, and their light
// texts stand out from it; the collections window stretches it over the
// world, which must not show through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "assets/BitmapIdsFeatureWindows.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tests/ui/SampleFramePicture.h"
#include "ui/collections/CollectionsAtlas.h"
#include "ui/kit/KitText.h"
#include "ui/kit/UIBaseWindow.h"

namespace qx::ui::pixeltest {
namespace frame_atlas_pixels_test {

constexpr int kWidth = 400, kHeight = 300;

// A window whose content is one line of text in the old windows' light
// caption colour, drawn where its frame shows.
class CaptionWindow : public CUIBaseWindow {
 public:
  void RenderSub() override {
    IKitTextRenderer& text = KitText();
    text.SetTextColor(241 | 237 << 8 | 228 << 16 | 255u << 24);
    text.RenderText(GetX() + 20, GetY() + 60, "Mercador", 0, 0, 1);
  }
};

class FrameAtlasPixelsTest : public ClassicWindowPixelFixture {
 protected:
  FrameAtlasPixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped()) return;
    Owns(assets::BITMAP_COLLECTIONS_UI);
    ASSERT_TRUE(LoadSampleFramePicture(folder_.Path()));
  }
  std::vector<uint8_t> Draw(CUIBaseWindow& window) {
    test::BeginUiFrame();
    window.Render();
    return test::EndUiFrame(kWidth, kHeight);
  }
  static int Brightness(const Rgb& c) { return (c[0] + c[1] + c[2]) / 3; }
};

TEST_F(FrameAtlasPixelsTest, TheFrameIsTheDarkAtlasPanelAndTheCaptionStandsOutOfIt) {
  CaptionWindow window;
  window.Init("Amigos", 0);
  window.SetPosition(20, 20);
  window.SetSize(300, 200);
  const std::vector<uint8_t> frame = Draw(window);
  Snapshot(frame, "old-window-frame");
  // The body, away from the caption.
  const Rgb body = At(frame, 200, 180);
  EXPECT_LT(Brightness(body), 60) << body[0] << "," << body[1] << "," << body[2];
  // The brightest pixel of the caption's row stands well above the body.
  int brightest = 0;
  for (int y = 80; y < 100; ++y)
    for (int x = 40; x < 140; ++x) brightest = std::max(brightest, Brightness(At(frame, x, y)));
  EXPECT_GT(brightest - Brightness(body), 120) << "the caption is lost on its panel";
}

TEST_F(FrameAtlasPixelsTest, TheCollectionsFrameHidesWhatLiesUnderIt) {
  test::BeginUiFrame();
  // A white world under the window.
  RenderFilledBox(0, 0, kWidth, kHeight, 255, 255, 255, 255);
  KitDraw().EnableAlphaTest(true);
  collections::DrawFrameRegion({0, 0, 1104, 944}, 20, 20, 340, 260, {0, 0, 0, 0});
  const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  Snapshot(frame, "collections-frame");
  const Rgb body = At(frame, 190, 160);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(body[c], (Rgb{26, 19, 17})[c], 2) << "channel " << c << ": the world shows through";
}

}  // namespace frame_atlas_pixels_test
}  // namespace qx::ui::pixeltest
