// The gem table of the gem mix: ten kinds of gem, each a single item and a
// bundle item of 10, 20 or 30 of them (the bundle's level 0, 1 or 2). The
// pick-up choice, the price calculator, the item windows and the mix state
// ask it which item is which gem or bundle.
#pragma once

#include <cstdint>

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

inline constexpr int kGemKinds = 10;

// Flags of GetGemBundleIndex: bit 0 stops after the single gems, bit 1 skips them.
inline constexpr int kGemSinglesOnly = 1;
inline constexpr int kGemBundlesOnly = 2;

// The gem index of an item type (or of a model number when isModel): even
// for a single gem, odd for a bundle; -1 when the item is neither.
int GetGemBundleIndex(int number, int flags, bool isModel);
// The name text of a gem index (both indices of a kind share it); -1 outside 0..19.
int GetGemNameTextId(int gemIndex);
// Gems per bundle for the size codes 0, 1, 2; -1 otherwise.
int GetBundleGemCount(int sizeCode);
// The single item type and bundle item type of a kind 0..9; -1 outside.
int GemSingleType(int kind);
int GemBundleType(int kind);
// The price value of a bundle: (level + 1) × its kind's value, the level
// held to 0..2; 0 for any other item.
int64_t GetGemBundleValue(const assets::ITEM& item);
// The same from a bundle's gem index (odd) and level.
int64_t GemBundleValueOf(int gemIndex, int level);

}  // namespace qx::world
