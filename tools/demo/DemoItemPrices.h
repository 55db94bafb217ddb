// The demo server's item prices: the client's own price rules over the
// sample folder's item table, kept here apart from the client's table, so
// that what the smith asks and pays is the amount the client's tooltip shows.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "world/character/ItemAttributes.h"

namespace qx::demo {

class DemoItemPrices {
 public:
  // The sample item table (test::SampleItemTableRows).
  DemoItemPrices();

  // The full price a shop asks for the item.
  uint32_t Asked(const test::ItemBytes12& item) const;
  // The sell price a shop pays for it: a third of the full price, less its wear.
  uint32_t Paid(const test::ItemBytes12& item) const;
  // The wares with each one's asked price.
  std::vector<test::NpcShopWare> Priced(std::vector<test::NpcShopWare> wares) const;

 private:
  uint32_t Price(const test::ItemBytes12& item, int mode) const;

  std::map<int, world::ITEM_ATTRIBUTE> table_;
  world::ITEM_ATTRIBUTE none_;
};

}  // namespace qx::demo
