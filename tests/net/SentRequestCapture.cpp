/*
 * Reads back what the client sent by giving the game link a socket in memory. SetUp installs it
 * and keeps a plain pointer, TakeSentFrames cuts the new bytes into frames, and
 * RemoveRequestFilter undoes the filter on a request body.
 */
#include "tests/net/SentRequestCapture.h"

#include <memory>

#include "net/PosixSocketBackend.h"
#include "net/SocketClient.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"

namespace qx::network::testing {

Bytes RemoveRequestFilter(const Bytes& body, int firstDataPosition) {
  const std::array<uint8_t, 32>& table = qx::test::TestRequestFilter();
  Bytes plain = body;
  // The previous byte is taken from body as sent, not from plain. With firstDataPosition 3, k = 1
  // uses table entry 3 and k = 30 wraps to entry 0.
  for (size_t k = 1; k < body.size(); ++k) {
    const size_t position = static_cast<size_t>(firstDataPosition) - 1 + k;
    plain[k] = static_cast<uint8_t>(body[k] ^ table[position % 32] ^ body[k - 1]);
  }
  return plain;
}

void SentRequestTest::SetUp() {
  NetLinkTest::SetUp();
  auto backend = std::make_unique<MemorySocketBackend>();
  // Taken before the move, which empties backend.
  socket_ = backend.get();
  g_pNetworkClient->CreateSocketConnection(std::move(backend));
}

void SentRequestTest::TearDown() {
  // The game link gets a real socket again, as every other test expects.
  g_pNetworkClient->CreateSocketConnection(std::make_unique<PosixSocketBackend>());
  socket_ = nullptr;
  NetLinkTest::TearDown();
}

std::vector<qx::test::PeerFrame> SentRequestTest::TakeSentFrames() {
  const Bytes& sent = socket_->Sent();
  Bytes stream(sent.begin() + static_cast<std::ptrdiff_t>(taken_), sent.end());
  // Counts leftover bytes as taken too, so a later call does not see them again.
  taken_ = sent.size();
  std::vector<qx::test::PeerFrame> frames;
  EXPECT_TRUE(qx::test::CutPeerFrames(qx::test::TestPeerCipherKeys(), stream, frames)) << "bytes that start no frame";
  EXPECT_TRUE(stream.empty()) << stream.size() << " bytes of an incomplete frame";
  return frames;
}

Bytes SentRequestTest::SentBytes() const { return socket_->Sent(); }

}  // namespace qx::network::testing
