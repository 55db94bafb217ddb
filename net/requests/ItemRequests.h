// The item requests: pick up, drop, move, position, use, split, repair,
// switch and ticket; with the waits that keep one pick-up, one move and one
// use unanswered at a time (the item answers end them).
#pragma once

#include <cstdint>

namespace qx::assets {
struct ITEM;
}

namespace qx::network {

// ---- Waits shared with the item answers ----
// The key of the dropped item whose pick-up is unanswered; -1 none.
extern int32_t g_iGetItemWaitKey;
// When that pick-up was sent (client tick, ms).
extern uint32_t g_dwGetItemSendTime;
// The inventory position of the last drop; -1 none.
extern int32_t g_iDropItemWaitPos;
// 1 while a move is unanswered.
extern uint8_t g_bItemMoveWait;
// 10 while a use is unanswered, 0 when none.
extern int32_t g_iUseItemWait;
// Byte 5 of the use request.
extern uint8_t g_byUseItemOption;

// An unanswered pick-up is retried after this long.
inline constexpr uint32_t kGetItemRetryMs = 1500;

// Ends the pick-up and use waits (the world reset).
void ResetItemWaits();

// Head 0x22, enciphered. Dropped while the last pick-up is unanswered for
// 1500 ms or less; later, the lost answer is reported to the exit diagnostics.
// False when it was dropped.
bool SendRequestGetItem(int key);
// Head 0x23, enciphered; position already byte-swapped for sending.
void SendRequestDropItem(uint16_t swappedPosition, uint8_t cellX, uint8_t cellY);
// Head 0x24, enciphered; positions already byte-swapped. False (nothing
// sent) while a move is unanswered or without an item.
bool SendRequestItemMove(int sourceKind, uint16_t swappedSource, const assets::ITEM* item, int targetKind,
                         uint16_t swappedTarget);
// Head 0x25, plain.
void SendRequestItemPosition(uint8_t position);
// Head 0x26, enciphered: the used item's inventory index (sent as its
// position) and the target position. Refused with text 474 while the vault
// or the trade window is open; dropped while a use is unanswered.
void SendRequestUseItem(int inventoryIndex, int targetPosition);
// Head 0x27, plain.
void SendRequestSplitItem(uint8_t position, uint8_t count);
// Head 0x34, enciphered; flag 0 at the NPC, 1 by the hero.
void SendRequestRepair(uint8_t position, uint8_t flag);
// Head 0xBF with its own sub-code, plain; state 0xFE or 0xFF.
void SendRequestItemToggle(uint8_t position, uint8_t state);
// Head 0x91, plain.
void SendRequestUseTicket(uint8_t entryKind, uint8_t level);
// Head 0x3D without data, enciphered: the open trade is called off.
void SendRequestTradeCancel();

// The high and low bytes swapped: the senders' callers pass positions so.
inline uint16_t SwapPositionBytes(int position) {
  return static_cast<uint16_t>(((position & 0xFF) << 8) | ((position >> 8) & 0xFF));
}

}  // namespace qx::network
