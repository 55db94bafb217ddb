// The jewel bank window's rules as data: which kinds it lists and in what
// order, and what a click on a row's button withdraws with Ctrl, Shift or
// neither.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/inventory/NewUIInventoryJewel.h"

namespace qx::ui {
namespace inventory_jewel_test {

// The third member is 0 for every kind built here, so the order cases differ only in index, type
// and count.
JewelBankEntry Kind(int index, int type, int64_t count = 1) { return {index, type, 0, count}; }

// The numbers in shown are compared with the returned order. In every case an entry's index equals
// its position in entries, so a number there reads the same either way.
struct OrderCase {
  const char* name;
  std::vector<JewelBankEntry> entries;
  std::vector<size_t> shown;
};

class JewelBankOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Comparing whole vectors checks the sequence and the number of rows at once.
TEST_P(JewelBankOrderTest, ListsThePreferredKindsFirstAndAtMostTen) {
  EXPECT_EQ(JewelBankDisplayOrder(GetParam().entries), GetParam().shown);
}

// Types 7000 to 7011 are two more than the list shows, so the entries at 10 and 11 drop out.
std::vector<JewelBankEntry> TwelveKinds() {
  std::vector<JewelBankEntry> kinds;
  for (int i = 0; i < 12; ++i) kinds.push_back(Kind(i, 7000 + i));
  return kinds;
}

// In the first case 7181 stands last in the bank yet comes first, then 7182, then 7000, which
// gives {2, 0, 1}. A repeated 7181 is left out even though its count of 9 is the larger. The names
// become part of the test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, JewelBankOrderTest,
    ::testing::Values(
        OrderCase{"PreferredTypesComeInTheirOrder", {Kind(0, 7182), Kind(1, 7000), Kind(2, 7181)}, {2, 0, 1}},
        OrderCase{"OnlyTheFirstEntryOfAPreferredTypeIsListed", {Kind(0, 7181), Kind(1, 7181, 9)}, {0}},
        OrderCase{"OtherTypesKeepTheirListOrder", {Kind(0, 7003), Kind(1, 7001), Kind(2, 7002)}, {0, 1, 2}},
        OrderCase{"TwelveKindsShowTen", TwelveKinds(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        OrderCase{"AnEmptyBankShowsNoRow", {}, {}}),
    [](const ::testing::TestParamInfo<OrderCase>& entry) { return std::string(entry.param.name); });

// With bundle set, amount counts bundles of ten; otherwise it counts single jewels.
struct WithdrawCase {
  const char* name;
  int64_t count;
  bool ctrl, shift;
  bool allowed, bundle;
  uint32_t amount;
};

class JewelWithdrawTest : public ::testing::TestWithParam<WithdrawCase> {};

TEST_P(JewelWithdrawTest, TheAmountFollowsTheModifier) {
  const WithdrawCase& c = GetParam();
  const JewelWithdrawal take = JewelWithdrawalFor(c.count, c.ctrl, c.shift);
  EXPECT_EQ(take.allowed, c.allowed);
  // A refused withdrawal is judged by allowed alone; the bundle and amount in its case are
  // fillers.
  if (!c.allowed) return;
  EXPECT_EQ(take.bundle, c.bundle);
  EXPECT_EQ(take.amount, c.amount);
}

// Shift takes what is there up to ten, while Ctrl with nine is refused and does not fall back to
// singles. With 30 and both keys held, one bundle is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, JewelWithdrawTest,
    ::testing::Values(WithdrawCase{"AClickTakesOne", 5, false, false, true, false, 1},
                      WithdrawCase{"AClickOnAnEmptyRowSendsNothing", 0, false, false, false, false, 0},
                      WithdrawCase{"ANegativeCountCountsAsEmpty", -4, false, false, false, false, 0},
                      WithdrawCase{"ShiftTakesTen", 25, false, true, true, false, 10},
                      WithdrawCase{"ShiftWithSevenTakesTheSeven", 7, false, true, true, false, 7},
                      WithdrawCase{"ShiftOnAnEmptyRowSendsNothing", 0, false, true, false, false, 0},
                      WithdrawCase{"CtrlWithTenTakesOneBundle", 10, true, false, true, true, 1},
                      WithdrawCase{"CtrlWithNineSendsNothing", 9, true, false, false, false, 0},
                      WithdrawCase{"CtrlWinsOverShift", 30, true, true, true, true, 1}),
    [](const ::testing::TestParamInfo<WithdrawCase>& entry) { return std::string(entry.param.name); });

// The types lie on both sides of each limit. Index 5 is added twice and both entries stay, but its
// count reads 7, neither 11 nor the sum 18. Index 3 was skipped for its type, so its count reads
// 0.
TEST(JewelBankEntriesTest, OnlyJewelTypesAreListedAndCountsAreFoundByIndex) {
  CNewUIInventoryJewel window;
  window.AddEntry(3, 6143, 0, 5);
  window.AddEntry(4, 8192, 0, 5);
  window.AddEntry(5, 6144, 0, 7);
  window.AddEntry(6, 8191, -1, 9);
  window.AddEntry(5, 7181, 0, 11);
  ASSERT_EQ(window.Entries().size(), 3u) << "types outside 6144..8191 are skipped";
  EXPECT_EQ(window.GetCountByIndex(5), 7) << "the first entry of the index";
  EXPECT_EQ(window.GetCountByIndex(6), 9);
  EXPECT_EQ(window.GetCountByIndex(3), 0);
  window.ClearEntries();
  EXPECT_TRUE(window.Entries().empty());
}

}  // namespace inventory_jewel_test
}  // namespace qx::ui
