/*
 * Checks the saved-login panel in three parts: the layout arithmetic, the hit test fed with mouse
 * frames, and the recorded draw and text calls. The layout tests pass an entry count directly,
 * while the hit and drawing tests fill the shared list from GetSavedAccounts. Frame sets the mouse
 * position and button, and must run before the hit test or the drawing that depends on it.
 */
#include "scenes/login/SavedLoginPanel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/UserSecretKey.h"
#include "scenes/SavedAccountList.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/TempRegistry.h"
#include "tests/support/TestCaseName.h"

namespace qx::scenes {
namespace saved_login_panel_test {

// The account list and the switch are shared by the whole process, so both are reset before and
// after each test. The temporary registry is a member and therefore exists before the constructor
// body clears the list.
class SavedLoginPanelTest : public winkittest::WinKitFixture {
 protected:
  SavedLoginPanelTest() {
    GetSavedAccounts().Clear();
    SavedLoginSwitch() = true;
  }
  ~SavedLoginPanelTest() override {
    GetSavedAccounts().Clear();
    SavedLoginSwitch() = true;
    std::remove(client::platform::UserSecretKeyPath().c_str());
  }
  static void Save(int count) {
    for (int i = 0; i < count; ++i) GetSavedAccounts().Add("acc" + std::to_string(i), "pw", true);
  }
  test::TempRegistry registry_;
};

// Anchor, subtitle and entries are the input; x, y and height are the expected result. The height
// is 34 plus 28 for each row, plus 12 with a subtitle: one row gives 62, ten give 314. The row
// count is held between 1 and 10.
struct LayoutCase {
  std::string name;
  float anchorX, anchorY;
  bool subtitle;
  int entries;
  float x, y, height;
};

class SavedLoginLayoutTest : public SavedLoginPanelTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SavedLoginLayoutTest, SizesAndKeepsThePanelOnTheScreen) {
  // The panel is pushed back inside the screen: at the right edge 800 - 166 - 10 = 624, at the
  // bottom 600 - 62 - 14 = 524, and never less than 8 from the left or top.
  const LayoutCase& c = GetParam();
  const SavedLoginLayout layout = LayoutSavedLoginList(c.anchorX, c.anchorY, c.subtitle, c.entries);
  EXPECT_FLOAT_EQ(layout.x, c.x);
  EXPECT_FLOAT_EQ(layout.y, c.y);
  EXPECT_FLOAT_EQ(layout.height, c.height);
  EXPECT_FLOAT_EQ(layout.width, 166.0f);
}

// The screen is 800 x 600.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SavedLoginLayoutTest,
    ::testing::Values(LayoutCase{"OneRow", 100, 100, false, 1, 100, 100, 62},
                      LayoutCase{"TenRows", 100, 100, false, 10, 100, 100, 314},
                      LayoutCase{"MoreThanTenCountsAsTen", 100, 100, false, 15, 100, 100, 314},
                      LayoutCase{"NoneCountsAsOne", 100, 100, false, 0, 100, 100, 62},
                      LayoutCase{"SubtitleAddsTwelve", 100, 100, true, 1, 100, 100, 74},
                      LayoutCase{"RightEdgeKeepsTen", 700, 100, false, 1, 624, 100, 62},
                      LayoutCase{"BottomEdgeKeepsFourteen", 100, 580, false, 1, 100, 524, 62},
                      LayoutCase{"NeverLeftOrAboveEight", -50, 2, false, 1, 8, 8, 62},
                      LayoutCase{"RoundsToTheNearestPixel", 100.6f, 99.4f, false, 1, 101, 99, 62}),
    test::CaseName());

TEST_F(SavedLoginPanelTest, RowsAndDeleteBoxesSitWhereTheLayoutSays) {
  const SavedLoginLayout layout = LayoutSavedLoginList(100, 100, false, 3);
  const PanelRect row = SavedLoginRow(layout, 2);
  EXPECT_FLOAT_EQ(row.x, 108.0f);
  // Rows count from 0 and are 28 apart, so row 2 starts at 186.
  EXPECT_FLOAT_EQ(row.y, 100 + 8 + 22 + 2 * 28);
  EXPECT_FLOAT_EQ(row.w, 150.0f);
  const PanelRect box = SavedLoginDeleteBox(row);
  EXPECT_FLOAT_EQ(box.x, 108.0f + 129.0f);
  EXPECT_FLOAT_EQ(box.y, row.y + 3);
}

TEST_F(SavedLoginPanelTest, AReleaseOnARowOrItsBoxChoosesItAndOneOnTheGapIsOnlyTaken) {
  Save(3);
  // Rows at y 130, 158, 186 (24 high); the gap 154..157.
  struct {
    const char* what;
    int x, y;
    // -1 means no row. A hit on the delete box sets only deleteRow, so a click there does not also
    // choose the row under it.
    int row, deleteRow;
    bool taken;
  } cases[] = {{"row 1", 120, 165, 1, -1, true},
               {"delete box of row 0", 240, 136, -1, 0, true},
               {"gap", 120, 155, -1, -1, true},
               {"outside", 50, 50, -1, -1, false}};
  for (const auto& c : cases) {
    // A click needs two frames, button down and then up at the same place; the hit is reported on
    // the second.
    Frame(c.x, c.y, true);
    const SavedLoginHit pressed = HitTestSavedLoginList(100, 100, false);
    EXPECT_FALSE(pressed.taken) << c.what << ": a press does nothing";
    Frame(c.x, c.y, false);
    const SavedLoginHit hit = HitTestSavedLoginList(100, 100, false);
    EXPECT_EQ(hit.row, c.row) << c.what;
    EXPECT_EQ(hit.deleteRow, c.deleteRow) << c.what;
    EXPECT_EQ(hit.taken, c.taken) << c.what;
  }
  // Two sounds for four clicks: the row and the delete box play one each, the gap and the outside
  // none.
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25, 25}));
}

TEST_F(SavedLoginPanelTest, WithoutSavedLoginsOrWithTheSwitchOffNothingIsDrawnOrTaken) {
  RenderSavedLoginList(100, 100, nullptr);
  EXPECT_TRUE(draw.calls.empty());
  Save(1);
  SavedLoginSwitch() = false;
  // This point lies on row 0, so only the switch keeps the click from being taken.
  Frame(120, 140, true);
  Frame(120, 140, false);
  EXPECT_FALSE(HitTestSavedLoginList(100, 100, false).taken);
  RenderSavedLoginList(100, 100, nullptr);
  EXPECT_TRUE(draw.calls.empty());
}

TEST_F(SavedLoginPanelTest, DrawsThePanelRowsAndTextsWithTheHoveredRowLit) {
  Save(2);
  Frame(120, 140, false);  // on row 0, outside its box
  RenderSavedLoginList(100, 100, "");
  const std::vector<ui::kittest::DrawCall> rects = draw.OfKind("rect");
  ASSERT_FALSE(rects.empty());
  EXPECT_FLOAT_EQ(rects[0].x, 103.0f) << "the shadow first";
  // The panel itself follows its shadow; two rows make it 90 high.
  EXPECT_FLOAT_EQ(rects[1].h, 62.0f + 28.0f);
  // The hovered row's fill colour (30, 33, 46, 235) is set just before its rectangle.
  bool litRow = false;
  const std::vector<ui::kittest::DrawCall>& calls = draw.calls;
  // Starts at 1 because each rectangle is checked against the colour of the call before it.
  for (size_t i = 1; i < calls.size(); ++i)
    if (calls[i].kind == "rect" && calls[i].x == 108.0f && calls[i].y == 130.0f && calls[i].w == 150.0f &&
        std::abs(calls[i - 1].r - 30 / 255.0f) < 1e-6)
      litRow = true;
  EXPECT_TRUE(litRow);
  ASSERT_EQ(text.calls.size(), 1u + 2u * 2u) << "title, then name and x per row; an empty subtitle is none";
  EXPECT_EQ(text.calls[0].text, "Logins Salvos");
  EXPECT_EQ(text.calls[1].text, "acc0");
  // The colour's bytes run alpha, blue, green, red from the top: FF, D6 = 214, F4 = 244, FF = 255.
  EXPECT_EQ(text.calls[1].textColor, 0xFFD6F4FFu);  // 255, 244, 214 on the hovered row
  EXPECT_EQ(text.calls[3].text, "acc1");
  EXPECT_EQ(text.calls[3].textColor, 0xFFD4E2E8u);
  EXPECT_EQ(text.calls[2].text, "x");
  EXPECT_EQ(text.calls[2].alignment, 3);
  // Drawing must leave the shared text state at the fixed font and white for whatever draws next.
  EXPECT_EQ(text.font, ui::kKitFontFixed) << "left on the fixed font";
  EXPECT_EQ(text.textColor, 0xFFFFFFFFu);
}

}  // namespace saved_login_panel_test
}  // namespace qx::scenes
