// The HUD's latency probe against a game server on the loopback, on a fake
// clock: a probe goes out every 2 s with the next counter, the round trip
// shows "-- ms" until the first echo, then the smaller of two and the median
// of three samples; an echo behind a stalled frame is dropped up to four
// times in a row; a stale counter is ignored until the probe is 5 s old.
#include <gtest/gtest.h>

#include <vector>

#include <algorithm>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/LoginValues.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"
#include "ui/hud/FrameRateBox.h"

namespace qx::network {
namespace latency_probe_loopback_test {

using testing::PumpUntil;
namespace peer = qx::test;
namespace hud = qx::ui::hud;

class LatencyProbeLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    saved_ = GetLoginValues();
    GetLoginValues().versionTag = testing::kTestVersionTag;
    g_iWaitingCode = 0;
    clientconfig::ClearConfigIntCache();
    hud::ResetLatencyProbe();
    clock_.nowMs = 10000;
    source_.Set(10000);
    // The performance counter counts from its first reading; start well past it.
    client::GetMonotonicMs();
    Advance(1000);
  }
  void TearDown() override {
    hud::ResetLatencyProbe();
    clientconfig::ClearConfigIntCache();
    GetLoginValues() = saved_;
    g_iWaitingCode = 0;
    NetLinkTest::TearDown();
  }
  // Both clocks of the client move together: the tick count and the
  // performance counter.
  void Advance(double ms) {
    source_.Advance(ms);
    clock_.nowMs += ms;
  }
  // One drawn frame: the probe's frame step.
  void Frame(double ms = 16) {
    Advance(ms);
    hud::UpdateLatencyProbe();
  }
  void Join(peer::LoopbackPeer& game) {
    ASSERT_NE(game.Port(), 0);
    game.Start();
    ASSERT_EQ(ConnectToServer("127.0.0.1", game.Port()), 1);
    g_bGameServerLink = 1;
    ASSERT_TRUE(PumpUntil([] { return g_iWaitingCode == 2; })) << game.Failure();
  }
  // Waits until the probe is answered (or dropped), the clocks standing still.
  bool AwaitAnswer() {
    return PumpUntil([] { return !hud::GetLatencyProbe().outstanding; });
  }
  static std::vector<int> ProbeCounters(const peer::LoopbackPeer& game) {
    std::vector<int> counters;
    for (const peer::PeerFrame& frame : game.Frames()) {
      // The probe goes out plain: the body follows the frame's size byte.
      const peer::Bytes body(frame.wire.begin() + std::min<size_t>(2, frame.wire.size()), frame.wire.end());
      counters.push_back(peer::ReadLatencyProbe(peer::UnfilterRequestBody(body)));
    }
    return counters;
  }
  void Close(peer::LoopbackPeer& game) {
    testing::PumpPasses(5);
    g_pNetworkClient->Close();
    EXPECT_TRUE(game.Finish()) << game.Failure();
  }

  peer::FakeClockSource source_{10000};
  LoginValues saved_;
};

TEST_F(LatencyProbeLoopbackTest, AProbeEveryTwoSecondsAndTheMedianOfTheLastThree) {
  peer::LoopbackPeer game;
  peer::ScriptLatencyProbeEchoes(game, 0x0101, testing::kTestVersionTag, {1, 2, 3, 4});
  Join(game);
  if (HasFatalFailure()) return;

  // Round trips of 40, 10, 25 and 70 ms: the first shows alone, then the
  // smaller of two, then the median of three, then of the last three.
  const struct {
    double roundTrip;
    int shown;
  } kSteps[] = {{40, 40}, {10, 10}, {25, 25}, {70, 25}};
  EXPECT_EQ(hud::GetLatencyProbe().pingMs, -1) << "-- ms before the first answer";
  Frame();  // the first frame sends the first probe (2 s after tick 0)
  for (size_t i = 0; i < std::size(kSteps); ++i) {
    ASSERT_TRUE(hud::GetLatencyProbe().outstanding) << i;
    EXPECT_EQ(hud::GetLatencyProbe().counter, i + 1);
    // The answer arrives after the round trip, frames going on at 5 ms.
    for (double t = 0; t + 5 <= kSteps[i].roundTrip; t += 5) Frame(5);
    ASSERT_TRUE(AwaitAnswer()) << game.Failure();
    EXPECT_EQ(hud::GetLatencyProbe().pingMs, kSteps[i].shown) << i;
    // No new probe within 2 s of the last one.
    Frame(1000);
    EXPECT_FALSE(hud::GetLatencyProbe().outstanding) << i;
    if (i + 1 < std::size(kSteps)) Frame(2000 - 1000 - kSteps[i].roundTrip);
  }
  Close(game);
  EXPECT_EQ(ProbeCounters(game), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(LatencyProbeLoopbackTest, StalledFramesDropUpToFourAnswersInARow) {
  peer::LoopbackPeer game;
  peer::ScriptLatencyProbeEchoes(game, 0x0101, testing::kTestVersionTag, {1, 2, 3, 4, 5});
  Join(game);
  if (HasFatalFailure()) return;

  for (int probe = 1; probe <= 5; ++probe) {
    Frame();
    ASSERT_TRUE(hud::GetLatencyProbe().outstanding) << probe;
    ASSERT_EQ(hud::GetLatencyProbe().counter, probe);
    // A 300 ms frame while the answer travels.
    Frame(300);
    ASSERT_TRUE(AwaitAnswer()) << game.Failure();
    if (probe < 5) {
      EXPECT_EQ(hud::GetLatencyProbe().pingMs, -1) << probe;
      EXPECT_EQ(hud::GetLatencyProbe().retries, probe);
      // The retry leaves 500 ms after the drop, not 2 s.
      Frame(499 - 16);
      EXPECT_FALSE(hud::GetLatencyProbe().outstanding);
      Advance(1);
    } else {
      EXPECT_EQ(hud::GetLatencyProbe().pingMs, 300) << "the fifth answer is taken even behind a stall";
      EXPECT_EQ(hud::GetLatencyProbe().retries, 0);
    }
  }
  Close(game);
}

TEST_F(LatencyProbeLoopbackTest, AStaleCounterIsIgnoredUntilTheProbeIsFiveSecondsOld) {
  peer::LoopbackPeer::Options options;
  options.stepTimeLimitMs = 10000;
  peer::LoopbackPeer game(options);
  peer::ScriptLatencyProbeEchoes(game, 0x0101, testing::kTestVersionTag, {7, 2});
  Join(game);
  if (HasFatalFailure()) return;

  Frame();
  ASSERT_EQ(hud::GetLatencyProbe().counter, 1);
  EXPECT_FALSE(PumpUntil([] { return !hud::GetLatencyProbe().outstanding; }, 800)) << "echo 7 answers no probe";
  EXPECT_EQ(hud::GetLatencyProbe().pingMs, -1);
  for (int i = 0; i < 4; ++i) Frame(1000);  // 4 s: still waiting
  Frame(999);
  EXPECT_EQ(hud::GetLatencyProbe().counter, 1) << "4999 ms old: no new probe yet";
  Frame(1);
  ASSERT_EQ(hud::GetLatencyProbe().counter, 2) << "a new probe once the old one is 5 s old";
  Frame(20);
  ASSERT_TRUE(AwaitAnswer()) << game.Failure();
  EXPECT_EQ(hud::GetLatencyProbe().pingMs, 20);
  Close(game);
  EXPECT_EQ(ProbeCounters(game), (std::vector<int>{1, 2}));
}

}  // namespace latency_probe_loopback_test
}  // namespace qx::network
