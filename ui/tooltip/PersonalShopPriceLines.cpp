/*
 * Builds the price lines a tooltip shows for an item in a personal shop. An item outside the two
 * shop views, or one the shop forbids, gives an empty list. Otherwise its grid position becomes a
 * cell number, looked up in the price list of the open shop window. A found record yields the
 * currency amount first, then the jewel amounts; a missing one yields a notice only for the
 * own-shop list.
 */
#include "ui/tooltip/PersonalShopPriceLines.h"

#include <string>

#include "assets/CharacterAttribute.h"
#include "net/requests/PersonalShopPrices.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/shop/ShopItemServices.h"
#include "world/items/ItemSystemServices.h"

namespace qx::ui {

namespace {

constexpr int kFirstShopCell = 214;
constexpr int kShopColumns = 8;
constexpr int kZenPriceText = 49, kFirstCurrencyText = 54, kFirstJewelText = 61;
constexpr int kNotEnoughMoneyLine = 423, kNoPriceLine = 1101;
constexpr int kWarningColour = 2, kJewelColour = 18;

int PriceColour(int64_t price) {
  // Tested from the highest limit down, so the first match wins: 2,500,000 gives 3.
  if (price >= 10'000'000) return 2;
  if (price >= 1'000'000) return 3;
  if (price >= 100'000) return 4;
  return 0;
}

// The hero's balance of the currency (1..3 the three coins, else zen).
int64_t HeroBalance(int currency) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return 0;
  switch (currency) {
    case 1: return hero->coin1;
    case 2: return hero->coin2;
    case 3: return hero->coin3;
    default: return static_cast<int64_t>(hero->gold);
  }
}

std::string ShopText(int number) { return text::GetGlobalText(text::GlobalTextTable(), number); }

}  // namespace

std::vector<TooltipLine> PersonalShopPriceLines(const assets::ITEM& item, int personalShopView) {
  if (personalShopView != CNewUIInventoryCtrl::kOwnShopTooltip &&
      personalShopView != CNewUIInventoryCtrl::kBrowsedShopTooltip)
    return {};
  if (ShopItemServices().IsPersonalShopForbiddenItem(item)) return {};
  const int kind = GetOpenPersonalShopWindow();
  const network::PersonalShopPriceList* list = network::GetPersonalShopPriceList(kind);
  // Cells count row by row from 214: X 3, Y 2 gives 3 + 16 + 214 = 233.
  const network::PersonalShopPrice* price =
      list != nullptr ? list->Find(item.X + item.Y * kShopColumns + kFirstShopCell) : nullptr;
  std::vector<TooltipLine> lines;
  if (price == nullptr) {
    if (kind == network::kOwnShopPriceList) {
      lines.push_back({text::GetGlobalText(kNoPriceLine), kWarningColour, true});
      lines.push_back({"\n"});
    }
    return lines;
  }
  if (price->zen > 0) {
    // A kind outside 1..3 falls back to 0, zen with text 49; kinds 1..3 select texts 55..57.
    const int currency = price->kind >= 1 && price->kind <= 3 ? price->kind : 0;
    const int number = currency != 0 ? kFirstCurrencyText + currency : kZenPriceText;
    lines.push_back({text::FormatTextArgs(ShopText(number), {FormatGroupedInt64(price->zen)}),
                     PriceColour(price->zen), true});
    // A balance equal to the price is enough. Without a hero record the balance is 0, so the
    // warning appears.
    if (kind == network::kBrowsedShopPriceList && HeroBalance(currency) < price->zen) {
      lines.push_back({text::GetGlobalText(kNotEnoughMoneyLine), kWarningColour, true});
      lines.push_back({"\n"});
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (price->jewels[i] == 0) continue;
    lines.push_back({text::FormatTextArgs(ShopText(kFirstJewelText + i), {FormatGroupedInt64(price->jewels[i])}),
                     kJewelColour, true});
  }
  // Added even when no amount was listed, so a found record never returns an empty list.
  lines.push_back({"\n"});
  return lines;
}

}  // namespace qx::ui
