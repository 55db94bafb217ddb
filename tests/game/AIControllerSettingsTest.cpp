// The helper's settings block: a sample record packs byte for byte as the
// server keeps it, a block of 255 loads the defaults, out-of-range values
// load clamped, the 16-byte item names hold, and the save sends the block.
#include "game/AIController.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/HelperFrameWriter.h"

namespace qx::game {
namespace {

using Block = std::vector<uint8_t>;

class AIControllerSettingsTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    kept_ = assets::CharacterAttr;
    assets::CharacterAttr = &attribute_;
    SetHelperServices(&services_);
    TakeSentFrames();
  }
  void TearDown() override {
    SetHelperServices(nullptr);
    assets::CharacterAttr = kept_;
    SentRequestTest::TearDown();
  }
  Block Pack() const {
    Block block(kHelperBlockSize, 0xEE);
    ai_.PackSettings(block.data());
    return block;
  }

  struct QuietServices : IHelperServices {
    void ChatLine(const std::string& text, int) override { lines.push_back(text); }
    int AccountType() override { return account; }
    std::vector<std::string> lines;
    int account = 0;
  } services_;
  assets::CharacterAttribute attribute_;
  assets::CharacterAttribute* kept_ = nullptr;
  CAIController ai_{nullptr};
};

TEST_F(AIControllerSettingsTest, ASampleRecordPacksByteForByte) {
  ai_.HuntingRange = 5;
  ai_.PickupRange = 3;
  ai_.ReturnDelay = 0x1234;
  ai_.BasicSkill = 20;
  ai_.Skill2 = {41, true, 7, true, 1, 3};
  ai_.Skill3 = {42, true, 300, true, 1, 2};
  ai_.PartyBuffInterval = 60;
  ai_.BuffSkills[0] = 16;
  ai_.BuffSkills[2] = 0x0203;
  ai_.PotionThreshold = 55;  // its tenth, 5
  ai_.HealThreshold = 30;
  ai_.DrainLifeThreshold = 100;
  ai_.PartyHealThreshold = 0;
  ai_.AutoPotion = ai_.ReturnToStart = ai_.PartyBuff = ai_.AutoBuff = true;
  ai_.AutoRepair = ai_.PickAllItems = true;
  ai_.PickSelectedItems = false;
  ai_.PickJewels = ai_.PickZen = true;
  ai_.PetMode = 2;
  ai_.ExtraOption2 = true;
  ai_.NormalAttack = true;  // never part of the block
  std::strcpy(ai_.ItemFilters[0], "Joia");
  std::strcpy(ai_.ItemFilters[11], "Espada+Gelo");
  Block expected(kHelperBlockSize, 0);
  const Block head = {
      0x49,        // 1 | jewels (bit 3) | money (bit 6)
      0x35,        // hunting range 5, pick-up range 3
      0x34, 0x12,  // return delay
      20, 0,       // basic skill
      41, 0, 7, 0,       // second skill and its delay
      42, 0, 0x2C, 0x01,  // third skill and its delay (300)
      60, 0,              // party buff interval
      16, 0, 0, 0, 0x03, 0x02,  // buff skills
      0x35, 0x0A,               // thresholds 5, 3, 10, 0
      // potion (0), return (4), party buff (8), buff (10), second skill delay (11),
      // condition (12), kind (13), count 3 (14-15)
      0x11, 0xFD,
      // third skill delay (0), condition (1), kind (2), count 2 (3-4), repair (5),
      // all items (6); pet mode 2 (8-9), second extra option (11)
      0x77, 0x0A,
  };
  std::copy(head.begin(), head.end(), expected.begin());
  std::memcpy(expected.data() + 64, "Joia", 4);
  std::memcpy(expected.data() + 64 + 16 * 11, "Espada+Gelo", 11);
  EXPECT_EQ(Pack(), expected);

  // Loaded back, everything but the threshold's lost unit and the normal attack returns.
  CAIController loaded(nullptr);
  loaded.NormalAttack = true;
  ASSERT_TRUE(loaded.LoadSettings(expected.data()));
  EXPECT_EQ(loaded.PotionThreshold, 50);
  EXPECT_FALSE(loaded.NormalAttack);
  loaded.PotionThreshold = 55;
  Block again(kHelperBlockSize, 0);
  loaded.PackSettings(again.data());
  EXPECT_EQ(again, expected);
  EXPECT_EQ(loaded.Skill3.DelaySeconds, 300);
  EXPECT_EQ(loaded.Skill2.ConditionCount, 3);
  EXPECT_EQ(loaded.PetMode, 2);
  EXPECT_STREQ(loaded.ItemFilters[11], "Espada+Gelo");
}

TEST_F(AIControllerSettingsTest, AServerWithoutSettingsGivesTheDefaultsAndKeepsThePetMode) {
  ai_.PetMode = 3;
  ai_.BasicSkill = 20;
  ai_.Combo = ai_.NormalAttack = true;
  std::strcpy(ai_.ItemFilters[4], "Anel");
  Block block(kHelperBlockSize, 0x7F);
  block[0] = 255;
  ai_.LoadSettings(block.data());
  EXPECT_EQ(ai_.HuntingRange, 6);
  EXPECT_EQ(ai_.PickupRange, 8);
  EXPECT_EQ(ai_.ReturnDelay, 10);
  EXPECT_TRUE(ai_.PickAllItems);
  EXPECT_FALSE(ai_.PickSelectedItems);
  EXPECT_EQ(ai_.PotionThreshold, 50);
  EXPECT_EQ(ai_.PartyHealThreshold, 50);
  EXPECT_EQ(ai_.BasicSkill, 0);
  EXPECT_FALSE(ai_.Combo);
  EXPECT_FALSE(ai_.NormalAttack);
  EXPECT_EQ(ai_.ItemFilters[4][0], '\0');
  EXPECT_EQ(ai_.FollowPartyIndex, -1);
  EXPECT_EQ(ai_.PetMode, 3);
  // A packed block never starts with 255, so only the server reaches that branch.
  EXPECT_EQ(Pack()[0] & 0x07, 1);
  // The reset keeps the pet mode too, and brings back the construction values.
  ai_.Reset();
  EXPECT_EQ(ai_.HuntingRange, 1);
  EXPECT_TRUE(ai_.PickSelectedItems);
  EXPECT_FALSE(ai_.PickAllItems);
  EXPECT_EQ(ai_.PetMode, 3);
}

TEST_F(AIControllerSettingsTest, OutOfRangeValuesLoadClamped) {
  struct Case {
    uint8_t ranges;
    uint8_t thresholdTenth;
    int range, pickup, threshold;
  };
  const Case cases[] = {
      {0x00, 0, 8, 8, 0},     // a stored 0 is no range
      {0x91, 10, 1, 8, 100},  // 9 is beyond 8
      {0x8F, 11, 8, 8, 50},   // 15; 110 % is beyond 100
      {0x48, 15, 8, 4, 50},
  };
  for (const Case& c : cases) {
    Block block(kHelperBlockSize, 0);
    block[0] = 1;
    block[1] = c.ranges;
    block[22] = static_cast<uint8_t>(c.thresholdTenth | c.thresholdTenth << 4);
    block[23] = static_cast<uint8_t>(c.thresholdTenth | c.thresholdTenth << 4);
    ai_.LoadSettings(block.data());
    EXPECT_EQ(ai_.HuntingRange, c.range) << int(c.ranges);
    EXPECT_EQ(ai_.PickupRange, c.pickup) << int(c.ranges);
    for (uint8_t threshold : {ai_.PotionThreshold, ai_.HealThreshold, ai_.DrainLifeThreshold, ai_.PartyHealThreshold})
      EXPECT_EQ(threshold, c.threshold) << int(c.thresholdTenth);
  }
}

TEST_F(AIControllerSettingsTest, ItemNamesTravelAsTheirFirstSixteenBytes) {
  std::strcpy(ai_.ItemFilters[2], "Espada do Dragao Azul");  // 21 characters
  const Block block = Pack();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data()) + 64 + 32, 16), "Espada do Dragao");
  EXPECT_EQ(block[64 + 48], 0);  // the next name's field
  CAIController loaded(nullptr);
  std::strcpy(loaded.ItemFilters[2], "Sobra antiga de vinte e sete");
  loaded.LoadSettings(block.data());
  EXPECT_STREQ(loaded.ItemFilters[2], "Espada do Dragao");
}

TEST_F(AIControllerSettingsTest, TheSaveSendsTheBlockAndAFreeAccountLosesTheNormalAttack) {
  struct Case {
    int account;
    bool keeps;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    services_.account = c.account;
    services_.lines.clear();
    ai_.NormalAttack = true;
    ai_.HuntingRange = 4;
    ai_.SaveSettings();
    EXPECT_EQ(ai_.NormalAttack, c.keeps) << c.account;
    const std::vector<test::PeerFrame> sent = TakeSentFrames();
    ASSERT_EQ(sent.size(), 1u);
    const Block body = network::testing::RemoveRequestFilter(sent[0].body, 4);
    ASSERT_EQ(body.size(), 2 + kHelperBlockSize);
    EXPECT_EQ(body[0], 0xAE);
    EXPECT_EQ(Block(body.begin() + 2, body.end()), Pack());
    EXPECT_EQ(services_.lines.size(), 1u);
  }
}

TEST_F(AIControllerSettingsTest, TheDemoServersBlockLoadsAsTheClientPacksIt) {
  test::HelperBlockFields fields;
  fields.basicSkill = 20;
  const test::HelperBlock block = test::MakeHelperBlock(fields);
  ai_.LoadSettings(block.data());
  EXPECT_EQ(ai_.BasicSkill, 20);
  EXPECT_EQ(ai_.HuntingRange, 6);
  EXPECT_EQ(ai_.PickupRange, 8);
  EXPECT_TRUE(ai_.ReturnToStart);
  EXPECT_TRUE(ai_.AutoPotion);
  EXPECT_TRUE(ai_.PickAllItems);
  EXPECT_EQ(Pack(), Block(block.begin(), block.end()));
}

}  // namespace
}  // namespace qx::game
