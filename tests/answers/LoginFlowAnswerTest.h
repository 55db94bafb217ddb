// The fixture of the login-flow answer tests: the game link over a memory
// socket (so requests the answers send can be read back), the game's own
// answer routes, a recording login-flow service and a clean login state.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/net/SentRequestCapture.h"

namespace qx::network::testing {

class LoginFlowAnswerTest : public SentRequestTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Hands the frame to the game-packet dispatcher; its result.
  int Dispatch(const Bytes& frame);
  // The popups opened since the last call.
  std::vector<int> Popups();

  RecordingLoginFlowServices services_;
};

}  // namespace qx::network::testing
