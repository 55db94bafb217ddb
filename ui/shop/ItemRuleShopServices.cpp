/*
 * Supplies the shop windows with item rules and repair prices. The window-facing methods mostly
 * pass the question on to the world item rules, while the repair total is worked out here: a sum
 * walks the hero's equipment, then the inventory, filters out items that are not to be repaired
 * and adds the price of each worn one. Each run also stores its result in a file-level total,
 * which can then be read without repeating the walk. Registration hands one shared object to the
 * shop code.
 */
#include "ui/shop/ItemRuleShopServices.h"

#include <algorithm>
#include <initializer_list>

#include "assets/CharacterAttribute.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/shop/RepairPrice.h"
#include "world/items/ItemClassification.h"
#include "world/items/ItemDurability.h"
#include "world/items/ItemHandlingRules.h"
#include "world/items/ItemPrices.h"
#include "world/items/ItemSystemServices.h"

namespace qx::ui {

namespace {

// Written only by SumRepairPrices, so it is 0 before the first sum and does not follow later wear
// until the next one.
uint64_t g_totalRepairPrice = 0;

struct RepairSkipRange {
  // Both ends are inclusive, so a single type is written with first equal to last.
  int first, last;
};

// Inventory items the repair sum never counts.
bool IsRepairSumSkipped(int type) {
  static constexpr RepairSkipRange kSkipped[] = {
      {7223, 7225}, {6656, 6661}, {6666, 6666}, {6687, 6687}, {2055, 2055}, {2063, 2063}, {7168, 0x7FFF},
      {6151, 6163}, {6670, 6676}, {6693, 6694}, {6699, 6704}, {6710, 6732}, {6736, 6750}, {6753, 6754},
      {6762, 6762}, {6777, 6779}, {6781, 6783}, {6274, 6278}, {6763, 6763}, {6765, 6771}};
  for (const RepairSkipRange& r : kSkipped)
    if (type >= r.first && type <= r.last) return true;
  return false;
}

// Adds the item's repair price when it is worn, a special armour piece aside.
void AddWornRepairPrice(const assets::ITEM& item, uint64_t& total) {
  if (world::IsSpecialArmour(item.Type, 0)) return;
  const int64_t price = ItemRepairPrice(item);
  // A full item gives 0 and an unpriced one -1; both stop here, so a negative value never reaches
  // the unsigned cast.
  if (price > 0) total += static_cast<uint64_t>(price);
}

}  // namespace

int64_t ItemRepairPrice(const assets::ITEM& item) {
  const int maximum = world::GetItemTextHelpers().GetItemMaxDurability(item);
  if (item.Durability >= maximum) return 0;
  const uint32_t value = world::CalculateItemPrice(item, world::kPriceShown);
  // Must be tested before the clamp below, which would turn this marker into an ordinary price of
  // 0x7FFFFFFF.
  if (value == 0xFFFFFFFFu) return -1;
  // The price is unsigned but the formula takes an int: 3000000000 goes in as 2147483647 instead
  // of turning negative.
  return CalcRepairPrice(static_cast<int>(std::min<uint32_t>(value, 0x7FFFFFFFu)), item.Durability, maximum, item.Type);
}

uint64_t SumRepairPrices() {
  uint64_t total = 0;
  if (assets::CharacterAttribute* hero = assets::CharacterAttr; hero != nullptr) {
    for (int slot = 0; slot < assets::kHeroEquipmentSlots; ++slot) {
      const assets::ITEM& item = hero->equipment[slot];
      // A negative type marks a slot with nothing to price.
      if (item.Type < 0 || world::IsRepairBan(&item)) continue;
      AddWornRepairPrice(item, total);
    }
  }
  if (const CNewUIMyInventory* inventory = GetMyInventory(); inventory != nullptr) {
    for (int i = 0; i < inventory->GetNumberOfItems(); ++i) {
      const assets::ITEM* item = inventory->GetItemByIndex(i);
      if (item == nullptr || item->Type < 0 || IsRepairSumSkipped(item->Type)) continue;
      if (world::IsInventorySpecialType(item->Type)) continue;
      const world::ItemFlagProfile* profile = world::FindRestrictedActionProfile(item->Type);
      // An item without a profile stays in the sum; only a profile with the repair flag cleared
      // removes it.
      if (profile != nullptr && !profile->flags[world::kItemActionRepair]) continue;
      AddWornRepairPrice(*item, total);
    }
  }
  g_totalRepairPrice = total;
  return total;
}

uint64_t TotalRepairPrice() { return g_totalRepairPrice; }

bool ItemRuleShopServices::IsNpcSellForbiddenItem(const assets::ITEM& item) { return world::IsSellingBan(&item); }
bool ItemRuleShopServices::IsHighValueItem(const assets::ITEM& item) { return world::IsHighValueItem(&item); }
bool ItemRuleShopServices::IsTradeRestrictedItem(const assets::ITEM& item) { return world::IsTradeBan(&item); }
bool ItemRuleShopServices::IsStorageRestrictedItem(const assets::ITEM& item) { return world::IsStoreBan(&item); }
bool ItemRuleShopServices::IsPersonalShopForbiddenItem(const assets::ITEM& item) {
  return world::IsPersonalShopBan(&item);
}
// Runs the whole sum again, so calling it also refreshes what TotalRepairPrice returns.
int64_t ItemRuleShopServices::CalculateRepairAllCost() { return static_cast<int64_t>(SumRepairPrices()); }
int ItemRuleShopServices::CompareItems(const assets::ITEM& a, const assets::ITEM& b) {
  return world::CompareTradeItems(a, b);
}
uint32_t ItemRuleShopServices::GetPriceColor(int64_t amount) {
  // Negative amounts take the colour of 0, since a plain cast would make -1 the largest possible
  // amount.
  return world::GetPriceColor(amount < 0 ? 0 : static_cast<uint64_t>(amount));
}

void RegisterItemRuleShopServices() {
  // Static, so the registered pointer stays valid after this function returns.
  static ItemRuleShopServices services;
  SetShopItemServices(&services);
}

}  // namespace qx::ui
