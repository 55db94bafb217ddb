// The action flag profiles that the restricted-action table of the item
// handling rules is made of: an item type and six action flags (0 personal
// shop, 1 vault, 2 trade, 3 drop, 4 sale, 5 repair), set by a profile number.
#pragma once

#include <array>

namespace qx::world {

inline constexpr int kItemActionCount = 6;

struct ItemFlagProfile {
  int itemType = 0;
  std::array<bool, kItemActionCount> flags{};
};

// Profile 0 sets flags 1 and 2, profile 1 flag 4, profile 2 flag 0; any other
// profile sets none.
ItemFlagProfile MakeItemFlagProfile(int itemType, int profile);

}  // namespace qx::world
