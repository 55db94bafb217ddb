/*
 * Checks the character sheet by changing one hero and its record, then comparing what the window
 * draws or how it answers input. Many tests run the stat pass in capture mode, where a text
 * becomes a record of dx, dy, text and colour relative to the window, and pick records by
 * position. Others read the recording renderers' calls, whose coordinates include the window's x
 * of 100. Clicks, keys and clock ticks go through the window's update methods. Table cases often
 * share one window and hero, so a case depends on what is cleared and set before its capture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "tests/ui/character/CharacterSheetTestSupport.h"
#include "ui/character/CharInfoDocument.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/character/SheetDrawing.h"
#include "ui/kit/KeyStates.h"
#include "world/character/ItemAttributes.h"
#include "world/session/GuildCache.h"
#include "world/items/SetItemOptions.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::ui::character::sheettest {
namespace {

constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kOrange = Rgb(255, 120, 0);
constexpr uint32_t kBlue = Rgb(100, 150, 255);
constexpr uint32_t kMagenta = Rgb(255, 0, 240);
constexpr uint32_t kCapturedYellow = Rgb(230, 200, 50);

// Adds two helpers to the fixture: a filter that turns a capture into comparable strings, and a
// complete click spread over two frames.
class CharacterInfoWindowTest : public SheetFixture {
 protected:
  // The detail lines (16 <= dx <= 22) of a capture, as "dy:text".
  std::vector<std::string> DetailLines(CNewUICharacterInfoWindow& window) {
    // The range 16 to 22 takes in the detail lines at dx 20 and the mana line at dx 18, but not
    // the header labels at 12 or the header values at 86. With dy in front, comparing two vectors
    // checks position and order as well as wording.
    std::vector<std::string> out;
    for (const CapturedStatText& t : Capture(window))
      if (t.dx >= 16 && t.dx <= 22) out.push_back(std::to_string(t.dy) + ":" + t.text);
    return out;
  }
  // One left click (press frame, release frame) at the point.
  void ClickAt(CNewUICharacterInfoWindow& window, float x, float y) {
    MoveMouse(x, y);
    // The key states are refreshed before the window's update in both frames, so the window sees a
    // press first and a release second. The cursor is placed beforehand, so both happen at the
    // same point.
    for (bool down : {true, false}) {
      qx::test::HoldMouseKey(1, down);
      UpdateKeyStates();
      window.UpdateMouseEvent();
    }
  }
};

// The first three lines are the same for the eight classes, so they are kept apart from the rest.
// The speed line tells which field was used: classes 0 and 5 show magic_speed, 111, and the others
// attack_speed, 222. The extra values come from further_server_values, so class 6 shows 20 under
// life and 10, 30 and 40 under mana.
TEST_F(CharacterInfoWindowTest, EachBaseClassListsItsOwnLinesUnderTheBoxes) {
  const std::vector<std::string> common = {"145:Dano 0~0 (5)", "158:PvP 7", "199:Def 90 (3)"};
  struct Case {
    const char* name;
    int base;
    std::vector<std::string> after;  // from the speed line on
  } cases[] = {
      {"class 0 shows magic speed and magic damage", 0,
       {"212:Vel 111", "225:PvP def 4", "264:Vida 80/100", "319:Mana 20/30", "332:Mag 0~0"}},
      {"class 1 shows the text-582 value", 1,
       {"212:Vel 222", "225:PvP def 4", "264:Vida 80/100", "319:Mana 20/30", "332:Extra1 10"}},
      {"class 2 shows nothing under mana", 2, {"212:Vel 222", "225:PvP def 4", "264:Vida 80/100", "319:Mana 20/30"}},
      {"class 3 has magic damage, then the text-582 value", 3,
       {"212:Vel 222", "225:PvP def 4", "264:Vida 80/100", "319:Mana 20/30", "332:Mag 0~0", "345:Extra1 10"}},
      {"class 4 shows the text-582 value", 4,
       {"212:Vel 222", "225:PvP def 4", "264:Vida 80/100", "319:Mana 20/30", "332:Extra1 10"}},
      {"class 5 has magic speed, magic and curse damage", 5,
       {"212:Vel 111", "225:PvP def 4", "264:Vida 80/100", "319:Mana 20/30", "332:Mag 0~0", "345:Mal 0~0"}},
      {"class 6 shows three extra values", 6,
       {"212:Vel 222", "225:PvP def 4", "264:Vida 80/100", "277:Extra2 20", "319:Mana 20/30", "332:Extra1 10",
        "345:Extra3 30", "358:Extra4 40"}},
      {"a class above 6 is drawn like one without lines after mana", 7,
       {"212:Vel 222", "225:PvP def 4", "264:Vida 80/100", "319:Mana 20/30"}},
  };
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  for (const Case& c : cases) {
    SetBaseClass(c.base);
    // The whole list is compared, so an extra line fails just as a missing one does. Class 6
    // expects 3 + 8 = 11 lines.
    std::vector<std::string> expected = common;
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(DetailLines(window), expected) << c.name;
    const std::vector<CapturedStatText> all = Capture(window);
    // The command value stands at dx 86, dy 356 and shows the charisma of 30. Comparing presence
    // with the class works both ways: a box that appears for another class fails too.
    const CapturedStatText* command = At(all, 86, 356);
    EXPECT_EQ(command != nullptr, c.base == 4) << c.name << ": only base class 4 has the command box";
    if (command != nullptr) {
      EXPECT_EQ(command->text, "30");
    }
  }
  // The HUD looks draw each header as one text, then the lines on a dark band.
  SetLook(1);
  SetBaseClass(1);
  const std::vector<CapturedStatText> hud = Capture(window);
  // In look 1 the label and the dexterity of 50 are joined at dx 24, so nothing may be left at dx
  // 86, the value column of the classic look.
  const CapturedStatText* header = At(hud, 24, 181);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->text, "Agilidade: 50");
  EXPECT_EQ(At(hud, 86, 181), nullptr);
}

// A case names one point of the capture and the colour expected there: dx 12 is a header's label,
// 86 its value, and 18 or 20 a detail line. Cases with two causes fix the precedence: buff 50 wins
// over the strength bonus, 131 over 37, and 52 over 130.
TEST_F(CharacterInfoWindowTest, BuffsAndBonusesColourTheirLines) {
  struct Case {
    const char* name;
    std::vector<int> buffs;
    uint32_t addStrength;
    int dx, dy;
    uint32_t color;
  } cases[] = {
      {"a plain header is captured in the softer yellow", {}, 0, 86, 126, kCapturedYellow},
      {"a stat bonus turns the header blue", {}, 5, 86, 126, kBlue},
      {"the strength buff turns the header orange over the bonus", {50}, 5, 12, 126, kOrange},
      {"damage without buffs is white", {}, 0, 20, 145, kWhite},
      {"buff 46 turns the damage magenta", {46}, 0, 20, 145, kMagenta},
      {"buff 37 turns the defence magenta", {37}, 0, 20, 199, kMagenta},
      {"buff 131 wins over 37 on the defence", {37, 131}, 0, 20, 199, kBlue},
      {"buff 44 turns the speed magenta", {44}, 0, 20, 212, kMagenta},
      {"buff 79 turns the life magenta", {79}, 0, 20, 264, kMagenta},
      {"buff 78 turns the mana magenta", {78}, 0, 18, 319, kMagenta},
      {"buff 52 turns the vitality header orange", {52, 130}, 0, 86, 246, kOrange},
      {"buff 130 alone turns it blue", {130}, 0, 86, 246, kBlue},
  };
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  SetBaseClass(1);
  for (const Case& c : cases) {
    // The hero is shared by the cases, so the buffs of the previous one must go first. If buff 52
    // stayed on, the last case would find the vitality header orange instead of the blue of buff
    // 130 alone.
    hero->Object.Buffs.ClearBuffs();
    for (int id : c.buffs) hero->Object.Buffs.RegisterBuff(id);
    attr.add_strength = c.addStrength;
    const std::vector<CapturedStatText> all = Capture(window);
    const CapturedStatText* t = At(all, c.dx, c.dy);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->color, c.color) << c.name;
  }
}

// The damage line is blue while the hero's hands make a combined attack
// (the hero's damage range says so): two weapons of a class that fights
// with both.
TEST_F(CharacterInfoWindowTest, TheDamageLineIsBlueForAWeaponInEachHandOfADualClass) {
  // The pair of swords has two different types, so the hands need not hold the same item. Type -1
  // is an empty hand. The three white cases each take away one condition: the second weapon, the
  // filled second hand, and the class that fights with both.
  constexpr int kSword = 0, kShield = 6 * 512;
  struct Case {
    const char* name;
    int base;
    int firstHand, secondHand;
    uint32_t color;
  } cases[] = {
      {"two swords of base class 1", 1, kSword, kSword + 1, kBlue},
      {"a sword and a shield", 1, kSword, kShield, kWhite},
      {"one empty hand", 1, kSword, -1, kWhite},
      {"two swords of base class 0", 0, kSword, kSword + 1, kWhite},
  };
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  for (const Case& c : cases) {
    SetBaseClass(c.base);
    attr.equipment[0].Type = static_cast<int16_t>(c.firstHand);
    attr.equipment[1].Type = static_cast<int16_t>(c.secondHand);
    const std::vector<CapturedStatText> all = Capture(window);
    const CapturedStatText* t = At(all, 20, 145);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->color, c.color) << c.name;
  }
  attr.equipment[0].Type = attr.equipment[1].Type = -1;
}

// The pet item sits in equipment slot 8. It colours a line only with durability left and
// PeriodExpired at 0. The last case reads the speed line while the life item is worn, which keeps
// the two effects apart.
TEST_F(CharacterInfoWindowTest, PetItemsColourTheSpeedAndLifeOnlyWhenUsable) {
  struct Case {
    const char* name;
    int type;
    int durability;
    int expired;
    int dy;
    uint32_t color;
  } cases[] = {
      {"item 6720 speeds the hero", 6720, 10, 0, 212, kMagenta},
      {"item 6779 too", 6779, 10, 0, 212, kMagenta},
      {"a worn-out pet item does not", 6720, 0, 0, 212, kWhite},
      {"an expired pet item does not", 6720, 10, 1, 212, kWhite},
      {"item 6721 raises the life", 6721, 10, 0, 264, kMagenta},
      {"item 6721 is no speed item", 6721, 10, 0, 212, kWhite},
  };
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  SetBaseClass(1);
  // The pet items are for every class.
  for (int type : {6720, 6721, 6779}) world::CGMItemMng::GetInstance().GetItemAttribute(type).RequireClass[1] = 1;
  for (const Case& c : cases) {
    // Emptying the slot first keeps fields that the cases do not set from carrying over from the
    // item before.
    attr.equipment[8] = {};
    attr.equipment[8].Type = static_cast<int16_t>(c.type);
    attr.equipment[8].Durability = static_cast<uint8_t>(c.durability);
    attr.equipment[8].PeriodExpired = static_cast<uint8_t>(c.expired);
    const std::vector<CapturedStatText> all = Capture(window);
    const CapturedStatText* t = At(all, 20, c.dy);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->color, c.color) << c.name;
  }
  // The item table is a shared instance that outlives the test, so class 1 is taken off these
  // items again for the tests that follow.
  for (int type : {6720, 6721, 6779}) world::CGMItemMng::GetInstance().GetItemAttribute(type).RequireClass[1] = 0;
}

// Base vitality is 60 and the bonus 5, so energy 379 shows 65. From 380 the expected values follow
// 60 + 30 + (energy - 380) / 10, without the 5: 1000 gives 60 + 30 + 62 = 152. At 5000 the
// addition would be 492 and stops at 200, giving 260. In unsigned arithmetic 379 - 380 wraps to a
// huge number that would also reach the cap, so the threshold has to be checked before
// subtracting.
TEST_F(CharacterInfoWindowTest, VitalityWithBuff130AddsEnergyOnlyFrom380) {
  struct Case {
    const char* name;
    uint32_t energy;
    std::string value;
  } cases[] = {
      {"below 380 the bonus rule holds, not the wrapped cap", 379, "65"},
      {"at 380 the energy adds 30", 380, "90"},
      {"at 1000 it adds 92", 1000, "152"},
      {"the addition stops at 200", 5000, "260"},
  };
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  SetBaseClass(1);
  attr.add_vitality = 5;
  hero->Object.Buffs.RegisterBuff(130);
  for (const Case& c : cases) {
    attr.energy = c.energy;
    const std::vector<CapturedStatText> all = Capture(window);
    const CapturedStatText* t = At(all, 86, 246);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->text, c.value) << c.name;
  }
}

TEST_F(CharacterInfoWindowTest, NumberedTextsAreFilledNotUsedAsFormats) {
  // A printf-style call with this text as its format would look for arguments for %s, %n and %x
  // that nobody passes, and %n writes through a pointer. The sheet must fill in only the two %d
  // and leave the rest as plain characters.
  text::MainTextTable().Replace(204, "%s%n%x %d~%d");
  // A rate of 0 selects text 204, which has two numbers. With the fixture's rate of 5 the sheet
  // would use text 203 and never reach the replaced one.
  attr.pvm_damage_rate = 0;
  attr.physical_damage_min = 10;
  attr.physical_damage_max = 20;
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  SetBaseClass(1);
  const std::vector<CapturedStatText> all = Capture(window);
  const CapturedStatText* t = At(all, 20, 145);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, "%s%n%x 10~20");
}

// The result keeps one entry per input line, with -1 for a line that has no room. The first line
// of a box stands 25 below its top: 200 for the agility box at 175, 265 for the vitality box at
// 240. The expected cuts fit the rule that offset + 13 must not pass the next box: 226 + 13 = 239
// is within 240, but a fourth line at 239 would reach 252.
TEST_F(CharacterInfoWindowTest, TheRelayoutListsLinesThirteenApartAboveTheNextBox) {
  struct Case {
    const char* name;
    std::vector<int32_t> lines;
    bool commandBox;
    std::vector<int> offsets;
  } cases[] = {
      {"agility lines from its top + 25", {199, 212, 225}, false, {200, 213, 226}},
      {"a fourth agility line would end below the vitality box", {199, 212, 225, 230}, false, {200, 213, 226, -1}},
      {"vitality lines", {264, 277}, false, {265, 278}},
      {"a third vitality line is cut", {264, 277, 280}, false, {265, 278, -1}},
      {"energy lines run to 386 without a command box", {319, 332, 345, 358, 371}, false, {320, 333, 346, 359, 372}},
      {"with a command box the energy box ends at 348", {319, 332, 345}, true, {320, 333, -1}},
      {"a line from 2 units above a box belongs to it", {173}, false, {200}},
  };
  // The energy cases show the same sum with two limits. Without a command box the fifth line ends
  // at 372 + 13 = 385, within 386. With one, the second ends at 346, within 348, and a third would
  // reach 359 and is dropped. The captured 173 is 175 - 2, the first position that counts for the
  // agility box.
  for (const Case& c : cases) EXPECT_EQ(RelayoutLineOffsets(c.lines, c.commandBox), c.offsets) << c.name;
}

TEST_F(CharacterInfoWindowTest, TheClassicSheetDrawsTheCollectedLinesInTheirRhythm) {
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  SetBaseClass(1);
  window.Render();
  // The window stands at x 100, so x 120 is dx 20, and y from 175 up to 240 is the agility box's
  // share. The captured positions 199, 212 and 225 must come out as 200, 213 and 226.
  std::vector<int> agility;
  for (const kittest::TextCall& call : text.calls)
    if (call.x == 120 && call.w == 160 && call.y >= 175 && call.y < 240) agility.push_back(call.y);
  EXPECT_EQ(agility, (std::vector<int>{200, 213, 226}));
  // The box headers are centred on the 21-high box pictures.
  bool header = false;
  // Here 186 is the window's 100 plus the value column 86, and "50" is the dexterity.
  for (const kittest::TextCall& call : text.calls)
    header = header || (call.x == 186 && call.y == 175 && call.h == 21 && call.text == "50");
  EXPECT_TRUE(header);
}

TEST_F(CharacterInfoWindowTest, PlusButtonsNeedFreePointsAndRaiseTheBoxForTheirStat) {
  std::vector<uint32_t> raised;
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  // The hook asks the window for the selected stat at the moment it is called, so the window must
  // store the selection before it raises the box. The number recorded is the index of the button
  // pressed.
  GetCharacterSheetHooks().raiseAddPointsBox = [&] { raised.push_back(window.GetSelectedStat()); };
  struct Case {
    const char* name;
    int base;
    int points;
    int button;
    std::vector<uint32_t> raised;
  } cases[] = {
      {"no free points: no button takes the click", 1, 0, 0, {}},
      {"the agility button", 1, 3, 1, {1}},
      {"the energy button", 1, 3, 3, {3}},
      {"no command button outside class 4", 1, 3, 4, {}},
      {"class 4 has the command button", 4, 3, 4, {4}},
  };
  for (const Case& c : cases) {
    raised.clear();
    SetBaseClass(c.base);
    attr.level_up_point = c.points;
    const CNewUIButton& b = window.StatButton(c.button);
    // The point is read from the button after the class is set, 4 units inside its corner. A
    // button that is not on offer is clicked at its own place too, and the list must then stay
    // empty.
    ClickAt(window, b.GetX() + 4, b.GetY() + 4);
    EXPECT_EQ(raised, c.raised) << c.name;
  }
}

TEST_F(CharacterInfoWindowTest, PlusButtonsAreDrawnOnlyWithFreePoints) {
  ASSERT_TRUE(kittest::LoadTestTexture(31414, 16, 30));
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  auto buttonQuads = [&] {
    int n = 0;
    // The buttons are told from the rest of the sheet by their texture number, which is why that
    // texture is loaded before the window is made.
    for (const kittest::DrawCall& q : draw.Quads()) n += q.texture == 31414 ? 1 : 0;
    return n;
  };
  SetBaseClass(4);
  attr.level_up_point = 0;
  window.Render();
  EXPECT_EQ(buttonQuads(), 0);
  attr.level_up_point = 2;
  // The recorded calls add up over renders, so they are emptied before the next count. Class 4 has
  // five buttons because of its command stat, class 2 has four.
  draw.calls.clear();
  window.Render();
  EXPECT_EQ(buttonQuads(), 5);
  SetBaseClass(2);
  draw.calls.clear();
  window.Render();
  EXPECT_EQ(buttonQuads(), 4);
}

TEST_F(CharacterInfoWindowTest, ThePkPenaltyCountsDownOncePerSecondOfTheClock) {
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  attr.penalty_time_pk = 2;
  struct Step {
    uint32_t advance;
    // The clock starts at 5000. At 5999 a full second has not passed and 2 stays, at 6000 it drops
    // to 1, at 6500 nothing changes, and at 7000 it reaches 0. The last step checks that it stays
    // there, since an unsigned 0 counted down once more would wrap to a huge value.
    uint32_t left;
  } steps[] = {{999, 2}, {1, 1}, {500, 1}, {500, 0}, {5000, 0}};
  for (const Step& s : steps) {
    tick += s.advance;
    window.Update();
    EXPECT_EQ(attr.penalty_time_pk, s.left) << "after " << s.advance;
  }
}

TEST_F(CharacterInfoWindowTest, HeaderShowsPkStateAndGuildFallbacks) {
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  // PK level 5 is shown as 2, and level 3 has no number to show. Guild index -1 and index 2000 lie
  // on either side of the usable range, and both must end in the dash.
  struct Case {
    const char* name;
    int pk;
    int guild;
    const char* pkText;
  } cases[] = {
      {"below PK level 4 a dash", 3, -1, "-"},
      {"PK level 5 is PK 2", 5, -1, "PK 2"},
      {"a guild index above 1999 shows a dash", 3, 2000, "-"},
  };
  for (const Case& c : cases) {
    hero->PKLevel = static_cast<uint8_t>(c.pk);
    hero->GuildMarkIndex = static_cast<int16_t>(c.guild);
    text.calls.clear();
    window.Render();
    std::string pk, guild;
    // The two cells are found by position, 97 and 153 to the right of the window's x of 100. The
    // calls were cleared before rendering, so a text from the previous case cannot be picked up.
    for (const kittest::TextCall& call : text.calls) {
      if (call.x == 197 && call.y == 84) pk = call.text;
      if (call.x == 253 && call.y == 84) guild = call.text;
    }
    EXPECT_EQ(pk, c.pkText) << c.name;
    EXPECT_EQ(guild, "-") << c.name;
  }
}

// The guild's cell is 28 units wide (the text renderer here advances 8 a
// character): a short name stands whole in the bold face, a longer one takes
// the normal face and is cut to the cell.
TEST_F(CharacterInfoWindowTest, TheGuildsNameStaysInsideItsCell) {
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  struct Case {
    const char* name;
    const char* drawn;
    int font;
  } cases[] = {
      {"Ur", "Ur", kKitFontBold},
      {"Aurora", "A", kKitFontNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The guild cache is a shared instance, so each case begins with it empty. The index that
    // AddGuild returns is what ties the hero to the guild, through GuildMarkIndex.
    world::CGuildCache::Instance().Clear();
    const int index = world::CGuildCache::Instance().AddGuild(7);
    // The buffers are one byte longer than the longest name and filled with zeros, so the copied
    // name stays terminated although memcpy brings no terminator.
    uint8_t name[world::kGuildNameLength + 1] = {}, none[world::kGuildNameLength + 1] = {}, mark[64] = {};
    std::memcpy(name, c.name, std::strlen(c.name));
    world::CGuildCache::Instance().SetGuildInfo(7, name, none, mark);
    hero->GuildMarkIndex = static_cast<int16_t>(index);
    text.calls.clear();
    window.Render();
    const kittest::TextCall* guild = nullptr;
    for (const kittest::TextCall& call : text.calls)
      if (call.x == 253 && call.y == 84) guild = &call;
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->text, c.drawn);
    EXPECT_EQ(guild->font, c.font);
    // "Ur" takes 16 of the 28 units, while "Aurora" would take 48.
    EXPECT_LE(8 * static_cast<int>(guild->text.size()), 28);
    // What follows the cell keeps the bold face.
    for (const kittest::TextCall& call : text.calls)
      if (call.text == "Pontos livres:") {
        EXPECT_EQ(call.font, kKitFontBold);
      }
  }
  world::CGuildCache::Instance().Clear();
}

// A registered HTML form draws the sheet outside the HUD looks; in looks 1
// and 2 (whose headers are one text each) the classic sheet draws.
struct RecordingCharInfoDocument final : ICharInfoDocument {
  bool Enabled() override { return true; }
  // Keeps what the window hands over instead of drawing it. The details use the same columns and
  // the same "dy:text" form as DetailLines. They are emptied on each call, so they describe the
  // latest sheet, while calls goes on counting.
  bool UpdateCharInfoDocument(int, int, const CharInfoHeader& header,
                              const std::vector<CapturedStatText>& captured) override {
    ++calls;
    name = header.name;
    count = captured.size();
    details.clear();
    for (const CapturedStatText& t : captured)
      if (t.dx >= 16 && t.dx <= 22) details.push_back(std::to_string(t.dy) + ":" + t.text);
    return true;
  }
  int calls = 0;
  size_t count = 0;
  std::string name;
  std::vector<std::string> details;
};

TEST_F(CharacterInfoWindowTest, TheHtmlFormDrawsTheSheetOutsideTheHudLooks) {
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  RecordingCharInfoDocument form;
  SetCharInfoDocument(&form);
  // Looks 1 and 2 must draw text and leave the form alone. Looks 0 and 6 must draw no text and
  // call the form once each, which makes the two calls counted below.
  for (int look : {1, 2, 0, 6}) {
    SetLook(look);
    text.calls.clear();
    window.Render();
    const bool html = look != 1 && look != 2;
    EXPECT_EQ(text.calls.empty(), html) << "look " << look;
  }
  // The form is a local object registered by its address, so it is taken out before it goes out of
  // scope. What it recorded can still be read.
  SetCharInfoDocument(nullptr);
  EXPECT_EQ(form.calls, 2);
  EXPECT_GT(form.count, 4u);
  EXPECT_EQ(form.name, std::string(assets::CharacterAttr->name));
  // The form gets the fuller detail lines in the words of the classic lines' texts.
  EXPECT_EQ(form.details, (std::vector<std::string>{"145:Dano: 0~0 / PvM: (5)", "158:PvP: 7", "199:Def: 90 / PvM: (3)",
                                                    "212:Vel: 8 / 284 + (103) ~ Total: 111", "225:PvP def: 4",
                                                    "264:Vida: 80 / 100", "319:Mana: 20 / 30", "332:Mag 0~0"}));
}

// Both update methods return false when the window has used the input and true when they pass it
// on.
TEST_F(CharacterInfoWindowTest, EscapeAndTheCloseCrossHideTheWindow) {
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  window.Show(false);
  GetKeyStateTable()[27] = 2;
  EXPECT_TRUE(window.UpdateKeyEvent()) << "a hidden window leaves Escape alone";
  window.Show(true);
  EXPECT_FALSE(window.UpdateKeyEvent());
  EXPECT_FALSE(window.IsVisible());
  // With the Escape state cleared, the second closing can come only from the mouse.
  GetKeyStateTable()[27] = 0;
  window.Show(true);
  MoveMouse(100 + 172, 10);
  client::LeftButtonPressed = 1;
  EXPECT_FALSE(window.UpdateMouseEvent());
  client::LeftButtonPressed = 0;
  EXPECT_FALSE(window.IsVisible()) << "the cross reacts on the press";
}

// Opening the sheet forgets the set chosen by the chat command.
TEST_F(CharacterInfoWindowTest, OpeningTheSheetForgetsTheSetChosenByCommand) {
  world::CSItemOption& sets = world::GetSetItemOption();
  world::SetRecord& set = sets.MutableSet(40);
  // This is a copy, while set refers to the entry in the shared list. The old values therefore
  // survive the changes below and can be written back at the end.
  const world::SetRecord saved = set;
  set.name = "Warden";
  set.count = 5;
  // The command answers with the entry's index plus one, 41 for entry 40, which leaves 0 to mean
  // that no set is chosen.
  ASSERT_EQ(sets.HandleSetCommand("/Warden"), 41);
  CNewUICharacterInfoWindow window;
  ASSERT_TRUE(window.Create(&manager, 100, 0));
  window.OpeningProcess();
  EXPECT_EQ(sets.ChosenSet(), 0);
  set = saved;
}

}  // namespace
}  // namespace qx::ui::character::sheettest
