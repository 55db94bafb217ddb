/*
 * Sends the skill number as two bytes, low first: 300 (0x012C) goes out as 2C 01, and bits above
 * the sixteenth are dropped.
 */
#include "net/requests/SkillDetailRequest.h"

#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

int SendSkillDetailRequest(int skill) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubSkillDetail);
  packet.AddByte(static_cast<uint8_t>(skill & 0xFF));
  packet.AddByte(static_cast<uint8_t>(skill >> 8 & 0xFF));
  return packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
