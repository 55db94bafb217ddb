/*
 * Drives the demo mixer with raw request bodies and checks the bytes it answers, the line it logs
 * and the state left behind. A request is offered to Takes, which says whether it is the mixer's,
 * and then to Answer, which carries it out. Moves shift items between the hero's places, held by
 * the item store, and the mixer's box, so a test has to fill the box before it asks for a mix. The
 * mix also draws on the money in that same store, which is why the tests read both objects after a
 * request.
 */
#include "tools/demo/DemoMixAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoWorld.h"
#include "tools/writers/ItemAnswerWriter.h"

namespace qx::demo {
namespace {

constexpr int kShieldAt = 30, kJewelsAt = 23, kPotionsAt = 22;  // wire positions of the sample hero's items
constexpr uint64_t kRecipeCost = 100000;                          // the sample shield recipe's

// Kind 0 is the hero's places and kind 3 the mixer's box. Both kinds come before both positions,
// and positions go high byte first: MixMoveBody(0, 30, 3, 0) starts 24 00 03 00 1E 00 00, and
// zeros fill it up to 19 bytes.
test::Bytes MixMoveBody(int sourceKind, int source, int targetKind, int target) {
  test::Bytes body{0x24,
                   static_cast<uint8_t>(sourceKind),
                   static_cast<uint8_t>(targetKind),
                   static_cast<uint8_t>(source >> 8),
                   static_cast<uint8_t>(source),
                   static_cast<uint8_t>(target >> 8),
                   static_cast<uint8_t>(target)};
  body.resize(19, 0);
  return body;
}

class DemoMixAnswersTest : public ::testing::Test {
 protected:
  // Gives an empty string before anything is logged, so a check on the text fails cleanly instead
  // of calling back() on an empty vector.
  std::string Last() const { return log_.empty() ? "" : log_.back(); }
  std::vector<std::string> log_;
  // The order of these members matters: log_ exists before the objects that write to it, and
  // items_ before mixer_, which is built on it. Both append to the one log, so Last() is the
  // newest line of either.
  DemoItemMoves items_{[this](const std::string& line) { log_.push_back(line); }};
  DemoMixAnswers mixer_{items_, [this](const std::string& line) { log_.push_back(line); }};
  uint8_t serial_ = 0;
};

TEST_F(DemoMixAnswersTest, TheMixersTalkOpensTheChaosMixAndTheLuckyTradersItsMenu) {
  const test::Bytes talk{0x30, static_cast<uint8_t>(kMixer.key >> 8), static_cast<uint8_t>(kMixer.key)};
  ASSERT_TRUE(mixer_.Takes(talk));
  EXPECT_FALSE(mixer_.Takes({0x30, static_cast<uint8_t>(kSmith.key >> 8), static_cast<uint8_t>(kSmith.key)}))
      << "the smith's talk stays the shop's";
  EXPECT_FALSE(mixer_.Takes(MixMoveBody(0, 22, 0, 40))) << "a move between the hero's places is not the mixer's";
  const std::vector<test::Bytes> answers = mixer_.Answer(talk, serial_);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0][2], 0x30);
  EXPECT_EQ(answers[0][3], 3) << "the chaos mix NPC";

  const test::Bytes luckyTalk{0x30, static_cast<uint8_t>(kLuckyTrader.key >> 8), static_cast<uint8_t>(kLuckyTrader.key)};
  ASSERT_TRUE(mixer_.Takes(luckyTalk));
  const std::vector<test::Bytes> lucky = mixer_.Answer(luckyTalk, serial_);
  ASSERT_EQ(lucky.size(), 1u);
  EXPECT_EQ(lucky[0][3], 38) << "the lucky trade NPC";
  EXPECT_EQ(Last(), "talk to the lucky trader: the lucky trade menu opens");
}

TEST_F(DemoMixAnswersTest, MovesIntoTheBoxAndTheMixGiveTheRaisedShield) {
  struct Case {
    const char* name;
    test::Bytes body;
    bool accepted;
  };
  // The rows run in order on one box, and each relies on those before it. Row three empties the
  // jewels' place, so row four finds nothing there; the jewels then go from cell 5 to 7, where
  // their own cell does not count as taken.
  const std::vector<Case> cases = {
      {"the shield into cell 0", MixMoveBody(0, kShieldAt, 3, 0), true},
      {"the jewels onto the shield's cell", MixMoveBody(0, kJewelsAt, 3, 0), false},
      {"the jewels into cell 5", MixMoveBody(0, kJewelsAt, 3, 5), true},
      {"nothing where the jewels were", MixMoveBody(0, kJewelsAt, 3, 6), false},
      {"outside the box", MixMoveBody(0, kPotionsAt, 3, 32), false},
      {"the jewels inside the box", MixMoveBody(3, 5, 3, 7), true},
      {"the jewels back onto their own cell", MixMoveBody(3, 7, 3, 7), true},
      {"the jewels onto the shield's cell inside the box", MixMoveBody(3, 7, 3, 0), false},
  };
  for (const Case& c : cases) {
    // Takes claims even the moves that will be refused, such as the one to cell 32; whether a move
    // is legal is settled in Answer, which replies either way.
    ASSERT_TRUE(mixer_.Takes(c.body)) << c.name;
    const std::vector<test::Bytes> answers = mixer_.Answer(c.body, serial_);
    ASSERT_EQ(answers.size(), 1u) << c.name;
    EXPECT_EQ(answers[0][0], 0xC3) << c.name << ": the client takes only an enciphered answer";
    EXPECT_NE(Last().find(c.accepted ? ": accepted" : ": refused"), std::string::npos) << c.name << ": " << Last();
  }
  EXPECT_EQ(items_.At(kShieldAt), nullptr) << "the server's copy gave the shield to the box";
  const test::Bytes mix{0x86, 0x02, 1, 0, 0, 0};
  ASSERT_TRUE(mixer_.Takes(mix));
  const std::vector<test::Bytes> result = mixer_.Answer(mix, serial_);
  // A successful mix answers twice, the money first and the result second.
  ASSERT_EQ(result.size(), 2u);
  // The recipe's cost, the one the mix window shows, leaves the hero's money and the client hears the rest.
  EXPECT_EQ(items_.Money(), kHeroMoney - kRecipeCost);
  EXPECT_EQ(result[0], test::MakeMoneyPickUpAnswer(kHeroMoney - kRecipeCost));
  EXPECT_EQ(result[1][2], 0x86);
  EXPECT_EQ(result[1][3], 1) << "success";
  // The level sits in bits 3 to 6 of this byte: 0x10 shifted right by 3 is 2.
  EXPECT_EQ((result[1][5] >> 3) & 15, 2) << "the +1 shield comes back at +2";
  ASSERT_EQ(mixer_.Box().size(), 1u);
  EXPECT_EQ(mixer_.Box().begin()->first, 0);

  // The result goes back into the hero's grid; a taken place refuses it.
  const std::vector<test::Bytes> refused = mixer_.Answer(MixMoveBody(3, 0, 0, kPotionsAt), serial_);
  EXPECT_NE(Last().find(": refused"), std::string::npos);
  // Place 62 is free, while place 22 still holds the potions because their move to cell 32 was
  // refused.
  mixer_.Answer(MixMoveBody(3, 0, 0, 22 + 40), serial_);
  EXPECT_NE(Last().find(": accepted"), std::string::npos);
  EXPECT_NE(items_.At(22 + 40), nullptr);
  EXPECT_TRUE(mixer_.Box().empty());
}

// A hero whose money does not cover the recipe's cost is refused with the
// "not enough zen" result; the box and the money stay, and the mix goes
// through once the money covers it to the zen.
TEST_F(DemoMixAnswersTest, AMixTheMoneyDoesNotCoverIsRefusedAndKeepsTheBox) {
  mixer_.Answer(MixMoveBody(0, kShieldAt, 3, 0), serial_);
  mixer_.Answer(MixMoveBody(0, kJewelsAt, 3, 5), serial_);
  // One zen short, 99999 against 100000, tests the edge of the cost check.
  items_.SetMoney(kRecipeCost - 1);
  const std::vector<test::Bytes> refused = mixer_.Answer({0x86, 0x02, 1, 0, 0, 0}, serial_);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0][3], 2) << "not enough zen";
  EXPECT_EQ(items_.Money(), kRecipeCost - 1);
  EXPECT_EQ(mixer_.Box().size(), 2u) << "the box keeps its items";
  EXPECT_EQ(Last(), "mix: the shield recipe costs 100000 zen, the hero holds 99999: refused, the box stays");

  // The exact cost is enough and leaves 0. The box needs no refilling, since the refusal kept both
  // items.
  items_.SetMoney(kRecipeCost);
  const std::vector<test::Bytes> mixed = mixer_.Answer({0x86, 0x02, 1, 0, 0, 0}, serial_);
  ASSERT_EQ(mixed.size(), 2u);
  EXPECT_EQ(mixed[1][3], 1);
  EXPECT_EQ(items_.Money(), 0u);
  EXPECT_EQ(Last(), "mix: the shield rises to +2 for 100000 zen");
}

TEST_F(DemoMixAnswersTest, ABoxThatFitsNoRecipeFails) {
  mixer_.Answer(MixMoveBody(0, kPotionsAt, 3, 0), serial_);
  const std::vector<test::Bytes> result = mixer_.Answer({0x86, 0x02, 1, 0, 0, 0}, serial_);
  // A lone answer means no money message went out with the failure.
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0][3], 0) << "failure";
  EXPECT_EQ(mixer_.Box().size(), 1u) << "the box keeps its items";
  // The exit gives what is left back to the hero.
  mixer_.Answer({0x87}, serial_);
  EXPECT_TRUE(mixer_.Box().empty());
}

}  // namespace
}  // namespace qx::demo
