/*
 * Computes the largest durability an item can have and picks a text colour for a price. Durability
 * is settled by a chain of special cases, from fixed types to stackable ones, and only what is
 * left gets the level and option additions.
 */
#include "world/items/ItemDurability.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "assets/InventoryItem.h"
#include "world/items/ItemStackTable.h"

namespace qx::world {

namespace {

bool DurabilityTypeIn(int type, std::initializer_list<int> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// What each item level adds to the base durability.
constexpr std::array<int, 16> kDurabilityLevelBonus = {0, 1, 2, 3, 4, 6, 8, 10, 12, 14, 17, 21, 26, 32, 39, 47};

// Red sits in the lowest byte and alpha is fully opaque: 255, 150, 0 packs to 0xFF0096FF.
constexpr uint32_t PackPriceColor(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16 | 0xFF000000u; }

}  // namespace

int GetItemMaxDurability(const assets::ITEM& item, const ITEM_ATTRIBUTE& attribute, int level) {
  const int type = item.Type;
  if (type == 6288 || type == 6290 || attribute.Kind == 43) return attribute.Durability;
  if (DurabilityTypeIn(type, {7189, 7197, 7268, 7383})) return 1;
  const StackableItemRule* stack = ItemStackTable::FindByType(type, level);
  const int m = stack != nullptr ? std::max(0, static_cast<int>(stack->maxCount)) : 0;
  // For these types the stack limit serves as the maximum durability, at least 1 and at most 255.
  if ((type >= 7168 && type <= 7174) || (type >= 7203 && type <= 7208) || type == 7238 || type == 7239 ||
      type == 7301)
    return std::min(255, m > 0 ? m : 1);
  // Of the remaining stackable types, only 2055 and 2063 use their stack limit; the others get 1.
  if (m > 0) return type == 2055 || type == 2063 ? std::min(255, m) : 1;
  if (DurabilityTypeIn(type, {6674, 6685, 6707, 7187, 7270, 7277, 7278})) return 1;
  // The level is clamped to keep the index inside the table. Base 50 at level 9 gives 64, then 84
  // with an ancient option or 79 with only excellent ones.
  int value = attribute.Durability + kDurabilityLevelBonus[static_cast<size_t>(std::clamp(level, 0, 15))];
  const bool noOptionBonus = DurabilityTypeIn(type, {19, 1037, 2066, 2570, 2596}) || attribute.Slot == 7;
  if (!noOptionBonus) {
    if ((item.AncientOption & 3) != 0)
      value += 20;
    else if ((item.ExcellentOption & 0x3F) != 0)
      value += 15;
  }
  return std::min(255, value);
}

uint32_t GetPriceColor(uint64_t amount) {
  // Tested from the highest limit down, since a large amount also meets the lower ones.
  if (amount >= 10000000u) return PackPriceColor(255, 0, 0);
  if (amount >= 1000000u) return PackPriceColor(255, 150, 0);
  if (amount >= 100000u) return PackPriceColor(0, 201, 24);
  return PackPriceColor(255, 220, 150);
}

}  // namespace qx::world
