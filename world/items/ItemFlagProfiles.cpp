/*
 * Builds one row of the restricted-action table; profile 0, the one RestrictedActionTable uses,
 * sets vault and trade and leaves the other four flags clear.
 */
#include "world/items/ItemFlagProfiles.h"

namespace qx::world {

ItemFlagProfile MakeItemFlagProfile(int itemType, int profile) {
  ItemFlagProfile record;
  record.itemType = itemType;
  switch (profile) {
    case 0:
      record.flags[1] = true;
      record.flags[2] = true;
      break;
    case 1: record.flags[4] = true; break;
    case 2: record.flags[0] = true; break;
    default: break;
  }
  return record;
}

}  // namespace qx::world
