// The providers that their handlers fill through setters: invasions kept
// sorted with capped lists and countdowns, reset records with their
// required items, and the jewel bank's version rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/providers/SFDataInvasionInfo.h"
#include "framework/providers/SFDataJewelBank.h"
#include "framework/providers/SFDataResetInfo.h"
#include "tests/support/FakeClockService.h"

namespace qx::framework {
namespace invasion_reset_jewel_provider_test {
// The fixture writers, whatever test namespace a merged build declared before.
namespace test = ::qx::test;

// Calls the setters of three providers directly and reads the rows and version counters back. In
// the invasion tests SetInvasion and SetMonster find a row by its number or add it, and Tick then
// runs the countdowns against a fake clock. The reset tests pass required items as two parallel
// arrays, and the jewel bank tests look at which calls move the version and which requests are
// refused. IndexesOf returns the row indexes in stored order, so comparing its result checks the
// sorting as well as the content.
std::vector<int> IndexesOf(const SFDataInvasionInfo& info) {
  std::vector<int> out;
  for (const InvasionInfoRow& row : info.GetInvasions()) out.push_back(row.index);
  return out;
}

TEST(InvasionProvider, RowsStaySortedAndMonstersAreFoundOrAdded) {
  SFDataInvasionInfo info;
  info.SetInvasion(7, 10, "seven");
  info.SetInvasion(2, 1, "two");
  info.SetInvasion(5, 4000, "five");
  // Added as 7, 2, 5 but held as 2, 5, 7, which is why invasion 5 is read at position 1 below.
  EXPECT_EQ(IndexesOf(info), (std::vector<int>{2, 5, 7}));
  EXPECT_EQ(info.GetActiveCount(), 3);

  info.SetMonster(5, 40, 3, 9);
  info.SetMonster(5, 41, 1, 1);
  // Monster 40 is already held, so its counts are replaced in place and the list stays at two
  // rows.
  info.SetMonster(5, 40, 4, 8);
  ASSERT_EQ(info.GetInvasions()[1].monsters.size(), 2u);
  EXPECT_EQ(info.GetInvasions()[1].monsters[0], (InvasionMonsterRow{40, 4, 8}));

  // A second announcement replaces name and time and forgets the counts.
  info.SetInvasion(5, 0, "again");
  EXPECT_EQ(info.GetInvasions()[1].name, "again");
  EXPECT_TRUE(info.GetInvasions()[1].monsters.empty());
  // A time of 0 does not count as active, so only invasions 2 and 7 remain of the three.
  EXPECT_EQ(info.GetActiveCount(), 2);

  // A monster of an invasion never announced creates it, not running.
  info.SetMonster(3, 1, 0, 5);
  // Invasion 3 goes in before 5, so position 1 now holds the new row with its empty name and zero
  // time.
  EXPECT_EQ(IndexesOf(info), (std::vector<int>{2, 3, 5, 7}));
  EXPECT_EQ(info.GetInvasions()[1].name, "");
  EXPECT_EQ(info.GetInvasions()[1].time_remaining, 0);
}

TEST(InvasionProvider, NegativeNumbersAndFullListsChangeNothing) {
  SFDataInvasionInfo info;
  const uint32_t start = info.GetVersion();
  info.SetInvasion(-1, 10, "x");
  info.SetMonster(-1, 3, 0, 0);
  // Here the invasion number is valid and only the monster number is negative; the call must not
  // create invasion 2 as a side effect.
  info.SetMonster(2, -3, 0, 0);
  EXPECT_EQ(info.GetVersion(), start);
  EXPECT_EQ(info.GetInvasionCount(), 0);

  for (int i = 0; i < 200; ++i) info.SetInvasion(i, 5, "n");
  EXPECT_EQ(info.GetInvasionCount(), static_cast<int>(SFDataInvasionInfo::kMaxInvasionRows));
  const uint32_t full = info.GetVersion();
  // Invasion 500 is not held and would need a new row, which a full list refuses without moving
  // the version.
  info.SetMonster(500, 1, 0, 0);
  EXPECT_EQ(info.GetVersion(), full);

  // Monsters are added from 0 upwards, so position and number agree and monsters[3] below is
  // monster 3.
  for (int m = 0; m < 200; ++m) info.SetMonster(0, m, 1, 1);
  EXPECT_EQ(info.GetInvasions()[0].monsters.size(), SFDataInvasionInfo::kMaxMonstersPerInvasion);
  info.SetMonster(0, 3, 9, 9);  // one already held still updates
  EXPECT_EQ(info.GetInvasions()[0].monsters[3].monster_kill, 9);
}

TEST(InvasionProvider, CountdownsRunOneSecondPerTick) {
  test::FakeClockService clock;
  clock.tickCount = 100;
  SFDataInvasionInfo info;
  info.SetInvasion(1, 2, "a");
  info.SetInvasion(2, 0, "b");
  info.SetInvasion(3, -1, "c");
  // No time has passed on the fake clock yet, so nothing counts down and Tick reports no change.
  EXPECT_FALSE(info.Tick());
  // A full minute passes in one step, yet the row goes from 2 to 1: a late tick takes off one
  // second and does not catch up.
  clock.tickCount += 60000;
  EXPECT_TRUE(info.Tick());
  EXPECT_EQ(info.GetInvasions()[0].time_remaining, 1);
  // Only times above zero count down; 0 does not slip below zero and -1 stays as it was set.
  EXPECT_EQ(info.GetInvasions()[1].time_remaining, 0);
  EXPECT_EQ(info.GetInvasions()[2].time_remaining, -1);
  EXPECT_EQ(info.GetActiveCount(), 1);
}

TEST(ResetProvider, RecordsKeepOnlyPairsAboveZeroAndReplaceWhole) {
  SFDataResetInfo resets;
  EXPECT_FALSE(resets.HasResetInfo());
  EXPECT_FALSE(resets.HasMasterResetInfo());
  EXPECT_EQ(resets.GetResetInfo(), ResetRecord{});

  // The pairs are (0, 5), (12, 0), (13, 2), (-4, 3), (7, 1) and five of zeros. Both halves must be
  // above zero, so only 13 with 2 and 7 with 1 are kept, in that order.
  const int32_t indexes[10] = {0, 12, 13, -4, 7};
  const int32_t counts[10] = {5, 0, 2, 3, 1};
  resets.SetResetInfo({.current = 3, .max = 10, .min_level = 400, .min_reset = 9, .req_money = 4000000000u,
                       .reward_item = 1, .reward_point = 50},
                      indexes, counts, 10);
  const ResetRecord& reset = resets.GetResetInfo();
  EXPECT_TRUE(reset.enabled);
  // The 9 passed in does not reach the plain reset record, while the master record below keeps its
  // 20.
  EXPECT_EQ(reset.min_reset, 0);
  // Four thousand million does not fit a signed 32-bit number, so this also guards the unsigned
  // type.
  EXPECT_EQ(reset.req_money, 4000000000u);
  EXPECT_EQ(reset.required_items, (std::vector<ResetRequiredItem>{{13, 2}, {7, 1}}));
  EXPECT_FALSE(resets.HasMasterResetInfo());

  const int32_t none[10] = {};
  // The second record gives only its current value and ten zero pairs; the old items must vanish,
  // not be merged.
  resets.SetResetInfo({.current = 4}, none, none, 10);
  EXPECT_EQ(resets.GetResetInfo().current, 4);
  EXPECT_TRUE(resets.GetResetInfo().required_items.empty());

  resets.SetMasterResetInfo({.min_reset = 20}, indexes, counts, 3);  // only the first three pairs
  EXPECT_EQ(resets.GetMasterResetInfo().min_reset, 20);
  EXPECT_EQ(resets.GetMasterResetInfo().required_items, (std::vector<ResetRequiredItem>{{13, 2}}));
  // Version 1 at the start plus one for each of the three setter calls.
  EXPECT_EQ(resets.GetVersion(), 4u);
}

TEST(JewelBankProvider, OnlyChangedTextsMoveTheVersion) {
  SFDataJewelBank bank;
  EXPECT_EQ(bank.GetTitle(), "Jewel Bank");
  EXPECT_FALSE(bank.IsLoaded());
  // Both texts equal what a new bank already holds, so neither call counts as a change.
  bank.SetTitle("Jewel Bank");
  bank.SetSummary("");
  EXPECT_EQ(bank.GetVersion(), 1u);
  bank.SetSummary("Jewels carregadas: 1");
  // The count is 1099511627779, too large for 32 bits, so a narrowed field would lose the upper
  // part.
  bank.SetRows({{0, "Bless", 7181, 0, (int64_t{1} << 40) + 3}});
  EXPECT_EQ(bank.GetVersion(), 3u);
  bank.SetSummary("Jewels carregadas: 1");
  // Rows move the version even when they are identical, from 3 to 4, unlike the repeated summary
  // before them.
  bank.SetRows({{0, "Bless", 7181, 0, (int64_t{1} << 40) + 3}});
  EXPECT_EQ(bank.GetVersion(), 4u);
  EXPECT_TRUE(bank.IsLoaded());
  EXPECT_EQ(bank.GetRows()[0].count, (int64_t{1} << 40) + 3);
}

TEST(JewelBankProvider, RequestsForRowsNotHeldAreRefused) {
  SFDataJewelBank bank;
  EXPECT_FALSE(bank.RequestDeposit(0));
  EXPECT_FALSE(bank.RequestWithdraw(0, 5, 1));
  bank.SetRows({{0, "Soul", 7182, 0, 5}});
  // Row 0 is the only one held, so 1 and -1 lie just outside either end.
  EXPECT_FALSE(bank.RequestDeposit(1));
  EXPECT_FALSE(bank.RequestDeposit(-1));
  EXPECT_FALSE(bank.RequestWithdraw(-1, 5, 1));
}

}  // namespace invasion_reset_jewel_provider_test
}  // namespace qx::framework
