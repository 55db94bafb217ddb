// The prices of the personal shops: one list for the own shop (window kind
// 1) and one for the browsed shop (kind 2), by shop position (normally
// 214..245). Each list is reached through a slot that may be empty; the
// shop windows (or the boot, until they exist) register them.
#pragma once

#include <cstdint>
#include <map>

namespace qx::network {

struct PersonalShopPrice {
  int32_t zen = 0;
  uint8_t kind = 0;
  uint16_t jewels[3] = {};
  // Priced at all: zen above 0 or a jewel count above 0.
  bool HasPrice() const { return zen > 0 || jewels[0] > 0 || jewels[1] > 0 || jewels[2] > 0; }
  bool operator==(const PersonalShopPrice&) const = default;
};

class PersonalShopPriceList {
 public:
  // Replaces any entry of the same position.
  void Set(int position, const PersonalShopPrice& price);
  void Erase(int position) { prices_.erase(position); }
  void Clear() { prices_.clear(); }
  // Null when the position has no entry.
  const PersonalShopPrice* Find(int position) const;
  const std::map<int, PersonalShopPrice>& Entries() const { return prices_; }

 private:
  std::map<int, PersonalShopPrice> prices_;
};

inline constexpr int kOwnShopPriceList = 1;
inline constexpr int kBrowsedShopPriceList = 2;

// The list of window kind 1 or 2; null when none is registered (or another kind).
PersonalShopPriceList* GetPersonalShopPriceList(int kind);
// Registers the list of kind 1 or 2 (not owned); null empties the slot.
void SetPersonalShopPriceList(int kind, PersonalShopPriceList* list);
// Erases the entry of a position from the list of kind 1 or 2; other kinds do nothing.
void ErasePersonalShopPrice(int position, int kind);
// Writes the price of a position into the list of kind 1 or 2, replacing any
// entry there; other kinds, or a kind without a list, write nothing.
void SetPersonalShopItemPrice(int position, uint8_t option, int32_t zen, uint16_t amount2, uint16_t amount3,
                              uint16_t amount4, int kind);

}  // namespace qx::network
