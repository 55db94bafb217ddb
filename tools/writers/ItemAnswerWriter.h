// Writes the game server's item answers and the 12 item bytes they carry:
// the inventory list, pick-up, drop, move, removal and durability answers,
// and the equipment change, timed effect, statistic item and repair answers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

using ItemBytes12 = std::array<uint8_t, 12>;

// The item bytes of a type (group × 512 + index) with level byte, durability
// and the other bytes zero unless given; the socket bytes say "no sockets".
ItemBytes12 MakeItemBytes(int type, uint8_t levelByte = 0, uint8_t durability = 0, uint8_t excellent = 0,
                          uint8_t ancient = 0, uint8_t byte6 = 0);

// The item type (group × 512 + index) the item bytes carry: byte 0, bit 7
// of byte 3 as 256 and the group in the high half of byte 5.
int ItemTypeOfBytes(const ItemBytes12& item);

// The item bytes of dropped money (type 7183) holding the amount:
// byte 6 << 24 | byte 1 << 16 | byte 2 << 8 | byte 4.
ItemBytes12 MakeMoneyItemBytes(uint32_t amount);

struct InventoryRecord {
  uint16_t position = 0;
  ItemBytes12 item{};
};
// 0xF3/0x10 (C2): count at 5 (declaredCount when not -1), 14-byte records from 6.
Bytes MakeInventoryList(const std::vector<InventoryRecord>& records, int declaredCount = -1);
// 0x22 with a position or a result code at 3 and the item bytes at 4..15.
Bytes MakeGetItemAnswer(uint8_t result, const ItemBytes12& item);
// 0x22 result 0xFE: the new money, low and high 32-bit halves each high byte first.
Bytes MakeMoneyPickUpAnswer(uint64_t money);
// 0x23: result at 3, position BE at 4..5.
Bytes MakeDropAnswer(uint8_t result, uint16_t position);
// 0x24: window kind at 3, target BE at 4..5, item bytes at 6..17.
Bytes MakeItemMoveAnswer(uint8_t kind, uint16_t target, const ItemBytes12& item);
// 0x28: use flag at 3, position BE at 4..5.
Bytes MakeDeleteInventoryAnswer(uint8_t flag, uint16_t position);
// 0x2A: position BE at 3..4, durability at 5, use flag at 6.
Bytes MakeDurabilityAnswer(uint16_t position, uint8_t durability, uint8_t flag);
// 0x25: key BE, slot BE, item bytes.
Bytes MakeEquipmentChangeAnswer(uint16_t key, uint16_t slot, const ItemBytes12& item);
// 0x29: kind at 3, seconds (16-bit LE) at 4..5.
Bytes MakeItemEffectTimeAnswer(uint8_t kind, uint16_t seconds);
// 0x2C: 36 bytes; result type, amount, kind, counter, points and the five statistics.
Bytes MakeStatItemAnswer(uint8_t type, uint16_t amount, uint8_t kind, uint16_t counter = 0, uint32_t points = 0,
                         const std::array<uint32_t, 5>& statistics = {});
// 0x34: result at 3, the new money (64-bit LE) at 8..15.
Bytes MakeRepairAnswer(uint8_t result, uint64_t money);

// The earring in the demo hero's bag (group 12, index 456): a custom item
// of the sample pack, drawn with its chrome and pulsing pink passes.
inline constexpr int kSampleEarringItemType = 12 * 512 + 456;
// The sample pack's spark wing, which the demo's Rival wears.
inline constexpr int kSampleSparkWingItemType = 12 * 512 + 183;
inline constexpr uint16_t kSampleEarringPosition = 68;
// A toggle item in the demo hero's bag, switched on (durability 254), so the
// grid frames its cell with the use box; right beside the earring.
inline constexpr int kSampleToggleItemType = 13 * 512 + 128;
inline constexpr uint16_t kSampleTogglePosition = 69;
inline constexpr uint8_t kToggleSwitchedOn = 254;
// The loose jewel of the jewel mixer's second kind (group 14, index 14).
inline constexpr int kSampleSoulJewelItemType = 14 * 512 + 14;
// The third jewel of the demo's jewel bank (group 14, index 16).
inline constexpr int kSampleLifeJewelItemType = 14 * 512 + 16;
// The blood castle's ticket that admits any level (group 13, index 47),
// which the demo's event gatekeeper hands over.
inline constexpr int kSampleCastleTicketItemType = 13 * 512 + 47;

// The inventory a demo hero enters the world with: a weapon, armour and
// boots equipped, potions, a stackable jewel and an earring in the main
// grid, ten loose jewels along its bottom row and the row above, potions and
// twenty loose jewels of another kind in the first extension grid, and one
// item in the own shop.
std::vector<InventoryRecord> SampleHeroInventory();
// The sample bow hero's: a bow in the first hand (the hand the arrows of an
// attack follow), a quiver of arrows in the second, armour, boots, wings and potions.
std::vector<InventoryRecord> SampleBowHeroInventory();
// The sample spell hero's: the sample hero's with a staff in place of the sword.
std::vector<InventoryRecord> SampleSpellHeroInventory();

}  // namespace qx::test
