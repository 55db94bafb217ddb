// A server that answers and closes the link at once: the answer is
// dispatched before the closed event clears the received queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/ConnectServerRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/LoopbackPeer.h"

namespace qx::network {
namespace answer_before_close_test {

class AnswerBeforeCloseTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    ResetServerChoice();
  }
  testing::RecordingLoginFlowServices services_;
};

TEST_F(AnswerBeforeCloseTest, TheListThatCameWithTheCloseIsShownBeforeTheLinkIsReportedLost) {
  qx::test::LoopbackPeer connect;
  ASSERT_NE(connect.Port(), 0);
  connect.Accept().ReceiveFrames(1).SendBytes(qx::test::MakeServerListAnswer({{0, 30, "Alpha"}})).Close();
  connect.Start();

  ASSERT_EQ(ConnectToServer("127.0.0.1", connect.Port()), 1);
  // Wait for the link before the greeting goes out.
  testing::PumpPasses(20);
  SendRequestConnectGreeting();
  // Both the answer and the close are there before the client looks again,
  // and the passes that read them are no logic ticks: the frames wait in the queue.
  ASSERT_TRUE(connect.Finish()) << connect.Failure();
  clock_.logicTick = false;
  ASSERT_TRUE(testing::PumpUntil([this] { return LogCount("(evento Closed, erro=0)") == 1; })) << Log();
  EXPECT_TRUE(services_.Saw("ShowServerList")) << "the answer was dropped with the queue";
}

TEST_F(AnswerBeforeCloseTest, AnAddressThatCameWithTheCloseMovesTheLinkAndTheOldCloseIsNoLoss) {
  qx::test::LoopbackPeer::Options gameOptions;
  gameOptions.scrambledPort = true;
  qx::test::LoopbackPeer game(gameOptions);
  qx::test::LoopbackPeer connect;
  ASSERT_NE(game.Port(), 0);
  connect.Accept().ReceiveFrames(1).SendBytes(qx::test::MakeServerAddressAnswer("127.0.0.1", game.Port())).Close();
  game.Accept().WaitForClientClose();
  connect.Start();
  game.Start();

  ASSERT_EQ(ConnectToServer("127.0.0.1", connect.Port()), 1);
  testing::PumpPasses(20);
  SendRequestServerConnect(0);
  ASSERT_TRUE(connect.Finish()) << connect.Failure();
  clock_.logicTick = false;
  ASSERT_TRUE(testing::PumpUntil([&game] { return game.AcceptedCount() == 1; })) << Log();
  testing::PumpPasses(10);
  EXPECT_EQ(LogCount("evento Closed"), 0) << "the old link's close was taken for a lost link";
  EXPECT_EQ(LogCount("[AUTORETRY]"), 0);
  g_pNetworkClient->Close();
  EXPECT_TRUE(game.Finish()) << game.Failure();
}

}  // namespace answer_before_close_test
}  // namespace qx::network
