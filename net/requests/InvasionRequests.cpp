/*
 * Builds the monster query byte by byte and hands the result of Send back to the caller.
 */
#include "net/requests/InvasionRequests.h"

#include "net/StreamPacketEngine.h"

namespace qx::network {

int SendRequestMonsterInfo(uint16_t monsterType) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kMonsterInfoHead);
  packet.AddByte(kSubMonsterInfo);
  // Type 0x0123 goes out as 0x23, then 0x01.
  packet.AddByte(static_cast<uint8_t>(monsterType & 0xFF));
  packet.AddByte(static_cast<uint8_t>(monsterType >> 8));
  return packet.Send(SendPath::kEncrypted);
}

}  // namespace qx::network
