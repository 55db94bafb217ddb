// The demo server's request reader over any byte stream, for either server:
// the stream arrives in pieces, whole frames are answered (logins checked,
// lists and addresses given, the world's walks, blows and chat lines), the
// world's clock moves a second per piece, and a byte that starts no frame
// ends the connection; nothing reads outside the bytes, and no answer is empty.
//
// Input: byte 0 bit 0 the game server, bits 1-7 the piece size (1..128); then the stream.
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

const qx::demo::DemoServerData& FuzzDemoData() {
  static const qx::demo::DemoServerData data = [] {
    qx::demo::DemoServerData read;
    std::string error;
    if (!qx::demo::ReadDemoServerIni(qx::test::DemoServerIniText(), read, error)) std::abort();
    return read;
  }();
  return data;
}

void CheckAnswers(const std::vector<qx::test::Bytes>& answers) {
  for (const qx::test::Bytes& answer : answers) {
    if (answer.size() < 3) std::abort();
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzDemoServerRequests)(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto role = (data[0] & 1) != 0 ? qx::demo::DemoRequestReader::Role::kGameServer
                                       : qx::demo::DemoRequestReader::Role::kConnectServer;
  const size_t piece = static_cast<size_t>(data[0] >> 1) + 1;
  qx::demo::DemoRequestReader reader(role, FuzzDemoData(), 55950, qx::demo::DemoVersionTag("1.04.05"),
                                     [](const std::string&) {});
  CheckAnswers(reader.Welcome());
  size_t at = 1;
  int64_t nowMs = 0;
  while (at < size) {
    const size_t count = std::min(piece, size - at);
    const std::vector<uint8_t> bytes(data + at, data + at + count);
    std::vector<qx::test::Bytes> answers;
    const bool open = reader.Take(bytes.data(), bytes.size(), answers);
    CheckAnswers(answers);
    nowMs += 1000;
    CheckAnswers(reader.Tick(nowMs));
    if (!open) break;
    at += count;
  }
  return 0;
}
