// The daily reward through the dispatcher: the state answer (F3 DA) fills
// the record and the character list (F3 00) empties it; the request's bytes
// on the wire (C1, 5 bytes, filtered after the head); and the demo server
// reading the window's requests, whose answers come back through the
// dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers/GamePacketDispatcher.h"
#include "net/requests/DailyRewardRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/demo/DemoDailyReward.h"
#include "tools/writers/DailyRewardFrameWriter.h"
#include "tools/writers/GameServerScript.h"
#include "ui/daily/DailyRewardState.h"

namespace qx::network {
namespace daily_reward_answers_test {

using namespace qx::ui::daily;
using testing::Bytes;
using testing::RemoveRequestFilter;

void Dispatch(const Bytes& frame) {
  const int head = frame[0] == 0xC1 ? frame[2] : frame[3];
  DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
}

class DailyRewardDemoTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    ResetDailyRewardState();
    SetGamePacketHandler(nullptr);
    TakeSentFrames();
  }
  void TearDown() override {
    ResetDailyRewardState();
    SentRequestTest::TearDown();
  }
  // The bodies sent since the last call, each read by the demo server and its answers dispatched.
  std::vector<Bytes> Serve() {
    std::vector<Bytes> bodies;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      EXPECT_EQ(frame.wire[0], 0xC1);
      EXPECT_EQ(frame.wire.size(), static_cast<size_t>(kDailyRewardRequestSize));
      bodies.push_back(RemoveRequestFilter(frame.body, 3));
      for (const Bytes& answer : demo_.Answer(bodies.back())) Dispatch(answer);
    }
    return bodies;
  }

  std::vector<std::string> log_;
  demo::DemoDailyReward demo_{[this](const std::string& line) { log_.push_back(line); }};
};

TEST_F(DailyRewardDemoTest, TheEntryStateTheAskAndTheClaimGoThroughTheDispatcher) {
  for (const Bytes& frame : demo_.EntryFrames()) Dispatch(frame);
  const DailyRewardState& s = GetDailyRewardState();
  ASSERT_EQ(s.loaded, 1);
  EXPECT_EQ(s.dayCount, demo::kDemoDailyDaysClaimed);
  EXPECT_EQ(GetDailyRewardTodayIndex(), demo::kDemoDailyDaysClaimed + 1);
  EXPECT_TRUE(IsDailyRewardClaimable());

  SendRequestDailyReward(kDailyRewardAskState);
  EXPECT_EQ(Serve(), (std::vector<Bytes>{{kCharacterHead, kSubDailyReward, 0}}));
  EXPECT_EQ(log_.back(), "daily reward state sent");

  SendRequestDailyReward(kDailyRewardClaim);
  EXPECT_EQ(Serve(), (std::vector<Bytes>{{kCharacterHead, kSubDailyReward, 1}}));
  EXPECT_EQ(log_.back(), "daily reward of day 5 claimed");
  EXPECT_EQ(s.dayCount, 5);
  EXPECT_EQ(s.claimedToday, 1);
  EXPECT_FALSE(IsDailyRewardClaimable());
  SendRequestDailyReward(kDailyRewardClaim);
  Serve();
  EXPECT_EQ(log_.back(), "a daily reward claim with nothing to claim: refused");
  EXPECT_EQ(s.dayCount, 5);

  // A character list empties the record until the next state.
  Dispatch(test::MakeCharacterList({}));
  EXPECT_EQ(s.loaded, 0);
  EXPECT_FALSE(IsDailyRewardClaimable());
}

TEST_F(DailyRewardDemoTest, AShortStateAnswerThroughTheDispatcherChangesNothing) {
  Dispatch(test::MakeDailyRewardStateFrame(demo::DemoDailyReward::DemoCalendar(), 264));
  EXPECT_EQ(GetDailyRewardState().loaded, 0);
  Dispatch(test::MakeDailyRewardStateFrame(demo::DemoDailyReward::DemoCalendar(), 5));
  EXPECT_EQ(GetDailyRewardState().loaded, 0);
}

}  // namespace daily_reward_answers_test
}  // namespace qx::network
