// The 12 item bytes that packets carry for one item: the one reader that
// turns them into an item record (ApplyItemBytes, and ParseItemBytes for
// records the caller owns), and the bytes rebuilt from a record for the
// requests that send an item back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "world/character/ItemAttributes.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

inline constexpr int kItemByteCount = 12;
using ItemBytes = std::array<uint8_t, kItemByteCount>;

// Writes the fields that come from item bytes 1..6 and the five socket bytes
// (null: no sockets), then derives the rest from the item table through the
// item converter. Shared by every creator of item records.
void ApplyItemBytes(assets::ITEM& item, int type, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5,
                    uint8_t b6, const uint8_t* sockets);
// The same from a table record the caller gives (an item table of its own).
void ApplyItemBytes(assets::ITEM& item, const ITEM_ATTRIBUTE& attr, int type, uint8_t b1, uint8_t b2, uint8_t b3,
                    uint8_t b4, uint8_t b5, uint8_t b6, const uint8_t* sockets);
// Fills caller storage from size bytes without a key: false (out holds type
// -1 and zeros) for null bytes, a size other than 12, or a type whose table
// record has no cells.
bool ParseItemBytes(const uint8_t* bytes, size_t size, assets::ITEM& out);

// The record of 12 readable bytes whatever the table holds for the type
// (equipment and inventory answers keep records of unknown types too).
void ReadItemBytes(assets::ITEM& item, const uint8_t* bytes);
assets::ITEM ItemFromBytes(const uint8_t* bytes);
// The bytes of the record: byte 0 the low type bits, byte 3 bit 7 for an
// index of 256 or more, byte 5 the group in its high nibble with the flags.
ItemBytes BuildItemBytes(const assets::ITEM& item);

}  // namespace qx::world
