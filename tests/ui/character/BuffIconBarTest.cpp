/*
 * Checks how the hero's buffs become a row of icons, and what the mouse, the clock and the
 * tooltips make of them. BuffBarFixture builds the buff table from a file in memory, and Give
 * fills the hero's set; a bar then takes the set over through RefreshBuffList or through the
 * refresh hook. Results are read from the recorded draw and text calls and from hooks that count
 * or collect. Hooks, renderers, panels and key states are shared globals, so tests that point them
 * at local objects or leave a key set clear them again at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/DataFileHelpers.h"
#include "app/InputState.h"
#include "platform/PlatformServices.h"
#include "tools/writers/BuffTableWriter.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ItemTooltipJsonWriter.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tests/ui/character/CharacterSheetTestSupport.h"
#include "ui/character/BuffIconBar.h"
#include "ui/character/BuffTooltipPanels.h"
#include "ui/character/BuffTooltips.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/kit/KeyStates.h"
#include "world/character/SideMatchStates.h"
#include "world/buffs/BuffStateSystem.h"
#include "world/items/CustomOptionConfig.h"

namespace qx::ui::character::sheettest {
namespace {

// Names the same entry twice: where the fixture stores the table and where the state system loads
// it from.
constexpr const char* kBuffTablePath = "Data\\Local\\Por\\BuffEffect.bmd";

// The window system's own neighbours, whatever a test registered.
IWindowSystemNeighbours& DefaultNeighbours() {
  // The interface is instantiated itself, so calls run its own default bodies and no override.
  static IWindowSystemNeighbours neighbours;
  return neighbours;
}

class BuffBarFixture : public SheetFixture {
 protected:
  // The order matters: mask, key, file system and table file are in place before
  // CreateBuffStateSystem is given the path.
  BuffBarFixture() {
    client::SetXorMask3(test::TestXorMask3());
    world::SetBuffTableKey(test::kTestBuffEffectKey);
    client::data::SetDataFileSystem(&files_);
    client::platform::SetUserDialogService(&dialogs_);
    client::platform::SetTimerService(&timers_);
    // The number after the name is the category, 0 or 1. Ids 4 and 200 are left out on purpose for
    // the case of unknown ids, and the two hidden ids 83 and 120 carry different categories.
    files_.files[kBuffTablePath] = test::WriteBuffTable({
        {1, 1, 255, 255, "Ataque", 0, "Ataque +{1}/Dura 100%%"},
        {2, 2, 255, 255, "Defesa", 0, "Defesa +{1}"},
        {3, 3, 255, 255, "Veneno", 1, "Perde vida"},
        {5, 5, 255, 255, "Gelo", 1, "Lento"},
        {6, 6, 255, 255, "Flecha", 0, "Flechas sem fim"},
        {7, 7, 255, 255, "Sete", 0, ""},
        {8, 8, 255, 255, "Oito", 0, ""},
        {9, 9, 255, 255, "Nove", 0, ""},
        {10, 10, 255, 255, "Dez", 0, ""},
        {11, 11, 255, 255, "Onze", 0, ""},
        {83, 0, 255, 255, "Oculto", 0, ""},
        {120, 0, 255, 255, "Oculto", 1, ""},
    });
    world::g_BuffStateSystem = world::CreateBuffStateSystem(kBuffTablePath);
  }
  ~BuffBarFixture() override {
    // The state system goes first, while the services it was created under are still registered.
    world::g_BuffStateSystem.reset();
    client::platform::SetTimerService(nullptr);
    client::platform::SetUserDialogService(nullptr);
    client::data::SetDataFileSystem(nullptr);
    world::ForgetBuffTableKey();
  }
  // Replaces the hero's set. Without the refresh hook a bar does not follow by itself, so the
  // tests call RefreshBuffList afterwards.
  void Give(const std::vector<int>& ids) {
    hero->Object.Buffs.ClearBuffs();
    for (int id : ids) hero->Object.Buffs.RegisterBuff(id);
  }
  // One frame of the right button released over the point.
  static void RightReleaseAt(float x, float y) {
    MoveMouse(x, y);
    // Entry 2 is the right button and entry 1 the left, as in the Windows virtual key codes. The
    // state stays until it is overwritten.
    GetKeyStateTable()[2] = kKeyRelease;
  }

  test::FakeDialogs dialogs_;
  test::FakeTimers timers_;
  test::MemoryDataFileSystem files_;
};

TEST_F(BuffBarFixture, TheBarListsCategoryZeroDescendingThenCategoryOneAndHidesSomeIds) {
  struct Case {
    const char* name;
    // The set is registered in this order: 1, 2, 3, 5 comes out as 2, 1 (category 0, descending)
    // and then 3, 5 (category 1).
    std::vector<int> set;
    std::vector<int> shown;
  } cases[] = {
      {"category 0 in front, newest id first; category 1 behind", {1, 2, 3, 5}, {2, 1, 3, 5}},
      {"ids outside the table are left out", {1, 4, 200}, {1}},
      {"83 and 120 never show, whatever their category", {83, 120, 3}, {3}},
      {"an empty set shows nothing", {}, {}},
  };
  for (const Case& c : cases) {
    Give(c.set);
    EXPECT_EQ(CollectBuffIds(hero->Object.Buffs), c.shown) << c.name;
  }
}

TEST_F(BuffBarFixture, ChangesOfTheHerosSetRebuildTheBarThroughTheRefreshHook) {
  CNewUIBuffList bar;
  ASSERT_TRUE(bar.Create(&manager, 0, kBuffBarDefaultRow));
  // Nothing in this test calls RefreshBuffList, so each change seen in the bar has come through
  // this hook.
  world::SetBuffRefreshHook(RefreshBuffBarFor);
  hero->Object.Buffs.RegisterBuff(1);
  hero->Object.Buffs.RegisterBuff(3);
  EXPECT_EQ(bar.BuffIds(), (std::vector<int>{1, 3}));
  world::CHARACTER* other = world::GetCharacter(kHeroPoolIndex + 1);
  other->Object.Initialize();
  other->Object.Buffs.RegisterBuff(2);
  EXPECT_EQ(bar.BuffIds(), (std::vector<int>{1, 3})) << "another object's set leaves the bar alone";
  // Emptying the other object's set must not empty the bar either; the next check still expects
  // buff 3.
  other->Object.Buffs.ClearBuffs();
  hero->Object.Buffs.UnregisterBuff(1);
  EXPECT_EQ(bar.BuffIds(), (std::vector<int>{3}));
  // Cleared while the bar still exists, so no later change of a set reaches a destroyed bar.
  world::SetBuffRefreshHook(nullptr);
}

TEST_F(BuffBarFixture, ClassicRowsOfEightGrowLeftThenDownAndGetBottomFollows) {
  CNewUIBuffList bar;
  ASSERT_TRUE(bar.Create(&manager, 0, kBuffBarDefaultRow));
  // The bar sits at 397.5 in a 640 wide area centred on the screen, cut to a whole pixel: a 640
  // wide screen gives 397, an 800 wide one 477.
  const int x0 = static_cast<int>((client::GetScreenWidth() - 640.0f) / 2.0f + 397.5f);
  EXPECT_EQ(bar.PosX(), x0);
  EXPECT_EQ(bar.PosY(), 28);
  struct Case {
    const char* name;
    std::vector<int> set;
    // 33 is the row at 28 plus a gap of 5. The second row adds the icon height of 21, giving 54.
    int bottom;
  } cases[] = {
      {"no buff: the row itself", {}, 28},
      {"one row: the gap below", {1, 2, 3, 5, 6, 7, 8, 9}, 33},
      {"nine buffs start a second row", {1, 2, 3, 5, 6, 7, 8, 9, 10}, 54},
  };
  for (const Case& c : cases) {
    Give(c.set);
    bar.RefreshBuffList(&hero->Object);
    EXPECT_EQ(bar.GetBottom(), c.bottom) << c.name;
  }
  // Uses the nine buffs left by the last case, so index 8 is the first icon of the second row.
  const IconPos first = bar.GetIconPos(0), eighth = bar.GetIconPos(7), ninth = bar.GetIconPos(8);
  // Icons are placed leftwards in steps of 20, starting 15 left of the bar's position. The eighth
  // therefore lies at x0 - 155, and the ninth returns to the first column, 26 lower.
  EXPECT_FLOAT_EQ(first.x, static_cast<float>(x0) - 15.0f);
  EXPECT_FLOAT_EQ(eighth.x, static_cast<float>(x0) - 15.0f - 7 * 20.0f);
  EXPECT_FLOAT_EQ(ninth.x, first.x);
  EXPECT_FLOAT_EQ(ninth.y, 28.0f + 26.0f);
}

// Placing the windows against the right edge puts the classic bar back on
// its row, unless a duel holds it where the duel placed it.
TEST_F(BuffBarFixture, TheRightEdgePlacementPutsTheBarBackOnItsRowOutsideADuel) {
  struct Dueling : world::ISideMatchStates {
    bool IsDueling() override { return true; }
  } dueling;
  CNewUIBuffList bar;
  ASSERT_TRUE(bar.Create(&manager, 0, kBuffBarDefaultRow));
  const struct {
    const char* name;
    bool duel;
    int row;
  } cases[] = {{"no duel", false, kBuffBarDefaultRow}, {"a duel", true, 6}};
  for (const auto& c : cases) {
    // Row 6 is where a duel would hold the bar. Starting each case there shows whether a placement
    // moved it: without a duel it goes back to the default row.
    bar.SetPos(0, 6);
    world::SetSideMatchStates(c.duel ? &dueling : nullptr);
    DefaultNeighbours().PlaceAtRight(55, 640);
    EXPECT_EQ(bar.PosY(), 6) << c.name << ": the durability panel's placement leaves the bar";
    DefaultNeighbours().PlaceAtRight(kBuffBarWindowId, 640);
    EXPECT_EQ(bar.PosY(), c.row) << c.name;
  }
  // dueling is a local object, so the global pointer must let go of it before the test returns.
  world::SetSideMatchStates(nullptr);
}

// An id maps to cell id - 1, with ten columns of 20 by 28 pixels and 80 cells to a texture. Id 80
// is cell 79, column 9 of row 7; id 81 starts the next texture; id 205 is cell 44 of the third,
// column 4 of row 4. Ids 0 and 206 lie outside and draw nothing.
TEST_F(BuffBarFixture, EachIdDrawsItsAtlasCellWithAGoldenFrame) {
  struct Case {
    int id;
    int32_t texture;  // 0: nothing drawn
    int column, row;
  } cases[] = {
      {1, 31749, 0, 0}, {11, 31749, 0, 1}, {80, 31749, 9, 7}, {81, 31750, 0, 0},
      {205, 31751, 4, 4}, {206, 0, 0, 0},  {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    draw.calls.clear();
    RenderBuffIcon(c.id, 100, 50, 15, 21);
    const std::vector<kittest::DrawCall> quads = draw.Quads();
    if (c.texture == 0) {
      // Looks at the raw calls and not just the quads, so a frame drawn around a missing icon
      // would fail too.
      EXPECT_TRUE(draw.calls.empty()) << c.id;
      continue;
    }
    ASSERT_EQ(quads.size(), 1u) << c.id;
    EXPECT_EQ(quads[0].texture, c.texture) << c.id;
    EXPECT_FLOAT_EQ(quads[0].u, c.column * 20.0f / 256.0f) << c.id;
    EXPECT_FLOAT_EQ(quads[0].v, c.row * 28.0f / 256.0f) << c.id;
    // 20/256 and 28/256: the whole cell is sampled, although the icon is drawn at 15 by 21.
    EXPECT_FLOAT_EQ(quads[0].uw, 0.078125f);
    EXPECT_FLOAT_EQ(quads[0].vh, 0.109375f);
    EXPECT_EQ(draw.OfKind("rect").size(), 4u) << "the frame's four strips";
  }
}

TEST_F(BuffBarFixture, RightClicksRaiseTheCancelBoxOfFourBuffsOnly) {
  std::vector<int> raised;
  GetCharacterSheetHooks().raiseBuffCancelBox = [&](int id) { raised.push_back(id); };
  CNewUIBuffList bar;
  ASSERT_TRUE(bar.Create(&manager, 0, kBuffBarDefaultRow));
  Give({});
  bar.RefreshBuffList(&hero->Object);
  // True means the event was left for others, false that the bar took it.
  EXPECT_TRUE(bar.UpdateMouseEvent()) << "an empty classic bar takes no mouse";
  draw.calls.clear();
  bar.Render();
  EXPECT_TRUE(draw.Quads().empty()) << "and draws nothing";

  Give({6});
  bar.RefreshBuffList(&hero->Object);
  const IconPos icon = bar.GetIconPos(0);
  // Three pixels in from the corner lies well inside a 15 by 21 icon.
  RightReleaseAt(icon.x + 3, icon.y + 3);
  EXPECT_FALSE(bar.UpdateMouseEvent());
  EXPECT_EQ(raised, (std::vector<int>{6}));
  Give({1});
  // The set again holds one buff, so its icon is at the position read earlier and the same point
  // still hits it.
  bar.RefreshBuffList(&hero->Object);
  RightReleaseAt(icon.x + 3, icon.y + 3);
  EXPECT_FALSE(bar.UpdateMouseEvent()) << "any buff icon takes the mouse";
  EXPECT_EQ(raised, (std::vector<int>{6})) << "buff 1 has no cancel box";
  // The key table is shared, so a release left in it would reach the next test.
  GetKeyStateTable()[2] = 0;
}

TEST_F(BuffBarFixture, TheWideLayoutGroupsABuffWithItsSpecialIcons) {
  // Look 6 selects the wide layout; look 0 further down returns to the classic one.
  SetLook(6);
  CNewUIBuffList bar;
  ASSERT_TRUE(bar.Create(&manager, 0, kBuffBarDefaultRow));
  attr.account_level = 0;
  Give({1});
  bar.RefreshBuffList(&hero->Object);
  EXPECT_EQ(bar.GetSpecialIconCount(), 2) << "set bonus and collections; no Soul System, no VIP";
  // Buff 1 and the two special icons make the three.
  EXPECT_TRUE(bar.IsGrouped()) << "three icons";
  attr.account_level = 2;
  // No refresh lies between the change of level and this check: the count reads the account level
  // when asked.
  EXPECT_EQ(bar.GetSpecialIconCount(), 3) << "an account level shows the VIP icon";
  // The toggle collapses and expands the group.
  MoveMouse(static_cast<float>(bar.ToggleX()) + 2, static_cast<float>(bar.ToggleY()) + 2);
  // A press and a release over the toggle are run as two separate updates. Both return false
  // because the mouse is on the bar, and the group closes on the second.
  GetKeyStateTable()[1] = kKeyPress;
  EXPECT_FALSE(bar.UpdateMouseEvent());
  EXPECT_TRUE(bar.IsExpanded()) << "the press alone toggles nothing";
  GetKeyStateTable()[1] = kKeyRelease;
  EXPECT_FALSE(bar.UpdateMouseEvent());
  EXPECT_FALSE(bar.IsExpanded());
  GetKeyStateTable()[1] = 0;
  SetLook(0);
  Give({1});
  bar.RefreshBuffList(&hero->Object);
  EXPECT_EQ(bar.GetSpecialIconCount(), 0) << "no special icons outside the wide layout";
  EXPECT_FALSE(bar.IsGrouped()) << "a single classic icon";
}

// The alpha rises over 250 ms, holds until 3000 and falls over the next 500 ms: at 125 it is
// 125/250 = 0.5, at 3250 it is (3500 - 3250)/500 = 0.5.
TEST_F(BuffBarFixture, TheAutoHuntBannerFadesOnTheInjectedClock) {
  struct Case {
    uint32_t t;
    float alpha;
  } cases[] = {{0, 0.0f}, {125, 0.5f}, {250, 1.0f}, {3000, 1.0f}, {3250, 0.5f}, {3500, 0.0f}, {9000, 0.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(AutoHuntBannerAlpha(c.t), c.alpha) << c.t;
  CNewUIBuffList bar;
  ASSERT_TRUE(bar.Create(&manager, 0, kBuffBarDefaultRow));
  // The hunt starts at tick 4000, so the clock value 4125 used below means 125 ms elapsed.
  GetCharacterSheetHooks().autoHuntStartTick = [] { return 4000u; };
  // Renders one frame and returns how often the banner's text was drawn and the colour of the last
  // pass. The outline passes come before the text itself, so the last colour is the fill.
  const auto bannerFill = [&] {
    text.calls.clear();
    bar.Render();
    uint32_t fill = 0;
    int drawn = 0;
    for (const kittest::TextCall& call : text.calls) {
      if (call.text != "Caça automática") continue;
      ++drawn;
      fill = call.textColor;
    }
    return std::pair<int, uint32_t>(drawn, fill);
  };
  tick = 4125;
  auto [drawn, fill] = bannerFill();
  EXPECT_EQ(drawn, 5) << "four outline passes and the text";
  // The top byte is alpha: 0.5 * 255 = 127.5, cut to 127.
  EXPECT_EQ(fill >> 24, 127u) << "half way into the fade-in";
  tick = 4000 + 3600;
  EXPECT_EQ(bannerFill().first, 0) << "gone after 3.5 s";
  // The HTML badge under the top bar names the hunt: no second line over the boss bar.
  GetCharacterSheetHooks().autoHuntHtmlBadge = [] { return true; };
  // Back to the moment that drew five passes above, so a count of 0 can come just from the badge.
  tick = 4125;
  EXPECT_EQ(bannerFill().first, 0) << "the banner drawn beside the HTML badge";
}

TEST_F(BuffBarFixture, TheBuffTooltipListsTheDescriptionWithTheFirstLineBold) {
  // The table gives the name "Ataque" and the description "Ataque +{1}/Dura 100%%". The slash
  // separates lines, so the name and two description lines make at least three.
  const std::vector<TooltipLine> lines = BuildBuffTooltipLines(1);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "Ataque");
  EXPECT_TRUE(lines[0].bold);
  EXPECT_EQ(lines[0].colorCode, kTipFirst);
  EXPECT_EQ(lines.back().text, "Dura 100%") << "a doubled percent sign shows once";
  EXPECT_EQ(lines.back().colorCode, kTipPlain);
}

// An HTML form that records what it was asked and answers as told.
struct FakeTooltipPanels final : IBuffTooltipPanels {
  // Position is ignored. The request is recorded before the answer, so a refused panel still
  // counts as asked.
  bool ShowSetBonusPanel(int, int, int32_t texture, uint32_t gearScore, bool combos) override {
    asked.push_back("set " + std::to_string(texture) + " " + std::to_string(gearScore) + (combos ? " combos" : ""));
    return draws;
  }
  bool ShowVipPanel(int, int, int32_t texture, int level, const std::string& expiry) override {
    asked.push_back("vip " + std::to_string(texture) + " " + std::to_string(level) + " " + expiry);
    return draws;
  }
  bool draws = true;
  std::vector<std::string> asked;
};

// The renderer lambdas below capture nothing, so they count in a variable at namespace scope.
int g_classicTooltips = 0;

TEST_F(BuffBarFixture, TheVipAndSetBonusTooltipsTryTheirHtmlPanelFirst) {
  FakeTooltipPanels panels;
  SetBuffTooltipPanels(&panels);
  int& classic = g_classicTooltips;
  classic = 0;
  SetTooltipTextRenderer([](const TooltipTextRequest&, const std::vector<TooltipLine>&) { ++g_classicTooltips; });
  GetCharacterSheetHooks().gearScore = [] { return 700u; };
  bool combos = false;
  GetCharacterSheetHooks().setCombinationsEnabled = [&] { return combos; };
  attr.account_level = 2;
  std::snprintf(attr.account_expire_date, sizeof attr.account_expire_date, "2027-02-01 10:00:00");

  RenderSetBonusTooltip(10, 20, 41);
  RenderVipTooltip(10, 20, 42);
  EXPECT_EQ(panels.asked, (std::vector<std::string>{"set 41 700", "vip 42 2 2027-02-01 10:00:00"}));
  EXPECT_EQ(classic, 0) << "the panels drew";

  // False from a panel means it drew nothing, and the caller must fall back to the classic lines.
  panels.draws = false;
  RenderSetBonusTooltip(10, 20, 41);
  RenderVipTooltip(10, 20, 42);
  EXPECT_EQ(classic, 2) << "a panel that did not draw gives the classic lines";

  // Emptied so the next check sees just the two calls that follow. Both must go straight to the
  // classic renderer, which takes its count from 2 to 4.
  panels.asked.clear();
  combos = true;
  RenderSetBonusTooltip(10, 20, 41);
  assets::CharacterAttr = nullptr;
  RenderVipTooltip(10, 20, 42);
  // Restored before the checks, so a failing one cannot leave the pointer null.
  assets::CharacterAttr = &attr;
  EXPECT_TRUE(panels.asked.empty()) << "the combinations and a missing hero keep the classic tooltip";
  EXPECT_EQ(classic, 4);
  SetTooltipTextRenderer(nullptr);
  SetBuffTooltipPanels(nullptr);
}

// Without a hook of its own the set-bonus tooltip lists the combinations once
// the server's custom option record arrives with bit 0x80 of its flags: the
// classic lines then, the HTML panel otherwise.
TEST_F(BuffBarFixture, TheServersCustomOptionFlagsSwitchTheSetCombinations) {
  FakeTooltipPanels panels;
  SetBuffTooltipPanels(&panels);
  g_classicTooltips = 0;
  SetTooltipTextRenderer([](const TooltipTextRequest&, const std::vector<TooltipLine>&) { ++g_classicTooltips; });
  struct Case {
    const char* name;
    bool received;
    uint8_t flags;
    bool combinations;
  } cases[] = {
      {"no record yet", false, 0x00, false},
      {"the star tiers only", true, 0x40, false},
      {"the set combinations", true, 0x80, true},
      {"both", true, 0xC0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Forgets the record of the previous case; otherwise an earlier flag could decide the result.
    world::ResetCustomOptionConfig();
    if (c.received) {
      const test::Bytes frame = test::MakeCustomOptionConfigFrame(2, c.flags);
      world::ReceiveCustomOptionConfig(frame.data(), frame.size());
    }
    panels.asked.clear();
    g_classicTooltips = 0;
    RenderSetBonusTooltip(10, 20, 41);
    // The hook is called as this test found it, to show that its default answer follows the
    // record: 0xC0 & 0x80 is set, 0x40 & 0x80 is not.
    EXPECT_EQ(GetCharacterSheetHooks().setCombinationsEnabled(), c.combinations);
    EXPECT_EQ(panels.asked.empty(), c.combinations) << "the panel is asked only without the combinations";
    EXPECT_EQ(g_classicTooltips, c.combinations ? 1 : 0);
  }
  world::ResetCustomOptionConfig();
  SetTooltipTextRenderer(nullptr);
  SetBuffTooltipPanels(nullptr);
}

}  // namespace
}  // namespace qx::ui::character::sheettest
