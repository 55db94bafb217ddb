// What the shop window browses in the loaded catalogue: the zones (the root
// categories), the current zone's sub-categories, the packages listed for
// the current sub-category (from the catalogue, or those the server named
// for a kind-199 one), and the product properties the window and its
// dialogs print.
#pragma once

#include <string>
#include <vector>

#include "net/ShopCatalogueRecords.h"

namespace qx::ui {

inline constexpr int kShopServerListedKind = 199;

enum class ShopProductProperty { kDuration = 1, kAmount = 2, kQuantity = 3, kPrice = 4, kItemType = 5, kName = 6,
                                 kPriceId = 7 };

struct ShopPropertyValue {
  int value = -1;
  std::string text;
};

// One product row's property; false when the row does not carry it.
bool GetProductProperty(const network::CShopProduct& row, ShopProductProperty kind, ShopPropertyValue& out);
// The first row of the product and price id that carries the property;
// false (value -1, empty text) when none does or no catalogue is loaded.
bool FindProductProperty(int productId, int priceId, ShopProductProperty kind, ShopPropertyValue& out);
// The same over all rows of the product.
bool FindFirstProductProperty(int productId, ShopProductProperty kind, ShopPropertyValue& out);
// A catalogue integer column (leading digits, optional sign; 0 without any).
int ShopColumnNumber(const std::string& text);

class ShopCatalogueView {
 public:
  // Back to no zone and no listed package (the window's opening step).
  void Reset();
  // The zone names in zone order (the root categories by id).
  std::vector<std::string> ZoneNames() const;
  int ZoneCount() const { return static_cast<int>(ZoneNames().size()); }
  // Makes the zone current; false without a catalogue or such a zone.
  bool SelectZone(int index);
  const std::vector<std::string>& SubCategoryNames() const { return subCategoryNames_; }
  // Makes the current zone's sub-category current and lists its packages;
  // a kind-199 one asks the server for them.
  bool SelectSubCategory(int index);
  int ListedPackageCount() const;
  // The listed package, or null outside the list.
  const network::CShopPackage* ListedPackage(int index) const;
  // False while a package list the server was asked for is not complete.
  bool IsServerPackageListComplete() const;
  void StopWaitingForServerPackages() { waitingForServer_ = false; }
  const network::CShopCategory& CurrentZone() const { return zone_; }

  // The current zone's sub-category: how many packages it lists and the
  // item of its first one (a server-listed one counts what the server sent).
  int SubCategoryCount() const { return static_cast<int>(subCategoryNames_.size()); }
  void SubCategorySummary(int index, int& packageCount, int& itemType) const;

  // Takes over the package list the server named (its answers arrived).
  void RefreshServerPackages();

 private:
  network::CShopCategory zone_;
  network::CShopCategory subCategory_;
  std::vector<std::string> subCategoryNames_;
  std::vector<network::CShopPackage> packages_;
  bool serverListed_ = false;
  bool waitingForServer_ = false;
  std::vector<network::CShopPackage> serverPackages_;
};

}  // namespace qx::ui
