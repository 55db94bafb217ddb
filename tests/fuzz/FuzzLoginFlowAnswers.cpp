// The connect-server, login and character answers over any frame: routed
// through their own rows as the dispatcher routes them, each handler reads
// only inside the frame (the frame lives on the heap at its exact size), and
// nothing it does connects anywhere without a server choice.
//
// Input: byte 0 flags (bit 0 C2 frame where the head allows one, bit 1 logged in), byte 1 picks the
// row (mod the row count); the rest follows the sub-code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "net/GameConnection.h"
#include "answers/AnswerRoutes.h"
#include "answers/GamePacketDispatcher.h"
#include "net/LoginFlowState.h"
#include "net/requests/ConnectServerRequests.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

const qx::network::GamePacketRouter& LoginFlowRouter() {
  static const qx::network::GamePacketRouter router{qx::network::LoginFlowAnswerRoutes()};
  return router;
}

}  // namespace

QX_FUZZ_TARGET(FuzzLoginFlowAnswers)(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::span<const qx::network::AnswerRoute> rows = qx::network::LoginFlowAnswerRoutes();
  const qx::network::AnswerRoute& row = rows[data[1] % rows.size()];
  // Heads 0xF1 and 0x99 read their sub-code at byte 3 in every frame, where a
  // C2 frame has its head: they come as C1.
  const bool longFrame = (data[0] & 1) != 0 && row.head != 0xF1 && row.head != 0x99;
  qx::network::g_iLoginState = (data[0] & 2) != 0 ? 2 : 0;
  qx::network::ResetServerChoice();

  const size_t header = longFrame ? 4 : 3;
  const bool hasSub = row.sub != qx::network::kAnyCode;
  size_t frameSize = header + (hasSub ? 1 : 0) + (size - 2);
  if (!longFrame && frameSize > 255) frameSize = 255;
  if (frameSize > 16384) frameSize = 16384;
  auto frame = std::make_unique<uint8_t[]>(frameSize);
  frame[0] = longFrame ? 0xC2 : 0xC1;
  if (longFrame) {
    frame[1] = static_cast<uint8_t>(frameSize >> 8);
    frame[2] = static_cast<uint8_t>(frameSize);
  } else {
    frame[1] = static_cast<uint8_t>(frameSize);
  }
  frame[header - 1] = row.head;
  size_t at = header;
  if (hasSub && at < frameSize) frame[at++] = static_cast<uint8_t>(row.sub);
  if (at < frameSize) std::memcpy(frame.get() + at, data + 2, frameSize - at);

  const int result = LoginFlowRouter().Dispatch(row.head, frame.get(), static_cast<int>(frameSize), false);
  if (result != 0 && result != 1) std::abort();
  if (qx::network::g_wServerPort != 0) std::abort();  // no address answer without a choice connects
  return 0;
}
