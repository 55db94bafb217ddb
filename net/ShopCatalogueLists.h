// The loaded catalogue: categories by id with their tree, packages by id and
// product rows by product id (several per id), and the catalogue's set
// manager that loads the three files of a version folder in order.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "net/ShopCatalogueRecords.h"
#include "net/ShopListManager.h"

namespace qx::network {

inline constexpr int32_t kCategoryFileOpenFail = 0x40000004;
inline constexpr int32_t kCatalogueFileOpenFail = 4;
inline constexpr int32_t kCatalogueListMissing = 0x40000002;
// A catalogue line holds at most this many characters.
inline constexpr size_t kCatalogueLineLimit = 4095;

class CShopCategoryList {
 public:
  virtual ~CShopCategoryList() = default;
  // The first category of an id wins; a category that is not a zone is
  // linked to its parent when that came before it.
  virtual void Insert(CShopCategory category);
  void Clear() { categories_.clear(); }
  bool GetById(int id, CShopCategory& out) const;
  void Rewind() { position_ = categories_.begin(); }
  bool Next(CShopCategory& out);
  bool AddPackageToCategory(int categoryId, int packageId);
  const std::map<int, CShopCategory>& All() const { return categories_; }

 private:
  std::map<int, CShopCategory> categories_;
  std::map<int, CShopCategory>::const_iterator position_ = categories_.end();
};

class CShopPackageList {
 public:
  virtual ~CShopPackageList() = default;
  virtual void Insert(CShopPackage package);
  void Clear() { packages_.clear(); }
  bool GetById(int id, CShopPackage& out) const;
  const std::map<int, CShopPackage>& All() const { return packages_; }

 private:
  std::map<int, CShopPackage> packages_;
};

class CShopProductList {
 public:
  virtual ~CShopProductList() = default;
  // After the rows of the same product id.
  virtual void Insert(CShopProduct product) { products_.emplace(product.ProductId, std::move(product)); }
  void Clear();
  void RewindAll() { all_ = products_.begin(); }
  bool NextOfAll(CShopProduct& out);
  void BeginProduct(int productId);
  bool NextOfProduct(CShopProduct& out);
  void BeginProductPrice(int productId, int priceId);
  bool NextOfProductPrice(CShopProduct& out);
  size_t Count() const { return products_.size(); }

 private:
  using Rows = std::multimap<int, CShopProduct>;
  Rows products_;
  Rows::const_iterator all_ = products_.end();
  Rows::const_iterator product_ = products_.end();
  Rows::const_iterator productEnd_ = products_.end();
  Rows::const_iterator price_ = products_.end();
  Rows::const_iterator priceEnd_ = products_.end();
  int wantedPriceId_ = 0;
};

class CShopList {
 public:
  virtual ~CShopList() = default;
  OperationResult LoadCategories(const std::string& path);
  OperationResult LoadPackages(const std::string& path);
  OperationResult LoadProducts(const std::string& path);
  CShopCategoryList& Categories() { return categories_; }
  CShopPackageList& Packages() { return packages_; }
  CShopProductList& Products() { return products_; }

 private:
  CShopCategoryList categories_;
  CShopPackageList packages_;
  CShopProductList products_;
};

class CShopListManager : public CListManager {
 public:
  CShopListManager();
  OperationResult LoadScript(OperationResult& out, bool force) override;
  CShopList& List() { return *list_; }

 private:
  std::unique_ptr<CShopList> list_;
};

}  // namespace qx::network
