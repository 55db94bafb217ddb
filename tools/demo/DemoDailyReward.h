// The demo hero's daily reward calendar: 21 days of Zen, VAdera, VCoin and
// items (one timed), four days claimed and today's (day 5) open, sent after
// the world entry. The state request is answered with the state; a claim of
// an open day marks it claimed, is logged and answered with the new state;
// a day of Zen pays its amount into the hero's money (the answer of the
// money follows the state). One state per connection.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/writers/DailyRewardFrameWriter.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

// Days claimed when the hero enters the world; today is the day after.
inline constexpr int kDemoDailyDaysClaimed = 4;

class DemoDailyReward {
 public:
  // `creditZen` adds the amount to the hero's money and gives the answer
  // that tells the client the new sum.
  using CreditZen = std::function<test::Bytes(uint32_t amount)>;
  explicit DemoDailyReward(std::function<void(const std::string&)> log, CreditZen creditZen = nullptr);
  // A daily reward request ([F3, its sub-code, flag]).
  static bool Takes(const test::Bytes& body);
  static test::DailyRewardStateFields DemoCalendar();
  std::vector<test::Bytes> EntryFrames() const;
  std::vector<test::Bytes> Answer(const test::Bytes& body);

 private:
  std::function<void(const std::string&)> log_;
  CreditZen creditZen_;
  test::DailyRewardStateFields state_;
};

}  // namespace qx::demo
