/*
 * Checks the kit's image helpers by what they ask of the draw layer: the fixture's recorder keeps
 * the calls, and the tests read back each quad's place, texture coordinates, colour and scaling
 * flag instead of pixels. Coordinates are multiplied by the stored texture size, so an expectation
 * reads as a source pixel and a half-pixel inset shows as .5. Pointer hits and animation timing
 * are checked by return value, and the name plate's box through a hook.
 */
#include "ui/kit/ImageHelpers.h"

#include <gtest/gtest.h>

#include "tests/support/TestCaseName.h"
#include "tests/ui/KitTestSupport.h"

namespace qx::ui {
namespace imagehelpers_test {

constexpr int32_t kTexture = 39001;  // 16 x 16
constexpr int32_t kWide = 39002;     // 100 x 30, stored 128 x 32

class ImageHelpersTest : public kittest::KitFixture {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(kittest::LoadTestTexture(kTexture, 16, 16));
    ASSERT_TRUE(kittest::LoadTestTexture(kWide, 100, 30));
  }
  // EXPECT is used because ASSERT cannot leave a function that returns a value; the empty check
  // then keeps a failed count from indexing an empty vector.
  kittest::DrawCall Only() {
    const auto quads = draw.Quads();
    EXPECT_EQ(quads.size(), 1u);
    return quads.empty() ? kittest::DrawCall{} : quads[0];
  }
};

TEST_F(ImageHelpersTest, WholeImageSamplesInsideTheTextureEdges) {
  RenderImage(kTexture, 0, 0, 16, 16);
  const auto q = Only();
  EXPECT_FLOAT_EQ(q.u * 16, 0.5f);
  EXPECT_FLOAT_EQ((q.u + q.uw) * 16, 15.5f);
  EXPECT_FLOAT_EQ((q.v + q.vh) * 16, 15.5f);
  EXPECT_TRUE(q.scaled);
}

TEST_F(ImageHelpersTest, ScaledSourceIsInsetOnTheLeftAndTopOnly) {
  RenderImageScaled(kTexture, 0, 0, 32, 32, 0, 0, 16, 16);
  const auto q = Only();
  EXPECT_FLOAT_EQ(q.u * 16, 0.5f);
  // The start moves in by 0.5 but the end stays at 16, so 15.5 source pixels are sampled, against
  // 15 for the whole image above.
  EXPECT_FLOAT_EQ((q.u + q.uw) * 16, 16.0f);
}

TEST_F(ImageHelpersTest, FormsPickScalingAlphaAndTint) {
  RenderImageScaledAlphaPixels(kTexture, 1, 2, 3, 4, 0, 0, 8, 8, 0.5f);
  RenderImageScaledEx(kTexture, 1, 2, 3, 4, 0, 0, 8, 8, true);
  RenderImageOffsetColored(kTexture, 0, 0, 8, 4, 2, 4, 0x80FF0000u);
  RenderImageStretched(kWide, 0, 0, 50, 15);
  const auto q = draw.Quads();
  ASSERT_EQ(q.size(), 4u);
  EXPECT_FALSE(q[0].scaled);
  EXPECT_FLOAT_EQ(q[0].alpha, 0.5f);
  EXPECT_TRUE(q[1].scaled);
  EXPECT_EQ(q[2].kind, "color");
  EXPECT_EQ(q[2].color, 0x80FF0000u);
  // A source 8 wide from 2, inset at both ends, runs from 2.5 to 9.5: a width of 7.
  EXPECT_FLOAT_EQ(q[2].u * 16, 2.5f);
  EXPECT_FLOAT_EQ(q[2].uw * 16, 7.0f);
  // The stretched form reads the picture's own size, not the padded one.
  EXPECT_FLOAT_EQ((q[3].u + q[3].uw) * 128, 100.0f);
  EXPECT_FLOAT_EQ((q[3].v + q[3].vh) * 32, 30.0f);
}

TEST_F(ImageHelpersTest, AnimationFramesAdvanceEvenlyOverTheSeconds) {
  // Eight frames in one second last 125 ms each, so 375 to 499 is frame 3, and 1375 wraps round to
  // 375.
  for (uint32_t t : {375u, 400u, 499u, 1375u}) EXPECT_EQ(AnimationFrameIndex(t, 1.0f, 8), 3) << t;
  EXPECT_EQ(AnimationFrameIndex(374, 1.0f, 8), 2);
  EXPECT_EQ(AnimationFrameIndex(500, 1.0f, 8), 4);
  // With no frames there is nothing to divide the time by, and the answer is frame 0.
  EXPECT_EQ(AnimationFrameIndex(123, 1.0f, 0), 0);
}

TEST_F(ImageHelpersTest, ArrowButtonLeftOfXEndsAtXAndPressShowsTheSecondRow) {
  MoveMouse(100, 5);
  EXPECT_FALSE(CheckArrowButtonIn(100, 0, true, true));
  MoveMouse(83, 5);
  EXPECT_TRUE(CheckArrowButtonIn(100, 0, true, true));
  EXPECT_FALSE(CheckArrowButtonIn(100, 0, false, true));

  client::LeftButtonDown = 1;
  RenderArrowButton(kTexture, 100, 0, 1, true);
  auto q = Only();
  EXPECT_FLOAT_EQ(q.x, 83.0f);
  EXPECT_FLOAT_EQ(q.v * 16, 18.5f);
  // Only() counts every quad still recorded, so the pressed button's has to go before the next is
  // drawn.
  draw.calls.clear();
  client::LeftButtonDown = 0;
  RenderArrowButton(kTexture, 100, 0, 1, true);
  q = Only();
  EXPECT_FLOAT_EQ(q.v * 16, 0.5f);
  EXPECT_FLOAT_EQ(q.uw * 16, 16.0f);
}

TEST_F(ImageHelpersTest, CornerFrameDrawsNinePiecesCentreFirst) {
  ASSERT_TRUE(kittest::LoadTestTexture(kCornerFrameTexture, 118, 54));  // stored 128 x 64
  RenderCornerFrameBox(10, 20, 100, 80);
  const auto q = draw.Quads();
  ASSERT_EQ(q.size(), 9u);
  struct Expect {
    float x, y, w, h, su, sv;
  };
  // Corners are 20 square. The right column's source starts at 118 - 20 = 98 and the bottom row's
  // at 54 - 20 = 34, each plus the half-pixel inset.
  const Expect expected[] = {{30, 40, 60, 40, 20.5f, 20.5f}, {10, 20, 20, 20, 0.5f, 0.5f},
                             {90, 20, 20, 20, 98.5f, 0.5f},  {10, 80, 20, 20, 0.5f, 34.5f},
                             {90, 80, 20, 20, 98.5f, 34.5f}, {30, 20, 60, 20, 20.5f, 0.5f},
                             {30, 80, 60, 20, 20.5f, 34.5f}, {10, 40, 20, 40, 0.5f, 16.5f},
                             {90, 40, 20, 40, 98.5f, 16.5f}};
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_FLOAT_EQ(q[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(q[i].y, expected[i].y) << i;
    EXPECT_FLOAT_EQ(q[i].w, expected[i].w) << i;
    EXPECT_FLOAT_EQ(q[i].h, expected[i].h) << i;
    EXPECT_FLOAT_EQ(q[i].u * 128, expected[i].su) << i;
    EXPECT_FLOAT_EQ(q[i].v * 64, expected[i].sv) << i;
    EXPECT_FLOAT_EQ(q[i].uw * 128, 19.5f) << i;
  }
}

TEST_F(ImageHelpersTest, NamePlateBoxIsDrawnInWholeWindowPixels) {
  client::UiScaleX = 1.28f;
  client::UiScaleY = 1.5f;
  std::vector<int> box;
  GetKitNeighbourHooks().atlasBorderBox = [&](int texture, int x, int y, int w, int h) {
    box = {texture, x, y, w, h};
  };
  RenderNamePlateFrame(10, 10, 33, 7);
  // Fractions are cut, not rounded: 10 * 1.28 = 12.8 gives 12, and 7 * 1.5 = 10.5 gives 10.
  EXPECT_EQ(box, (std::vector<int>{kNamePlateTexture, 12, 15, 42, 10}));
}

}  // namespace imagehelpers_test
}  // namespace qx::ui
