// The demo chat server's reader over any byte stream: the stream arrives in
// pieces, room logins are checked against a ticket handed out before, the
// room's messages are echoed, over-long ones dropped, and a byte that starts
// no frame ends the connection; nothing reads outside the bytes, and no
// answer is shorter than a frame header.
//
// Input: byte 0 the piece size less one (1..256); then the stream.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/demo/DemoServer.h"

namespace {

const qx::demo::DemoServerData& FuzzChatData() {
  static const qx::demo::DemoServerData data = [] {
    qx::demo::DemoServerData read;
    std::string error;
    if (!qx::demo::ReadDemoServerIni(qx::test::DemoServerIniText(), read, error)) std::abort();
    return read;
  }();
  return data;
}

}  // namespace

QX_FUZZ_TARGET(FuzzDemoChatRoom)(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t piece = static_cast<size_t>(data[0]) + 1;
  qx::demo::DemoRoomTickets tickets;
  tickets[qx::demo::kDemoFirstRoom] = {qx::demo::kDemoFuzzTicket, "Halvard"};
  qx::demo::DemoRequestReader reader(qx::demo::DemoRequestReader::Role::kChatServer, FuzzChatData(), 55950,
                                     qx::demo::DemoVersionTag("1.04.05"), [](const std::string&) {});
  reader.KeepRoomTicketsIn(&tickets);
  if (!reader.Welcome().empty()) std::abort();
  for (size_t at = 1; at < size;) {
    const size_t count = std::min(piece, size - at);
    std::vector<qx::test::Bytes> answers;
    const bool open = reader.Take(data + at, count, answers);
    for (const qx::test::Bytes& answer : answers)
      if (answer.size() < 3) std::abort();
    if (!open) break;
    at += count;
  }
  return 0;
}
