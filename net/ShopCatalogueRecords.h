// The records of the shop's three catalogue files, one line each: a
// category of the category tree, a package the user buys, and one price
// option of a product. Columns are '@'-separated, id lists '|'-separated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/ShopStringToken.h"

namespace qx::network {

// A list of ids with a read position; copies start at the beginning.
class ShopIdList {
 public:
  void Add(int id) { ids_.push_back(id); }
  void Rewind() { position_ = 0; }
  bool Next(int& id);
  int Count() const { return static_cast<int>(ids_.size()); }
  const std::vector<int>& Ids() const { return ids_; }

 private:
  std::vector<int> ids_;
  size_t position_ = 0;
};

// Reads a '|' list column: the numbers up to the first empty element.
ShopIdList ReadShopIdList(std::string_view column);

class CShopCategory {
 public:
  virtual ~CShopCategory() = default;
  // False for an empty line or one of separators only.
  bool ParseLine(std::string_view line);

  void RewindChildren() { ChildIds.Rewind(); }
  bool NextChild(int& id) { return ChildIds.Next(id); }
  void RewindPackages() { PackageIds.Rewind(); }
  bool NextPackageId(int& id) { return PackageIds.Next(id); }
  void AddPackageId(int id) { PackageIds.Add(id); }

  int CategoryId = 0;
  std::string Name;  // at most 127 characters
  int Kind = 0;      // 199: the server names the packages
  int Number4 = 0;
  int ParentId = 0;
  int Number6 = 0;
  int Root = 0;  // 1: a zone of the shop
  ShopIdList ChildIds;
  ShopIdList PackageIds;
};

class CShopPackage {
 public:
  virtual ~CShopPackage() = default;
  bool ParseLine(std::string_view line);

  int GetProductIdCount() const { return ProductIds.Count(); }
  void RewindProductIds() { ProductIds.Rewind(); }
  bool NextProductId(int& id) { return ProductIds.Next(id); }
  void RewindPriceIds() { PriceIds.Rewind(); }
  bool NextPriceId(int& id) { return PriceIds.Next(id); }

  int CategoryId = 0;
  int Number2 = 0;
  int PackageId = 0;
  std::string Name;  // at most 511
  int Number5 = 0;
  int Price = 0;
  std::string Description;  // at most 2047
  std::string Text8;        // at most 1023
  int Number9 = 0;
  int GiftFlag = 0;  // 184: may be sent as a gift
  ShopDateTime StartTime;
  ShopDateTime EndTime;
  int Number13 = 0;
  int Number14 = 0;
  std::string Text15;         // at most 255
  std::string PriceUnitText;  // at most 63
  int Number17 = 0;
  int PackageKind = 0;  // 199: a hot package
  int Number19 = 0;
  ShopIdList ProductIds;
  std::string ItemType;  // at most 19
  int Number22 = 0;
  int OptionMode = 0;
  ShopIdList PriceIds;
  bool Flag25 = false;
  int CurrencyCode = 0;  // 508, 509 or another code
  int Number27 = 0;
};

class CShopProduct {
 public:
  virtual ~CShopProduct() = default;
  bool ParseLine(std::string_view line);

  int ProductId = 0;
  std::string Name;            // at most 127
  std::string Text3;           // at most 127
  std::string Amount;          // at most 511, read as a number when used
  std::string AmountUnitText;  // at most 63
  int Price = 0;
  int PriceId = 0;
  int Numbers8To13[6] = {};
  std::string ItemType;  // at most 19
  int AmountKind = 0;
  int Number16 = 0;
  int DurationUnit = 0;  // 172 hours, 174 minutes, 386 seconds
};

}  // namespace qx::network
