// The skill icons and the skill bar: sheet and cell by skill id, the dimmed
// sheet of an unusable skill, skill 523 without an icon, the hot-key digit,
// the cooldown cover, the query mode, the bar per HUD look and the skill
// list's slots and previous skill.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/ui/RecordingHotKeyNeighbours.h"
#include "tests/ui/RecordingHudDocumentHost.h"
#include "ui/NewUIManager.h"
#include "ui/hud/HudDocumentHost.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/SkillList.h"
#include "ui/hud/SkillNameTooltip.h"
#include "ui/hud/MainMenu.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/kit/WindowFrame.h"
#include "world/character/ItemAttributes.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::ui::hud {
namespace skill_icon_test {

// An icon cell is 20 by 28 texels of a 256-texel sheet, so the expected texture coordinates are
// column * 20/256 and row * 28/256. Skill 20 at column 3, row 2 gives u = 60/256 and v = 56/256.
constexpr float kCellU = 20.0f / 256.0f;
constexpr float kCellV = 28.0f / 256.0f;

// Base of the icon and skill bar tests. One skill is learned and energy, strength and agility
// stand at 1000, so a skill is refused only for a reason that a test sets up. Drawing goes to the
// recorder `draw`, and the list is built without Create, which means it has no window manager
// behind it.
class SkillIconTest : public hudtest::HudFixture {
 protected:
  SkillIconTest() {
    attr.skill_number = 1;
    attr.energy = attr.strength = attr.dexterity = 1000;
  }
  // The bitmaps drawn.
  std::vector<kittest::DrawCall> Bitmaps() const { return draw.OfKind("bitmap"); }
  CNewUISkillList list;
};

// One row of the sheet table: the skill id, the texture it must draw from and its cell there. The
// name becomes part of the gtest case name, so it may hold only letters, digits and underscores.
struct SheetCase {
  const char* name;
  int id;
  int32_t texture;
  int column, row;
};

class SkillSheetTest : public SkillIconTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SkillSheetTest, DrawsTheCellOfItsSheet) {
  const SheetCase& c = GetParam();
  // RenderSkillIcon takes a position in attr.skills, not a skill id, so the id under test is put
  // at position 0 and that position is drawn.
  attr.skills[0] = c.id;
  list.RenderSkillIcon(0, 100, 200, 20, 28);
  const auto bitmaps = Bitmaps();
  // ASSERT rather than EXPECT, because the lines below index bitmaps[0] and would read past an
  // empty vector.
  ASSERT_EQ(bitmaps.size(), 1u);
  EXPECT_EQ(bitmaps[0].texture, c.texture);
  EXPECT_FLOAT_EQ(bitmaps[0].u, static_cast<float>(c.column) * kCellU);
  EXPECT_FLOAT_EQ(bitmaps[0].v, static_cast<float>(c.row) * kCellV);
  EXPECT_FLOAT_EQ(bitmaps[0].uw, kCellU);
  EXPECT_FLOAT_EQ(bitmaps[0].x, 100);
  EXPECT_FLOAT_EQ(bitmaps[0].h, 28);
}

// On the first sheet the cells run eight to a row from skill 1: skill 20 is index 19, hence column
// 19 % 8 = 3 and row 19 / 8 = 2. The other rows pin ids whose sheet or column does not follow from
// that rule.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillSheetTest,
    ::testing::Values(SheetCase{"FirstSkill", 1, kSkillSheet, 0, 0}, SheetCase{"Skill20", 20, kSkillSheet, 3, 2},
                      SheetCase{"Skill58OnSheet3", 58, kSkillSheet2, 1, 0},
                      SheetCase{"CommandSkill76", 76, kCommandSheet, 4, 0},
                      SheetCase{"PetCommand122", 122, kCommandSheet, 2, 0},
                      SheetCase{"Skill218", 218, kSkillSheet2, 10, 3}, SheetCase{"Skill233", 233, kSkillSheet2, 8, 2},
                      SheetCase{"Skill256", 256, kSkillSheet2, 11, 8}, SheetCase{"Skill300", 300, kSkillSheet3, 4, 3}),
    [](const ::testing::TestParamInfo<SheetCase>& entry) { return std::string(entry.param.name); });

// Runs one usability rule per row and reads the verdict from the sheet the icon is drawn from. The
// two rows that expect kSkillSheet are the counterproof: with the rule satisfied the same call
// must go back to the bright sheet. Skills 60, 62 and 77 have their dimmed picture on
// kNonSkillSheet2.
TEST_F(SkillIconTest, AnUnusableSkillDrawsFromTheDimmedSheet) {
  struct DimCase {
    const char* what;
    int id;
    // Puts the character into the state under test. It runs after the reset at the top of the
    // loop, so a row states only what differs from empty hands, no buffs and agility 1000.
    std::function<void()> setUp;
    int32_t texture;
  };
  const DimCase cases[] = {
      {"skill 55 with empty hands", 55, [] {}, kNonSkillSheet},
      {"skill 51 at agility 600", 51, [this] { attr.dexterity = 600; }, kNonSkillSheet},
      {"a use-type-2 skill under buff 19", 60, [this] { SetSkill(60, 2, 0); hero->Object.Buffs.RegisterBuff(19); },
       kNonSkillSheet2},
      {"skill 77 under buff 82", 77, [this] { hero->Object.Buffs.RegisterBuff(82); }, kNonSkillSheet2},
      {"a siege skill outside a siege", 44, [] {}, kNonSkillSheet},
      {"skill 41 with a staff in the first hand", 41, [this] { attr.equipment[0].Type = 2600; }, kNonSkillSheet},
      {"skill 41 with a sword and a staff", 41,
       [this] { attr.equipment[0].Type = 1, attr.equipment[1].Type = 2600; }, kNonSkillSheet},
      {"skill 41 with a sword", 41, [this] { attr.equipment[0].Type = 1; }, kSkillSheet},
      {"skill 62 without the mount", 62, [] {}, kNonSkillSheet2},
      {"skill 20 with every rule passed", 20, [] {}, kSkillSheet},
  };
  for (const DimCase& c : cases) {
    // Buffs, agility and both hands are put back before each row, otherwise buff 19 or a staff
    // from an earlier row could dim a later icon and hide which rule decided. A new row that
    // changes another attribute needs its reset here too; energy and strength are not restored.
    hero->Object.Buffs.ClearBuffs();
    attr.dexterity = 1000;
    // Type -1 is an empty hand. Zero would not do as a reset, since item types are plain indices.
    attr.equipment[0].Type = attr.equipment[1].Type = -1;
    c.setUp();
    attr.skills[0] = c.id;
    draw.calls.clear();
    list.RenderSkillIcon(0, 0, 0, 20, 28);
    const auto bitmaps = Bitmaps();
    ASSERT_EQ(bitmaps.size(), 1u) << c.what;
    EXPECT_EQ(bitmaps[0].texture, c.texture) << c.what;
  }
}

// The game systems' rules of the skill bar: the fixed energy of skills 30..36
// and 60, the Monk weapon skills and the bow skill 235's ammunition.
TEST_F(SkillIconTest, TheGameSystemsSkillRulesDecideUsability) {
  constexpr int kBow = 1, kArrows = 2, kBolts = 3;
  // The item table is a process-wide singleton. It is cleared before the three test items are
  // entered and again at the end, so that their kinds do not leak into other tests.
  world::CGMItemMng& items = world::CGMItemMng::GetInstance();
  items.Clear();
  // The Kind of an item record is what tells a bow, arrows and bolts apart here. The item types 1
  // to 3 are arbitrary and get their meaning only from these three lines.
  items.GetItemAttribute(kBow).Kind = 8;
  items.GetItemAttribute(kArrows).Kind = 10;
  items.GetItemAttribute(kBolts).Kind = 11;
  struct Case {
    const char* what;
    int id;
    std::function<void()> setUp;
    bool usable;
  };
  // Each threshold or pairing is tested from both sides where it matters: 59 energy refuses skill
  // 31 and 60 allows it, and a bow is refused alone or with bolts but accepted with arrows. Skills
  // 262 and 263 show that the weapon rule depends on the id.
  const Case cases[] = {
      {"skill 31 at 59 energy", 31, [this] { attr.energy = 59; }, false},
      {"skill 31 at 60 energy", 31, [this] { attr.energy = 60; }, true},
      {"skill 60 at 14 energy", 60, [this] { attr.energy = 14; }, false},
      {"skill 262 without a Monk weapon", 262, [] {}, false},
      {"skill 263 needs no Monk weapon", 263, [] {}, true},
      {"skill 235 with a bow alone", 235, [this] { attr.equipment[0].Type = kBow; }, false},
      {"skill 235 with a bow and bolts", 235,
       [this] { attr.equipment[0].Type = kBow, attr.equipment[1].Type = kBolts; }, false},
      {"skill 235 with a bow and arrows", 235,
       [this] { attr.equipment[0].Type = kBow, attr.equipment[1].Type = kArrows; }, true},
  };
  for (const Case& c : cases) {
    // Energy and both hands return to their defaults before a row changes them. Without this the
    // 14 energy of the skill 60 row would still hold for the rows after it.
    attr.energy = 1000;
    attr.equipment[0].Type = attr.equipment[1].Type = -1;
    c.setUp();
    // IsSkillUsable takes the skill id itself, so nothing has to be placed in attr.skills for this
    // check.
    EXPECT_EQ(list.IsSkillUsable(c.id), c.usable) << c.what;
  }
  items.Clear();
}

TEST_F(SkillIconTest, OnlyLooksOneAndTwoTintTheIconByUsability) {
  attr.skills[0] = 55;  // unusable with empty hands
  attr.skills[1] = 20;
  struct TintCase {
    int look, position;
    // The value -1 means that no colour was set before the icon. It cannot be mistaken for a real
    // colour component.
    float green;  // of the last colour set before the icon
  };
  // Look 1 draws the unusable skill 55 with green 0.5 and look 2 the usable skill 20 with 0.9.
  // Looks 6 and 0 draw the same unusable skill without setting a colour first; there the dimmed
  // sheet alone tells the player.
  for (const TintCase& c : {TintCase{1, 0, 0.5f}, TintCase{2, 1, 0.9f}, TintCase{6, 0, -1}, TintCase{0, 0, -1}}) {
    look = c.look;
    draw.calls.clear();
    list.RenderSkillIcon(c.position, 0, 0, 20, 28);
    // Scans up to the first bitmap and keeps the last colour before it, which is the one in force
    // when the icon is drawn. Colours set after the icon, for instance for the cooldown cover,
    // must not count.
    float green = -1;
    for (const auto& call : draw.calls) {
      if (call.kind == "bitmap") break;
      if (call.kind == "setcolor") green = call.g;
    }
    EXPECT_FLOAT_EQ(green, c.green) << "look " << c.look;
  }
}

TEST_F(SkillIconTest, Skill523ShowsOnlyItsDigitAndCooldown) {
  // The third argument is the length of the skill's cooldown. With skill_delay at the same 1000
  // the cover has its full height of 28, which proves that the missing picture does not cut the
  // rest of the drawing short.
  SetSkill(523, 0, 1000);
  attr.skills[4] = 523;
  attr.skill_delay[4] = 1000;
  // Key 7 is given position 4, not skill id 523. The digit shown is the key's number, so 7 is
  // expected, 20 units right of and 20 below the icon's corner at (50, 60).
  list.AssignHotKey(7, 4);
  list.RenderSkillIcon(4, 50, 60, 20, 28);
  EXPECT_TRUE(Bitmaps().empty());
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(numbers[0].value, 7);
  EXPECT_FLOAT_EQ(numbers[0].x, 70);
  EXPECT_FLOAT_EQ(numbers[0].y, 80);
  const auto rects = draw.OfKind("rect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].h, 28) << "a remaining value equal to the length covers the whole icon";
  SkillIconCell cell;
  EXPECT_FALSE(list.GetSkillIconTexture(4, false, cell)) << "its query reports nothing";
}

// The cover's height is the icon's height times remaining / length, and it is anchored at the
// bottom. With 500 of 2000 left it is 28 * 0.25 = 7 high and starts at 100 + 28 - 7 = 121, so the
// cover sinks as the cooldown runs out.
TEST_F(SkillIconTest, TheCooldownCoversTheLowerPartOfTheIcon) {
  SetSkill(20, 0, 2000);
  attr.skills[0] = 20;
  struct CoolCase {
    int remaining;
    float height;
  };
  for (const CoolCase& c : {CoolCase{0, 0}, CoolCase{500, 7}, CoolCase{2000, 28}}) {
    draw.calls.clear();
    attr.skill_delay[0] = c.remaining;
    list.RenderSkillIcon(0, 10, 100, 20, 28);
    const auto rects = draw.OfKind("rect");
    // With no time left there must be no rectangle at all, not one of height zero, so this row
    // leaves before the checks that index rects[0].
    if (c.height == 0) {
      EXPECT_TRUE(rects.empty());
      continue;
    }
    ASSERT_EQ(rects.size(), 1u) << c.remaining;
    EXPECT_FLOAT_EQ(rects[0].h, c.height);
    EXPECT_FLOAT_EQ(rects[0].y, 100 + 28 - c.height);
  }
}

TEST_F(SkillIconTest, TheDigitIsTheFirstSlotHoldingThePositionWhenAsked) {
  attr.skills[2] = 20;
  list.AssignHotKey(3, 2);
  // The last argument asks for the hot-key digit. `numbers` is not cleared between the two calls,
  // which works because the first must leave it empty; the single entry afterwards therefore
  // belongs to the second call.
  list.RenderSkillIcon(2, 0, 0, 20, 28, false);
  EXPECT_TRUE(numbers.empty());
  list.RenderSkillIcon(2, 0, 0, 20, 28, true);
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(numbers[0].value, 3);
}

// GetSkillIconTexture answers which sheet and cell an icon would use, for a caller that draws it
// by other means. It returns false when the position has no icon to show, and it must not issue a
// draw call.
TEST_F(SkillIconTest, QueryModeReportsTheSheetWithoutDrawing) {
  attr.skills[0] = 55;  // unusable with empty hands
  SkillIconCell cell;
  ASSERT_TRUE(list.GetSkillIconTexture(0, false, cell));
  EXPECT_EQ(cell.texture, kNonSkillSheet);
  EXPECT_TRUE(cell.disabled);
  // forceEnabled changes only the sheet. The disabled flag still reports the skill as unusable, so
  // the caller can dim the bright picture itself. The cell is the same on both sheets: skill 55 is
  // index 54, hence column 54 % 8 = 6 and row 54 / 8 = 6.
  ASSERT_TRUE(list.GetSkillIconTexture(0, true, cell));
  EXPECT_EQ(cell.texture, kSkillSheet) << "forceEnabled reports the enabled sheet";
  EXPECT_TRUE(cell.disabled);
  EXPECT_FLOAT_EQ(cell.u, 6 * kCellU);
  EXPECT_FLOAT_EQ(cell.v, 6 * kCellV);
  EXPECT_TRUE(draw.calls.empty());
  // Position 150 lies past the listed positions 0 to 149, so this is the bound check, while
  // position 1 is in range but holds no skill.
  EXPECT_FALSE(list.GetSkillIconTexture(150, false, cell));
  EXPECT_FALSE(list.GetSkillIconTexture(1, false, cell)) << "an empty position";
}

// Places three skills on keys 1, 2 and 0 and compares where their icons land in each look. Key 0
// counts as the last key of the second bank, so it tells the two banks apart.
TEST_F(SkillIconTest, TheSkillBarDrawsTheShownBankPerLook) {
  attr.skill_number = 3;
  attr.skills[0] = 19, attr.skills[1] = 20, attr.skills[2] = 21;
  list.AssignHotKey(1, 0);
  list.AssignHotKey(2, 1);
  list.AssignHotKey(0, 2);
  hero->CurrentSkillSlot = 0;
  const HudMetrics& m = CurrentHudMetrics();
  struct BarCase {
    int look;
    bool secondBank;
    std::vector<std::pair<float, float>> icons;  // x, y of each icon, current skill last
  };
  const float x0 = (client::GetScreenWidth() - 640) / 2, h = client::GetScreenHeight();
  // In look 6 the slots lie 65 art units apart: key 1 at 291, key 2 at 356, and key 0 as fifth
  // slot of the second bank at 291 + 65 * 4 = 551. Look 0 steps by 32 units and look 3 by 22. Look
  // 1 shows the current skill alone, so it has a single icon.
  const BarCase cases[] = {
      {6, false, {{m.ArtX(291) + 1, m.ArtY(97) + 1}, {m.ArtX(356) + 1, m.ArtY(97) + 1}, {m.ArtX(617) + 1, m.ArtY(97) + 1}}},
      {6, true, {{m.ArtX(291 + 65 * 4) + 1, m.ArtY(97) + 1}, {m.ArtX(617) + 1, m.ArtY(97) + 1}}},
      {0, false, {{x0 + 222 + 6, h - 49 + 6}, {x0 + 254 + 6, h - 49 + 6}, {x0 + 392, h - 43}}},
      {3, false, {{x0 + 331.5f + 3, h - 35}, {x0 + 353.5f + 3, h - 35}, {x0 + 308, h - 35}}},
      {1, false, {{x0 + 310, h + 448 - 480}}},
  };
  for (const BarCase& c : cases) {
    look = c.look;
    list.SetSecondBank(c.secondBank);
    draw.calls.clear();
    list.RenderSkillBar();
    std::vector<kittest::DrawCall> icons;
    // The bar may draw other pictures besides the skills, so only those from the skill sheet are
    // counted. This relies on skills 19 to 21 being usable here; a refused skill would come from
    // the dimmed sheet and be missed.
    for (const auto& b : Bitmaps())
      if (b.texture == kSkillSheet) icons.push_back(b);
    ASSERT_EQ(icons.size(), c.icons.size()) << "look " << c.look << (c.secondBank ? " second bank" : "");
    for (size_t i = 0; i < icons.size(); ++i) {
      EXPECT_FLOAT_EQ(icons[i].x, c.icons[i].first) << "look " << c.look << " icon " << i;
      EXPECT_FLOAT_EQ(icons[i].y, c.icons[i].second) << "look " << c.look << " icon " << i;
    }
  }
  attr.skill_number = 0;
  draw.calls.clear();
  list.RenderSkillBar();
  EXPECT_TRUE(draw.calls.empty()) << "no skills, no bar";
}

TEST_F(SkillIconTest, HotKeysMoveAndTheCurrentSkillFollows) {
  attr.skills[0] = 19, attr.skills[1] = 20;
  list.AssignHotKey(1, 1);
  // Giving position 1 to key 4 takes it off key 1, which then reads -1, the value of an empty key.
  list.AssignHotKey(4, 1);
  EXPECT_EQ(list.GetHotKey(1), -1) << "a position sits on one slot only";
  EXPECT_EQ(list.GetHotKey(4), 1);
  list.UseHotKey(4);
  EXPECT_EQ(hero->CurrentSkillSlot, 1);
  // The previous skill is remembered as a skill id: position 0 held skill 19, so the answer is 19
  // and not 0.
  EXPECT_EQ(list.GetPreviousSkill(), 19);
  list.UseHotKey(5);  // empty
  EXPECT_EQ(hero->CurrentSkillSlot, 1);
  // The bank that holds the current skill shows.
  list.AssignHotKey(8, 1);
  // Position 1 has just moved from key 4 to key 8. Keys 6 to 9 and 0 form the second bank, and
  // Update turns the bar to it because the current skill now sits there.
  list.Update();
  EXPECT_TRUE(list.IsSecondBank());
  // A pet command without a dark spirit falls back to position 0.
  hero->CurrentSkillSlot = 121;
  // Positions 120 to 123 stand for the pet commands. Update checks the current one each time it
  // runs, so losing the pet cannot leave an unusable command selected.
  list.Update();
  EXPECT_EQ(hero->CurrentSkillSlot, 0);
}

// Ids above 255 do not fit in one byte: kept in eight bits, 256 would come back as 0 and 600 as
// 88. The list of ids straddles that border, and the second half checks the same for the id that
// UseHotKey stores.
TEST_F(SkillIconTest, ThePreviousSkillKeepsTheWholeId) {
  for (int id : {6, 255, 256, 523, 649}) {
    list.SetPreviousSkill(id);
    EXPECT_EQ(list.GetPreviousSkill(), id);
  }
  attr.skills[0] = 600, attr.skills[1] = 20;
  list.AssignHotKey(2, 1);
  list.UseHotKey(2);
  EXPECT_EQ(list.GetPreviousSkill(), 600);
}

TEST_F(SkillIconTest, DigitsChooseShiftDigitsChoosePetCommandsAndCtrlDigitsAssign) {
  // One frame of keyboard input and the whole state expected after it. Slots 1, 2, 6, 5 and 9 sit
  // on keys 1, 2, 6, 7 and 0 at the start, while keys 3, 4, 5, 8 and 9 are empty.
  struct Case {
    const char* name;
    std::vector<int> pressed;  // this frame
    std::vector<int> held;
    int hoverState;
    bool listOpen;
    int current;      // the current skill slot afterwards
    bool passesOn;    // the key event goes on to the windows below
    int key3, key7;   // the slots on keys 3 and 7 afterwards
    bool listOpenAfter;
  };
  constexpr int kCtrl = 0x11, kShift = 0x10, kEscape = 0x1B;
  // Plain digits choose a skill and still return true, so windows below see the key. Shift+2
  // chooses position 120 + 2 - 1 = 121 although key 2 holds position 2, and it is consumed. Ctrl+3
  // moves the hovered position 5 from key 7 to key 3, which is why key 7 ends at -1; with nothing
  // hovered it changes nothing.
  const Case cases[] = {
      {"Digit2", {'2'}, {}, 0, false, 2, true, -1, 5, false},
      {"EmptyKey4", {'4'}, {}, 0, false, 0, true, -1, 5, false},
      {"OneAndSixTheLastStays", {'1', '6'}, {}, 0, false, 6, true, -1, 5, false},
      {"Digit0IsKey0", {'0'}, {}, 0, false, 9, true, -1, 5, false},
      {"ShiftTwoAPetCommandAfterKey2", {'2'}, {kShift}, 0, false, 121, false, -1, 5, false},
      {"ShiftFiveIsNoPetCommand", {'5'}, {kShift}, 0, false, 0, true, -1, 5, false},
      {"CtrlThreeOverAListedSkillMovesIt", {'3'}, {kCtrl}, 5, false, 0, false, 5, -1, false},
      {"CtrlThreeWithoutAHoveredSkill", {'3'}, {kCtrl}, 0, false, 0, true, -1, 5, false},
      {"EscapeClosesTheOpenList", {kEscape}, {}, 0, true, 0, false, -1, 5, false},
      {"EscapeWithTheListShut", {kEscape}, {}, 0, false, 0, true, -1, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int slot = 0; slot < 10; ++slot) attr.skills[slot] = 1 + slot;
    // Clearing all ten keys first matters because the Ctrl+3 row rearranges them, and the expected
    // values of keys 3 and 7 assume the same starting layout for each row.
    for (int key = 0; key < 10; ++key) list.AssignHotKey(key, -1);
    list.AssignHotKey(1, 1);
    list.AssignHotKey(2, 2);
    list.AssignHotKey(6, 6);
    list.AssignHotKey(7, 5);
    list.AssignHotKey(0, 9);
    hero->CurrentSkillSlot = 0;
    list.SetListOpen(c.listOpen);
    // Position 5 is set as the hovered one in each row, and only the hover state differs: 5 means
    // the mouse is over a cell of the list, 0 over nothing. Ctrl with a digit must look at the
    // state and not just at the remembered position.
    list.SetHoveredSkill(5, c.hoverState);
    GetKeyStateTable().fill(kKeyNone);
    // A modifier counts as held, a digit as pressed in this frame. The table is shared by the key
    // code, so it is emptied before a row is entered and again after the last one.
    for (const int vk : c.held) GetKeyStateTable()[static_cast<size_t>(vk)] = kKeyRepeat;
    for (const int vk : c.pressed) GetKeyStateTable()[static_cast<size_t>(vk)] = kKeyPress;
    EXPECT_EQ(list.UpdateKeyEvent(), c.passesOn);
    EXPECT_EQ(hero->CurrentSkillSlot, c.current);
    EXPECT_EQ(list.GetHotKey(3), c.key3);
    EXPECT_EQ(list.GetHotKey(7), c.key7);
    EXPECT_EQ(list.IsListOpen(), c.listOpenAfter);
  }
  GetKeyStateTable().fill(kKeyNone);
}

// While the chat line has the focus a digit is text. The list must pass it on and leave the
// current skill alone; the same key state then chooses position 2 once the focus is gone, which
// shows that the focus alone made the difference.
TEST_F(SkillIconTest, DigitsTypedIntoTheChatLineChooseNoSkill) {
  hudtest::RecordingHotKeyNeighbours near;
  near.chatFocus = true;
  for (int slot = 0; slot < 10; ++slot) attr.skills[slot] = 1 + slot;
  list.AssignHotKey(2, 2);
  hero->CurrentSkillSlot = 0;
  GetKeyStateTable().fill(kKeyNone);
  GetKeyStateTable()['2'] = kKeyPress;
  EXPECT_TRUE(list.UpdateKeyEvent());
  EXPECT_EQ(hero->CurrentSkillSlot, 0);
  near.chatFocus = false;
  list.UpdateKeyEvent();
  EXPECT_EQ(hero->CurrentSkillSlot, 2) << "out of the chat line the digit chooses again";
  GetKeyStateTable().fill(kKeyNone);
}

// Walks the mouse through one complete click, frame by frame, in each look that has clickable
// hot-key slots. UpdateMouseEvent returns true when the mouse is left to the windows below and
// false when the list has taken it.
TEST_F(SkillIconTest, AClickOnAHotKeySlotChoosesItsSkillAndTheButtonOpensTheList) {
  for (const int hudLook : {6, 0, 3}) {
    SCOPED_TRACE(hudLook);
    look = hudLook;
    // The look 6 positions come from the metrics, so these must be refreshed after the look
    // changes and before any position is computed from them.
    RefreshHudMetrics();
    attr.skill_number = 2;
    attr.skills[0] = 19, attr.skills[1] = 20;
    list.AssignHotKey(1, 0);
    list.AssignHotKey(2, 1);
    // The previous look ends with the list open and position 1 current, so both are put back
    // before the next one.
    list.SetListOpen(false);
    hero->CurrentSkillSlot = 0;
    const HudMetrics& m = CurrentHudMetrics();
    const float x0 = ClassicFrameX(), h = 768.0f;
    // The centre of the second slot (key 2) and of the current-skill button.
    float slotX = x0 + 222 + 32 + 16, slotY = h - 49 + 19, buttonX = x0 + 385 + 16, buttonY = h - 49 + 19;
    if (hudLook == 6) {
      slotX = m.ArtX(291.0f + 65.0f) + m.skillSlotWidth / 2, slotY = m.ArtY(97.0f) + m.skillSlotHeight / 2;
      buttonX = m.ArtX(617.0f) + m.skillSlotWidth / 2, buttonY = slotY;
    } else if (hudLook == 3) {
      slotX = x0 + 331.5f + 22 + 11, slotY = h - 38 + 13, buttonX = x0 + 305 + 11, buttonY = slotY;
    }
    // Hovering shows the key's tooltip; the press holds; the release chooses.
    MoveMouse(slotX, slotY);
    LeftFrame(false);
    EXPECT_TRUE(list.UpdateMouseEvent());
    EXPECT_TRUE(list.TooltipDue());
    EXPECT_EQ(list.TooltipSkill(), 1);
    // Two frames with the button down: the first is the press, the second the hold, in which the
    // hover state becomes 4. The skill changes only in the frame that releases the button, so a
    // single down frame would not cover the held state.
    LeftFrame(true);
    list.UpdateMouseEvent();
    LeftFrame(true);
    EXPECT_FALSE(list.UpdateMouseEvent());
    EXPECT_EQ(list.HoverState(), 4);
    LeftFrame(false);
    EXPECT_FALSE(list.UpdateMouseEvent());
    EXPECT_EQ(hero->CurrentSkillSlot, 1);
    EXPECT_EQ(list.GetPreviousSkill(), 19);
    // The current-skill button opens the list, and again shuts it.
    MoveMouse(buttonX, buttonY);
    LeftFrame(false);
    EXPECT_TRUE(list.UpdateMouseEvent());
    // The button toggles on the release too, so a full click is needed. Hovering it alone, as in
    // the line above, leaves the mouse to the others.
    EXPECT_FALSE(ClickThrough(buttonX, buttonY, [this] { return list.UpdateMouseEvent(); }));
    EXPECT_TRUE(list.IsListOpen());
    // Away from the bar the mouse passes on.
    MoveMouse(10, 10);
    LeftFrame(false);
    EXPECT_TRUE(list.UpdateMouseEvent());
    EXPECT_EQ(list.HoverState(), 0);
  }
  // Buff 98 shuts the list and takes nothing.
  hero->Object.Buffs.RegisterBuff(98);
  EXPECT_TRUE(list.UpdateMouseEvent());
  EXPECT_FALSE(list.IsListOpen());
}

// Checks that a click on a cell selects the position the cell stands for and not the cell's
// number. Skipping the empty slot 2 makes the two differ: the third cell holds position 3.
TEST_F(SkillIconTest, AClickOnACellOfTheOpenListChoosesItsSkillAndShutsTheList) {
  // Slots 0, 1 and 3 are listed (slot 2 is empty, slot 4 a summon): slot 3 is the third cell (k = 2).
  struct Case {
    int look;
    float cellX, cellY;  // the third cell's corner, from the list's layout rule
  };
  const float x0 = ClassicFrameX(), h = 768.0f;
  // Cells are laid out alternately around a centre: the first to its right, the second to its
  // left, the third right of the first. A cell is 32 wide, hence the + 32 for the third one in
  // each look.
  const Case cases[] = {
      {1, x0 + 320 + 32, h - 110},              // even cells right of the centre, first row at H - 110
      {0, x0 + 385 + 32, h - 480 + 390},        // around GetHudLeft(385)
      {3, x0 + 335 + 32, h - 480 + 365},        // around GetHudLeft(335)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look);
    look = c.look;
    RefreshHudMetrics();
    attr.skill_number = 4;
    attr.skills[0] = 19, attr.skills[1] = 20, attr.skills[2] = 0, attr.skills[3] = 21, attr.skills[4] = 68;
    for (int key = 0; key < 10; ++key) list.AssignHotKey(key, -1);
    hero->CurrentSkillSlot = 0;
    list.SetListOpen(true);
    // A point inside the cell, about its middle, so that a small change of the cell's size does
    // not move the mouse onto a neighbour.
    MoveMouse(c.cellX + 16, c.cellY + 18);
    LeftFrame(false);
    EXPECT_FALSE(list.UpdateMouseEvent()) << "a cell takes the mouse";
    EXPECT_EQ(list.HoverState(), 5);
    EXPECT_EQ(list.TooltipSkill(), 3);
    LeftFrame(true);
    list.UpdateMouseEvent();
    LeftFrame(true);
    EXPECT_FALSE(list.UpdateMouseEvent());
    // State 6 is the button held on a list cell, as 4 is for a hot-key slot. The choice is made on
    // release, which also shuts the list, so it has to be opened again for the check beside the
    // cells.
    EXPECT_EQ(list.HoverState(), 6);
    LeftFrame(false);
    EXPECT_FALSE(list.UpdateMouseEvent());
    EXPECT_EQ(hero->CurrentSkillSlot, 3);
    EXPECT_EQ(list.GetPreviousSkill(), 19);
    EXPECT_FALSE(list.IsListOpen());
    // Between the cells the mouse passes on.
    list.SetListOpen(true);
    MoveMouse(10, 10);
    LeftFrame(false);
    EXPECT_TRUE(list.UpdateMouseEvent());
  }
}

// The look-6 panel with skills 19 and 20 in slots 0 and 1: its first cells
// lie at (px + 13, py + 64) and (px + 41, py + 64), its hot-key row at
// (px + 23 + 30 c, py + 196).
class SkillPanelTest : public SkillIconTest {
 protected:
  // The look and its metrics are settled before PanelOrigin fills px and py through its reference
  // parameters; the tests build their mouse points and expected positions on these two. The keys
  // are emptied, so a test sees only the assignments it makes itself.
  SkillPanelTest() {
    look = 6;
    RefreshHudMetrics();
    attr.skill_number = 2;
    attr.skills[0] = 19, attr.skills[1] = 20;
    for (int key = 0; key < 10; ++key) list.AssignHotKey(key, -1);
    hero->CurrentSkillSlot = 0;
    list.SetListOpen(true);
    CNewUISkillList::PanelOrigin(px, py);
  }
  // A frame of the mouse at (x, y) with the left button down or up.
  bool Frame(float x, float y, bool down) {
    MoveMouse(x, y);
    LeftFrame(down);
    return list.UpdateMouseEvent();
  }
  float px = 0, py = 0;
};

// The same press can end as a choice or as a drag. Up to four units of movement the release
// chooses the skill; beyond that it is a drag, which can only fill a key and leaves the current
// skill as it was.
TEST_F(SkillPanelTest, ADragPastFourUnitsPutsTheSkillOnAKeyAndAShorterOneChoosesIt) {
  struct Case {
    const char* name;
    float moveBy;  // the mouse's way right of the press before the release
    bool overTheKeyRow;
    int current, key3;
  };
  // The last row moves by 5 and lets go at that point, away from the key row. It expects neither a
  // new current skill nor an assignment, so a started drag does not turn back into a click.
  const Case cases[] = {
      {"StillAtThePress", 0, false, 1, -1},
      {"FourUnitsIsNoDrag", 4, false, 1, -1},
      {"FiveUnitsDragsOntoKey3", 5, true, 0, 1},
      {"ADragDroppedBesideTheRowAssignsNothing", 5, false, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The keys and the current skill are restored per row, since the first rows choose position 1
    // and the third puts it on key 3.
    for (int key = 0; key < 10; ++key) list.AssignHotKey(key, -1);
    hero->CurrentSkillSlot = 0;
    const float cellX = px + 41 + 10, cellY = py + 64 + 10;
    EXPECT_FALSE(Frame(cellX, cellY, true)) << "the press on a cell starts a drag";
    EXPECT_EQ(list.DraggedSkill(), 1);
    EXPECT_FALSE(Frame(cellX + c.moveBy, cellY, true));
    // The limit is strict: a way of exactly 4 is no drag, 5 is one. DraggedSkill is set from the
    // press on, so DragStarted is what tells the two apart.
    EXPECT_EQ(list.DragStarted(), c.moveBy > 4);
    // Key 3 is the third cell of the row.
    const float dropX = c.overTheKeyRow ? px + 23 + 60 + 5 : cellX + c.moveBy;
    const float dropY = c.overTheKeyRow ? py + 196 + 5 : cellY;
    EXPECT_FALSE(Frame(dropX, dropY, false));
    EXPECT_EQ(list.DraggedSkill(), -1);
    EXPECT_EQ(hero->CurrentSkillSlot, c.current);
    EXPECT_EQ(list.GetHotKey(3), c.key3);
  }
}

// Compares the exact draw positions, in drawing order: first the cells of the page, then the
// hot-key row. An icon sits 2 units right of and 1 below its cell's corner; key 2 is the second
// cell of the row, so its icon is at px + 23 + 30 + 2.
TEST_F(SkillPanelTest, TheOpenPanelDrawsItsSkillsInItsCellsAndTheKeysOfItsHotKeyRow) {
  list.AssignHotKey(2, 1);
  list.Render();
  std::vector<std::pair<float, float>> icons, shortcuts;
  // Sorts the bitmaps by texture: the pictures at the height of the shortcut row are buttons, the
  // frame's own textures are left out and whatever remains must be a skill icon. A new decoration
  // with another texture would therefore show up as an extra icon.
  for (const kittest::DrawCall& call : Bitmaps()) {
    if (call.texture == kMainMenuTexture && call.y == py + 244)
      shortcuts.emplace_back(call.x, call.y);
    else if (call.texture != kWindowFramePanelTexture && call.texture != kWindowFrameMenuTexture)
      icons.emplace_back(call.x, call.y);
  }
  const std::vector<std::pair<float, float>> expected{
      {px + 13 + 2, py + 64 + 1}, {px + 41 + 2, py + 64 + 1}, {px + 25 + 30, py + 197}};  // cells 0, 1; key 2
  EXPECT_EQ(icons, expected);
  EXPECT_EQ(shortcuts, (std::vector<std::pair<float, float>>{{px + 156, py + 244}}))
      << "without the master tree feature only the soul point button";
  draw.calls.clear();
  list.SetListOpen(false);
  list.Render();
  EXPECT_TRUE(Bitmaps().empty()) << "a shut panel draws nothing";
}

// The texts of the drawn panel: (text, x, y, colour).
std::vector<std::tuple<std::string, int, int, uint32_t>> PanelTexts(const kittest::FixedAdvanceText& text) {
  std::vector<std::tuple<std::string, int, int, uint32_t>> texts;
  for (const kittest::TextCall& c : text.calls) texts.emplace_back(c.text, c.x, c.y, c.textColor);
  return texts;
}

// Checks the panel's texts in the order they are written: title, hint, tabs, the message of an
// empty tab, page line, arrows, then the five key numbers. An arrow is gold when there is
// something to turn to and grey otherwise, so with a single page both page arrows are grey.
TEST_F(SkillPanelTest, ThePanelWritesItsHintTabsPageAndKeyNumbersInTheirStateColours) {
  const uint32_t active = HudColor(255, 210, 120, 255), dim = HudColor(150, 150, 160, 255);
  const uint32_t gold = HudColor(230, 180, 90, 255), grey = HudColor(90, 90, 90, 255);
  const int x = static_cast<int>(px), y = static_cast<int>(py);
  const struct {
    const char* name;
    int tab, keyRow;
    std::vector<std::tuple<std::string, int, int, uint32_t>> expected;  // after the hint
    const char* keys;  // the numbers under the five hot-key cells
  } kCases[] = {
      {"the skills' tab, first key row",
       0,
       0,
       {{"NORMAL", x + 14, y + 45, active},
        {"SPECIAL", x + 101, y + 45, dim},
        {"1 / 1", x + 75, y + 167, HudColor(180, 180, 190, 255)},
        {"<", x + 59, y + 167, grey},
        {">", x + 119, y + 167, grey},
        {"<", x + 11, y + 204, grey},
        {">", x + 167, y + 204, gold}},
       "12345"},
      {"the pet tab without a dark spirit, second key row",
       1,
       1,
       {{"NORMAL", x + 14, y + 45, dim},
        {"SPECIAL", x + 101, y + 45, active},
        {"Sem pet com comandos", x + 8, y + 104, dim},
        {"1 / 1", x + 75, y + 167, HudColor(180, 180, 190, 255)},
        {"<", x + 59, y + 167, grey},
        {">", x + 119, y + 167, grey},
        {"<", x + 11, y + 204, gold},
        {">", x + 167, y + 204, grey}},
       "67890"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    list.SetPanelTab(c.tab);
    list.SetPanelKeyRow(c.keyRow);
    text.calls.clear();
    // The mouse is kept outside the panel so that no hover colour or tooltip text mixes with the
    // expected ones.
    MoveMouse(5, 5);
    list.RenderPanel();
    auto texts = PanelTexts(text);
    // The title and the hint are read by index and then erased, so fewer than two texts must stop
    // the test here.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(std::get<0>(texts[0]), "SKILL") << "the frame's title";
    EXPECT_EQ(texts[1], std::make_tuple(std::string("Arraste e solte skills nos slots"), x + 8, y + 25,
                                        HudColor(215, 215, 225, 255)));
    texts.erase(texts.begin(), texts.begin() + 2);
    auto expected = c.expected;
    // The numbers stand under their cells, 30 units apart. The second row reads 6, 7, 8, 9, 0
    // since key 0 comes last.
    for (int j = 0; j < 5; ++j)
      expected.emplace_back(std::string(1, c.keys[j]), x + 23 + 30 * j, y + 229, HudColor(170, 170, 180, 255));
    EXPECT_EQ(texts, expected);
  }
  // An empty skills' tab.
  for (int p = 0; p < 150; ++p) attr.skills[p] = 0;
  list.SetPanelTab(0);
  text.calls.clear();
  list.RenderPanel();
  // Index 4 follows the title, the hint and the two tabs, which is the place where the message of
  // an empty tab is written.
  EXPECT_EQ(std::get<0>(PanelTexts(text)[4]), "Nenhuma skill");
}

TEST_F(SkillPanelTest, TheCellFramesTakeTheirStateColoursAndTheHoveredButtonsTheirTooltips) {
  std::vector<std::string> tooltips;
  // Replaces the function that draws a boxed tooltip, so that its text is recorded instead. The
  // position is ignored; only which tooltip appears is of interest.
  GetKitNeighbourHooks().boxedText = [&tooltips](int, int, const char* t) { tooltips.push_back(t); };
  // The frame colour of the 26 x 32 rectangle drawn at (x - 1, y - 1).
  const auto frameColour = [this](float x, float y) {
    std::array<float, 3> colour{-1, -1, -1};
    float r = 0, g = 0, b = 0;
    for (const kittest::DrawCall& call : draw.calls) {
      if (call.kind == "setcolor") r = call.r, g = call.g, b = call.b;
      if (call.kind == "rect" && call.x == x - 1 && call.y == y - 1 && call.w == 26) colour = {r, g, b};
    }
    return colour;
  };
  const std::array<float, 3> current{0.95f, 0.72f, 0.25f}, hot{0.55f, 0.75f, 1}, plain{0.3f, 0.38f, 0.5f};
  // Position 1 sits both in the second cell and on key 1. Hovering the key cell must light only
  // that one and leave the panel cell plain, although both show the same skill.
  list.AssignHotKey(1, 1);
  const struct {
    const char* name;
    float mouseX, mouseY;
    std::array<float, 3> cell0, cell1, cell2, key0;
    std::vector<std::string> tooltips;
  } kCases[] = {
      {"nothing hovered", 5, 5, current, plain, plain, plain, {}},
      {"the second cell", px + 41 + 5, py + 64 + 5, current, hot, plain, plain, {}},
      {"an empty cell", px + 69 + 5, py + 64 + 5, current, plain, hot, plain, {}},
      {"a filled key cell", px + 23 + 5, py + 196 + 5, current, plain, plain, hot,
       {"Clique direito: limpar o atalho"}},
      {"the soul point button", px + 156 + 5, py + 244 + 5, current, plain, plain, plain, {"Soul Points (S)"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    draw.calls.clear();
    tooltips.clear();
    // Tooltips are queued during RenderPanel and drawn later, above the rest. The queue is emptied
    // before the row and run after the panel is drawn; without the run no tooltip would reach the
    // recording hook.
    ClearDeferredDraws();
    MoveMouse(c.mouseX, c.mouseY);
    list.RenderPanel();
    RunDeferredDraws();
    EXPECT_EQ(frameColour(px + 13, py + 64), c.cell0);
    EXPECT_EQ(frameColour(px + 41, py + 64), c.cell1);
    EXPECT_EQ(frameColour(px + 69, py + 64), c.cell2);
    EXPECT_EQ(frameColour(px + 23, py + 196), c.key0);
    EXPECT_EQ(tooltips, c.tooltips);
  }
}

// Checks the paging arithmetic. The number of pages is the listed skills divided by 18, rounded up
// and at least 1: 40 skills make 3 pages, the last one holding 40 - 36 = 4 cells.
TEST_F(SkillPanelTest, APageHoldsEighteenCellsAndThePageIsClampedToTheList) {
  // Skills that never list: id 0, 67..72, the pet commands 120..123 on tab 0,
  // and use types 1 and 3.
  SetSkill(30, 1, 0);
  SetSkill(31, 3, 0);
  for (int p = 0; p < 150; ++p) attr.skills[p] = 0;
  const int unlisted[] = {67, 70, 72, 120, 123, 30, 31};
  // Positions 0 to 6 are filled with skills that must be skipped. If one of them were listed, the
  // cell counts would rise and the first cell's slot would no longer be 10.
  for (size_t i = 0; i < std::size(unlisted); ++i) attr.skills[i] = static_cast<uint16_t>(unlisted[i]);
  const struct {
    const char* name;
    int listed;  // skills 19 from position 10 on
    int tab, page;
    int pages, shownPage, cells;
  } kCases[] = {
      {"no listable skill: one page", 0, 0, 0, 1, 0, 0},
      {"eighteen fill one page", 18, 0, 0, 1, 0, 18},
      {"nineteen make a second page of one", 19, 0, 1, 2, 1, 1},
      {"a page past the end is lowered", 40, 0, 9, 3, 2, 4},
      {"a negative page is raised", 40, 0, -3, 3, 0, 18},
      {"the pet tab without a dark spirit is empty", 40, 1, 0, 1, 0, 0},
  };
  for (const auto& c : kCases) {
    for (int p = 10; p < 150; ++p) attr.skills[p] = p < 10 + c.listed ? 19 : 0;
    list.SetPanelTab(c.tab);
    list.SetPanelPage(c.page);
    std::vector<CNewUISkillList::PanelCell> cells;
    int pages = 0;
    // CollectPanelPage also corrects the stored page, so PanelPage is read only afterwards: 9
    // becomes 2 and -3 becomes 0 once the number of pages is known.
    list.CollectPanelPage(cells, pages);
    EXPECT_EQ(pages, c.pages) << c.name;
    EXPECT_EQ(list.PanelPage(), c.shownPage) << c.name;
    ASSERT_EQ(cells.size(), static_cast<size_t>(c.cells)) << c.name;
    if (cells.empty()) continue;
    // Each page starts 18 listed skills further on. Page 2 therefore begins with position 10 + 36
    // = 46, showing that a cell carries its position and not its index on the page.
    EXPECT_EQ(cells[0].slot, 10 + 18 * c.shownPage) << c.name;
    EXPECT_FLOAT_EQ(cells[0].x, px + 13) << c.name;
    EXPECT_FLOAT_EQ(cells[0].y, py + 64) << c.name;
    // A row has six cells, so cell 7 is in column 1 of row 1, one step of 28 to the right and one
    // of 34 down. The short last page has no such cell and is skipped.
    if (cells.size() >= 8) {
      EXPECT_FLOAT_EQ(cells[7].x, px + 13 + 28) << c.name << ": cell 7 is the second of row 1";
      EXPECT_FLOAT_EQ(cells[7].y, py + 64 + 34) << c.name;
    }
  }
}

// The value arrives from the HTML document as text, so it has to be a whole number within the
// listed positions and come with a click, kind 0. The expected 0 is the position set before each
// row and means that the event was dropped.
TEST_F(SkillPanelTest, TheDocumentsChosenSkillIsTakenOnlyWithinTheListedSlots) {
  struct Case {
    const char* value;
    int kind;
    int current;
  };
  const Case cases[] = {
      {"1", 0, 1},    // slot 1 becomes current
      {"150", 0, 0},  // past the listed slots
      {"-1", 0, 0},
      {"1x", 0, 0},   // not a whole number
      {"%n", 0, 0},
      {"", 0, 0},
      {"1", 2, 0},    // not a click
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    hero->CurrentSkillSlot = 0;
    // OnSkillPanelEvent only records the request and Update carries it out. Both calls are needed,
    // and a check between them would still see the old state.
    list.OnSkillPanelEvent("skill_cell", c.value, c.kind);
    list.Update();
    EXPECT_EQ(hero->CurrentSkillSlot, c.current);
  }
  // The accepted first row has closed the panel, so it is opened again before the close request is
  // tried.
  list.SetListOpen(true);
  list.OnSkillPanelEvent("skill_panel_close", "", 0);
  EXPECT_TRUE(list.IsListOpen()) << "the request waits for the frame";
  list.Update();
  EXPECT_FALSE(list.IsListOpen());
}

TEST_F(SkillPanelTest, AChosenSkillBecomesCurrentAndClosesThePanel) {
  hero->CurrentSkillSlot = 0;
  list.OnSkillPanelEvent("skill_cell", "1", 0);
  list.Update();
  EXPECT_EQ(hero->CurrentSkillSlot, 1);
  EXPECT_FALSE(list.IsListOpen());
  // Exactly one sound is played for the choice. The recorder is read before the second event, so
  // the dropped one is not covered by this line.
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25}));
  // A slot without a skill is dropped and leaves the panel open.
  list.SetListOpen(true);
  list.OnSkillPanelEvent("skill_cell", "5", 0);
  list.Update();
  EXPECT_EQ(hero->CurrentSkillSlot, 1);
  EXPECT_TRUE(list.IsListOpen());
}

// Follows the document through its life: opened and filled on the first Render, left alone while
// nothing changes, updated once per change, hidden after a rebuild that no frame followed, and
// replaced by the classic panel if it cannot be opened.
TEST_F(SkillPanelTest, TheDocumentMergesItsModelOnlyWhenItsSignatureChangesAndHidesAfterARebuild) {
  documenttest::RecordingHudDocumentHost host;
  host.enabledPanel = "SkillPanel";
  // The host is kept as a bare pointer, and `host` is a local of this test. It must be detached at
  // the end, or later tests would reach a destroyed object.
  SetHudDocumentHost(&host);
  list.AssignHotKey(4, 1);
  list.Render();
  // The order matters: the data model is opened with the panel, then the panel is shown, and only
  // then are clicks on elements with a "skill" attribute subscribed.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"open SkillPanel SkillPanelData", "show SkillPanel",
                                                  "click SkillPanel skill"}));
  EXPECT_TRUE(Bitmaps().empty()) << "the document draws instead of the classic panel";
  const Json::Value& skills = host.lastModel["SkillList"];
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(host.lastModel["Title"].asString(), "SKILL");
  EXPECT_EQ(skills[0]["Index"].asInt(), 0);
  EXPECT_EQ(skills[0]["Selected"].asInt(), 1);
  EXPECT_EQ(skills[0]["HasKey"].asInt(), 0);
  EXPECT_DOUBLE_EQ(skills[1]["Left"].asDouble(), 66.4 + 7.2);
  EXPECT_DOUBLE_EQ(skills[1]["Top"].asDouble(), 6);
  EXPECT_EQ(skills[1]["HasKey"].asInt(), 1);
  EXPECT_EQ(skills[1]["Number"].asInt(), 4);
  EXPECT_EQ(skills[1]["Locked"].asInt(), 0);
  // The same frame again: nothing is sent.
  host.calls.clear();
  list.Render();
  EXPECT_TRUE(host.calls.empty());
  // The current skill changes: one merge.
  hero->CurrentSkillSlot = 1;
  list.Render();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"update SkillPanelData"}));
  EXPECT_EQ(host.lastModel["SkillList"][1]["Selected"].asInt(), 1);
  // The host's clicks reach the panel.
  ASSERT_TRUE(host.clickHandler);
  // The handler given to the host leads to the same request as OnSkillPanelEvent, so the panel
  // closes in the following Update and not inside the host's callback.
  host.clickHandler("skill_panel_close", "", 0);
  list.Update();
  EXPECT_FALSE(list.IsListOpen());
  // Open again: a pass after the frame that built the document keeps it;
  // a pass after a frame that did not hides it.
  list.SetListOpen(true);
  host.calls.clear();
  list.Render();
  list.CloseSkillPanelOnReload();
  // A raised reload count stands for a rebuild of the documents. Here a Render comes between the
  // rebuild and the pass, so the document is current and stays; after the second rebuild the pass
  // runs without a Render and hides it.
  ++host.reloads;
  list.Update();
  EXPECT_TRUE(list.IsSkillPanelDocumentShown()) << "the window's own update leaves the document to the pass";
  list.Render();
  list.CloseSkillPanelOnReload();
  EXPECT_TRUE(list.IsSkillPanelDocumentShown());
  ++host.reloads;
  list.CloseSkillPanelOnReload();
  EXPECT_EQ(host.calls.back(), "hide SkillPanel");
  EXPECT_FALSE(list.IsSkillPanelDocumentShown());
  // A document that does not open leaves the classic panel.
  host.calls.clear();
  // The host forgets the open document and refuses to open another, so Render has to fall back to
  // the bitmaps in the same frame rather than leave the panel empty.
  host.open.clear();
  host.visible.clear();
  host.opens = false;
  list.Render();
  EXPECT_FALSE(Bitmaps().empty());
  SetHudDocumentHost(nullptr);
}

TEST_F(SkillPanelTest, TheCloseBoxTabsArrowsAndHotKeyCellsTakeTheirClicks) {
  // A press and a release at one point. The result is that of the release frame, the one in which
  // the panel acts.
  auto click = [this](float x, float y) {
    Frame(x, y, true);
    return Frame(x, y, false);
  };
  // The tab of the pet commands, and back.
  EXPECT_FALSE(click(px + 14 + 87 + 10, py + 43 + 5));
  EXPECT_EQ(list.PanelTab(), 1);
  EXPECT_FALSE(click(px + 14 + 10, py + 43 + 5));
  EXPECT_EQ(list.PanelTab(), 0);
  // The second hot-key page: its first cell is key 6.
  list.AssignHotKey(6, 1);
  EXPECT_FALSE(click(px + 169 + 3, py + 204 + 3));
  EXPECT_EQ(list.PanelKeyRow(), 1);
  EXPECT_FALSE(click(px + 23 + 5, py + 196 + 5));
  EXPECT_EQ(hero->CurrentSkillSlot, 1) << "a click on a hot-key cell chooses its skill";
  // A right release over it empties the key.
  MoveMouse(px + 23 + 5, py + 196 + 5);
  // Virtual key 2 is the right mouse button. UpdateKeyStates has to run after each change, because
  // it turns the raw button state into the press and the release that the panel reacts to; without
  // the frame in between there would be no release.
  qx::test::HoldMouseKey(2, true);
  UpdateKeyStates();
  list.UpdateMouseEvent();
  qx::test::HoldMouseKey(2, false);
  UpdateKeyStates();
  EXPECT_FALSE(list.UpdateMouseEvent());
  EXPECT_EQ(list.GetHotKey(6), -1);
  // The soul point button injects S for the hot-key router.
  EXPECT_FALSE(click(px + 156 + 5, py + 244 + 5));
  EXPECT_EQ(InjectedKeyPress, 'S');
  // The injected key is shared state and would otherwise wait for the next code that reads it.
  InjectedKeyPress = 0;
  // Outside the panel the mouse passes on; the close box shuts it.
  EXPECT_TRUE(Frame(5, 5, false));
  EXPECT_FALSE(click(px + 173 + 5, py + 3 + 5));
  EXPECT_FALSE(list.IsListOpen());
}

// The shown document's hovered skill element names a skill position: it asks
// for that skill's tooltip at the mouse and lets Ctrl+digit put it on a key,
// while anything that names no learned skill leaves the mouse to the rest.
TEST_F(SkillPanelTest, TheDocumentsHoveredSkillAsksForItsTooltipAndTakesCtrlDigits) {
  // Each row sets the attribute that the host reports under the mouse and checks three things
  // together: whether the mouse is taken, whether a tooltip is due, and what Ctrl+3 does with the
  // hovered skill.
  documenttest::RecordingHudDocumentHost host;
  host.enabledPanel = "SkillPanel";
  SetHudDocumentHost(&host);
  list.Render();
  ASSERT_TRUE(list.IsSkillPanelDocumentShown());
  const struct {
    const char* name;
    const char* hovered;  // the "skill" attribute under the mouse
    bool tooltip;
    // The position expected for the tooltip and also for key 3 afterwards. With -1 nothing is
    // hovered and the key must stay empty. Position 0 is a valid skill, so it cannot serve as the
    // mark for none.
    int skill;
  } cases[] = {
      {"a learned skill", "1", true, 1},
      {"the first position", "0", true, 0},
      {"nothing hovered", "", false, -1},
      {"a locked entry's index", "-1019", false, -1},
      {"an empty position", "7", false, -1},
      {"past the listed positions", "150", false, -1},
      {"not a number", "1x", false, -1},
  };
  constexpr int kCtrl = 0x11;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    list.AssignHotKey(3, -1);
    // Key 3 and the remembered hover are cleared per row, so that a skill hovered in an earlier
    // row cannot be assigned by a later one.
    list.SetHoveredSkill(0, 0);
    host.hover["SkillPanel.skill"] = c.hovered;
    // The classic panel's close box lies here: the document, not the frame, takes the mouse.
    EXPECT_EQ(Frame(px + 173 + 5, py + 3 + 5, false), !c.tooltip);
    EXPECT_TRUE(list.IsListOpen());
    EXPECT_EQ(list.TooltipDue(), c.tooltip);
    EXPECT_EQ(list.HoverState(), c.tooltip ? 5 : 0);
    if (c.tooltip) {
      EXPECT_EQ(list.TooltipSkill(), c.skill);
    }
    GetKeyStateTable().fill(kKeyNone);
    GetKeyStateTable()[kCtrl] = kKeyRepeat;
    GetKeyStateTable()['3'] = kKeyPress;
    list.UpdateKeyEvent();
    GetKeyStateTable().fill(kKeyNone);
    EXPECT_EQ(list.GetHotKey(3), c.skill) << "Ctrl+3 over the hovered skill";
  }
  SetHudDocumentHost(nullptr);
}

// The due tooltip draws at (x + 15, y - 10) of where it was asked, by
// default as the skill's name: the skill bar's in the camera turn above the
// windows' item models, the document's after the HTML panels, which would
// cover it otherwise.
TEST_F(SkillPanelTest, TheDueTooltipDrawsAboveTheItemModelsOrAboveTheHtmlPanels) {
  documenttest::RecordingHudDocumentHost host;
  host.enabledPanel = "SkillPanel";
  SetHudDocumentHost(&host);
  // The first bytes of a skill's attribute record hold its name. Skill 20 is at position 1 in this
  // fixture, so position 1 is the one whose tooltip reads "Twister".
  std::strcpy(reinterpret_cast<char*>(assets::SkillAttributeTable()[20].Bytes), "Twister");
  CNewUIObjManager manager;
  CNewUI3DRenderMng renderMng;
  renderMng.Create(&manager);
  // An object that draws nothing, registered at the tooltip's depth before the list is created.
  // The list then has to share the render manager with an object that is already at that depth.
  struct GridModels final : INewUI3DRenderObj {
    void Render3D() override {}
    bool IsVisible3D() override { return false; }
  } grid;
  renderMng.Add3DRenderObj(&grid, kSkillTooltipDepth);
  {
    CNewUISkillList shown;
    shown.Create(&manager, &renderMng);
    for (int key = 0; key < 10; ++key) shown.AssignHotKey(key, -1);
    std::vector<std::array<int, 3>> asked;
    // Records where and for which position a tooltip is asked, in place of drawing it. The hook
    // captures `asked` by reference, so it may not be called once the block has ended.
    GetHudNeighbourHooks().skillTooltip = [&asked](int x, int y, int position) {
      asked.push_back({x, y, position});
      return true;
    };
    const auto cameraTurns = [&renderMng] {
      for (const auto& camera : renderMng.Cameras()) camera->Render();
    };
    // The current-skill button of the bar, the list shut.
    hero->CurrentSkillSlot = 1;
    const HudMetrics& m = CurrentHudMetrics();
    MoveMouse(m.ArtX(617.0f) + 4, m.ArtY(97.0f) + 4);
    LeftFrame(false);
    EXPECT_TRUE(shown.UpdateMouseEvent());
    shown.Render();
    // Runs the draws queued for above the HTML panels first. They must not contain the bar's
    // tooltip, which appears only when the cameras are rendered after it.
    RunDrawsOverHtml();
    EXPECT_TRUE(asked.empty()) << "nothing above the HTML panels";
    cameraTurns();
    // The bar asks at 5 left of and 35 above its slot's corner, and the tooltip adds its own 15
    // and -10. The conversion to int comes before the offset, as in the expected value, so that a
    // fraction is cut at the same point.
    const int barX = static_cast<int>(m.ArtX(617.0f) - 5) + 15, barY = static_cast<int>(m.ArtY(97.0f) - 35) - 10;
    EXPECT_EQ(asked, (std::vector<std::array<int, 3>>{{barX, barY, 1}}));
    // The open document's hovered skill.
    shown.SetListOpen(true);
    shown.Render();
    cameraTurns();
    // Drops whatever the frame that opened the document asked for, so that only the hovered skill
    // is counted below.
    asked.clear();
    host.hover["SkillPanel.skill"] = "1";
    MoveMouse(300, 200);
    EXPECT_FALSE(shown.UpdateMouseEvent());
    shown.Render();
    cameraTurns();
    EXPECT_TRUE(asked.empty()) << "the camera turn lies under the HTML panels";
    RunDrawsOverHtml();
    // The document's tooltip follows the mouse: (300, 200) gives (315, 190). It is asked for only
    // when the draws above the HTML run, after the cameras have already drawn.
    EXPECT_EQ(asked, (std::vector<std::array<int, 3>>{{315, 190, 1}}));
    // The name box of the default tooltip.
    ResetHudNeighbourHooks();
    shown.Render();
    text.calls.clear();
    RunDrawsOverHtml();
    ASSERT_EQ(text.calls.size(), 1u);
    EXPECT_EQ(text.calls[0].text, "Twister");
    EXPECT_EQ(text.calls[0].x, 315);
    EXPECT_EQ(text.calls[0].y, 191) << "the name one unit inside its box";
    // The mouse leaves the skill: nothing is queued any more.
    host.hover.clear();
    MoveMouse(5, 5);
    shown.UpdateMouseEvent();
    shown.Render();
    text.calls.clear();
    RunDrawsOverHtml();
    cameraTurns();
    EXPECT_TRUE(text.calls.empty());
    // `grid` is declared after the render manager and so is destroyed before it. Taking it out
    // here keeps the manager from holding a pointer to a dead object.
    renderMng.Delete3DRenderObj(&grid);
  }
  SetHudDocumentHost(nullptr);
}

// RenderSkillNameTooltip returns whether it drew. A box and a text must appear together or not at
// all, so an unnamed skill does not leave an empty box; -1 and 650 check both ends of the position
// range.
TEST_F(SkillIconTest, TheNameTooltipDrawsOnlyANamedSkillOfTheList) {
  std::strcpy(reinterpret_cast<char*>(assets::SkillAttributeTable()[20].Bytes), "Twister");
  attr.skills[0] = 19;  // a record without a name
  attr.skills[1] = 20;
  attr.skills[2] = 0;
  const struct {
    const char* name;
    int position;
    bool drawn;
  } cases[] = {{"a named skill", 1, true},       {"a skill without a name", 0, false},
               {"an empty position", 2, false},   {"before the list", -1, false},
               {"past the list", 650, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    draw.calls.clear();
    text.calls.clear();
    EXPECT_EQ(RenderSkillNameTooltip(40, 50, c.position), c.drawn);
    EXPECT_EQ(text.calls.size(), c.drawn ? 1u : 0u);
    EXPECT_EQ(draw.OfKind("rect").size(), c.drawn ? 1u : 0u);
  }
}

constexpr int kPixelsWidth = 640, kPixelsHeight = 480;

// The framed panel drawn on a real GL context, its frame and sheets solid pictures.
class SkillPanelPixelsTest : public hudtest::HudSizedFixture {
 protected:
  SkillPanelPixelsTest() : HudSizedFixture(kPixelsWidth, kPixelsHeight) {
    look = 6;
    RefreshHudMetrics();
    attr.skill_number = 3;
    attr.energy = attr.strength = attr.dexterity = 1000;
    attr.skills[0] = 19, attr.skills[1] = 20, attr.skills[2] = 21;
    for (int key = 0; key < 10; ++key) list.AssignHotKey(key, -1);
    list.AssignHotKey(2, 1);
    hero->CurrentSkillSlot = 0;
    list.SetListOpen(true);
    CNewUISkillList::PanelOrigin(px, py);
  }
  // The test pictures live in the global bitmap table and not in the fixture, so they have to be
  // unloaded by hand or later tests would find them under the same texture ids.
  ~SkillPanelPixelsTest() override {
    for (int32_t t : {kSkillSheet, kNonSkillSheet, kWindowFramePanelTexture, kWindowFrameMenuTexture})
      assets::CGlobalBitmap::GetInstance().UnloadImage(t, true);
  }
  CNewUISkillList list;
  float px = 0, py = 0;
};

TEST_F(SkillPanelPixelsTest, TheFramedPanelDrawsItsCellsInTheirStateColoursAndItsIcons) {
  test::GLTestContext ctx(kPixelsWidth, kPixelsHeight);
  // Without a display this fails instead of being skipped, so a machine that cannot run the pixel
  // check does not report success.
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  UseGlBackend();
  ASSERT_TRUE(kittest::LoadTestTexture(kSkillSheet, 256, 256, {200, 60, 60, 255}));
  // The dimmed sheet gets a clearly different colour from the bright one, so an icon probe also
  // tells which of the two sheets was used.
  ASSERT_TRUE(kittest::LoadTestTexture(kNonSkillSheet, 256, 256, {90, 40, 40, 255}));
  ASSERT_TRUE(kittest::LoadTestTexture(kWindowFramePanelTexture, 512, 512, {40, 60, 90, 255}));
  ASSERT_TRUE(kittest::LoadTestTexture(kWindowFrameMenuTexture, 1024, 1024, {60, 200, 90, 255}));
  MoveMouse(px + 41 + 5, py + 64 + 5);  // over the second cell
  const std::vector<uint8_t> frame = DrawFrame([this] { list.RenderPanel(); });

  const int x = static_cast<int>(px), y = static_cast<int>(py);
  // Frame colours are the panel's float colours times 255: 0.95, 0.72, 0.25 give 242, 184, 64. The
  // probes at x + 12, 40 and 68 lie one unit left of the first three cells, on their frames. The
  // cell at x + 68 holds skill 21; it is plain because it is neither current nor hovered. The
  // button's 51, 170, 77 is 0.85 of the loaded 60, 200, 90.
  ExpectProbes(frame, {
                          {"the current skill's gold frame", x + 12, y + 78, {242, 184, 64}, 10},
                          {"the hovered cell's blue frame", x + 40, y + 78, {140, 191, 255}, 10},
                          {"a free cell's plain frame", x + 68, y + 78, {77, 97, 128}, 10},
                          {"inside a free cell", x + 105, y + 78, {5, 8, 13}, 6},
                          {"the first skill's icon", x + 25, y + 78, {200, 60, 60}, 12},
                          {"the second skill's icon", x + 53, y + 78, {200, 60, 60}, 12},
                          {"the hot-key row's icon of key 2", x + 65, y + 210, {200, 60, 60}, 12},
                          {"the tab underline", x + 50, static_cast<int>(py + 56.75f), {242, 178, 51}, 40},
                          {"the soul point button", x + 166, y + 254, {51, 170, 77}, 24},
                          {"outside the panel", x - 10, y + 100, {0, 0, 0}, 2},
                      });
}

}  // namespace skill_icon_test
}  // namespace qx::ui::hud
