// A server that answers and closes the link at once: the answer is
// dispatched before the closed event clears the received queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/GameConnection.h"
#include "net/answers/GamePacketDispatcher.h"
#include "net/requests/ConnectServerRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/support/ConnectServerScript.h"
#include "tests/support/LoopbackPeer.h"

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

}  // namespace answer_before_close_test
}  // namespace qx::network
