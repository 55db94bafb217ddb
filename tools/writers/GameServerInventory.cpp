/*
 * Builds the hero's inventory list, takes item requests apart and scripts their answers. The list
 * functions share one plain list of records; the enciphered ones wrap it as a long frame. The two
 * answer steps first wait for the client's requests, then send an item the caller chose, so they
 * do not look at what was asked.
 */
#include "tools/writers/GameServerInventory.h"

#include <algorithm>

#include "tools/writers/GameServerScript.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

Bytes MakeSampleInventoryList() { return MakeInventoryList(SampleHeroInventory()); }

void SendInventoryAfterJoin(LoopbackPeer& peer) { peer.SendEnciphered(MakeSampleInventoryList(), {}, true); }

Bytes EncipheredSampleInventoryList(uint8_t serial) { return EncipheredInventoryList(SampleHeroInventory(), serial); }

Bytes EncipheredInventoryList(const std::vector<InventoryRecord>& records, uint8_t serial) {
  return EncipherFrame(TestPeerCipherKeys(), MakeInventoryList(records), serial, true);
}

ItemRequestFields ReadItemRequest(const PeerFrame& frame) {
  ItemRequestFields fields;
  // A frame that stayed enciphered has nothing readable, so head remains 0 and the caller sees
  // neither request.
  if (frame.enciphered && !frame.deciphered) return fields;
  const Bytes body = UnfilterRequestBody(frame.enciphered ? frame.body : Bytes(frame.wire.begin() + 2, frame.wire.end()));
  if (body.empty()) return fields;
  fields.enciphered = frame.enciphered;
  // Body index n is frame position n + 2.
  if (body[0] == 0x22 && body.size() == 3) {
    fields.head = 0x22;
    // Keys travel high byte first: 0x12, 0x34 becomes 0x1234.
    fields.key = static_cast<uint16_t>(body[1] << 8 | body[2]);
  } else if (body[0] == 0x24 && body.size() == 19) {
    fields.head = 0x24;
    fields.sourceKind = body[1];
    fields.targetKind = body[2];
    fields.source = static_cast<uint16_t>(body[3] << 8 | body[4]);
    fields.target = static_cast<uint16_t>(body[5] << 8 | body[6]);
    // The size check leaves 19 - 7 = 12 bytes here, exactly what item holds.
    std::copy(body.begin() + 7, body.end(), fields.item.begin());
  }
  return fields;
}

void AnswerPickUpAfter(LoopbackPeer& peer, size_t requestCount, uint8_t pickUpCell, const ItemBytes12& item) {
  peer.ReceiveFrames(requestCount).SendBytes(MakeGetItemAnswer(static_cast<uint8_t>(pickUpCell + 22), item));
}

void AnswerMoveAfter(LoopbackPeer& peer, size_t requestCount, uint8_t targetKind, uint16_t target,
                     const ItemBytes12& item) {
  peer.ReceiveFrames(requestCount).SendEnciphered(MakeItemMoveAnswer(targetKind, target, item));
}

}  // namespace qx::test
