// The earrings' tooltip lines: option values by kind, side and flags, the
// pair rule, the short life text, the option and set blocks and the line
// limit.
#include "ui/tooltip/EarringTooltipLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui {
namespace {

// In both pairs the right type is the left one plus 8: 6596 and 6604, 6598 and 6606.
constexpr int kLeftWrath = 6593, kLeftBlood = 6596, kRightBlood = 6604, kLeftUnity = 6598, kRightUnity = 6606;

struct Line {
  std::string text;
  int color;
  // EXPECT_EQ on whole vectors of lines needs this; text and colour must both match.
  bool operator==(const Line& o) const { return text == o.text && color == o.color; }
};
// GoogleTest prints a failing Line through this operator, so a mismatch shows its text and colour.
std::ostream& operator<<(std::ostream& os, const Line& l) { return os << "{\"" << l.text << "\", " << l.color << "}"; }

// Copies the half-open range from..to out of the shared line store. The Add functions return the
// index after their last line, so their result serves directly as the end.
std::vector<Line> Lines(int from, int to) {
  std::vector<Line> out;
  for (int i = from; i < to; ++i) out.push_back({TooltipLines().Get(i).text, TooltipLines().Get(i).colorCode});
  return out;
}

// The level is stored shifted left by 3, so level 9 becomes 72 and the low three bits stay clear.
assets::ITEM Earring(int type, int level = 0, uint8_t flags = 0, uint8_t set = 0) {
  assets::ITEM e;
  e.Type = static_cast<int16_t>(type);
  e.Level = level << 3;
  e.ExcellentOption = flags;
  e.AncientOption = set;
  e.Durability = 10;
  return e;
}

// Points the global hero at a member for the length of one test. TearDown restores the old pointer
// before hero_ is destroyed, and the line store, also global, is emptied on both sides.
class EarringTooltipLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = assets::CharacterAttr;
    assets::CharacterAttr = &hero_;
    TooltipLines().Clear();
  }
  void TearDown() override {
    assets::CharacterAttr = saved_;
    TooltipLines().Clear();
  }
  assets::CharacterAttribute hero_{};
  assets::CharacterAttribute* saved_ = nullptr;
};

TEST_F(EarringTooltipLinesTest, OptionValuesByKindSideAndFlags) {
  for (int level : {0, 9}) {
    const EarringOptionValues w = GetEarringOptionValues(kLeftWrath, level, 0, 0);
    EXPECT_EQ(w.life, 900);
    EXPECT_EQ(w.damage, 50);
    EXPECT_EQ(w.attackSpeed, 10);
    EXPECT_EQ(w.criticalDamageRate, 2) << "at any level";
  }
  // Bits 1 and 2 are set. Between them they yield damage, wizardry damage and excellent damage,
  // while the values of the clear bits stay 0.
  const EarringOptionValues u = GetEarringOptionValues(kLeftUnity, 15, 0b00110, 0);
  EXPECT_EQ(u.damage, 151);
  EXPECT_EQ(u.wizardryDamage, 151);
  EXPECT_EQ(u.excellentDamage, 260);
  EXPECT_EQ(u.skillDamage, 0) << "bit 0 is not set";
  EXPECT_EQ(u.life, 0) << "bit 4 is not set";
  // In these rows at most three bits survive, the lowest ones first: 0b11110 loses bit 4 and keeps
  // bits 1 to 3. A bit above the fifth is dropped.
  struct Case {
    int flags, bits;
  } cases[] = {{0b11111, 0b00111}, {0b11110, 0b01110}, {0b10001, 0b10001}, {0b100000, 0}};
  for (const Case& c : cases) EXPECT_EQ(PickEarringOptionBits(c.flags), c.bits) << c.flags;
}

TEST_F(EarringTooltipLinesTest, ShortLifeTexts) {
  // One decimal is kept and a zero decimal is dropped, so 2000 gives 2k. Rounding can move a value
  // up a unit: 999949 stays 999.9k, but 999950 would round to 1000.0k and reads 1kk.
  struct Case {
    int64_t value;
    const char* text;
  } cases[] = {{1234567, "1.2kk"}, {999949, "999.9k"}, {999950, "1kk"}, {750, "750"}, {2000, "2k"},
               {999950000, "1kkk"}};
  for (const Case& c : cases) EXPECT_EQ(ShortLifeText(c.value), c.text) << c.value;
}

TEST_F(EarringTooltipLinesTest, AUnityEarringWithoutFlagsSaysSo) {
  const int end = AddEarringOptionLines(Earring(kLeftUnity), 0);
  EXPECT_EQ(Lines(0, end), (std::vector<Line>{{"\n", 0}, {"This earring has no saved options.", 10}}));
}

TEST_F(EarringTooltipLinesTest, TheLeftWrathOptionBlock) {
  const int end = AddEarringOptionLines(Earring(kLeftWrath), 0);
  EXPECT_EQ(Lines(0, end), (std::vector<Line>{{"\n", 0},
                                             {"Increases life +900", 12},
                                             {"Increases damage +50", 12},
                                             {"Increases attack speed +10", 12},
                                             {"Increases critical damage rate +2%", 12}}));
}

TEST_F(EarringTooltipLinesTest, SetBlocksNeedASetItemBelowKindFive) {
  // Getting the start index back means that no line was added.
  EXPECT_EQ(AddEarringSetOptionLines(Earring(6595), 0), 0) << "a non-set Honor earring has no set block";
  EXPECT_GT(AddEarringSetOptionLines(Earring(kLeftUnity), 0), 0) << "a non-set Unity earring has one";
}

TEST_F(EarringTooltipLinesTest, ANonSetRightEarringIsNotWorn) {
  // The left earring goes in slot 16 and the right one in slot 15. Only the left carries a set
  // value, so the right one is listed in colour 10 despite being equipped.
  hero_.equipment[16] = Earring(kLeftBlood, 0, 0, 1);
  hero_.equipment[15] = Earring(kRightBlood, 0, 0, 0);
  const int end = AddEarringSetOptionLines(hero_.equipment[16], 0);
  const std::vector<Line> lines = Lines(0, end);
  // Stops the test here if the block is too short, since the checks below index into it.
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], (Line{"Set Option", 9}));
  EXPECT_EQ(lines[2], (Line{"Vesper Earring of Blood (Left)", 12}));
  EXPECT_EQ(lines[3], (Line{"Vesper Earring of Blood (Right)", 10}));
  for (size_t i = 6; i < lines.size(); ++i) EXPECT_EQ(lines[i].color, 10) << lines[i];
  hero_.equipment[15].AncientOption = 1;
  // Writes the block again from index 0. The same end index shows that completing the pair changes
  // colours, not the number of lines.
  const int paired = AddEarringSetOptionLines(hero_.equipment[16], 0);
  EXPECT_EQ(Lines(6, 7)[0], (Line{"Increases critical damage rate +10%", 3})) << "the pair lights its lines";
  EXPECT_EQ(paired, end);
}

TEST_F(EarringTooltipLinesTest, ThePairRule) {
  EXPECT_TRUE(IsEarringPair(kLeftUnity, 0, kRightUnity, 1)) << "from kind 5 the set bits do not matter";
  EXPECT_FALSE(IsEarringPair(kLeftBlood, 1, kRightBlood, 0));
  // Below kind 5 both set values must be nonzero, but they need not be equal: 2 pairs with 1.
  EXPECT_TRUE(IsEarringPair(kLeftBlood, 2, kRightBlood, 1));
  EXPECT_FALSE(IsEarringPair(kLeftBlood, 0, kRightUnity, 0)) << "other kinds";
  EXPECT_FALSE(IsEarringPair(kRightBlood, 0, kLeftBlood, 0)) << "sides swapped";
}

TEST_F(EarringTooltipLinesTest, NoLineFromOneHundredFifty) {
  EXPECT_EQ(AddEarringOptionLines(Earring(kLeftWrath), 150), 150);
  // Nine indexes are still free below 150, yet the set block adds nothing rather than a part of
  // itself.
  EXPECT_EQ(AddEarringSetOptionLines(Earring(kLeftUnity), 141), 141);
}

}  // namespace
}  // namespace qx::ui
