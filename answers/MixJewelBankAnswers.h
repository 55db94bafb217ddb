// The mix and jewel-bank answers: a mix's result (0x86) and end (0x87), and
// under head 0x4F (sub-code at byte 4) the jewel bank's contents and the
// mix expansion's lists.
#pragma once

#include <cstdint>

namespace qx::network {

// 0x86: result code at 3, the mixed item's bytes at 4..15.
int ReceiveMix(const uint8_t* packet, int size, bool enciphered);
// 0x87: nothing changes.
int ReceiveMixExit(const uint8_t* packet, int size, bool enciphered);
// 0x4F by its sub-code at byte 4 (1 to 5).
int ReceiveJewelBankAndMixExpansion(const uint8_t* packet, int size, bool enciphered);
// 0x4F/0x01: count at 5, 12-byte jewel records from 6, cut to what the declared size holds.
int ReceiveInventoryHoly(const uint8_t* packet, int size, bool enciphered);

}  // namespace qx::network
