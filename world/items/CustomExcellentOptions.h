// The custom excellent options: the rarity tier (1..3) or level (0..5) of
// each excellent option and two seed bytes that the server packs into the
// five socket bytes of items without sockets, the two stat bonuses the seeds
// roll, and the item grade (1..5) the tiers, levels and the Gear Score read.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/items/ItemSystemServices.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

using SocketBytes = std::array<uint8_t, assets::kItemSocketBytes>;

// 1 for 6664, 6665, 6677..6680; 2 for 6668, 6669, 6681..6684; else 0.
int GetSpecialWingClass(int type);
// Groups 0..11 or a special wing, and the attribute socket code is not 2.
bool IsCustomOptionItem(int type);
// The item grade, clamped to 1..5.
int GetItemOptionGrade(int type);
// The grade of groups 0..11 without the special-wing step and the clamp (0: none).
int GetItemGradeOfGroups(int type);

// The tier 0..3 of excellent option i (0..5).
int GetOptionTier(const uint8_t* s, int i);
bool IsTierRecordValid(const uint8_t* s);
bool HasTierHeader(const uint8_t* s);
bool AllFlaggedOptionsTiered(int flags, const uint8_t* s);
int SumExcellentTierScore(int flags, const uint8_t* s);
int SumExcellentTierScoreLoose(int flags, const uint8_t* s);
// Whether the bytes hold a tier record (not only the three-bit shape).
bool IsTierRecord(const uint8_t* s);

// Sets the item's six option values and its two seeds from the socket bytes.
void DecodeCustomOptionBytes(assets::ITEM& item, const uint8_t* s);

struct StatBonus {
  int stat = 0;  // 0 strength, 1 agility, 2 vitality, 3 energy, 4 command
  int value = 0;
  bool operator==(const StatBonus&) const = default;
};
struct StatBonuses {
  int count = 0;
  std::array<StatBonus, 2> bonus{};
};
// The two bonuses of the seeds; grade 0 takes the item grade.
StatBonuses RollStatBonuses(int type, uint8_t seedA, uint8_t seedB, int grade);
// Adds the bonuses of the equipped items to the five stats.
void AccumulateStatBonuses(const assets::ITEM* items, int count, uint32_t& str, uint32_t& agi, uint32_t& vit,
                           uint32_t& ene, uint32_t& cmd);

// The names and colours of rarity 0..5 (a negative index reads as 0, one
// above 5 as 5).
const char* GetRarityName(int index);
std::array<uint8_t, 3> GetRarityColor(int index);
const char* GetStatBonusName(int stat);

// One custom option line of a special-option code ("[rarity] text"); the
// rarity index, or -1 when the code gives no line.
int FormatCustomOptionLine(const assets::ITEM& item, int code, std::string& out);
// The item's stat bonus lines "Aumenta <stat> +<value>" (at most max); how many.
int FormatStatBonusLines(const assets::ITEM& item, std::string* lines, int max);

// ---- Option jewels (the inventory's questions) ----
inline constexpr int kTierJewelType = 7448;
// In the level scheme, one of the record's jewel types.
bool IsOptionJewel(int type);
// The excellent bit the jewel raises on the item: the bit of the first code
// of the item's option list whose option id is one of the jewel's two ids;
// -1 with the scheme off, an item outside the custom options, a type that is
// no jewel of the record, or no such code.
int FindJewelOptionBit(int jewelType, const assets::ITEM& item);
// The tier jewel (7448) on an item that is not time-limited and has
// excellent options in a custom-option group.
bool CanUseTierJewelOn(const assets::ITEM& jewel, const assets::ITEM& item);

// The item text helpers over these rules, registered by the boot.
class CustomOptionTextHelpers final : public IItemTextHelpers {
 public:
  void DecodeCustomOptions(assets::ITEM& item, const uint8_t* socketBytes) override;
  bool IsExtraOptionItem(int itemType) override;
  void AddItemExtraStatOptions(const assets::ITEM* equipment, int count, uint32_t& strength, uint32_t& dexterity,
                               uint32_t& vitality, uint32_t& energy, uint32_t& charisma) override;
};
void RegisterCustomOptionTextHelpers();

}  // namespace qx::world
