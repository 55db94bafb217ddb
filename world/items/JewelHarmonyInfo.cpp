/*
 * Decodes the masked harmony option file into thirty fixed records, ten per item kind, and answers
 * lookups by kind, option and harmony level. An item query goes from type to kind, from kind and
 * option to a record, and from there into the effect fields the query asks for. The free functions
 * at the end work on one shared table pointer, which must be set before they return anything but
 * empty results.
 */
#include "world/items/JewelHarmonyInfo.h"

#include <cstring>

#include "app/DataFileHelpers.h"
#include "assets/InventoryItem.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"

namespace qx::world {

namespace {

// A record is a number (4 bytes), the name (60), one more integer (4) and two runs of 14 integers:
// 68 + 14 × 4 = 124, and 124 + 56 = 180, the record size.
constexpr int kHarmonyNameOffset = 4;
constexpr int kHarmonyNameLength = 60;
constexpr int kHarmonyUnusedOffset = 64;
constexpr int kHarmonyValuesOffset = 68;
constexpr int kHarmonySecondValuesOffset = 124;
constexpr int kHarmonyLastItemType = 6143;

// Not owned here: whoever sets it must keep the table alive until it is replaced or set to null.
JewelHarmonyInfo* g_loadedHarmony = nullptr;

// Builds a little-endian integer byte by byte, so the record needs no alignment; the unsigned
// casts keep the shift by 24 out of the sign bit.
int32_t HarmonyInt32At(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The highest option a kind has in the table, plus one.
int HarmonyOptionLimit(int kind) { return kind == kHarmonyWeapon ? 11 : 9; }

}  // namespace

// The bounds are multiples of 512: 2560 is 5 × 512, 3072 is 6 × 512 and 6143 is the last type of
// group 11. Type 2565 is therefore a staff, and 6144 has no kind.
HarmonyItemKind GetHarmonyItemKind(int itemType) {
  if (itemType < 0 || itemType > kHarmonyLastItemType) return kHarmonyNone;
  if (itemType < 2560) return kHarmonyWeapon;
  if (itemType < 3072) return kHarmonyStaff;
  return kHarmonyArmour;
}

// Takes the bytes by value because the unmasking works in place; the caller's copy stays masked
// and can be read again.
bool ReadHarmonyOptionRecords(std::vector<uint8_t> bytes, std::array<HarmonyOptionRecord, kHarmonyRecordCount>& out) {
  if (bytes.size() < static_cast<size_t>(kHarmonyFileSize)) return false;
  client::ApplyXorMask3(bytes.data(), kHarmonyFileSize);
  for (int i = 0; i < kHarmonyRecordCount; ++i) {
    const uint8_t* record = bytes.data() + static_cast<size_t>(i) * kHarmonyRecordSize;
    HarmonyOptionRecord& r = out[static_cast<size_t>(i)];
    r.number = HarmonyInt32At(record);
    const char* name = reinterpret_cast<const char*>(record + kHarmonyNameOffset);
    // A name that fills all 60 bytes has no terminating zero, so the length is bounded by the
    // field.
    r.name.assign(name, strnlen(name, kHarmonyNameLength));
    r.unused = HarmonyInt32At(record + kHarmonyUnusedOffset);
    for (int level = 0; level < kHarmonyLevels; ++level) {
      r.values[static_cast<size_t>(level)] = HarmonyInt32At(record + kHarmonyValuesOffset + 4 * level);
      r.secondValues[static_cast<size_t>(level)] = HarmonyInt32At(record + kHarmonySecondValuesOffset + 4 * level);
    }
  }
  return true;
}

JewelHarmonyInfo::JewelHarmonyInfo() {
  for (HarmonyOptionRecord& r : records_) {
    r.values.fill(-1);
    r.secondValues.fill(-1);
  }
}

// A failed load leaves the records as they were, either the constructor's -1 or an earlier table.
// Bytes past the expected size are not read.
bool JewelHarmonyInfo::Load(const std::string& languageCode) {
  const std::string path = "Data\\Local\\" + languageCode + "\\JewelOfHarmonyOption.bmd";
  client::data::DataFileReader reader;
  if (!reader.Open(path)) {
    ClientLogWrite("[HARMONY] %s not found\r\n", path.c_str());
    return false;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(kHarmonyFileSize));
  if (!reader.ReadExact(bytes.data(), kHarmonyFileSize)) {
    ClientLogWrite("[HARMONY] %s holds fewer than %d bytes\r\n", path.c_str(), kHarmonyFileSize);
    return false;
  }
  return LoadBytes(bytes);
}

bool JewelHarmonyInfo::LoadBytes(const std::vector<uint8_t>& bytes) { return ReadHarmonyOptionRecords(bytes, records_); }

// The upper limits match HarmonyOptionLimit, which is one higher because it is compared with >=.
bool JewelHarmonyInfo::IsValidOption(int kind, int option) {
  switch (kind) {
    case kHarmonyWeapon: return option <= 10;
    case kHarmonyStaff:
    case kHarmonyArmour: return option <= 8;
    default: return false;
  }
}

const HarmonyOptionRecord* JewelHarmonyInfo::Record(int kind, int option) const {
  if (kind < 0 || kind >= kHarmonyNone || option < 1 || option > kHarmonyOptionsPerKind) return nullptr;
  // Options count from 1 and records from 0: staff (1) with option 3 is record 1 × 10 + 3 - 1 =
  // 12.
  return &records_[static_cast<size_t>(kind * kHarmonyOptionsPerKind + option - 1)];
}

bool JewelHarmonyInfo::ValueAt(int kind, int option, int level, int32_t& value) const {
  // Cleared first, so a caller that ignores the result still reads 0.
  value = 0;
  const HarmonyOptionRecord* record = Record(kind, option);
  if (record == nullptr || level < 0 || level >= kHarmonyLevels) return false;
  value = record->values[static_cast<size_t>(level)];
  return true;
}

bool JewelHarmonyInfo::SecondValueAt(int kind, int option, int level, int32_t& value) const {
  value = 0;
  const HarmonyOptionRecord* record = Record(kind, option);
  if (record == nullptr || level < 0 || level >= kHarmonyLevels) return false;
  value = record->secondValues[static_cast<size_t>(level)];
  return true;
}

// Writes just the fields its query and option concern and never clears the others, so a reused
// effect would keep old numbers. The set flag goes up for any usable option of a fitting kind,
// even one that changes none of the group's values: weapon option 1 sets requirementSet but cuts
// nothing.
void JewelHarmonyInfo::GetItemOption(HarmonyOptionEffect& effect, const assets::ITEM& item, int query) const {
  const int option = item.HarmonyOption;
  const HarmonyItemKind kind = GetHarmonyItemKind(item.Type);
  if (option == 0 || kind == kHarmonyNone || option >= HarmonyOptionLimit(kind)) return;
  // A level past the table's fourteen (server item data) has no value to add.
  int32_t value = 0;
  if (!ValueAt(kind, option, item.HarmonyLevel, value)) return;
  switch (query) {
    case kHarmonyRequirement:
      if (kind == kHarmonyWeapon) {
        effect.requirementSet = 1;
        if (option == 3) effect.strengthCut = value;
        if (option == 4) effect.dexterityCut = value;
      } else if (kind == kHarmonyStaff) {
        effect.requirementSet = 1;
        if (option == 2) effect.strengthCut = value;
        if (option == 3) effect.dexterityCut = value;
      }
      break;
    case kHarmonyAttack:
      if (kind == kHarmonyWeapon) {
        effect.attackSet = 1;
        switch (option) {
          case 1: effect.attack[0] = value; break;
          case 2: effect.attack[1] = value; break;
          // The one option that raises two entries, the same two that options 1 and 2 raise
          // singly.
          case 5: effect.attack[0] = effect.attack[1] = value; break;
          case 7: effect.attack[4] = value; break;
          case 8: effect.attack[3] = value; break;
          default: break;
        }
      } else if (kind == kHarmonyStaff) {
        effect.attackSet = 1;
        switch (option) {
          case 1: effect.attack[2] = value; break;
          case 4: effect.attack[4] = value; break;
          case 7: effect.attack[3] = value; break;
          default: break;
        }
      }
      break;
    case kHarmonyDefence:
      if (kind == kHarmonyArmour) {
        effect.defenceSet = 1;
        switch (option) {
          case 1: effect.defence[0] = value; break;
          case 2: effect.defence[1] = value; break;
          case 3: effect.defence[2] = value; break;
          case 6: effect.defence[3] = value; break;
          default: break;
        }
      }
      break;
    default: break;
  }
}

HarmonyOption JewelHarmonyInfo::GetItemOption(const assets::ITEM& item) {
  HarmonyOptionEffect effect;
  GetItemOption(effect, item, kHarmonyRequirement);
  HarmonyOption option;
  option.valid = effect.requirementSet != 0;
  option.values[0] = effect.strengthCut;
  option.values[1] = effect.dexterityCut;
  return option;
}

JewelHarmonyInfo* GetLoadedJewelHarmonyInfo() { return g_loadedHarmony; }
void SetLoadedJewelHarmonyInfo(JewelHarmonyInfo* table) { g_loadedHarmony = table; }

uint32_t HarmonyRestoreCost(int itemKind, int optionKind, int level) {
  int32_t value = 0;
  // The negative test also catches the -1 of records that were never loaded, which would turn into
  // 4294967295 as an unsigned cost.
  if (g_loadedHarmony == nullptr || !g_loadedHarmony->SecondValueAt(itemKind, optionKind, level, value) || value < 0)
    return 0;
  return static_cast<uint32_t>(value);
}

HarmonyOptionEffect CountedHarmonyEffect(const assets::ITEM& item, int query) {
  HarmonyOptionEffect effect;
  // An item at level 9 with harmony level 10 gets an empty effect; at level 10 the option counts
  // again.
  if (g_loadedHarmony == nullptr || item.HarmonyOption == 0 || item.HarmonyLevel > item.ItemLevel()) return effect;
  g_loadedHarmony->GetItemOption(effect, item, query);
  return effect;
}

}  // namespace qx::world
