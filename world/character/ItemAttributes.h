// The item table: one attribute record per item type 0..8191, as the 140-byte
// records of Item.bmd hold them after descrambling, and the item manager that
// loads the file once at start-up and answers lookups by item type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace qx::world {

inline constexpr int kItemTypes = 8192;
inline constexpr size_t kItemAttributeRecordSize = 140;
inline constexpr int kItemClassFlags = 15;

struct ITEM_ATTRIBUTE {
  char Name[64] = {};
  uint8_t Kind1 = 0;  // byte 64; 6: the name takes no excellent prefix
  // Byte 65, the item kind: 3 the weapons the Monk support registers, 8 and 9
  // the two ranged weapon kinds, 10 and 11 their ammunition, 75 both.
  uint8_t Kind = 0;
  uint8_t Kind3 = 0;    // byte 66: 2 socket item, 4 lucky item
  uint8_t TwoHand = 0;  // byte 67
  uint16_t Level = 0;   // u16 at 68, the base item level
  uint8_t Slot = 255;   // byte 70, the equipment slot; 255 not equippable
  uint16_t Skill = 0;   // u16 at 72
  uint8_t CellWidth = 0, CellHeight = 0;  // bytes 74 and 75, in inventory cells
  uint16_t DamageMin = 0, DamageMax = 0;  // u16 at 76 and 78
  uint8_t SuccessfulBlocking = 0;         // byte 80, the base rate value
  uint16_t Defense = 0, MagicDefense = 0;  // u16 at 82 and 84
  uint8_t AuxByte1 = 0, AuxByte2 = 0;      // bytes 86 and 87, carried into item records
  uint8_t Durability = 0;                  // byte 88, the base durability
  uint16_t MagicPower = 0;                 // u16 at 90
  uint16_t RequireStrength = 0, RequireDexterity = 0, RequireEnergy = 0, RequireVitality = 0,
           RequireCharisma = 0, RequireLevel = 0;  // u16 at 92..102
  uint8_t Value = 0;           // byte 104, read by the price rule
  uint32_t Zen = 0;            // u32 at 108, the fixed price
  uint8_t AncientBonusStat = 0;  // byte 112
  // Bytes 113 + base class: 0 not usable, else the lowest evolution stage.
  uint8_t RequireClass[kItemClassFlags] = {};
  uint16_t AuxValue = 0;  // u16 at 136
  // The bytes without a field (71, 81, 89, 105..107, 128..135, 138, 139), carried as read.
  uint8_t Unnamed[16] = {};

  float GetPixelWidth() const { return CellWidth * 20.0f; }
  float GetPixelHeight() const { return CellHeight * 20.0f; }
  float GetLargeWidth() const { return CellWidth * 30.0f; }
  float GetLargeHeight() const { return CellHeight * 30.0f; }
  bool IsClassCode(int code) const { return Kind1 == code; }
  // Kind 22..28, 60, 62, 76 or 80.
  bool IsWing() const;
  bool IsSocketItem() const { return Kind3 == 2; }
  bool IsLuckyItem() const { return Kind3 == 4; }
};

// Decodes one descrambled 140-byte record field by field (little-endian).
void ReadItemAttributeRecord(const uint8_t* record, ITEM_ATTRIBUTE& out);
// The 140 bytes of a record (the inverse of ReadItemAttributeRecord).
void WriteItemAttributeRecord(const ITEM_ATTRIBUTE& in, uint8_t* record);

class CGMItemMng {
 public:
  CGMItemMng();
  virtual ~CGMItemMng();
  CGMItemMng(const CGMItemMng&) = delete;
  CGMItemMng& operator=(const CGMItemMng&) = delete;

  static CGMItemMng& GetInstance();

  // Fills the table from Item.bmd: the records it holds, the Monk weapons
  // among them, the sixteen earrings when the file holds all 8192 records,
  // then the model catalog. A file that cannot be read leaves the table empty
  // and asks the client to quit.
  void Load(const std::string& path);

  // The record of types 0..8191; one shared empty record for any other type
  // (emptied again on every such lookup). Never null.
  ITEM_ATTRIBUTE& GetItemAttribute(int type);
  int GetItemClassCode(int type) { return GetItemAttribute(type).Kind1; }
  int GetItemKind(int type) { return GetItemAttribute(type).Kind; }
  int GetItemKind3(int type) { return GetItemAttribute(type).Kind3; }
  bool IsLuckyItem(int type) { return GetItemAttribute(type).IsLuckyItem(); }
  // Empties every record (tests, table reload).
  void Clear();

 private:
  std::unique_ptr<ITEM_ATTRIBUTE[]> table_;
};

// The eight earring names by variant ("Wrath" .. "Extreme Cold").
const char* EarringName(int variant);

}  // namespace qx::world
