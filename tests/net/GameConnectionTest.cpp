/*
 * Connects the client to a scripted loopback peer and checks what a dropped, refused or timed-out
 * link leaves behind: automatic retries, log lines, a chat line and a popup. A typical test
 * scripts the peer, calls ConnectToServer, then pumps until the popup or a retry flag shows up.
 * Whether a drop is retried depends on its age, which the tests set by moving the fixture's
 * clock_. The results are read from shared state: the log, the chat log, the popup list and the
 * global retry counters.
 */
#include "net/GameConnection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/MessageWindowPopups.h"
#include "net/SocketClient.h"
#include "net/SocketEvents.h"
#include "platform/PlatformServices.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/LoopbackPeer.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"

namespace qx::network {
namespace {

using testing::Bytes;
using testing::NetLinkTest;
using testing::PumpUntil;

class GameConnectionTest : public NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    text::SetGlobalText(kConnectionLostText, "The connection was lost.");
  }

  // Serves as a PumpUntil predicate that also keeps its result. The taken messages stay in
  // popups_, so a test can still compare them after the pump has stopped on the first non-empty
  // batch.
  bool LostLinkReported() {
    popups_ = TakePoppedUpMessages();
    return !popups_.empty();
  }

  std::vector<int> popups_;
};

TEST_F(GameConnectionTest, APeerThatClosesAtOnceGetsTwoRetriesThenTheLostLinkReport) {
  test::LoopbackPeer peer;
  // Three connections are the first connect plus the two retries; a further attempt would find no
  // step left in the script.
  peer.AcceptAndClose(3);
  peer.Start();
  char address[64] = "127.0.0.1";
  ASSERT_EQ(ConnectToServer(address, peer.Port()), 1);
  std::strcpy(address, "10.255.255.1");  // the caller's buffer changes; retries keep the stored address

  ASSERT_TRUE(PumpUntil([this] { return LostLinkReported(); }));
  // One popup for three drops: the first two end in a retry and show nothing to the player.
  EXPECT_EQ(popups_, (std::vector<int>{kConnectFailedPopup}));
  EXPECT_TRUE(peer.Finish()) << peer.Failure();
  EXPECT_EQ(peer.AcceptedCount(), 3);

  EXPECT_EQ(LogCount("[Connect to Server] ip address = 127.0.0.1, port = " + std::to_string(peer.Port()) + "\r\n"), 3);
  EXPECT_EQ(LogCount("[NET] Conexao encerrada pelo servidor/rede (evento Closed, erro=0) \r\n"), 3);
  EXPECT_EQ(LogCount("[AUTORETRY] queda imediata na conexao; reconectando sozinho (1/2)\r\n"), 1);
  EXPECT_EQ(LogCount("[AUTORETRY] queda imediata na conexao; reconectando sozinho (2/2)\r\n"), 1);
  // Counts by prefix, so a third retry line with any other wording would raise the sum above 1 +
  // 1.
  EXPECT_EQ(LogCount("[AUTORETRY]"), 2);
  const std::vector<ui::ChatLogLine>& lines = ui::GetChatLogWindow()->Lines();
  // Must hold before lines[0] is read. The two retried drops add no chat line either.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "The connection was lost.");
  EXPECT_EQ(lines[0].type, ui::TYPE_SYSTEM_MESSAGE);
  EXPECT_EQ(g_iAutoRetryCount, 2);
}

TEST_F(GameConnectionTest, ADropSixSecondsAfterTheConnectNeverRetries) {
  test::LoopbackPeer peer;
  peer.Accept().ReceiveFrames(1).Close();
  peer.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", peer.Port()), 1);
  // Kept until the connect completes; the peer closes only once it arrived.
  const Bytes hello{0xC1, 0x03, 0x0E};
  g_pNetworkClient->SendPacket(hello.data(), 3);
  // Moved before the first pump, so the drop is handled when the connect is already a full window
  // old. The difference is exactly kAutoRetryWindowMs, which makes this the boundary case: that
  // age no longer retries.
  clock_.nowMs += kAutoRetryWindowMs;

  ASSERT_TRUE(PumpUntil([this] { return LostLinkReported(); }));
  EXPECT_TRUE(peer.Finish()) << peer.Failure();
  EXPECT_EQ(LogCount("[AUTORETRY]"), 0);
  EXPECT_EQ(LogCount("[Connect to Server]"), 1);
  EXPECT_EQ(ui::GetChatLogWindow()->Lines().size(), 1u);
}

TEST_F(GameConnectionTest, AConnectThatNeverCompletesTimesOutOnceWithTheTimeOutError) {
  test::LoopbackPeer::Options options;
  options.neverAccept = true;
  test::LoopbackPeer peer(options);
  ASSERT_EQ(ConnectToServer("127.0.0.1", peer.Port()), 1);
  // Twenty passes with the clock standing still: an unfinished connect must stay silent however
  // often it is polled, as the limit is measured in clock time and not in passes.
  testing::PumpPasses(20);
  EXPECT_EQ(LogCount("[NET]"), 0) << "nothing happens within the limit";
  clock_.nowMs += 10000;
  ASSERT_TRUE(PumpUntil([this] { return LostLinkReported(); }));
  // The extra passes would bring out a second report if the timed-out attempt were not dropped
  // after the first one.
  testing::PumpPasses(5);
  EXPECT_EQ(LogCount("[NET] Conexao encerrada pelo servidor/rede (evento Closed, erro=10060) \r\n"), 1);
  EXPECT_EQ(LogCount("[NET]"), 1);
  EXPECT_EQ(LogCount("[AUTORETRY]"), 0) << "ten seconds are past the retry window";
}

TEST_F(GameConnectionTest, AClosedEventBeforeAnyConnectNeverRetries) {
  // The event goes straight to the handler, with no socket behind it. With no connect to measure
  // the drop against, it takes the lost-link path at once, and its error value 10054 ends up in
  // the log line.
  OnServerSocketEvent(NetworkSocketEvent{0, SOCKET_EVENT_CLOSED, 10054});
  EXPECT_EQ(g_bAutoRetryPending, 0);
  EXPECT_EQ(LogCount("[NET] Conexao encerrada pelo servidor/rede (evento Closed, erro=10054) \r\n"), 1);
  EXPECT_EQ(TakePoppedUpMessages(), (std::vector<int>{kConnectFailedPopup}));
}

TEST_F(GameConnectionTest, EveryConnectResetsBothSerialsEvenOneThatFails) {
  // Non-zero start values, so the reset is visible even though the connect fails.
  g_byPacketSerialSend = 5;
  g_byPacketSerialRecv = 9;
  client::platform::SetPlatformApp(nullptr);  // no window: the connect fails at once
  const int result = ConnectToServer("127.0.0.1", 55901);
  // Put back before the expectations, so that the rest of the test and the teardown have the
  // platform app again.
  client::platform::SetPlatformApp(&app_);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(g_byPacketSerialSend, 0);
  EXPECT_EQ(g_byPacketSerialRecv, 0);
  EXPECT_EQ(LogCount("Failed to connect. "), 1);
  EXPECT_EQ(TakePoppedUpMessages(), (std::vector<int>{kConnectFailedPopup}));
}

TEST_F(GameConnectionTest, ALostGameServerLinkGoesToTheReconnectWindow) {
  test::LoopbackPeer::Options options;
  options.scrambledPort = true;
  test::LoopbackPeer peer(options);
  // The second Accept takes the automatic retry. That connection stays open until the client
  // closes it, so the script can't end before the Close call at the bottom.
  peer.Accept().ReceiveFrames(1).Close().Accept().WaitForClientClose();
  peer.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", peer.Port()), 1);
  g_bGameServerLink = 1;  // what the server-connect answer sets
  const Bytes hello{0xC1, 0x03, 0x0E};
  g_pNetworkClient->SendPacket(hello.data(), 3);

  // Either state will do: by the time the predicate runs, a pass may have scheduled the retry or
  // already started and counted it.
  ASSERT_TRUE(PumpUntil([] { return g_bAutoRetryPending != 0 || g_iAutoRetryCount > 0; }));
  EXPECT_EQ(testing::LostLinksReported(), 1);
  // The loss clears the flag, so the retried connection starts out as a link that is not yet a
  // game server link.
  EXPECT_EQ(g_bGameServerLink, 0);
  EXPECT_EQ(LogCount("[AUTORETRY] queda imediata na conexao; reconectando sozinho (1/2)\r\n"), 1);
  g_pNetworkClient->Close();
  EXPECT_TRUE(peer.Finish()) << peer.Failure();
}

}  // namespace
}  // namespace qx::network
