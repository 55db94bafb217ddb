#include "tools/demo/DemoJewelMixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoWorld.h"
#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "world/items/GemTable.h"

namespace qx::demo {
namespace {

test::Bytes TalkTo(const Dweller& npc) {
  return {0x30, static_cast<uint8_t>(npc.key >> 8), static_cast<uint8_t>(npc.key)};
}

class DemoJewelMixerTest : public ::testing::Test {
 protected:
  std::string Last() const { return log_.empty() ? "" : log_.back(); }
  // The result byte of the 0xBC answer that ends the answers.
  static int Result(const std::vector<test::Bytes>& answers) {
    return answers.empty() || answers.back().size() < 5 || answers.back()[2] != 0xBC ? -1 : answers.back()[4];
  }
  int LooseOf(int type) const {
    int n = 0;
    for (const auto& [position, item] : items_.Items())
      if (position >= 22 && position < 214 && item[0] == (type & 0xFF) && (item[5] >> 4) == type >> 9) ++n;
    return n;
  }
  // Requests the server refuses: with the hero's money set first, each is
  // answered with its result alone, logged, and changes neither bag nor money.
  struct Refusal {
    const char* name;
    test::Bytes body;
    uint64_t money;
    int result;
    std::string line;
  };
  void ExpectRefusals(const std::vector<Refusal>& refusals) {
    for (const Refusal& c : refusals) {
      SCOPED_TRACE(c.name);
      items_.SetMoney(c.money);
      const std::string before = items_.StateLine();
      const std::vector<test::Bytes> answers = mixer_.Answer(c.body, serial_);
      ASSERT_EQ(answers.size(), 1u);
      EXPECT_EQ(Result(answers), c.result);
      EXPECT_EQ(Last(), c.line);
      EXPECT_EQ(items_.StateLine(), before) << "a refused request changes nothing";
    }
  }
  std::vector<std::string> log_;
  DemoItemMoves items_{[this](const std::string& line) { log_.push_back(line); }};
  DemoJewelMixer mixer_{items_, [this](const std::string& line) { log_.push_back(line); }};
  uint8_t serial_ = 0;
};

// The talks open their NPC windows and what does not fit is ignored.
TEST_F(DemoJewelMixerTest, TheTalksOpenTheirBoxesAndShortRequestsAreIgnored) {
  EXPECT_FALSE(DemoJewelMixer::Takes(TalkTo(kMixer))) << "the chaos mixer stays the mix window's";
  struct Case {
    const char* name;
    test::Bytes body;
    test::Bytes answer;  // C1 frame body after the size byte; empty: no answer
    std::string line;
  };
  const Case cases[] = {
      {"the jewel mixer's talk", TalkTo(kJewelMixer), {0x30, 9}, "talk to the jewel mixer: the jewel boxes open"},
      {"the reroll NPC's talk", TalkTo(kRerollNpc), {0x30, 80}, "talk to the reroll NPC: the reroll box opens"},
      {"a short combine", {0xBC, 0x00, 3}, {}, "a jewel combine request that does not fit: ignored"},
      {"a short split", {0xBC, 0x01, 0, 1}, {}, "a jewel split request that does not fit: ignored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(DemoJewelMixer::Takes(c.body));
    const std::vector<test::Bytes> answers = mixer_.Answer(c.body, serial_);
    if (c.answer.empty()) {
      EXPECT_TRUE(answers.empty());
    } else {
      ASSERT_EQ(answers.size(), 1u);
      ASSERT_GE(answers[0].size(), 2 + c.answer.size());
      EXPECT_EQ(test::Bytes(answers[0].begin() + 2, answers[0].begin() + 2 + static_cast<long>(c.answer.size())),
                c.answer);
    }
    EXPECT_EQ(Last(), c.line);
  }
  EXPECT_FALSE(DemoJewelMixer::Takes({0xBC, 0x05})) << "other sub-codes are not the mixer's";
}

// A combine the bag and the money cover takes the loose jewels and their
// zen and puts the bundle into the bag; the client gets the bag, the money
// and result 1. Too few jewels, too little money or no such kind change
// nothing and are answered with the refusal the client names.
TEST_F(DemoJewelMixerTest, ACombineTakesTheJewelsAndTheirZenForTheBundleOrIsRefused) {
  ExpectRefusals({
      {"thirty of the first kind, with ten loose and a pile", {0xBC, 0x00, 0, 2}, 5000000, 4,
       "jewel combine request: kind 0, 30 jewels: 11 in the bag, result 4"},
      {"ten with the demo hero's money", {0xBC, 0x00, 0, 0}, kHeroMoney, 5,
       "jewel combine request: kind 0, 10 jewels: costs 500000 zen, the hero holds 125000, result 5"},
      {"a kind past the ten", {0xBC, 0x00, 10, 0}, 5000000, 0,
       "jewel combine request: kind 10, 10 jewels: no such kind or size, result 0"},
      {"a size past thirty", {0xBC, 0x00, 0, 3}, 5000000, 0,
       "jewel combine request: kind 0, 0 jewels: no such kind or size, result 0"},
  });

  // Twenty soul jewels for 1,000,000 zen: the bundle at level 1 in the first free place of the main grid.
  items_.SetMoney(1200000);
  ASSERT_EQ(LooseOf(test::kSampleSoulJewelItemType), 20);
  const std::vector<test::Bytes> answers = mixer_.Answer({0xBC, 0x00, 1, 1}, serial_);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0][0], 0xC4) << "the bag goes out as the enciphered inventory list";
  EXPECT_EQ(answers[1], test::MakeMoneyPickUpAnswer(200000));
  EXPECT_EQ(Result(answers), 1);
  EXPECT_EQ(items_.Money(), 200000u);
  EXPECT_EQ(LooseOf(test::kSampleSoulJewelItemType), 0);
  EXPECT_EQ(Last(), "jewel combine request: kind 1, 20 jewels: the bundle into position 24 for 1000000 zen, result 1");
  const test::ItemBytes12* bundle = items_.At(24);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(*bundle, test::MakeItemBytes(12 * 512 + 31, 1 << 3, 1)) << "the second kind's bundle of twenty";
}

// A split opens a bundle of the bag (named by its bag place + 12) into its
// loose jewels for 1,000,000 zen; a place without that bundle or too little
// money is refused and changes nothing.
TEST_F(DemoJewelMixerTest, ASplitOpensTheBundleIntoItsJewelsOrIsRefused) {
  items_.SetMoney(2000000);
  mixer_.Answer({0xBC, 0x00, 1, 1}, serial_);  // the bundle of twenty at wire position 24, bag place 2
  ASSERT_NE(items_.At(24), nullptr);
  ExpectRefusals({
      {"the bundle at another level", {0xBC, 0x01, 1, 0, 14}, 1000000, 2,
       "jewel split request: kind 1, level 0, position 14: no such bundle, result 2"},
      {"another place", {0xBC, 0x01, 1, 1, 15}, 1000000, 2,
       "jewel split request: kind 1, level 1, position 15: no such bundle, result 2"},
      {"too little money", {0xBC, 0x01, 1, 1, 14}, 999999, 8,
       "jewel split request: kind 1, level 1, position 14: costs 1000000 zen, the hero holds 999999, result 8"},
  });
  items_.SetMoney(1000000);
  const std::vector<test::Bytes> answers = mixer_.Answer({0xBC, 0x01, 1, 1, 14}, serial_);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(Result(answers), 1);
  EXPECT_EQ(items_.Money(), 0u);
  EXPECT_EQ(LooseOf(12 * 512 + 31), 0) << "the bundle left the bag";
  EXPECT_EQ(LooseOf(test::kSampleSoulJewelItemType), 20);
  EXPECT_EQ(Last(), "jewel split request: kind 1, level 1, position 14: 20 jewels into the bag for 1000000 zen, result 1");
}

// A bag the answer cannot fit is refused after the jewels were taken: the
// taken jewels, the bundle and the money go back where they were, so the
// refusal changes nothing the client would have to undo.
TEST_F(DemoJewelMixerTest, ARequestTheBagHasNoRoomForPutsBackWhatItTook) {
  constexpr int kFirstExtensionPlace = 22 + 64;  // past the main grid: the bundle may not go there
  constexpr int kBless = 14 * 512 + 13;
  // Ten loose jewels of the first kind in the first extension bag, the main grid full of potions.
  std::vector<test::InventoryRecord> records;
  for (int n = 0; n < 10; ++n)
    records.push_back({static_cast<uint8_t>(kFirstExtensionPlace + n), test::MakeItemBytes(kBless, 0, 1)});
  items_.Hold(records, 5000000);
  while (items_.TakeBack(test::MakeItemBytes(14 * 512 + 1, 0, 1)) >= 0) {
  }
  ASSERT_EQ(LooseOf(kBless), 10);
  ExpectRefusals({{"ten jewels with the main grid full", {0xBC, 0x00, 0, 0}, 5000000, 0,
                   "jewel combine request: kind 0, 10 jewels: no room for the bundle, result 0"}});
  for (int n = 0; n < 10; ++n) EXPECT_NE(items_.At(kFirstExtensionPlace + n), nullptr) << "jewel " << n << " back";

  // A bundle of ten and one free place beside it: two jewels find a place, eight do not.
  items_.Hold({}, 5000000);
  while (items_.TakeBack(test::MakeItemBytes(14 * 512 + 1, 0, 1)) >= 0) {
  }
  items_.RemoveItem(24);
  items_.RemoveItem(30);
  items_.Put(24, test::MakeItemBytes(world::GemBundleType(0), 0, 1));
  ExpectRefusals({{"a bundle of ten into a full bag", {0xBC, 0x01, 0, 0, 14}, 5000000, 7,
                   "jewel split request: kind 0, level 0, position 14: no room for 10 jewels, result 7"}});
  EXPECT_EQ(LooseOf(kBless), 0) << "no jewel of the split stayed";
}

// The reroll box's command: in the room's mode the choice is kept, logged
// and said back by the gem cutter (by stars choice n is for n - 1 stars, as
// the box shows it); a command without a choice of 1 to 4 is refused and
// keeps the last choice.
TEST(DemoJewelRerollTest, TheRerollCommandTakesAChoiceOfOneToFourInTheRoomsMode) {
  std::vector<std::string> log;
  DemoItemMoves items([](const std::string&) {});
  DemoJewelMixer mixer(items, [&log](const std::string& line) { log.push_back(line); });
  EXPECT_EQ(mixer.RerollChoice(), 0) << "nothing chosen before a command";
  const struct Case {
    const char* name;
    bool stars;
    const char* line;
    int choice;  // kept afterwards
    std::string logged;
    std::string said;
  } cases[] = {
      {"category 2", false, "/rerolljewel 2", 2, "reroll jewel choice 2 by category: category T2",
       "A joia de reroll vale para itens da categoria T2."},
      {"the first star choice is no stars", true, "/rerolljewel 1", 1, "reroll jewel choice 1 by stars: items with no stars",
       "A joia de reroll vale para itens sem estrelas."},
      {"the second is one star", true, "/rerolljewel 2", 2, "reroll jewel choice 2 by stars: items with 1 star",
       "A joia de reroll vale para itens de 1 estrela."},
      {"the fourth is three stars", true, "/rerolljewel 4", 4, "reroll jewel choice 4 by stars: items with 3 stars",
       "A joia de reroll vale para itens de 3 estrelas."},
      {"no choice", true, "/rerolljewel", 4, "a reroll jewel command without a choice of 1 to 4: refused",
       "Escolha de 1 a 4 para a joia de reroll."},
      {"a choice of 0", false, "/rerolljewel 0", 4, "a reroll jewel command without a choice of 1 to 4: refused",
       "Escolha de 1 a 4 para a joia de reroll."},
      {"a choice of 5", true, "/rerolljewel 5", 4, "a reroll jewel command without a choice of 1 to 4: refused",
       "Escolha de 1 a 4 para a joia de reroll."},
      {"two digits", true, "/rerolljewel 12", 4, "a reroll jewel command without a choice of 1 to 4: refused",
       "Escolha de 1 a 4 para a joia de reroll."},
      {"a letter", false, "/rerolljewel x", 4, "a reroll jewel command without a choice of 1 to 4: refused",
       "Escolha de 1 a 4 para a joia de reroll."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mixer.RerollByStars(c.stars);
    ASSERT_TRUE(DemoJewelMixer::TakesChat(c.line));
    EXPECT_EQ(mixer.AnswerChat(c.line), std::vector<test::Bytes>{test::MakeChatAnswer("Lapidador", c.said)});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), c.logged);
    EXPECT_EQ(mixer.RerollChoice(), c.choice);
  }
  EXPECT_TRUE(mixer.RerollChoiceByStars()) << "the kept choice was made by stars";
  for (const char* other : {"/rerolljewelry 2", "rerolljewel 2", "hello"})
    EXPECT_FALSE(DemoJewelMixer::TakesChat(other)) << other << " stays a chat line";
}

}  // namespace
}  // namespace qx::demo
