// The Gear Score over the server's frames: the rules record (version rule,
// overrides cleared), the override rows, the hero's and the characters'
// scores, and the score of items in table and formula mode (base -1, the
// multiplier floor, the kind that scores nothing).
#include "world/items/GearScore.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/InventoryItem.h"
#include "tools/writers/ItemTooltipJsonWriter.h"
#include "tools/writers/PeerFrames.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {
namespace gear_score_test {

// Item types are group * 512 + index, so this is index 1 of group 0.
constexpr int kSword = 0 * 512 + 1;

// Starts from the built-in rules and changes only entry 2, the mode switch: 1 scores from the
// table, 0 by the formula. The other entries, the version in entry 0 among them, stay acceptable
// to the receiver.
std::vector<int32_t> Rules(bool tableMode) {
  const GearScoreConfig& d = DefaultGearScoreConfig();
  std::vector<int32_t> v(d.begin(), d.end());
  v[2] = tableMode ? 1 : 0;
  return v;
}

// After two code bytes come a one-byte row count and the first row's index, low byte first. Each
// row then takes 12 bytes: type, base and multiplier as little-endian 32-bit values. The count
// byte limits a frame to 255 rows.
std::vector<uint8_t> Overrides(uint16_t first, const std::vector<GearScoreOverride>& rows) {
  test::Bytes data{0xF7, 0x01, static_cast<uint8_t>(rows.size()), static_cast<uint8_t>(first & 0xFF),
                   static_cast<uint8_t>(first >> 8)};
  for (const GearScoreOverride& r : rows)
    for (int32_t v : {r.type, r.base, r.multiplier})
      for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  return test::MakeC2Frame(0xF3, data);
}

// The rules, override rows and item attributes are global, so they are cleared both before and
// after each test. Score builds its input anew from sword_ on every call, so a test can change the
// item or its attributes between two calls.
class GearScoreTest : public ::testing::Test {
 protected:
  GearScoreTest() {
    ResetGearScores();
    CGMItemMng::GetInstance().Clear();
    ITEM_ATTRIBUTE& a = CGMItemMng::GetInstance().GetItemAttribute(kSword);
    a.CellWidth = 1;
    a.CellHeight = 3;
    a.Slot = 0;
    a.DamageMin = 12;
    a.DamageMax = 20;
    sword_.Type = kSword;
    sword_.Level = 3 << 3 | 0x04;  // +3 with luck
  }
  ~GearScoreTest() override {
    ResetGearScores();
    CGMItemMng::GetInstance().Clear();
  }
  static void Send(const std::vector<uint8_t>& frame) { ReceiveGearScoreConfig(frame.data(), frame.size()); }
  int64_t Score(GearScoreResult* result = nullptr) const {
    GearScoreInput input;
    EXPECT_TRUE(BuildGearScoreInput(&sword_, input));
    return ComputeGearScore(GetGearScoreConfig(), GearScoreOverrides(), GearScoreOverrideCount(), input, result);
  }
  assets::ITEM sword_;
};

TEST_F(GearScoreTest, TableModeScoresTheListedTypesOnly) {
  GearScoreResult r;
  EXPECT_EQ(Score(&r), 2 + 10 + 9);
  EXPECT_EQ(r.base, 2);
  EXPECT_EQ(r.flat, 19);
  sword_.AncientOption = 1;
  EXPECT_EQ(Score(&r), 4 + 10 + 9) << "a set item doubles the base";
  EXPECT_EQ(r.multiplier, 200);
  sword_.Type = 0 * 512 + 9;
  // Attributes belong to a type, so the sword's cell size does not carry over to the new type.
  CGMItemMng::GetInstance().GetItemAttribute(sword_.Type).CellWidth = 1;
  CGMItemMng::GetInstance().GetItemAttribute(sword_.Type).CellHeight = 1;
  EXPECT_EQ(Score(), 0) << "no table row";
  EXPECT_EQ(FindTableGearScore(8142), 415);
  // The lookup reports a missing row as -1, while the score of such an item is 0.
  EXPECT_EQ(FindTableGearScore(-1), -1);
}

TEST_F(GearScoreTest, FormulaModeWithOverridesAndTheMultiplierFloor) {
  Send(test::MakeGearScoreConfigFrame(Rules(false)));
  ASSERT_EQ(GetGearScoreConfig()[2], 0);
  GearScoreResult r;
  // S = 120·12 + 120·20 = 3840; kind 0: raw = 130 % of it = 4992; M = 112 + 100 - 100 + 100 (grade 1) - 100 = 112;
  // F = 12 (level 3) + 30 (luck) + 0 + 0 + 0 (grade 1 flat) = 42.
  EXPECT_EQ(Score(&r), (112 * 4992 / 100 + 50) / 100 + 42);
  // The divisions are whole-number ones, taken in this order: 112 * 4992 / 100 = 5591, plus 50 is
  // 5641, divided by 100 is 56, and the flat 42 makes 98.
  EXPECT_EQ(r.multiplier, 112);
  EXPECT_EQ(r.base, (4992 + 50) / 100);

  // A row with base -1 keeps the computed base and adds its multiplier; one below the floor gives 10.
  Send(Overrides(0, {{kSword, -1, 150}}));
  ASSERT_EQ(GearScoreOverrideCount(), 1);
  // The multiplier is 112 + 150 - 100 = 162, which gives 81 + 42 = 123.
  EXPECT_EQ(Score(&r), (162 * 4992 / 100 + 50) / 100 + 42);
  Send(Overrides(0, {{kSword, 7, -500}}));
  // Base 7 counts as 700 hundredths. The multiplier would be 112 - 500 - 100 = -488 and is raised
  // to 10, so the score is 1 + 42 = 43.
  EXPECT_EQ(Score(&r), (10 * 700 / 100 + 50) / 100 + 42);
  EXPECT_EQ(r.multiplier, 10);

  // Kind 7 scores nothing.
  CGMItemMng::GetInstance().GetItemAttribute(kSword).Slot = 7;
  // The sword's override row is still in place, yet even the flat part drops out.
  EXPECT_EQ(Score(), 0);
}

// Each refused frame asks for formula mode, so entry 2 still being 1 shows that nothing was taken
// from it.
TEST_F(GearScoreTest, FramesOfAnotherShapeChangeNothing) {
  std::vector<int32_t> rules = Rules(false);
  rules[0] = 3;
  Send(test::MakeGearScoreConfigFrame(rules));
  EXPECT_EQ(GetGearScoreConfig()[2], 1) << "another version";
  std::vector<uint8_t> frame = test::MakeGearScoreConfigFrame(Rules(false));
  // Bytes 1 and 2 hold the frame size, high byte first; flipping the lowest bit puts it one off
  // the length passed in.
  frame[2] ^= 1;
  Send(frame);
  EXPECT_EQ(GetGearScoreConfig()[2], 1) << "a declared size that differs";
  frame = test::MakeGearScoreConfigFrame(Rules(false));
  frame.resize(796);
  // The declared size is corrected to 796, bytes 3 and 28, so the short record itself is the
  // reason for the refusal.
  frame[1] = 796 >> 8;
  frame[2] = 796 & 0xFF;
  Send(frame);
  EXPECT_EQ(GetGearScoreConfig()[2], 1) << "a short record";

  // Override rows past 511 are dropped; a new record clears the rows.
  Send(Overrides(510, {{1, 1, 100}, {2, 2, 100}, {3, 3, 100}}));
  // The rows aim at 510, 511 and 512, and the last is dropped. The count is the highest filled
  // index plus one, not the number of rows received.
  EXPECT_EQ(GearScoreOverrideCount(), 512);
  EXPECT_EQ(GearScoreOverrides()[511].type, 2);
  Send(test::MakeGearScoreConfigFrame(Rules(true)));
  EXPECT_EQ(GearScoreOverrideCount(), 0);
  EXPECT_EQ(GearScoreOverrides()[511].type, 0);
}

TEST_F(GearScoreTest, TheHeroScoresArriveInTheirFrame) {
  const std::vector<uint8_t> frame = test::MakeHeroGearScoreFrame(920, 1480);
  // Cutting the frame to 11 bytes must leave the score at 0; the whole frame is then accepted.
  ReceiveHeroGearScore(frame.data(), 11);
  EXPECT_EQ(GetHeroGearScore(), 0);
  ReceiveHeroGearScore(frame.data(), frame.size());
  EXPECT_EQ(GetHeroGearScore(), 1480);
  EXPECT_EQ(GetHeroEquipmentScore(), 920);
  EXPECT_TRUE(IsGearScoreInCharacterWindow());
  EXPECT_FALSE(IsGearScoreOverHeads());
}

}  // namespace gear_score_test
}  // namespace qx::world
