// The fixed data of the item system that item conversion reads: the custom
// option entries of group-12 items with their rows, and the item categories.
// Only the rows and categories the conversion needs are known here; the rest
// are a deployment's data.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::world {

struct CustomOptionEntry {
  int32_t itemType;
  int32_t values[7];  // read by the item managers of the game systems
  int32_t firstRow;
  int32_t rowCount;
};

struct CustomOptionRow {
  int32_t kind;  // 1 fixed, 2 scaled by the add-option level (one applies), 4..6 picked by excellent bits
  int32_t code;
  int32_t value;
  int32_t requiredSkill;
  int32_t requiredLuck;
  int32_t requiredAddLevel;
  int32_t excellentMask;  // -1 any
};

struct ItemCategoryPair {
  int32_t itemType;
  int32_t category;
};

// Sorted by item type.
extern const CustomOptionEntry kCustomOptionTable[];
extern const size_t kCustomOptionTableSize;
extern const CustomOptionRow kCustomOptionRows[];
extern const size_t kCustomOptionRowCount;
extern const ItemCategoryPair kItemCategoryTable[];
extern const size_t kItemCategoryTableSize;

// Binary search of the custom option entries; null when the type has none.
const CustomOptionEntry* FindCustomOptionEntry(int itemType);
// The category of an item type; a type that is not listed is its own.
int GetItemCategory(int itemType);

}  // namespace qx::world
