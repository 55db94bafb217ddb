#include "net/ReceivePath.h"

#include <cstring>

#include "app/ClientClock.h"
#include "app/ExitDiagEvents.h"
#include "app/SceneId.h"
#include "net/DecryptErrorReport.h"
#include "net/GameConnection.h"
#include "net/PacketCipher.h"
#include "net/SocketClient.h"
#include "platform/ClientLog.h"

namespace qx::network {

namespace {

constexpr int kDecryptFailedReport = 6;

ReceivedFrameDispatchers g_dispatchers;
uint32_t g_dispatchedFrames = 0;

// Where enciphered frames are rebuilt. One buffer serves every frame: the
// frame handed over lives only until the dispatcher returns. Everything
// behind the frame reads as zero, as in a fresh zeroed buffer; only the
// bytes the previous frame wrote are cleared again.
class RebuildBuffer {
 public:
  static constexpr size_t kSize = 16384;
  uint8_t* Data() { return bytes_; }
  // The frame occupies the first used bytes from now on.
  void Written(size_t used) {
    if (used < dirty_) std::memset(bytes_ + used, 0, dirty_ - used);
    dirty_ = used;
  }

 private:
  alignas(32) uint8_t bytes_[kSize] = {};
  size_t dirty_ = 0;
};

RebuildBuffer& SharedRebuildBuffer() {
  static RebuildBuffer buffer;
  return buffer;
}

struct HandedFrame {
  const uint8_t* frame = nullptr;
  int head = 0;
  int size = 0;
  bool enciphered = false;
};

void LogSerialMismatch(uint8_t expected, uint8_t received, const uint8_t* frame, int frameSize,
                       const uint8_t* deciphered, int decipheredSize) {
  ClientLogWrite("Decrypt error : g_byPacketSerialRecv(0x%02X), byDec(0x%02X)\r\n", expected, received);
  ClientLogWrite("Dump : \r\n");
  ClientLogWriteHexDump(frame, frameSize);
  ClientLogWrite("\r\n");
  ClientLogWriteHexDump(deciphered, decipheredSize);
}

// Deciphers a C3 (headerSize 2) or C4 (headerSize 3) frame of total size s
// into the rebuild buffer and rebuilds it; false when it is dropped.
bool RebuildEnciphered(const uint8_t* frame, int s, int headerSize, HandedFrame& out) {
  RebuildBuffer& rebuild = SharedRebuildBuffer();
  uint8_t* buffer = rebuild.Data();
  const int n = g_PacketCipherRecv.Decrypt(buffer + 2, frame + headerSize, s - headerSize);
  const int blocks = (s - headerSize + PacketCipher::kCipherBlockSize - 1) / PacketCipher::kCipherBlockSize;
  rebuild.Written(static_cast<size_t>(2 + blocks * PacketCipher::kPlainBlockSize));
  if (n < 0) {
    SendDecryptErrorReport(kDecryptFailedReport, 0);
    ++g_byPacketSerialRecv;
    return false;
  }
  if (n < 2) {
    // Not even a serial and a head code: nothing to check or hand over.
    ++g_byPacketSerialRecv;
    return false;
  }
  const uint8_t serial = buffer[2];
  if (serial == g_byPacketSerialRecv) {
    g_byPacketSerialRecv = static_cast<uint8_t>(serial + 1);
    out.enciphered = true;
  } else {
    LogSerialMismatch(g_byPacketSerialRecv, serial, frame, s, buffer + 2, n);
    g_byPacketSerialRecv = static_cast<uint8_t>(serial + 1);
    out.enciphered = false;
  }
  out.head = buffer[3];
  if (headerSize == 2) {
    buffer[1] = 0xC1;
    buffer[2] = static_cast<uint8_t>(n + 1);
    out.frame = buffer + 1;
    out.size = n + 1;
  } else {
    buffer[0] = 0xC2;
    buffer[1] = static_cast<uint8_t>((n + 2) >> 8);
    buffer[2] = static_cast<uint8_t>(n + 2);
    out.frame = buffer;
    out.size = n + 2;
  }
  // The padding of the last block lies behind the frame; it reads as zero too.
  std::memset(buffer + 2 + n, 0, static_cast<size_t>(blocks * PacketCipher::kPlainBlockSize - n));
  return true;
}

// Reads the kind, head and size of a queued frame; false when it is dropped.
// The size is the one framing cut the frame by: it equals the size field
// whenever the header is complete, and a frame shorter than its own header
// (a lone 0xC1, say) is never read beyond its block.
bool PrepareFrame(const ReceivedPacketBlock& block, HandedFrame& out) {
  const uint8_t* frame = block.Frame();
  const int s = block.Size();
  const uint8_t kind = frame[0];
  if (kind == 0xC1 || kind == 0xC2) {
    // Plain frames, short and long alike, without a branch between them.
    out = HandedFrame{frame, frame[kind == 0xC2 ? 3 : 2], s, false};
    return true;
  }
  if (kind == 0xC3) {
    if (s < 2) {
      ++g_byPacketSerialRecv;
      return false;
    }
    return RebuildEnciphered(frame, s, 2, out);
  }
  if (kind == 0xC4) {
    if (s < 3) {
      ++g_byPacketSerialRecv;
      return false;
    }
    return RebuildEnciphered(frame, s, 3, out);
  }
  return false;
}

int SubCodeOf(const HandedFrame& handed) {
  const bool longFrame = handed.frame[0] == 0xC2;
  const int at = longFrame ? 4 : 3;
  return handed.size > at ? handed.frame[at] : 0;
}

}  // namespace

void SetReceivedFrameDispatchers(const ReceivedFrameDispatchers& dispatchers) { g_dispatchers = dispatchers; }

bool ReceivedFrameDispatchersRegistered() { return g_dispatchers.game != nullptr || g_dispatchers.chat != nullptr; }

void ProcessReceivedPackets(CNetworkSocketClient* client, int kind, int chatWindowId) {
  if (!client::runtime::GetClockService().IsLogicTick()) return;
  DispatchReceivedPackets(client, kind, chatWindowId);
}

uint32_t DispatchedFrameCount() { return g_dispatchedFrames; }

void DispatchReceivedPackets(CNetworkSocketClient* client, int kind, int chatWindowId) {
  if (client == nullptr) return;
  while (const ReceivedPacketBlock* block = client->PopPacket()) {
    HandedFrame handed;
    if (!PrepareFrame(*block, handed)) continue;
    ++g_dispatchedFrames;
    client::ExitDiagPacketReceived(handed.head, SubCodeOf(handed), handed.size, handed.frame);

    if (kind == kChatLinkKind) {
      if (g_dispatchers.chat != nullptr) g_dispatchers.chat(chatWindowId, handed.head, handed.frame);
      continue;
    }
    if (g_dispatchers.game == nullptr) continue;
    const int sceneBefore = client::CurrentSceneId;
    if (g_dispatchers.game(handed.head, handed.frame, handed.size, handed.enciphered) == 0) {
      ClientLogWrite("Strange packet\r\n");
      ClientLogWriteHexDump(handed.frame, handed.size);
    }
    if (sceneBefore == client::kSceneMainGame && client::CurrentSceneId != client::kSceneMainGame) {
      ClientLogWrite("[NET] saiu da cena principal: pacotes restantes da fila descartados\r\n");
      if (client->Connection() != nullptr) client->Connection()->ClearBuffersAndQueue();
      return;
    }
  }
}

uint64_t ReadBigEndian64(const uint8_t* bytes) {
  uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = value << 8 | bytes[i];
  return value;
}

}  // namespace qx::network
