/*
 * Feeds text into a CNewUITextBox and checks the rows it stores, its scroll count and the text
 * calls it makes when rendered. The fixture replaces the row cutter with one that cuts at a fixed
 * eight pixels a character, so expected rows follow from the box width alone. Create has to come
 * before AddText, because the width given there decides the cutting.
 */
#include "ui/NewUITextBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/ui/KitTestSupport.h"
#include "ui/TextRowWrap.h"

namespace qx::ui {
namespace text_box_test {

// Rows of width / 8 characters (the fake text's advance).
class TextBoxTest : public kittest::KitFixture {
 protected:
  TextBoxTest() {
    // The cutter fills a flat buffer: row n starts at n * rowSize and ends with a zero byte. It
    // stops at maxRows even when text is left over.
    SetTextRowCutter([](const char* source, char* rows, int width, int maxRows, int rowSize) {
      const std::string all(source);
      const size_t per = static_cast<size_t>(width / 8);
      int count = 0;
      for (size_t at = 0; at < all.size() && count < maxRows; at += per, ++count) {
        const std::string row = all.substr(at, per);
        std::memcpy(rows + static_cast<size_t>(count) * rowSize, row.c_str(), row.size() + 1);
      }
      return count;
    });
  }
  ~TextBoxTest() override { SetTextRowCutter(nullptr); }
};

struct AddCase {
  const char* name;
  int width;
  const char* text;
  std::vector<std::string> lines;
};

TEST_F(TextBoxTest, AddTextSplitsAtHashesAndFoldsPercentSigns) {
  // Width 40 holds five characters, so " abcdefgh" becomes " abcd" and "efgh". At width 15 the
  // cutter could still cut rows, so the empty result comes from the box.
  const AddCase cases[] = {
      {"HashGivesTwoSpacedRows", 200, "alpha#beta", {" alpha", " beta"}},
      {"DoubledPercentArrivesSingle", 200, "50%% off", {" 50% off"}},
      {"LeadingSpaceKept", 200, " x", {" x"}},
      {"LongPieceWraps", 40, "abcdefgh", {" abcd", "efgh"}},
      {"NarrowBoxNeverGains", 15, "abc", {}},
  };
  for (const auto& c : cases) {
    CNewUITextBox box;
    box.Create(0, 0, c.width, 100);
    box.AddText(c.text);
    EXPECT_EQ(box.Lines(), c.lines) << c.name;
  }
}

TEST_F(TextBoxTest, CopyStopsAt511Characters) {
  CNewUITextBox box;
  // Room for 600 characters a row, so wrapping cannot hide where the copy stops.
  box.Create(0, 0, 8 * 600, 100);
  box.AddText(std::string(700, 'a').c_str());
  ASSERT_EQ(box.Lines().size(), 1u);
  EXPECT_EQ(box.Lines()[0].size(), 512u) << "511 characters and the space in front";
  box.AddText(nullptr);
  EXPECT_EQ(box.Lines().size(), 2u);
}

TEST_F(TextBoxTest, RowsAndScrollCountComeFromTheFont) {
  CNewUITextBox box;
  box.Create(10, 20, 200, 50);  // line height 12, step 14, 3 rows
  EXPECT_EQ(box.LineHeight(), 12);
  EXPECT_EQ(box.RowStep(), 14);
  EXPECT_EQ(box.VisibleRows(), 3);
  box.AddText("a#b");
  EXPECT_EQ(box.GetScrollLineCount(), 0) << "fits";
  box.AddText("c#d#e");
  // Five rows less the three visible ones.
  EXPECT_EQ(box.GetScrollLineCount(), 2);
  box.SetFirstLine(2);
  box.Render();
  ASSERT_EQ(text.calls.size(), 3u);
  EXPECT_EQ(text.calls[0].text, " c");
  EXPECT_EQ(text.calls[0].y, 20);
  EXPECT_EQ(text.calls[2].text, " e");
  EXPECT_EQ(text.calls[2].y, 48);
  EXPECT_EQ(text.calls[0].alignment, 1);
  EXPECT_EQ(text.calls[0].w, 200);
  EXPECT_EQ(text.calls[0].font, kKitFontNormal);
  // Moving scrolls back to the first row and keeps the visibility.
  box.Show(false);
  box.SetPos(0, 0, 200, 50);
  EXPECT_EQ(box.FirstLine(), 0);
  EXPECT_FALSE(box.IsVisible());
}

}  // namespace text_box_test
}  // namespace qx::ui
