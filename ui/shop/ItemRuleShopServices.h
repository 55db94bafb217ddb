// The shop and trade windows' item tests backed by the item handling rules:
// merchant sale, value warnings, trade, vault and personal shop refusals,
// the total repair price of what the hero wears and carries, the trade
// ordering of two items and the colour of a money amount.
#pragma once

#include <cstdint>

#include "ui/shop/ShopItemServices.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

// The repair price of one item at its current durability: 0 at full
// durability, -1 when its price cancels the repair.
int64_t ItemRepairPrice(const assets::ITEM& item);
// Recomputes the total repair price of the 22 equipment slots and the
// inventory items, and returns it.
uint64_t SumRepairPrices();
// What SumRepairPrices found last.
uint64_t TotalRepairPrice();

class ItemRuleShopServices : public IShopItemServices {
 public:
  bool IsNpcSellForbiddenItem(const assets::ITEM& item) override;
  bool IsHighValueItem(const assets::ITEM& item) override;
  bool IsTradeRestrictedItem(const assets::ITEM& item) override;
  bool IsStorageRestrictedItem(const assets::ITEM& item) override;
  bool IsPersonalShopForbiddenItem(const assets::ITEM& item) override;
  int64_t CalculateRepairAllCost() override;
  int CompareItems(const assets::ITEM& a, const assets::ITEM& b) override;
  uint32_t GetPriceColor(int64_t amount) override;
};

// Registers the rules as the shop item services of the client.
void RegisterItemRuleShopServices();

}  // namespace qx::ui
