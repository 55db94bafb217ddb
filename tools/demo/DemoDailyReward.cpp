/*
 * Answers daily reward requests from one calendar state held in memory, which the constructor
 * fills and only a granted claim changes. Takes and Answer both read the body through
 * ReadDailyRewardRequest; a negative result means some other request, so Takes is asked first. A
 * granted claim moves dayCount on, sets claimedToday and, for a day of Zen, calls the credit
 * callback. Nothing here clears claimedToday, so one object grants a single claim.
 */
#include "tools/demo/DemoDailyReward.h"

#include <utility>

namespace qx::demo {

namespace {

constexpr uint16_t kPotion = 14 * 512 + 0, kManaPotion = 14 * 512 + 4, kJewelOfBless = 14 * 512 + 13;
constexpr uint16_t kLuckOrb = 12 * 512 + 15, kFairy = 13 * 512 + 0;
constexpr uint8_t kZen = 3;

test::DailyRewardEntryFields Currency(uint8_t kind, int32_t amount) {
  test::DailyRewardEntryFields e;
  e.kind = kind;
  e.amount = amount;
  return e;
}

// Kind 0 marks an item entry, and amount keeps its default. A non-zero minutes value is a time
// limit: 4320 is three days.
test::DailyRewardEntryFields Item(uint16_t type, uint16_t count, uint8_t level = 0, uint16_t minutes = 0) {
  test::DailyRewardEntryFields e;
  e.kind = 0;
  e.itemType = type;
  e.count = count;
  e.level = level;
  e.minutes = minutes;
  return e;
}

}  // namespace

DemoDailyReward::DemoDailyReward(std::function<void(const std::string&)> log, CreditZen creditZen)
    : log_(std::move(log)), creditZen_(std::move(creditZen)), state_(DemoCalendar()) {}

test::DailyRewardStateFields DemoDailyReward::DemoCalendar() {
  test::DailyRewardStateFields s;
  s.enabled = 1;
  s.eligible = 1;
  s.claimedToday = 0;
  s.dayCount = kDemoDailyDaysClaimed;
  // List order is day order, with entries[0] as day 1. It must hold 21 entries, because Answer
  // indexes it with dayCount - 1, which reaches 20.
  s.entries = {Currency(kZen, 100000),      Item(kPotion, 10),      Currency(1, 50),        Item(kManaPotion, 10),
               Currency(kZen, 250000),      Item(kJewelOfBless, 1), Currency(2, 100),       Item(kFairy, 1, 0, 4320),
               Currency(kZen, 500000),      Item(kPotion, 20),      Currency(1, 150),       Item(kJewelOfBless, 2),
               Item(kLuckOrb, 1),        Currency(kZen, 1000000),   Currency(2, 250),       Item(kManaPotion, 30),
               Item(kFairy, 1, 0, 1440), Currency(1, 300),       Item(kJewelOfBless, 3), Currency(kZen, 2000000),
               Item(kLuckOrb, 2)};
  return s;
}

bool DemoDailyReward::Takes(const test::Bytes& body) { return test::ReadDailyRewardRequest(body) >= 0; }

std::vector<test::Bytes> DemoDailyReward::EntryFrames() const { return {test::MakeDailyRewardStateFrame(state_)}; }

std::vector<test::Bytes> DemoDailyReward::Answer(const test::Bytes& body) {
  const int flag = test::ReadDailyRewardRequest(body);
  if (flag == 0) {
    log_("daily reward state sent");
  } else if (flag == 1 && state_.claimedToday == 0 && state_.enabled != 0 && state_.eligible != 0) {
    // A missed day does not reset the cycle: the claim takes the next day, after day 21 day 1 again.
    if (state_.dayCount >= 21) state_.dayCount = 0;
    // Counting comes before the lookup: from four claimed days the count becomes 5, and entries[4]
    // pays 250000 Zen.
    ++state_.dayCount;
    state_.claimedToday = 1;
    log_("daily reward of day " + std::to_string(state_.dayCount) + " claimed");
    const test::DailyRewardEntryFields& reward = state_.entries[static_cast<size_t>(state_.dayCount - 1)];
    if (reward.kind == kZen && reward.amount > 0 && creditZen_)
      return {test::MakeDailyRewardStateFrame(state_), creditZen_(static_cast<uint32_t>(reward.amount))};
  } else if (flag == 1) {
    log_("a daily reward claim with nothing to claim: refused");
  } else {
    log_("a daily reward request of flag " + std::to_string(flag) + ": ignored");
    return {};
  }
  // A refused claim ends here too, so the client is sent the unchanged state.
  return {test::MakeDailyRewardStateFrame(state_)};
}

}  // namespace qx::demo
