/*
 * Decodes a room switch request body and builds the result frame, with or without the seconds
 * byte.
 */
#include "tools/writers/RoomSwitchFrames.h"

#include "net/requests/RequestSubCodes.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

int ReadRoomSwitchRequest(const Bytes& body) {
  if (body.size() != 4 || body[0] != network::kCharacterHead || body[1] != network::kSubRoomSwitch) return -1;
  // Low byte first: 2C 01 gives 300. Results are never negative, so -1 can only mean a rejected
  // body.
  return body[2] | body[3] << 8;
}

Bytes MakeRoomSwitchResult(uint8_t code, uint8_t seconds, bool withSeconds) {
  if (!withSeconds) return MakeC1Frame(0xF3, {0xB5, code});
  return MakeC1Frame(0xF3, {0xB5, code, seconds});
}

}  // namespace qx::test
