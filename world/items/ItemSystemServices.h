// What the hero and item rules ask of the game systems, the item texts and
// the object set-up that are not built yet: item-set options, socket items,
// harmony options, the buff values of the add-option table, gem bundles, the
// hero's hand parts, the item-text helpers and object defaults. Each is an
// interface whose defaults do the least (nothing counts, nothing is found),
// behind a slot that answers the null service until one is registered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "assets/CharacterAttribute.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

class OBJECT;

// ---- Item-set options -------------------------------------------------------

class IItemSetOptions {
 public:
  virtual ~IItemSetOptions() = default;
  // Recomputes the active set options of the 22 equipment slots (7 and 8 take no part).
  virtual void RefreshActiveSetOptions(const assets::ITEM* /*equipment*/, int /*count*/) {}
  // Clears the counted marks of every active set option.
  virtual void ClearCountedFlags() {}
  // Adds the values of the uncounted active options of that id and marks them counted.
  virtual void AddSetOptionValue(uint32_t& /*total*/, int /*id*/) {}
  // Adds the values of the uncounted active element options of that element and marks them counted.
  virtual void AddElementOptionValue(uint32_t& /*total*/, int /*element*/) {}
  // Adds count × (statTotal × last value / 100) of the uncounted options of that id.
  virtual void AddSetOptionPerStat(uint32_t& /*total*/, uint32_t /*statTotal*/, int /*id*/) {}
  // The equipment's stat item values: strength, dexterity, energy, vitality, charisma.
  virtual void GetEquipmentStatValues(uint32_t values[5]) { for (int i = 0; i < 5; ++i) values[i] = 0; }
  // Adds the equipment's stat bonuses to the hero's five bonus fields, each
  // item only when the totals (strength, dexterity, energy, vitality,
  // charisma) meet its requirements.
  virtual void AddEquipmentStatBonuses(const uint32_t /*totals*/[5], assets::CharacterAttribute& /*hero*/) {}
  // Writes the set name prefix of a set item; false for other items.
  virtual bool GetSetItemName(char* /*buffer*/, size_t /*size*/, int /*itemType*/, int /*setByte*/) { return false; }
};

// ---- Socket items ----------------------------------------------------------

struct SocketItemTotals {
  uint32_t strength = 0, dexterity = 0, vitality = 0, energy = 0;
  uint32_t damageMin = 0, damageMax = 0, attackRating = 0;
  float blockingFactor = 1.0f;
};

class ISocketItemManager {
 public:
  virtual ~ISocketItemManager() = default;
  // The two summary steps over the 22 equipment slots.
  virtual void RunSummarySteps(const assets::ITEM* /*equipment*/, int /*count*/) {}
  // What the summary steps found.
  virtual SocketItemTotals Totals() const { return {}; }
  // Whether the item carries sockets (its item byte 6 is then the socket bonus).
  virtual bool IsSocketItem(const assets::ITEM& /*item*/) { return false; }
  // 0 for an item that is no socket item; else what its sockets add to the price.
  virtual int64_t PriceAddition(const assets::ITEM& /*item*/, int64_t /*price*/) { return 0; }
};

// ---- Harmony options -------------------------------------------------------

struct HarmonyOption {
  bool valid = false;
  int32_t values[2] = {};  // the strength and dexterity requirement reductions
};

class IJewelHarmonyInfo {
 public:
  virtual ~IJewelHarmonyInfo() = default;
  // The harmony option of an item.
  virtual HarmonyOption GetItemOption(const assets::ITEM& /*item*/) { return {}; }
};

// ---- Buff values -----------------------------------------------------------

class IItemAddOptionTable {
 public:
  virtual ~IItemAddOptionTable() = default;
  // Value 1 of the add-option record of an item type (the buff values live at 14 × 512 + n).
  virtual int32_t GetValue1(int /*itemType*/) { return 0; }
};

// ---- Gem bundles and hand parts -------------------------------------------

struct HandPart {
  bool empty = true;
  int kind = 0;
  int level = 0;
};

class IItemPartServices {
 public:
  virtual ~IItemPartServices() = default;
  // The gem-mix index of a number (an item type, or a model number with
  // modelFlag 1); flag 2 skips single gems; -1 when none. By default the
  // gem table's answer (world/items/GemTable).
  virtual int GetGemBundleIndex(int number, int flags, int modelFlag);
  // The hand part of one of the hero's two hand slots; an empty dummy for any other item.
  // The companion record the item reads (its kind and level; empty until a
  // status arrived).
  virtual HandPart GetHeroWeaponPart(const assets::ITEM& item);
  // Adds the hand pet part's options to the item (the dark horse's option).
  virtual void ApplyPetPartOptions(assets::ITEM& item, const HandPart& part);
};

// ---- Item-text helpers -----------------------------------------------------

class IItemTextHelpers {
 public:
  virtual ~IItemTextHelpers() = default;
  // Reads the extended item bytes (from index 7 on, five of them) into the item.
  virtual void ReadItemSocketBytes(assets::ITEM& item, const uint8_t* bytes) {
    for (int i = 0; i < assets::kItemSocketBytes; ++i) item.SocketBytes[i] = bytes[i];
  }
  // The custom option decoder: sets the excellent grades and the two custom
  // parameters from the socket bytes (null: none), and the socket count to 0
  // when it reads those bytes its own way.
  virtual void DecodeCustomOptions(assets::ITEM& /*item*/, const uint8_t* /*socketBytes*/) {}
  // Items of groups 0 to 11 (or custom-listed types) whose item kind is not 2.
  virtual bool IsExtraOptionItem(int /*itemType*/) { return false; }
  // Adds the extra stat options of equipped items with durability and excellent bits.
  virtual void AddItemExtraStatOptions(const assets::ITEM* /*equipment*/, int /*count*/, uint32_t& /*strength*/,
                                       uint32_t& /*dexterity*/, uint32_t& /*vitality*/, uint32_t& /*energy*/,
                                       uint32_t& /*charisma*/) {}
  // The item's maximum durability.
  virtual int GetItemMaxDurability(const assets::ITEM& item);
};

// ---- Object defaults -------------------------------------------------------

class IObjectDefaults {
 public:
  virtual ~IObjectDefaults() = default;
  // The per-type defaults of an object (light, scale, alpha, blend,
  // animation); by default world/object's SetupObjectDefaults.
  virtual void SetupObjectDefaults(OBJECT& object);
};

// ---- Slots -----------------------------------------------------------------

// Each registers a service (not owned); null restores the null service.
void SetItemSetOptions(IItemSetOptions* service);
void SetSocketItemManager(ISocketItemManager* service);
void SetJewelHarmonyInfo(IJewelHarmonyInfo* service);
void SetItemAddOptionTable(IItemAddOptionTable* service);
void SetItemPartServices(IItemPartServices* service);
// True when something other than the default is registered.
bool ItemPartServicesRegistered();
void SetItemTextHelpers(IItemTextHelpers* service);
void SetObjectDefaults(IObjectDefaults* service);

// The registered services; never null.
IItemSetOptions& GetItemSetOptions();
ISocketItemManager& GetSocketItemManager();
IJewelHarmonyInfo& GetJewelHarmonyInfo();
IItemAddOptionTable& GetItemAddOptionTable();
IItemPartServices& GetItemPartServices();
IItemTextHelpers& GetItemTextHelpers();
IObjectDefaults& GetObjectDefaults();

// ---- Fixed rules of the item texts -----------------------------------------

// Items of groups 7 to 11 with index 62 to 72.
bool IsZeroPriceItem(int itemType);
// Decimal text with "." between groups of three digits; a negative value
// keeps its sign. The windows write amounts through ui::FormatGroupedInt64,
// which also remembers them for the text renderer.
std::string FormatGroupedInt64(int64_t value);
// Level × 1,000,000 for kind 0, × 2,000,000 for kind 1, else 0.
int64_t GetPetPartPrice(const HandPart& part);

}  // namespace qx::world
