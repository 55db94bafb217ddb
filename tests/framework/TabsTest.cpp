// The tab strip over the scripted mouse: the selection kept on an enabled
// tab, the pages bound to the selected value, a pick that needs press and
// release on the same enabled tab, the strip's hit area with its gaps, and
// the flat tabs' tints.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/Button.h"
#include "framework/ControlLabel.h"
#include "framework/Tabs.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace qx::framework::test {
namespace {

// Three 60-unit tabs at (10, 10), 20 high, 2 apart: A at 10, B at 72, C at 134.
constexpr int kA = 20;
// Each x lies 10 inside its tab, here 72 + 10, and the y below is inside the strip's 10 to 30.
constexpr int kB = 82;
constexpr int kC = 144;
constexpr int kY = 15;

class TabsTest : public FrameworkFixture {
 protected:
  // Pages are bound by tab value, not by index, and A has no page. The pick callback captures the
  // fixture itself, so picks can be cleared and read by each test.
  TabsTest() {
    tabs.SetPosition(10, 10);
    tabs.SetSize(60, 20);
    tabs.SetTabs({{"A", 10, false}, {"B", 20, true}, {"C", 30, true}});
    tabs.SetOnTabSelected([this](int index, int value) { picks.emplace_back(index, value); });
    tabs.BindPage(20, &pageB);
    tabs.BindPage(30, &pageC);
  }
  // One frame: the mouse is set first because Update reads it. The result tells whether the strip
  // took the mouse.
  bool Step(const MouseStep& step) {
    Mouse(step);
    return tabs.Update();
  }
  SFTabs tabs;
  SFControlLabel pageB;
  SFControlLabel pageC;
  std::vector<std::pair<int, int>> picks;
};

TEST_F(TabsTest, TheSelectionMovesToTheFirstEnabledTabAndThePagesFollow) {
  struct Case {
    const char* name;
    std::vector<SFTabItemData> tabs;
    int selected;
    int want;
  };
  // A value that is missing or disabled gives way to the first enabled tab. If no tab is enabled,
  // the first one is taken even when the asked value exists: 20 becomes 10. Without tabs the
  // selection is 0, which hides both pages.
  const Case cases[] = {
      {"DisabledValueGoesToTheFirstEnabled", {{"A", 10, false}, {"B", 20, true}, {"C", 30, true}}, 0, 20},
      {"EnabledValueStays", {{"A", 10, false}, {"B", 20, true}, {"C", 30, true}}, 30, 30},
      {"UnknownValueGoesToTheFirstEnabled", {{"A", 10, true}, {"B", 20, true}}, 99, 10},
      {"AllDisabledTakesTheFirstTab", {{"A", 10, false}, {"B", 20, false}}, 20, 10},
      {"NoTabsSelectZero", {}, 20, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    tabs.SetTabs(test.tabs);
    tabs.SetSelected(test.selected);
    tabs.Render();
    EXPECT_EQ(tabs.GetSelected(), test.want);
    EXPECT_EQ(pageB.IsVisible(), test.want == 20);
    EXPECT_EQ(pageB.IsEnabled(), test.want == 20);
    EXPECT_EQ(pageC.IsVisible(), test.want == 30);
  }
}

TEST_F(TabsTest, PressAndReleaseOnTheSameEnabledTabPicks) {
  struct Case {
    const char* name;
    int pressX, releaseX;
    bool picked;
    int sounds;
  };
  // The sound belongs to the press on an enabled tab, so it plays once even when the release lands
  // elsewhere and nothing is picked. A disabled tab gives neither sound nor pick.
  const Case cases[] = {
      {"SameTab", kC, kC, true, 1},
      {"ReleasedOnAnotherTab", kC, kB, false, 1},
      {"ReleasedOffTheStrip", kC, 300, false, 1},
      {"DisabledTab", kA, kA, false, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The cases share one strip, so the selection, the picks and the sounds are put back before
    // each.
    tabs.SetSelected(20);
    picks.clear();
    sounds.Clear();
    EXPECT_TRUE(Step({test.pressX, kY, true}));  // on the strip, enabled or not
    Step({test.releaseX, kY});
    EXPECT_EQ(tabs.PressedIndex(), -1);
    EXPECT_EQ(static_cast<int>(sounds.Ids().size()), test.sounds);
    if (test.picked) {
      EXPECT_EQ(picks, (std::vector<std::pair<int, int>>{{2, 30}}));
      EXPECT_EQ(tabs.GetSelected(), 30);
    } else {
      EXPECT_TRUE(picks.empty());
      EXPECT_EQ(tabs.GetSelected(), 20);
    }
    Step({300, 300});
  }
  // The pages follow at the next selection check.
  tabs.SetSelected(20);
  // The release frame records the pick but leaves page B showing. The next Update, even with the
  // mouse off the strip, carries the new value over to the pages.
  Step({kC, kY, true});
  Step({kC, kY});
  EXPECT_FALSE(pageC.IsVisible());
  Step({300, 300});
  EXPECT_TRUE(pageC.IsVisible());
  EXPECT_TRUE(pageC.IsEnabled());
  EXPECT_FALSE(pageB.IsVisible());
  EXPECT_FALSE(pageB.IsEnabled());
}

TEST_F(TabsTest, TheStripHitsItsGapsButNoTabIsHoveredThere) {
  // Three tabs and two gaps: 3 * 60 + 2 * 2 = 184. No tabs give 0 and not a negative gap.
  EXPECT_EQ(tabs.TotalWidth(3), 184);
  EXPECT_EQ(tabs.TotalWidth(0), 0);
  // A ends at 70 and B begins at 72, so x 71 is in the gap: the strip is hit, yet no tab is. The
  // right edge is exclusive, 193 hits and 194 does not.
  EXPECT_TRUE(tabs.HitTest(10 + 61, kY));
  EXPECT_TRUE(tabs.HitTest(10 + 183, kY));
  EXPECT_FALSE(tabs.HitTest(10 + 184, kY));
  Mouse({10 + 61, kY});
  tabs.Update();
  EXPECT_EQ(tabs.HoveredIndex(), -1);
  EXPECT_EQ(tabs.TabIndexAt(), -1);
  Mouse({kB, kY});
  tabs.Update();
  EXPECT_EQ(tabs.HoveredIndex(), 1);
  // A negative spacing is held at 0, so tabs cannot overlap.
  tabs.SetSpacing(-5);
  EXPECT_EQ(tabs.GetSpacing(), 0);
  tabs.SetTabs({});
  EXPECT_FALSE(tabs.HitTest(kA, kY));
}

TEST_F(TabsTest, ProvidersAreAskedEveryFrame) {
  int asked = 0;
  tabs.SetTabsProvider([] { return std::vector<SFTabItemData>{{"X", 5, true}, {"Y", 6, true}}; });
  tabs.SetSelectedProvider([&asked] {
    ++asked;
    return 77;  // no tab has it
  });
  tabs.Render();
  EXPECT_EQ(tabs.GetSelected(), 5);
  tabs.Render();
  // The first frame replaced 77 by 5, but the second asks the provider again instead of keeping
  // the corrected value.
  EXPECT_EQ(asked, 2);
  // Two frames of two tabs make four texts, so index 2 opens the second frame. Its y is the
  // strip's top plus 4.
  ASSERT_EQ(text.calls.size(), 4u);
  EXPECT_EQ(text.calls[2].text, "X");
  EXPECT_EQ(text.calls[2].alignment, 3);
  EXPECT_EQ(text.calls[2].y, 14);
}

TEST_F(TabsTest, FlatTabsTintTheSelectedAndTheHoveredTab) {
  tabs.SetSelected(20);
  // Update has to run before Render, as it finds the hovered tab that the tint depends on.
  Mouse({kC, kY});
  tabs.Update();
  tabs.SetOpacity(0.5f);
  tabs.Render();
  struct Tint {
    float r, a;
  };
  std::vector<Tint> tints;
  const std::vector<ui::kittest::DrawCall>& calls = draw.calls;
  for (size_t i = 0; i + 1 < calls.size(); ++i) {
    // Only a colour set directly before a rect is a tab's tint; other colour changes are passed
    // over. The bound i + 1 < size also holds for an empty list, where size - 1 would wrap around.
    if (calls[i].kind == "setcolor" && calls[i + 1].kind == "rect") tints.push_back({calls[i].r, calls[i].a});
  }
  ASSERT_EQ(tints.size(), 3u);
  // The opacity multiplies the alpha of each state: 0.55 plain, 0.9 selected, 0.72 hovered. The
  // selected tab thus ends at 0.45.
  EXPECT_FLOAT_EQ(tints[0].a, 0.5f * 0.55f);  // A: plain
  EXPECT_FLOAT_EQ(tints[1].r, 0.07f);         // B: selected
  EXPECT_FLOAT_EQ(tints[1].a, 0.5f * 0.9f);
  EXPECT_FLOAT_EQ(tints[2].a, 0.5f * 0.72f);  // C: hovered
  const std::vector<ui::kittest::DrawCall> rects = draw.OfKind("rect");
  EXPECT_EQ(rects[2].x, 134);
  // The selected caption in its colour with the alpha byte times the opacity.
  ASSERT_EQ(text.calls.size(), 3u);
  // A full alpha of 255 times 0.5 is 127.5, cut to 127, which is the leading 0x7F.
  EXPECT_EQ(text.calls[1].textColor, 0x7FA0E4FFu);
}

}  // namespace
}  // namespace qx::framework::test
