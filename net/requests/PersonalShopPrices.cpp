/*
 * Keeps two slots that point to the shops' price lists and routes reads, writes and erasures by
 * window kind to the right one. A slot stays empty until a list is registered, so every access
 * goes through a lookup that may give null.
 */
#include "net/requests/PersonalShopPrices.h"

namespace qx::network {

namespace {

// Indexed by kind - 1. The lists belong to whoever registered them, so a slot must be emptied
// before its list is destroyed.
PersonalShopPriceList* g_priceLists[2] = {nullptr, nullptr};

bool IsListKind(int kind) { return kind == kOwnShopPriceList || kind == kBrowsedShopPriceList; }

}  // namespace

void PersonalShopPriceList::Set(int position, const PersonalShopPrice& price) {
  // emplace leaves an existing key untouched, so the old entry has to go first; a pointer from
  // Find to that entry is invalid afterwards.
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

void SetPersonalShopItemPrice(int position, uint8_t option, int32_t zen, uint16_t amount2, uint16_t amount3,
                              uint16_t amount4, int kind) {
  PersonalShopPriceList* list = GetPersonalShopPriceList(kind);
  if (list == nullptr) return;
  PersonalShopPrice price;
  price.zen = zen;
  price.kind = option;
  price.jewels[0] = amount2;
  price.jewels[1] = amount3;
  price.jewels[2] = amount4;
  list->Set(position, price);
}

}  // namespace qx::network
