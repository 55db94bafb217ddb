/*
 * Holds constant tables and finds their records by item type with a binary search. The search
 * works only while both keyed tables stay in ascending type order.
 */
#include "world/items/CustomItemOptions.h"

#include <algorithm>
#include <iterator>

namespace qx::world {

// Entry 6324's own rows (5..8) are a deployment's data: it is listed with
// its values and no rows.
const CustomOptionEntry kCustomOptionTable[] = {
    {6173, {0, 0, 0, 0, 0, 0, 0}, 0, 5},
    {6324, {0, 55, 1, 43, 2, 0, 0}, 5, 0},
};
const size_t kCustomOptionTableSize = std::size(kCustomOptionTable);

// Entries refer to these rows by position: 6173 has first row 0 and count 5, so it owns rows 0..4.
// A row inserted earlier shifts the indices of those after it.
const CustomOptionRow kCustomOptionRows[] = {
    // 6173
    {1, 84, 5, -1, 1, -1, -1},
    {2, 80, 4, -1, -1, 1, 16},
    {2, 85, 1, -1, -1, 1, -1},
    {4, 102, 3, -1, -1, -1, 1},
    {5, 110, 5, -1, -1, -1, 2},
};
const size_t kCustomOptionRowCount = std::size(kCustomOptionRows);

const ItemCategoryPair kItemCategoryTable[] = {
    {2607, 2580}, {2617, 2580}, {2618, 2580}, {2619, 2580}, {2620, 2580}, {2623, 2580}, {2626, 2580},
    {2657, 2580}, {2661, 2580}, {2666, 2580}, {2706, 2580}, {2713, 2580}, {2722, 2580},
};
const size_t kItemCategoryTableSize = std::size(kItemCategoryTable);

const CustomOptionEntry* FindCustomOptionEntry(int itemType) {
  const CustomOptionEntry* end = kCustomOptionTable + kCustomOptionTableSize;
  const CustomOptionEntry* it = std::lower_bound(
      kCustomOptionTable, end, itemType, [](const CustomOptionEntry& e, int type) { return e.itemType < type; });
  // The search stops at the first type not below the one asked for, so equality must be checked:
  // 6200 lands on 6324 and gives null.
  return it != end && it->itemType == itemType ? it : nullptr;
}

int GetItemCategory(int itemType) {
  const ItemCategoryPair* end = kItemCategoryTable + kItemCategoryTableSize;
  const ItemCategoryPair* it = std::lower_bound(
      kItemCategoryTable, end, itemType, [](const ItemCategoryPair& p, int type) { return p.itemType < type; });
  return it != end && it->itemType == itemType ? it->category : itemType;
}

}  // namespace qx::world
