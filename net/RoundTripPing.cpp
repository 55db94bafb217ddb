#include "net/RoundTripPing.h"

namespace qx::network {

// No game connection exists yet, so there is nothing to send on.
void SendRoundTripPingPacket(int) {}

}  // namespace qx::network
