/*
 * Reads typed values out of product rows and keeps the shop's current zone, sub-category and
 * package list. SelectZone must succeed before SelectSubCategory, which indexes the chosen zone's
 * children. The packages come from the catalogue's own ids or, for a server-listed pair, from the
 * ids the shop system holds, and these are read again through RefreshServerPackages when the
 * answer arrives. Categories and packages are held as copies, while the lists themselves belong to
 * the shared CInGameShopSystem and may be null.
 */
#include "ui/ingameshop/ShopCatalogueView.h"

#include <cstdlib>
#include <limits>

#include "net/InGameShopSystem.h"
#include "net/requests/HelperShopRequests.h"
#include "text/GlobalText.h"

namespace qx::ui {

namespace {

using network::CInGameShopSystem;

// The three sets of AmountKind share no value, so a row answers at most one of duration, amount
// and quantity. A kind added to two sets would break that.
constexpr int kDurationKinds[] = {2, 10, 12, 28, 58};
constexpr int kAmountKinds[] = {46, 48, 49, 50, 51, 52, 53, 60};
constexpr int kQuantityKinds[] = {7, 8, 9, 11, 30, 31};

template <size_t N>
bool ShopAmountKindIn(const int (&kinds)[N], int kind) {
  // N is deduced from the array, so a set can grow without a count to keep in step.
  for (int k : kinds)
    if (k == kind) return true;
  return false;
}

// One unit a duration can be shown in: how many of the row's units it takes, and the global text
// that names it.
struct ShopDurationStep {
  int divisor;
  int unitText;
};

// From the largest unit down; the first step the value reaches applies.
ShopPropertyValue ConvertShopDuration(int value, int unit, const std::string& unitText) {
  // Each table runs from large to small and ends with divisor 1, which the loop relies on. With
  // unit 174, a value of 2880 gives 2 with text 2298, and 90 gives 1 with text 2299, the remainder
  // being dropped.
  static constexpr ShopDurationStep kHours[] = {{24, 2298}, {1, 2299}};
  static constexpr ShopDurationStep kMinutes[] = {{1440, 2298}, {60, 2299}, {1, 2300}};
  static constexpr ShopDurationStep kSeconds[] = {{86400, 2298}, {3600, 2299}, {60, 2300}, {1, 2301}};
  const ShopDurationStep* steps = nullptr;
  size_t count = 0;
  if (unit == 172) steps = kHours, count = std::size(kHours);
  else if (unit == 174) steps = kMinutes, count = std::size(kMinutes);
  else if (unit == 386) steps = kSeconds, count = std::size(kSeconds);
  // An unlisted unit passes through with the catalogue's own number and unit text.
  if (steps == nullptr) return {value, unitText};
  // The last step is taken even when the value does not reach it, so 0 is shown as 0 of the
  // smallest unit.
  for (size_t i = 0; i < count; ++i)
    if (value >= steps[i].divisor || i + 1 == count) return {value / steps[i].divisor, text::GetGlobalText(steps[i].unitText)};
  return {value, unitText};
}

network::CShopProductList* ShopProducts() { return CInGameShopSystem::Instance().ProductList(); }

}  // namespace

int ShopColumnNumber(const std::string& text) {
  // Text without a leading number gives 0, and anything after the digits is ignored. Values beyond
  // the int range are held at its ends rather than wrapped.
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

bool GetProductProperty(const network::CShopProduct& row, ShopProductProperty kind, ShopPropertyValue& out) {
  // A row whose AmountKind does not fit the asked kind returns false and leaves the output
  // untouched; the search functions below use that to go on to the next row.
  switch (kind) {
    case ShopProductProperty::kDuration:
      if (!ShopAmountKindIn(kDurationKinds, row.AmountKind)) return false;
      out = ConvertShopDuration(ShopColumnNumber(row.Amount), row.DurationUnit, row.AmountUnitText);
      return true;
    case ShopProductProperty::kAmount:
      if (!ShopAmountKindIn(kAmountKinds, row.AmountKind)) return false;
      out = {ShopColumnNumber(row.Amount), row.AmountUnitText};
      return true;
    case ShopProductProperty::kQuantity:
      if (!ShopAmountKindIn(kQuantityKinds, row.AmountKind)) return false;
      out = {ShopColumnNumber(row.Amount), row.AmountUnitText};
      return true;
    case ShopProductProperty::kPrice: {
      std::string grouped = std::to_string(row.Price);
      // Dots go in from the right, so the positions still to come do not shift: 1234567 becomes
      // 1234.567, then 1.234.567. A negative price stops at position 1, so -123456 becomes
      // -123.456 with no dot behind the sign.
      for (int at = static_cast<int>(grouped.size()) - 3; at > (row.Price < 0 ? 1 : 0); at -= 3)
        grouped.insert(static_cast<size_t>(at), ".");
      out = {row.Price, grouped};
      return true;
    }
    case ShopProductProperty::kItemType:
      out = {ShopColumnNumber(row.ItemType), {}};
      return true;
    case ShopProductProperty::kName:
      // Only the text carries meaning for a name; the number is a filler of -1.
      out = {-1, row.Name};
      return true;
    case ShopProductProperty::kPriceId:
      out = {row.PriceId, {}};
      return true;
  }
  out = {};
  return false;
}

bool FindProductProperty(int productId, int priceId, ShopProductProperty kind, ShopPropertyValue& out) {
  out = {};
  network::CShopProductList* products = ShopProducts();
  if (products == nullptr) return false;
  // The walk must be started here before the loop asks for rows, as the position is kept by the
  // list and not by this function.
  products->BeginProductPrice(productId, priceId);
  network::CShopProduct row;
  // The first row that can answer wins. Rows of the same product and price with another AmountKind
  // are passed over.
  while (products->NextOfProductPrice(row))
    if (GetProductProperty(row, kind, out)) return true;
  out = {};
  return false;
}

// Works like FindProductProperty but over the product's rows of whatever price. Price and name are
// answered by every row, so for these it gives the first row's value.
bool FindFirstProductProperty(int productId, ShopProductProperty kind, ShopPropertyValue& out) {
  out = {};
  network::CShopProductList* products = ShopProducts();
  if (products == nullptr) return false;
  products->BeginProduct(productId);
  network::CShopProduct row;
  while (products->NextOfProduct(row))
    if (GetProductProperty(row, kind, out)) return true;
  out = {};
  return false;
}

void ShopCatalogueView::Reset() {
  // With the zone emptied it has no children, so SelectSubCategory refuses every index until a
  // zone is selected again.
  zone_ = {};
  subCategory_ = {};
  subCategoryNames_.clear();
  packages_.clear();
  serverPackages_.clear();
  serverListed_ = false;
  waitingForServer_ = false;
}

std::vector<std::string> ShopCatalogueView::ZoneNames() const {
  std::vector<std::string> names;
  const network::CShopCategoryList* categories = CInGameShopSystem::Instance().CategoryList();
  if (categories == nullptr) return names;
  // Only root categories are zones. Their order here is the numbering SelectZone counts by, so
  // both loops must filter and walk alike.
  for (const auto& [id, category] : categories->All())
    if (category.Root == 1) names.push_back(category.Name);
  return names;
}

bool ShopCatalogueView::SelectZone(int index) {
  const network::CShopCategoryList* categories = CInGameShopSystem::Instance().CategoryList();
  if (categories == nullptr || index < 0) return false;
  int zone = 0;
  for (const auto& [id, category] : categories->All()) {
    if (category.Root != 1) continue;
    // The counter advances on roots only: with roots A and C around a child B, index 1 selects C.
    // An index past the last zone ends the loop and leaves the former selection as it was.
    if (zone++ != index) continue;
    if (!categories->GetById(id, zone_)) return false;
    // Only the names are renewed; the package list stays that of the former sub-category until
    // SelectSubCategory runs.
    subCategoryNames_.clear();
    for (int child : zone_.ChildIds.Ids()) {
      network::CShopCategory sub;
      if (categories->GetById(child, sub)) subCategoryNames_.push_back(sub.Name);
    }
    return true;
  }
  return false;
}

bool ShopCatalogueView::SelectSubCategory(int index) {
  const network::CShopCategoryList* categories = CInGameShopSystem::Instance().CategoryList();
  const network::CShopPackageList* packages = CInGameShopSystem::Instance().PackageList();
  const std::vector<int>& children = zone_.ChildIds.Ids();
  if (categories == nullptr || packages == nullptr || index < 0 || index >= static_cast<int>(children.size()))
    return false;
  if (!categories->GetById(children[static_cast<size_t>(index)], subCategory_)) return false;
  // Both the zone and the sub-category must be of the server-listed kind; if just one is, the
  // catalogue's ids are used.
  if (zone_.Kind == kShopServerListedKind && subCategory_.Kind == kShopServerListedKind) {
    serverListed_ = true;
    waitingForServer_ = true;
    // Fills the list from the ids the system holds at this moment. The answer to the request sent
    // next needs another call to show its packages.
    RefreshServerPackages();
    network::SendRequestInGameShopCategory(static_cast<uint32_t>(subCategory_.CategoryId));
    return true;
  }
  serverListed_ = false;
  packages_.clear();
  for (int id : subCategory_.PackageIds.Ids()) {
    network::CShopPackage package;
    // The list ends at the first id without a package: ids 4, 5, 6 with 5 absent list only 4.
    if (!packages->GetById(id, package)) break;
    packages_.push_back(std::move(package));
  }
  return true;
}

void ShopCatalogueView::SubCategorySummary(int index, int& packageCount, int& itemType) const {
  // The outputs are set before the first early return, so a caller reads 0 packages and type -1
  // when there is nothing to tell.
  packageCount = 0;
  itemType = -1;
  const network::CShopCategoryList* categories = CInGameShopSystem::Instance().CategoryList();
  const network::CShopPackageList* packages = CInGameShopSystem::Instance().PackageList();
  const std::vector<int>& children = zone_.ChildIds.Ids();
  if (categories == nullptr || packages == nullptr || index < 0 || index >= static_cast<int>(children.size())) return;
  network::CShopCategory sub;
  if (!categories->GetById(children[static_cast<size_t>(index)], sub)) return;
  if (zone_.Kind == kShopServerListedKind && sub.Kind == kShopServerListedKind) {
    // Only the current one's list came from the server.
    if (!serverListed_ || sub.CategoryId != subCategory_.CategoryId) return;
    packageCount = static_cast<int>(serverPackages_.size());
    if (!serverPackages_.empty()) itemType = ShopColumnNumber(serverPackages_.front().ItemType);
    return;
  }
  for (int id : sub.PackageIds.Ids()) {
    network::CShopPackage package;
    // Stops at the same point as SelectSubCategory, so the count matches what selecting it would
    // list.
    if (!packages->GetById(id, package)) break;
    // The count is still 0 only at the first package, which therefore lends its item type to the
    // whole sub-category.
    if (packageCount++ == 0) itemType = ShopColumnNumber(package.ItemType);
  }
}

void ShopCatalogueView::RefreshServerPackages() {
  // Cleared before the null check, so a missing catalogue leaves an empty list and not the former
  // one.
  serverPackages_.clear();
  const network::CShopPackageList* packages = CInGameShopSystem::Instance().PackageList();
  if (packages == nullptr) return;
  for (uint32_t id : CInGameShopSystem::Instance().Packages()) {
    network::CShopPackage package;
    // An id the catalogue does not know is skipped and the later ones are still taken.
    if (packages->GetById(static_cast<int>(id), package)) serverPackages_.push_back(std::move(package));
  }
}

int ShopCatalogueView::ListedPackageCount() const {
  return static_cast<int>(serverListed_ ? serverPackages_.size() : packages_.size());
}

const network::CShopPackage* ShopCatalogueView::ListedPackage(int index) const {
  const std::vector<network::CShopPackage>& list = serverListed_ ? serverPackages_ : packages_;
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  // The pointer leads into the view's own vector, so it holds only until the next selection,
  // refresh or Reset.
  return &list[static_cast<size_t>(index)];
}

bool ShopCatalogueView::IsServerPackageListComplete() const {
  // Until a server-listed sub-category is selected after Reset there is nothing to wait for and
  // the answer is true; from then on the system's flag decides.
  return !waitingForServer_ || CInGameShopSystem::Instance().PackageListComplete();
}

}  // namespace qx::ui
