#include "ui/shop/ShopWindowServices.h"

#include "ui/shop/NpcShopWindow.h"

namespace qx::ui {

void ShopWindowServices::NpcShopClearPrices() {
  if (CNewUINPCShop* shop = GetNpcShopWindow()) shop->ClearCellExtras();
}

void ShopWindowServices::NpcShopBeginList(int page, int pageCount) {
  if (CNewUINPCShop* shop = GetNpcShopWindow()) shop->SetItemList(page, pageCount);
}

void ShopWindowServices::NpcShopInsertItem(int position, const uint8_t* itemBytes) {
  if (CNewUINPCShop* shop = GetNpcShopWindow()) shop->AddItem(position, itemBytes);
}

void ShopWindowServices::NpcShopSetCellPrice(int position, int priceKind, uint32_t price) {
  if (CNewUINPCShop* shop = GetNpcShopWindow())
    shop->SetCellExtra(position, static_cast<uint8_t>(priceKind), static_cast<int32_t>(price));
}

void ShopWindowServices::NpcShopSetSellWait(bool waiting) {
  if (CNewUINPCShop* shop = GetNpcShopWindow()) shop->SetSellPending(waiting);
}

}  // namespace qx::ui
