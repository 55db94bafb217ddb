/*
 * Decodes three tables of 50 fixed-size records and derives a socket's value, text and price from
 * them. Values pass through ResolveSocketValue on their way to both the tooltip texts and the
 * bonus totals, so the two follow the same rules. The tables have to be loaded first: a default
 * record has value type 0, which resolves to 0 and prints nothing. RunSummarySteps rebuilds the
 * active set options and the totals from the equipment, and the set option tooltip and the
 * accessors read those stored results until the next run.
 */
#include "world/items/SocketItemMgr.h"

#include <algorithm>
#include <cstring>

#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "assets/ModelIdsBases.h"
#include "platform/ByteReader.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "world/character/CharacterClasses.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemPrices.h"

namespace qx::world {

namespace {

// Marks a socket without an option. It lies above kSocketRecords, so a plain range check on the
// option number also skips empty sockets.
constexpr uint8_t kEmptySocket = 255;
constexpr int kFirstSeedSphere = 6244;
constexpr int kLastSeedSphere = 6273;
// The first option number of each element group. SocketElementGroup holds the same bounds, so the
// two must change together: group 1 starts at 10 here and covers 10..15 there.
constexpr int kSeedSphereLevelOffsets[6] = {0, 10, 16, 21, 29, 34};

HeroMasterLevelSource g_masterLevel = nullptr;

// Levels are 1-based and values[] is 0-based, so callers subtract 1 from the result; the clamp
// keeps that index within 0..4.
int ClampLevel(int level) { return std::clamp(level, 1, 5); }

std::string ElementName(int element) {
  // Texts 2640..2645 belong to elements 1..6; a number outside that range gets the text of element
  // 1.
  return text::GetGlobalText(element >= 1 && element <= 6 ? 2640 + element - 1 : 2640);
}

}  // namespace

void SetHeroMasterLevelSource(HeroMasterLevelSource source) { g_masterLevel = source; }

SocketOptionRecord ReadSocketOptionRecord(const uint8_t* b) {
  SocketOptionRecord r;
  client::ByteReader reader(b, kSocketRecordSize);
  reader.I32(r.effect);
  reader.I32(r.element);
  std::memcpy(r.name, b + 8, sizeof(r.name));
  // A name that fills all 64 bytes has no terminator of its own; it loses its last byte here so
  // that it can be used as a C string.
  r.name[sizeof(r.name) - 1] = '\0';
  r.valueType = static_cast<int8_t>(b[72]);
  client::ByteReader values(b + 76, 20);
  for (int32_t& v : r.values) values.I32(v);
  std::memcpy(r.elementNeed, b + 96, sizeof(r.elementNeed));
  return r;
}

void CSocketItemMgr::Clear() {
  for (auto& table : tables_)
    for (SocketOptionRecord& r : table) r = SocketOptionRecord{};
  setOptionCount_ = 0;
  totals_ = SocketItemTotals{};
  activeSetOptions_.clear();
}

// Checks the size before it writes, so a null or short buffer leaves the tables as they were.
// Bytes past kSocketFileSize are ignored.
bool CSocketItemMgr::ParseSocketOptionFile(const uint8_t* data, size_t size) {
  if (data == nullptr || size < kSocketFileSize) return false;
  uint8_t record[kSocketRecordSize];
  for (int t = 0; t < kSocketTables; ++t) {
    for (int i = 0; i < kSocketRecords; ++i) {
      // Works on a copy because the caller's bytes are const. The mask is applied per record, not
      // over the whole file. Record 7 of table 1 starts at (50 + 7) × 104 = 5928.
      std::memcpy(record, data + (static_cast<size_t>(t) * kSocketRecords + static_cast<size_t>(i)) * kSocketRecordSize,
                  kSocketRecordSize);
      client::ApplyXorMask3(record, kSocketRecordSize);
      tables_[t][i] = ReadSocketOptionRecord(record);
    }
  }
  setOptionCount_ = 0;
  // Table 2 ends at its first record without any element need. Such a record would be met by any
  // equipment, so it and those behind it stay out of the count.
  while (setOptionCount_ < kSocketRecords) {
    const uint8_t* need = tables_[2][setOptionCount_].elementNeed;
    if (std::all_of(need, need + 6, [](uint8_t n) { return n == 0; })) break;
    ++setOptionCount_;
  }
  return true;
}

void CSocketItemMgr::LoadSocketOptionFile(const std::string& path) {
  client::data::DataFileReader file;
  if (!file.Open(path)) {
    assets::ReportDataTableMissing(path);
    return;
  }
  std::vector<uint8_t> bytes(kSocketFileSize);
  const int read = file.Read(bytes.data(), static_cast<int>(bytes.size()));
  if (read != static_cast<int>(kSocketFileSize) || !ParseSocketOptionFile(bytes.data(), bytes.size())) {
    ClientLogWrite("[Sockets] %s holds %d of its %zu bytes\r\n", path.c_str(), read, kSocketFileSize);
    assets::ReportDataTableCorrupt(path);
  }
}

bool CSocketItemMgr::IsSocketItem(const assets::ITEM& item) {
  return CGMItemMng::GetInstance().GetItemAttribute(item.Type).IsSocketItem();
}

// Model numbers are item types shifted by MODEL_ITEM; subtracting it gives the type the attribute
// lookup takes.
bool CSocketItemMgr::IsSocketItemModel(int model) {
  return CGMItemMng::GetInstance().GetItemAttribute(model - assets::MODEL_ITEM).IsSocketItem();
}

// For types 3..5 the record's value is a divisor, so a smaller number gives a larger bonus. The
// quotient is truncated: level 300 plus master level 50 with value 20 gives 17.5, hence 17.
// Without a hero these types resolve to 0, while types 1 and 2 need none.
int CSocketItemMgr::ResolveSocketValue(int valueType, int value) const {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  switch (valueType) {
    case 1: case 2:
      return value;
    case 3: case 4: case 5: {
      // The zero test also guards the division below.
      if (hero == nullptr || value == 0) return 0;
      float base = 0.0f;
      if (valueType == 3) {
        int level = hero->level;
        if (CCharacterManager::HasSecondEvolution(hero->class_code) && g_masterLevel != nullptr) level += g_masterLevel();
        base = static_cast<float>(level);
      } else {
        base = static_cast<float>(valueType == 4 ? hero->life_max : hero->mana_max);
      }
      return static_cast<int>(base / static_cast<float>(value));
    }
    default:
      return 0;
  }
}

std::string CSocketItemMgr::FormatSocketValue(int valueType, int value) const {
  if (valueType < 1 || valueType > 5) return {};
  const std::string number = std::to_string(ResolveSocketValue(valueType, value));
  return valueType == 2 ? "+" + number + "%" : "+" + number;
}

int CSocketItemMgr::GetSocketOptionValue(const assets::ITEM& item, int position) const {
  if (position < 0 || position >= item.SocketCount || position >= assets::kItemSockets) return 0;
  const int option = item.SocketOption[position];
  if (option == kEmptySocket || option >= kSocketRecords) return 0;
  const SocketOptionRecord& r = tables_[0][option];
  return ResolveSocketValue(r.valueType, r.values[ClampLevel(item.SocketLevel[position]) - 1]);
}

std::string CSocketItemMgr::GetSocketOptionName(int table, int option) const {
  if (table < 0 || table >= kSocketTables || option < 0 || option >= kSocketRecords) return {};
  return tables_[table][option].name;
}

std::string CSocketItemMgr::FormatSocketOptionValue(int table, int option, int itemType) const {
  if (table < 0 || table >= kSocketTables || option < 0 || option >= kSocketRecords) return {};
  // Six seed sphere types share one value index: 6244..6249 give 0 and 6256 gives 12 / 6 = 2.
  // Types below the spheres use index 0.
  const int index = itemType < kFirstSeedSphere ? 0 : std::clamp((itemType - kFirstSeedSphere) / 6, 0, 4);
  const SocketOptionRecord& r = tables_[table][option];
  return FormatSocketValue(r.valueType, r.values[index]);
}

std::string CSocketItemMgr::FormatSocketOptionText(int option, int level) const {
  if (option < 0 || option >= kSocketRecords) return {};
  const SocketOptionRecord& r = tables_[0][option];
  return ElementName(r.element) + "(" + r.name + " " + FormatSocketValue(r.valueType, r.values[ClampLevel(level) - 1]) +
         ")";
}

// The types run through the six element groups once per sphere level, so the remainder picks the
// group and the item level picks the option within it. Type 6257 at item level 3 gives 13 % 6 = 1,
// then 3 + 10 = 13.
int CSocketItemMgr::GetSeedSphereOptionIndex(const assets::ITEM& item) {
  if (item.Type < kFirstSeedSphere || item.Type > kLastSeedSphere) return 255;
  return item.ItemLevel() + kSeedSphereLevelOffsets[(item.Type - kFirstSeedSphere) % 6];
}

// Reverses kSeedSphereLevelOffsets: it finds the group whose range holds the option. Numbers above
// 40 fall back to group 0.
int CSocketItemMgr::SocketElementGroup(int n) {
  if (n <= 9) return 0;
  if (n <= 15) return 1;
  if (n <= 20) return 2;
  if (n <= 28) return 3;
  if (n <= 33) return 4;
  if (n <= 40) return 5;
  return 0;
}

int CSocketItemMgr::GetSocketPriceBonus(const assets::ITEM& item, int basePrice) {
  if (!IsSocketItem(item)) return 0;
  // The sockets count even when empty: two sockets on a base price of 1000 add 1600.
  int bonus = static_cast<int>(static_cast<float>(item.SocketCount) * 0.8f * static_cast<float>(basePrice));
  for (int i = 0; i < item.SocketCount && i < assets::kItemSockets; ++i) {
    const int option = item.SocketOption[i];
    if (option == kEmptySocket) continue;
    assets::ITEM sphere;
    // Rebuilds the sphere type from socket level and group. Option 12 at level 3 gives 6238 + 18 +
    // 1 = 6257; level 1 with group 0 gives the first sphere, 6244, and level 5 with group 5 the
    // last, 6273.
    sphere.Type = static_cast<int16_t>(6238 + 6 * item.SocketLevel[i] + SocketElementGroup(option));
    sphere.Level = 0;
    bonus += static_cast<int>(CalculateItemPrice(sphere, kPriceFull));
  }
  return bonus;
}

int64_t CSocketItemMgr::PriceAddition(const assets::ITEM& item, int64_t price) {
  // The clamp comes before the narrowing cast, so a price beyond 32 bits saturates instead of
  // wrapping to an unrelated number.
  return GetSocketPriceBonus(item, static_cast<int>(std::clamp<int64_t>(price, INT32_MIN, INT32_MAX)));
}

void CSocketItemMgr::AddSocketTooltipLines(const assets::ITEM& item, std::vector<SocketTooltipLine>& lines) const {
  if (item.SocketCount == 0) return;
  auto add = [&lines](std::string text, int colour, bool bold = false) {
    if (text.size() > 99) text.resize(99);
    lines.push_back({std::move(text), colour, bold});
  };
  add("\n", 0);
  add(text::GetGlobalText(2650) + " " + text::GetGlobalText(159), 6);
  add("\n", 0);
  for (int i = 0; i < item.SocketCount && i < assets::kItemSockets; ++i) {
    // Three cases: 255 shows the empty-socket text in colour 10, a number below 50 shows its
    // option, and other numbers keep their numbered line with an empty text.
    const int option = item.SocketOption[i];
    std::string slot;
    int colour = 1;
    if (option == kEmptySocket) {
      slot = text::GetGlobalText(2652);
      colour = 10;
    } else if (option < kSocketRecords) {
      slot = FormatSocketOptionText(option, item.SocketLevel[i]);
    }
    add(text::FormatTextArgs(text::GetGlobalText(2655), {i + 1, slot}), colour);
  }
  // A bonus number of 50 or more means the item has no bonus option, and the whole block is left
  // out.
  if (item.SocketBonus < kSocketRecords) {
    const SocketOptionRecord& r = tables_[1][item.SocketBonus];
    add("\n", 0);
    add(text::GetGlobalText(2656), 6);
    add("\n", 0);
    add(std::string(r.name) + " " + FormatSocketValue(r.valueType, r.values[0]), 1);
  }
  add("\n", 0);
}

void CSocketItemMgr::BuildSocketSetOptionLines(std::vector<SocketTooltipLine>& lines) const {
  if (activeSetOptions_.empty()) return;
  for (int i = 0; i < 3; ++i) lines.push_back({"\n", 0, false});
  lines.push_back({text::GetGlobalText(2657), 6, true});
  // These are table 2 record numbers taken from the effect field of the met records, not the
  // numbers of the met records themselves. CalculateSocketSetOptions has already checked their
  // range.
  for (int f : activeSetOptions_) {
    const SocketOptionRecord& r = tables_[2][f];
    lines.push_back({std::string(r.name) + " " + FormatSocketValue(r.valueType, r.values[0]), 1, false});
  }
}

// Starts from fresh totals, so repeated calls do not add up; a null equipment pointer leaves the
// defaults.
void CSocketItemMgr::CalculateSocketBonuses(const assets::ITEM* equipment, int count) {
  totals_ = SocketItemTotals{};
  if (equipment == nullptr) return;
  for (int s = 0; s < count; ++s) {
    const assets::ITEM& item = equipment[s];
    // Empty equipment slots have a negative type and must be skipped before the attribute lookup
    // uses it.
    if (item.Type < 0 || !IsSocketItem(item)) continue;
    for (int i = 0; i < item.SocketCount && i < assets::kItemSockets; ++i) {
      const int n = item.SocketOption[i];
      if (n >= kSocketRecords) continue;
      const SocketOptionRecord& r = tables_[0][n];
      const uint32_t d = static_cast<uint32_t>(ResolveSocketValue(r.valueType, r.values[ClampLevel(item.SocketLevel[i]) - 1]));
      switch (r.effect) {
        case 0: case 4: totals_.damageMin += d; totals_.damageMax += d; break;
        case 2: totals_.damageMax += d; break;
        case 3: totals_.damageMin += d; break;
        case 19: totals_.attackRating += d; break;
        // Percentages multiply instead of adding: two sockets of 5 scale the factor by 1.05 × 1.05
        // = 1.1025.
        case 10: totals_.blockingFactor *= 1.0f + static_cast<float>(static_cast<int>(d)) * 0.01f; break;
        case 34: totals_.strength += d; break;
        case 35: totals_.dexterity += d; break;
        case 36: totals_.vitality += d; break;
        case 37: totals_.energy += d; break;
        default: break;
      }
    }
    if (item.SocketBonus < kSocketRecords) {
      const SocketOptionRecord& r = tables_[1][item.SocketBonus];
      const uint32_t c = static_cast<uint32_t>(ResolveSocketValue(r.valueType, r.values[0]));
      if (r.effect == 0) {
        totals_.damageMin += c;
        totals_.damageMax += c;
      } else if (r.effect == 2) {
        totals_.damageMin += c;
      }
    }
  }
}

void CSocketItemMgr::CalculateSocketSetOptions(const assets::ITEM* equipment, int count) {
  activeSetOptions_.clear();
  if (equipment == nullptr) return;
  // Indexed by element number, so entry 0 stays unused and need e - 1 belongs to element e.
  int elements[7] = {};
  for (int s = 0; s < count; ++s) {
    const assets::ITEM& item = equipment[s];
    if (item.Type < 0) continue;
    for (int i = 0; i < item.SocketCount && i < assets::kItemSockets; ++i) {
      const int n = item.SocketOption[i];
      if (n >= kSocketRecords) continue;
      const int e = tables_[0][n].element;
      if (e >= 1 && e <= 6) ++elements[e];
    }
  }
  // Needs are minimums and are checked per record, so several records can be active at once. Needs
  // of 2, 1, 0, 0, 0, 0 are met by two options of element 1 and one of element 2, whatever else is
  // equipped.
  for (int f = 0; f < setOptionCount_; ++f) {
    const SocketOptionRecord& r = tables_[2][f];
    bool met = true;
    for (int e = 1; e <= 6; ++e) met = met && elements[e] >= r.elementNeed[e - 1];
    // A record naming no table-2 record shows nothing.
    if (met && r.effect >= 0 && r.effect < kSocketRecords) activeSetOptions_.push_back(r.effect);
  }
}

// The two steps do not read each other's results; both must see the same equipment for the tooltip
// and the totals to agree.
void CSocketItemMgr::RunSummarySteps(const assets::ITEM* equipment, int count) {
  CalculateSocketSetOptions(equipment, count);
  CalculateSocketBonuses(equipment, count);
}

CSocketItemMgr& GetSocketItemMgr() {
  static CSocketItemMgr manager;
  return manager;
}

}  // namespace qx::world
