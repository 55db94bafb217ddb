// The harmony option table: for weapons, staffs and armour, each option's
// name and its value at every harmony level, read once at start-up; answers
// an item's kind, whether an option exists for it, and what the option of a
// refined item adds to its requirement, attack or defence values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/items/ItemSystemServices.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

enum HarmonyItemKind : int {
  kHarmonyWeapon = 0,
  kHarmonyStaff = 1,
  kHarmonyArmour = 2,
  kHarmonyNone = 3,
};

// The kind of an item type (group × 512 + index).
HarmonyItemKind GetHarmonyItemKind(int itemType);

inline constexpr int kHarmonyLevels = 14;
inline constexpr int kHarmonyOptionsPerKind = 10;
inline constexpr int kHarmonyRecordCount = 30;
inline constexpr int kHarmonyRecordSize = 180;
inline constexpr int kHarmonyFileSize = kHarmonyRecordCount * kHarmonyRecordSize;

struct HarmonyOptionRecord {
  int32_t number = -1;
  std::string name;  // up to its 60-byte field's first zero
  int32_t unused = -1;
  std::array<int32_t, kHarmonyLevels> values{};
  // Read by the harmony restore recipes of the chaos mix.
  std::array<int32_t, kHarmonyLevels> secondValues{};
};

// What one item's harmony option adds; cleared by the caller before each query.
struct HarmonyOptionEffect {
  int32_t strengthCut = 0;
  int32_t dexterityCut = 0;
  uint8_t requirementSet = 0;
  int32_t attack[5] = {};
  uint8_t attackSet = 0;
  int32_t defence[4] = {};
  uint8_t defenceSet = 0;
};

enum HarmonyQuery : int {
  kHarmonyRequirement = 0,
  kHarmonyAttack = 1,
  kHarmonyDefence = 2,
};

// Unmasks and reads the 30 records from the file's bytes; false (records
// untouched) when fewer than 5,400 bytes are given.
bool ReadHarmonyOptionRecords(std::vector<uint8_t> bytes, std::array<HarmonyOptionRecord, kHarmonyRecordCount>& out);

class JewelHarmonyInfo final : public IJewelHarmonyInfo {
 public:
  // Every record's number, unused field and level values -1 until a load.
  JewelHarmonyInfo();

  // Reads the table of the language folder ("Data\Local\<code>\JewelOfHarmonyOption.bmd");
  // false, with a log line, when the file is missing or short.
  bool Load(const std::string& languageCode);
  // The same from a file's bytes.
  bool LoadBytes(const std::vector<uint8_t>& bytes);

  static bool IsValidOption(int kind, int option);
  void GetItemOption(HarmonyOptionEffect& effect, const assets::ITEM& item, int query) const;
  // The requirement cuts of the item's option (valid when the group was set).
  HarmonyOption GetItemOption(const assets::ITEM& item) override;

  // The record of an option (1..10) of a kind (0..2); null outside them.
  const HarmonyOptionRecord* Record(int kind, int option) const;
  // The value of the record at a harmony level; false (value 0) for a
  // level outside 0..13 or an unknown record.
  bool ValueAt(int kind, int option, int level, int32_t& value) const;
  bool SecondValueAt(int kind, int option, int level, int32_t& value) const;

  const std::array<HarmonyOptionRecord, kHarmonyRecordCount>& Records() const { return records_; }

 private:
  std::array<HarmonyOptionRecord, kHarmonyRecordCount> records_;
};

// The harmony table the classic UI manager loaded, or null.
JewelHarmonyInfo* GetLoadedJewelHarmonyInfo();
void SetLoadedJewelHarmonyInfo(JewelHarmonyInfo* table);
// The restore cost of the chaos mix: the second value of the loaded table's
// record at the level; 0 without a table or for a value outside it.
uint32_t HarmonyRestoreCost(int itemKind, int optionKind, int level);
// What the item's harmony option adds for a query by the loaded table, only
// while the item's level is at least its harmony level; empty otherwise.
HarmonyOptionEffect CountedHarmonyEffect(const assets::ITEM& item, int query);

}  // namespace qx::world
