#include "world/items/ShopPriceList.h"

#include "assets/InventoryItem.h"

namespace qx::world {

ShopPriceList& ShopPriceList::Instance() {
  static ShopPriceList list;
  return list;
}

int32_t ShopPriceList::Find(const assets::ITEM& item, int& currency, int slot) const {
  const int level = item.ItemLevel();
  const int excellent = item.ExcellentOption & 0x3F;
  const auto matches = [&](const ShopPriceEntry& e) {
    return e.type == item.Type && e.level == level && e.excellent == excellent;
  };
  const ShopPriceEntry* found = nullptr;
  if (slot >= 0)
    for (const ShopPriceEntry& e : entries_)
      if (e.slot == slot && matches(e)) {
        found = &e;
        break;
      }
  if (found == nullptr)
    for (const ShopPriceEntry& e : entries_)
      if (matches(e)) {
        found = &e;
        break;
      }
  if (found == nullptr) return 0;
  currency = found->currency;
  return found->price;
}

}  // namespace qx::world
