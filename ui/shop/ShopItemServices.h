// The item tests and money helpers the shop and trade windows ask of the
// item-text code: which items a merchant will not buy, which sales need a
// confirmation, the repair cost of everything the hero carries, how two
// items of one type compare, which items may not be traded or put into a
// personal shop, and the colour of a money amount. The item rules register
// theirs at start-up (ItemRuleShopServices); the null tests forbid nothing
// and ask for no confirmation.
#pragma once

#include <cstdint>
#include <string>

#include "assets/InventoryItem.h"
#include "ui/kit/GroupedNumbers.h"

namespace qx::ui {

class IShopItemServices {
 public:
  virtual ~IShopItemServices() = default;
  virtual bool IsNpcSellForbiddenItem(const assets::ITEM& /*item*/) { return false; }
  virtual bool IsHighValueItem(const assets::ITEM& /*item*/) { return false; }
  virtual bool IsTradeRestrictedItem(const assets::ITEM& /*item*/) { return false; }
  // Items the vault may not keep.
  virtual bool IsStorageRestrictedItem(const assets::ITEM& /*item*/) { return false; }
  virtual bool IsPersonalShopForbiddenItem(const assets::ITEM& /*item*/) { return false; }
  // The total repair cost of the equipped and inventory items.
  virtual int64_t CalculateRepairAllCost() { return 0; }
  // For two items of one type: -1 a worse, 0 equal, 1 a better; 2 for different types.
  virtual int CompareItems(const assets::ITEM& a, const assets::ITEM& b) { return a.Type == b.Type ? 0 : 2; }
  // 0xAABBGGRR of a money amount.
  virtual uint32_t GetPriceColor(int64_t /*amount*/) { return 0xFFFFFFFFu; }
};

IShopItemServices& ShopItemServices();
// Null puts the null tests back.
void SetShopItemServices(IShopItemServices* tests);
bool ShopItemServicesRegistered();


}  // namespace qx::ui
