// Writes the item table Item.bmd: 8192 records of 140 bytes, one per item
// type, fields little-endian at the offsets the item table reads (name at 0,
// kinds at 64 and 65, hand marker 67, attribute level 68, skill 72, damage
// 76 and 78, blocking 80, defences 82 and 84, base durability 88, magic power
// 90, requirements 92..102, potion value 104, money 108, per-class bytes
// 113.., the value at 136 and the cell size at 138 and 139). The records are
// plain: scrambling is the item manager's file layout, not the table's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

inline constexpr size_t kItemTableRecordSize = 140;
inline constexpr int kItemTableRecords = 8192;

struct ItemTableRow {
  int type = 0;
  std::string name;
  uint8_t kindGroup = 0, kind = 0, byte66 = 0, twoHand = 0;
  uint16_t level = 0;
  uint8_t byte70 = 0;
  uint16_t skill = 0, damageMin = 0, damageMax = 0;
  uint8_t blocking = 0;
  uint16_t defense = 0, magicDefense = 0;
  uint8_t byte86 = 0, byte87 = 0, durability = 0;
  uint16_t magicPower = 0;
  uint16_t requireStrength = 0, requireDexterity = 0, requireEnergy = 0, requireVitality = 0, requireCharisma = 0,
           requireLevel = 0;
  uint8_t value = 0;
  uint32_t zen = 0;
  std::array<uint8_t, 16> requireClass{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  uint16_t value136 = 0;
  uint8_t cellWidth = 1, cellHeight = 1;
};

// One record.
std::vector<uint8_t> WriteItemTableRecord(const ItemTableRow& row);
// The whole file: the rows at their types, every other record zero.
std::vector<uint8_t> WriteItemTable(const std::vector<ItemTableRow>& rows);

}  // namespace qx::test
