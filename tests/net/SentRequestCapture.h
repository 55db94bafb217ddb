// What the client sent on the game link, as the game server would read it:
// a fixture that puts the game link over a memory socket, cuts the sent
// bytes into frames (deciphering C3/C4 with the peer's cipher) and removes
// the request filter with the test deployment's table.
#pragma once

#include <cstdint>
#include <vector>

#include "net/MemorySocketBackend.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::network::testing {

// The head code and plain data of a filtered request body ([head, data...]
// as sent); firstDataPosition is where the data started in the frame (3 for
// C1, 4 for C2). The head code stays as it is.
Bytes RemoveRequestFilter(const Bytes& body, int firstDataPosition);

class SentRequestTest : public NetLinkTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Every frame sent since the last call; fails the test on bytes that form no frame.
  std::vector<qx::test::PeerFrame> TakeSentFrames();
  // The raw bytes sent so far.
  Bytes SentBytes() const;

  MemorySocketBackend* socket_ = nullptr;

 private:
  size_t taken_ = 0;
};

}  // namespace qx::network::testing
