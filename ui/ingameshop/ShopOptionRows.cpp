/*
 * Turns catalogue packages and storage answers into rows of ready-to-print text. Both builders
 * look properties up by product and price id, and fall back to broader data when the exact row is
 * of no use: the package's own columns for options, the product's first matching row for storage
 * lines. Periods and counts below 1 print as "-".
 */
#include "ui/ingameshop/ShopOptionRows.h"

#include <algorithm>

#include "ui/ingameshop/ShopCatalogueView.h"
#include "ui/ingameshop/ShopPriceHelpers.h"
#include "ui/ingameshop/ShopTexts.h"
#include "ui/kit/GroupedNumbers.h"

namespace qx::ui {

namespace {

std::string PeriodOf(const ShopPropertyValue& period) {
  return period.value < 1 ? std::string("-") : std::to_string(period.value) + " " + period.text;
}

std::string CountOf(const ShopPropertyValue& count) {
  return count.value < 1 ? std::string("-") : std::to_string(count.value) + " " + count.text;
}

}  // namespace

std::vector<ShopOptionRow> BuildOptionRows(const network::CShopPackage& package) {
  std::vector<ShopOptionRow> rows;
  const std::vector<int>& products = package.ProductIds.Ids();
  if (package.OptionMode >= 2 && !products.empty()) {
    const int product = products.front();
    for (int priceId : package.PriceIds.Ids()) {
      ShopOptionRow row;
      row.PriceId = priceId;
      // Reused for each lookup with the results ignored: a miss is documented to give value -1 and
      // an empty text, which the lines below treat as absent.
      ShopPropertyValue v;
      FindProductProperty(product, priceId, ShopProductProperty::kItemType, v);
      row.ItemType = v.value >= 1 ? v.value : ShopColumnNumber(package.ItemType);
      FindProductProperty(product, priceId, ShopProductProperty::kName, v);
      row.Name = v.text;
      FindProductProperty(product, priceId, ShopProductProperty::kPrice, v);
      row.PriceText = v.text + " " + package.PriceUnitText;
      FindProductProperty(product, priceId, ShopProductProperty::kDuration, v);
      row.PeriodText = PeriodOf(v);
      FindProductProperty(product, priceId, ShopProductProperty::kQuantity, v);
      row.Quantity = v.value;
      // A quantity of 3 adds " x3" to the name; 1 or an absent quantity (-1) adds nothing.
      if (row.Quantity > 1) row.Name += " x" + std::to_string(row.Quantity);
      rows.push_back(std::move(row));
    }
  }
  // Still empty when the option mode is below 2 or the package has no product or no price id. The
  // single row built below keeps PriceId 0, and the result therefore always holds at least one
  // row.
  if (!rows.empty()) return rows;
  ShopOptionRow row;
  row.ItemType = ShopColumnNumber(package.ItemType);
  row.Name = package.Name;
  row.PriceText = FormatGroupedNumber(package.Price) + " " + package.PriceUnitText;
  ShopPropertyValue v;
  if (!products.empty()) FindFirstProductProperty(products.front(), ShopProductProperty::kDuration, v);
  row.PeriodText = PeriodOf(v);
  // Starts again from -1, so the duration just read cannot be taken for a quantity.
  v = {};
  if (!products.empty()) FindFirstProductProperty(products.front(), ShopProductProperty::kQuantity, v);
  row.Quantity = v.value;
  rows.push_back(std::move(row));
  return rows;
}

bool MakeStorageItem(const ShopStorageLineInput& in, IGS_StorageItem& out) {
  // Cleared before the line is judged, so out is overwritten even when the answer is false; use it
  // only after true.
  out = {};
  out.StorageKey1 = in.key1;
  out.StorageKey2 = in.key2;
  out.StorageKey3 = in.key3;
  out.ProductId = in.productId;
  out.PriceId = static_cast<uint32_t>(in.priceId);
  out.Sender = in.sender.substr(0, 10);
  out.Message = in.message.substr(0, 199);
  out.TypeLetter = in.typeLetter;
  const char letter = in.typeLetter;
  if (letter == 'C' || letter == 'c') {
    const std::string amount = FormatSignedGroupedNumber(in.cashAmount);
    out.Name = FormatShopText(3050, "%s Cash", {amount});
    out.QuantityText = FormatShopText(3043, "%s", {amount});
    // The texts above carry the full 64-bit amount; only this number is held to the 32-bit range.
    out.Quantity = static_cast<int32_t>(std::clamp<int64_t>(in.cashAmount, INT32_MIN, INT32_MAX));
    out.PeriodText = "-";
    return true;
  }
  if (letter != 'P' && letter != 'p') return false;
  const int product = static_cast<int>(in.productId);
  const int price = static_cast<int>(std::clamp<int64_t>(in.priceId, INT32_MIN, INT32_MAX));
  // A positive price id looks at that exact price's rows; 0 or less takes the first row of the
  // product that carries the property.
  auto find = [&](ShopProductProperty kind, ShopPropertyValue& v) {
    return price > 0 ? FindProductProperty(product, price, kind, v) : FindFirstProductProperty(product, kind, v);
  };
  ShopPropertyValue v;
  // A line with a price id is kept under a generic name when the catalogue has none for it;
  // without a price id it is dropped.
  if (find(ShopProductProperty::kName, v) && !v.text.empty()) out.Name = v.text;
  else if (price > 0) out.Name = "Item da Cash Shop";
  else return false;
  find(ShopProductProperty::kQuantity, v);
  out.QuantityText = CountOf(v);
  // Otherwise Quantity keeps its default of 1 while the text shows "-".
  if (v.value >= 1) out.Quantity = v.value;
  v = {};
  find(ShopProductProperty::kDuration, v);
  out.PeriodText = PeriodOf(v);
  v = {};
  find(ShopProductProperty::kItemType, v);
  // An absent item type of -1 becomes 0xFFFF, the same value the field has by default.
  out.ItemType = static_cast<uint16_t>(v.value);
  return true;
}

}  // namespace qx::ui
