// The ping request whose answer measures the round trip to the game server.
#pragma once

namespace qx::network {

// Sends the ping request with the sequence number on the game connection.
void SendRoundTripPingPacket(int sequence);

}  // namespace qx::network
