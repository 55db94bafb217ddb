// The price options of a package as the shop window lists them, and one
// line of the shop storage ("Meu Baú") with the texts built from the
// catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/ShopCatalogueRecords.h"

namespace qx::ui {

struct ShopOptionRow {
  int32_t PriceId = 0;
  int32_t ItemType = 0;
  std::string Name;
  std::string PriceText;
  std::string PeriodText;
  int32_t Quantity = -1;
};

// One row per price id of the package's first product (option mode 2 or
// more), else one row of the package itself.
std::vector<ShopOptionRow> BuildOptionRows(const network::CShopPackage& package);

struct IGS_StorageItem {
  uint32_t StorageKey1 = 0;
  uint32_t StorageKey2 = 0;
  uint32_t StorageKey3 = 0;
  uint32_t ProductId = 0;
  uint32_t PriceId = 0;
  int32_t Quantity = 1;
  uint16_t ItemType = 0xFFFF;
  std::string Name;
  std::string QuantityText;
  std::string PeriodText;
  std::string Sender;   // at most 10 characters
  std::string Message;  // at most 199 characters
  char TypeLetter = 0;
};

struct ShopStorageLineInput {
  uint32_t key1 = 0, key2 = 0, key3 = 0;
  uint32_t productId = 0;
  int64_t priceId = 0;
  int64_t cashAmount = 0;
  char typeLetter = 0;
  std::string sender;
  std::string message;
};

// The storage line of an answer: a cash line ('C'/'c') names its amount, a
// product line ('P'/'p') its product's name, quantity and period. False
// (nothing to add) for another letter or a product line without a price id
// whose product has no name.
bool MakeStorageItem(const ShopStorageLineInput& in, IGS_StorageItem& out);

}  // namespace qx::ui
