/*
 * Decodes an item's extra bytes into six option grades and two seeds, and turns those into stat
 * bonuses, scores and tooltip lines. DecodeCustomOptionBytes tells the byte layouts apart and must
 * run before the bonus functions, which read the seeds it stores in CustomParam. RollStatBonuses
 * works from type, seeds and grade alone, so the totals and the displayed lines agree without the
 * bonuses being stored. The mode of CustomOptionConfig picks the option wording: 1 shows levels, 2
 * shows tiers, 0 shows no option line.
 */
#include "world/items/CustomExcellentOptions.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

#include "text/TextArgFormat.h"
#include "text/TranslationTable.h"
#include "world/character/ItemAttributes.h"
#include "world/items/CustomOptionConfig.h"
#include "world/items/ItemTiers.h"

namespace qx::world {

namespace {

// Lies above 253, the highest seed RollStatBonuses accepts, so an item with it gets no bonuses.
constexpr int kNoSeed = 255;

bool AnyOf(int v, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

bool InCustomGroups(int type) { return type >= 0 && (type / 512 <= 11 || GetSpecialWingClass(type) != 0); }

// The top two bits of byte 0 must be 01 and those of bytes 1 and 2 clear. A tier record has bit 7
// of byte 1 set, so no bytes match both shapes.
bool ThreeBitShape(const uint8_t* s) { return (s[0] >> 6) == 1 && s[1] < 64 && s[2] < 64; }

int TierRecordGrade(const uint8_t* s) { return (s[1] >> 4) & 7; }

struct RarityEntry {
  const char* name;
  std::array<uint8_t, 3> rgb;
};
constexpr RarityEntry kRarities[6] = {
    {"Comum", {190, 190, 190}},  {"Incomum", {76, 217, 100}}, {"Raro", {238, 130, 238}},
    {"\xC3\x89pico", {255, 75, 75}}, {"Lend\xC3\xA1rio", {255, 140, 0}}, {"M\xC3\xADtico", {255, 75, 75}},
};
// The first literal is split after its escape because the letter a would be read as another hex
// digit.
constexpr const char* kStatNames[5] = {"For\xC3\xA7""a", "Agilidade", "Vitalidade", "Energia", "Comando"};

}  // namespace

int GetSpecialWingClass(int type) {
  if (AnyOf(type, {6664, 6665, 6677, 6678, 6679, 6680})) return 1;
  if (AnyOf(type, {6668, 6669, 6681, 6682, 6683, 6684})) return 2;
  return 0;
}

bool IsCustomOptionItem(int type) {
  if (!InCustomGroups(type)) return false;
  return CGMItemMng::GetInstance().GetItemAttribute(type).Kind3 != 2;
}

int GetItemGradeOfGroups(int type) {
  if (type < 0 || type / 512 > 11) return 0;
  return GetTierLineTier(type);
}

// Takes the tier line's grade or else the wing class, clamped so that callers can index five-entry
// tables with the result minus one. An item with neither gets 1.
int GetItemOptionGrade(int type) {
  int g = type >= 0 && type / 512 <= 11 ? GetItemGradeOfGroups(type) : GetSpecialWingClass(type);
  if (g <= 0) g = GetSpecialWingClass(type);
  return std::clamp(g, 1, 5);
}

// Byte 0 holds the tiers of options 0 to 3 and the low half of byte 1 those of 4 and 5, two bits
// each. Bits 4 to 6 of byte 1 are the grade and bit 7 is a mark; bytes 2 and 4 are the seeds. With
// 0x1B and 0xB6 first, options 0 to 5 have tiers 3, 2, 1, 0, 2, 1 and the grade is 3.
bool IsTierRecord(const uint8_t* s) {
  if (s == nullptr) return false;
  const int h = TierRecordGrade(s);
  return s[3] == 255 && (s[1] & 0x80) != 0 && h >= 1 && h <= 5 && s[2] <= 253 && s[4] <= 253;
}

int GetOptionTier(const uint8_t* s, int i) {
  if (s == nullptr || i < 0 || i > 5) return 0;
  if (IsTierRecord(s)) return i <= 3 ? (s[0] >> (2 * i)) & 3 : (s[1] >> (2 * (i - 4))) & 3;
  if (ThreeBitShape(s)) {
    // Two options share a byte: 0x51 gives option 0 tier 1 and option 1 tier 2. Values 4 to 7 read
    // as no tier.
    const int v = (s[i / 2] >> (3 * (i % 2))) & 7;
    return v > 3 ? 0 : v;
  }
  return 0;
}

bool IsTierRecordValid(const uint8_t* s) { return s != nullptr && (IsTierRecord(s) || ThreeBitShape(s)); }

// The header alone does not mean that tiers can be read: 255 and 253 in bytes 3 and 4 pass with
// any first bytes. Callers therefore ask IsTierRecordValid as well.
bool HasTierHeader(const uint8_t* s) { return s != nullptr && s[3] == 255 && (s[4] == 253 || IsTierRecord(s)); }

bool AllFlaggedOptionsTiered(int flags, const uint8_t* s) {
  if ((flags & 0x3F) == 0 || !HasTierHeader(s) || !IsTierRecordValid(s)) return false;
  for (int i = 0; i < 6; ++i)
    if ((flags >> i & 1) != 0 && GetOptionTier(s, i) < 1) return false;
  return true;
}

namespace {
int TierPoints(int tier) { return tier == 3 ? 35 : tier == 2 ? 30 : 25; }
}  // namespace

// Flags 0x03 with tiers 3 and 1 give 35 + 25 = 60. With tiers 3 and 0 the result is 0, because one
// flagged option without a tier voids the score, while SumExcellentTierScoreLoose still gives 60.
int SumExcellentTierScore(int flags, const uint8_t* s) {
  if (!AllFlaggedOptionsTiered(flags, s)) return 0;
  int sum = 0;
  for (int i = 0; i < 6; ++i)
    if ((flags >> i & 1) != 0) sum += TierPoints(GetOptionTier(s, i));
  return sum;
}

int SumExcellentTierScoreLoose(int flags, const uint8_t* s) {
  const bool tiers = HasTierHeader(s) && IsTierRecordValid(s);
  int sum = 0;
  for (int i = 0; i < 6; ++i)
    if ((flags >> i & 1) != 0) sum += tiers ? TierPoints(GetOptionTier(s, i)) : 25;
  return sum;
}

// Grades and seeds are cleared before any check, so a null pointer or an item that takes no
// options keeps none from an earlier decode. Bytes with a tier header are taken in any mode, the
// level form only in mode 1.
void DecodeCustomOptionBytes(assets::ITEM& item, const uint8_t* s) {
  std::fill(std::begin(item.ExcellentGrade), std::end(item.ExcellentGrade), uint8_t{0});
  item.CustomParam[0] = kNoSeed;
  item.CustomParam[1] = kNoSeed;
  if (s == nullptr || !IsCustomOptionItem(item.Type)) return;
  if (HasTierHeader(s) && IsTierRecordValid(s)) {
    // The caller may pass the item's own bytes, which must not be copied onto themselves.
    if (s != item.SocketBytes) std::copy(s, s + assets::kItemSocketBytes, item.SocketBytes);
    for (int i = 0; i < 6; ++i) item.ExcellentGrade[i] = static_cast<uint8_t>(GetOptionTier(s, i));
    if (IsTierRecord(s)) {
      item.CustomParam[0] = s[2];
      item.CustomParam[1] = s[4];
    }
    item.SocketCount = 0;
    return;
  }
  if (CustomOptionConfig::Instance().Mode() != 1) return;
  const bool levels = (s[0] < 64 && s[1] < 64 && s[2] < 64) || ThreeBitShape(s);
  // Masking with 7 drops the 01 mark of byte 0, and levels stop at 5: 0x2A gives option 0 level 2
  // and option 1 level 5. Bytes of another form give level 0 but still hand over their seeds.
  for (int i = 0; i < 6; ++i)
    item.ExcellentGrade[i] = levels ? static_cast<uint8_t>(std::min((s[i / 2] >> (3 * (i % 2))) & 7, 5)) : 0;
  item.CustomParam[0] = s[3];
  item.CustomParam[1] = s[4];
  item.SocketCount = 0;
}

// Rolls two different stats and an amount for each, the same for the same input. Grade 0 asks for
// the grade to be worked out from the type; a seed above 253 gives no bonuses.
StatBonuses RollStatBonuses(int type, uint8_t seedA, uint8_t seedB, int grade) {
  StatBonuses out;
  if (seedA > 253 || seedB > 253) return out;
  if (grade == 0) grade = GetItemOptionGrade(type);
  if (grade < 1 || grade > 5) return out;
  static constexpr int kLowMin[5] = {75, 100, 125, 150, 175}, kLowMax[5] = {150, 200, 250, 300, 350};
  static constexpr int kHighMin[5] = {20, 40, 60, 80, 100}, kHighMax[5] = {40, 80, 120, 160, 200};
  // Types below 3072 use the larger ranges: type 100 at grade 3 rolls 125 to 250, which is 125
  // plus x modulo 126.
  const int lo = type < 3072 ? kLowMin[grade - 1] : kHighMin[grade - 1];
  const int hi = type < 3072 ? kLowMax[grade - 1] : kHighMax[grade - 1];
  int candidates[5] = {0, 1, 2, 3, 4};
  // An odd second seed lets stat 4 into the draw.
  int n = (seedB & 1) != 0 ? 5 : 4;
  uint32_t x = static_cast<uint32_t>(type) * 40503u -
               (static_cast<uint32_t>(seedA) * 256u + seedB) * 1640531535u - 1640531527u;
  // The shifts and xors below would keep a zero at zero for good.
  if (x == 0) x = 0x01234567u;
  const auto advance = [&x] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
  };
  for (int k = 0; k < 2 && n > 0; ++k) {
    advance();
    const int pick = static_cast<int>(x % static_cast<uint32_t>(n));
    const int stat = candidates[pick];
    // The last candidate fills the gap, so the second draw cannot repeat the first: taking 1 from
    // 0, 1, 2, 3 leaves 0, 3, 2.
    candidates[pick] = candidates[n - 1];
    --n;
    // Changing the number or order of these steps would alter the bonuses of existing items.
    advance();
    out.bonus[static_cast<size_t>(out.count)] = {stat, lo + static_cast<int>(x % static_cast<uint32_t>(hi - lo + 1))};
    ++out.count;
  }
  return out;
}

// Adds to the five sums without clearing them, so the caller sets their starting values.
void AccumulateStatBonuses(const assets::ITEM* items, int count, uint32_t& str, uint32_t& agi, uint32_t& vit,
                           uint32_t& ene, uint32_t& cmd) {
  if (items == nullptr) return;
  uint32_t* sums[5] = {&str, &agi, &vit, &ene, &cmd};
  for (int i = 0; i < count; ++i) {
    const assets::ITEM& item = items[i];
    if (item.Type < 0 || item.Durability == 0 || (item.ExcellentOption & 0x3F) == 0) continue;
    if (!IsCustomOptionItem(item.Type)) continue;
    // 0 leaves the grade to RollStatBonuses. FormatStatBonusLines chooses the same way, so the
    // text matches the totals.
    const int grade = IsTierRecord(item.SocketBytes) ? TierRecordGrade(item.SocketBytes) : 0;
    const StatBonuses rolled = RollStatBonuses(item.Type, item.CustomParam[0], item.CustomParam[1], grade);
    for (int k = 0; k < rolled.count; ++k)
      *sums[rolled.bonus[static_cast<size_t>(k)].stat] += static_cast<uint32_t>(rolled.bonus[static_cast<size_t>(k)].value);
  }
}

const char* GetRarityName(int index) { return kRarities[std::clamp(index, 0, 5)].name; }
std::array<uint8_t, 3> GetRarityColor(int index) { return kRarities[std::clamp(index, 0, 5)].rgb; }
const char* GetStatBonusName(int stat) { return kStatNames[std::clamp(stat, 0, 4)]; }

namespace {

// Ties an option code to its bit in ExcellentOption and to an id; the id minus 86 is the index, 0
// to 13, into the name, format and rarity tables below.
struct OptionCode {
  int bit;
  int id;  // 0: the id depends on the item (94 or 96)
};
// Codes 87..100.
constexpr OptionCode kOptionCodes[14] = {{5, 91}, {4, 90}, {3, 89}, {2, 88}, {1, 87}, {0, 86}, {5, 92},
                                         {4, 93}, {3, 0},  {4, 95}, {3, 0},  {2, 97}, {1, 98}, {0, 99}};

const char* const kTierOptionNames[14] = {
    "Zen de monstros", "Resist\xC3\xAAncia a cr\xC3\xADtico", "Reflete dano", "Redu\xC3\xA7\xC3\xA3o de dano", "SD m\xC3\xA1ximo",
    "HP m\xC3\xA1ximo", "Chance de dano Excellent", "Dano contra monstros", "Dano f\xC3\xADsico", "Dano contra monstros",
    "Dano m\xC3\xA1gico", "Velocidade de ataque e magia", "HP ao matar monstro", "Chance de cr\xC3\xADtico"};
const char* const kLevelOptionFormats[14] = {
    "Aumenta o Zen obtido ao ca\xC3\xA7""ar monstros +%s%%", "Taxa de defesa +%s%%", "Reflete dano +%s%%",
    "Reduz dano recebido +%s%%", "Mana m\xC3\xA1xima +%s%%", "Vida m\xC3\xA1xima +%s%%", "Taxa de dano excelente +%s%%",
    "Dano +level/%d", "Dano +%s%%", "Dano m\xC3\xA1gico +level/%d", "Dano m\xC3\xA1gico +%s%%", "Velocidade de ataque +%s",
    "Recupera %s%% da vida ao matar monstro", "Recupera %s%% da mana ao matar monstro"};
constexpr int kLevelRarity[14] = {0, 2, 4, 5, 1, 3, 5, 3, 4, 3, 4, 2, 1, 0};

int OptionId(const assets::ITEM& item, const OptionCode& code) {
  if (code.id != 0) return code.id;
  const int t = item.Type;
  // Types 2560 to 3071 are group 5. These, three wings and kind 30 take the magic damage line, and
  // other items the plain damage one.
  const bool wide = (t >= 2560 && t <= 3071) || t == 6668 || t == 6681 || t == 6683 ||
                    CGMItemMng::GetInstance().GetItemAttribute(t).Kind == 30;
  return wide ? 96 : 94;
}

std::string TierLine(const assets::ITEM& item, const OptionCode& code, int p) {
  if ((item.ExcellentOption >> code.bit & 1) == 0) return {};
  const CustomOptionConfig& config = CustomOptionConfig::Instance();
  // Without a readable record, an item whose extra bytes are all 255 counts as tier 1, provided
  // configuration bytes 1 to 3 are E, X and 1; otherwise it gets no line.
  int tier = 0;
  if (HasTierHeader(item.SocketBytes) && IsTierRecordValid(item.SocketBytes)) {
    tier = GetOptionTier(item.SocketBytes, code.bit);
  } else if (config.Byte(1) == 'E' && config.Byte(2) == 'X' && config.Byte(3) == 1 &&
             std::all_of(std::begin(item.SocketBytes), std::end(item.SocketBytes), [](uint8_t b) { return b == 255; })) {
    tier = 1;
  }
  if (tier < 1 || tier > 3) return {};
  static constexpr int kT1[3] = {7, 8, 10}, kT2[3] = {3, 4, 5};
  const int t1 = kT1[tier - 1], t2 = kT2[tier - 1];
  int value = t1;
  // Tier 2 starts from 8 and 4: index 0 shows 24, 2 to 5 show 4, 11 shows 32, 12 shows 2 and the
  // others show 8.
  if (p == 0) value = 3 * t1;
  else if (p >= 2 && p <= 5) value = t2;
  else if (p == 11) value = 4 * t1;
  else if (p == 12) value = tier;
  // Tiers 1, 2 and 3 take rarities 2, 4 and 3. FormatCustomOptionLine repeats this mapping for its
  // return value, and the two must agree.
  static constexpr int kTierRarity[3] = {2, 4, 3};
  const std::string rarity = text::TranslateText(GetRarityName(kTierRarity[tier - 1]));
  const std::string name = text::TranslateText(kTierOptionNames[p]);
  const int id = OptionId(item, code);
  if (id == 98) return text::FormatTextArgs("[%s] %s +%d%% + n\xC3\xADvel do monstro", {rarity, name, value});
  return text::FormatTextArgs("[%s] %s +%d%s", {rarity, name, value, std::string(id == 97 ? "" : "%")});
}

std::string LevelLine(const assets::ITEM& item, const OptionCode& code, int p) {
  const CustomOptionConfig& config = CustomOptionConfig::Instance();
  // Bytes 21 to 34 switch the 14 lines on. Bytes 35 to 104 hold the start values and 105 to 174
  // the end values, five grades for each line: index 2 at grade 3 starts at byte 47.
  if (config.Byte(static_cast<size_t>(21 + p)) == 0) return {};
  const int g = GetItemOptionGrade(item.Type);
  const int level = std::min<int>(item.ExcellentGrade[code.bit], 5);
  const int start = config.Byte(static_cast<size_t>(35 + 5 * p + g - 1));
  const int end = config.Byte(static_cast<size_t>(105 + 5 * p + g - 1));
  std::string body;
  if (p == 7 || p == 9) {
    // Moves from start to end in fifths, rounded to the nearest whole: 20 to 12 at level 2 is 16.8
    // and gives 17.
    int divisor = level <= 0 ? start : level >= 5 ? end
                                                 : static_cast<int>((2 * (5 * start + (end - start) * level) + 5) / 10);
    divisor = std::max(divisor, 1);
    body = text::FormatTextArgs(kLevelOptionFormats[p], {divisor});
  } else {
    // Counting in tenths keeps the fraction without floating point: 3 to 10 at level 2 gives 58,
    // shown as 5,8.
    const int tenths = 2 * ((end - start) * level + 5 * start);
    const int whole = tenths / 10, part = std::abs(tenths % 10);
    const std::string shown = part == 0 ? std::to_string(whole) : std::to_string(whole) + "," + std::to_string(part);
    body = text::FormatTextArgs(kLevelOptionFormats[p], {shown});
  }
  body = text::TranslateText(body).substr(0, 127);
  const std::string rarity = text::TranslateText(GetRarityName(kLevelRarity[p]));
  return text::FormatTextArgs("[%s] %s [%d/%d]", {rarity, body, level, 5});
}

}  // namespace

// Returns the rarity index of the line, or -1 with out left empty when there is nothing to show.
int FormatCustomOptionLine(const assets::ITEM& item, int code, std::string& out) {
  out.clear();
  const int mode = CustomOptionConfig::Instance().Mode();
  if (mode == 0 || code < 87 || code > 100 || !IsCustomOptionItem(item.Type)) return -1;
  const OptionCode& entry = kOptionCodes[code - 87];
  const int p = OptionId(item, entry) - 86;
  if (mode == 2) {
    out = TierLine(item, entry, p);
    if (out.empty()) return -1;
    // TierLine has already accepted the item, so no record here means the tier 1 it assumed.
    const int tier = HasTierHeader(item.SocketBytes) && IsTierRecordValid(item.SocketBytes)
                         ? GetOptionTier(item.SocketBytes, entry.bit)
                         : 1;
    static constexpr int kTierRarity[4] = {2, 2, 4, 3};
    return kTierRarity[std::clamp(tier, 0, 3)];
  }
  if (mode == 1) {
    out = LevelLine(item, entry, p);
    return out.empty() ? -1 : kLevelRarity[p];
  }
  return -1;
}

namespace {

constexpr size_t kOptionJewelCountByte = 175, kOptionJewelTypesByte = 176, kOptionJewelIdsByte = 208;

int OptionJewelCount() {
  return std::min<int>(CustomOptionConfig::Instance().Byte(kOptionJewelCountByte), kMaxOptionJewels);
}

int OptionJewelType(int k) {
  const CustomOptionConfig& config = CustomOptionConfig::Instance();
  const size_t at = kOptionJewelTypesByte + 2 * static_cast<size_t>(k);
  // Low byte first: 0x14 then 0x1C is type 7188.
  return config.Byte(at) | config.Byte(at + 1) << 8;
}

}  // namespace

bool IsOptionJewel(int type) {
  if (CustomOptionConfig::Instance().Mode() != 1) return false;
  for (int k = 0; k < OptionJewelCount(); ++k)
    if (OptionJewelType(k) == type) return true;
  return false;
}

int FindJewelOptionBit(int jewelType, const assets::ITEM& item) {
  const CustomOptionConfig& config = CustomOptionConfig::Instance();
  if (config.Mode() == 0 || !IsCustomOptionItem(item.Type)) return -1;
  for (int k = 0; k < OptionJewelCount(); ++k) {
    if (OptionJewelType(k) != jewelType) continue;
    const int first = config.Byte(kOptionJewelIdsByte + 2 * static_cast<size_t>(k));
    const int second = config.Byte(kOptionJewelIdsByte + 2 * static_cast<size_t>(k) + 1);
    const int count = std::min<int>(item.SpecialNum, assets::kItemSpecialOptions);
    for (int n = 0; n < count; ++n) {
      const int code = item.Special[n];
      if (code < 87 || code > 100) continue;
      const OptionCode& entry = kOptionCodes[code - 87];
      const int id = OptionId(item, entry);
      if (id == first || id == second) return entry.bit;
    }
    // The first row for this jewel type decides, even if a later one repeats the type.
    return -1;
  }
  return -1;
}

bool CanUseTierJewelOn(const assets::ITEM& jewel, const assets::ITEM& item) {
  return jewel.Type == kTierJewelType && item.PeriodItem == 0 && (item.ExcellentOption & 0x3F) != 0 &&
         InCustomGroups(item.Type) && IsCustomOptionItem(item.Type);
}

// Fills at most max strings and returns how many; the strings after those stay as they were.
int FormatStatBonusLines(const assets::ITEM& item, std::string* lines, int max) {
  if (lines == nullptr || max <= 0 || (item.ExcellentOption & 0x3F) == 0 || !IsCustomOptionItem(item.Type)) return 0;
  const int grade = IsTierRecord(item.SocketBytes) ? TierRecordGrade(item.SocketBytes) : 0;
  const StatBonuses rolled = RollStatBonuses(item.Type, item.CustomParam[0], item.CustomParam[1], grade);
  int written = 0;
  for (int k = 0; k < rolled.count && written < max; ++k) {
    const StatBonus& b = rolled.bonus[static_cast<size_t>(k)];
    lines[written++] = text::FormatTextArgs("Aumenta %s +%d", {std::string(GetStatBonusName(b.stat)), b.value});
  }
  return written;
}

void CustomOptionTextHelpers::DecodeCustomOptions(assets::ITEM& item, const uint8_t* socketBytes) {
  DecodeCustomOptionBytes(item, socketBytes);
}

bool CustomOptionTextHelpers::IsExtraOptionItem(int itemType) { return IsCustomOptionItem(itemType); }

void CustomOptionTextHelpers::AddItemExtraStatOptions(const assets::ITEM* equipment, int count, uint32_t& strength,
                                                      uint32_t& dexterity, uint32_t& vitality, uint32_t& energy,
                                                      uint32_t& charisma) {
  AccumulateStatBonuses(equipment, count, strength, dexterity, vitality, energy, charisma);
}

void RegisterCustomOptionTextHelpers() {
  // Static because its address is handed out and has to outlive this call.
  static CustomOptionTextHelpers helpers;
  SetItemTextHelpers(&helpers);
}

}  // namespace qx::world
