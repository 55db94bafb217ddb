// Writes the item table Item.bmd: 140-byte records, one per item type,
// fields little-endian at the offsets the item table reads (name at 0, kinds
// at 64, 65 and 66, hand marker 67, level 68, slot 70, skill 72, cell size 74
// and 75, damage 76 and 78, blocking 80, defences 82 and 84, carried bytes 86
// and 87, base durability 88, magic power 90, requirements 92..102, price
// byte 104, fixed price 108, ancient bonus stat 112, per-class bytes
// 113..127, the carried value at 136). WriteItemTableRecord and
// WriteItemTable give the plain records; WriteItemTableFile the file as it
// ships: every record scrambled on its own, then the keyed checksum.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::test {

inline constexpr size_t kItemTableRecordSize = 140;
inline constexpr int kItemTableRecords = 8192;

struct ItemTableRow {
  int type = 0;
  std::string name;
  uint8_t kind1 = 0, kind = 0, kind3 = 0, twoHand = 0;
  uint16_t level = 0;
  uint8_t slot = 255;
  uint16_t skill = 0, damageMin = 0, damageMax = 0;
  uint8_t blocking = 0;
  uint16_t defense = 0, magicDefense = 0;
  uint8_t auxByte1 = 0, auxByte2 = 0, durability = 0;
  uint16_t magicPower = 0;
  uint16_t requireStrength = 0, requireDexterity = 0, requireEnergy = 0, requireVitality = 0, requireCharisma = 0,
           requireLevel = 0;
  uint8_t value = 0;
  uint32_t zen = 0;
  uint8_t ancientBonusStat = 0;
  std::array<uint8_t, 15> requireClass{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  uint16_t auxValue = 0;
  uint8_t cellWidth = 1, cellHeight = 1;
};

// One plain record.
std::vector<uint8_t> WriteItemTableRecord(const ItemTableRow& row);
// The plain records of count types: the rows at their types, every other record zero.
std::vector<uint8_t> WriteItemTable(const std::vector<ItemTableRow>& rows, int count = kItemTableRecords);
// The file: count records, each scrambled with the test deployment's mask,
// then the checksum of the stored bytes under key.
std::vector<uint8_t> WriteItemTableFile(const std::vector<ItemTableRow>& rows, int count = kItemTableRecords,
                                        uint16_t key = kTestItemTableKey);

// ---- SocketItem.bmd ---------------------------------------------------------

// One socket option record (104 bytes) at its table (0..2) and number (0..49).
struct SocketOptionRow {
  int table = 0;
  int number = 0;
  int32_t effect = 0;
  int32_t element = 0;
  std::string name;
  int8_t valueType = 0;
  std::array<int32_t, 5> values{};
  std::array<uint8_t, 6> elementNeed{};
};
// The 3 × 50 records, each scrambled with the test mask.
std::vector<uint8_t> WriteSocketItemTable(const std::vector<SocketOptionRow>& rows);

// ---- ItemAddOption.bmd -------------------------------------------------------

struct ItemAddOptionRow {
  int type = 0;
  uint8_t kind1 = 0;
  uint16_t value1 = 0;
  uint8_t kind2 = 0;
  uint16_t value2 = 0;
  uint32_t duration = 0;
};
// 8192 records of 16 bytes, the whole block scrambled with the test mask.
std::vector<uint8_t> WriteItemAddOptionTable(const std::vector<ItemAddOptionRow>& rows);

// ---- CustomWing.tv21.txt -----------------------------------------------------

struct CustomWingTextRow {
  int group = 0;
  int index = 0;
  std::array<int, 20> values{};
  std::string name;
};
// The data lines, a comment line first and "end" last.
std::string WriteCustomWingText(const std::vector<CustomWingTextRow>& rows);

}  // namespace qx::test
