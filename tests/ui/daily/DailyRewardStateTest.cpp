// The daily reward record from the state answer (F3 DA): the size rule, the
// flags and the day count's clamp, today's and the next day, the claimable
// flag, the reset on the character list, each day's model, and the reward
// texts of every kind, including a negative Zen amount and a cut buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/writers/DailyRewardFrameWriter.h"
#include "ui/daily/DailyRewardState.h"
#include "ui/daily/DailyRewardTexts.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui::daily {
namespace daily_reward_state_test {

using Bytes = std::vector<uint8_t>;

// Builds daily reward state frames, passes them to the receiver and checks the single shared
// record and everything worked out from it: today's and the next day, whether a claim is open,
// each day's item and its text. Most cases start from one sample calendar, change a few fields and
// feed the result, and each accepted frame overwrites the record. Days are counted from 1 while
// entries are counted from 0, so day n is read from entry n - 1.
void Feed(const Bytes& frame) { ReceiveDailyRewardState(frame.data(), static_cast<int>(frame.size())); }

// The entry values are, in order, kind, item type, level, count, minutes and amount. Kinds 1 and 3
// use the amount, kind 0 the item fields, and 0xFFFF stands for no item, so day 4 is an item day
// without an item. The enabled and eligible flags keep the writer's defaults, which the tests
// below take as on.
test::DailyRewardStateFields Calendar(uint8_t dayCount, uint8_t claimedToday) {
  test::DailyRewardStateFields s;
  s.dayCount = dayCount;
  s.claimedToday = claimedToday;
  s.entries[0] = {3, 0xFFFF, 0, 1, 0, 1000000};
  s.entries[1] = {1, 0xFFFF, 0, 1, 0, 500};
  s.entries[2] = {0, 14 * 512 + 13, 9, 3, 4320, 0};
  s.entries[3] = {0, 0xFFFF, 0, 1, 0, 0};
  return s;
}

class DailyRewardStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDailyRewardState(); }
  // The jewel's name sits in the shared item table and not in the record, so the reset does not
  // remove it and it is zeroed separately.
  void TearDown() override {
    ResetDailyRewardState();
    std::memset(world::CGMItemMng::GetInstance().GetItemAttribute(kJewel).Name, 0, sizeof(world::ITEM_ATTRIBUTE::Name));
  }
  static void NameJewel(const char* name) {
    char* field = world::CGMItemMng::GetInstance().GetItemAttribute(kJewel).Name;
    // The whole field is zeroed and one byte less than its size is copied, so even a name that
    // fills it stays terminated.
    std::memset(field, 0, sizeof(world::ITEM_ATTRIBUTE::Name));
    std::strncpy(field, name, sizeof(world::ITEM_ATTRIBUTE::Name) - 1);
  }
  static std::string Text(const DailyRewardEntry& entry, size_t size = kDailyRewardTextBytes) {
    // The buffer starts full of 'x', so an early or absent terminator shows up in the returned
    // text instead of being hidden by zeros.
    std::vector<char> buffer(size, 'x');
    FormatDailyRewardText(entry, buffer.data(), buffer.size());
    return buffer.data();
  }
  // Group 14, index 13: 14 * 512 + 13 = 7181.
  static constexpr int kJewel = 14 * 512 + 13;
};

TEST_F(DailyRewardStateTest, AnAnswerOf264BytesIsIgnoredAndOneOf265IsTakenWithItsFlagsAndEntries) {
  test::DailyRewardStateFields fields = Calendar(4, 0);
  fields.enabled = 9;  // any non-zero byte counts as on
  fields.eligible = 2;
  fields.reserved = 0xA1B2C3D4;
  // The second argument sets the frame's length. The frame is refused as a whole, so none of the
  // 20 complete days before the cut is taken.
  Feed(test::MakeDailyRewardStateFrame(fields, 264));
  EXPECT_EQ(GetDailyRewardState().loaded, 0) << "one byte short of the 21 days";
  EXPECT_FALSE(IsDailyRewardClaimable());

  const Bytes full = test::MakeDailyRewardStateFrame(fields);
  ASSERT_EQ(full.size(), 265u);
  Feed(full);
  // This is a reference to the shared record, not a copy, so the longer answer fed further down is
  // seen through the same name.
  const DailyRewardState& s = GetDailyRewardState();
  EXPECT_EQ(s.loaded, 1);
  // The flags are stored as 0 or 1: the 9 and the 2 sent both read back as 1.
  EXPECT_EQ(s.enabled, 1);
  EXPECT_EQ(s.eligible, 1);
  EXPECT_EQ(s.claimedToday, 0);
  EXPECT_EQ(s.dayCount, 4);
  EXPECT_EQ(s.reserved, 0xA1B2C3D4u);
  EXPECT_EQ(s.entries[0].kind, 3);
  EXPECT_EQ(s.entries[0].amount, 1000000);
  EXPECT_EQ(s.entries[2].itemType, kJewel);
  EXPECT_EQ(s.entries[2].level, 9);
  EXPECT_EQ(s.entries[2].count, 3);
  EXPECT_EQ(s.entries[2].minutes, 4320);
  EXPECT_EQ(s.entries[20].itemType, 0xFFFF) << "the last day, read to the frame's end";
  EXPECT_TRUE(IsDailyRewardClaimable());

  // A longer answer is taken too; its tail is not read.
  Feed(test::MakeDailyRewardStateFrame(Calendar(6, 1), 300));
  EXPECT_EQ(s.dayCount, 6);
  EXPECT_FALSE(IsDailyRewardClaimable()) << "claimed today";
}

// The count is first limited to 21. With today open, today is count % 21 + 1, so 20 gives 21 and
// 21 gives 1. With today claimed, today is the count itself but at least 1. The next day is today
// % 21 + 1, so day 21 is followed by day 1.
TEST_F(DailyRewardStateTest, TodayAndTheNextDayFollowTheCountAndTheClaim) {
  const struct {
    const char* name;
    uint8_t dayCount, claimedToday;
    int stored, today, next;
  } cases[] = {
      {"nothing claimed starts at day 1", 0, 0, 0, 1, 2},
      {"four claimed, today open: day 5", 4, 0, 4, 5, 6},
      {"four claimed including today: day 4", 4, 1, 4, 4, 5},
      {"a whole cycle, today open: day 1 of the next", 21, 0, 21, 1, 2},
      {"a whole cycle claimed today: day 21, then day 1", 21, 1, 21, 21, 1},
      {"20 claimed, today open: the last day, then day 1", 20, 0, 20, 21, 1},
      {"a count of 30 is kept as 21", 30, 0, 21, 1, 2},
      {"a count of 255 is kept as 21", 255, 1, 21, 21, 1},
      // Today claimed means at least today's day was: never "day 0".
      {"claimed today with no day counted: day 1", 0, 1, 1, 1, 2},
  };
  for (const auto& c : cases) {
    Feed(test::MakeDailyRewardStateFrame(Calendar(c.dayCount, c.claimedToday)));
    EXPECT_EQ(GetDailyRewardState().dayCount, c.stored) << c.name;
    EXPECT_EQ(GetDailyRewardTodayIndex(), c.today) << c.name;
    EXPECT_EQ(GetDailyRewardNextIndex(), c.next) << c.name;
  }
}

TEST_F(DailyRewardStateTest, ClaimableNeedsTheRecordTheSwitchTheRightAndAnOpenDay) {
  // Each refused case differs from the first in one flag, so a condition that is not checked shows
  // up under its own name.
  const struct {
    const char* name;
    uint8_t enabled, eligible, claimedToday;
    bool claimable;
  } cases[] = {
      {"on, eligible, open", 1, 1, 0, true},
      {"switched off", 0, 1, 0, false},
      {"not eligible", 1, 0, 0, false},
      {"claimed today", 1, 1, 1, false},
  };
  for (const auto& c : cases) {
    test::DailyRewardStateFields fields = Calendar(2, c.claimedToday);
    fields.enabled = c.enabled;
    fields.eligible = c.eligible;
    Feed(test::MakeDailyRewardStateFrame(fields));
    EXPECT_EQ(IsDailyRewardClaimable(), c.claimable) << c.name;
  }
  // A claimable record is loaded first; the false after the reset therefore comes from the reset
  // and not from the last case, which was claimed.
  Feed(test::MakeDailyRewardStateFrame(Calendar(2, 0)));
  ASSERT_TRUE(IsDailyRewardClaimable());
  ResetDailyRewardState();
  EXPECT_FALSE(IsDailyRewardClaimable()) << "after the character list, until the next state";
  EXPECT_EQ(GetDailyRewardState().entries[0].kind, 0);
  // A reset entry holds item type 0, not the 0xFFFF that a frame sends for no item. This entry had
  // 0xFFFF before, so the check sees the change.
  EXPECT_EQ(GetDailyRewardState().entries[0].itemType, 0) << "every entry zeroed";
}

TEST_F(DailyRewardStateTest, EachDaysModelStandsForItsReward) {
  // The level starts at 7 to show that the call writes 0 to it even when it returns -1.
  int level = 7;
  EXPECT_EQ(GetDailyRewardItem(1, level), -1) << "not loaded";
  EXPECT_EQ(level, 0);
  test::DailyRewardStateFields fields = Calendar(0, 0);
  // Day 5 is a VCoin day whose entry carries level 3, which must not reach the caller.
  fields.entries[4] = {2, 0xFFFF, 3, 1, 0, 50};
  Feed(test::MakeDailyRewardStateFrame(fields));
  const struct {
    const char* name;
    int day, item, level;
  } cases[] = {
      {"day 0 is outside", 0, -1, 0},
      {"day 22 is outside", 22, -1, 0},
      {"Zen: group 14 index 15, level 0", 1, 7183, 0},
      {"VAdera: group 14 index 100", 2, 7268, 0},
      {"VCoin keeps level 0 whatever the entry holds", 5, 7268, 0},
      {"an item with its level", 3, kJewel, 9},
      {"an item entry without an item", 4, -1, 0},
  };
  for (const auto& c : cases) {
    // Set anew before every call, so a case in which the level is left unwritten reads 99 and
    // cannot pass on the previous case's value.
    level = 99;
    EXPECT_EQ(GetDailyRewardItem(c.day, level), c.item) << c.name;
    EXPECT_EQ(level, c.level) << c.name;
  }
}

TEST_F(DailyRewardStateTest, RewardTextsOfEveryKind) {
  // The item texts take the name from the item table; an item whose name is empty there is written
  // as "Item", as the last case shows.
  NameJewel("Joia");
  const struct {
    const char* name;
    DailyRewardEntry entry;
    const char* text;
  } cases[] = {
      {"VAdera", {1, 0xFFFF, 0, 1, 0, 500}, "500 VAdera"},
      {"VCoin", {2, 0xFFFF, 0, 1, 0, 75}, "75 VCoin"},
      {"Zen with grouped digits", {3, 0xFFFF, 0, 1, 0, 1000000}, "1.000.000 Zen"},
      {"a negative Zen amount reads 0, not a wrapped number", {3, 0xFFFF, 0, 1, 0, -5}, "0 Zen"},
      {"no item", {0, 0xFFFF, 0, 1, 0, 0}, "-"},
      {"three items for three days", {0, kJewel, 0, 3, 4320, 0}, "3x Joia (3 dias)"},
      {"one item for one day", {7, kJewel, 0, 1, 1440, 0}, "Joia (1 dia)"},
      {"minutes that are no whole day", {0, kJewel, 0, 1, 90, 0}, "Joia (90 min)"},
      {"a permanent item", {0, kJewel, 0, 1, 0, 0}, "Joia"},
      {"an item the table does not know", {0, 100, 0, 2, 0, 0}, "2x Item"},
  };
  // Minutes become days when they divide by 1440: 4320 gives 3 and 1440 gives the singular, while
  // 90 stays in minutes. A count of 1 gets no "1x" in front, 0 minutes adds no duration, and the
  // unlisted kind 7 is read as an item.
  for (const auto& c : cases) EXPECT_EQ(Text(c.entry), c.text) << c.name;
  // Six bytes hold five characters and the terminator, so "1.000.000 Zen" ends after "1.000".
  EXPECT_EQ(Text({3, 0xFFFF, 0, 1, 0, 1000000}, 6), "1.000") << "cut to the buffer and terminated";
}

TEST_F(DailyRewardStateTest, TheUtf8TextOfADayIsEmptyUntilLoadedAndOutsideTheCycle) {
  // SetUp has reset the record and nothing has been fed yet, so even a valid day has no text.
  EXPECT_EQ(GetDailyRewardTextUtf8(1), "");
  Feed(test::MakeDailyRewardStateFrame(Calendar(0, 0)));
  EXPECT_EQ(GetDailyRewardTextUtf8(1), "1.000.000 Zen");
  EXPECT_EQ(GetDailyRewardTextUtf8(2), "500 VAdera");
  EXPECT_EQ(GetDailyRewardTextUtf8(0), "");
  // Day 22 would be entry 21, one past the last of the 21 days, so it gives an empty text as day 0
  // does.
  EXPECT_EQ(GetDailyRewardTextUtf8(22), "");
}

}  // namespace daily_reward_state_test
}  // namespace qx::ui::daily
