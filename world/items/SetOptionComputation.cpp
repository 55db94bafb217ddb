// The pieces the hero wears of each set and the set options they activate.
#include <algorithm>

#include "assets/GameDataTables.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "world/items/SetItemOptions.h"

namespace qx::world {

namespace {

constexpr int kSlots = 22;
constexpr int kMaxCountedSets = 10;

int AncientSlot(const assets::ITEM& item) { return item.AncientOption & 3; }
int BonusLevel(const assets::ITEM& item) { return (item.AncientOption >> 2) & 3; }
int ItemLevelOf(const assets::ITEM& item) { return (item.Level >> 3) & 15; }
bool CountedSlot(int slot) { return slot != 7 && slot != 8; }

// Skills whose stat rule asks no energy of the skill bar.
constexpr int kNoEnergySkills[][2] = {
    {17, 24},   {41, 49},   {51, 52},   {55, 57},   {62, 62},   {67, 73},   {75, 79},   {120, 123}, {232, 232},
    {234, 235}, {238, 238}, {256, 256}, {326, 333}, {336, 337}, {339, 340}, {342, 343}, {356, 356}, {360, 360},
    {363, 363}, {411, 411}, {414, 414}, {416, 416}, {418, 418}, {424, 424}, {431, 431}, {441, 441}, {481, 481},
    {490, 490}, {493, 493}, {510, 510}, {512, 512}, {516, 516}, {518, 518}, {520, 520}, {523, 523}};
// Skills 30..36 ask a fixed energy each.
constexpr int kFixedEnergy30To36[7] = {30, 60, 90, 130, 170, 210, 300};

int HeroBaseClass() {
  if (Hero != nullptr) return Hero->GetBaseClass();
  return assets::CharacterAttr != nullptr ? (assets::CharacterAttr->class_code & 0x0F) : 0;
}

// The hero's first evolution (flag 0x10 or a later one).
int HeroFirstEvolution() {
  const int code = Hero != nullptr ? Hero->Class : (assets::CharacterAttr != nullptr ? assets::CharacterAttr->class_code : 0);
  return (code & 0x70) != 0 ? 1 : 0;
}

// Adds a stat bonus of kind 1..6 (5: all five) to strength, agility, energy, vitality, command.
void AddByKind(int32_t out[5], int kind, int32_t amount) {
  switch (kind) {
    case 1: out[0] += amount; break;
    case 2: out[1] += amount; break;
    case 3: out[2] += amount; break;
    case 4: out[3] += amount; break;
    case 5:
      for (int i = 0; i < 5; ++i) out[i] += amount;
      break;
    case 6: out[4] += amount; break;
    default: break;
  }
}

}  // namespace

void CSItemOption::CountSetItem(std::vector<Count>& counts, const assets::ITEM& item) const {
  const int slot = AncientSlot(item);
  if (slot != 1 && slot != 2) return;
  const uint8_t set = SetByte(item.Type, slot);
  if (set == 0 || set == 255) return;
  for (Count& c : counts)
    if (c.set == set) {
      ++c.pieces;
      c.slot = slot;
      return;
    }
  if (static_cast<int>(counts.size()) >= kMaxCountedSets) return;
  counts.push_back({set, 1, slot});
}

uint8_t CSItemOption::ClassFlag(const SetRecord& set) const {
  const int b = HeroBaseClass();
  if (b < 0 || b >= kSetClassRules) return 0;
  const int r = set.classRule[b];
  if (b <= 2) return (r == 1 || (r == 2 && HeroFirstEvolution() == 1)) ? 1 : 0;
  if (b <= 6) return r == 1 ? 1 : 0;
  return 0;
}

bool CSItemOption::ClassGatePasses(const SetRecord& set) const {
  const int b = HeroBaseClass();
  if (b < 0 || b >= kSetClassRules) return false;
  const int r = set.classRule[b];
  return r != 0 && HeroFirstEvolution() >= r - 1;
}

int32_t CSItemOption::GetEffectiveOptionValue(int set, int id, int32_t stored, const assets::ITEM* item) const {
  if (id < 120 || id > 131) return stored;
  if (stored < 0 || stored >= kSetLevelRows) return 0;
  bool equipped = false;
  for (int i = 0; i < equipmentCount_ && equipment_ != nullptr; ++i)
    if (item == &equipment_[i]) equipped = true;
  if (item != nullptr && !equipped) return SetLevelAmount(stored, ItemLevelOf(*item));
  int32_t sum = 0;
  for (int i = 0; i < equipmentCount_ && equipment_ != nullptr; ++i) {
    const assets::ITEM& e = equipment_[i];
    if (e.Type < 0 || e.Type > 8191 || e.Durability == 0) continue;
    const int slot = AncientSlot(e);
    if ((slot == 1 || slot == 2) && SetByte(e.Type, slot) == set) sum += SetLevelAmount(stored, ItemLevelOf(e));
  }
  return sum;
}

void CSItemOption::BuildActiveList(const std::vector<Count>& counts) {
  fullSet_ = false;
  groups_.clear();
  fullOptionCounter_ = 0;
  std::vector<ActiveSetOption> lists[2];
  for (const Count& c : counts) {
    if (c.pieces < 2) continue;
    const SetRecord& set = Set(c.set);
    const uint8_t flag = ClassFlag(set);
    int group = FindSetGroup(set.name);
    if (group < 0) {
      groups_.push_back(set.name);
      group = static_cast<int>(groups_.size()) - 1;
    }
    std::vector<ActiveSetOption>& list = lists[c.slot == 2 ? 1 : 0];
    bool full = false;
    auto take = [&](uint8_t id, int32_t value) {
      if (id == kNoSetOption) return true;
      if (IsClassGatedOption(id) && !ClassGatePasses(set)) return true;
      if (static_cast<int>(list.size()) >= kActiveSetOptionsPerSlot) {
        full = true;
        return false;
      }
      list.push_back({static_cast<uint8_t>(ResolveOptionAlias(id)), flag,
                      GetEffectiveOptionValue(c.set, id, value, nullptr), 0, group});
      return true;
    };
    const int rows = std::min(c.pieces - 1, kSetRows);
    for (int row = 0; row < rows && !full; ++row)
      for (int k = 0; k < 2 && !full; ++k) take(set.optionId[row][k], set.optionValue[row][k]);
    if (c.pieces >= set.count - 1) {
      for (int k = 0; k < kSetFullOptions && !full; ++k) {
        const size_t before = list.size();
        take(set.fullOptionId[k], set.fullOptionValue[k]);
        if (fullOptionCounter_ != 0 && list.size() > before) ++fullOptionCounter_;
      }
      fullSet_ = true;
    }
  }
  active_.clear();
  for (const auto& list : lists)
    for (const ActiveSetOption& o : list)
      if (static_cast<int>(active_.size()) < kActiveSetOptions) active_.push_back(o);
  activeCount_[0] = static_cast<uint8_t>(lists[0].size());
  activeCount_[1] = static_cast<uint8_t>(lists[1].size());
}

void CSItemOption::CalculateSetOptions(const assets::ITEM* equipment, int count) {
  equipment_ = equipment;
  equipmentCount_ = std::min(count, kSlots);
  active_.clear();
  activeCount_[0] = activeCount_[1] = 0;
  wornCount_.fill(0);
  if (equipment == nullptr) return;

  // The pieces counted: the second of two identical hand items counts once.
  auto countPieces = [&](bool requirements, const int32_t stats[5], int heroLevel) {
    std::vector<Count> counts;
    const assets::ITEM* remembered = nullptr;
    for (int slot = 0; slot < equipmentCount_; ++slot) {
      const assets::ITEM& item = equipment[slot];
      if (slot == 0 || slot == 10) remembered = &item;
      if (!CountedSlot(slot) || item.Type < 0 || item.Durability == 0) continue;
      if ((slot == 1 || slot == 11) && remembered != nullptr && remembered->Type == item.Type &&
          AncientSlot(*remembered) == AncientSlot(item))
        continue;
      if (requirements) {
        if (stats[1] < item.RequireDexterity || stats[2] < item.RequireEnergy || stats[0] < item.RequireStrength ||
            heroLevel < item.RequireLevel || stats[4] < item.RequireCharisma)
          continue;
        const ITEM_ATTRIBUTE& a = CGMItemMng::GetInstance().GetItemAttribute(item.Type);
        const int b = HeroBaseClass();
        const int need = b >= 0 && b < kItemClassFlags ? a.RequireClass[b] : 0;
        const int stage = Hero != nullptr ? Hero->GetEvolutionStage() : 1;
        if (need == 0 || stage < need) continue;
      }
      CountSetItem(counts, item);
    }
    return counts;
  };

  const int32_t none[5] = {};
  BuildActiveList(countPieces(false, none, 0));

  // The stats the second pass reads: the hero's own plus what the sets give.
  int32_t bonus[5] = {};
  ClearOptionMarks();
  AddStatBonuses(bonus);
  int32_t stats[5] = {};
  int heroLevel = 0;
  if (const assets::CharacterAttribute* h = assets::CharacterAttr) {
    stats[0] = static_cast<int32_t>(h->strength) + bonus[0];
    stats[1] = static_cast<int32_t>(h->dexterity) + bonus[1];
    stats[2] = static_cast<int32_t>(h->energy) + bonus[2];
    stats[3] = static_cast<int32_t>(h->vitality) + bonus[3];
    stats[4] = static_cast<int32_t>(h->charisma) + bonus[4];
    heroLevel = h->level;
  }
  const std::vector<Count> counts = countPieces(true, stats, heroLevel);
  for (int slot = 0; slot < equipmentCount_; ++slot) {
    const assets::ITEM& item = equipment[slot];
    const int s = AncientSlot(item);
    if ((s != 1 && s != 2) || item.Type < 0 || item.Type > 8191) continue;
    const uint8_t set = SetByte(item.Type, s);
    for (const Count& c : counts)
      if (c.set == set) wornCount_[static_cast<size_t>(slot)] = c.pieces < Set(set).count - 1 ? c.pieces : 255;
  }
  BuildActiveList(counts);
  ClearOptionMarks();
}

void CSItemOption::RefreshActiveSetOptions(const assets::ITEM* equipment, int count) {
  CalculateSetOptions(equipment, count);
}

void CSItemOption::ClearOptionMarks() {
  for (ActiveSetOption& o : active_) o.consumed = 0;
}

void CSItemOption::AddOptionValue(uint32_t& value, int key) {
  const int id = key - kSetOptionKeyBase;
  for (ActiveSetOption& o : active_)
    if (o.consumed == 0 && o.id == id) {
      value += static_cast<uint32_t>(o.amount);
      o.consumed = 1;
    }
}

void CSItemOption::AddOptionPercentPerEntry(uint32_t& value, uint32_t base, int key) {
  const int id = key - kSetOptionKeyBase;
  int n = 0;
  int32_t last = 0;
  for (ActiveSetOption& o : active_)
    if (o.consumed == 0 && o.id == id && o.classFlag == 1) {
      o.consumed = 1;
      ++n;
      last = o.amount;
    }
  if (last != 0) value += static_cast<uint32_t>(n * static_cast<int64_t>(base * static_cast<int64_t>(last) / 100));
}

void CSItemOption::AddElementValue(uint32_t& value, int element) {
  if (element < 0 || element > 6) return;
  for (ActiveSetOption& o : active_)
    if (o.consumed == 0 && o.id == element + 29 && o.classFlag == 1) {
      value += static_cast<uint32_t>(o.amount);
      o.consumed = 1;
    }
}

void CSItemOption::AddEquipmentBonuses(int32_t out[5], const uint32_t* meet) const {
  for (int slot = 0; slot < equipmentCount_ && equipment_ != nullptr; ++slot) {
    const assets::ITEM& item = equipment_[slot];
    if (item.Type < 0 || item.Durability == 0) continue;
    if (meet != nullptr &&
        (meet[0] < item.RequireStrength || meet[1] < item.RequireDexterity || meet[2] < item.RequireEnergy))
      continue;
    const ITEM_ATTRIBUTE& a = CGMItemMng::GetInstance().GetItemAttribute(item.Type);
    AddByKind(out, a.AncientBonusStat, GetAncientStatBonus(item.Type, a.AncientBonusStat, BonusLevel(item), a.Level));
  }
}

// The stat options 0..4 and option 36 (all five), consumed afresh.
void CSItemOption::AddStatOptions(int32_t out[5]) {
  ClearOptionMarks();
  for (int i = 0; i < 5; ++i) {
    uint32_t v = 0;
    AddOptionValue(v, i + kSetOptionKeyBase);
    out[i] += static_cast<int32_t>(v);
  }
  uint32_t all = 0;
  AddOptionValue(all, 36 + kSetOptionKeyBase);
  for (int i = 0; i < 5; ++i) out[i] += static_cast<int32_t>(all);
}

void CSItemOption::AddStatBonuses(int32_t out[5]) {
  for (int i = 0; i < 5; ++i) out[i] = 0;
  AddEquipmentBonuses(out, nullptr);
  AddStatOptions(out);
}

void CSItemOption::AddStatBonusesWithRequirements(int32_t out[5], uint32_t strength, uint32_t agility,
                                                   uint32_t energy) {
  const uint32_t meet[3] = {strength, agility, energy};
  AddEquipmentBonuses(out, meet);
  AddStatOptions(out);
}

void CSItemOption::GetEquipmentStatValues(uint32_t values[5]) {
  int32_t out[5] = {};
  AddStatBonuses(out);
  for (int i = 0; i < 5; ++i) values[i] = static_cast<uint32_t>(std::max(0, out[i]));
}

void CSItemOption::AddEquipmentStatBonuses(const uint32_t totals[5], assets::CharacterAttribute& hero) {
  // totals: strength, dexterity, energy, vitality, charisma.
  int32_t out[5] = {};
  AddStatBonusesWithRequirements(out, totals[0], totals[1], totals[2]);
  hero.add_strength += static_cast<uint32_t>(out[0]);
  hero.add_dexterity += static_cast<uint32_t>(out[1]);
  hero.add_energy += static_cast<uint32_t>(out[2]);
  hero.add_vitality += static_cast<uint32_t>(out[3]);
  hero.add_charisma += static_cast<uint32_t>(out[4]);
}

int32_t CSItemOption::GetPerSlotWornCount(int slot) const {
  return slot >= 0 && slot < kSlots ? wornCount_[static_cast<size_t>(slot)] : 0;
}

const assets::ITEM* CSItemOption::EquippedItem(int slot) const {
  return equipment_ != nullptr && slot >= 0 && slot < equipmentCount_ ? &equipment_[slot] : nullptr;
}

bool CSItemOption::WearsEveryMember(int set) const {
  const std::string& name = Set(set).name;
  std::vector<int> worn;
  for (int i = 0; i < equipmentCount_ && equipment_ != nullptr && worn.size() < 10; ++i) {
    const assets::ITEM& e = equipment_[i];
    const int s = SetOfItem(e.Type, e.AncientOption);
    if (s < 0 || Set(s).name != name || std::find(worn.begin(), worn.end(), e.Type) != worn.end()) continue;
    worn.push_back(e.Type);
  }
  return !Members(set).empty() && worn.size() == Members(set).size();
}

int CSItemOption::FindSetGroup(const std::string& name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string& CSItemOption::GroupName(int group) const {
  static const std::string kNone;
  return group >= 0 && static_cast<size_t>(group) < groups_.size() ? groups_[static_cast<size_t>(group)] : kNone;
}

void CSItemOption::ResetSetState() {
  chosenSet_ = 0;
  optionListHovered_ = false;
  fullOptionCounter_ = 0;
}

bool CSItemOption::IsSkillRequirementUnmet(int skill, int energy, int command) {
  const std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  if (skill < 0 || static_cast<size_t>(skill) >= table.size()) return false;
  const uint8_t* r = table[static_cast<size_t>(skill)].Bytes;
  const uint32_t levelFactor = static_cast<uint32_t>(r[32] | (r[33] << 8));
  const uint32_t energyFactor = static_cast<uint32_t>(r[48]) | (static_cast<uint32_t>(r[49]) << 8) |
                                (static_cast<uint32_t>(r[50]) << 16) | (static_cast<uint32_t>(r[51]) << 24);
  const int commandNeeded = r[52] | (r[53] << 8);
  // An energy factor of 0 marks a skill without stat requirements.
  int64_t needed = 0;
  if (energyFactor != 0) {
    const double product = static_cast<double>(levelFactor) * static_cast<double>(energyFactor);
    if (HeroBaseClass() == 1)
      needed = static_cast<int64_t>(product * 0.04 + 10.0);
    else
      needed = static_cast<int64_t>(product * (skill >= 223 && skill <= 225 ? 0.03 : 0.04) + 20.0);
  }
  for (const auto& range : kNoEnergySkills)
    if (skill >= range[0] && skill <= range[1]) needed = 0;
  if (skill >= 30 && skill <= 36) needed = kFixedEnergy30To36[skill - 30];
  if (skill == 60 || skill == 509) needed = 15;
  if (command > 0 && command < commandNeeded) return true;
  return energy < needed;
}

}  // namespace qx::world
