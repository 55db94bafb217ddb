/*
 * Brings the login globals to a known start, then passes each frame straight to the dispatcher,
 * without a receive loop.
 */
#include "tests/answers/LoginFlowAnswerTest.h"

#include "net/MessageWindowPopups.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/ConnectServerRequests.h"
#include "net/requests/LoginRequests.h"

namespace qx::network::testing {

void LoginFlowAnswerTest::SetUp() {
  SentRequestTest::SetUp();
  // With no handler installed, frames take the game's own answer routes.
  SetGamePacketHandler(nullptr);
  g_iWaitingCode = 0;
  g_iLoginState = 0;
  g_wHeroKey = 0;
  ResetServerChoice();
  ResetLoginRequestState();
}

void LoginFlowAnswerTest::TearDown() {
  g_iWaitingCode = 0;
  g_iLoginState = 0;
  ResetServerChoice();
  SentRequestTest::TearDown();
}

int LoginFlowAnswerTest::Dispatch(const Bytes& frame) {
  // A C2 frame has a two-byte length, which moves its head from index 2 to 3.
  const int head = frame[0] == 0xC2 ? frame[3] : frame[2];
  return DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
}

std::vector<int> LoginFlowAnswerTest::Popups() { return TakePoppedUpMessages(); }

}  // namespace qx::network::testing
