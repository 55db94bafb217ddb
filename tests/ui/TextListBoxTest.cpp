#include "ui/kit/TextListBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "tests/ui/ListBoxTestSupport.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/DerivedListBox.h"

namespace qx::ui {
namespace {

struct TestRow {
  int32_t selected = 0;
  int32_t key = 0;
  int advance = 1;  // what RenderRow and HandleRowMouse return for the row
};

// Records which rows each pass visits; everything else is the template's.
class TestList final : public CUIDerivedListBox<TestRow> {
 public:
  TestList(int visible, int x, int y, int width, int height, bool thumbOnly) {
    visibleLines_ = visible;
    SetPosition(x, y);
    SetSize(width, height);
    keyboardSelect_ = 1;
    thumbOnlyScrollBar_ = thumbOnly ? 1 : 0;
  }
  // Writes straight into the store, so selection and scroll position stay as they are; the two
  // append helpers below go through the template and move both.
  void PushFront(int key, int advance = 1) {
    TestRow row;
    row.key = key;
    row.advance = advance;
    rows_.push_front(row);
  }
  void PushBack(int key) {
    TestRow row;
    row.key = key;
    rows_.push_back(row);
  }
  void AppendA(int key) {
    TestRow row;
    row.key = key;
    AppendShowTop(row);
  }
  void AppendB(int key) {
    TestRow row;
    row.key = key;
    AppendShowNewest(row);
  }
  void RemoveText(int key) {
    RemoveRowByKey([](const TestRow& r) { return r.key; }, key);
    // Removal does not touch the scroll position, which may now lie past the end; scrolling by 0
    // only brings it back into range.
    Scroll(0);
  }
  void RemoveRowByKeyForTest(int key) {
    RemoveRowByKey([](const TestRow& r) { return r.key; }, key);
  }
  void SetParent(uint32_t id) { parentId_ = id; }

  // Updates the scroll bar's geometry without drawing a frame, so that Render leaves measures the
  // tests can read.
  void RenderBoxFrame() override { UpdateScrollBar(); }
  int RenderRow(int line) override {
    // CursorRow is the row the template's pass currently stands on, so this is valid only while a
    // pass is running.
    drawn.push_back({line, CursorRow()->key});
    return CursorRow()->advance;
  }
  int HandleRowMouse(int line) override {
    visited.push_back({line, CursorRow()->key});
    // A click counts only on the line under the mouse, but the row is recorded either way: visited
    // lists the rows passed over, not the rows hit.
    if (MouseOnLine(line) && listinput::LeftPress()) ClickRow(line);
    return CursorRow()->advance;
  }
  int LinePosYOf(int line) { return LinePosY(line); }

  std::vector<std::pair<int, int>> drawn;    // (line, key)
  std::vector<std::pair<int, int>> visited;  // (line, key)
};

class TextListBoxTest : public kittest::ListFixture {
 protected:
  static TestList Filled(int rows, int visible, bool thumbOnly = false, int height = 100) {
    TestList list(visible, 100, 300, 150, height, thumbOnly);
    for (int i = 0; i < rows; ++i) list.PushBack(i);
    return list;
  }
};

// A negative count raises the start, and the result is held between 0 and rows less visible lines.
// From 0, -3 gives 3; from 10, -100 gives 110 and is cut to 20 - 6 = 14. A list that fits has 0 as
// its only position.
TEST_F(TextListBoxTest, ScrollKeepsTheViewInRange) {
  struct Case {
    int rows, visible, start, lines, expected;
  };
  const Case cases[] = {
      {20, 6, 0, -3, 3},   {20, 6, 3, 5, 0},   {20, 6, 10, -100, 14},
      {4, 6, 0, -3, 0},    {6, 6, 0, -1, 0},   {20, 6, 14, 0, 14},
  };
  for (const Case& c : cases) {
    TestList list = Filled(c.rows, c.visible);
    list.SetRenderStart(c.start);
    list.Scroll(c.lines);
    EXPECT_EQ(list.RenderStart(), c.expected) << c.rows << " rows, start " << c.start << ", scroll " << c.lines;
  }
}

TEST_F(TextListBoxTest, SelectionLimitsAndEmptyList) {
  TestList list = Filled(7, 5);
  list.SetSelectedLine(1000);
  EXPECT_EQ(list.GetSelectedLine(), 7);
  list.SetSelectedLine(-1);
  EXPECT_EQ(list.GetSelectedLine(), -1);
  EXPECT_EQ(list.GetSelectedRow(), nullptr) << "a selected line below 1 reads as no row";
  list.SetSelectedLine(3);
  list.SelectNext(10);
  EXPECT_EQ(list.GetSelectedLine(), 7);
  list.SelectPrevious(10);
  EXPECT_EQ(list.GetSelectedLine(), 1);
  ASSERT_NE(list.GetSelectedRow(), nullptr);
  EXPECT_EQ(list.GetSelectedRow()->key, 0);
  list.SetSelectedLine(0);
  list.SelectNext(1);
  EXPECT_EQ(list.GetSelectedLine(), 0) << "no selection stays none";

  TestList empty(5, 0, 100, 100, 100, false);
  empty.SetSelectedLine(-1);
  empty.SelectNext(1);
  EXPECT_EQ(empty.GetSelectedLine(), 0);
  EXPECT_EQ(empty.GetSelectedRow(), nullptr);
  empty.StepVisibleLines(-5);
  EXPECT_EQ(empty.GetVisibleLines(), 3);
}

// 152 rows exceed the limit of 150 by two, so keys 150 and 151 go and 149 becomes the last.
TEST_F(TextListBoxTest, RowFlagsAndTrim) {
  TestList list = Filled(152, 5);
  list.SelectAll(1);
  EXPECT_EQ(list.HasSelectedRow(), 1);
  std::deque<TestRow*> picked;
  EXPECT_EQ(list.CollectSelectedRows(picked), 152);
  list.SelectAll(0);
  EXPECT_EQ(list.HasSelectedRow(), 0);
  list.SetSelectedLine(4);
  list.TrimToMaxRows();
  ASSERT_EQ(list.Rows().size(), 150u);
  EXPECT_EQ(list.Rows().back().key, 149) << "the two rows at the back go";
  EXPECT_EQ(list.GetSelectedLine(), 0);
  list.SetSelectedLine(4);
  list.TrimToMaxRows();
  EXPECT_EQ(list.Rows().size(), 150u);
  EXPECT_EQ(list.GetSelectedLine(), 0) << "exactly maxRows still clears the selection";
}

TEST_F(TextListBoxTest, ClearEmptiesBothStores) {
  TestList list = Filled(5, 3);
  list.SetSelectedLine(2);
  list.SetRenderStart(2);
  list.Clear();
  EXPECT_TRUE(list.Rows().empty());
  EXPECT_TRUE(list.DisplayLines().empty());
  EXPECT_EQ(list.GetSelectedLine(), 0);
  EXPECT_EQ(list.RenderStart(), 0);
}

TEST_F(TextListBoxTest, AdvanceCodesDecideTheLines) {
  TestList list(5, 0, 300, 100, 100, false);
  // Front to back: key 0 takes no line, key 1 takes three, the rest one each.
  for (int key = 6; key >= 0; --key) list.PushFront(key, key == 0 ? 0 : (key == 1 ? -2 : 1));
  list.Render();
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {3, 2}, {4, 3}};
  EXPECT_EQ(list.drawn, expected);
}

TEST_F(TextListBoxTest, ThumbOnlyGeometry) {
  // The start runs from 0 to 20 - 6 = 14 while the thumb climbs from 270 to 200, 5 pixels for each
  // line. Start 0 has the thumb low because the front rows are at the bottom.
  TestList list = Filled(20, 6, true, 100);
  list.UpdateScrollBar();
  EXPECT_FLOAT_EQ(list.ThumbTop(), 300 - 30);
  list.SetRenderStart(14);
  list.UpdateScrollBar();
  EXPECT_FLOAT_EQ(list.ThumbTop(), 300 - 100);
  TestList fits = Filled(3, 6, true, 100);
  fits.UpdateScrollBar();
  EXPECT_FLOAT_EQ(fits.ThumbTop(), 200) << "all lines fit: the thumb sits at the top";
}

TEST_F(TextListBoxTest, ArrowGeometry) {
  // The arrows take 12 at either end, which leaves a track of 76, from 212 to 288. Half of the
  // rows are visible, so the thumb is 38 high, and at start 0 its top is 288 - 38 = 250. An empty
  // list has a thumb as long as the track, with no division by its row count.
  TestList list = Filled(10, 5, false, 100);
  list.UpdateScrollBar();
  EXPECT_FLOAT_EQ(list.TrackTop(), 300 - 88);
  EXPECT_FLOAT_EQ(list.TrackBottom(), 300 - 12);
  EXPECT_FLOAT_EQ(list.ThumbHeight(), 38);
  EXPECT_FLOAT_EQ(list.ThumbTop(), 300 - 50);
  TestList empty(5, 100, 300, 150, 100, false);
  empty.UpdateScrollBar();
  EXPECT_FLOAT_EQ(empty.ThumbHeight(), empty.TrackBottom() - empty.TrackTop());
}

TEST_F(TextListBoxTest, WheelScrollsOnlyOverTheBox) {
  TestList list = Filled(20, 6);
  MoveMouse(120, 250);
  client::WheelSteps = 1;
  EXPECT_EQ(list.DoMouseAction(), 1);
  // One wheel step moves three lines. The step is then used up, so no other control scrolls with
  // it.
  EXPECT_EQ(list.RenderStart(), 3);
  EXPECT_EQ(client::WheelSteps, 0);
  MoveMouse(10, 10);
  client::WheelSteps = 1;
  EXPECT_EQ(list.DoMouseAction(), 0);
  EXPECT_EQ(client::WheelSteps, 1) << "the notch stays for another control";
}

TEST_F(TextListBoxTest, HeldArrowStepsOnceWaitsThenRepeats) {
  TestList list = Filled(40, 5);
  list.UpdateScrollBar();
  // The up arrow of the flush layout: (x + width - 13, y - height, 13, 13).
  MoveMouse(100 + 150 - 10, 300 - 100 + 5);
  Press(true);
  std::vector<int> starts;
  for (int update = 0; update < 19; ++update) {
    list.DoMouseAction();
    starts.push_back(list.RenderStart());
  }
  // The first update steps to 1, the next fifteen hold it there, and from index 16 on each update
  // adds one line.
  std::vector<int> expected(19, 1);
  expected[16] = 2;
  expected[17] = 3;
  expected[18] = 4;
  EXPECT_EQ(starts, expected);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{kListArrowSound}) << "only the first step clicks";
  Press(false);
  list.DoMouseAction();
  // The release had to be seen by an update first; the wait is then dropped and the list goes from
  // 4 to 5 at once.
  Press(true);
  list.DoMouseAction();
  EXPECT_EQ(list.RenderStart(), 5) << "a new press steps at once";
}

TEST_F(TextListBoxTest, ArrowOnAShortListClicksButDoesNotScroll) {
  TestList list = Filled(3, 5);
  MoveMouse(100 + 150 - 10, 300 - 10);
  Press(true);
  list.DoMouseAction();
  EXPECT_EQ(list.RenderStart(), 0);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{kListArrowSound});
}

// In a list with a parent window the repeat counter grows only when the window manager reports a
// draw. Thirty updates without one stay at the first step; with the flag set, sixteen more bring
// the second, the same wait as in a list without a parent.
TEST_F(TextListBoxTest, OldWindowRepeatWaitsForADraw) {
  CUIWindowMgr::Create();
  CUIWindowMgr::GetInstance()->drawnSinceUpdate = 0;
  TestList list = Filled(40, 5);
  list.SetParent(77);
  list.UpdateScrollBar();
  MoveMouse(100 + 150 - 10, 300 - 100 + 5);
  Press(true);
  for (int update = 0; update < 30; ++update) list.DoMouseAction();
  EXPECT_EQ(list.RenderStart(), 1) << "without a draw the counter never grows";
  CUIWindowMgr::GetInstance()->drawnSinceUpdate = 1;
  for (int update = 0; update < 16; ++update) list.DoMouseAction();
  EXPECT_EQ(list.RenderStart(), 2);
  CUIWindowMgr::Destroy();
}

TEST_F(TextListBoxTest, TrackPagesAndThumbDrags) {
  TestList list = Filled(40, 5, true, 100);
  list.UpdateScrollBar();  // thumb at y - 30 .. y - 10
  const float thumbX = 100 + 150 - 13 + 2;
  MoveMouse(thumbX, 300 - 60);  // track above the thumb
  Press(true);
  list.DoMouseAction();
  // A press on the track moves by one page, the five visible lines, towards the side that was
  // pressed.
  EXPECT_EQ(list.RenderStart(), 5);
  Press(false);
  list.DoMouseAction();

  // Brings the thumb back to 270 to 290, so that the press at 275 lands on it and not on the
  // track.
  list.SetRenderStart(0);
  list.UpdateScrollBar();
  MoveMouse(thumbX, 300 - 25);
  Press(true);
  list.DoMouseAction();
  EXPECT_EQ(list.GetState(), kListStateThumbDrag);
  EXPECT_EQ(CapturedControlId, list.GetID());
  MoveMouse(thumbX, 0);  // far above the track: limited to its top
  list.DoMouseAction();
  EXPECT_FLOAT_EQ(list.ThumbTop(), 200);
  // At the top of the track the start is the highest possible one, 40 - 5 = 35.
  EXPECT_EQ(list.RenderStart(), 35);
  Press(false);
  list.DoMouseAction();
  EXPECT_EQ(list.GetState(), kListStateIdle);
  EXPECT_EQ(CapturedControlId, 0u);
}

// The new line count follows the mouse's distance from the bottom edge and is held between 3 and
// 30, whatever the mouse does.
TEST_F(TextListBoxTest, DragResizeLimits) {
  struct Case {
    float mouseY;
    int lines;
  };
  for (const Case c : {Case{300 - 85, 6}, Case{300, 3}, Case{300 - 500, 30}}) {
    TestList list = Filled(40, 5);
    list.SetState(kListStateResizing);
    MoveMouse(0, c.mouseY);
    Press(true);
    list.DoMouseAction();
    EXPECT_EQ(list.GetVisibleLines(), c.lines) << c.mouseY;
  }
}

TEST_F(TextListBoxTest, HeldUpKeyRepeatsAfterFiveUpdates) {
  TestList list = Filled(20, 5);
  list.SetSelectedLine(1);
  FocusedControlId = list.GetID();
  client::GetInputState().SetKey(kListKeyUp, true);
  std::vector<int> lines;
  for (int update = 0; update < 8; ++update) {
    list.DoAction(0);
    lines.push_back(list.GetSelectedLine());
  }
  // Messages take effect in the next update.
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 3}));
  client::GetInputState().SetKey(kListKeyUp, false);
  list.DoAction(0);
  list.DoAction(0);
  // One more message was already waiting when the key was released, so the first of these two
  // updates still moves from 3 to 4 and the second adds nothing.
  EXPECT_EQ(list.GetSelectedLine(), 4);
}

TEST_F(TextListBoxTest, SelectionMessagesScrollTheSelectedLineIntoView) {
  TestList list = Filled(20, 5);
  list.SetSelectedLine(5);
  list.SendUIMessage(kListMessageSelectNext, 0, 0);
  list.DoAction(1);
  EXPECT_EQ(list.GetSelectedLine(), 6);
  EXPECT_EQ(list.RenderStart(), 1) << "line 5 (0-based) becomes the highest visible line";
  list.SendUIMessage(kListMessageGoToEnd, 0, 0);
  list.DoAction(1);
  EXPECT_EQ(list.RenderStart(), 15);
  EXPECT_EQ(list.GetSelectedLine(), 20);

  TestList empty(5, 0, 100, 100, 100, false);
  empty.SetSelectedLine(-1);
  empty.SendUIMessage(kListMessageSelectNext, 0, 0);
  empty.DoAction(1);
  // SelectNext called directly turns -1 into 0 on an empty list; the message route stops before
  // that call.
  EXPECT_EQ(empty.GetSelectedLine(), -1) << "messages leave an empty list's selection alone";
}

TEST_F(TextListBoxTest, ResizeMessageOfAnOldWindowList) {
  TestList list = Filled(20, 5, false, 100);
  list.SetParent(5);
  list.SendUIMessage(kUIMessageResize, 0, 0);
  list.DoAction(1);
  EXPECT_EQ(list.GetVisibleLines(), 7);
}

TEST_F(TextListBoxTest, OpenOldModalWindowSkipsTheRowPass) {
  TestList list = Filled(8, 5);
  MoveMouse(110, 250);
  list.DoMouseAction();
  // Every visible row is visited without a button press, which makes the empty record under the
  // modal window meaningful.
  EXPECT_EQ(list.visited.size(), 5u);
  list.visited.clear();
  SocialModalWindowId = 9;
  list.DoMouseAction();
  EXPECT_TRUE(list.visited.empty());
}

// ---- Shared conventions ------------------------------------------------------

TEST_F(TextListBoxTest, ChangeVisibleLinesConvention) {
  // Shrinking from 7 to 5 lines moves the start from 0 to 1. In the short list the start of 2 was
  // the highest for 4 lines; once 9 lines hold all 6 rows it has to fall to 0.
  TestList list = Filled(20, 7);
  list.ChangeVisibleLines(5);
  EXPECT_EQ(list.GetVisibleLines(), 5);
  EXPECT_EQ(list.RenderStart(), 1);
  TestList shortList = Filled(6, 4);
  shortList.SetRenderStart(2);
  shortList.ChangeVisibleLines(9);
  EXPECT_EQ(shortList.GetVisibleLines(), 9);
  EXPECT_EQ(shortList.RenderStart(), 0);
}

TEST_F(TextListBoxTest, LinePositionsAndHitRectangle) {
  TestList three = Filled(3, 7, false, 95);
  EXPECT_EQ(three.LinePosYOf(0), 300 - 95 + 29);
  EXPECT_EQ(three.LinePosYOf(1), 300 - 95 + 16);
  EXPECT_EQ(three.LinePosYOf(2), 300 - 95 + 3);
  TestList ten = Filled(10, 7, false, 95);
  EXPECT_EQ(ten.LinePosYOf(0), 300 - 95 + 81);

  // Two above line 1's text hits line 1; ten below hits line 0.
  struct Case {
    float dy;
    int selected;
  };
  for (const Case c : {Case{-2, 2}, Case{10, 1}}) {
    TestList list = Filled(3, 7, false, 95);
    MoveMouse(110, static_cast<float>(list.LinePosYOf(1)) + c.dy);
    Press(true);
    list.DoMouseAction();
    EXPECT_EQ(list.GetSelectedLine(), c.selected) << c.dy;
    EXPECT_EQ(client::LeftButtonDown, 0) << "the click is consumed";
  }
}

TEST_F(TextListBoxTest, AppendProcedures) {
  TestList a(7, 100, 300, 175, 95, true);
  for (int key : {1, 2, 3}) a.AppendA(key);
  a.Render();
  EXPECT_EQ(a.GetSelectedLine(), 3);
  ASSERT_EQ(a.drawn.size(), 3u);
  EXPECT_EQ(a.drawn[2], (std::pair<int, int>{2, 1})) << "the first added is the highest line";
  TestList ten(7, 100, 300, 175, 95, true);
  for (int key = 1; key <= 10; ++key) ten.AppendA(key);
  EXPECT_EQ(ten.RenderStart(), 3);
  ten.Render();
  EXPECT_EQ(ten.drawn.back(), (std::pair<int, int>{6, 1}));
  EXPECT_EQ(ten.drawn.front(), (std::pair<int, int>{0, 7}));

  TestList b(6, 100, 300, 175, 95, false);
  for (int key = 1; key <= 8; ++key) b.AppendB(key);
  EXPECT_EQ(b.RenderStart(), 0);
  EXPECT_EQ(b.GetSelectedLine(), 1);
  ASSERT_NE(b.GetSelectedRow(), nullptr);
  EXPECT_EQ(b.GetSelectedRow()->key, 8);
}

TEST_F(TextListBoxTest, RemoveByKey) {
  TestList list = Filled(0, 5);
  list.PushFront(1);
  list.PushFront(2);
  list.PushFront(1);  // the newer row with key 1
  list.SetSelectedLine(3);
  list.RemoveText(1);
  ASSERT_EQ(list.Rows().size(), 2u);
  EXPECT_EQ(list.Rows()[0].key, 2);
  EXPECT_EQ(list.Rows()[1].key, 1);
  EXPECT_EQ(list.GetSelectedLine(), 2);
  list.RemoveText(99);
  EXPECT_EQ(list.Rows().size(), 2u);
  list.RemoveText(2);
  EXPECT_EQ(list.GetSelectedLine(), 1);
  list.RemoveText(1);
  EXPECT_TRUE(list.Rows().empty());
  EXPECT_EQ(list.GetSelectedLine(), 0);
}

// A scrolled list with a selection loses rows under it and gains rows at the
// front; no pass may stand on a removed row (run under AddressSanitizer).
TEST_F(TextListBoxTest, PassesSurviveRemovalWhileScrolled) {
  TestList list = Filled(0, 4);
  for (int key = 0; key < 12; ++key) list.PushFront(key);
  list.SetRenderStart(8);
  list.SetSelectedLine(11);
  // Uses the removal without the Scroll(0) that RemoveText adds, so two rows are left under a
  // start of 8, the state the passes have to cope with.
  for (int key = 0; key < 10; ++key) list.RemoveRowByKeyForTest(key);
  EXPECT_EQ(list.RenderStart(), 8) << "removal leaves the scroll position alone";
  list.Render();
  MoveMouse(110, 250);
  list.DoMouseAction();
  EXPECT_TRUE(list.drawn.empty()) << "the view lies beyond the store: nothing to draw";
  EXPECT_TRUE(list.visited.empty());
  for (int key = 100; key < 103; ++key) list.PushFront(key);
  // Five rows and four lines allow a start of at most 1, so the old 8 is cut to that and the view
  // is full again.
  list.Scroll(0);
  EXPECT_EQ(list.RenderStart(), 1);
  list.Render();
  EXPECT_EQ(list.drawn.size(), 4u);
  list.SetSelectedLine(-1);
  EXPECT_EQ(list.GetSelectedRow(), nullptr);
}

}  // namespace
}  // namespace qx::ui
