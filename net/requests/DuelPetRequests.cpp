/*
 * Sends two separate frames that share the way a key is written: the duel answer goes encrypted
 * under a sub-code, the pet command plain with the pet kind straight after the head.
 */
#include "net/requests/DuelPetRequests.h"

#include "net/StreamPacketEngine.h"

namespace qx::network {

namespace {

constexpr size_t kDuelNameWidth = 10;

// Only the low 16 bits survive the casts, so 0xFFFF, the no-target key, goes as two 0xFF bytes.
void AddKeyHighFirst(CStreamPacketEngine& packet, int key) {
  packet.AddByte(static_cast<uint8_t>(key >> 8));
  packet.AddByte(static_cast<uint8_t>(key));
}

}  // namespace

void SendRequestDuelAnswer(int answer, int inviterKey, const std::string& inviterName) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kDuelHead);
  packet.AddByte(kSubDuelAnswer);
  packet.AddByte(static_cast<uint8_t>(answer));
  AddKeyHighFirst(packet, inviterKey);
  packet.AddText(inviterName.c_str(), kDuelNameWidth);
  packet.Send(SendPath::kEncrypted);
}

void SendRequestPetCommand(int petKind, int command, int targetKey) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kPetCommandHead);
  packet.AddByte(static_cast<uint8_t>(petKind));
  packet.AddByte(static_cast<uint8_t>(command));
  AddKeyHighFirst(packet, targetKey);
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
