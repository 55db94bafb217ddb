// The item table: one attribute record per item type 0..8191, as the 140-byte
// records of Item.bmd hold them. The item manager of the game systems loads
// the file; until it exists tests and tools fill the table through
// ReadItemAttributeRecord.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::world {

inline constexpr int kItemTypes = 8192;
inline constexpr size_t kItemAttributeRecordSize = 140;

struct ITEM_ATTRIBUTE {
  char Name[64] = {};
  uint8_t KindGroup = 0;  // byte 64
  // Byte 65: 8 and 9 the two ranged weapon kinds, 10 and 11 their ammunition,
  // 75 both; 2 socket items, 25 wings, 14, 29..31, 36, 37, 77 further kinds.
  uint8_t Kind = 0;
  uint8_t TableByte66 = 0;
  uint8_t TwoHand = 0;  // byte 67, the hand marker
  uint16_t Level = 0;   // u16 at 68, the attribute level
  uint8_t TableByte70 = 0;
  uint16_t Skill = 0;  // u16 at 72
  uint16_t DamageMin = 0, DamageMax = 0;  // u16 at 76 and 78
  uint8_t SuccessfulBlocking = 0;          // byte 80
  uint16_t Defense = 0, MagicDefense = 0;  // u16 at 82 and 84
  uint8_t TableByte86 = 0, TableByte87 = 0;
  uint8_t Durability = 0;  // byte 88, the base durability
  uint16_t MagicPower = 0;  // u16 at 90
  uint16_t RequireStrength = 0, RequireDexterity = 0, RequireEnergy = 0, RequireVitality = 0,
           RequireCharisma = 0, RequireLevel = 0;  // u16 at 92..102
  uint8_t Value = 0;       // byte 104, the potion value
  uint32_t Zen = 0;        // u32 at 108, the fixed money value
  uint8_t RequireClass[16] = {};  // bytes 113 + base class: 0 not usable, else the minimum evolution stage
  uint16_t TableValue136 = 0;
  uint8_t CellWidth = 0, CellHeight = 0;  // bytes 138 and 139

  float GetPixelWidth() const { return CellWidth * 20.0f; }
  float GetPixelHeight() const { return CellHeight * 20.0f; }
};

// Decodes one 140-byte record field by field (little-endian).
void ReadItemAttributeRecord(const uint8_t* record, ITEM_ATTRIBUTE& out);

class CGMItemMng {
 public:
  static CGMItemMng& GetInstance();
  // The record of index 0..8191; one static empty record for any other index.
  ITEM_ATTRIBUTE& GetItemAttribute(int index);
  int GetItemKind(int index) { return GetItemAttribute(index).Kind; }
  // Empties every record (tests, table reload).
  void Clear();

 private:
  ITEM_ATTRIBUTE records_[kItemTypes];
  ITEM_ATTRIBUTE empty_;
};

}  // namespace qx::world
