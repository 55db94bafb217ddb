// The item record built from the item bytes of a packet, as the equipment,
// the inventory and the dropped items hold it.
#pragma once

#include <cstdint>

namespace qx::assets {

inline constexpr int kItemSpecialOptions = 8;
inline constexpr int kItemExtraBytes = 5;

struct ITEM {
  int16_t Type = -1;  // group × 512 + index; -1 empty
  // The level byte (skill bit 7, item level in bits 3..6, luck bit 2, the low
  // add-option bits 0..1); for dropped money the amount.
  int32_t Level = 0;
  // Copies of the item table's bytes 64, 65 (the kind; 8 and 9 the ranged
  // weapon kinds), 66, 67 (the hand marker), 70, 86, 87 and the u16 at 136.
  uint8_t KindGroup = 0;
  uint8_t Kind = 0;
  uint8_t TableByte66 = 0;
  uint8_t TwoHand = 0;
  uint8_t TableByte70 = 0;
  uint8_t TableByte86 = 0;
  uint8_t TableByte87 = 0;
  uint16_t TableValue136 = 0;
  uint16_t Width = 0, Height = 0;  // pixels
  uint16_t DamageMin = 0, DamageMax = 0;
  uint8_t SuccessfulBlocking = 0;
  uint16_t Defense = 0, MagicDefense = 0, MagicPower = 0;
  uint8_t Durability = 0;
  uint8_t ExcellentOption = 0;  // bits 0..5 the excellent bits, bit 6 the high add-option bit
  uint8_t AncientOption = 0;    // the set byte: bits 0..1 the set kind
  uint8_t ItemFlag = 0;         // bit 3 of item byte 5
  uint8_t ItemFlag2 = 0;        // bit 1 of item byte 5
  uint8_t ItemFlag3 = 0;        // bit 2 of item byte 5
  // Item byte 6: the harmony option and level, or for a socket item its bonus byte.
  uint8_t HarmonyOption = 0;
  uint8_t SocketBonus = 0;
  // Seconds left of a timed item, as the item answers give it.
  uint32_t Period = 0;
  uint16_t RequireStrength = 0, RequireDexterity = 0, RequireEnergy = 0, RequireVitality = 0,
           RequireCharisma = 0, RequireLevel = 0;
  uint8_t SpecialNum = 0;  // at most kItemSpecialOptions
  uint16_t Special[kItemSpecialOptions] = {};
  uint16_t SpecialValue[kItemSpecialOptions] = {};
  uint16_t HarmonyLevel = 0;
  uint8_t ExtraTier98 = 0;    // the extra-option tier of option 98
  uint8_t ExtraTier9496 = 0;  // the extra-option tier of options 94 and 96
  uint8_t ExtraBytes[kItemExtraBytes] = {};  // item bytes 7..11 as read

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
