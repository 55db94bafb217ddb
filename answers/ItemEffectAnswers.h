// The answers about what using or repairing an item did and what a character
// in view now wears: a timed item effect, a statistic item's result with the
// hero's new statistics, a repair with the new money, one equipment part of
// a character; and the signature table the item tooltip reads.
#pragma once

#include <array>
#include <cstdint>

namespace qx::assets {
struct ITEM;
}

namespace qx::network {

// 0x25: character key BE at 3..4, part slot BE at 5..6 (0..18), item bytes at 7..18 (type 0x1FFF empties).
int ReceiveEquipmentChange(const uint8_t* packet, int size, bool enciphered);
// 0x29: effect kind 0..2 at 3, remaining time (16-bit LE) at 4..5; ends the use wait.
int ReceiveItemEffectTime(const uint8_t* packet, int size, bool enciphered);
// 0x2C: result type at 3, amount at 4..5, statistic kind at 6, and for types
// 0, 3, 6 and 17 the hero's numbers at 8..35; ends the use wait.
int ReceiveStatItemResult(const uint8_t* packet, int size, bool enciphered);
// 0x34: result at 3, the new money (64-bit LE) at 8..15; ends the use wait.
int ReceiveRepair(const uint8_t* packet, int size, bool enciphered);

// The largest remaining time a 16-bit effect timer holds (in timer steps).
inline constexpr int kEffectTimerMax = 0xFFFF;
// Timer steps per second of an item effect's remaining time.
inline constexpr int kEffectTimerStepsPerSecond = 24;

// One signature by inventory position.
struct ItemSignature {
  uint8_t used = 0;
  int32_t itemType = 0;
  std::array<char, 11> name{};
  std::array<char, 41> message{};
};
inline constexpr int kItemSignatureEntries = 256;
// The table by inventory position; filled by the signature answer.
std::array<ItemSignature, kItemSignatureEntries>& ItemSignatureTable();

// True, with name (11 bytes) and message (41 bytes) filled and terminated,
// when the entry of the item's inventory position is used and records the
// item's type.
bool GetItemSignature(const assets::ITEM* item, char* name, char* message);

}  // namespace qx::network
