// The item hot keys: the type ranges of the five slots, the find and count
// modes over inventory fixtures (with the custom stack table), the "%dk"
// counts of look 6 and slot T kept per character in config.ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/DataFileHelpers.h"
#include "platform/DataFileSystem.h"
#include "platform/ByteReader.h"
#include "app/ClientCustomData.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/ui/HudTestSupport.h"
#include "ui/hud/ItemHotKey.h"

namespace qx::ui::hud {
namespace item_hot_key_test {

// Puts items into a fake inventory and types into the hot key slots, then checks what a slot
// finds, counts, draws and stores. GetHotKeyItem gives the item's place with false and the amount
// with true, or -1 and 0 when nothing matches. The slots must be laid out before SetSlot, which
// ignores a slot the current look does not have. Slot 4 is also kept on disk under the hero's
// name, in a config.ini that the fixture writes afresh for each test.
class ItemHotKeyTest : public hudtest::HudFixture {
 protected:
  // The temporary stream closes at the end of its statement, so the file is complete before the
  // path cache is cleared. Look 6 is laid out because it has the fifth slot that the slot 4 tests
  // need.
  ItemHotKeyTest() {
    std::filesystem::create_directories("Data/Custom");
    std::ofstream("Data/Custom/config.ini", std::ios::binary) << "[HUD]\r\nShowFps=1\r\n";
    client::data::ClearPathCache();
    keys.LayoutSlots(6);
  }
  CNewUIItemHotKey keys;
};

struct RangeCase {
  const char* name;
  int slot, type, level;
  bool special;
  // Compared only when special is true.
  int high, low;
};

class TypeRangeTest : public ItemHotKeyTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TypeRangeTest, GivesTheSpecialRangeOfTheStoredType) {
  const RangeCase& c = GetParam();
  keys.SetSlot(c.slot, c.type, c.level);
  int high = 0, low = 0;
  // An ASSERT, because the range is worth reading only when the call gives the expected answer.
  ASSERT_EQ(keys.GetSlotTypeRange(c.slot, high, low), c.special);
  if (c.special) {
    EXPECT_EQ(high, c.high);
    EXPECT_EQ(low, c.low);
  }
}

// In the two stamina cases the stored type is the middle of its range: 7204 gives 7203 to 7205.
// The case names become part of the test names, where GoogleTest allows no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypeRangeTest,
    ::testing::Values(RangeCase{"JewelAtLevel0IsItsOwnType", 2, 7188, 0, true, 7188, 7188},
                      RangeCase{"JewelAboveLevel0HasNone", 2, 7188, 2, false, 0, 0},
                      RangeCase{"AntidoteIsItsOwnType", 0, 7176, 0, true, 7176, 7176},
                      RangeCase{"FirstStaminaRange", 3, 7204, 0, true, 7205, 7203},
                      RangeCase{"SecondStaminaRange", 3, 7207, 0, true, 7208, 7206},
                      RangeCase{"HealingPotionHasNone", 0, 7169, 0, false, 0, 0},
                      RangeCase{"Type7301", 4, 7301, 0, true, 7301, 7301}),
    [](const ::testing::TestParamInfo<RangeCase>& entry) { return std::string(entry.param.name); });

TEST_F(ItemHotKeyTest, FindModeUsesTheLargestHealingPotionAtAnyLevelFirst) {
  // The arguments are the place, the type, the level and the durability. The healing count below
  // adds 10 and 4 across two types and levels, and leaves out the 6 of type 7172.
  inventory.Put(5, 7168, 0, 10);
  inventory.Put(10, 7170, 3, 4);
  inventory.Put(12, 7172, 0, 6);
  keys.SetSlot(0, 7168, 0);
  EXPECT_EQ(keys.GetHotKeyItem(0, false), 10) << "7170 is searched before 7168, at any level";
  EXPECT_EQ(keys.GetHotKeyItem(0, true), 14);
  // Slot 1 with an HP type uses the HP range; with nothing stored, the mana range.
  keys.SetSlot(1, 7168, 0);
  EXPECT_EQ(keys.GetHotKeyItem(1, false), 10);
  keys.SetSlot(1, -1, 0);
  EXPECT_EQ(keys.GetHotKeyItem(1, false), 12);
  // Mana potions match only at the slot's level.
  keys.SetSlot(1, 7172, 1);
  EXPECT_EQ(keys.GetHotKeyItem(1, false), -1);
  EXPECT_EQ(keys.GetHotKeyItem(1, true), 0);
}

TEST_F(ItemHotKeyTest, AJewelAboveLevel0FallsBackToTheSlotRule) {
  inventory.Put(3, 7176, 2, 1);
  inventory.Put(4, 7188, 2, 1);
  keys.SetSlot(2, 7188, 2);
  // The stored 7188 lies at place 4 but is not looked for, since above level 0 it has no special
  // range.
  EXPECT_EQ(keys.GetHotKeyItem(2, false), 3) << "slot 2's own rule is 7176 alone";
  // Slot 4 with a type below 7168 has no range at all.
  keys.SetSlot(4, 7100, 0);
  EXPECT_EQ(keys.GetHotKeyItem(4, false), -1);
  EXPECT_EQ(keys.GetHotKeyItem(4, true), 0);
}

TEST_F(ItemHotKeyTest, CountsPilesSinglesAndTheStackTable) {
  inventory.Put(1, 7177, 0, 9);
  inventory.Put(2, 7177, 0, 7);
  keys.SetSlot(2, 7177, 0);
  EXPECT_EQ(keys.GetHotKeyItem(2, true), 2) << "7177 counts one per item without a stack rule";
  // The writer below uses the same test mask, so the section is read with the mask it was written
  // with.
  client::SetXorMask3(test::TestXorMask3());
  test::CustomDataPackWriter pack(test::TestXorMask3(), test::TestPackKey());
  const std::vector<uint8_t> table =
      pack.StackableRule(7177, -1, 20, 1, 1, 0).SectionBytes(test::PackSection::kStackableItems);
  client::ByteReader reader(table);
  ASSERT_TRUE(world::ItemStackTable::Load(reader));
  EXPECT_EQ(keys.GetHotKeyItem(2, true), 16) << "a stack rule counts the durability";
  // An extension grid of the custom data's pages is searched after the main grid.
  inventory.Put(70, 7177, 0, 4);
  const bool extensions = client::GetClientCustomData().Flag20();
  EXPECT_EQ(keys.GetHotKeyItem(2, true), extensions ? 20 : 16);
}

TEST_F(ItemHotKeyTest, LookSixShowsTenThousandAndMoreAsThousands) {
  struct CountCase {
    int count;
    const char* label;
  };
  for (const CountCase& c : {CountCase{9999, "9999"}, CountCase{12345, "12k"}}) {
    inventory.items.clear();
    // Splits the count into piles of at most 250: 9999 becomes 39 full piles and one of 249.
    for (int i = 0; i * 250 < c.count; ++i) inventory.Put(i, 7176, 0, std::min(250, c.count - i * 250));
    keys.SetSlot(2, 7176, 0);
    text.calls.clear();
    keys.RenderOverlays(6, false);
    int labels = 0;
    for (const kittest::TextCall& t : text.calls)
      if (t.text == c.label) ++labels;
    // 12345 is cut down to 12k, not rounded.
    EXPECT_EQ(labels, 9) << c.label << ": eight outline passes and the label itself";
  }
}

TEST_F(ItemHotKeyTest, OtherLooksDrawTheCountWithTheDigitPicture) {
  look = 3;
  keys.LayoutSlots(3);
  inventory.Put(0, 7168, 0, 12);
  keys.SetSlot(0, 7168, 0);
  keys.RenderOverlays(3, false);
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(numbers[0].value, 12);
  EXPECT_FLOAT_EQ(numbers[0].scale, 0.85f);
  // The classic layout is 640 wide and centred, so the offset 203 counts from its left edge.
  EXPECT_FLOAT_EQ(numbers[0].x, (client::GetScreenWidth() - 640) / 2 + 203);
}

// The counts choose their own face and colours; the window drawn after them
// (the bag's captions, a tooltip) takes what it finds, so the counts hand
// back the face, the text colour and the background they were given.
TEST_F(ItemHotKeyTest, TheCountsHandBackTheFaceAndColoursTheyFound) {
  struct LookCase {
    int look;
    const char* why;
  };
  for (const LookCase& c : {LookCase{6, "look 6 writes the count in the HUD's own bold face"},
                            LookCase{3, "the digit picture's looks select the normal face for the cooldowns"}}) {
    look = c.look;
    keys.LayoutSlots(c.look);
    inventory.items.clear();
    inventory.Put(0, 7168, 0, 12);
    keys.SetSlot(0, 7168, 0);
    text.SetFont(kKitFontBold);
    const void* bold = text.GetFontHandle();
    text.SetTextColor(0xFF3366CCu);
    text.SetBgColor(0x80102030u);
    keys.RenderOverlays(c.look, false);
    // Stands in for the window drawn next: it sets no face or colour of its own, so the recorded
    // call shows what the counts left behind.
    text.RenderText(10, 10, "Inventario", 0, 0, 3);
    EXPECT_EQ(text.GetSelected(), bold) << c.why;
    EXPECT_EQ(text.calls.back().font, kKitFontBold) << c.why;
    EXPECT_EQ(text.calls.back().textColor, 0xFF3366CCu) << c.why;
    EXPECT_EQ(text.calls.back().bgColor, 0x80102030u) << c.why;
  }
}

// Read in binary so the line ends stay as written. The stream closes on return, before a test
// saves again.
std::string ConfigText() {
  std::ifstream in("Data/Custom/config.ini", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(ItemHotKeyTest, SlotTRoundTripsThroughConfigIniAcrossACharacterSwitch) {
  keys.LoadSettings();
  keys.SetSlot(4, 7204, 1);
  keys.SaveSettings();
  EXPECT_NE(ConfigText().find("[POTIONT]"), std::string::npos);
  EXPECT_NE(ConfigText().find("Alpha=7204,1"), std::string::npos) << ConfigText();

  // The new name alone makes LoadSettings read again; ForgetCharacter is needed only where the
  // name stays the same.
  std::strcpy(hero->Name, "Beta");
  keys.LoadSettings();
  EXPECT_EQ(keys.GetSlot(4).itemType, -1) << "Beta has no entry";
  keys.SetSlot(4, 7172, 0);
  keys.SaveSettings();

  std::strcpy(hero->Name, "Alpha");
  keys.LoadSettings();
  // Beta's save must have left Alpha's line in the file.
  EXPECT_EQ(keys.GetSlot(4).itemType, 7204);
  EXPECT_EQ(keys.GetSlot(4).itemLevel, 1);
  std::strcpy(hero->Name, "Beta");
  keys.LoadSettings();
  EXPECT_EQ(keys.GetSlot(4).itemType, 7172);
}

TEST_F(ItemHotKeyTest, AMalformedOrForeignEntryLeavesSlotTEmpty) {
  // In turn: no number, a type below the potions, a type too high, and a missing level.
  for (const char* value : {"abc", "7100,0", "9000,0", "7204"}) {
    std::ofstream("Data/Custom/config.ini", std::ios::binary) << "[POTIONT]\r\nAlpha=" << value << "\r\n";
    keys.ForgetCharacter();
    keys.LoadSettings();
    EXPECT_EQ(keys.GetSlot(4).itemType, -1) << value;
  }
}

// A breaking character becomes % and two hex digits. The % is escaped too, so a name that already
// holds %5D cannot share a key with one that holds a bracket.
TEST(PotionIniKeyTest, PlainNamesKeepTheirKeyAndBreakingCharactersAreEscaped) {
  struct KeyCase {
    const char* name;
    const char* key;
  };
  for (const KeyCase& c : {KeyCase{"Alpha", "Alpha"}, KeyCase{"A_b-9", "A_b-9"}, KeyCase{"a]b", "a%5Db"},
                           KeyCase{"x=y;z", "x%3Dy%3Bz"}, KeyCase{"[n", "%5Bn"}, KeyCase{"l\nm", "l%0Am"},
                           KeyCase{"p%q]", "p%25q%5D"}})
    EXPECT_EQ(PotionIniKey(c.name), c.key) << c.name;
}

TEST_F(ItemHotKeyTest, ANameThatWouldBreakTheLineIsWrittenEscaped) {
  std::strcpy(hero->Name, "Ev]l=x");
  keys.LoadSettings();
  keys.SetSlot(4, 7204, 0);
  keys.SaveSettings();
  const std::string config = ConfigText();
  // Written plainly, the = inside the name would end the key early.
  EXPECT_EQ(config.find("Ev]l"), std::string::npos) << config;
  EXPECT_NE(config.find("Ev%5Dl%3Dx=7204,0"), std::string::npos) << config;
  keys.ForgetCharacter();
  keys.LoadSettings();
  EXPECT_EQ(keys.GetSlot(4).itemType, 7204);
}

TEST_F(ItemHotKeyTest, AutoHpGlowsUnderAndFramesTheHealingPotionSlot) {
  test::FakeClockSource clock(0.0);
  inventory.Put(2, 7172, 0, 3);
  inventory.Put(5, 7169, 0, 3);
  keys.SetSlot(0, 7172, 0);
  keys.SetSlot(1, 7168, 0);
  // Slot 0 holds a mana type and is passed over, so the answer is slot 1.
  ASSERT_EQ(keys.FindHealingPotionSlot(), 1);
  const float s = CurrentHudMetrics().scale;
  const CNewUIItemHotKey::Slot& slot = keys.GetSlot(1);
  keys.RenderSlotBackgrounds(6, true);
  const auto discs = draw.OfKind("fan");
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_FLOAT_EQ(discs[0].w, 14) << "the centre and 13 rim points of 12 segments";
  // The disc sits in the middle of a 42 by 43 box that starts 3 units right and 2 down from the
  // slot's corner.
  EXPECT_FLOAT_EQ(discs[0].x, slot.x + 3 * s + 21 * s);
  EXPECT_FLOAT_EQ(discs[0].y, slot.y + 2 * s + 21.5f * s);
  EXPECT_NEAR(discs[0].r, 0.8f * 0.85f * 0.26f, 1e-4) << "at tick 0 the pulse sits at its middle";
  // The frame: the gleam runs in the first second, then the spark, always the border.
  for (double at : {200.0, 1500.0, 2900.0}) {
    clock.Set(at);
    draw.calls.clear();
    keys.RenderOverlays(6, true);
    EXPECT_GE(draw.OfKind("fan").size(), 8u) << at << ": the glow strips at least";
    const auto rects = draw.OfKind("rect");
    ASSERT_GE(rects.size(), 8u) << at;
    // The border lies outside the box, so its left edge plus its thickness meets the box. At scale
    // 1 the thickness is 1.6 * 42 / 40 = 1.68, and it never falls below 1.
    EXPECT_FLOAT_EQ(rects[0].x + std::max(1.0f, 1.6f * std::min(42 * s, 43 * s) / 40), slot.x + 3 * s) << at;
  }
  draw.calls.clear();
  keys.RenderOverlays(6, false);
  EXPECT_TRUE(draw.OfKind("fan").empty()) << "auto HP off: no frame";
}

TEST_F(ItemHotKeyTest, SlotsFollowTheLook) {
  struct LayoutCase {
    int look, count;
    float x0, y0;
  };
  const float x0 = (client::GetScreenWidth() - 640) / 2, h = client::GetScreenHeight() - 480;
  const HudMetrics& m = CurrentHudMetrics();
  for (const LayoutCase& c : {LayoutCase{1, 3, x0 + 210, h + 453}, LayoutCase{3, 4, x0 + 188, h + 445},
                              LayoutCase{0, 4, x0 + 10, h + 443}, LayoutCase{6, 5, m.ArtX(681), m.ArtY(112)}}) {
    keys.LayoutSlots(c.look);
    EXPECT_EQ(keys.SlotCount(), c.count) << c.look;
    EXPECT_FLOAT_EQ(keys.GetSlot(0).x, c.x0) << c.look;
    EXPECT_FLOAT_EQ(keys.GetSlot(0).y, c.y0) << c.look;
  }
  keys.LayoutSlots(6);
  // Slots are 51.25 art units apart, which puts slot 4 at 681 + 205 = 886.
  EXPECT_FLOAT_EQ(keys.GetSlot(4).x, m.ArtX(681 + 4 * 51.25f));
  keys.LayoutSlots(1);
  // Look 1 has slots 0 to 2, so this call must change nothing.
  keys.SetSlot(3, 7168, 0);
  EXPECT_EQ(keys.GetSlot(3).itemType, -1) << "a slot at or above the count is ignored";
}

}  // namespace item_hot_key_test
}  // namespace qx::ui::hud
