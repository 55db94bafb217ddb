// The mouse state object over scripted frames.
#include "world/Input.h"

#include <gtest/gtest.h>


namespace qx::world {
namespace {

// Frames are fed to one input object with their own times and cursor positions, and its state is
// checked after a frame. No real clock or mouse is involved, so each result depends only on the
// order and values of the frames given.
class InputTest : public ::testing::Test {
 protected:
  // The window only has to be non-null here, because Create refuses null.
  InputTest() { input_.Create(reinterpret_cast<client::platform::NativeWindow*>(0x1), 640, 480, 500.0); }
  // One frame at the time and cursor, the first button pressed or held as given.
  void Frame(double timeMs, int x, int y, bool press, bool up = false, bool foreground = true) {
    // Only the first button is filled in; the others keep their defaults.
    MouseFrameInput in;
    in.cursorX = x;
    in.cursorY = y;
    in.pressed[0] = press;
    in.up[0] = up;
    in.foreground = foreground;
    in.timeMs = timeMs;
    input_.Update(in);
  }
  CInput input_;
};

TEST_F(InputTest, TwoQuickPressesInPlaceDoubleClickAndAThirdIsASinglePress) {
  Frame(0, 10, 10, false, true);
  Frame(100, 10, 10, true);
  EXPECT_TRUE(input_.left.pressed);
  EXPECT_FALSE(input_.left.doubleClicked);
  Frame(150, 10, 10, false, true);
  EXPECT_TRUE(input_.left.released);
  EXPECT_FALSE(input_.left.down);
  // The presses at 100 and 400 are 300 ms apart, within the 500.0 given to Create.
  Frame(400, 10, 10, true);
  EXPECT_TRUE(input_.left.doubleClicked);
  Frame(450, 10, 10, false, true);
  // Only 100 ms after the second press, yet single: a double click uses up its presses.
  Frame(500, 10, 10, true);
  EXPECT_TRUE(input_.left.pressed);
  EXPECT_FALSE(input_.left.doubleClicked);
}

TEST_F(InputTest, AMoveOrALongPauseBetweenPressesIsNoDoubleClick) {
  // One pixel of movement, from x 10 to 11, is enough to break the pair.
  Frame(0, 10, 10, true);
  Frame(50, 11, 10, false, true);
  Frame(100, 11, 10, true);
  EXPECT_FALSE(input_.left.doubleClicked);
  Frame(150, 11, 10, false, true);
  // The cursor stays put this time, so the 600 ms since the press at 100 alone decides.
  Frame(700, 11, 10, true);
  EXPECT_FALSE(input_.left.doubleClicked);
}

TEST_F(InputTest, TheCursorIsClampedToTheClientArea) {
  Frame(0, -30, 900, false, true);
  EXPECT_EQ(input_.x, 0);
  EXPECT_EQ(input_.y, 479);
  Frame(10, 2000, 5, false, true);
  EXPECT_EQ(input_.x, 639);
  // The movement is taken between clamped positions, 0 to 639, not from the raw -30 and 2000.
  EXPECT_EQ(input_.dx, 639);
}

TEST_F(InputTest, ABackgroundWindowClearsTheFrameButKeepsTheHeldButton) {
  Frame(0, 100, 100, true);
  // The cursor reads 120, but a background frame reports position and movement as 0.
  Frame(10, 120, 100, false, false, false);
  EXPECT_EQ(input_.x, 0);
  EXPECT_EQ(input_.dx, 0);
  EXPECT_TRUE(input_.left.down);
  // The release made in the background shows once the key reads as up.
  Frame(20, 120, 100, false, true);
  EXPECT_TRUE(input_.left.released);
}

TEST_F(InputTest, TheSwapFlagFeedsTheFirstButtonToTheRightState) {
  input_.swapButtons = 1;
  Frame(0, 0, 0, true);
  EXPECT_TRUE(input_.right.pressed);
  EXPECT_FALSE(input_.left.pressed);
}

TEST(InputCreate, RefusesANullWindowAndUpdatesNothingWithoutOne) {
  CInput input;
  EXPECT_FALSE(input.Create(nullptr, 640, 480));
  MouseFrameInput in;
  in.cursorX = 50;
  in.pressed[0] = true;
  input.Update(in);
  EXPECT_EQ(input.x, 0);
  EXPECT_FALSE(input.left.pressed);
}

}  // namespace
}  // namespace qx::world
