// The Gear Score lines of the item tooltip (their texts, colours and the
// store's last lines) and the grouped digits they and other windows print.
#include "ui/tooltip/GearScoreLines.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/InventoryItem.h"
#include "tests/support/ItemTooltipJsonFixture.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/character/ItemAttributes.h"
#include "world/items/GearScore.h"

namespace qx::ui {
namespace gear_score_lines_test {

// Group 0, index 1, at 512 types a group.
constexpr int kSword = 0 * 512 + 1;

class GearScoreLinesTest : public ::testing::Test {
 protected:
  GearScoreLinesTest() {
    // The scores, the item table and the tooltip lines are shared by the whole process, so they
    // are emptied before the sword's row is filled in.
    world::ResetGearScores();
    world::CGMItemMng::GetInstance().Clear();
    world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(kSword);
    a.CellWidth = 1;
    a.CellHeight = 3;
    a.Slot = 0;
    sword_.Type = kSword;
    // Level 3 is stored three bits up: 3 << 3 = 24.
    sword_.Level = 3 << 3;
    TooltipLines().Clear();
  }
  ~GearScoreLinesTest() override {
    world::CGMItemMng::GetInstance().Clear();
    TooltipLines().Clear();
  }
  test::ItemTooltipJsonFixture file_;
  assets::ITEM sword_;
};

TEST_F(GearScoreLinesTest, TwoBoldLinesInTheirColours) {
  // The result is the next free line: two lines from 4 take 4 and 5 and give 6.
  EXPECT_EQ(AppendGearScoreLines(4, &sword_), 6);
  const TooltipLine& base = TooltipLines().Get(4);
  const TooltipLine& score = TooltipLines().Get(5);
  EXPECT_EQ(base.text, "Base Score: 2");
  EXPECT_EQ(score.text, "Gear Score: 11");
  EXPECT_TRUE(base.bold && score.bold);
  TooltipRgba rgba{};
  ASSERT_TRUE(ResolveTooltipColor(base.colorCode, rgba));
  EXPECT_EQ(rgba, (TooltipRgba{255, 204, 51, 255}));
  ASSERT_TRUE(ResolveTooltipColor(score.colorCode, rgba));
  EXPECT_EQ(rgba, (TooltipRgba{180, 140, 255, 255}));
  EXPECT_EQ(AppendGearScoreLines(4, &sword_), 6) << "the same colours keep their codes";
  EXPECT_EQ(TooltipLines().Get(4).colorCode, base.colorCode);
}

TEST_F(GearScoreLinesTest, NoLinesWhenTheyWouldNotFitOrTheItemScoresNothing) {
  EXPECT_EQ(AppendGearScoreLines(158, &sword_), 158);
  EXPECT_EQ(AppendGearScoreLines(157, &sword_), 159);
  sword_.Type = 0 * 512 + 9;  // no row of the base table
  world::CGMItemMng::GetInstance().GetItemAttribute(sword_.Type).CellWidth = 1;
  world::CGMItemMng::GetInstance().GetItemAttribute(sword_.Type).CellHeight = 1;
  EXPECT_EQ(AppendGearScoreLines(0, &sword_), 0);
  EXPECT_EQ(AppendGearScoreLines(0, nullptr), 0);
}

// A run after a digit and a point or comma counts as decimals and stays whole, as in 12.5000. In
// x.12345 the point follows a letter, so the run is grouped.
TEST(GroupedDigitsTest, RunsOfFourOrMoreDigitsAreGrouped) {
  const std::pair<const char*, const char*> cases[] = {
      {"1234567", "1.234.567"}, {"0", "0"},           {"999", "999"},         {"1000 zen", "1.000 zen"},
      {"12.5000", "12.5000"},   {"x.12345", "x.12.345"}, {"12,34567", "12,34567"}, {"a1234b56789", "a1.234b56.789"},
  };
  for (const auto& [in, out] : cases) {
    std::string text = in;
    AddThousandsSeparators(text);
    EXPECT_EQ(text, out) << in;
  }
  // Six bytes hold five characters and the terminator, so 1.234.567 is cut to 1.234. The result
  // counts what was written, not the full length of nine.
  char buffer[6];
  EXPECT_EQ(FormatUnsignedGrouped(buffer, sizeof buffer, 1234567), 5);
  EXPECT_STREQ(buffer, "1.234");
}

}  // namespace gear_score_lines_test
}  // namespace qx::ui
