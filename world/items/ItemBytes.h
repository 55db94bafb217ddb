// The 12 item bytes that packets carry for one item, read into an item
// record and rebuilt from one for the requests that send an item back.
#pragma once

#include <array>
#include <cstdint>

#include "assets/InventoryItem.h"

namespace qx::world {

inline constexpr int kItemByteCount = 12;
using ItemBytes = std::array<uint8_t, kItemByteCount>;

// Fills the record from the bytes: type, level word, durability, excellent
// and set bytes, the three flags of byte 5, byte 6 as the socket bonus of a
// socket item or else the harmony option and level, the five socket bytes,
// and the values of the item table.
void ReadItemBytes(assets::ITEM& item, const uint8_t* bytes);
assets::ITEM ItemFromBytes(const uint8_t* bytes);
// The bytes of the record: byte 0 the low type bits, byte 3 bit 7 for an
// index of 256 or more, byte 5 the group in its high nibble with the flags.
ItemBytes BuildItemBytes(const assets::ITEM& item);

}  // namespace qx::world
