// The game server's side of the hero's items for the loopback peer and the
// demo server: the enciphered inventory list sent after the join map, the
// pick-up and move requests read back as the server reads them, and the
// script steps that answer them.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/LoopbackPeer.h"

namespace qx::test {

// The sample hero's inventory list, plain (0xF3/0x10, C2).
Bytes MakeSampleInventoryList();
// Sends the sample inventory list enciphered (C4), as after the join map.
void SendInventoryAfterJoin(LoopbackPeer& peer);
// The sample list enciphered with the given serial, for servers that keep their own serials.
Bytes EncipheredSampleInventoryList(uint8_t serial);
// Any list of records enciphered the same way.
Bytes EncipheredInventoryList(const std::vector<InventoryRecord>& records, uint8_t serial);

// A pick-up (0x22) or move (0x24) request as the server reads it.
struct ItemRequestFields {
  uint8_t head = 0;       // 0 when the frame is neither
  bool enciphered = false;
  uint16_t key = 0;       // pick-up: the dropped item's key
  uint8_t sourceKind = 0, targetKind = 0;
  uint16_t source = 0, target = 0;
  ItemBytes12 item{};
};
ItemRequestFields ReadItemRequest(const PeerFrame& frame);

// The server's answer to a request: a pick-up lands in main-grid cell
// pickUpCell (position cell + 22) with the given item; a move is accepted
// at its target with the item it carried (enciphered, as the client demands).
// Waits until the client has sent requestCount frames in all, then answers.
void AnswerPickUpAfter(LoopbackPeer& peer, size_t requestCount, uint8_t pickUpCell, const ItemBytes12& item);
void AnswerMoveAfter(LoopbackPeer& peer, size_t requestCount, uint8_t targetKind, uint16_t target,
                     const ItemBytes12& item);

}  // namespace qx::test
