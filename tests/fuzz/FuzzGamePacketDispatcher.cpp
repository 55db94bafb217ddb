// The game-packet dispatcher over any frame: whatever the bytes, the frame
// checks, the sub-code lookup and the minimum sizes hold, no handler runs on
// a frame below its minimum or of a wrong size, and a handler reading its
// fields and counted lists through the answer reader stays inside the frame.
//
// Every frame then goes through the game's own answer routes as well.
//
// Input: byte 0 flags (bit 0 enciphered, bit 1 keep the size field as given,
// bit 2 C2 frame, bit 3 hand over another head than the frame's, bit 4 put
// the row's sub-code where the dispatcher looks for it, bit 5 logged in), byte 1 the row (mod
// 16; 14 and 15 take byte 2 as the head), byte 2 the head handed over with
// bit 3; the rest follows the head.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

#include "answers/AnswerReader.h"
#include "net/GameConnection.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/ConnectServerRequests.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using qx::network::AnswerReader;
using qx::network::AnswerRoute;
using qx::network::CountedList;
using qx::network::kAnyCode;

struct LastCall {
  int row = -1;
  const uint8_t* frame = nullptr;
  int size = 0;
};
LastCall g_last;
volatile uint32_t g_sink = 0;

int HandleRow(int row, const uint8_t* packet, int size) {
  g_last = {row, packet, size};
  // Every byte the handler is told about must be readable.
  uint32_t sum = 0;
  for (int i = 0; i < size; ++i) sum += packet[i];
  // A counted list as handlers read one: count at byte 4, records of 1..16 bytes from byte 6.
  const AnswerReader reader(packet, size, "FuzzList");
  const int recordSize = 1 + (reader.U8(5) & 15);
  const CountedList list = reader.List(reader.U8(4), 6, recordSize);
  for (int i = 0; i < list.count; ++i) {
    sum += reader.U8(list.RecordOffset(i) + recordSize - 1);
    sum += reader.U16BE(list.RecordOffset(i));
    sum += reader.U32LE(list.RecordOffset(i) + 1);
  }
  sum += static_cast<uint32_t>(reader.Text(size - 10, 12).size());
  g_sink = g_sink + sum;
  return (sum & 3) != 0;
}

template <int Row>
int Handler(const uint8_t* packet, int size, bool) {
  return HandleRow(Row, packet, size);
}

constexpr AnswerRoute kRows[] = {
    {0xF1, 0x00, 12, Handler<0>},   {0xF1, 0x01, 5, Handler<1>},    {0x99, kAnyCode, 3, Handler<2>},
    {0xF3, 0x01, 20, Handler<3>},   {0xF3, 0x03, 128, Handler<4>},  {0xF3, 0x10, 6, Handler<5>},
    {0xF4, 0x06, 3, Handler<6>},    {0xF4, 0x03, 22, Handler<7>},   {0xB1, 0x00, 8, Handler<8>},
    {0xFE, kAnyCode, 6, Handler<9>}, {0x19, kAnyCode, 3, Handler<10>}, {0xB2, 0x11, 4, Handler<11>},
    {0x50, kAnyCode, 3, Handler<12>}, {0x50, 0x02, 40, Handler<13>},
};
constexpr int kRowCount = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));

const qx::network::GamePacketRouter& Router() {
  static const qx::network::GamePacketRouter router{std::span<const AnswerRoute>(kRows)};
  return router;
}

}  // namespace

QX_FUZZ_TARGET(FuzzGamePacketDispatcher)(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const uint8_t flags = data[0];
  const bool enciphered = (flags & 1) != 0;
  const bool keepSize = (flags & 2) != 0;
  const bool longFrame = (flags & 4) != 0;
  const int rowIndex = data[1] % 16;
  const uint8_t head = rowIndex < kRowCount ? kRows[rowIndex].head : data[2];
  const int handedHead = (flags & 8) != 0 ? data[2] : head;

  const size_t headerSize = longFrame ? 3 : 2;
  const size_t rest = size - 3;
  const size_t frameSize = headerSize + 1 + rest > 16384 ? 16384 : headerSize + 1 + rest;
  // Exactly the frame's bytes on the heap, so a read behind it is caught.
  auto frame = std::make_unique<uint8_t[]>(frameSize);
  std::memcpy(frame.get() + headerSize + 1, data + 3, frameSize - headerSize - 1);
  frame[0] = longFrame ? 0xC2 : 0xC1;
  frame[headerSize] = head;
  if (keepSize) {
    // Whatever the input says, including sizes that disagree.
    frame[1] = data[2];
    if (longFrame) frame[2] = static_cast<uint8_t>(data[2] ^ flags);
  } else if (longFrame) {
    frame[1] = static_cast<uint8_t>(frameSize >> 8);
    frame[2] = static_cast<uint8_t>(frameSize);
  } else {
    frame[1] = static_cast<uint8_t>(frameSize);
  }
  if ((flags & 16) != 0 && rowIndex < kRowCount && kRows[rowIndex].sub != kAnyCode) {
    const bool byte3 = head == 0xF1 || head == 0x99 || !longFrame;
    const size_t at = byte3 ? 3 : 4;
    if (at < frameSize) frame[at] = static_cast<uint8_t>(kRows[rowIndex].sub);
  }

  for (int length : {static_cast<int>(frameSize), static_cast<int>(frameSize) - 1}) {
    if (length <= 0) continue;
    g_last = {};
    const int result = Router().Dispatch(handedHead, frame.get(), length, enciphered);
    if (result != 0 && result != 1) std::abort();
    if (g_last.row < 0) continue;
    const AnswerRoute& row = kRows[g_last.row];
    if (g_last.frame != frame.get() || g_last.size != length) std::abort();
    if (length < row.minSize || row.head != handedHead) std::abort();
    const int declared = longFrame ? frame[1] * 256 + frame[2] : frame[1];
    if (declared != length) std::abort();
  }

  // The same frame through the game's own answer routes (rows 14 and 15 take
  // any head from the input, so the fuzzer reaches every table), with no
  // server choice, so no answer connects anywhere.
  qx::network::g_iLoginState = (flags & 32) != 0 ? 2 : 0;
  qx::network::ResetServerChoice();
  const int routed = qx::network::DispatchGamePacket(handedHead, frame.get(), static_cast<int>(frameSize), enciphered);
  if (routed != 0 && routed != 1) std::abort();
  if (qx::network::g_wServerPort != 0) std::abort();
  return 0;
}
