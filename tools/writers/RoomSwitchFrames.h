// The frames of the HUD's room switch as a game server reads and writes
// them: the request (0xF3, the room-switch sub-code, the server code in 16
// bits little-endian) and the result (0xF3/0xB5, the code, the seconds to wait).
#pragma once

#include <cstdint>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// The server code the unfiltered request body asks for; -1 when the body is no room-switch request.
int ReadRoomSwitchRequest(const Bytes& unfilteredBody);
// The 6-byte result; withSeconds false leaves the seconds byte out (5 bytes).
Bytes MakeRoomSwitchResult(uint8_t code, uint8_t seconds = 0, bool withSeconds = true);

}  // namespace qx::test
