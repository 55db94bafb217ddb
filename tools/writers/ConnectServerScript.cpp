#include "tools/writers/ConnectServerScript.h"
#include "tools/writers/PeerFrames.h"

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md5.h>

#include <algorithm>

namespace qx::test {

namespace {

constexpr uint8_t kHead = 0xF4;

}  // namespace

Bytes MakeServerListPrompt() { return MakeC1Frame(kHead, {0x05}); }

Bytes MakeServerListAnswer(const std::vector<ServerListEntry>& entries, int declaredCount) {
  const int count = declaredCount < 0 ? static_cast<int>(entries.size()) : declaredCount;
  Bytes data{0x06, static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count & 0xFF)};
  for (const ServerListEntry& entry : entries) {
    data.push_back(static_cast<uint8_t>(entry.code & 0xFF));
    data.push_back(static_cast<uint8_t>(entry.code >> 8));
    data.push_back(entry.load);
    data.push_back(0xEE);  // not read
    const size_t name = data.size();
    data.resize(name + 32, 0);
    std::copy_n(entry.namePrefix.begin(), std::min<size_t>(entry.namePrefix.size(), 31), data.begin() + static_cast<std::ptrdiff_t>(name));
  }
  return MakeC2Frame(kHead, data);
}

Bytes MakeServerAddressAnswer(const std::string& address, uint16_t port) {
  Bytes data(19, 0);
  data[0] = 0x03;
  std::copy_n(address.begin(), std::min<size_t>(address.size(), 15), data.begin() + 1);
  data[16] = 0x7A;  // not read
  data[17] = static_cast<uint8_t>(port & 0xFF);
  data[18] = static_cast<uint8_t>(port >> 8);
  return MakeC1Frame(kHead, data);
}

Bytes MakeUpdaterListHeader(uint8_t status, uint32_t fileCount, uint32_t listSize) {
  Bytes data(282, 0);
  data[0] = 0x10;
  data[1] = status;
  for (int i = 0; i < 4; ++i) {
    data[2 + i] = static_cast<uint8_t>(fileCount >> (8 * i));
    data[6 + i] = static_cast<uint8_t>(listSize >> (8 * i));
  }
  for (size_t i = 10; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);  // digest and signature
  return MakeC2Frame(kHead, data);
}

Bytes MakeClientCheckAnswer(uint8_t status, uint32_t newSize) {
  Bytes data(22, 0);
  data[0] = 0x0B;
  data[1] = status;
  for (int i = 0; i < 4; ++i) data[2 + i] = static_cast<uint8_t>(newSize >> (8 * i));
  return MakeC1Frame(kHead, data);
}

Bytes ExpectedUpdaterListRequest() { return {0xC1, 0x05, kHead, 0x10, 0x01}; }

Bytes ExpectedClientCheckRequest(const Bytes& executable) {
  Bytes frame{0xC1, 24, kHead, 0x0B};
  uint8_t digest[16];
  CryptoPP::Weak::MD5().CalculateDigest(digest, executable.data(), executable.size());
  frame.insert(frame.end(), digest, digest + 16);
  const auto size = static_cast<uint32_t>(executable.size());
  for (int i = 0; i < 4; ++i) frame.push_back(static_cast<uint8_t>(size >> (8 * i)));
  return frame;
}

Bytes ExpectedGreeting(const char machineId[36]) {
  Bytes data(37, 0);
  data[0] = 0x04;
  for (size_t i = 0; i < 36; ++i) data[1 + i] = static_cast<uint8_t>(machineId[i]);
  return MakeC1Frame(kHead, data);
}

Bytes ExpectedServerListRequest() { return {0xC1, 0x04, kHead, 0x06}; }

Bytes ExpectedServerAddressRequest(uint16_t serverCode) {
  return {0xC1, 0x06, kHead, 0x03, static_cast<uint8_t>(serverCode & 0xFF), static_cast<uint8_t>(serverCode >> 8)};
}

void ScriptConnectServer(LoopbackPeer& peer, const std::vector<ServerListEntry>& list, const std::string& gameAddress,
                         uint16_t gamePort) {
  peer.Accept()
      .ReceiveFrames(1)
      .SendBytes(MakeServerListPrompt())
      .ReceiveFrames(2)
      .SendBytes(MakeServerListAnswer(list), {5})
      .ReceiveFrames(3)
      .SendBytes(MakeServerAddressAnswer(gameAddress, gamePort))
      .WaitForClientClose();
}

}  // namespace qx::test
