// The answers that keep the hero's inventory in step with the server: the
// whole list after entering the world (only enciphered), a pick-up, a drop,
// a move between windows, a removal and a new durability or pile count.
#pragma once

#include <cstdint>
#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::network {

// A trade exit that arrived while a move was unanswered, replayed after the move answer.
extern uint8_t g_bTradeExitDeferred;
extern uint8_t g_TradeExitDeferred[4];

// Inventory positions of the answers and requests.
inline constexpr int kEquipmentPositionEnd = 22;    // 0..21 equipment
inline constexpr int kInventoryPositionEnd = 214;   // 22..213 main and extension grids
inline constexpr int kOwnShopPositionEnd = 246;     // 214..245 own personal-shop grid
inline constexpr int kExtraEquipmentFirst = 246;    // 246..253 extra equipment slots
inline constexpr int kExtraEquipmentEnd = 254;

// Equipment slot positions 0..21 and 246..253.
bool IsEquipmentPosition(int position);

// 0xF3/0x10 (C2): count at 5, 14-byte records (position BE, item bytes) from
// 6. A plain list is refused and reported before anything is emptied.
int ReceiveInventory(const uint8_t* packet, int size, bool enciphered);
// 0x22: result or position at 3, item bytes (or the new money) at 4..15.
int ReceiveGetItem(const uint8_t* packet, int size, bool enciphered);
// 0x23: result at 3, position BE at 4..5.
int ReceiveDropItem(const uint8_t* packet, int size, bool enciphered);
// 0x24 (only enciphered): target window kind at 3, target BE at 4..5, item bytes at 6..17.
int ReceiveItemMoveResult(const uint8_t* packet, int size, bool enciphered);
// 0x28: use flag at 3, position BE at 4..5.
int ReceiveDeleteInventory(const uint8_t* packet, int size, bool enciphered);
// 0x2A: position BE at 3..4, durability at 5, use flag at 6.
int ReceiveDurability(const uint8_t* packet, int size, bool enciphered);

// The route rows of the inventory answers and of the item effect and
// equipment answers (answers/ItemEffectAnswers).
std::span<const AnswerRoute> ItemAnswerRoutes();

}  // namespace qx::network
