// The frames of a server move as a game server writes and reads them: the
// move to another server (0xB1/0x00: 16 address bytes, the port in 32 bits
// and four codes), its result (0xB1/0x01) and the client's authentication
// on the new server (0xB1/0x01 with the coded account, the character name,
// the four codes, the tick, the version tag and the serial).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// The address goes as its first 16 bytes, zero-padded (a 16-byte text has no terminator).
Bytes MakeServerMoveTarget(const std::string& address, uint32_t port, const std::array<uint32_t, 4>& codes);
Bytes MakeServerMoveResult(uint8_t result);

struct ServerMoveAuthFields {
  bool valid = false;  // a deciphered 69-byte frame of head 0xB1, sub-code 0x01
  std::string account;
  std::string characterName;
  std::array<uint32_t, 4> codes{};
  std::array<uint8_t, 5> version{};
};
ServerMoveAuthFields ReadServerMoveAuth(const PeerFrame& frame);
// The authentication as the server holds it once deciphered (filtered body,
// coded account), for tests of the server's side.
PeerFrame MakeDecipheredServerMoveAuth(const std::string& account, const std::string& characterName,
                                       const std::array<uint32_t, 4>& codes);

}  // namespace qx::test
