#include "tools/demo/DemoItemMoves.h"
#include "tools/demo/DemoWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>


namespace qx::demo {
namespace {

test::Bytes MoveBody(int source, int target) {
  test::Bytes body{0x24, 0, 0, static_cast<uint8_t>(source >> 8), static_cast<uint8_t>(source),
                   static_cast<uint8_t>(target >> 8), static_cast<uint8_t>(target)};
  body.resize(19, 0);
  return body;
}

TEST(DemoItemMovesTest, AcceptsMovesToFreePlacesAndRefusesTakenOrWrappingOnes) {
  struct Case {
    const char* name;
    int source, target;
    bool accepted;
  };
  // The sample: sword 0, armour 3, boots 6; potions 22, jewels 23, mana 26, shield 30 (2 × 2), potions 86.
  const std::vector<Case> cases = {
      {"the shield onto the empty off-hand slot", 30, 1, true},
      {"the sword onto the taken armour slot", 0, 3, false},
      {"a potion onto the jewels' cell", 22, 23, false},
      {"the jewels onto a free cell", 23, 40, true},
      {"the mana potions onto the own cell", 26, 26, false},
      {"the armour into the last column would wrap", 3, 22 + 7, false},
      {"the boots into free cells of the grid", 6, 22 + 44, true},
      {"nothing at the source", 50, 60, false},
  };
  std::vector<std::string> log;
  DemoItemMoves moves([&log](const std::string& line) { log.push_back(line); });
  uint8_t serial = 0;
  for (const Case& c : cases) {
    const std::vector<test::Bytes> answers = moves.Answer(MoveBody(c.source, c.target), serial);
    ASSERT_EQ(answers.size(), 1u) << c.name;
    EXPECT_EQ(answers[0][0], 0xC3) << c.name << ": the client takes only an enciphered answer";
    EXPECT_EQ(log.back(), "item move " + std::to_string(c.source) + " -> " + std::to_string(c.target) +
                              (c.accepted ? ": accepted" : ": refused"))
        << c.name;
  }
  EXPECT_NE(moves.At(1), nullptr);
  EXPECT_EQ(moves.At(30), nullptr);
  EXPECT_NE(moves.At(40), nullptr);
}

TEST(DemoItemMovesTest, APotionUseFillsTheHeroAndTakesOneOffThePile) {
  struct Case {
    const char* name;
    int position;
    uint8_t firstHead;  // 0x26 life, 0x27 mana
    uint8_t countHead;  // 0x2A new count, 0x28 removed; 0 none
    std::string line;
  };
  // The sample: 12 healing potions at 22, 8 mana potions at 26, jewels at 23, 3 potions at 86.
  const std::vector<Case> cases = {
      {"a healing potion", 22, 0x26, 0x2A, "item use 22: life 110, 11 left"},
      {"a mana potion", 26, 0x27, 0x2A, "item use 26: mana 40, 7 left"},
      {"a jewel is no potion", 23, 0x26, 0, "item use 23: refused"},
      {"an empty cell", 40, 0x26, 0, "item use 40: refused"},
  };
  std::vector<std::string> log;
  DemoItemMoves items([&log](const std::string& line) { log.push_back(line); });
  for (const Case& c : cases) {
    const std::vector<test::Bytes> answers = items.AnswerUse({0x26, static_cast<uint8_t>(c.position), 0, 0});
    ASSERT_EQ(answers.size(), c.countHead != 0 ? 2u : 1u) << c.name;
    EXPECT_EQ(answers[0][2], c.firstHead) << c.name;
    if (c.countHead != 0) {
      EXPECT_EQ(answers[1][2], c.countHead) << c.name;
    }
    if (c.countHead == 0) {
      EXPECT_EQ(answers[0][3], 0xFD) << c.name << ": only the client's wait ends";
    }
    EXPECT_EQ(log.back(), c.line) << c.name;
  }
  // The last three potions of the extension grid: two counts, then the pile goes.
  for (int n = 0; n < 2; ++n) items.AnswerUse({0x26, 86, 0, 0});
  const std::vector<test::Bytes> last = items.AnswerUse({0x26, 86, 0, 0});
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[1][2], 0x28);
  EXPECT_EQ(items.At(86), nullptr);
  EXPECT_EQ(log.back(), "item use 86: life 110, 0 left");
}

TEST(DemoItemMovesTest, ADropTakesTheItemOutAndAPickUpPutsItInTheFirstFreePlace) {
  std::vector<std::string> log;
  DemoItemMoves items([&log](const std::string& line) { log.push_back(line); });
  struct Case {
    const char* name;
    int position;
    uint8_t result;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"the jewels", 23, 1, "item drop 23 at 130,124: accepted"},
      {"the jewels again", 23, 0, "item drop 23: refused"},
      {"an empty cell", 40, 0, "item drop 40: refused"},
      {"a short request", -1, 0, "item drop -1: refused"},
  };
  test::ItemBytes12 dropped{};
  for (const Case& c : cases) {
    test::Bytes body{0x23, 130, 124, static_cast<uint8_t>(c.position >> 8), static_cast<uint8_t>(c.position)};
    if (c.position < 0) body.resize(3);
    bool accepted = false;
    const test::Bytes answer = items.AnswerDrop(body, dropped, accepted);
    EXPECT_EQ(accepted, c.result == 1) << c.name;
    EXPECT_EQ(answer[2], 0x23) << c.name;
    EXPECT_EQ(answer[3], c.result) << c.name;
    EXPECT_EQ(log.back(), c.line) << c.name;
  }
  EXPECT_EQ(items.At(23), nullptr);
  EXPECT_EQ(dropped[2], 5) << "the pile of five jewels left";
  // Back from the ground: cell 1 of the main grid is free again (potions lie on 0).
  EXPECT_EQ(items.TakeBack(dropped), 23);
  ASSERT_NE(items.At(23), nullptr);
  EXPECT_EQ(items.TakeBack(dropped), 24) << "the next free place";
}

TEST(DemoItemMovesTest, ASplitLowersThePileAndPlacesThePartInTheFirstFreePlace) {
  struct Case {
    const char* name;
    int position, count;
    size_t answers;
    std::string line;
  };
  // The sample: 12 healing potions at 22, 5 jewels at 23; cell 24 is the first free one.
  const std::vector<Case> cases = {
      {"five of twelve potions", 22, 5, 2, "item split 22 by 5: 7 stay, 5 go to 24"},
      {"the whole pile", 23, 5, 1, "item split 23 by 5: refused"},
      {"none", 23, 0, 1, "item split 23 by 0: refused"},
      {"an empty cell", 40, 1, 0, "item split 40 by 1: refused"},
  };
  std::vector<std::string> log;
  DemoItemMoves items([&log](const std::string& line) { log.push_back(line); });
  uint8_t serial = 0;
  for (const Case& c : cases) {
    const std::vector<test::Bytes> answers =
        items.AnswerSplit({0x27, static_cast<uint8_t>(c.position), static_cast<uint8_t>(c.count)}, serial);
    ASSERT_EQ(answers.size(), c.answers) << c.name;
    if (!answers.empty()) {
      EXPECT_EQ(answers[0][2], 0x2A) << c.name << ": the pile's count first";
    }
    if (answers.size() == 2) {
      EXPECT_EQ(answers[1][0], 0xC3) << c.name << ": the client takes only an enciphered move";
    }
    EXPECT_EQ(log.back(), c.line) << c.name;
  }
  ASSERT_NE(items.At(24), nullptr);
  EXPECT_EQ((*items.At(24))[2], 5);
  EXPECT_EQ((*items.At(22))[2], 7);
  EXPECT_EQ((*items.At(23))[2], 5) << "a refused split leaves the pile";
}

// The valley's javelins against a player who drinks a healing potion
// whenever his life falls to half: ten minutes of throws (one every 3 s), each
// a blow of the valley monster's record on the hero's worn defence, leave
// him standing well above the floor of 1 with potions to spare.
TEST(DemoItemMovesTest, APlayerWithPotionsHoldsTheValleyForTenMinutesOfThrows) {
  std::vector<std::string> log;
  const auto keep = [&log](const std::string& line) { log.push_back(line); };
  DemoItemMoves moves(keep);
  DemoWorld world(keep);
  EXPECT_EQ(moves.HeroDefense(), test::SampleEquippedDefense(test::SampleHeroInventory()));
  // The set armour's 12 grown by its options to 35, the boots' 4.
  EXPECT_EQ(moves.HeroDefense(), 39) << "the leather the hero wears";
  constexpr int kThrows = 10 * 60 * 1000 / kJavelinThrowEveryMs;
  int potions = 0;
  uint32_t lowest = moves.Life();
  for (int i = 0; i < kThrows; ++i) {
    moves.StrikeHero(world.MonsterBlow(moves.HeroDefense()));
    lowest = std::min(lowest, moves.Life());
    if (moves.Life() > 55) continue;
    // The first pile (12 at cell 22), then the extension grid's (3 at 86).
    const int pile = moves.At(22) != nullptr ? 22 : 86;
    ASSERT_NE(moves.At(pile), nullptr) << "out of potions after " << i << " throws";
    moves.AnswerUse({0x26, static_cast<uint8_t>(pile), 0, 0});
    ++potions;
  }
  EXPECT_GT(lowest, 30u) << "the hero never sinks to his last life";
  EXPECT_LE(potions, 10) << "a third of the fifteen potions are left";
  EXPECT_GE(potions, 2) << "the throws do hurt";
}

// A hero the account has just created wears nothing and has a level-1 life:
// no throw takes more than a tenth of it, so he stands through nine throws
// from full life (the valley monster's blow on no armour took 34 to 40 of his
// 60, two throws at the entry cell), and the tenth fells him.
TEST(DemoItemMovesTest, AHeroWithoutArmourIsWornDownByTheJavelinsNotFelledAtOnce) {
  std::vector<std::string> log;
  const auto keep = [&log](const std::string& line) { log.push_back(line); };
  DemoItemMoves moves(keep);
  DemoWorld world(keep);
  constexpr uint32_t kCreatedLife = 60;
  moves.SetVitalMaxima(kCreatedLife, 20, 0, 0);
  moves.Hold({}, 0, kCreatedLife, 20);
  ASSERT_EQ(moves.HeroDefense(), 0) << "he wears nothing";
  for (int throwNumber = 1; throwNumber <= 10; ++throwNumber) {
    const uint32_t before = moves.Life();
    moves.StrikeHero(world.MonsterBlow(moves.HeroDefense()));
    EXPECT_EQ(before - moves.Life(), kCreatedLife / DemoItemMoves::kBlowLifeShare) << "throw " << throwNumber;
    if (throwNumber < 10) {
      EXPECT_GT(moves.Life(), 0u) << "felled by throw " << throwNumber;
    }
  }
  EXPECT_EQ(moves.Life(), 0u);
}

// A hero felled by the valley's monsters trades nothing with the smith, with
// the shop still open on his screen, until he rises.
TEST(DemoItemMovesTest, AFallenHeroNeitherBuysNorSellsUntilHeRises) {
  std::vector<std::string> log;
  const auto keep = [&log](const std::string& line) { log.push_back(line); };
  DemoItemMoves moves(keep);
  constexpr uint32_t kSalePrice = 100;
  test::NpcShopCounter smith(1, moves, test::SampleNpcShopWares(),
                             [](const test::ItemBytes12&) { return kSalePrice; }, keep);
  const uint64_t money = moves.Money();
  ASSERT_NE(moves.ItemAt(23), nullptr) << "the sample hero's jewels";
  while (moves.Life() > 0) moves.StrikeHero(moves.MaxLife());
  const test::Bytes buy{0x32, 0}, sell{0x33, 23};
  smith.Answer(buy);
  smith.Answer(sell);
  EXPECT_EQ(moves.Money(), money);
  EXPECT_NE(moves.ItemAt(23), nullptr) << "the jewels were sold";
  for (const char* line : {"a purchase refused: the hero has fallen", "a sale of position 23 refused: the hero has fallen"})
    EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
  moves.Revive();
  smith.Answer(sell);
  EXPECT_EQ(moves.Money(), money + kSalePrice);
  EXPECT_EQ(moves.ItemAt(23), nullptr);
}

}  // namespace
}  // namespace qx::demo
