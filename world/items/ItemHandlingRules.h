// The item handling rules the item windows ask before they act: whether an
// item may be dropped, sold to a merchant, put into the vault, traded,
// offered in a personal shop or repaired, and whether dropping or selling it
// needs a warning because it is valuable. Each predicate answers true when
// the action is refused (or the warning applies); a null item is answered
// as each comment says. They combine fixed type lists, the item's level and
// flags, the open windows and the server's permission table.
#pragma once

#include <vector>

#include "world/items/ItemFlagProfiles.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

// The action numbers of the restricted-action table.
enum ItemAction : int {
  kItemActionPersonalShop = 0,
  kItemActionVault = 1,
  kItemActionTrade = 2,
  kItemActionDrop = 3,
  kItemActionSale = 4,
  kItemActionRepair = 5,
};

// The types the restricted-action table lists, each with its flags.
const std::vector<ItemFlagProfile>& RestrictedActionTable();
// The profile of a listed type; null for any other.
const ItemFlagProfile* FindRestrictedActionProfile(int itemType);
// For a listed type: the action's flag XOR invert XOR 1; false for any other type.
bool GetRestrictedActionFlag(const assets::ITEM& item, int action, bool invert);
// The fixed list of items no window may take.
bool IsFixedRestrictedItem(int itemType);
// The inventory window's own special types (6784..6790, 6833..6835, 7132).
bool IsInventorySpecialType(int itemType);

// Whether a window of the window system is open; the drop rule asks it for
// the mix (9), vault (8), trade (7) and NPC shop (12) windows. The window
// floor registers it; unset, no window counts as open.
using ItemRuleWindowQuery = bool (*)(int windowId);
void SetItemRuleWindowQuery(ItemRuleWindowQuery query);

// Refused on the ground (inventory; text 1915). Null: false.
bool IsDropBan(const assets::ITEM* item);
// Dropping is refused (text 269) and a sale asks for a confirmation. Null: false.
bool IsHighValueItem(const assets::ITEM* item);
// Refused in a personal shop (and shown without a shop price). Null: false.
bool IsPersonalShopBan(const assets::ITEM* item);
// Cannot be repaired. Null: true.
bool IsRepairBan(const assets::ITEM* item);
// A merchant will not buy it. Null: true.
bool IsSellingBan(const assets::ITEM* item);
// The vault refuses it. Null: true.
bool IsStoreBan(const assets::ITEM* item);
// The trade window refuses it (text 494). Null: true.
bool IsTradeBan(const assets::ITEM* item);

}  // namespace qx::world
