// The page selector with a scripted mouse: the arrows step the page with
// wrap-around, a selector without pages reports the click and stays, and
// the current page is kept on a page that exists, so the caption never
// reads past the count.
#include "ui/kit/NewUIPageSelector.h"

#include <gtest/gtest.h>

#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"

namespace qx::ui {
namespace new_ui_page_selector_test {

// The selector is placed by its middle. With the middle at 200, the previous arrow starts at 200 -
// 47 = 153 and the next arrow at 200 + 30 = 230, and the two constants aim 5 inside them.
class NewUIPageSelectorTest : public kittest::KitFixture {
 protected:
  // One click of the left button at (x, y): press frame, release frame.
  bool ClickAt(CNewUIPageSelector& selector, float x, float y) {
    MoveMouse(x, y);
    LeftFrame(true);
    // The press frame must reach the selector as well, but only the release frame's answer is
    // returned.
    selector.UpdateMouseEvent();
    LeftFrame(false);
    const bool reported = selector.UpdateMouseEvent();
    LeftFrame(false);
    return reported;
  }
  static constexpr float kPreviousX = 200 - 47 + 5;
  static constexpr float kNextX = 200 + 30 + 5;
};

// Pages count from 0, so with three of them a step forward from 2 gives 0 and a step back from 0
// gives 2. The result tells that an arrow was clicked, not that the page changed: without pages it
// is true and the page stays 0.
TEST_F(NewUIPageSelectorTest, ArrowsStepWithWrapAround) {
  const struct {
    const char* why;
    int pageCount, current;
    float clickX;
    int expected;
  } cases[] = {
      {"next on the last page goes to the first", 3, 2, kNextX, 0},
      {"previous on the first page goes to the last", 3, 0, kPreviousX, 2},
      {"next in the middle", 3, 1, kNextX, 2},
      {"without pages the page stays", 0, 0, kNextX, 0},
  };
  for (const auto& c : cases) {
    CNewUIPageSelector selector;
    selector.Create(200, 100, c.current, c.pageCount);
    EXPECT_TRUE(ClickAt(selector, c.clickX, 105)) << c.why;
    EXPECT_EQ(selector.GetCurrent(), c.expected) << c.why;
  }
  CNewUIPageSelector selector;
  selector.Create(200, 100, 1, 3);
  EXPECT_FALSE(ClickAt(selector, 200, 105)) << "a click on the caption is no step";
  EXPECT_EQ(selector.GetCurrent(), 1);
}

// UpdateMouseRect looks only at where the mouse is and steps with no button pressed, so its caller
// has to decide when a step is due.
TEST_F(NewUIPageSelectorTest, TheRectangleStepNeedsNoRelease) {
  CNewUIPageSelector selector;
  selector.Create(200, 100, 0, 4);
  MoveMouse(kNextX, 105);
  EXPECT_TRUE(selector.UpdateMouseRect());
  EXPECT_EQ(selector.GetCurrent(), 1);
  MoveMouse(10, 10);
  EXPECT_FALSE(selector.UpdateMouseRect());
  EXPECT_EQ(selector.GetCurrent(), 1);
}

// Create and both setters clamp the page to 0 through count - 1, and the setters return the page
// that results. Page 9 of 3 becomes 2, and -2 becomes 0.
TEST_F(NewUIPageSelectorTest, TheCurrentPageStaysOnAnExistingPage) {
  CNewUIPageSelector selector;
  selector.Create(200, 100, 9, 3);
  EXPECT_EQ(selector.GetCurrent(), 2) << "created past the end";
  EXPECT_EQ(selector.SetCurrent(7), 2);
  EXPECT_EQ(selector.SetCurrent(-2), 0);
  // Back to the last page, so that dropping to two pages has something to pull back, from 2 to 1.
  selector.SetCurrent(2);
  EXPECT_EQ(selector.SetPageCount(2), 1) << "fewer pages pull the page back";
  // A negative count is stored as 0, and the page then rests at 0.
  EXPECT_EQ(selector.SetPageCount(-5), 0);
  EXPECT_EQ(selector.GetPageCount(), 0);
}

TEST_F(NewUIPageSelectorTest, RenderDrawsArrowsAndTheCaptionOfTheCurrentPage) {
  text::SetGlobalText(kPageSelectorCaptionText, "%d / %d");
  CNewUIPageSelector selector;
  selector.Create(200, 100, 0, 3);
  // Page 7 is clamped to 2 and shown one higher, as "3 / 3".
  selector.SetCurrent(7);
  // Moving the selector carries all its parts along: the caption picture starts at 300 - 30, the
  // arrows at 300 - 47 and 300 + 30, and the text sits at the new middle, 9 below the top.
  selector.SetPos(300, 50);
  selector.Render();
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].texture, kPageSelectorCaptionTexture);
  EXPECT_FLOAT_EQ(quads[0].x, 270);
  EXPECT_EQ(quads[1].texture, kPageSelectorPreviousTexture);
  EXPECT_FLOAT_EQ(quads[1].x, 253);
  EXPECT_EQ(quads[2].texture, kPageSelectorNextTexture);
  EXPECT_FLOAT_EQ(quads[2].x, 330);
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "3 / 3") << "never page 4 of 3";
  EXPECT_EQ(text.calls[0].x, 300);
  EXPECT_EQ(text.calls[0].y, 59);
  EXPECT_EQ(text.calls[0].font, kKitFontBold);
  // The text table is global, so the caption format is removed again for later tests.
  text::ClearGlobalTexts();
}

}  // namespace new_ui_page_selector_test
}  // namespace qx::ui
