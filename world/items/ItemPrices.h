// The money value of one item: what an NPC shop asks, what it pays back and
// the value shown in tooltips. The server decides the real trade.
#pragma once

#include <cstdint>

#include "world/character/ItemAttributes.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

enum ItemPriceMode {
  kPriceFull = 0,     // shops, mix windows, sphere prices
  kPriceSell = 1,     // a third of the full price, minus wear
  kPriceShown = 2,    // a third of the rounded full price, without wear
};

// x / 100 × 100 from 1000, x / 10 × 10 from 100, else x.
int64_t RoundItemPrice(int64_t x);
// 0 for an empty item; all bits for the pet items 6660 and 6661 without their hand part.
uint32_t CalculateItemPrice(const assets::ITEM& item, int mode);
// The same from the item's table record and maximum durability as the caller
// gives them (one who keeps an item table of its own, as a server does); the
// item services still answer the sockets, gem bundles and pet parts.
uint32_t CalculateItemPrice(const assets::ITEM& item, const ITEM_ATTRIBUTE& attr, int maxDurability, int mode);

}  // namespace qx::world
