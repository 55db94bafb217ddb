// The server's item price list: prices that replace the client's own price
// of particular items (by type, level and excellent bits, optionally for one
// inventory slot), each with the currency it is paid in. The list answer
// replaces it whole; the item tooltip looks items up in it.
#pragma once

#include <cstdint>
#include <vector>

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

// One entry, 12 bytes on the wire (little-endian): type, level, excellent
// bits, slot, currency kind (1, 2, 3; any other value zen), price.
struct ShopPriceEntry {
  int32_t type = 0;
  uint8_t level = 0;
  uint8_t excellent = 0;
  uint8_t slot = 0;
  uint8_t currency = 0;
  int32_t price = 0;
};
inline constexpr int kShopPriceEntrySize = 12;

class ShopPriceList {
 public:
  static ShopPriceList& Instance();
  void Clear() { entries_.clear(); }
  void Add(const ShopPriceEntry& entry) { entries_.push_back(entry); }
  // The price of the item (its type, level and the low six excellent bits);
  // with a slot of 0 or more an entry for that slot wins. 0 when none
  // matches (currency untouched).
  int32_t Find(const assets::ITEM& item, int& currency, int slot) const;
  const std::vector<ShopPriceEntry>& Entries() const { return entries_; }

 private:
  std::vector<ShopPriceEntry> entries_;
};

}  // namespace qx::world
