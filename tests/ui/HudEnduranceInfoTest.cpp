// The durability and pet status box: which worn items the column shows,
// where their cells fall and how they are tinted, the tooltip's text, colour
// and place, the ammunition line, the mount and crow bars, and the mouse
// step with the mini map's compact strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/WindowSizeScale.h"
#include "text/GlobalText.h"
#include "graphics/DrawBoundsReport.h"
#include "ui/NewUIManager.h"
#include "ui/UIWindowPlacement.h"
#include "ui/hud/EnduranceNeighbours.h"
#include "ui/hud/ItemEnduranceInfo.h"
#include "ui/kit/KeyStates.h"
#include "ui/movemap/MoveCommandWindow.h"

namespace qx::ui::hud {
namespace endurance_info_test {

// Runs the endurance box against a fake of the things around it, whose plain fields stand for the
// hero, the mini map, the party list and the inventory. A test sets those fields, puts items into
// attr.equipment, then calls Update, UpdateMouseEvent or Render and reads the recorded draw and
// text calls. Update settles the ammunition, UpdateMouseEvent the hovered slot and the strip's
// state, and Render uses both, so the order of these calls matters. Recorded calls pile up until a
// test clears them.
class FakeEnduranceNeighbours final : public IEnduranceNeighbours {
 public:
  bool IsVisible(unsigned id) override { return visible.count(id) != 0; }
  int GameViewRight() override { return right; }
  int HeroBaseClass() override { return baseClass; }
  int ItemKind(int type) override { return kinds.count(type) != 0 ? kinds[type] : 0; }
  const char* ItemName(int type) override { return names.count(type) != 0 ? names[type].c_str() : ""; }
  int ItemMaxDurability(const assets::ITEM&) override { return maxDurability; }
  int CountInventoryItems(int type) override { return counts.count(type) != 0 ? counts[type] : 0; }
  const assets::ITEM* MountItemInUse() override { return mount.Type >= 0 ? &mount : nullptr; }
  const assets::ITEM* CrowItemInUse() override { return crow.Type >= 0 ? &crow : nullptr; }
  int HeroMountModel() override { return mountModel; }
  bool HeroCrowOut() override { return crowOut; }
  int PartyMemberCount() override { return partyMembers; }
  int PartyListX() override { return partyX; }
  void PlacePartyListAtX(int x) override { partyPlacements.push_back(x); }
  bool PartyListFollowsStrip() override { return partyFollows; }
  bool MiniMapCompact() override { return compact; }
  void ZoomMiniMap(float delta) override { zooms.push_back(delta); }

  std::map<unsigned, bool> visible;
  int right = 1024;
  int baseClass = 0;
  std::map<int, int> kinds, counts;
  std::map<int, std::string> names;
  int maxDurability = 30;
  assets::ITEM mount, crow;
  int mountModel = -1;
  bool crowOut = false;
  int partyMembers = 0, partyX = 0;
  bool partyFollows = false;
  std::vector<int> partyPlacements;
  bool compact = false;
  std::vector<float> zooms;
};

// Restores a numbered text of the main table when the test ends.
class ScopedText {
 public:
  // The old text is copied before the replacement, so the destructor has it to put back. Keep the
  // object alive until the last Render that needs the text.
  ScopedText(int number, const std::string& value) : number_(number) {
    const std::string* old = text::MainTextTable().Find(number);
    if (old != nullptr) old_ = *old;
    text::MainTextTable().Replace(number, value);
  }
  ~ScopedText() { text::MainTextTable().Replace(number_, old_); }

 private:
  int number_;
  std::string old_;
};

class EnduranceInfoTest : public hudtest::HudFixture {
 protected:
  EnduranceInfoTest() {
    // Look 0 is what these tests expect unless they say otherwise; the classic looks test sets 1
    // after this constructor has run.
    look = 0;
    // The fake goes in before Create, so the box meets it from its first call on.
    SetEnduranceNeighbours(&near_);
    EXPECT_TRUE(box_.Create(&manager_, 2, 26));
  }
  ~EnduranceInfoTest() override {
    // Released while the fake is still installed and the manager is alive. The members below are
    // destroyed in reverse order, so box_ also goes before manager_ and near_.
    box_.Release();
    SetEnduranceNeighbours(nullptr);
  }
  // An elf with a bow in the right hand and 30 arrows in the left, the box updated.
  void ElfWithBowAndThirtyArrows() {
    near_.baseClass = 2;
    // An item type is group * 512 + index, here 4 * 512 + 1 = 2049. The kind is looked up by that
    // number, so it must match the type worn in the next line.
    near_.kinds[4 * 512 + 1] = 8;
    Wear(0, 4 * 512 + 1, 30);
    Wear(1, 2063, 30);
    // Update works out the ammunition type from the class and the worn weapon, so it has to run
    // after both are set.
    box_.Update();
  }
  void Wear(int slot, int type, int durability, int level = 0) {
    assets::ITEM& item = attr.equipment[slot];
    // Starts from an empty item, so a timer flag or level from an earlier item in the slot does
    // not carry over.
    item = assets::ITEM{};
    item.Type = static_cast<int16_t>(type);
    // The level sits above the three lowest bits of the field: level 2 is stored as 16.
    item.Level = level << 3;
    item.Durability = static_cast<uint8_t>(durability);
  }
  std::vector<EnduranceCell> Cells() const {
    std::array<EnduranceCell, kEnduranceSlots> cells;
    // WalkCells fills the array from the front and returns how many cells it used; the rest of the
    // array is not part of the result.
    const int n = box_.WalkCells(cells);
    return {cells.begin(), cells.begin() + n};
  }
  // The default texture -2 counts the calls of a kind whatever their texture, which suits "rect"
  // calls. It is not -1, the value that stands for a slot without an icon.
  int Count(const char* kind, int32_t texture = -2) const {
    int n = 0;
    for (const kittest::DrawCall& c : draw.calls)
      if (c.kind == kind && (texture == -2 || c.texture == texture)) ++n;
    return n;
  }
  // A left click released at the point; true when the box kept the mouse.
  // A left click (its press frame, then its release frame) at the point;
  // whether the box kept the release.
  bool ClickAt(float x, float y) {
    MoveMouse(x, y);
    GetKeyStateTable()[kKeyLeftButton] = kKeyPress;
    // The press frame's result is dropped: the click is judged by the release, but the box must
    // have seen the press first.
    box_.UpdateMouseEvent();
    GetKeyStateTable()[kKeyLeftButton] = kKeyRelease;
    const bool passed = box_.UpdateMouseEvent();
    GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
    // UpdateMouseEvent returns true when the mouse is passed on to others and false when the box
    // keeps it, hence the negation.
    return !passed;
  }

  test::TempGameFolder folder_;
  FakeEnduranceNeighbours near_;
  CNewUIObjManager manager_;
  CNewUIItemEnduranceInfo box_;
};

TEST_F(EnduranceInfoTest, CreatePlacesTheColumnAtTheRightEdgeAndFillsTheIcons) {
  // The column's x is the right edge less 25: 1024 - 25 = 999 here, and 834 - 25 = 809 after the
  // edge moves below.
  EXPECT_EQ(box_.IconX(), 999);
  EXPECT_EQ(box_.IconY(), 140);
  EXPECT_EQ(box_.X(), 2);
  // Listed by slot: the ring slots 10 and 11 share icon 31655, while slot 8 and the slots from 12
  // on have -1, no icon, which keeps them out of the column.
  const std::array<int32_t, kEnduranceSlots> want = {31658, 31656, 31651, 31657, 31653, 31652, 31650, 31659,
                                                     -1,    31654, 31655, 31655, -1,    -1,    -1,    -1,
                                                     -1,    -1,    -1,    -1,    -1,    -1};
  for (int slot = 0; slot < kEnduranceSlots; ++slot) EXPECT_EQ(box_.SlotIcon(slot), want[slot]) << slot;
  box_.SetIconColumnRight(834);
  EXPECT_EQ(box_.IconX(), 809) << "a side window narrows the play area";
}

struct WornItem {
  int slot, type, durability, level;
};
// One expected cell. The icon is false when the cell reuses the one drawn for the slot before it,
// and the tint strip is 23 wide for a whole cell or 11 for a ring's half. Green alone tells the
// bands apart, since red is 1 in all the cases.
struct ShownCell {
  int slot;
  float x, y;
  bool icon;
  float tintX, tintW, green;
};
struct CellCase {
  const char* name;
  std::vector<WornItem> worn;
  std::vector<ShownCell> want;
};

// The share left picks the green value: 15/30 gives 1, 9/30 gives 0.5, 6/30 gives 0.2 and 0 gives
// 0, while 16/30 is above half and is left out. Cells are 25 apart: the second stands at 140 + 25
// = 165, and the third starts a new column at 999 - 25 = 974. A ring in slot 11 is tinted from 999
// + 11 = 1010.
TEST_F(EnduranceInfoTest, TheColumnShowsItemsWornToHalfInColumnsOfTwoFromRightToLeft) {
  // Column at x 999, y 140; maximum durability 30.
  const CellCase cases[] = {
      {"exactly half shows yellow", {{3, 8 * 512 + 2, 15, 0}}, {{3, 999, 140, true, 999, 23, 1}}},
      {"one point above half does not show", {{3, 8 * 512 + 2, 16, 0}}, {}},
      {"broken shows red", {{6, 11 * 512 + 2, 0, 0}}, {{6, 999, 140, true, 999, 23, 0}}},
      {"a fifth left is orange-red", {{6, 11 * 512 + 2, 6, 0}}, {{6, 999, 140, true, 999, 23, 0.2f}}},
      {"between a fifth and 30 % is orange", {{6, 11 * 512 + 2, 9, 0}}, {{6, 999, 140, true, 999, 23, 0.5f}}},
      {"three items fill down, then the next column",
       {{0, 1, 3, 0}, {2, 7 * 512 + 1, 4, 0}, {6, 11 * 512 + 2, 5, 0}},
       {{0, 999, 140, true, 999, 23, 0.2f}, {2, 999, 165, true, 999, 23, 0.2f}, {6, 974, 140, true, 974, 23, 0.2f}}},
      {"two rings share one icon and one cell",
       {{10, 13 * 512 + 8, 3, 0}, {11, 13 * 512 + 9, 12, 0}},
       {{10, 999, 140, true, 999, 11, 0.2f}, {11, 999, 140, false, 1010, 11, 1}}},
      {"a ring in slot 11 alone draws its icon and tints the right half",
       {{11, 13 * 512 + 9, 3, 0}},
       {{11, 999, 140, true, 1010, 11, 0.2f}}},
      {"the cell after a lone slot-10 ring is a new one",
       {{9, 13 * 512 + 0, 3, 0}, {10, 13 * 512 + 8, 3, 0}},
       {{9, 999, 140, true, 999, 23, 0.2f}, {10, 999, 165, true, 999, 11, 0.2f}}},
      {"the companion slot, arrows and bolts in their hands are skipped",
       {{8, 13 * 512 + 0, 1, 0}, {0, 2063, 1, 0}, {1, 2055, 1, 0}},
       {}},
      {"rings of level 2 and the 6676 ring at level 1 are skipped",
       {{10, 13 * 512 + 8, 1, 2}, {11, 6676, 1, 1}},
       {}},
      {"slots past 11 have no icon and are skipped", {{12, 13 * 512 + 30, 1, 0}, {20, 13 * 512 + 31, 1, 0}}, {}},
  };
  for (const CellCase& c : cases) {
    // Empties the slots first, so items worn in the case before do not add cells to this one.
    for (assets::ITEM& item : attr.equipment) item = assets::ITEM{};
    for (const WornItem& w : c.worn) Wear(w.slot, w.type, w.durability, w.level);
    const std::vector<EnduranceCell> got = Cells();
    // Has to stop the test on a difference, because the loop reads both lists by the same index.
    ASSERT_EQ(got.size(), c.want.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].slot, c.want[i].slot) << c.name;
      EXPECT_FLOAT_EQ(got[i].x, c.want[i].x) << c.name;
      EXPECT_FLOAT_EQ(got[i].y, c.want[i].y) << c.name;
      EXPECT_EQ(got[i].drawsIcon, c.want[i].icon) << c.name;
      EXPECT_FLOAT_EQ(got[i].tintX, c.want[i].tintX) << c.name;
      EXPECT_FLOAT_EQ(got[i].tintW, c.want[i].tintW) << c.name;
      EXPECT_FLOAT_EQ(got[i].g, c.want[i].green) << c.name;
      EXPECT_FLOAT_EQ(got[i].r, 1) << c.name;
    }
  }
}

// With 2 of 30 points left the item would show by its wear alone, so the empty list is due to the
// timer. The expired flag lifts that exclusion and the usual wear rule applies again.
TEST_F(EnduranceInfoTest, ATimedItemStillRunningIsSkippedAndAnExpiredOneShows) {
  Wear(3, 8 * 512 + 2, 2);
  attr.equipment[3].PeriodItem = 1;
  EXPECT_TRUE(Cells().empty());
  attr.equipment[3].PeriodExpired = 1;
  EXPECT_EQ(Cells().size(), 1u);
}

TEST_F(EnduranceInfoTest, TheColumnDrawsEachIconThenItsTintAndNothingWhileTradeIsOpen) {
  Wear(10, 13 * 512 + 8, 3);
  Wear(11, 13 * 512 + 9, 0);
  box_.Render();
  EXPECT_EQ(Count("bitmap", 31655), 1) << "one ring icon for the shared cell";
  std::vector<kittest::DrawCall> tints;
  for (const kittest::DrawCall& c : draw.calls)
    if (c.kind == "rect") tints.push_back(c);
  // The rings share one icon but keep a tint each, so the one with 3 points and the broken one can
  // differ in colour side by side.
  ASSERT_EQ(tints.size(), 2u);
  EXPECT_FLOAT_EQ(tints[0].x, 999);
  EXPECT_FLOAT_EQ(tints[0].w, 11);
  EXPECT_FLOAT_EQ(tints[1].x, 1010);
  EXPECT_FLOAT_EQ(tints[1].h, 23);
  // Without this clear the icon and tints of the first Render would still be counted after the
  // second.
  draw.calls.clear();
  near_.visible[7] = true;
  box_.Render();
  EXPECT_EQ(Count("bitmap", 31655), 0);
  EXPECT_EQ(Count("rect"), 0);
}

// The colour is packed with red in the lowest byte, so 0xFF0000FF is opaque red and 0xFF00FFFF
// yellow. The text's greens are not those of the cell tints: 0x53 (83 of 255) goes with a tint of
// 0.2, and 0xA8 (168 of 255) with 0.5.
struct TooltipCase {
  const char* name;
  int durability;
  float mouseX;
  uint32_t color;
  int x;
};

// The x is the text's centre, pulled left until the right half fits: at mouse 990 a half width of
// 73 would reach 1063, so the centre becomes 1024 - 73 = 951, or 1024 - 77 = 947 for the longer
// text. At 800 there is room and the mouse's x is used.
TEST_F(EnduranceInfoTest, TheTooltipNamesTheItemUnderTheMouseInItsBandColour) {
  near_.names[11 * 512 + 2] = "Botas de Couro";
  // "Botas de Couro (d/30)": 21 characters, 73 units half wide; 22 with two digits, 77.
  const TooltipCase cases[] = {
      {"broken: red", 0, 990, 0xFF0000FFu, 951},
      {"a fifth: orange-red", 6, 990, 0xFF0053FFu, 951},
      {"30 %: orange", 9, 990, 0xFF00A8FFu, 951},
      {"half: yellow", 15, 990, 0xFF00FFFFu, 947},
      {"away from the edge the tooltip stays on the mouse", 15, 800, 0xFF00FFFFu, 800},
  };
  for (const TooltipCase& c : cases) {
    Wear(6, 11 * 512 + 2, c.durability);
    MoveMouse(1005, 150);
    EXPECT_FALSE(box_.UpdateMouseEvent()) << c.name << ": the icon takes the mouse";
    EXPECT_EQ(box_.HoveredSlot(), 6) << c.name;
    // Moves the pointer without another mouse step: the hovered slot stays 6, while Render places
    // the tooltip by the present mouse position.
    MoveMouse(c.mouseX, 150);
    text.calls.clear();
    box_.Render();
    ASSERT_EQ(text.calls.size(), 1u) << c.name;
    EXPECT_EQ(text.calls[0].text, "Botas de Couro (" + std::to_string(c.durability) + "/30)") << c.name;
    EXPECT_EQ(text.calls[0].textColor, c.color) << c.name;
    EXPECT_EQ(text.calls[0].bgColor, 0x80000000u) << c.name;
    EXPECT_EQ(text.calls[0].alignment, 8) << c.name;
    EXPECT_EQ(text.calls[0].font, 2) << c.name;
    EXPECT_EQ(text.calls[0].x, c.x) << c.name;
    EXPECT_EQ(text.calls[0].y, 140) << c.name;
  }
  MoveMouse(500, 500);
  // A mouse step off the icons both passes the mouse on and clears the slot; until such a step
  // Render would go on drawing the tooltip.
  EXPECT_TRUE(box_.UpdateMouseEvent());
  EXPECT_EQ(box_.HoveredSlot(), -1) << "off the icons no tooltip is kept";
  text.calls.clear();
  box_.Render();
  EXPECT_TRUE(text.calls.empty());
}

// The ammunition line is text, which draws no quad: its box still counts as
// the box's drawing, so a window the manager moves keeps off it (it lies
// under the top bar's buttons, where the friend window once went).
TEST_F(EnduranceInfoTest, TheAmmunitionLineCountsAsTheBoxsDrawing) {
  ScopedText arrows(351, "Flechas: %d (%d)");
  ElfWithBowAndThirtyArrows();
  const float keptX = client::UiScaleX, keptY = client::UiScaleY;
  const auto keptWidth = client::WindowPixelWidth, keptHeight = client::WindowPixelHeight;
  // With a scale of 1 the area can be compared directly with the line's own coordinates and text
  // width.
  client::UiScaleX = client::UiScaleY = 1.0f;
  client::WindowPixelWidth = 800;
  client::WindowPixelHeight = 600;
  RegisterUIWindow(&box_, kItemEnduranceWindowId);
  RegisterUIDrawBounds();
  // The recorder credits drawing to the window whose scope is open, so Render has to run between
  // the begin and the end.
  BeginUIWindowScope(&box_, true);
  box_.Render();
  EndUIWindowScope(true);
  // The recorder, scale and window size are global. They are put back before the first ASSERT,
  // which leaves the test on failure and would otherwise hand them changed to the next one.
  client::graphics::SetDrawBoundsRecorder(nullptr);
  client::UiScaleX = keptX;
  client::UiScaleY = keptY;
  client::WindowPixelWidth = keptWidth;
  client::WindowPixelHeight = keptHeight;
  ASSERT_GE(text.calls.size(), 1u);
  ASSERT_EQ(text.calls[0].text, "Flechas: 30 (0)");
  float left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_TRUE(manager_.AreaOf(&box_, left, top, right, bottom)) << "the line drew no area";
  EXPECT_LE(left, 2.0f);
  EXPECT_LE(top, 26.0f);
  EXPECT_GE(bottom, 37.0f);
  // The line starts at x 2, so the area must reach at least 2 plus the text's measured width.
  EXPECT_GE(right, 2.0f + static_cast<float>(text.GetTextExtentPoint("Flechas: 30 (0)").cx));
  UnregisterUIWindow(&box_);
}

// The warp list opens at the top left under the top bar, where the bow
// hero's arrows line stands: at both window sizes the list's title band goes
// under the line, so neither covers the other, and it keeps its column.
TEST_F(EnduranceInfoTest, TheWarpListOpensUnderTheArrowsLine) {
  ScopedText arrows(351, "Flechas: %d (bolsa: %d)");
  ElfWithBowAndThirtyArrows();
  const float keptX = client::UiScaleX, keptY = client::UiScaleY;
  const auto keptWidth = client::WindowPixelWidth, keptHeight = client::WindowPixelHeight;
  RegisterUIDrawBounds();
  for (const auto& [width, height] : {std::pair{800u, 600u}, std::pair{1024u, 768u}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    kittest::SetWindowSizeScale(width, height);
    // The box is drawn before the list opens, because the list can keep clear of the line only
    // once the line's area is known. This is repeated for each size, as the area changes with the
    // scale.
    BeginUIWindowScope(&box_, true);
    box_.Render();
    EndUIWindowScope(true);
    // A new window in each round starts from 1, 19 again, so the place found for one size does not
    // help the next.
    CNewUIMoveCommandWindow warps;
    ASSERT_TRUE(warps.Create(&manager_, 1, 19));
    warps.Show(true);
    // This is the step expected to move the list from y 19 to below the line; Show alone comes
    // before it.
    warps.OpeningProcess();
    float lineLeft = 0, lineTop = 0, lineRight = 0, lineBottom = 0;
    ASSERT_TRUE(manager_.AreaOf(&box_, lineLeft, lineTop, lineRight, lineBottom)) << "the line drew no area";
    const auto listLeft = static_cast<float>(warps.X()), listTop = static_cast<float>(warps.Y());
    const auto listRight = listLeft + static_cast<float>(warps.Width());
    const auto listBottom = listTop + static_cast<float>(warps.Height());
    // Two rectangles are apart when one ends before the other begins on at least one of the four
    // sides. Edges that merely touch count as apart.
    EXPECT_TRUE(listBottom <= lineTop || lineBottom <= listTop || listRight <= lineLeft || lineRight <= listLeft)
        << "the list (" << listLeft << "," << listTop << " - " << listRight << "," << listBottom
        << ") and the arrows line (" << lineLeft << "," << lineTop << " - " << lineRight << "," << lineBottom
        << ") cover each other";
    EXPECT_EQ(warps.X(), 1) << "the list keeps its column";
    EXPECT_GE(static_cast<float>(warps.Y()), lineBottom) << "the title band under the line";
  }
  client::graphics::SetDrawBoundsRecorder(nullptr);
  client::UiScaleX = keptX;
  client::UiScaleY = keptY;
  client::WindowPixelWidth = keptWidth;
  client::WindowPixelHeight = keptHeight;
}

// The first number is what the hand holds and the second what the inventory holds. Kind 8 leads to
// ammunition 2063 and kind 9 to 2055, each with its own numbered text, and the line goes away when
// both counts are zero.
TEST_F(EnduranceInfoTest, TheAmmunitionLineCountsTheHandAndTheInventory) {
  ScopedText arrows(351, "Flechas: %d (%d)");
  ElfWithBowAndThirtyArrows();
  EXPECT_EQ(box_.AmmoType(), 2063);
  box_.Render();
  ASSERT_GE(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "Flechas: 30 (0)") << "30 in the hand, none in the inventory";
  EXPECT_EQ(text.calls[0].textColor, 0xFF00A0FFu);
  EXPECT_EQ(text.calls[0].bgColor, 0xB4000000u);
  EXPECT_EQ(text.calls[0].x, 2);
  EXPECT_EQ(text.calls[0].y, 26);

  // Neither in the hand nor in the inventory: no line, and the mount bar moves up to y.
  attr.equipment[1] = assets::ITEM{};
  near_.mount.Type = 6658;
  near_.mount.Durability = 200;
  near_.mountModel = 7960;
  text.calls.clear();
  draw.calls.clear();
  box_.Render();
  for (const kittest::TextCall& t : text.calls) EXPECT_EQ(t.text.find("Flechas"), std::string::npos);
  bool backAtY = false;
  // The bar's frame is drawn at 26, the place the line had. The flag starts false, so a missing
  // frame fails the test as well.
  for (const kittest::DrawCall& c : draw.calls)
    if (c.kind == "bitmap" && c.texture == 31648) backAtY = c.y == 26;
  EXPECT_TRUE(backAtY);

  // Bolts in the inventory only.
  near_.kinds[4 * 512 + 1] = 9;
  near_.counts[2055] = 45;
  ScopedText bolts(352, "Virotes %d/%d");
  // The new weapon kind takes effect through Update; with Render alone the box would go on using
  // the earlier ammunition type.
  box_.Update();
  EXPECT_EQ(box_.AmmoType(), 2055);
  text.calls.clear();
  box_.Render();
  ASSERT_GE(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "Virotes 0/45");
}

struct MountCase {
  const char* name;
  int model;
  bool inUse;
  int companionDurability;
  std::string text;
  float barWidth;
};

TEST_F(EnduranceInfoTest, TheMountBarNamesTheMountAndShowsItsItemsDurability) {
  ScopedText horse(353, "Cavalo");
  near_.names[6657] = "Unicórnio";
  near_.names[7000 - 1304] = "Outro";
  near_.mount.Durability = 255;
  // Bars are value / 255 of 49 units wide.
  const MountCase cases[] = {
      {"a listed model shows the in-use item", 7960, true, 51, "Cavalo", 49},
      {"without one in use, the companion item", 7960, false, 51, "Cavalo", 49 * 51 / 255.0f},
      {"a named-by-item model", 7961, true, 51, "Unicórnio", 49},
      {"any other model takes the companion item", 7000, true, 51, "Outro", 49 * 51 / 255.0f},
  };
  for (const MountCase& c : cases) {
    // A type of -1 makes the fake report no mount in use, which sends the box to the companion
    // item worn in slot 8.
    near_.mount.Type = static_cast<int16_t>(c.inUse ? 6658 : -1);
    Wear(8, 6659, c.companionDurability);
    near_.mountModel = c.model;
    text.calls.clear();
    draw.calls.clear();
    box_.Render();
    ASSERT_EQ(text.calls.size(), 1u) << c.name;
    EXPECT_EQ(text.calls[0].text, c.text) << c.name;
    // Centred on the box, unless that would put the name's first letters
    // past the screen's left edge beside which the box stands.
    const int half = text.GetTextExtentPoint(c.text.c_str()).cx / 2;
    // The box is 56 wide from x 2, so its centre is 2 + 28 = 30. A name whose half width is 30 or
    // more is moved right to half + 1, which leaves one unit before the screen's edge.
    EXPECT_EQ(text.calls[0].x, std::max(30, half + 1)) << c.name;
    EXPECT_GT(text.calls[0].x - half, 0) << c.name << ": cut at the screen's edge";
    EXPECT_EQ(text.calls[0].y, 31) << c.name;
    EXPECT_EQ(text.calls[0].alignment, 8) << c.name;
    // Starts at -1, so a bar that is not drawn fails the comparison instead of passing as a width
    // of zero.
    float width = -1;
    for (const kittest::DrawCall& d : draw.calls)
      if (d.kind == "bitmap" && d.texture == 31649) width = d.w;
    EXPECT_NEAR(width, c.barWidth, 0.01f) << c.name;
  }
  // The mount item and the companion item are both still there; the missing model alone takes the
  // bar away.
  near_.mountModel = -1;
  text.calls.clear();
  box_.Render();
  EXPECT_TRUE(text.calls.empty()) << "no companion model: no bar";
}

// The panel's x is worked out again at each Render, its 56 units ending at the nearest neighbour:
// 1024 - 56 = 968 at the edge, 1024 - 128 - 56 = 840 beside the strip, 700 - 56 = 644 beside the
// party list. The strip is still on in the last step, so the party list goes before it.
TEST_F(EnduranceInfoTest, TheClassicLooksDrawTheBarAsSegmentsAndMoveThePanel) {
  look = 1;
  near_.mount.Type = 6658;
  near_.mount.Durability = 128;  // 5 of 10 segments
  near_.mountModel = 7960;
  box_.Render();
  EXPECT_EQ(box_.X(), 1024 - 56);
  int segments = 0;
  // A segment is recognised by its size of 3 by 2. Durability 128 of 255 gives 5.02 of 10, which
  // draws 5.
  for (const kittest::DrawCall& c : draw.calls)
    if (c.kind == "rect" && c.w == 3 && c.h == 2) ++segments;
  EXPECT_EQ(segments, 5);
  EXPECT_EQ(Count("bitmap", 31648), 0);
  near_.compact = true;
  box_.Render();
  EXPECT_EQ(box_.X(), 1024 - 184) << "beside the mini map's compact strip";
  near_.partyMembers = 2;
  near_.partyX = 700;
  box_.Render();
  EXPECT_EQ(box_.X(), 644) << "left of the party list";
}

// The conditions are changed one at a time: first the crow is not out, then all three hold, then
// the class alone is wrong. The bar must go in that last step though the item is worn and the crow
// still out.
TEST_F(EnduranceInfoTest, TheCrowBarNeedsTheCrowItemTheClassAndTheCrowOut) {
  ScopedText crow(1214, "Corvo");
  Wear(1, 6661, 100);
  near_.baseClass = 4;
  box_.Render();
  EXPECT_TRUE(text.calls.empty()) << "the crow is not out";
  near_.crowOut = true;
  box_.Render();
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "Corvo");
  MoveMouse(10, 30);
  EXPECT_FALSE(box_.UpdateMouseEvent()) << "the crow bar takes the mouse";
  near_.baseClass = 1;
  text.calls.clear();
  box_.Render();
  EXPECT_TRUE(text.calls.empty());
}

// The strip takes the last 128 units before the edge, from 896 to 1024. Clicks at 900 and 915 zoom
// by -0.5 and +0.5, and one at 1015 folds or unfolds it. The party list goes to the strip's left
// edge, so to 1024 when folded and back to 896 when open.
TEST_F(EnduranceInfoTest, TheCompactStripZoomsCollapsesAndMovesThePartyList) {
  near_.partyFollows = true;
  // The click must pass through here, or an unseen strip would swallow clicks meant for whatever
  // stands in the corner.
  EXPECT_FALSE(ClickAt(900, 5)) << "no compact strip: the corner is free";
  near_.compact = true;
  EXPECT_TRUE(ClickAt(900, 5));
  EXPECT_TRUE(ClickAt(915, 5));
  EXPECT_EQ(near_.zooms, (std::vector<float>{-0.5f, 0.5f}));
  EXPECT_TRUE(ClickAt(1015, 5));
  EXPECT_TRUE(box_.IsStripCollapsed());
  EXPECT_EQ(near_.partyPlacements.back(), 1024);
  EXPECT_TRUE(ClickAt(1015, 5));
  EXPECT_FALSE(box_.IsStripCollapsed());
  EXPECT_EQ(near_.partyPlacements.back(), 896);
  MoveMouse(950, 10);
  EXPECT_FALSE(box_.UpdateMouseEvent()) << "the strip's top row takes the mouse";
  // The compact flag is still on, so the narrowed view is what frees the corner.
  near_.right = 834;
  EXPECT_FALSE(ClickAt(1015, 5)) << "a side window hides the strip";
}

}  // namespace endurance_info_test
}  // namespace qx::ui::hud
