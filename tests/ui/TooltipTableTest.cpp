// The tooltip's small tables on a fixed-advance measurer (8 pixels a byte):
// centring with spaces, the header and row lines with their columns,
// colours and highlight band, the first header's wording and encoding by
// language code, and the sea worlds' entry items: the hero's band, the
// ticket's table and requirement line and the collectable's piece count.
#include "ui/tooltip/TooltipTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/tooltip/RuzoruEntryItemLines.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "world/CharacterLookup.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::ui {
namespace tooltip_table_test {

std::string Spaces(int n) { return std::string(static_cast<size_t>(n), ' '); }
// Writes an expected cell as space counts around its text, so a failed comparison points at the
// padding on one side.
std::string Centred(int left, const std::string& text, int right) { return Spaces(left) + text + Spaces(right); }

// Points the global hero and character attributes at the fixture's own members for one test. The
// tooltip lines live in a store shared by the whole process, so they are emptied at both ends and
// no test reads another's rows.
class TooltipTableTest : public kittest::KitFixture {
 protected:
  TooltipTableTest() {
    savedAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &attr_;
    savedHero_ = world::Hero;
    world::Hero = &hero_;
    TooltipLines().Clear();
  }
  // The saved pointers go back before the members they were swapped for are destroyed; otherwise
  // the globals would dangle into a dead fixture. The texts a test registered are dropped too.
  ~TooltipTableTest() override {
    assets::CharacterAttr = savedAttr_;
    world::Hero = savedHero_;
    TooltipLines().Clear();
    text::ClearGlobalTexts();
  }
  // Changes the objects the globals already point at, so a test can call it again between draws
  // without swapping pointers.
  void HeroIs(int baseClass, int level) {
    hero_.Class = static_cast<uint8_t>(baseClass);
    attr_.level = static_cast<uint16_t>(level);
  }
  static const TooltipLine& Line(int i) { return TooltipLines().Get(i); }
  // The rows of a table from first whose line is highlighted.
  static std::vector<int> Highlighted(int first, int rows) {
    std::vector<int> out;
    for (int r = 0; r < rows; ++r)
      if (Line(first + 1 + r).background != 0) out.push_back(r);
    return out;
  }

  assets::CharacterAttribute attr_{};
  assets::CharacterAttribute* savedAttr_ = nullptr;
  world::CHARACTER hero_{};
  world::CHARACTER* savedHero_ = nullptr;
};

// The padding is counted from the free pixels divided by the width of a space. "40~400" takes 48
// of 216 pixels, leaving 168, which is 21 spaces: 11 on the left and 10 on the right.
TEST_F(TooltipTableTest, PaddingCentresWithWholeSpaces) {
  struct Case {
    const char* text;
    int width;
    int advance;
    int left, right;
  } cases[] = {
      {"Level", 216, 8, 11, 11},   // free 176: even split
      {"40~400", 216, 8, 11, 10},  // free 168: the odd half space goes right, then is dropped
      {"1", 216, 8, 13, 13},
      {"wide text", 40, 8, 0, 0},  // wider than the column: no padding
      {"ab", 10, 0, 5, 5},         // a zero-width space counts as one pixel
  };
  for (const Case& c : cases) {
    // The advance also sets the width of a space, so the case with 0 checks that the padding does
    // not divide by zero.
    text.advance = c.advance;
    // The leading bar shows that the cell is appended to what the string already holds, which is
    // how a row gathers its columns.
    std::string out = "|";
    PadToColumn(out, c.text, c.width, kKitFontBold);
    EXPECT_EQ(out, "|" + Centred(c.left, c.text, c.right)) << c.text << " in " << c.width;
    EXPECT_EQ(text.font, kKitFontBold) << "measured in the font asked for";
  }
}

TEST_F(TooltipTableTest, HeaderRowsAndTheHighlightedBand) {
  text::CLanguageService language("Eng");
  const std::vector<std::string> first{"1", "2", "3"}, second{"40~400", "131~400", "181~400"};
  const int next = RenderTooltipTable(4, "Level", first, second, 3, 1);
  EXPECT_EQ(next, 8);
  // Column width: "Event Level" (88) + 16 spaces (128) = 216.
  EXPECT_EQ(Line(4).text, Centred(8, "Event Level", 8) + Centred(11, "Level", 11));
  EXPECT_TRUE(Line(4).bold);
  EXPECT_EQ(Line(4).colorCode, 0);
  EXPECT_EQ(Line(4).columns, (std::vector<std::string>{"Event Level", "Level"}));
  EXPECT_EQ(Line(5).text, Centred(13, "1", 13) + Centred(11, "40~400", 10));
  EXPECT_EQ(Line(5).columns, (std::vector<std::string>{"1", "40~400"}));

  // A line stores a colour code, not a packed colour, so the expected colours are converted the
  // same way before comparing.
  const int grey = PackedColorCode(PackColor(170, 170, 170, 255));
  const int white = PackedColorCode(PackColor(255, 255, 255, 255));
  for (int line : {5, 7}) {
    EXPECT_EQ(Line(line).colorCode, grey) << line;
    EXPECT_FALSE(Line(line).bold) << line;
    EXPECT_EQ(Line(line).background, 0u) << line;
  }
  EXPECT_EQ(Line(6).colorCode, white);
  EXPECT_TRUE(Line(6).bold);
  EXPECT_EQ(Line(6).background, PackColor(22, 70, 190, 235));
  EXPECT_EQ(text.font, kKitFontNormal) << "the normal font is selected again";

  // -1 is the value for no row, 3 is one past the last of the three rows, and 99 is far beyond;
  // none may highlight a line.
  for (int outside : {-1, 3, 99}) {
    TooltipLines().Clear();
    RenderTooltipTable(0, "Level", first, second, 3, outside);
    EXPECT_TRUE(Highlighted(0, 3).empty()) << outside;
  }
}

TEST_F(TooltipTableTest, TheThirdColumnNeedsBothItsHeaderAndItsTexts) {
  text::CLanguageService language("Eng");
  text.advance = 1;  // then "999.000" (7) never widens the column past "Event Level" (11)
  const std::vector<std::string> one{"1"}, two{"20~400"}, fees{"25.000"};
  RenderTooltipTable(0, "Level", one, two, 1, 0, "Zen", fees);
  EXPECT_EQ(Line(0).columns, (std::vector<std::string>{"Event Level", "Level", "Zen"}));
  EXPECT_EQ(Line(1).columns, (std::vector<std::string>{"1", "20~400", "25.000"}));
  EXPECT_NE(Line(1).text.find("25.000"), std::string::npos);

  TooltipLines().Clear();
  // A third header without texts must not leave an empty column, so both the columns and the
  // padded text are checked.
  RenderTooltipTable(0, "Level", one, two, 1, 0, "Zen", {});
  EXPECT_EQ(Line(0).columns.size(), 2u);
  EXPECT_EQ(Line(0).text.find("Zen"), std::string::npos);

  TooltipLines().Clear();
  // The second row has no text in either vector. It must come out as two empty cells, not as a
  // read past their ends.
  RenderTooltipTable(0, "Level", one, two, 2, -1);  // more rows than texts
  EXPECT_EQ(Line(2).columns, (std::vector<std::string>{"", ""}));
}

TEST_F(TooltipTableTest, TheHeadersFollowTheLanguageCodeInUtf8) {
  struct Case {
    const char* code;
    const char* first;
    const char* second;
  } cases[] = {
      {"Eng", "Event Level", "Level"},      {"eNG", "Event Level", "Level"},
      {"Spn", "Nivel del evento", "Nivel"}, {"SPN", "Nivel del evento", "Nivel"},
      {"Por", "N\xC3\xADvel do evento", "Level"}, {"Kor", "N\xC3\xADvel do evento", "Level"},
  };
  HeroIs(1, 50);
  // The codes match in either case, and "Kor" shows that a code other than the English and Spanish
  // ones gets the same headers as "Por". The escaped bytes are the UTF-8 form of an accented i.
  for (const Case& c : cases) {
    text::CLanguageService language(c.code);
    TooltipLines().Clear();
    RuzoruMap::AddEntryLevelTable(0, -1);
    EXPECT_EQ(Line(0).columns, (std::vector<std::string>{c.first, c.second})) << c.code;
    EXPECT_TRUE(text::CLanguageService::IsUtf8(Line(0).text)) << c.code;
  }
}

// The bands overlap because they share the upper end 400, so a level can lie in several and the
// highest index wins. Level 111 tells the class groups apart: it is band 1 for class 6 but still
// band 0 for class 0. Below the first band or above 400 the result is -1.
TEST_F(TooltipTableTest, TheHerosBandIsTheLastThatHoldsItsLevel) {
  struct Case {
    int baseClass, level, band;
  } cases[] = {
      {1, 39, -1}, {1, 40, 0}, {1, 130, 0}, {1, 200, 2}, {1, 349, 5}, {1, 350, 6}, {1, 400, 6}, {1, 401, -1},
      {3, 19, -1}, {4, 20, 0}, {6, 111, 1}, {0, 111, 0},
  };
  for (const Case& c : cases) {
    HeroIs(c.baseClass, c.level);
    EXPECT_EQ(world::RuzoruMap::GetHeroEntryBand(), c.band) << "class " << c.baseClass << " level " << c.level;
  }
}

TEST_F(TooltipTableTest, TheEntryTableShowsTheGroupsBandsCapped) {
  text::CLanguageService language("Eng");
  // Level 215 lies in the first four ranges below, the last of them 211~400, so the band is 3.
  HeroIs(4, 215);
  EXPECT_EQ(RuzoruMap::AddEntryLevelTable(2, world::RuzoruMap::GetHeroEntryBand()), 10);
  const char* ranges[] = {"20~400", "111~400", "161~400", "211~400", "261~400", "311~400", "350~400"};
  for (int r = 0; r < 7; ++r)
    EXPECT_EQ(Line(3 + r).columns, (std::vector<std::string>{std::to_string(r + 1), ranges[r]})) << r;
  EXPECT_EQ(Highlighted(2, 7), (std::vector<int>{3}));
}

TEST_F(TooltipTableTest, TheTicketHighlightsItsLevelAndNamesTheRequirement) {
  text::CLanguageService language("Eng");
  text::SetGlobalText(1184, "Entrance ticket");
  text::SetGlobalText(1123, "Needs level %d");
  struct Case {
    int itemLevel, heroLevel;
    std::vector<int> highlighted;
    int next;
  } cases[] = {
      {0, 10, {}, 12},    // level 0: no row; the hero is below band 1
      {3, 10, {2}, 12},   // the requirement compares with band 1 whatever the level
      {7, 300, {6}, 10},  // enough level: no requirement line
  };
  HeroIs(1, 0);
  for (const Case& c : cases) {
    TooltipLines().Clear();
    attr_.level = static_cast<uint16_t>(c.heroLevel);
    assets::ITEM ticket;
    ticket.Type = RuzoruMap::kEntryTicketItem;
    // The item level is kept above the low three bits: level 3 is stored as 24 and highlights row
    // 2, one less than the level.
    ticket.Level = c.itemLevel << 3;
    EXPECT_EQ(RuzoruMap::AddEntryItemLines(ticket, 0), c.next) << c.itemLevel;
    EXPECT_EQ(Highlighted(0, 7), c.highlighted) << c.itemLevel;
    EXPECT_EQ(Line(8).text, "\n");
    EXPECT_EQ(Line(9).text, "Entrance ticket");
    EXPECT_EQ(Line(9).colorCode, 7);
    if (c.next == 12) {
      EXPECT_EQ(Line(10).text, "\n");
      EXPECT_EQ(Line(11).text, "Needs level 40");
      EXPECT_EQ(Line(11).colorCode, 5);
    } else {
      EXPECT_TRUE(Line(10).text.empty());
    }
  }
}

// The state line compares the pieces with 5, while the count line shows the raw number: 9 pieces
// read "9 / 5" and still count as complete.
TEST_F(TooltipTableTest, TheCollectableCountsItsPieces) {
  text::SetGlobalText(1181, "Pieces %d / %d");
  text::SetGlobalText(1182, "Complete");
  text::SetGlobalText(1183, "%d missing");
  struct Case {
    int pieces;
    const char* count;
    const char* state;
  } cases[] = {{0, "Pieces 0 / 5", "5 missing"}, {4, "Pieces 4 / 5", "1 missing"},
               {5, "Pieces 5 / 5", "Complete"},  {9, "Pieces 9 / 5", "Complete"}};
  for (const Case& c : cases) {
    assets::ITEM piece;
    piece.Type = RuzoruMap::kEntryPieceItem;
    piece.Durability = static_cast<uint8_t>(c.pieces);
    EXPECT_EQ(RuzoruMap::AddEntryItemLines(piece, 3), 5);
    EXPECT_EQ(Line(3).text, c.count);
    EXPECT_EQ(Line(4).text, c.state);
    EXPECT_EQ(Line(4).colorCode, 3);
  }
  assets::ITEM other;
  other.Type = 7198;
  TooltipLines().Clear();
  EXPECT_EQ(RuzoruMap::AddEntryItemLines(other, 3), 3);
  EXPECT_TRUE(Line(3).text.empty());
}

TEST_F(TooltipTableTest, TheDrawerSplitsTableLinesIntoColumnsWithTheirColours) {
  TooltipLineStore& lines = TooltipLines();
  lines.Set(0, "plain", 2, false);
  // Set comes before AddColumns and SetBackground because it drops both, as the end of this test
  // checks.
  lines.Set(1, "padded row", PackedColorCode(PackColor(170, 170, 170, 255)), false);
  lines.AddColumns(1, "1", "40~400", "25.000");
  lines.SetBackground(1, PackColor(22, 70, 190, 235));
  DrawTooltipText(0, 0, lines.Lines(2), 0);
  // One call for the plain line and three for the cells; the text "padded row" itself is not drawn
  // once a line has columns.
  ASSERT_EQ(text.calls.size(), 4u);
  EXPECT_EQ(text.calls[0].text, "plain");
  EXPECT_EQ(text.calls[0].textColor, PackColor(255, 51, 25, 255)) << "palette code 2";
  std::vector<std::string> cells;
  // Runs along the row: each cell must start where the previous one ended, and the final sum is
  // the row's full width.
  int x = text.calls[1].x;
  for (size_t i = 1; i < 4; ++i) {
    cells.push_back(text.calls[i].text);
    EXPECT_EQ(text.calls[i].textColor, PackColor(170, 170, 170, 255));
    EXPECT_EQ(text.calls[i].bgColor, PackColor(22, 70, 190, 235));
    EXPECT_EQ(text.calls[i].x, x) << "the cells sit side by side";
    x += text.calls[i].w;
  }
  EXPECT_EQ(cells, (std::vector<std::string>{"1", "40~400", "25.000"}));
  EXPECT_EQ(x - text.calls[1].x, text.calls[0].w) << "together as wide as the box";

  lines.Set(1, "rewritten", 0, false);
  EXPECT_TRUE(lines.Get(1).columns.empty()) << "a rewritten line drops its columns";
  EXPECT_EQ(lines.Get(1).background, 0u);
}

}  // namespace tooltip_table_test
}  // namespace qx::ui
