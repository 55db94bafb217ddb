// The item record built from the item bytes of a packet, as the equipment,
// the inventory and the dropped items hold it.
#pragma once

#include <cstdint>

namespace qx::assets {

inline constexpr int kItemSpecialOptions = 8;
inline constexpr int kItemSocketBytes = 5;
inline constexpr int kItemSockets = 5;
inline constexpr int kItemExcellentGrades = 6;

struct ITEM {
  int16_t Type = -1;  // group × 512 + index; -1 empty
  // The level byte (skill bit 7, item level in bits 3..6, luck bit 2, the low
  // add-option bits 0..1); for dropped money the amount.
  int32_t Level = 0;
  uint8_t Part = 0;   // the equipment slot of the item kind (the table's slot); 255 not equippable
  uint8_t Class = 0;  // zero when created; carried for the windows
  // Copies of the item table's kind bytes 64, 65 (the kind; 8 and 9 the
  // ranged weapon kinds) and 66 (2 socket item), the hand marker and the
  // carried bytes 86, 87 and the u16 at 136.
  uint8_t Kind1 = 0;
  uint8_t Kind = 0;
  uint8_t Kind3 = 0;
  uint8_t TwoHand = 0;
  uint8_t AuxByte1 = 0;
  uint16_t AuxByte2 = 0;
  uint16_t AuxValue = 0;
  uint16_t Width = 0, Height = 0;  // pixels: cells × 20
  uint16_t DamageMin = 0, DamageMax = 0;
  uint8_t SuccessfulBlocking = 0;
  uint16_t Defense = 0, MagicDefense = 0, MagicPower = 0;
  uint8_t Durability = 0;
  uint8_t ExcellentOption = 0;  // item byte 3: bits 0..5 the excellent bits, bit 6 the high add-option bit
  uint8_t AncientOption = 0;    // item byte 4 & 15: bits 0..1 the set kind, bits 2..3 the set bonus level
  uint8_t ExtOptionHigh = 0;    // item byte 4 >> 4, carried
  uint8_t ExtraOptionFlag = 0;  // bit 3 of item byte 5
  uint8_t PeriodItem = 0;       // bit 1 of item byte 5: a time-limited item
  uint8_t PeriodExpired = 0;    // bit 2 of item byte 5: its time has run out
  // Item byte 6: the harmony option and level, or for a socket item its bonus byte.
  uint16_t HarmonyOption = 0;
  uint16_t HarmonyLevel = 0;
  uint8_t SocketBonus = 0;  // 255 for an item that is no socket item
  // Seconds left of a timed item, as the item answers give it.
  uint32_t Period = 0;
  // The end of the time limit in calendar seconds (the period-item answers).
  uint32_t ExpireTime = 0;
  uint16_t RequireStrength = 0, RequireDexterity = 0, RequireEnergy = 0, RequireVitality = 0,
           RequireCharisma = 0, RequireLevel = 0;
  uint8_t SpecialNum = 0;  // at most kItemSpecialOptions
  uint16_t Special[kItemSpecialOptions] = {};
  uint16_t SpecialValue[kItemSpecialOptions] = {};
  uint8_t ExtraTier98 = 0;    // the extra-option tier of option 98
  uint8_t ExtraTier9496 = 0;  // the extra-option tier of options 94 and 96
  uint8_t SocketBytes[kItemSocketBytes] = {};  // item bytes 7..11 as read
  uint8_t SocketCount = 0;                     // sockets 0..5
  uint8_t SocketOption[kItemSockets] = {};     // option 0..49, 255 an empty socket
  uint8_t SocketLevel[kItemSockets] = {};      // 1..6, 0 for an empty socket
  // Grades and parameters of the custom option decoder (0 and 255 unless it sets them).
  uint8_t ExcellentGrade[kItemExcellentGrades] = {};
  uint8_t CustomParam[2] = {};
  // How grids colour the item: 0 normal, 1..3 worn, 4 broken, 5 marked by a window.
  uint8_t ColorState = 0;
  // The item manager's unique key (0 in records that are not the manager's).
  uint32_t Key = 0;
  uint8_t SlotIndex = 0;  // the equipment slot the inventory last showed the tooltip of
  uint8_t X = 0, Y = 0;   // the grid cell of the top-left corner
  int32_t RefCount = 0;   // references grids and the cursor hold; 1 when created by the manager

  // The equipment kinds the level jewels 7181 and 7182 may raise: kind 1..9,
  // 12..20, 23..28, 60, 62, 76, 78, 80, 81, 84, 89 or 90.
  bool IsDurabilityKind() const {
    const int k = Kind;
    return (k >= 1 && k <= 9) || (k >= 12 && k <= 20) || (k >= 23 && k <= 28) || k == 60 || k == 62 || k == 76 ||
           k == 78 || k == 80 || k == 81 || k == 84 || k == 89 || k == 90;
  }
  // which 0: an ancient item; 1: an excellent one; 2: the extra option flag.
  // False for any other which, and for a type above 8192 (-1 included, read unsigned).
  bool HasOptionKind(int which) const {
    if (static_cast<uint16_t>(Type) > 8192) return false;
    switch (which) {
      case 0: return (AncientOption & 3) != 0;
      case 1: return (ExcellentOption & 63) != 0;
      case 2: return ExtraOptionFlag == 1;
      default: return false;
    }
  }
  // The item level 0..15 of the level byte.
  int ItemLevel() const { return (Level >> 3) & 15; }
  // Appends an option while fewer than kItemSpecialOptions are held; false when full.
  bool AddSpecial(int id, int value = 0) {
    if (SpecialNum >= kItemSpecialOptions) return false;
    Special[SpecialNum] = static_cast<uint16_t>(id);
    SpecialValue[SpecialNum] = static_cast<uint16_t>(value);
    ++SpecialNum;
    return true;
  }
};

// Equipped positions 0..18; the appearance override of position n lies at n + 22.
inline constexpr int kEquipmentSlots = 41;
inline constexpr int kAppearanceOverrideOffset = 22;

}  // namespace qx::assets
