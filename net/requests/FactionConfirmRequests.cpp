/*
 * Builds three short C1 frames, each in a local packet filled in wire order and sent at once; the
 * target pair goes out enciphered, the other two plain.
 */
#include "net/requests/FactionConfirmRequests.h"

#include "net/StreamPacketEngine.h"
#include "net/requests/NpcTradeRequests.h"

namespace qx::network {

void SendRequestGensRanking() {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kGensRequestHead);
  packet.AddByte(kSubGensRanking);
  packet.Send(SendPath::kPlain);
}

void SendRequestConfirmBuy(uint8_t pending) {
  if (g_iBuyWait != 0) return;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kConfirmRequestHead);
  packet.AddByte(kSubConfirmBuy);
  packet.AddByte(pending);
  packet.Send(SendPath::kPlain);
}

void SendRequestTargetPair(int first, int second) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kTargetPairHead);
  packet.AddByte(kSubTargetPair);
  // Only the low 16 bits of each value travel: 0x1234 leaves as 12 34, and -1 as FF FF.
  for (const int value : {first, second}) {
    packet.AddByte(static_cast<uint8_t>(value >> 8));
    packet.AddByte(static_cast<uint8_t>(value));
  }
  packet.Send(SendPath::kEncrypted);
}

}  // namespace qx::network
