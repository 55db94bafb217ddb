// The demo server's guild garden, read back through the client's own garden
// answer: the teleport opens it with the oracle bought and the shrine for
// sale; purchases spend the garden budget (not with VCoin) and are refused
// beyond the budget, the limit or the rank; the oracle starts its wait; the
// shrine climbs while the budget lasts; short requests are ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoGuildManager.h"
#include "ui/guild/GuildManagerState.h"

namespace qx::demo {
namespace {

using ui::guild::GetGuildManagerState;
using ui::guild::GuildManagerState;

// The payload of the one C2 frame (head F3) as the dispatcher hands it over.
const GuildManagerState& Read(const std::vector<test::Bytes>& answers) {
  // A wrong count is reported but does not stop the test; with no answer at all, the returned
  // state is simply what the previous read left.
  EXPECT_EQ(answers.size(), 1u);
  if (!answers.empty()) {
    const test::Bytes& frame = answers[0];
    ui::guild::ReceiveGuildGardenInfo(frame.data(), static_cast<int>(frame.size()));
  }
  return GetGuildManagerState();
}

// One step of the garden's story: the request, the log line it must cause, and the budget left
// afterwards. When answers is 0 no state is sent, so the budget is not compared.
struct GardenCase {
  const char* name;
  test::Bytes body;
  std::string logLine;  // the demo's line for it
  uint64_t budget;
  int answers = 1;
};

TEST(DemoGuildManagerTest, TheGardenSellsGrantsAndClimbsAsItsBudgetAllows) {
  // The client's state is shared by the whole process, so each test clears it before and after
  // itself.
  ui::guild::ResetGuildManagerState();
  std::vector<std::string> log;
  DemoGuildManager manager([&log](const std::string& line) { log.push_back(line); });
  // The reference points at that shared state, so s shows the new values after each later Read
  // without being fetched again.
  const GuildManagerState& s = Read(manager.Answer({0xF3, 0xAD}, "Halvard"));
  ASSERT_GE(log.size(), 2u);
  // An answered request logs its outcome first and the sent state second, hence the second line
  // from the end.
  EXPECT_EQ(log[log.size() - 2], "guild garden of Aurora opened");
  EXPECT_EQ(log.back(), "guild garden sent: budget 3500000 zen, 5 goods") << "the state it sends";
  EXPECT_TRUE(s.gardenOpen);
  EXPECT_EQ(s.gardenBudget, kDemoGardenBudget);
  EXPECT_EQ(s.hasOracle, 1);
  EXPECT_EQ(s.hasShrine, 0);
  ASSERT_EQ(s.shopItems.size(), 5u) << "more goods than the shop's four rows";
  EXPECT_EQ(s.shopItems[0].bought, s.shopItems[0].maxCount) << "the oracle is bought";
  EXPECT_GT(s.shopItems[3].requiredRank, s.gardenRank) << "one good above the guild's rank";
  EXPECT_EQ(s.oracleCooldownSecs, 0u);

  // The order matters, since one manager carries budget, purchases and the oracle's wait from case
  // to case. The shrine takes 2000000 of the 3500000, its first level takes the remaining 1500000,
  // and from then on whatever costs budget is refused at 0. In a purchase, the third byte is the
  // good, counted from 1 (good 3 is shopItems[2]), and the fourth is 0 for the budget or 1 for
  // VCoin.
  const std::vector<GardenCase> cases = {
      {"the oracle again", {0xF3, 0xB6, 1, 0}, "guild garden purchase of Guild Oracle refused: bought to its limit",
       3500000},
      {"above the rank", {0xF3, 0xB6, 4, 0},
       "guild garden purchase of Fonte do Jardim refused: the guild's rank is too low", 3500000},
      {"a banner with VCoin", {0xF3, 0xB6, 3, 1},
       "guild garden purchase of Estandarte da Guild kept, paid with 80 VCoin", 3500000},
      {"the shrine with the budget", {0xF3, 0xB6, 2, 0},
       "guild garden purchase of Guild Shrine kept, paid with the garden budget", 1500000},
      {"an unknown good", {0xF3, 0xB6, 9, 0},
       "a guild garden purchase of good 9, which the garden does not sell: ignored", 1500000, 0},
      {"a short purchase", {0xF3, 0xB6, 3}, "a guild garden purchase that does not fit: ignored", 1500000, 0},
      {"the shrine's first level", {0xF3, 0xB8}, "guild shrine upgraded to level 1", 0},
      {"the second level beyond the budget", {0xF3, 0xB8},
       "guild shrine upgrade refused: the garden budget is too small", 0},
      {"a banner beyond the budget", {0xF3, 0xB6, 3, 0},
       "guild garden purchase of Estandarte da Guild refused: the garden budget is too small", 0},
      {"the oracle's experience buff for the guild", {0xF3, 0xB7, 3, 1},
       "guild oracle buff EXP given to the online guild", 0},
      {"the oracle while it waits", {0xF3, 0xB7, 1, 0}, "guild oracle buff refused: the oracle still waits", 0},
      {"a buff that does not exist", {0xF3, 0xB7, 4, 0}, "a guild oracle buff that does not fit: ignored", 0, 0},
  };
  for (const GardenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<test::Bytes> answers = manager.Answer(c.body, "Halvard");
    ASSERT_EQ(answers.size(), static_cast<size_t>(c.answers));
    // An ignored request writes its one line and sends nothing, so its line is the last in the
    // log.
    if (c.answers == 0) {
      EXPECT_EQ(log.back(), c.logLine);
      continue;
    }
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], c.logLine);
    EXPECT_EQ(log.back(), "guild garden sent: budget " + std::to_string(c.budget) + " zen, 5 goods");
    Read(answers);
    EXPECT_EQ(s.gardenBudget, c.budget);
  }
  EXPECT_EQ(s.hasShrine, 1);
  EXPECT_EQ(s.shrineLevel, 1);
  // Still 1, because the later banner refused for lack of budget must not count.
  EXPECT_EQ(s.shopItems[2].bought, 1) << "the VCoin banner";
  // The wait is four hours, 14400 seconds; the 5 subtracted leave room for time passing while the
  // test runs.
  EXPECT_GE(s.oracleCooldownSecs, 4u * 3600 - 5);
  // Buff 3 from the granted request; the refused request for buff 1 must not replace it.
  EXPECT_EQ(s.activeBuffType, 3);
  EXPECT_EQ(s.gardenPanel, 1) << "the oracle's answer keeps its panel in view";
  ui::guild::ResetGuildManagerState();
}

TEST(DemoGuildManagerTest, EveryRankingCategoryHasRowsAndOnlyTheBudgetCountsZen) {
  ui::guild::ResetGuildManagerState();
  DemoGuildManager manager([](const std::string&) {});
  for (uint8_t type = 0; type < 4; ++type) {
    SCOPED_TRACE(static_cast<int>(type));
    const std::vector<test::Bytes> answers = manager.Answer({0xF3, 0xA9, type}, "Halvard");
    ASSERT_EQ(answers.size(), 1u);
    ui::guild::ReceiveGuildRankingList(answers[0].data(), static_cast<int>(answers[0].size()));
    const GuildManagerState& s = GetGuildManagerState();
    ASSERT_EQ(s.rankingRows.size(), 3u);
    // Aurora stands second in category 0 and first in the other three. Making a std::string of the
    // expected name compares the text, not two pointers.
    EXPECT_EQ(s.rankingRows[type == 0 ? 1 : 0].name.data(), std::string("Aurora"));
    // Category 0 carries the guild's zen, category 3 the value 9, and categories 1 and 2 both 41.
    EXPECT_EQ(s.rankingRows[type == 0 ? 1 : 0].value, type == 0 ? kDemoGuildZen : (type == 3 ? 9u : 41u));
  }
  ui::guild::ResetGuildManagerState();
}

}  // namespace
}  // namespace qx::demo
