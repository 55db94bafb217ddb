// The answers of the NPCs, the NPC shop and the vault: the NPC's kind after
// a talk request (which window or box opens), the item lists of the NPC
// shop, the mix window and the vault, the purchase and sale results, the
// vault's money, exit and lock.
#pragma once

#include <cstdint>

namespace qx::network {

// 0x30: NPC kind at 3, one value at 4 (kind 20: the entry window reads from 4). Always 1.
int ReceiveTalkNpc(const uint8_t* packet, int size, bool enciphered);
// 0x31 (C2): list kind at 4, count at 5, two values at 6 and 7, records from 8
// (shop 20 bytes, mix and vault 14); only the records inside the frame are read.
int ReceiveTradeInventory(const uint8_t* packet, int size, bool enciphered);
// 0x32: the inventory position at 3 (0xFF refused, 0xFE refused with a
// message), item bytes at 4..15. Every purchase answer ends the purchase wait.
int ReceiveBuy(const uint8_t* packet, int size, bool enciphered);
// 0x33 (at least 16 bytes): result at 3, the hero's money at 8..15.
int ReceiveSell(const uint8_t* packet, int size, bool enciphered);
// 0x81 (at least 20 bytes): result at 3, vault money at 4..11, hero's money at 12..19.
int ReceiveStorageGold(const uint8_t* packet, int size, bool enciphered);
// 0x82: nothing changes.
int ReceiveStorageExit(const uint8_t* packet, int size, bool enciphered);
// 0x83: the lock state code at 3.
int ReceiveStorageLock(const uint8_t* packet, int size, bool enciphered);

}  // namespace qx::network
