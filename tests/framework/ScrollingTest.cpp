// The scroll model's clamps, the scroll bar's geometry, drag, track jump
// and wheel, and the item host's rows, hover, press, selection and wheel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ItemHostControl.h"
#include "framework/ScrollModel.h"
#include "framework/Scrollbar.h"
#include "framework/TextItemRenderer.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace qx::framework::test {
namespace {

TEST(ScrollModelTest, SettersKeepThePositionInRange) {
  SFScrollModel model;
  model.SetViewport(3);
  model.SetTotal(10);
  EXPECT_TRUE(model.CanScroll());
  EXPECT_EQ(model.MaxPosition(), 7);
  model.SetPosition(50);
  EXPECT_EQ(model.Position(), 7);
  EXPECT_FLOAT_EQ(model.PositionFraction(), 1.0f);
  EXPECT_FLOAT_EQ(model.ThumbFraction(), 0.3f);
  model.SetTotal(5);
  EXPECT_EQ(model.Position(), 2);
  model.SetStep(0);
  EXPECT_EQ(model.Step(), 1);
  model.SetStep(3);
  EXPECT_TRUE(model.ScrollByWheel(1));  // a positive wheel goes towards the start
  EXPECT_EQ(model.Position(), 0);
  EXPECT_FALSE(model.ScrollByWheel(1));
  EXPECT_FALSE(model.ScrollByWheel(0));
  EXPECT_TRUE(model.ScrollByWheel(-4));
  EXPECT_EQ(model.Position(), 2);
  EXPECT_FALSE(model.ScrollBy(0));
  EXPECT_TRUE(model.ScrollBySteps(-1 << 30));  // no wrap past the clamp
  EXPECT_EQ(model.Position(), 0);
  model.SetTotal(-4);
  EXPECT_EQ(model.Total(), 0);
  EXPECT_FLOAT_EQ(model.PositionFraction(), 0.0f);
  EXPECT_FLOAT_EQ(model.ThumbFraction(), 1.0f);
}

class ScrollbarTest : public FrameworkFixture {
 protected:
  ScrollbarTest() {
    model.SetViewport(3);
    model.SetTotal(10);
    bar.SetTarget(&model);
    bar.SetPosition(100, 20);
    bar.SetSize(10, 50);
  }
  int ThumbTop() const {
    int x = 0, y = 0, w = 0, h = 0;
    bar.ThumbRect(x, y, w, h);
    return y;
  }
  int ThumbLength() const {
    int x = 0, y = 0, w = 0, h = 0;
    bar.ThumbRect(x, y, w, h);
    return h;
  }
  SFScrollModel model;
  SFScrollbar bar;
};

TEST_F(ScrollbarTest, ThumbGeometry) {
  struct GeometryCase {
    const char* name;
    int height;
    int position;
    int length;
    int top;
  };
  const GeometryCase cases[] = {
      {"ThumbIsTheViewportShare", 50, 0, 15, 20},
      {"AtTheEndTheThumbFillsTheFreeTrack", 50, 7, 15, 20 + 35},
      {"BelowTheMinimumTheMinimumHolds", 30, 0, 12, 20},
      {"AThumbLongerThanTheBarStaysAtTheTop", 8, 7, 12, 20},
  };
  for (const GeometryCase& c : cases) {
    bar.SetSize(10, c.height);
    model.SetPosition(c.position);
    EXPECT_EQ(ThumbLength(), c.length) << c.name;
    EXPECT_EQ(ThumbTop(), c.top) << c.name;
  }
  bar.SetMinThumbLength(1);
  EXPECT_EQ(bar.GetMinThumbLength(), 4);
}

TEST_F(ScrollbarTest, AHorizontalBarRunsTheSameArithmeticAlongX) {
  bar.SetVertical(false);
  bar.SetSize(50, 10);
  model.SetPosition(7);
  int x = 0, y = 0, w = 0, h = 0;
  bar.ThumbRect(x, y, w, h);
  EXPECT_EQ(w, 15);
  EXPECT_EQ(x, 100 + 35);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(h, 10);
  Mouse({102, 25, true});  // on the track left of the thumb: its centre jumps there
  EXPECT_TRUE(bar.Update());
  EXPECT_EQ(model.Position(), 0);
}

TEST_F(ScrollbarTest, DraggingTheThumbMovesThePositionInWholeSteps) {
  Mouse({104, 25});
  bar.Update();
  Mouse({104, 25, true});  // on the thumb, 5 below its top
  EXPECT_TRUE(bar.Update());
  EXPECT_TRUE(bar.IsDragging());
  Mouse({104, 20 + 17 + 5, true});  // d = 17 of a 35-unit travel
  EXPECT_TRUE(bar.Update());
  EXPECT_EQ(model.Position(), 3);  // (int)(7 x 17 / 35 + 0.5)
  EXPECT_EQ(ThumbTop(), 20 + 17);  // the thumb follows the cursor, not the step
  // Releasing anywhere ends the drag.
  Mouse({300, 300});
  EXPECT_FALSE(bar.Update());
  EXPECT_FALSE(bar.IsDragging());
}

TEST_F(ScrollbarTest, APressOnTheTrackJumpsOnceWithoutADrag) {
  Mouse({104, 60, true});
  EXPECT_TRUE(bar.Update());
  // The thumb's centre goes under the cursor: d = 60 - 7 - 20 = 33.
  EXPECT_EQ(model.Position(), static_cast<int>(7.0f * 33 / 35 + 0.5f));
  EXPECT_FALSE(bar.IsDragging());
  const int position = model.Position();
  Mouse({104, 22, true});
  bar.Update();
  EXPECT_EQ(model.Position(), position);
}

TEST_F(ScrollbarTest, TheWheelIsTakenOnlyWhenItScrolls) {
  Mouse({104, 30, false, false, false, 1});
  EXPECT_TRUE(bar.Update());
  EXPECT_EQ(client::WheelSteps, 1);  // already at the start
  Mouse({104, 30, false, false, false, -1});
  EXPECT_TRUE(bar.Update());
  EXPECT_EQ(model.Position(), 1);
  EXPECT_EQ(client::WheelSteps, 0);
}

TEST_F(ScrollbarTest, NothingToScrollDrawsNothingAndTakesNothing) {
  model.SetTotal(3);
  Mouse({104, 30, true});
  EXPECT_FALSE(bar.Update());
  bar.Render();
  EXPECT_TRUE(draw.calls.empty());
}

// A model of numbered text rows.
class RowsModel final : public SFListModel {
 public:
  explicit RowsModel(int count) : count_(count) {}
  int Size() const override { return count_; }
  SFListItemRecord Item(int index) const override {
    SFListItemRecord record;
    if (index < 0 || index >= count_) return record;
    record.id = index;
    record.text = "row " + std::to_string(index);
    if (index == 1) record.text_color = 0xFF00FF00u;
    return record;
  }
  void SetCount(int count) { count_ = count; }

 private:
  int count_;
};

class ItemHostTest : public FrameworkFixture {
 protected:
  ItemHostTest() {
    host.SetPosition(10, 10);
    host.SetSize(100, 50);
    host.SetModel(&model);
    renderer = std::make_shared<SFTextItemRenderer>();
    host.SetRenderer(renderer);
    host.SetOnItemSelected([this](int index) { selections.push_back(index); });
  }
  // The row under the pointer, with the press and release of the left button.
  void ClickRows(int pressRow, int releaseRow) {
    Mouse({20, 10 + pressRow * 20 + 5});
    host.Update();
    Mouse({20, 10 + pressRow * 20 + 5, true});
    host.Update();
    Mouse({20, 10 + releaseRow * 20 + 5, true});
    host.Update();
    Mouse({20, 10 + releaseRow * 20 + 5});
    host.Update();
  }
  RowsModel model{10};
  std::shared_ptr<SFTextItemRenderer> renderer;
  SFItemHostControl host;
  std::vector<int> selections;
};

TEST_F(ItemHostTest, TenRowsInFiftyUnitsShowThreeAndAScrollBar) {
  host.Render();
  EXPECT_EQ(host.VisibleRowCount(), 3);
  EXPECT_EQ(host.ContentWidth(), 100 - 13);
  EXPECT_EQ(host.Scroll().MaxPosition(), 7);
  EXPECT_TRUE(host.ScrollBar().IsVisible());
  ASSERT_EQ(text.calls.size(), 3u);
  EXPECT_EQ(text.calls[0].text, "row 0");
  EXPECT_EQ(text.calls[2].y, 10 + 40 + 2);
  EXPECT_EQ(text.calls[0].x, 10 + 6);
  EXPECT_EQ(text.calls[0].w, 100 - 13 - 12);
  // The record's own colour wins over the renderer's.
  EXPECT_EQ(text.calls[1].textColor, 0xFF00FF00u);
  EXPECT_EQ(text.calls[0].textColor, 0xFFFFFFFFu);
}

TEST_F(ItemHostTest, PressAndReleaseOnOneRowSelectsIt) {
  ClickRows(2, 2);
  EXPECT_EQ(host.SelectedIndex(), 2);
  EXPECT_EQ(selections, std::vector<int>{2});
  EXPECT_EQ(host.PressedIndex(), -1);
  // Clicking the selected row again calls back again.
  ClickRows(2, 2);
  EXPECT_EQ(selections, (std::vector<int>{2, 2}));
}

TEST_F(ItemHostTest, ReleasingOnAnotherRowCancels) {
  ClickRows(1, 2);
  EXPECT_EQ(host.SelectedIndex(), -1);
  EXPECT_TRUE(selections.empty());
  EXPECT_EQ(host.PressedIndex(), -1);
}

TEST_F(ItemHostTest, TheWheelScrollsAndIsTakenOnlyWhenItMoves) {
  Mouse({20, 20, false, false, false, 1});
  host.Update();
  EXPECT_EQ(host.Scroll().Position(), 0);
  EXPECT_EQ(client::WheelSteps, 1);
  EXPECT_EQ(host.HoveredIndex(), 0);
  Mouse({20, 20, false, false, false, -1});
  EXPECT_TRUE(host.Update());
  EXPECT_EQ(host.Scroll().Position(), 1);
  EXPECT_EQ(client::WheelSteps, 0);
  text.calls.clear();
  host.Render();
  EXPECT_EQ(text.calls.front().text, "row 1");
}

TEST_F(ItemHostTest, FillsFollowPressedOverSelectedOverHovered) {
  renderer->hover_color = 0x10000001u;
  renderer->selected_color = 0x20000002u;
  renderer->pressed_color = 0x30000003u;
  ClickRows(0, 0);                 // row 0 selected
  Mouse({20, 10 + 5, true});       // and pressed again
  host.Update();
  draw.calls.clear();
  host.Render();
  const auto colours = draw.OfKind("setcolor");
  // The first fill is the row's; pressed wins over selected.
  ASSERT_FALSE(colours.empty());
  EXPECT_NEAR(colours[0].b, 3.0f / 255, 1e-6);
  EXPECT_NEAR(colours[0].a, 0x30 / 255.0f, 1e-6);
}

// A row is lit while the pointer rests on it, frame by frame: a draw with no
// update of the host before it (the pointer left the window, a button above
// the list took the mouse, the next page's rows came) lights no row.
TEST_F(ItemHostTest, ARowIsLitOnlyInFramesWhoseUpdateFoundThePointerOnIt) {
  renderer->hover_color = 0x10000001u;
  const auto litRows = [&] {
    draw.calls.clear();
    host.Render();
    int lit = 0;
    for (const auto& colour : draw.OfKind("setcolor"))
      lit += std::abs(colour.b - 1.0f / 255) < 1e-6f && std::abs(colour.a - 0x10 / 255.0f) < 1e-6f ? 1 : 0;
    return lit;
  };
  struct Case {
    const char* name;
    std::function<void()> nextFrame;
    int lit;
  };
  const Case cases[] = {
      {"StillOnTheRow", [&] { host.Update(); }, 1},
      {"NoUpdateReachesTheHost", [] {}, 0},
      {"TheRowsChangeWithoutAnUpdate", [&] { model.SetCount(4); }, 0},
      {"ThePointerLeftTheList", [&] { Mouse({300, 300}); host.Update(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.SetCount(10);
    Mouse({20, 10 + 20 + 5});
    host.Update();
    ASSERT_EQ(host.HoveredIndex(), 1);
    ASSERT_EQ(litRows(), 1) << "the row under the pointer is lit";
    c.nextFrame();
    EXPECT_EQ(litRows(), c.lit);
  }
}

TEST_F(ItemHostTest, AnEmptyModelShowsNothingAndTakesNoClick) {
  model.SetCount(0);
  Mouse({20, 20, true});
  EXPECT_FALSE(host.Update());
  host.Render();
  EXPECT_TRUE(text.calls.empty());
  EXPECT_EQ(host.HitTestRow(), -1);
  EXPECT_FALSE(host.ScrollBar().IsVisible());
  EXPECT_EQ(host.ContentWidth(), 100);
}

TEST_F(ItemHostTest, RowHeightsKeepTheirFloorAndTheRenderersPreference) {
  host.SetRowHeight(5);
  EXPECT_EQ(host.RowHeight(), 20);  // the renderer still prefers 20
  renderer->row_height = 24;
  EXPECT_EQ(host.RowHeight(), 24);
  SFItemHostControl bare;
  bare.SetRowHeight(5);
  EXPECT_EQ(bare.RowHeight(), 12);
  // Without a renderer nothing draws and a press is cancelled.
  bare.SetModel(&model);
  bare.SetSize(100, 50);
  Mouse({5, 5, true});
  EXPECT_FALSE(bare.Update());
  EXPECT_EQ(bare.PressedIndex(), -1);
}

}  // namespace
}  // namespace qx::framework::test
