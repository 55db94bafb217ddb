// The list of choice buttons with a scripted mouse: the rows a bar position
// shows, a click selecting the caption under it, empty rows that select
// nothing, the wheel, and Clear keeping the bar where it was.
#include "ui/kit/NewUIListGroupButton.h"

#include <gtest/gtest.h>

#include <string>

#include "app/InputState.h"
#include "tests/ui/KitTestSupport.h"

namespace qx::ui {
namespace new_ui_list_group_button_test {

class NewUIListGroupButtonTest : public kittest::KitFixture {
 protected:
  // Four rows of 54 x 23 at (100, 50), rows 24 apart.
  void Fill(int count) {
    list.Create(100, 50, 4, kListGroupButtonTexture, 54, 23, 2);
    for (int i = 0; i < count; ++i) list.AddCaption("c" + std::to_string(i));
  }
  // A left click on row `row`; the result of the release frame.
  bool ClickRow(int row) {
    // Aims 5 below the top of the row: row 3 gives 50 + 72 + 5 = 127, inside its span of 122 to
    // 145.
    MoveMouse(110, 50.0f + 24.0f * static_cast<float>(row) + 5.0f);
    LeftFrame(true);
    // The list has to see the press frame too. Its answer is not needed, as the click is reported
    // on the release.
    list.UpdateMouseEvent();
    LeftFrame(false);
    const bool clicked = list.UpdateMouseEvent();
    LeftFrame(false);
    return clicked;
  }
  // Returns the texts in drawing order since text.calls was last cleared, so clear it before
  // Render.
  std::vector<std::string> DrawnCaptions() const {
    std::vector<std::string> out;
    for (const auto& call : text.calls) out.push_back(call.text);
    return out;
  }
  CNewUIListGroupButton list;
};

// The bar position scales the number of captions that do not fit. Ten captions in four rows leave
// 6, so 0.5 starts at caption 3 and row 1 holds 4, while 1.0 starts at 6 and row 3 holds 9. With
// three captions nothing is left over, and the list starts at 0 whatever the position.
TEST_F(NewUIListGroupButtonTest, TheBarPositionPicksTheRowsAndAClickTheirCaption) {
  const struct {
    const char* why;
    int count;
    float position;
    int row;
    std::vector<std::string> drawn;
    int selected;
  } cases[] = {
      {"ten captions, bar in the middle", 10, 0.5f, 1, {"c3", "c4", "c5", "c6"}, 4},
      {"ten captions, bar at the bottom", 10, 1.0f, 3, {"c6", "c7", "c8", "c9"}, 9},
      {"three captions fill three rows", 3, 0.5f, 0, {"c0", "c1", "c2"}, 0},
  };
  for (const auto& c : cases) {
    Fill(c.count);
    // The same list serves all rows and Clear does not reset the bar, so each row sets its own
    // position.
    list.SetScrollPosition(c.position);
    text.calls.clear();
    list.Render();
    EXPECT_EQ(DrawnCaptions(), c.drawn) << c.why;
    EXPECT_TRUE(ClickRow(c.row)) << c.why;
    EXPECT_EQ(list.GetSelected(), c.selected) << c.why;
    list.Clear();
  }
}

// A click on a row without a caption returns false and leaves the selection at -1, the value for
// none.
TEST_F(NewUIListGroupButtonTest, EmptyRowsSelectNothingAndShowNoBar) {
  Fill(3);
  draw.calls.clear();
  list.Render();
  EXPECT_EQ(draw.Quads().size(), 3u) << "three row pictures and no scroll bar";
  EXPECT_FALSE(ClickRow(3)) << "the fourth row is empty";
  EXPECT_EQ(list.GetSelected(), -1);
}

// The second source row is 2 x 23 = 46. The bar is at the top, so caption 1 is the second picture
// drawn.
TEST_F(NewUIListGroupButtonTest, TheSelectedRowShowsItsPressedPicture) {
  Fill(5);
  list.SetSelected(1);
  draw.calls.clear();
  list.Render();
  const auto quads = draw.OfKind("bitmap");
  ASSERT_GE(quads.size(), 2u);
  EXPECT_NEAR(quads[0].v, 0, 0.5) << "a plain row (the half-texel inset aside)";
  EXPECT_NEAR(quads[1].v, 46, 0.5) << "the selected row two heights down";
}

TEST_F(NewUIListGroupButtonTest, TheWheelMovesTheBarWithinItsEnds) {
  Fill(10);
  MoveMouse(110, 60);
  client::WheelSteps = -1;
  list.UpdateMouseEvent();
  EXPECT_NEAR(list.ScrollPosition(), 0.1f, 1e-6);
  EXPECT_EQ(client::WheelSteps, 0) << "the turn is consumed";
  client::WheelSteps = 1;
  list.UpdateMouseEvent();
  // The first turn was consumed and brought the bar from 0.1 to 0, so a fresh one is needed to
  // push against the top.
  client::WheelSteps = 1;
  list.UpdateMouseEvent();
  EXPECT_FLOAT_EQ(list.ScrollPosition(), 0.0f) << "not above the top";
  MoveMouse(600, 600);
  // Turned downwards on purpose: from 0 an upward turn would change nothing even if the list took
  // it.
  client::WheelSteps = -1;
  list.UpdateMouseEvent();
  EXPECT_FLOAT_EQ(list.ScrollPosition(), 0.0f) << "outside the list the wheel is not its";
  client::WheelSteps = 0;

  list.SetScrollPosition(0.5f);
  list.SetSelected(2);
  list.Clear();
  EXPECT_EQ(list.GetSelected(), -1);
  EXPECT_FLOAT_EQ(list.ScrollPosition(), 0.5f) << "Clear keeps the bar";
}

}  // namespace new_ui_list_group_button_test
}  // namespace qx::ui
