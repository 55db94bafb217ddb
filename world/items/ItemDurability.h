// The item rules around durability and money the item windows share: the
// maximum durability of an item (the durability byte is also the count of a
// pile) and the colour a money amount is printed in.
#pragma once

#include <cstdint>

#include "world/character/ItemAttributes.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

// 0..255: the base durability plus the level and option bonuses, or the
// pile size of the stackable types, or 1 for items that hold one piece.
int GetItemMaxDurability(const assets::ITEM& item, const ITEM_ATTRIBUTE& attribute, int level);
// 0xAABBGGRR: red from 10,000,000, orange from 1,000,000, green from
// 100,000, pale gold below.
uint32_t GetPriceColor(uint64_t amount);

}  // namespace qx::world
