/*
 * Checks where the panel drawing functions put their quads, and when they hand the work to another
 * part of the kit instead. The fixture fills the kit's neighbour hooks with lambdas that record
 * their arguments, so each test sets the look, draws, then reads either the recorded quads or the
 * recorded hook calls. Both records grow until cleared, so a test that draws twice has to clear
 * the quads or count the sum.
 */
#include "ui/kit/PanelFrames.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/KitTestSupport.h"

namespace qx::ui {
namespace panelframes_test {

class PanelFramesTest : public kittest::KitFixture {
 protected:
  PanelFramesTest() {
    // Reads the member at each call, so a test switches looks by assigning it.
    GetKitNeighbourHooks().hudLook = [this] { return look; };
    GetKitNeighbourHooks().windowFrame = [this](float x, float y, float w, float h) {
      frames.push_back({x, y, w, h});
    };
    GetKitNeighbourHooks().windowBack = [this](int x, int y, int lineY) { backs.push_back({x, y, lineY}); };
    GetKitNeighbourHooks().hudLookMessageBox = [this](int height, int x, int y) {
      hudBoxes.push_back({height, x, y});
    };
    // The content offsets live outside the fixture and would otherwise carry over from an earlier
    // test.
    ResetPanelContentOffsets();
  }
  // The quads of one texture.
  std::vector<kittest::DrawCall> QuadsOf(int32_t texture) const {
    // Copies in draw order: indices follow the drawing sequence, and the result outlives a later
    // clear of the calls.
    std::vector<kittest::DrawCall> out;
    for (const auto& q : draw.Quads())
      if (q.texture == texture) out.push_back(q);
    return out;
  }
  int look = 0;
  std::vector<std::vector<float>> frames;
  std::vector<std::vector<int>> backs;
  std::vector<std::vector<int>> hudBoxes;
};

TEST_F(PanelFramesTest, GenericFrameOnlyUnderLookSixAndNotForTheStandardWindow) {
  EXPECT_FALSE(RenderPanelFrame(0, 0, 300, 200));
  EXPECT_EQ(GetPanelContentOffsetX(), 2);
  EXPECT_EQ(GetPanelContentOffsetY(), 20);
  look = 6;
  // The look is right here, but 190 x 429 is refused before the frame hook is reached.
  EXPECT_FALSE(RenderPanelFrame(0, 0, 190, 429));
  EXPECT_TRUE(frames.empty());
  EXPECT_TRUE(RenderPanelFrame(0, 0, 300, 200));
  EXPECT_EQ(frames.size(), 1u);
  EXPECT_EQ(GetPanelContentOffsetX(), 0);
  EXPECT_EQ(GetPanelContentOffsetY(), 16);
  ResetPanelContentOffsets();
  EXPECT_EQ(GetPanelContentOffsetY(), 20);
}

TEST_F(PanelFramesTest, WindowBackgroundUnderEachLook) {
  RenderWindowBackground(100, 50, 1, 40);
  const auto quads = draw.Quads();
  // Stops the test here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_EQ(quads[0].texture, kMsgBoxBackTexture);
  EXPECT_FLOAT_EQ(quads[0].x, 102.0f);
  EXPECT_FLOAT_EQ(quads[0].h, 391.0f);
  EXPECT_EQ(quads[1].texture, kWindowTopAltTexture);
  EXPECT_FLOAT_EQ(quads[3].x, 269.0f);
  EXPECT_FLOAT_EQ(quads[4].y, 434.0f);
  EXPECT_EQ(quads[5].texture, kWindowLineTexture);
  EXPECT_FLOAT_EQ(quads[5].y, 90.0f);

  // The fraction is dropped, 100.7 reaching the hook as 100. Clearing the draw calls leaves the
  // hook's record alone, hence two equal entries after the loop.
  for (int hudLook : {1, 2}) {
    draw.calls.clear();
    look = hudLook;
    RenderWindowBackground(100.7f, 50, 0, 0);
    EXPECT_TRUE(draw.Quads().empty());
  }
  EXPECT_EQ(backs, (std::vector<std::vector<int>>{{100, 50, 0}, {100, 50, 0}}));
}

TEST_F(PanelFramesTest, MessageBoxRowsGrowToFillTheHeight) {
  RenderMsgBoxBackground({0, 0, 230, 200}, 1);
  EXPECT_EQ(QuadsOf(kMsgBoxMiddleTexture).size(), 5u);  // ceil(73 / 15)
  const auto bottom = QuadsOf(kMsgBoxBottomTexture);
  ASSERT_EQ(bottom.size(), 1u);
  // Five rows of 15 take 75, not the 73 asked for, so the bottom piece moves down to 142.
  EXPECT_FLOAT_EQ(bottom[0].y, 67.0f + 75.0f);
  draw.calls.clear();
  // The row count passed in is a minimum: 8 exceeds the 5 the height needs, while 1 above did not.
  RenderMsgBoxBackground({0, 0, 230, 200}, 8);
  EXPECT_EQ(QuadsOf(kMsgBoxMiddleTexture).size(), 8u);

  look = 2;
  draw.calls.clear();
  RenderMsgBoxBackground({5, 60, 230, 200}, 1);
  EXPECT_TRUE(draw.Quads().empty());
  // The height and y pass through, but x arrives as -1 instead of the panel's 5.
  EXPECT_EQ(hudBoxes, (std::vector<std::vector<int>>{{200, -1, 60}}));
  look = 6;
  RenderMsgBoxBackground({5, 60, 230, 200}, 1);
  EXPECT_EQ(frames.size(), 1u);
}

TEST_F(PanelFramesTest, WidePanelTilesItsMiddle) {
  // Texture coordinates divide by the stored 256, while the right corner is measured from the
  // picture's own width: 228 - 76 + 0.5 = 152.5.
  ASSERT_TRUE(kittest::LoadTestTexture(kHudMsgBoxBorderTexture, 228, 252));  // stored 256 x 256
  RenderMsgBoxPanel(0, 0, 600, 300, true);
  EXPECT_EQ(QuadsOf(kHudMsgBoxBackTexture).size(), 1u);
  const auto border = QuadsOf(kHudMsgBoxBorderTexture);
  // 4 corners, 2 x (2 tiles of 164 + one of 120) along top and bottom, the
  // sides: mh = 300 - 2 x 126 = 48, one rest tile each.
  ASSERT_EQ(border.size(), 4u + 6u + 2u);
  EXPECT_FLOAT_EQ(border[0].w, 76.0f);
  EXPECT_FLOAT_EQ(border[1].u * 256, 228 - 76 + 0.5f);
  EXPECT_FLOAT_EQ(border[4].w, 164.0f);
  EXPECT_FLOAT_EQ(border[4].u * 256, 32.5f);
  EXPECT_FLOAT_EQ(border[8].w, 120.0f);
  // Between the corners lie 600 - 2 x 76 = 448 units: two tiles of 164, then 120 from 404 to 524,
  // where the right corner starts.
  EXPECT_FLOAT_EQ(border[8].x, 76.0f + 328.0f);
  EXPECT_FLOAT_EQ(border[10].h, 48.0f);
}

TEST_F(PanelFramesTest, LargePanelPicksItsPictureByKind) {
  RenderPanelFrameEx(0, 0, 400, 300, 1);
  const auto alt = QuadsOf(kLargePanelAltTexture);
  ASSERT_EQ(alt.size(), 9u);
  // For the same height of 300, the first quad is 30 shorter than the panel with kind 1 and 50
  // shorter with kind 0.
  EXPECT_FLOAT_EQ(alt[0].h, 270.0f);
  draw.calls.clear();
  RenderPanelFrameEx(0, 0, 400, 300, 0);
  const auto plain = QuadsOf(kLargePanelTexture);
  ASSERT_EQ(plain.size(), 9u);
  EXPECT_FLOAT_EQ(plain[0].h, 250.0f);
  EXPECT_FLOAT_EQ(plain[8].x, 372.0f);
}

}  // namespace panelframes_test
}  // namespace qx::ui
