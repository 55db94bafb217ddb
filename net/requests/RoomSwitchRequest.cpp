/*
 * Sends the chosen room's server code; code 0x0123 goes out as the bytes 23 01.
 */
#include "net/requests/RoomSwitchRequest.h"

#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

void SendRoomSwitchRequest(uint16_t serverCode) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubRoomSwitch);
  packet.AddWord(serverCode);
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
