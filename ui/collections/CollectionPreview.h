// The sets page's 3D preview: what a character of the hero's class wears
// to show the selected set, and the key that says when to dress it again.
#pragma once

#include <array>
#include <vector>

#include "ui/collections/CollectionStore.h"

namespace qx::ui::collections {

// Body parts 0 (head) to 5 (boots); parts 1..5 take the set's helm,
// armour, pants, gloves and boots.
inline constexpr int kCollectionPreviewParts = 6;

struct CollectionPreviewPart {
  int model = 0;      // the part's model: the piece's type + 1304, else the class default
  int itemType = -1;  // the piece worn on the part, -1 for the class default
  int level = 0;      // 0..15
  int excellent = 0;  // the low six bits
};

struct CollectionPreviewLook {
  int heroClass = 0;
  std::array<CollectionPreviewPart, kCollectionPreviewParts> parts{};
};

// The look of a set on a character of the class.
CollectionPreviewLook MakeCollectionPreviewLook(const CollectionSet& set, int heroClass);

// What the last built preview showed: a new one is built only when it changes.
struct CollectionPreviewKey {
  int setIndex = -1;
  int32_t setId = 0;
  int registered = 0;
  int heroClass = -1;
  bool operator==(const CollectionPreviewKey&) const = default;
};

// The appearance slots of the photo viewer the look fills (helm .. boots
// are slots 2..6); every other slot is left empty.
std::vector<int> CollectionPreviewItems(const CollectionPreviewLook& look);

}  // namespace qx::ui::collections
