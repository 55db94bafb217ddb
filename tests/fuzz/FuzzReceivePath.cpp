// The framing and deciphering of received bytes: any byte stream, cut into
// any receive sizes and with or without the stream scramble, is framed,
// deciphered, checked and dispatched without a crash, and every frame that
// reaches the dispatcher is a plain frame no larger than the block it came in.
//
// The frames go through the game's own answer routes and the chat
// dispatcher; with bit 2 of byte 0 a checking handler takes them instead and
// proves what reaches a dispatcher (no logged-in state, no server choice, so
// nothing connects anywhere).
//
// Input: byte 0 chooses the link (bit 0: scrambled game port, bit 1: chat
// link, bit 2: the checking handler), byte 1 the size of one receive
// (1 + 64 * value); the rest is the stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "net/GameConnection.h"
#include "net/MemorySocketBackend.h"
#include "net/PacketCipher.h"
#include "net/ReceivePath.h"
#include "net/SocketClient.h"
#include "net/SocketEvents.h"
#include "net/StreamScramble.h"
#include "answers/ChatServerDispatcher.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/ConnectServerRequests.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PacketKeyFileWriter.h"

namespace {

using qx::network::CNetworkSocketClient;
using qx::network::MemorySocketBackend;

volatile uint32_t g_sink = 0;

// Reads every byte the dispatcher is told about, so a frame that claims
// more than it holds is caught by the address sanitizer.
int CheckFrame(int head, const uint8_t* frame, int size, bool) {
  if (size < 1 || size > 16384) std::abort();
  if (frame[0] != 0xC1 && frame[0] != 0xC2) std::abort();
  uint32_t sum = static_cast<uint32_t>(head);
  for (int i = 0; i < size; ++i) sum += frame[i];
  g_sink = g_sink + sum;
  return (sum & 7) != 0;
}

void SetUpOnce() {
  // As the boot wires it: the receive path hands its frames to the answers' dispatchers.
  qx::network::RegisterReceivePathDispatchers();
  const qx::test::PacketKeySet& keys = qx::test::TestPacketKeys();
  std::array<uint32_t, 16> words{};
  for (int i = 0; i < 4; ++i) {
    words[i] = keys.moduli[i];
    words[4 + i] = keys.encrypt[i];
    words[8 + i] = keys.decrypt[i];
    words[12 + i] = keys.xorKeys[i];
  }
  qx::network::g_PacketCipherRecv.SetKeyWords(words);
  qx::network::SetPacketCipherConstants(qx::test::TestCipherCheckSeed(), qx::test::TestCipherLengthMask());
  qx::network::SetStreamScrambleKeys(qx::test::TestStreamScrambleKeys().add, qx::test::TestStreamScrambleKeys().xorKey);
}

void UseCheckingHandlers(bool checking) {
  static bool installed = false;
  if (checking == installed) return;
  installed = checking;
  if (!checking) {
    qx::network::SetGamePacketHandler({});
    qx::network::SetChatServerPacketHandler({});
    return;
  }
  qx::network::SetGamePacketHandler(CheckFrame);
  qx::network::SetChatServerPacketHandler([](int, int head, const uint8_t* frame) {
    if (frame[0] != 0xC1 && frame[0] != 0xC2) std::abort();
    g_sink = g_sink + static_cast<uint32_t>(head);
  });
}

}  // namespace

QX_FUZZ_TARGET(FuzzReceivePath)(const uint8_t* data, size_t size) {
  static const bool ready = (SetUpOnce(), true);
  (void)ready;
  if (size < 2) return 0;
  const bool scrambled = (data[0] & 1) != 0;
  const int kind = (data[0] & 2) != 0 ? qx::network::kChatLinkKind : qx::network::kGameLinkKind;
  const size_t chunk = 1 + 64 * static_cast<size_t>(data[1]);
  UseCheckingHandlers((data[0] & 4) != 0);
  qx::network::g_iLoginState = 0;
  qx::network::ResetServerChoice();

  qx::network::g_byPacketSerialRecv = 0;
  auto backend = std::make_unique<MemorySocketBackend>(scrambled, chunk);
  MemorySocketBackend* memory = backend.get();
  memory->Feed(data + 2, size - 2);
  CNetworkSocketClient client(std::move(backend));
  client.Connect("127.0.0.1", scrambled ? 55901 : 44405, 0);
  while (memory->Remaining() > 0 && client.IsSocketOpen()) {
    if (client.OnReadable() == 0) break;
    qx::network::ProcessReceivedPackets(&client, kind, 1);
  }
  qx::network::TakeSocketEvents();
  if (qx::network::g_wServerPort != 0) std::abort();  // an answer connected without a server choice

  // The cipher on its own, over the raw bytes.
  std::vector<uint8_t> plain(static_cast<size_t>(qx::network::g_PacketCipherRecv.Decrypt(nullptr, data, static_cast<int>(size))));
  const int n = qx::network::g_PacketCipherRecv.Decrypt(plain.data(), data, static_cast<int>(size));
  if (n > static_cast<int>(plain.size())) std::abort();
  return 0;
}
