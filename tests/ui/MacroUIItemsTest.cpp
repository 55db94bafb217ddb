/*
 * Feeds simulated mouse frames to the check box, the option group and the slide bar, and checks
 * their values and what they draw. MoveMouse places the cursor, LeftFrame sets the button for one
 * frame, and the control's UpdateMouseEvent must follow to take that frame in. Render then leaves
 * its quads and captions in the fixture's draw and text recorders, which keep growing until a test
 * clears them.
 */
#include "ui/kit/MacroUIItems.h"

#include <gtest/gtest.h>

#include "tests/support/TestCaseName.h"
#include "tests/ui/KitTestSupport.h"

namespace qx::ui {
namespace macroitems_test {

constexpr int32_t kBoxPicture = 39021;  // 16 x 32: checked above unchecked

class MacroUIItemsTest : public kittest::KitFixture {
 protected:
  // Runs once per suite, and SlideBarTest inherits it, so its bars find the picture loaded too.
  static void SetUpTestSuite() { ASSERT_TRUE(kittest::LoadTestTexture(kBoxPicture, 16, 32)); }
};

TEST_F(MacroUIItemsTest, CheckBoxTogglesOnReleaseOnlyAndDrawsItsRow) {
  CCheckBox box;
  box.Initialize();
  box.Create(kBoxPicture, 10, 10, 16, 16, "Pick up");
  MoveMouse(12, 12);
  LeftFrame(true);
  EXPECT_FALSE(box.UpdateMouseEvent());
  LeftFrame(true);
  EXPECT_FALSE(box.UpdateMouseEvent());
  LeftFrame(false);
  EXPECT_TRUE(box.UpdateMouseEvent());
  EXPECT_TRUE(box.IsChecked());
  // The button is still up and no new press came before it, so this frame must not toggle the box
  // again.
  LeftFrame(false);
  EXPECT_FALSE(box.UpdateMouseEvent());
  EXPECT_TRUE(ClickThrough(12, 12, [&] { return box.UpdateMouseEvent(); }));
  EXPECT_FALSE(box.IsChecked());

  box.Render();
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  // The unchecked row starts 16 pixels down. Sampling is inset by half a pixel on each side, which
  // gives a start of 16.5 and a width of 16 - 1 = 15.
  EXPECT_FLOAT_EQ(quads[0].v * 32, 16.5f);  // unchecked row
  EXPECT_FLOAT_EQ(quads[0].uw * 16, 15.0f);
  ASSERT_EQ(text.calls.size(), 1u);
  // The caption begins where the box ends: 10 + 16 = 26.
  EXPECT_EQ(text.calls[0].x, 26);
  EXPECT_EQ(text.calls[0].y, 14);
}

TEST_F(MacroUIItemsTest, OptionGroupKeepsOneOptionAndAllowsClearingIt) {
  COptionButtonGroup group;
  group.Create(kBoxPicture, 100, 100, 16, 16, 3, 0, 0);
  // The options stand 20 units apart, so option 2 covers y from 140 and the click at 145 lands on
  // it.
  for (int i = 0; i < 3; ++i) group.SetOptionText(i, 0, i * 20, "opt");
  group.SetIndex(0);
  EXPECT_TRUE(ClickThrough(105, 145, [&] { return group.UpdateMouseEvent(); }));  // option 2
  EXPECT_EQ(group.GetIndex(), 2);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(group.Box(i).IsChecked(), i == 2) << i;

  // Clicking the checked option clears it, yet the call returns false and the index stays 2. The
  // index alone therefore doesn't tell whether an option is checked.
  EXPECT_FALSE(ClickThrough(105, 145, [&] { return group.UpdateMouseEvent(); }));
  EXPECT_EQ(group.GetIndex(), 2);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(group.Box(i).IsChecked()) << i;

  // With three options the valid indexes are 0 to 2; 3 falls back to option 0 and checks it.
  group.SetIndex(3);
  EXPECT_EQ(group.GetIndex(), 0);
  EXPECT_TRUE(group.Box(0).IsChecked());
}

struct SlideCase {
  const char* name;
  float mouseX;
  int16_t expected;
};

class SlideBarTest : public MacroUIItemsTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideBarTest, DragSetsTheValueFromTheOffset) {
  CSlideBar bar;
  bar.Create(kBoxPicture, kBoxPicture, 100, 50, 100, 10, 10, 0);
  // No moved case expects 7, so a bar that ignored the mouse would show.
  bar.SetValue(7);
  MoveMouse(GetParam().mouseX, 55);
  LeftFrame(true);
  bar.UpdateMouseEvent();
  EXPECT_EQ(bar.GetValue(), 7) << "the press frame moves nothing";
  LeftFrame(true);
  bar.UpdateMouseEvent();
  EXPECT_EQ(bar.GetValue(), GetParam().expected);
}

// The bar starts at x 100 with ten steps of 10 units, and a step counts as soon as it is entered:
// 109 is offset 9, still step 1, and 195 is offset 95, step 10. One step's width to the left, 90
// to 99, gives 0; 89 is beyond it and changes nothing.
INSTANTIATE_TEST_SUITE_P(Offsets, SlideBarTest,
                         ::testing::Values(SlideCase{"StartOfBarIsOne", 100, 1}, SlideCase{"FirstStepIsOne", 109, 1},
                                           SlideCase{"NearTheEndIsMaximum", 195, 10},
                                           SlideCase{"OneStepLeftIsMinimum", 90, 0},
                                           SlideCase{"JustLeftIsMinimum", 99, 0},
                                           SlideCase{"OutsideKeepsTheValue", 89, 7}),
                         test::CaseName());

TEST_F(MacroUIItemsTest, SlideBarFillShowsTenthsOfTheBar) {
  CSlideBar bar;
  bar.Create(1, kBoxPicture, 0, 0, 100, 10, 10, 0);
  for (int16_t value : {5, 10}) {
    // Dropping the earlier quads keeps index 1 pointing at this pass's fill, drawn after the bar
    // itself.
    draw.calls.clear();
    bar.SetValue(value);
    bar.Render();
    const auto quads = draw.Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[1].w, 10.0f * value);
  }
  draw.calls.clear();
  bar.SetValue(0);
  bar.Render();
  // A value of 0 draws the bar without any fill quad.
  EXPECT_EQ(draw.Quads().size(), 1u);
}

}  // namespace macroitems_test
}  // namespace qx::ui
