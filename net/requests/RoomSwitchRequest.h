// The room-switch request of the HUD's top bar: head 0xF3, the room-switch
// sub-code and the chosen room's server code (16 bits, little-endian), sent
// plain; the game server answers with its result and, on success, with the
// change of server to the new room.
#pragma once

#include <cstdint>

namespace qx::network {

void SendRoomSwitchRequest(uint16_t serverCode);

}  // namespace qx::network
