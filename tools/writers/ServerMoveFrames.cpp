/*
 * Builds the frames that send a client to another server and reads the authentication it presents
 * there. ReadServerMoveAuth and MakeDecipheredServerMoveAuth share one 67-byte layout: head and
 * sub-code, account at 2, name at 14, four codes at 26, tick at 42, version at 46 and serial at
 * 51. A moved offset has to change in both.
 */
#include "tools/writers/ServerMoveFrames.h"

#include <algorithm>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

void AddU32(Bytes& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t U32At(const Bytes& body, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | body[at + static_cast<size_t>(i)];
  return value;
}

}  // namespace

Bytes MakeServerMoveTarget(const std::string& address, uint32_t port, const std::array<uint32_t, 4>& codes) {
  Bytes data = {0x00};
  for (size_t i = 0; i < 16; ++i) data.push_back(i < address.size() ? static_cast<uint8_t>(address[i]) : 0);
  AddU32(data, port);
  for (const uint32_t code : codes) AddU32(data, code);
  return MakeC1Frame(0xB1, data);
}

Bytes MakeServerMoveResult(uint8_t result) { return MakeC1Frame(0xB1, {0x01, result}); }

ServerMoveAuthFields ReadServerMoveAuth(const PeerFrame& frame) {
  ServerMoveAuthFields fields;
  if (!frame.deciphered || frame.body.size() != 67 || frame.body[0] != 0xB1) return fields;
  // The filter leaves the head as it is, so body[0] can be tested before this step, but the
  // sub-code only after it.
  const Bytes body = UnfilterRequestBody(frame.body);
  if (body[1] != 0x01) return fields;
  fields.valid = true;
  const std::array<uint8_t, 3>& mask = TestXorMask3();
  std::string account;
  // Unmasking comes before the search for the terminator, because a zero byte is stored as the
  // mask byte itself. Without a zero among the 12 bytes, the whole text is kept.
  for (size_t i = 0; i < 12; ++i) account += static_cast<char>(body[2 + i] ^ mask[i % 3]);
  fields.account = account.substr(0, account.find('\0'));
  const std::string name(body.begin() + 14, body.begin() + 26);
  fields.characterName = name.substr(0, name.find('\0'));
  for (size_t k = 0; k < 4; ++k) fields.codes[k] = U32At(body, 26 + 4 * k);
  std::copy_n(body.begin() + 46, 5, fields.version.begin());
  return fields;
}

PeerFrame MakeDecipheredServerMoveAuth(const std::string& account, const std::string& characterName,
                                       const std::array<uint32_t, 4>& codes) {
  Bytes plain = {0xB1, 0x01};
  const std::array<uint8_t, 3>& mask = TestXorMask3();
  for (size_t i = 0; i < 12; ++i) {
    // The account is cut to 11 characters, so its twelfth byte is zero before masking; the name
    // below may fill all 12.
    const uint8_t byte = i < account.size() && i < 11 ? static_cast<uint8_t>(account[i]) : 0;
    plain.push_back(static_cast<uint8_t>(byte ^ mask[i % 3]));
  }
  for (size_t i = 0; i < 12; ++i) plain.push_back(i < characterName.size() ? static_cast<uint8_t>(characterName[i]) : 0);
  for (const uint32_t code : codes) AddU32(plain, code);
  plain.resize(67, 0);  // tick, version tag and serial: zero
  // The request filter chains each byte to the one sent before it.
  const std::array<uint8_t, 32>& table = TestRequestFilter();
  PeerFrame frame;
  frame.enciphered = true;
  frame.deciphered = true;
  frame.body = plain;
  // k + 2 is the byte's place in the frame behind the C1 and size bytes, so the sub-code at k = 1
  // takes table[3]. The loop must run upwards, as each step needs the filtered byte before it.
  for (size_t k = 1; k < plain.size(); ++k) {
    frame.body[k] = static_cast<uint8_t>(plain[k] ^ table[(k + 2) % 32] ^ frame.body[k - 1]);
  }
  return frame;
}

}  // namespace qx::test
