// The ping request whose echo (head 0x71) measures the round trip to the
// game server.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr uint8_t kRoundTripPingHead = 0x71;
// The ping's own sub-code, before filtering; the game server expects it.
inline constexpr uint8_t kRoundTripPingSubCode = 0x01;

// Sends the ping with the sequence number, plain, on the game link.
void SendRoundTripPingPacket(int sequence);

}  // namespace qx::network
