// The table and the meta table: whole visible rows under the header, the
// scroll bar's room, progress cells, selection by press and release on one
// row, providers, and the meta columns, through the recording draw layer and
// the scripted mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/MetaTable.h"
#include "framework/Table.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace qx::framework::test {
namespace {

using Rows = std::vector<SFTable::Row>;

// Cell texts carry their row number and an r or v for their column, so a drawn text tells which
// cell it came from. A count of 0 gives no rows.
Rows NumberedRowList(int count) {
  Rows rows;
  for (int i = 0; i < count; ++i) rows.push_back({"r" + std::to_string(i), "v" + std::to_string(i)});
  return rows;
}

// The widths add up to 160, less than the 187 left beside a scroll bar in a 200 wide table, so
// neither column is cut there. Align 4 sits on the second column alone so that a test can see it
// arrive at the draw call.
std::vector<SFTable::Column> TwoColumns() {
  SFTable::Column name;
  name.key = "name";
  name.title = "Name";
  name.width = 100;
  SFTable::Column value;
  value.key = "value";
  value.title = "Value";
  value.width = 60;
  value.align = 4;
  return {name, value};
}

class TableTest : public FrameworkFixture {
 protected:
  // A table at (100, 100), 200 x 100, header 18, rows 16: row r spans
  // 118 + 16 r .. 134 + 16 r.
  void Place(SFTable& table, int rows) {
    table.SetPosition(100, 100);
    table.SetSize(200, 100);
    table.SetColumnsProvider(TwoColumns);
    // The count is captured by value because the table keeps the provider after Place has
    // returned.
    table.SetRowsProvider([rows] { return NumberedRowList(rows); });
  }
  // A press and a release at the two points, one frame each.
  void PressRelease(SFTable& table, int pressY, int releaseY) {
    // The table must see the button down in one Update and up in the next; setting both steps
    // before a single Update would lose the press. X 150 lies inside the table, 100 to 300, and
    // left of the bar at 290.
    Mouse({150, pressY, true});
    table.Update();
    Mouse({150, releaseY, false});
    table.Update();
  }
};

TEST_F(TableTest, GeometryTable) {
  struct Case {
    const char* name;
    int height;
    bool header;
    int rowHeight;
    int rows;
    int visible;
    int content;
  };
  // Rows shown are the height less the 18 of the header, divided by the row height and rounded
  // down: (100 - 18) / 16 gives 5, and 100 / 16 gives 6 without a header. A space of 30 - 18 = 12
  // still counts as one row, while 17 cannot even hold the header and gives 0. When there are more
  // rows than that, 13 units go to the bar: 200 - 13 = 187.
  const Case cases[] = {
      {"OnlyWholeRowsCount", 100, true, 16, 3, 5, 200},
      {"MoreRowsThanFitLeaveRoomForTheBar", 100, true, 16, 12, 5, 187},
      {"WithoutHeaderTheRowsStartAtTheTop", 100, false, 16, 12, 6, 187},
      {"AHeaderAloneShowsNoRow", 17, true, 16, 4, 0, 187},
      {"ASpaceBelowOneRowStillShowsOne", 30, true, 16, 1, 1, 200},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SFTable table;
    table.SetSize(200, test.height);
    table.SetShowHeader(test.header);
    table.SetRowHeight(test.rowHeight);
    table.SetRows(NumberedRowList(test.rows));
    EXPECT_EQ(table.VisibleRows(), test.visible);
    EXPECT_EQ(table.ContentWidth(), test.content);
  }
}

TEST_F(TableTest, RenderDrawsTheHeaderAndTheVisibleRowsOnly) {
  SFTable table;
  Place(table, 12);
  table.Render();
  // Two titles, then five whole rows of two cells.
  const std::vector<std::string> want = {"Name", "Value", "r0", "v0", "r1", "v1", "r2", "v2", "r3", "v3", "r4", "v4"};
  EXPECT_EQ(DrawnTexts(), want);
  // Texts start 5 inside their cell: 100 + 5 for the first title, and 100 + 100 + 5 = 205 for the
  // second column, whose 60 shrink to 50 by the padding on both sides. Row 0 starts at 118 and its
  // text one below.
  EXPECT_EQ(text.calls[0].x, 105);
  EXPECT_EQ(text.calls[0].y, 102);
  EXPECT_EQ(text.calls[2].y, 119);
  EXPECT_EQ(text.calls[3].x, 205);
  EXPECT_EQ(text.calls[3].w, 50);
  EXPECT_EQ(text.calls[3].alignment, 4);
  EXPECT_TRUE(table.scroll_bar.IsVisible());
  // The bar takes the last 10 units of the width, 300 - 10, and begins under the header, so its
  // height is 100 - 18 = 82.
  EXPECT_EQ(table.scroll_bar.GetX(), 290);
  EXPECT_EQ(table.scroll_bar.GetY(), 118);
  EXPECT_EQ(table.scroll_bar.GetHeight(), 82);
  // Scrolled to the end: the last five rows.
  table.scroll.SetPosition(99);
  // Without the clear, index 2 would still be r0 of the first frame. Position 99 is held at the
  // last full page, 12 - 5 = 7, so the rows run from r7 to r11.
  text.calls.clear();
  table.Render();
  EXPECT_EQ(text.calls[2].text, "r7");
  EXPECT_EQ(text.calls.back().text, "v11");
}

TEST_F(TableTest, ColumnsAreCutAtTheContentEdge) {
  SFTable table;
  Place(table, 0);
  table.SetSize(168, 100);
  SFTable::Column narrow;
  narrow.title = "Tiny";
  narrow.width = 10;  // not wider than twice the padding: no text
  table.SetColumnsProvider([narrow] {
    std::vector<SFTable::Column> columns = TwoColumns();
    // The narrow column goes in the middle to show that it draws no text yet still takes its 10
    // units and its cell: Value moves to 100 + 100 + 10 = 210 and goes on reading the third cell
    // of a row.
    columns.insert(columns.begin() + 1, narrow);
    return columns;
  });
  // A short row leaves its last cell empty; a long one's extra cell is ignored.
  table.SetRowsProvider([] { return Rows{{"a", "hidden"}, {"b", "hidden", "c", "extra"}}; });
  table.Render();
  // The missing third cell of the first row is drawn as an empty text, so the number of calls
  // stays at two per row.
  const std::vector<std::string> want = {"Name", "Value", "a", "", "b", "c"};
  ASSERT_EQ(DrawnTexts(), want);
  // The last column starts at 210 with 168 - 110 = 58 left: 48 inside the padding.
  EXPECT_EQ(text.calls[1].x, 215);
  EXPECT_EQ(text.calls[1].w, 48);
}

TEST_F(TableTest, ProgressFractionTable) {
  struct Case {
    const char* text;
    float want;
  };
  // A slash divides the two numbers, and a zero divisor gives 0. A plain number above 1 is a
  // percentage, so 75 is 0.75, while 1 itself is a full bar and not one percent. Results are held
  // between 0 and 1: 150 and 9/3 end at 1, -3 at 0. Text that is no number gives 0, and so does
  // nan, which a plain range check would let through.
  const Case cases[] = {{"3/4", 0.75f}, {"75", 0.75f},  {"0.5", 0.5f}, {"1", 1.0f},    {"150", 1.0f},
                        {"5/0", 0.0f},  {"abc", 0.0f}, {"-3", 0.0f},  {"9/3", 1.0f},  {"", 0.0f},
                        {"nan", 0.0f}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_FLOAT_EQ(SFTable::ProgressFraction(test.text), test.want);
  }
}

TEST_F(TableTest, ProgressCellsDrawTrackFillAndCentredText) {
  SFTable table;
  table.SetPosition(100, 100);
  table.SetSize(200, 100);
  SFTable::Column bar;
  bar.title = "Done";
  bar.type = "progress";
  bar.width = 110;
  table.SetColumnsProvider([bar] { return std::vector<SFTable::Column>{bar}; });
  table.SetRowsProvider([] { return Rows{{"3/4"}, {"abc"}}; });
  table.Render();
  std::vector<ui::kittest::DrawCall> rects = draw.OfKind("rect");
  // Border, background, header; then track and fill of row 0, the track of row 1.
  ASSERT_EQ(rects.size(), 6u);
  // The track keeps the cell padding, 110 - 10 = 100 wide, and 4 units free above and below: 118 +
  // 4 = 122, 16 - 8 = 8. The fill lies one unit inside the track, so its full width is 98 and its
  // height 6. Row 1 gives 134 + 4 = 138 and has no fill, because its fraction is 0.
  EXPECT_FLOAT_EQ(rects[3].x, 105);
  EXPECT_FLOAT_EQ(rects[3].y, 122);
  EXPECT_FLOAT_EQ(rects[3].w, 100);
  EXPECT_FLOAT_EQ(rects[3].h, 8);
  EXPECT_FLOAT_EQ(rects[4].x, 106);
  EXPECT_FLOAT_EQ(rects[4].w, 98 * 0.75f);
  EXPECT_FLOAT_EQ(rects[4].h, 6);
  EXPECT_FLOAT_EQ(rects[5].y, 138);
  ASSERT_EQ(DrawnTexts(), (std::vector<std::string>{"Done", "3/4", "abc"}));
  EXPECT_EQ(text.calls[1].y, 120);
  EXPECT_EQ(text.calls[1].h, 12);
  EXPECT_EQ(text.calls[1].alignment, 3);
}

TEST_F(TableTest, SelectionNeedsPressAndReleaseOnOneRow) {
  struct Case {
    const char* name;
    int pressY, releaseY;
    int selected;
  };
  // A row is (y - 118) / 16 rounded down: 140 and 145 are both row 1, 155 is row 2. Y 105 is still
  // in the header, and 170 would be row 3, which a table of three rows does not have.
  const Case cases[] = {
      {"PressAndReleaseOnRowOne", 140, 145, 1},
      {"ReleaseOnAnotherRowSelectsNothing", 140, 155, -1},
      {"PressOnTheHeaderSelectsNothing", 105, 140, -1},
      {"PressBelowTheLastRowSelectsNothing", 170, 170, -1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A new table for each case, so that no selection or pressed row carries over from the one
    // before.
    SFTable table;
    Place(table, 3);
    std::vector<int> calls;
    table.on_row_selected = [&](int row) { calls.push_back(row); };
    PressRelease(table, test.pressY, test.releaseY);
    EXPECT_EQ(table.selected_row, test.selected);
    EXPECT_EQ(calls, test.selected >= 0 ? std::vector<int>{test.selected} : std::vector<int>{});
    // The release forgets the pressed row whether or not it selected anything; -1 stands for no
    // row.
    EXPECT_EQ(table.pressed_row, -1);
  }
}

TEST_F(TableTest, OverTheTableEveryFrameIsTakenAndTheWheelScrolls) {
  SFTable table;
  Place(table, 12);
  Mouse({150, 105});
  EXPECT_TRUE(table.Update());
  // No button is down here, and the table still takes the frame. A wheel step of -1 moves the rows
  // down by one, from 0 to 1, which is possible because 12 rows are more than the 5 that fit.
  Mouse({150, 140, false, false, false, -1});
  EXPECT_TRUE(table.Update());
  EXPECT_EQ(table.scroll.Position(), 1);
  Mouse({350, 140});
  EXPECT_FALSE(table.Update());
  EXPECT_EQ(table.hovered_row, -1);
}

TEST_F(TableTest, ShorterRowsDropTheSelection) {
  SFTable table;
  Place(table, 8);
  // The selection is set directly, without a click. Render then asks the new provider, finds that
  // row 5 is past the last row, 2, and resets it to -1 instead of moving it to a row that exists.
  table.selected_row = 5;
  table.SetRowsProvider([] { return NumberedRowList(3); });
  table.Render();
  EXPECT_EQ(table.selected_row, -1);
}

TEST_F(TableTest, DisabledTableDrawsGreyAndTakesNothing) {
  SFTable table;
  Place(table, 2);
  Mouse({150, 140, true});
  table.Update();
  EXPECT_EQ(table.pressed_row, 1);
  // The mouse is still down over row 1, so the false result and the two resets below come from the
  // disabling alone. Forgetting the press keeps a later release from completing it.
  table.SetEnabled(false);
  EXPECT_FALSE(table.Update());
  EXPECT_EQ(table.pressed_row, -1);
  EXPECT_EQ(table.hovered_row, -1);
  text.calls.clear();
  table.Render();
  // Two titles and two rows of two cells make six texts; index 2 is the first cell after the
  // titles. The assert stops the test before an index that might not exist.
  ASSERT_EQ(text.calls.size(), 6u);
  // 0xFF808080 as the renderer's 0xAABBGGRR.
  EXPECT_EQ(text.calls[2].textColor, 0xFF808080u);
}

TEST_F(TableTest, OpacityZeroDrawsNothing) {
  SFTable table;
  Place(table, 2);
  table.SetOpacity(0.0f);
  table.Render();
  // Nothing may be recorded at all: a draw with alpha 0 would still show up as a call here.
  EXPECT_TRUE(draw.OfKind("rect").empty());
  EXPECT_TRUE(text.calls.empty());
}

TEST_F(TableTest, MetaColumnsBecomeTableColumns) {
  struct Case {
    const char* name;
    SFMetaTable::MetaColumn meta;
    std::string key;
    int width;
  };
  // The key falls back to the title when the field is empty, and any width of 0 or less becomes
  // 80. Title and align pass through unchanged, and the type stays empty, so the cells are not
  // drawn as progress bars.
  const Case cases[] = {
      {"FieldIsTheKey", {"Level", "level", "", 40, 3}, "level", 40},
      {"NoFieldKeysByTitle", {"Level", "", "", 40, 3}, "Level", 40},
      {"WidthZeroIsEighty", {"Name", "name", "", 0, 1}, "name", 80},
      {"NegativeWidthIsEighty", {"Name", "name", "", -5, 1}, "name", 80},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const std::vector<SFTable::Column> columns = SFMetaTable::ToTableColumns({test.meta});
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns[0].key, test.key);
    EXPECT_EQ(columns[0].title, test.meta.title);
    EXPECT_EQ(columns[0].width, test.width);
    EXPECT_EQ(columns[0].align, test.meta.align);
    EXPECT_TRUE(columns[0].type.empty());
  }
}

TEST_F(TableTest, MetaTablePullsBothProvidersEveryFrame) {
  SFMetaTable table;
  table.SetPosition(100, 100);
  table.SetSize(200, 100);
  std::vector<SFMetaTable::MetaColumn> meta = {{"Name", "name", "{name}", 0, 1}};
  int rows = 4;
  // Both lambdas capture by reference, so the later changes to meta and rows reach the table at
  // its next frame without setting a provider again.
  table.SetColumnsProvider([&] { return meta; });
  table.SetRowsProvider([&] { return NumberedRowList(rows); });
  table.Render();
  EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"Name", "r0", "r1", "r2", "r3"}));
  EXPECT_EQ(table.columns[0].width, 80);
  // The click goes to the table; fewer rows later clear the selection.
  Mouse({150, 160, true});
  table.Update();
  Mouse({150, 160, false});
  table.Update();
  EXPECT_EQ(table.selected_row, 2);
  // Y 160 was row (160 - 118) / 16 = 2. With two rows left the last index is 1, so the selection
  // has to go. The second column brings out the v cells, which the rows held all along.
  rows = 2;
  meta.push_back({"Extra", "", "", 30, 4});
  text.calls.clear();
  table.Render();
  EXPECT_EQ(table.selected_row, -1);
  EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"Name", "Extra", "r0", "v0", "r1", "v1"}));
}

}  // namespace
}  // namespace qx::framework::test
