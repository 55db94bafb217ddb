/*
 * Holds the checks and the reset around the hero's personal shop: whether a title is acceptable,
 * whether the wares are priced, where a long title is cut, and the return to a closed shop.
 */
#include "ui/shop/PersonalShopChecks.h"

#include "assets/InventoryItem.h"
#include "net/requests/PersonalShopPrices.h"
#include "ui/ChatWordFilter.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "ui/shop/MyShopWindow.h"

namespace qx::ui {

namespace {

constexpr int kShopCheckColumns = 8, kShopCheckFirstPosition = 214;
constexpr int kShopIdleStatus = -1;

}  // namespace

bool IsValidShopName(std::string_view text) {
  // The filter search drops the blanks itself, so a word spelt with blanks
  // between its letters is found too.
  if (ContainsFilteredWord(text, false)) return false;
  if (text.size() >= 2 && text[0] == ' ' && text[1] == ' ') return false;
  // One blank at the end passes and two are refused; the size test stops the count in a text made
  // only of blanks.
  size_t trailing = 0;
  while (trailing < text.size() && text[text.size() - 1 - trailing] == ' ') ++trailing;
  return trailing < 2;
}

// A missing window, grid item or price list counts as incomplete, so false means each ware found
// has a price.
bool IsShopPricingIncomplete() {
  CNewUIMyShopInventory* shop = GetMyShopWindow();
  if (shop == nullptr) return true;
  const CNewUIInventoryCtrl& grid = *shop->GetInventoryCtrl();
  if (grid.GetNumberOfItems() == 0) return true;
  const network::PersonalShopPriceList* prices = network::GetPersonalShopPriceList(GetOpenPersonalShopWindow());
  if (prices == nullptr) return true;
  for (int i = 0; i < grid.GetNumberOfItems(); ++i) {
    const assets::ITEM* item = grid.GetItem(i);
    if (item == nullptr) continue;
    // An item at column 3, row 2 is looked up as 214 + 2 * 8 + 3 = 233.
    const network::PersonalShopPrice* price =
        prices->Find(kShopCheckFirstPosition + item->Y * kShopCheckColumns + item->X);
    if (price == nullptr || !price->HasPrice()) return true;
  }
  return false;
}

void ResetPersonalShopState() {
  if (CNewUIMyShopInventory* shop = GetMyShopWindow()) {
    shop->SetShopOpen(false);
    shop->SetShopStatus(kShopIdleStatus);
    shop->ClearTitle();
  }
  // Done even when the shop window does not exist.
  overhead::CPersonalShopTitleMap::GetInstance()->RemoveAll();
}

std::string CutShopTitle(std::string_view title) {
  size_t end = 0;
  while (end < title.size()) {
    const auto lead = static_cast<unsigned char>(title[end]);
    // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. An unmatched byte counts as
    // one, so the loop still advances.
    const size_t length =
        lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (end + length > title.size() || end + length > kShopTitleStoredBytes) break;
    end += length;
  }
  return std::string(title.substr(0, end));
}

}  // namespace qx::ui
