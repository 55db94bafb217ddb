/*
 * Builds a C1 packet of head, sub-code and 32-bit sequence and sends it by the plain path.
 */
#include "net/RoundTripPing.h"

#include "net/StreamPacketEngine.h"

namespace qx::network {

void SendRoundTripPingPacket(int sequence) {
  CStreamPacketEngine engine;
  engine.Init(0xC1, kRoundTripPingHead);
  engine.AddByte(kRoundTripPingSubCode);
  engine.AddDword(static_cast<uint32_t>(sequence));
  engine.Send(SendPath::kPlain);
}

}  // namespace qx::network
