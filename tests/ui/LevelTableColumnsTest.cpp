// The level table's columns: the values and colours of a weapon's damage
// column, the one row of item class 5, the formats with their widths, the headings by kind, and the width
// the column moves x by, measured on its own widest line even when a longer
// line of an earlier tooltip is still in the store.
#include "ui/tooltip/LevelTableColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/HelpWindow.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui {
namespace level_table_columns_test {

// The renderer lambda captures nothing, so it passes its lines out through this static. Each
// render replaces the last one's lines.
std::vector<TooltipLine>& Drawn() {
  static std::vector<TooltipLine> drawn;
  return drawn;
}

class LevelTableColumnsTest : public kittest::KitFixture {
 protected:
  LevelTableColumnsTest() {
    Drawn().clear();
    SetTooltipTextRenderer([](const TooltipTextRequest&, const std::vector<TooltipLine>& lines) { Drawn() = lines; });
    // With these inputs the minimum damage runs from 10 in row 0 to 46 in row 15. The strength
    // asked passes the hero's 60 between rows 2 and 3.
    world::ITEM_ATTRIBUTE sword;
    sword.DamageMin = 10;
    sword.RequireStrength = 50;
    sword.Level = 20;
    hero_.strength = 60;
    table_.Compute(0, sword, &hero_);
  }
  ~LevelTableColumnsTest() override {
    SetTooltipTextRenderer(nullptr);
    TooltipLines().Clear();
  }
  assets::CharacterAttribute hero_;
  world::ItemLevelTable table_;
};

TEST_F(LevelTableColumnsTest, AColumnShowsEachLevelInItsRequirementColour) {
  int x = 100;
  // x is moved on by the column's width, here from 100 to 116: two characters of 8 pixels.
  RenderLevelTableColumn(table_.Rows(), world::kLevelDamageMin, "%d", x, nullptr, 50, 0);
  ASSERT_EQ(Drawn().size(), 16u);
  EXPECT_EQ(Drawn()[0].text, "10");
  EXPECT_EQ(Drawn()[15].text, "46");
  EXPECT_EQ(Drawn()[2].colorCode, 0) << "59 strength asked, the hero has 60";
  EXPECT_EQ(Drawn()[3].colorCode, 2);
  EXPECT_EQ(x, 100 + 2 * text.advance) << "the widest line is two characters";
  EXPECT_EQ(LevelTableColumnTexts(table_.Rows(), world::kLevelDamageMin, "+%d", 5),
            std::vector<std::string>{"+10"}) << "item class 5 shows level 0 only";
}

TEST_F(LevelTableColumnsTest, AFormatFillsOneNumberWithItsWidth) {
  // One %d with a short width is filled, and %% becomes a single percent sign. A second %d, a %s,
  // a flag or a width of 123 stays as plain text. Item class 5 keeps each answer to one row.
  const struct {
    const char* format;
    const char* text;
  } cases[] = {{"%3d", " 10"}, {"%2d%%", "10%"}, {"+%d", "+10"}, {"~", "~"},        {"%d %d", "10 %d"},
               {"%s", "%s"},   {"%5s", "%5s"},  {"%123d", "%123d"}, {"%", "%"}, {"%-3d", "%-3d"}};
  for (const auto& c : cases)
    EXPECT_EQ(LevelTableColumnTexts(table_.Rows(), world::kLevelDamageMin, c.format, 5),
              std::vector<std::string>{c.text})
        << c.format;
}

TEST_F(LevelTableColumnsTest, TheWidthIgnoresALineAnEarlierTooltipLeftInTheStore) {
  // Index 16 lies just past the column's sixteen rows. If it were measured, its 37 characters
  // would give 296 pixels instead of 16.
  TooltipLines().Set(16, "a much longer line of another tooltip", 0, false);
  int x = 0;
  RenderLevelTableColumn(table_.Rows(), world::kLevelDamageMin, "%d", x, nullptr, 50, 6);
  EXPECT_EQ(x, 2 * text.advance + 5) << "the widest own line, 5 more for item class 6";
  x = 0;
  // The five characters of the sample give 40 pixels, although the widest row has only two.
  RenderLevelTableColumn(table_.Rows(), world::kLevelDamageMin, "%d", x, "00000", 50, 0);
  EXPECT_EQ(x, 5 * text.advance) << "a sample text gives the width";
}

TEST_F(LevelTableColumnsTest, HeadingsByKind) {
  // The results are global text numbers, and 0 stands for a kind without a heading.
  EXPECT_EQ(LevelTableHeadingText(0), 161);
  EXPECT_EQ(LevelTableHeadingText(3), 162);
  EXPECT_EQ(LevelTableHeadingText(14), 1900);
  EXPECT_EQ(LevelTableHeadingText(12), 0);
  text::SetGlobalText(163, "Magia 100%");
  RenderLevelTableHeading(4, 10, 10);
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(Drawn()[0].text, "Magia 100%") << "a heading is a format without arguments";
  EXPECT_EQ(Drawn()[0].colorCode, 1);
  // The previous heading is still in Drawn, so it becomes empty only if the renderer is called
  // with no lines.
  RenderLevelTableHeading(12, 10, 10);
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace level_table_columns_test
}  // namespace qx::ui
