// The demo server's request reader over any byte stream, for either server:
// the stream arrives in pieces, whole frames are answered (logins checked,
// lists and addresses given), and a byte that starts no frame ends the
// connection; nothing reads outside the bytes, and no answer is empty.
//
// Input: byte 0 bit 0 the game server, bits 1-7 the piece size (1..128); then the stream.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/DemoServer.h"

namespace {

const qx::test::DemoServerData& FuzzDemoData() {
  static const qx::test::DemoServerData data = [] {
    qx::test::DemoServerData read;
    std::string error;
    if (!qx::test::ReadDemoServerIni(qx::test::DemoServerIniText(), read, error)) std::abort();
    return read;
  }();
  return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto role = (data[0] & 1) != 0 ? qx::test::DemoRequestReader::Role::kGameServer
                                       : qx::test::DemoRequestReader::Role::kConnectServer;
  const size_t piece = static_cast<size_t>(data[0] >> 1) + 1;
  qx::test::DemoRequestReader reader(role, FuzzDemoData(), 55950, qx::test::DemoVersionTag("1.04.05"),
                                     [](const std::string&) {});
  for (const qx::test::Bytes& welcome : reader.Welcome()) {
    if (welcome.size() < 3) std::abort();
  }
  size_t at = 1;
  while (at < size) {
    const size_t count = std::min(piece, size - at);
    const std::vector<uint8_t> bytes(data + at, data + at + count);
    std::vector<qx::test::Bytes> answers;
    const bool open = reader.Take(bytes.data(), bytes.size(), answers);
    for (const qx::test::Bytes& answer : answers) {
      if (answer.size() < 3) std::abort();
    }
    if (!open) break;
    at += count;
  }
  return 0;
}
