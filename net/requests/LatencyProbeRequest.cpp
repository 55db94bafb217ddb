/*
 * Builds the plain probe; its sub-code separates it from other requests under the same head, such
 * as warp-done.
 */
#include "net/requests/LatencyProbeRequest.h"

#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

void SendLatencyProbe(uint8_t counter) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubLatencyProbe);
  packet.AddByte(counter);
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
