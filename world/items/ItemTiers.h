// The built-in tier (1..5) of the standard weapons and armour: a listed
// table for groups 0..11, the wider tier of groups 0..5 and the tier the
// item tooltip's tier line shows. The item grade of the custom options and
// the character selection read them too.
#pragma once

namespace qx::world {

// The listed tier of an item type; -1 for an unlisted type and for types
// above 6143.
int GetListedItemTier(int type);
// The listed tier, else the group rule of groups 0..5; 0 when none applies.
int GetItemTier(int type);
// The tier the tooltip's tier line takes: GetItemTier for groups 0..5, the
// listed tier or the index rule for groups 6..11, 0 for the others.
int GetTierLineTier(int type);

}  // namespace qx::world
