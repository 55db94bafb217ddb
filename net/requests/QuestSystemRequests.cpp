/*
 * Sends a quest action with its value; the cast to unsigned keeps the bit pattern, so -1 travels
 * as 0xFFFFFFFF.
 */
#include "net/requests/QuestSystemRequests.h"

#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

void SendQuestActionRequest(uint8_t action, int32_t value) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubQuestAction);
  packet.AddByte(action);
  packet.AddDword(static_cast<uint32_t>(value));
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
