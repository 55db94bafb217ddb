/*
 * Checks the screen-anchoring arithmetic against a screen size registered through UiMetrics.
 * Screen stores the size in the fixture and registers its address, so TearDown unregisters it
 * before the fixture is gone. A test that registers nothing gets 1024 by 768.
 */
#include "text/ScreenAnchors.h"

#include <gtest/gtest.h>

#include "app/ClientWindowContext.h"

namespace qx::text {
namespace {

// Injects a virtual screen size for one test.
class ScreenAnchorsTest : public ::testing::Test {
 protected:
  void Screen(float width, float height) {
    metrics_.width = width;
    metrics_.height = height;
    client::RegisterUiMetrics(&metrics_);
  }
  void TearDown() override { client::UnregisterUiMetrics(&metrics_); }
  client::UiMetrics metrics_;
};

TEST_F(ScreenAnchorsTest, AnchorToScreenKeepsTheChosenDistance) {
  Screen(1280, 1024);
  EXPECT_EQ(AnchorToScreen(1024, 900, kAnchorRight), 1156);
  EXPECT_EQ(AnchorToScreen(1024, 900, kAnchorCentreX), 1028);
  EXPECT_EQ(AnchorToScreen(1024, 900, kAnchorKeep), 900);
  EXPECT_EQ(AnchorToScreen(1024, 900, 77), 900) << "unknown types keep the position";
  EXPECT_EQ(AnchorToScreen(768, 700, kAnchorBottom), 956);
  EXPECT_EQ(AnchorToScreen(768, 400, kAnchorCentreY), 528);
  Screen(1024, 768);
  // Each extent is halved on its own: 512 - 511 = 1, where halving the difference of 1 would give
  // 0. Vertically it is 384 - 511 = -127.
  EXPECT_EQ(AnchorToScreen(1023, 0, kAnchorCentreX), 1) << "the odd extent halves toward zero";
  EXPECT_EQ(AnchorToScreen(1023, 0, kAnchorCentreY), -127);
}

TEST_F(ScreenAnchorsTest, CentringAndTheBottomBar) {
  Screen(800, 768);
  // The bottom 51 are left to the bar: (768 - 51 - 100) / 2 is 308.5, cut to 308, and AboveHudBarY
  // gives 617.
  EXPECT_EQ(CenterAboveHudY(100), 308);
  EXPECT_EQ(AboveHudBarY(100), 617);
  EXPECT_FLOAT_EQ(CenterOnScreenX(200), 300);
  EXPECT_FLOAT_EQ(CenterOnScreenY(101), 333.5f);
  EXPECT_FLOAT_EQ(BottomAnchoredY(430), 718);
  EXPECT_EQ(RightAlignX(250), 550);
  EXPECT_EQ(CenterOnScreenXInt(201), 299);
  EXPECT_EQ(CenterOnScreenXInt(803), -1) << "a window wider than the screen rounds toward zero";
}

TEST_F(ScreenAnchorsTest, WithoutAWindowContextTheScreenIs1024By768) {
  EXPECT_EQ(RightAlignX(24), 1000);
  EXPECT_EQ(AboveHudBarY(17), 700);
}

}  // namespace
}  // namespace qx::text
