// Lines step by the font's line when it is taller than a window's own step
// (the minimum font size can make it so): the kit's shared step, and the
// top bar's location box, whose place name and clock took 10 units each and
// ran into each other under a 14-pixel font.
#include "ui/kit/KitText.h"

#include <gtest/gtest.h>

#include "app/ClientWindowContext.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/hud/TopBar.h"

namespace qx::ui {
namespace {

class KitLineStepTest : public kittest::KitFixture {};

TEST_F(KitLineStepTest, AStepIsTheWindowsOwnOrTheFontsLineWhenThatIsTaller) {
  // The fake's line is 12 pixels.
  EXPECT_FLOAT_EQ(KitLineHeightUnits(kKitFontBold), 12);
  EXPECT_EQ(text.font, kKitFontBold) << "the font asked for is selected";
  EXPECT_FLOAT_EQ(KitLineStep(13, kKitFontNormal), 13) << "a step taller than the font stays";
  EXPECT_FLOAT_EQ(KitLineStep(10, kKitFontNormal), 12) << "a step shorter than the font takes its line";
  client::UiScaleY = 2.0f;
  EXPECT_FLOAT_EQ(KitLineStep(10, kKitFontNormal), 10) << "12 pixels at scale 2 are 6 units";
}

struct BoxCase {
  const char* name;
  float boldLine, normalLine;
  hud::LocationBoxRows rows;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class LocationBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LocationBoxTest, TheClockStandsUnderThePlaceNameInsideTheBox) {
  const hud::LocationBoxRows rows = hud::LayoutLocationBox(GetParam().boldLine, GetParam().normalLine);
  EXPECT_FLOAT_EQ(rows.firstHeight, GetParam().rows.firstHeight);
  EXPECT_FLOAT_EQ(rows.secondY, GetParam().rows.secondY);
  EXPECT_FLOAT_EQ(rows.secondHeight, GetParam().rows.secondHeight);
  EXPECT_FLOAT_EQ(rows.height, GetParam().rows.height);
  EXPECT_GE(rows.secondY, 4 + GetParam().boldLine) << "the clock starts under the name's line";
  EXPECT_LE(rows.secondY + rows.secondHeight, 2 + rows.height) << "both inside the box";
}

INSTANTIATE_TEST_SUITE_P(
    Hud, LocationBoxTest,
    ::testing::Values(BoxCase{"FontsWithinTheRows", 9, 10, {10, 14, 10, 24}},
                      BoxCase{"TheMinimumFontSize", 14, 14, {14, 18, 14, 32}},
                      BoxCase{"ABoldLineTallerThanTheNormal", 15, 12, {15, 19, 12, 31}}),
    [](const ::testing::TestParamInfo<BoxCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace qx::ui
