#include "net/requests/PersonalShopPrices.h"

namespace qx::network {

namespace {

PersonalShopPriceList* g_priceLists[2] = {nullptr, nullptr};

bool IsListKind(int kind) { return kind == kOwnShopPriceList || kind == kBrowsedShopPriceList; }

}  // namespace

void PersonalShopPriceList::Set(int position, const PersonalShopPrice& price) {
  prices_.erase(position);
  prices_.emplace(position, price);
}

const PersonalShopPrice* PersonalShopPriceList::Find(int position) const {
  const auto it = prices_.find(position);
  return it == prices_.end() ? nullptr : &it->second;
}

PersonalShopPriceList* GetPersonalShopPriceList(int kind) { return IsListKind(kind) ? g_priceLists[kind - 1] : nullptr; }

void SetPersonalShopPriceList(int kind, PersonalShopPriceList* list) {
  if (IsListKind(kind)) g_priceLists[kind - 1] = list;
}

void ErasePersonalShopPrice(int position, int kind) {
  if (PersonalShopPriceList* list = GetPersonalShopPriceList(kind)) list->Erase(position);
}

}  // namespace qx::network
