// Recording fakes of the game-system services the hero and item rules ask
// of, the item table fed from a generated Item.bmd, and a hero to test with.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "tools/writers/ItemTableWriter.h"
#include "world/CharacterLookup.h"
#include "world/ItemWings.h"
#include "world/JewelOfAction.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "world/items/HeroAttributeRules.h"
#include "world/items/ItemSystemServices.h"

namespace qx::test {

// Fills the item table from Item.bmd bytes, one 140-byte record per type.
inline void LoadItemTableFixture(const std::vector<uint8_t>& file) {
  world::CGMItemMng& table = world::CGMItemMng::GetInstance();
  // The table is a process-wide singleton, so rows of an earlier load are dropped before new ones
  // are read.
  table.Clear();
  for (int type = 0; type < kItemTableRecords; ++type) {
    const size_t at = static_cast<size_t>(type) * kItemTableRecordSize;
    // A record is read only when all its bytes are present. With 300 bytes, types 0 and 1 are
    // read; type 2 would need bytes up to 420, so the loop ends and the remaining types stay
    // empty.
    if (at + kItemTableRecordSize > file.size()) break;
    world::ReadItemAttributeRecord(file.data() + at, table.GetItemAttribute(type));
  }
}

inline void LoadItemRows(const std::vector<ItemTableRow>& rows) { LoadItemTableFixture(WriteItemTable(rows)); }

// Every seam at once, answering what a test sets and recording what it is asked.
class ItemRuleFakes : public world::IItemSetOptions,
                      public world::ISocketItemManager,
                      public world::IJewelHarmonyInfo,
                      public world::IItemAddOptionTable,
                      public world::IItemPartServices,
                      public world::IItemTextHelpers,
                      public world::IObjectDefaults {
 public:
  // The registrations are global pointers to this object, so it must outlive the rule calls that
  // use it, and a second live instance would replace the first.
  ItemRuleFakes() {
    world::SetItemSetOptions(this);
    world::SetSocketItemManager(this);
    world::SetJewelHarmonyInfo(this);
    world::SetItemAddOptionTable(this);
    world::SetItemPartServices(this);
    world::SetItemTextHelpers(this);
    world::SetObjectDefaults(this);
  }
  // Takes the registrations back before the object is gone and empties the item, wing and jewel
  // tables, so the next test starts without this one's rows.
  ~ItemRuleFakes() override {
    world::SetItemSetOptions(nullptr);
    world::SetSocketItemManager(nullptr);
    world::SetJewelHarmonyInfo(nullptr);
    world::SetItemAddOptionTable(nullptr);
    world::SetItemPartServices(nullptr);
    world::SetItemTextHelpers(nullptr);
    world::SetObjectDefaults(nullptr);
    world::CGMItemMng::GetInstance().Clear();
    world::CGMItemWings::GetInstance().ClearWings();
    world::CGMJewelOfAction::GetInstance().ClearJewels();
  }
  // A copy's destructor would unregister the original while it is still in use.
  ItemRuleFakes(const ItemRuleFakes&) = delete;
  ItemRuleFakes& operator=(const ItemRuleFakes&) = delete;

  // ---- What the fakes answer.
  std::map<int, uint32_t> setOptionValues;  // id → value counted once per ClearCountedFlags
  // Id to percent of a stat total. It shares the counted flags with setOptionValues, so an id
  // found in both adds once until the flags are cleared.
  std::map<int, uint32_t> setOptionPerStatPercent;
  uint32_t equipmentStatValues[5] = {};
  uint32_t equipmentStatBonus[5] = {};  // added to add_strength, add_dexterity, add_energy, add_vitality, add_charisma
  std::map<int, std::string> setNames;  // item type → prefix
  world::SocketItemTotals sockets;
  int64_t socketPricePerItem = 0;
  world::HarmonyOption harmony;
  std::map<int, int32_t> addOptionValues;  // item type → value 1
  std::map<int, int> gemBundles;           // number → index
  world::HandPart handPart;
  std::set<int> extraOptionItems;
  // The order is strength, dexterity, vitality, energy, charisma, unlike equipmentStatBonus, where
  // energy comes before vitality.
  uint32_t extraStats[5] = {};
  int maxDurability = -1;  // -1: the default rule

  // ---- What the rules asked.
  std::vector<std::string> calls;
  std::vector<int> objectDefaultTypes;
  uint32_t lastStatTotals[5] = {};

  void RefreshActiveSetOptions(const assets::ITEM*, int count) override {
    calls.push_back("RefreshSets " + std::to_string(count));
  }
  void ClearCountedFlags() override {
    counted_.clear();
    calls.push_back("ClearCounted");
  }
  void AddSetOptionValue(uint32_t& total, int id) override {
    const auto it = setOptionValues.find(id);
    // An id without a value returns before it is marked, so the total and the flags stay
    // untouched.
    if (it == setOptionValues.end() || counted_.count(id) != 0) return;
    counted_.insert(id);
    total += it->second;
  }
  void AddSetOptionPerStat(uint32_t& total, uint32_t statTotal, int id) override {
    const auto it = setOptionPerStatPercent.find(id);
    if (it == setOptionPerStatPercent.end() || counted_.count(id) != 0) return;
    counted_.insert(id);
    // Integer division drops the fraction: 10 percent of 55 adds 5.
    total += statTotal * it->second / 100;
  }
  void GetEquipmentStatValues(uint32_t values[5]) override {
    for (int i = 0; i < 5; ++i) values[i] = equipmentStatValues[i];
  }
  void AddEquipmentStatBonuses(const uint32_t totals[5], assets::CharacterAttribute& hero) override {
    for (int i = 0; i < 5; ++i) lastStatTotals[i] = totals[i];
    // Bonuses pile up on the record, so a second call without a reset in between adds them again.
    hero.add_strength += equipmentStatBonus[0];
    hero.add_dexterity += equipmentStatBonus[1];
    hero.add_energy += equipmentStatBonus[2];
    hero.add_vitality += equipmentStatBonus[3];
    hero.add_charisma += equipmentStatBonus[4];
  }
  bool GetSetItemName(char* buffer, size_t size, int itemType, int setByte) override {
    const auto it = setNames.find(itemType);
    // One of the two low bits of the set byte must be set: 1 or 2 qualifies, 4 does not, and the
    // buffer is then left as it was.
    if (it == setNames.end() || (setByte & 3) == 0) return false;
    std::snprintf(buffer, size, "%s", it->second.c_str());
    return true;
  }

  void RunSummarySteps(const assets::ITEM*, int) override { calls.push_back("SocketSummary"); }
  world::SocketItemTotals Totals() const override { return sockets; }
  int64_t PriceAddition(const assets::ITEM&, int64_t) override { return socketPricePerItem; }

  world::HarmonyOption GetItemOption(const assets::ITEM&) override { return harmony; }

  int32_t GetValue1(int itemType) override {
    const auto it = addOptionValues.find(itemType);
    return it == addOptionValues.end() ? 0 : it->second;
  }

  int GetGemBundleIndex(int number, int, int) override {
    const auto it = gemBundles.find(number);
    return it == gemBundles.end() ? -1 : it->second;
  }
  world::HandPart GetHeroWeaponPart(const assets::ITEM&) override { return handPart; }
  // Option 999 is a marker that lets a test see that the item went through this call.
  void ApplyPetPartOptions(assets::ITEM& item, const world::HandPart&) override { item.AddSpecial(999, 1); }

  bool IsExtraOptionItem(int itemType) override { return extraOptionItems.count(itemType) != 0; }
  void AddItemExtraStatOptions(const assets::ITEM*, int, uint32_t& strength, uint32_t& dexterity, uint32_t& vitality,
                               uint32_t& energy, uint32_t& charisma) override {
    strength += extraStats[0];
    dexterity += extraStats[1];
    vitality += extraStats[2];
    energy += extraStats[3];
    charisma += extraStats[4];
  }
  int GetItemMaxDurability(const assets::ITEM& item) override {
    // Zero counts as a set answer, which lets a test try a maximum of 0. The qualified call runs
    // the interface's own rule; an unqualified one would call this override again without end.
    return maxDurability >= 0 ? maxDurability : IItemTextHelpers::GetItemMaxDurability(item);
  }

  void SetupObjectDefaults(world::OBJECT& object) override { objectDefaultTypes.push_back(object.Type); }

 private:
  std::set<int> counted_;
};

// A hero record and the hero character of pool slot 0, registered as the
// hero with the real rules; put back on destruction.
class TestHero {
 public:
  // Slot 0 belongs to the character pool and outlives this object, so a class or buffs left there
  // earlier are reset here. The record is initialised before the global pointer to it is set.
  TestHero() : character_(world::GetCharacter(0)) {
    record_.Init();
    assets::CharacterAttr = &record_;
    world::Hero = character_;
    character_->Class = 0;
    character_->Object.Buffs.ClearBuffs();
    assets::SetHeroAttributeRules(&world::GetHeroAttributeRules());
  }
  // The global record pointer refers to a member, so it is cleared before that member is
  // destroyed, and the pool slot is left with class 0 and no buffs.
  ~TestHero() {
    assets::SetHeroAttributeRules(nullptr);
    character_->Object.Buffs.ClearBuffs();
    character_->Class = 0;
    world::Hero = nullptr;
    assets::CharacterAttr = nullptr;
  }
  TestHero(const TestHero&) = delete;
  TestHero& operator=(const TestHero&) = delete;

  assets::CharacterAttribute& Record() { return record_; }
  // The class is kept both in the record and in the character, so both change together. Codes are
  // cut to one byte.
  void SetClass(int classCode) {
    record_.class_code = static_cast<uint8_t>(classCode);
    character_->Class = static_cast<uint8_t>(classCode);
  }
  void AddBuff(int id) { character_->Object.Buffs.RegisterBuff(id); }

 private:
  // Borrowed from the pool and not freed here.
  world::CHARACTER* character_;
  assets::CharacterAttribute record_;
};

}  // namespace qx::test
