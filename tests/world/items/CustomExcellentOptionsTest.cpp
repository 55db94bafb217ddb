// The custom excellent options: socket bytes read bit by bit into tiers,
// levels and seeds, the item grade, the fixed roll of two stat bonuses and
// their sum over the equipment, and the server's record with its flags.
#include "world/items/CustomExcellentOptions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "world/character/ItemAttributes.h"
#include "world/items/CustomOptionConfig.h"

namespace qx::world {
namespace custom_excellent_options_test {

// Feeds hand-built socket bytes and server records to the custom option code and checks the tiers,
// seeds, rolls, text lines and jewel rules that come out. The last accepted server record sets the
// mode that later calls read: 0 off, 1 levels, 2 tiers. Mode and item attributes are global, so
// the fixture clears them at the end, and a test may switch the mode midway. Item types are
// written as group times 512 plus index.
constexpr int kSword = 0 * 512 + 1;

class CustomExcellentOptionsTest : public ::testing::Test {
 protected:
  CustomExcellentOptionsTest() { CGMItemMng::GetInstance().Clear(); }
  // Some tests turn the sword into a socket item through its shared attribute; left in place, that
  // would refuse its options in the tests that follow.
  ~CustomExcellentOptionsTest() override {
    CGMItemMng::GetInstance().Clear();
    ResetCustomOptionConfig();
  }
  // Sends a full 245-byte record. The body starts at byte 4 with the mode and ends with the flag
  // byte at 244; with zeros between, every option position is switched off and there are no option
  // jewels.
  static void Mode(uint8_t mode, uint8_t flags = 0) {
    std::vector<uint8_t> frame(245, 0);
    frame[4] = mode;
    frame[244] = flags;
    ReceiveCustomOptionConfig(frame.data(), frame.size());
  }
};

// The valid and header answers are independent: the row ending in 0, 0 is valid without a header,
// while the one with 0x80 in its first byte has a header but no valid record.
struct SocketCase {
  const char* name;
  SocketBytes s;
  std::array<int, 6> tiers;
  bool valid, header;
};

TEST_F(CustomExcellentOptionsTest, SocketBytesGiveTiersByTheirRecord) {
  const SocketCase cases[] = {
      // tier record: s3 255, s1 bit 7, grade 3 in bits 4-6; options 0-3 in s0, 4-5 in s1's low nibble
      {"tier record", {0b11100100, 0x80 | 3 << 4 | 0b1101, 17, 255, 42}, {0, 1, 2, 3, 1, 3}, true, true},
      {"grade 0 is no tier record", {0b11100100, 0x80 | 0b1101, 17, 255, 42}, {0, 0, 0, 0, 0, 0}, false, false},
      {"seed 254 is no tier record", {0b11100100, 0x80 | 1 << 4, 254, 255, 42}, {0, 0, 0, 0, 0, 0}, false, false},
      // three-bit record: 3-bit fields at bits 0 and 3 of s0..s2, above 3 reads 0
      {"three-bit", {0x40 | 2 << 3 | 1, 3 << 3 | 7, 1, 255, 253}, {1, 2, 0, 3, 1, 0}, true, true},
      {"three-bit without header", {0x40 | 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, true, false},
      {"no record", {0x80, 0, 0, 255, 253}, {0, 0, 0, 0, 0, 0}, false, true},
  };
  for (const SocketCase& c : cases) {
    // In the tier row, 0b11100100 read in pairs from the low end gives 0, 1, 2, 3, and the nibble
    // 1101 gives 1, 3. In the three-bit row, the second byte holds 7 and 3: the 7 is above 3 and
    // reads 0, the 3 stays.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GetOptionTier(c.s.data(), i), c.tiers[static_cast<size_t>(i)]) << c.name << i;
    // There are six options, 0 to 5; an index past them reads as no tier.
    EXPECT_EQ(GetOptionTier(c.s.data(), 6), 0) << c.name;
    EXPECT_EQ(IsTierRecordValid(c.s.data()), c.valid) << c.name;
    EXPECT_EQ(HasTierHeader(c.s.data()), c.header) << c.name;
  }
}

TEST_F(CustomExcellentOptionsTest, TierScoresStrictAndLoose) {
  const SocketBytes tiers = {0b11100100, 0x80 | 1 << 4 | 0b1101, 17, 255, 42};  // 0,1,2,3,1,3
  // The mask picks options 1, 2 and 3 with tiers 1, 2 and 3, worth 25, 30 and 35.
  EXPECT_EQ(SumExcellentTierScore(0b001110, tiers.data()), 25 + 30 + 35);
  EXPECT_EQ(SumExcellentTierScore(0b000001, tiers.data()), 0) << "option 0 has no tier";
  EXPECT_EQ(SumExcellentTierScoreLoose(0b000001, tiers.data()), 25);
  const SocketBytes none = {0, 0, 0, 0, 0};
  // The loose sum counts a flagged option without a tier like tier 1, so two of them give 2 × 25.
  EXPECT_EQ(SumExcellentTierScoreLoose(0b101000, none.data()), 50);
  // An empty mask answers false, although no flagged option lacks a tier.
  EXPECT_FALSE(AllFlaggedOptionsTiered(0, tiers.data()));
}

TEST_F(CustomExcellentOptionsTest, DecodingSetsValuesAndSeeds) {
  assets::ITEM item;
  item.Type = kSword;
  item.SocketCount = 3;
  const SocketBytes tiers = {0b11100100, 0x80 | 2 << 4 | 0b1101, 17, 255, 42};
  DecodeCustomOptionBytes(item, tiers.data());
  EXPECT_EQ(std::vector<int>(item.ExcellentGrade, item.ExcellentGrade + 6), (std::vector<int>{0, 1, 2, 3, 1, 3}));
  // In a tier record the seeds are the third and fifth bytes; the fourth is taken by the 255 that
  // marks the record.
  EXPECT_EQ(item.CustomParam[0], 17);
  EXPECT_EQ(item.CustomParam[1], 42);
  // The count drops from 3 to 0, so the bytes no longer count as sockets, yet the raw bytes stay
  // in the item for later readers.
  EXPECT_EQ(item.SocketCount, 0);
  EXPECT_EQ(item.SocketBytes[4], 42);

  // Level record: only in mode 1; levels cap at 5, the seeds are s3 and s4.
  const SocketBytes levels = {7 << 3 | 2, 4, 1 << 3, 9, 11};
  DecodeCustomOptionBytes(item, levels.data());
  // 255 stands for no seed; the seed 17 of the decode before must not survive.
  EXPECT_EQ(item.CustomParam[0], 255) << "mode 0 reads no levels";
  Mode(1);
  DecodeCustomOptionBytes(item, levels.data());
  // The first byte holds 2 and 7, the second 4 and 0, the third 0 and 1. The 7 is cut to 5.
  EXPECT_EQ(std::vector<int>(item.ExcellentGrade, item.ExcellentGrade + 6), (std::vector<int>{2, 5, 4, 0, 0, 1}));
  EXPECT_EQ(item.CustomParam[0], 9);
  EXPECT_EQ(item.CustomParam[1], 11);

  // A socket item (socket code 2) keeps nothing.
  CGMItemMng::GetInstance().GetItemAttribute(kSword).Kind3 = 2;
  DecodeCustomOptionBytes(item, tiers.data());
  EXPECT_EQ(item.CustomParam[0], 255);
  EXPECT_EQ(item.ExcellentGrade[3], 0);
}

TEST_F(CustomExcellentOptionsTest, GradesFollowTheTierTablesAndTheWings) {
  EXPECT_EQ(GetItemOptionGrade(0 * 512 + 17), 5);
  EXPECT_EQ(GetItemOptionGrade(6 * 512 + 5), 2) << "listed before the index rule";
  EXPECT_EQ(GetItemOptionGrade(7 * 512 + 15), 3);
  EXPECT_EQ(GetItemOptionGrade(6668), 2) << "a special wing";
  EXPECT_EQ(GetItemOptionGrade(12 * 512 + 1), 1) << "no grade clamps to 1";
  // This lookup keeps the 0, so it can tell an item without a grade from one of grade 1, which the
  // function above cannot.
  EXPECT_EQ(GetItemGradeOfGroups(12 * 512 + 1), 0);
}

TEST_F(CustomExcellentOptionsTest, TheRollIsFixedBySeedsAndCommandNeedsAnOddSeed) {
  // The last argument is the item grade, and it sets the range: 125 to 250 here for grade 3, 20 to
  // 40 below for grade 1.
  const StatBonuses roll = RollStatBonuses(kSword, 17, 42, 3);
  ASSERT_EQ(roll.count, 2);
  EXPECT_EQ(roll.bonus, RollStatBonuses(kSword, 17, 42, 3).bonus) << "the same seeds roll the same";
  EXPECT_NE(roll.bonus[0].stat, roll.bonus[1].stat);
  for (const StatBonus& b : roll.bonus) {
    EXPECT_GE(b.value, 125);
    EXPECT_LE(b.value, 250);
  }
  // 254 and 255 are no seeds, and one such value in either place voids the whole roll.
  EXPECT_EQ(RollStatBonuses(kSword, 254, 42, 3).count, 0);
  EXPECT_EQ(RollStatBonuses(kSword, 17, 255, 3).count, 0);
  bool command = false;
  // Stops at 253, the last value that is a seed.
  for (int b = 0; b < 254; ++b) {
    const StatBonuses r = RollStatBonuses(4000, 3, static_cast<uint8_t>(b), 1);
    for (const StatBonus& bonus : r.bonus) {
      if (bonus.stat == 4) {
        EXPECT_EQ(b % 2, 1) << "command on an even seed " << b;
        command = true;
      }
      EXPECT_GE(bonus.value, 20);
      EXPECT_LE(bonus.value, 40);
    }
  }
  // Without this the odd-seed check could pass simply because command never came up.
  EXPECT_TRUE(command);
}

TEST_F(CustomExcellentOptionsTest, EquippedItemsAddTheirBonusesEvenWithTheSchemeOff) {
  std::array<assets::ITEM, 3> items{};
  // The three items start alike and are decoded alike. Then one gets no durability and one loses
  // its excellent option, so only the first may add to the sums.
  for (assets::ITEM& item : items) {
    item.Type = kSword;
    item.Durability = 20;
    item.ExcellentOption = 1;
  }
  const SocketBytes tiers = {1, 0x80 | 2 << 4, 17, 255, 42};
  for (assets::ITEM& item : items) DecodeCustomOptionBytes(item, tiers.data());
  items[1].Durability = 0;
  items[2].ExcellentOption = 0;
  uint32_t sums[5] = {};
  AccumulateStatBonuses(items.data(), 3, sums[0], sums[1], sums[2], sums[3], sums[4]);
  // Grade 2 is what bits 4 to 6 of the record's second byte hold. The sums are passed in the order
  // of the stat numbers 0 to 4, which lets the roll's stat index the expected array.
  const StatBonuses roll = RollStatBonuses(kSword, 17, 42, 2);
  uint32_t expected[5] = {};
  for (const StatBonus& b : roll.bonus) expected[b.stat] += static_cast<uint32_t>(b.value);
  EXPECT_EQ(std::vector<uint32_t>(sums, sums + 5), std::vector<uint32_t>(expected, expected + 5));
}

TEST_F(CustomExcellentOptionsTest, TierLinesOfMode2) {
  assets::ITEM item;
  item.Type = kSword;
  item.ExcellentOption = 0b100001;
  const SocketBytes tiers = {0b00000011, 0x80 | 1 << 4 | 0b1000, 17, 255, 42};  // option 0: 3, option 5: 2
  // The tier lines read the raw socket bytes, so no decoding is needed here. The level lines of
  // mode 1 read ExcellentGrade instead.
  std::copy(tiers.begin(), tiers.end(), item.SocketBytes);
  std::string line;
  // The result is -1 for no line, otherwise the rank whose name stands in brackets. It is not the
  // tier: option 5 with tier 2 gives 4 below, option 0 with tier 3 gives 3.
  EXPECT_EQ(FormatCustomOptionLine(item, 92, line), -1) << "mode 0 gives no line";
  Mode(2);
  // Code 92: bit 0, option id 86 (position 0): 3 × T1 of tier 3.
  EXPECT_EQ(FormatCustomOptionLine(item, 92, line), 3);
  EXPECT_EQ(line, "[\xC3\x89pico] Zen de monstros +30%");
  // Code 87: bit 5, id 91 (position 5), tier 2.
  EXPECT_EQ(FormatCustomOptionLine(item, 87, line), 4);
  EXPECT_EQ(line, "[Lend\xC3\xA1rio] HP m\xC3\xA1ximo +4%");
  // The mask 0b100001 sets bits 0 and 5 only.
  EXPECT_EQ(FormatCustomOptionLine(item, 91, line), -1) << "bit 1 is not set";
  EXPECT_EQ(FormatCustomOptionLine(item, 101, line), -1);
  // All five bytes 255: tier 1 only with the fallback switched on.
  std::fill(std::begin(item.SocketBytes), std::end(item.SocketBytes), uint8_t{255});
  EXPECT_EQ(FormatCustomOptionLine(item, 92, line), -1);
  std::vector<uint8_t> frame(245, 0);
  frame[4] = 2;
  // The fallback switch is the run E, X, 1 right behind the mode byte. The item and code that just
  // gave no line then give one of tier 1.
  frame[5] = 'E';
  frame[6] = 'X';
  frame[7] = 1;
  ReceiveCustomOptionConfig(frame.data(), frame.size());
  EXPECT_EQ(FormatCustomOptionLine(item, 92, line), 2);
  EXPECT_EQ(line, "[Raro] Zen de monstros +21%");
}

TEST_F(CustomExcellentOptionsTest, LevelLinesOfMode1WithOneDecimal) {
  assets::ITEM item;
  item.Type = kSword;  // grade 1
  item.ExcellentOption = 0b000011;
  item.ExcellentGrade[0] = 3;  // code 92: position 0
  item.ExcellentGrade[1] = 7;  // code 99: position 12, counts as 5
  std::vector<uint8_t> frame(245, 0);
  frame[4] = 1;
  // From body offset 21 each of 14 positions has an on byte. From 35 come the values at level 0
  // and from 105 those at level 5, five grades per position, which is why position 12 lies at 5 ×
  // 12.
  frame[4 + 21 + 0] = 1;
  frame[4 + 21 + 12] = 1;
  frame[4 + 35 + 0] = 5;           // position 0, grade 1: 5 at level 0
  frame[4 + 105 + 0] = 10;         // 10 at level 5: level 3 gives 8
  frame[4 + 35 + 5 * 12] = 2;      // position 12: 2 .. 9, level 5 gives 9
  frame[4 + 105 + 5 * 12] = 9;
  ReceiveCustomOptionConfig(frame.data(), frame.size());
  std::string line;
  EXPECT_EQ(FormatCustomOptionLine(item, 92, line), 0);
  // The literal is split because a hex escape takes every hex digit that follows, and the "a" of
  // "ar" would become part of it. The 8 is 5 + (10 - 5) × 3/5.
  EXPECT_EQ(line, "[Comum] Aumenta o Zen obtido ao ca\xC3\xA7" "ar monstros +8% [3/5]");
  EXPECT_EQ(FormatCustomOptionLine(item, 99, line), 1);
  EXPECT_EQ(line, "[Incomum] Recupera 9% da vida ao matar monstro [5/5]");
  item.ExcellentGrade[0] = 1;  // 5 + 5 × 1/5 = 6
  frame[4 + 105 + 0] = 12;     // 5 + 7/5 = 6,4
  ReceiveCustomOptionConfig(frame.data(), frame.size());
  EXPECT_EQ(FormatCustomOptionLine(item, 92, line), 0);
  // A fraction is shown with one decimal after a comma; a whole value, as in the +8% above, shows
  // none.
  EXPECT_EQ(line, "[Comum] Aumenta o Zen obtido ao ca\xC3\xA7" "ar monstros +6,4% [1/5]");
  // Bit 1 is set and has just given code 99 its line, so the refusal comes from the on byte of
  // position 1, which is still 0.
  EXPECT_EQ(FormatCustomOptionLine(item, 91, line), -1) << "position 1 is switched off";
}

TEST_F(CustomExcellentOptionsTest, TheRecordIsTakenWholeWithItsJewelsCut) {
  std::vector<uint8_t> frame(245, 0);
  frame[4] = 2;
  frame[4 + 175] = 40;
  frame[244] = 0xC0;
  // One byte short of 245: the record is dropped as a whole, so not even its mode may be taken
  // over.
  ReceiveCustomOptionConfig(frame.data(), 244);
  EXPECT_FALSE(IsStarTierStyle()) << "a short record is ignored";
  ReceiveCustomOptionConfig(frame.data(), frame.size());
  EXPECT_EQ(CustomOptionConfig::Instance().Mode(), 2);
  // The count of 40 is cut to 16, as many two-byte jewel types as fit between body offsets 176 and
  // 208.
  EXPECT_EQ(CustomOptionConfig::Instance().Byte(175), 16);
  EXPECT_TRUE(IsStarTierStyle());
  EXPECT_TRUE(IsSetBonusItemListOn());
  ResetCustomOptionConfig();
  EXPECT_FALSE(IsStarTierStyle());
  EXPECT_EQ(CustomOptionConfig::Instance().Mode(), 0);
}

// A level-scheme record with two option jewels: 7500 raises options 86 and
// 87 (codes 92 and 91), 7501 raises option 96 (code 95 on the wide types).
void JewelRecord(uint8_t mode, uint8_t count) {
  std::vector<uint8_t> frame(245, 0);
  frame[4] = mode;
  frame[4 + 175] = count;
  // Both jewels are written whatever the count says, so with a count of 1 the second is in the
  // bytes but must not be found.
  const int types[2] = {7500, 7501};
  const uint8_t ids[2][2] = {{86, 87}, {96, 96}};
  for (int k = 0; k < 2; ++k) {
    // Types are stored low byte first: 7500 is 0x1D4C, so 0x4C comes before 0x1D. The option ids
    // follow from offset 208, two for each jewel; 7501 repeats its single one.
    frame[4 + 176 + 2 * k] = static_cast<uint8_t>(types[k] & 0xFF);
    frame[4 + 177 + 2 * k] = static_cast<uint8_t>(types[k] >> 8);
    frame[4 + 208 + 2 * k] = ids[k][0];
    frame[4 + 209 + 2 * k] = ids[k][1];
  }
  ReceiveCustomOptionConfig(frame.data(), frame.size());
}

// The codes are added in the order given, which matters because the first one a jewel raises
// decides the bit.
assets::ITEM WithCodes(int type, std::initializer_list<int> codes) {
  assets::ITEM item;
  item.Type = type;
  for (int code : codes) item.AddSpecial(code);
  return item;
}

TEST_F(CustomExcellentOptionsTest, AnOptionJewelFindsTheBitOfTheFirstCodeItRaises) {
  constexpr int kStaff = 5 * 512 + 1;  // the wide types read code 95 as option 96
  struct Case {
    const char* name;
    uint8_t mode, count;
    int jewel;
    assets::ITEM item;
    int bit;
  };
  const Case cases[] = {
      {"first code in list order wins", 1, 2, 7500, WithCodes(kSword, {90, 91, 92}), 1},
      {"the other id of the pair", 1, 2, 7500, WithCodes(kSword, {92}), 0},
      {"no code it raises", 1, 2, 7500, WithCodes(kSword, {87, 99}), -1},
      {"code 95 is option 96 on a staff", 1, 2, 7501, WithCodes(kStaff, {95}), 3},
      {"code 95 is option 94 on a sword", 1, 2, 7501, WithCodes(kSword, {95}), -1},
      {"the tier scheme asks too", 2, 2, 7500, WithCodes(kSword, {91}), 1},
      {"scheme off", 0, 2, 7500, WithCodes(kSword, {91}), -1},
      {"a jewel past the count", 1, 1, 7501, WithCodes(kStaff, {95}), -1},
      {"no jewel of the record", 1, 2, 7184, WithCodes(kSword, {91}), -1},
      {"an item outside the custom groups", 1, 2, 7500, WithCodes(12 * 512 + 1, {91}), -1},
  };
  for (const Case& c : cases) {
    JewelRecord(c.mode, c.count);
    // In the first case 90 is not raised, 91 comes next and gives bit 1, and 92 with bit 0 is
    // never reached. A result of -1 means the jewel has nothing to raise.
    EXPECT_EQ(FindJewelOptionBit(c.jewel, c.item), c.bit) << c.name;
  }
  JewelRecord(1, 1);
  EXPECT_TRUE(IsOptionJewel(7500));
  EXPECT_FALSE(IsOptionJewel(7501)) << "past the count";
  JewelRecord(2, 2);
  // The bit lookup still answers in mode 2, as a case above shows, so the two functions cannot
  // stand in for each other.
  EXPECT_FALSE(IsOptionJewel(7500)) << "only the level scheme has option jewels";
}

TEST_F(CustomExcellentOptionsTest, TheTierJewelWantsExcellentOptionsOfACustomItem) {
  assets::ITEM jewel;
  jewel.Type = kTierJewelType;
  assets::ITEM excellent;
  excellent.Type = kSword;
  // Each refused item below is a copy of this one with a single field changed, so only that field
  // can cause the refusal.
  excellent.ExcellentOption = 0x04;
  EXPECT_TRUE(CanUseTierJewelOn(jewel, excellent));
  EXPECT_FALSE(CanUseTierJewelOn(WithCodes(7184, {}), excellent)) << "another jewel";
  assets::ITEM timed = excellent;
  timed.PeriodItem = 1;
  EXPECT_FALSE(CanUseTierJewelOn(jewel, timed)) << "a time-limited item";
  assets::ITEM plain = excellent;
  plain.ExcellentOption = 0x40;
  EXPECT_FALSE(CanUseTierJewelOn(jewel, plain)) << "bit 6 is no excellent option";
  assets::ITEM outside = excellent;
  outside.Type = 12 * 512 + 1;
  EXPECT_FALSE(CanUseTierJewelOn(jewel, outside));
  // Has to come last: the attribute belongs to the type, so from here on every sword counts as a
  // socket item.
  CGMItemMng::GetInstance().GetItemAttribute(kSword).Kind3 = 2;
  EXPECT_FALSE(CanUseTierJewelOn(jewel, excellent)) << "a socket item";
}

}  // namespace custom_excellent_options_test
}  // namespace qx::world
