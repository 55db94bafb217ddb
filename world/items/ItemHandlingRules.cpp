/*
 * Decides for one item whether an action is refused or needs a warning. The predicates are ordered
 * chains of early returns: the first rule that matches gives the answer, so moving a check changes
 * the result for types that several lists hold. They draw on literal type ranges, on the
 * restricted-action table built at first use, and on the server's permission entries, which the
 * drop, sale, vault and trade rules read. The drop rule also asks the registered window query.
 */
#include "world/items/ItemHandlingRules.h"

#include <initializer_list>

#include "world/JewelOfAction.h"
#include "world/items/ChangeRingManager.h"
#include "world/items/ItemClassification.h"
#include "world/items/ItemPermissionTable.h"

namespace qx::world {

namespace {

struct HandlingTypeRange {
  int first, last;
};

// Both ends of a range are inclusive, so {6732, 6732} holds one type; the ranges may overlap and
// stand in any order.
bool HandlingRangesHold(int type, std::initializer_list<HandlingTypeRange> ranges) {
  for (const HandlingTypeRange& r : ranges)
    if (type >= r.first && type <= r.last) return true;
  return false;
}

ItemRuleWindowQuery g_itemRuleWindowQuery = nullptr;

bool HandlingWindowOpen(int id) { return g_itemRuleWindowQuery != nullptr && g_itemRuleWindowQuery(id); }

bool HandlingPermission(int type, ItemMovePermission& out) { return ItemMovePermissions::Instance().Find(type, out); }

// Items that a time limit or a special status lets through several rules.
bool IsHandlingPassItem(int type) { return HandlingRangesHold(type, {{6720, 6721}, {6732, 6732}, {6736, 6736}, {6778, 6779}}); }

}  // namespace

const std::vector<ItemFlagProfile>& RestrictedActionTable() {
  // Built on the first call and never changed afterwards, so the pointers
  // FindRestrictedActionProfile hands out stay valid.
  static const std::vector<ItemFlagProfile> table = [] {
    std::vector<ItemFlagProfile> t;
    for (int type = 6791; type <= 6802; ++type) t.push_back(MakeItemFlagProfile(type, 0));
    t.push_back(MakeItemFlagProfile(7328, 0));
    t.push_back(MakeItemFlagProfile(7329, 0));
    return t;
  }();
  return table;
}

const ItemFlagProfile* FindRestrictedActionProfile(int itemType) {
  for (const ItemFlagProfile& p : RestrictedActionTable())
    if (p.itemType == itemType) return &p;
  return nullptr;
}

// With invert false the answer is the opposite of the stored flag, so a set flag means the action
// is allowed. Type 6791 has profile 0: vault is set and gives false (not refused), drop is clear
// and gives true (refused). The range check keeps the array index valid.
bool GetRestrictedActionFlag(const assets::ITEM& item, int action, bool invert) {
  if (action < 0 || action >= kItemActionCount) return false;
  const ItemFlagProfile* profile = FindRestrictedActionProfile(item.Type);
  return profile != nullptr && (profile->flags[static_cast<size_t>(action)] ^ invert ^ true);
}

bool IsFixedRestrictedItem(int type) {
  return HandlingRangesHold(type, {{6274, 6279}, {6699, 6704}, {6710, 6721}, {6725, 6726}, {6737, 6738},
                                   {6749, 6750}, {6759, 6763}, {6765, 6772}, {6777, 6777}, {6780, 6783},
                                   {7221, 7222}, {7226, 7230}, {7238, 7250}, {7259, 7266}, {7280, 7288},
                                   {7291, 7292}, {7294, 7308}, {7313, 7318}});
}

// Durability tells these items apart in the rules below: 255 makes one a high-value candidate and
// lets one without a period into a personal shop, while 254 bars it from sale.
bool IsInventorySpecialType(int type) { return HandlingRangesHold(type, {{6784, 6790}, {6833, 6835}, {7132, 7132}}); }

// The latest registration replaces the one before; passing null makes all windows count as closed
// again.
void SetItemRuleWindowQuery(ItemRuleWindowQuery query) { g_itemRuleWindowQuery = query; }

bool IsDropBan(const assets::ITEM* item) {
  if (item == nullptr) return false;
  if (HandlingWindowOpen(9) || HandlingWindowOpen(8) || HandlingWindowOpen(7) || HandlingWindowOpen(12)) return true;
  const int type = item->Type;
  if (IsInventorySpecialType(type) || item->PeriodItem != 0) return true;
  // This stands before the permission lookup, so a server entry cannot release a type of the
  // restricted-action table for dropping.
  if (GetRestrictedActionFlag(*item, kItemActionDrop, false)) return true;
  ItemMovePermission permission;
  // An entry is final in both directions: it can allow a type that the fixed lists below would
  // refuse.
  if (HandlingPermission(type, permission)) return !permission.drop;
  // These exemptions must come before the fixed list, which also holds 6720, 6721, 7222, 7291 and
  // 7292 and would refuse them.
  if (IsHandlingPassItem(type) || type == 7222 || type == 7291 || type == 7292) return false;
  if (type == 6676 && item->ItemLevel() == 0) return false;
  if (HandlingRangesHold(type, {{6753, 6754}, {7191, 7194}, {7233, 7236}, {7259, 7259}, {7264, 7264},
                                {7289, 7290}, {7319, 7324}, {7331, 7336}}))
    return true;
  return IsFixedRestrictedItem(type);
}

bool IsHighValueItem(const assets::ITEM* item) {
  if (item == nullptr) return false;
  const int type = item->Type;
  const int level = item->ItemLevel();
  // Only the low two bits count, and of their values only 1 and 2 qualify: an AncientOption of 6
  // gives 2 and makes the item a candidate, 3 or 4 does not.
  const int setKind = item->AncientOption & 3;
  const bool candidate =
      HandlingRangesHold(type, {{19, 19},     {1037, 1037}, {2066, 2066}, {2570, 2570}, {6144, 6150}, {6159, 6159},
                                {6174, 6175}, {6180, 6187}, {6193, 6194}, {6274, 6279}, {6659, 6661}, {6670, 6671},
                                {6675, 6675}, {6686, 6687}, {6690, 6693}, {6708, 6709}, {6720, 6721}, {6732, 6732},
                                {6736, 6736}, {6765, 6771}, {6778, 6779}, {7181, 7182}, {7184, 7184}, {7190, 7190},
                                {7199, 7199}, {7209, 7212}, {7280, 7281}, {7289, 7290}}) ||
      setKind == 1 || setKind == 2 || (item->ExcellentOption & 0x3F) != 0 || (level > 6 && type < 6144) ||
      (type == 6676 && level == 0) || (IsInventorySpecialType(type) && item->Durability == 255) ||
      IsGemBundle(*item) || CGMJewelOfAction::GetInstance().IsJewelOfAction(type);
  if (!candidate) return false;
  const bool limited = item->PeriodItem != 0;
  const bool expired = item->PeriodExpired != 0;
  // An item whose period is still running never gets the warning, however valuable its type.
  if (limited && !expired) return false;
  // The pass items are all in the candidate list, but they count only once their period has
  // expired; without a period they give false.
  if (IsHandlingPassItem(type)) return limited && expired;
  return true;
}

bool IsPersonalShopBan(const assets::ITEM* item) {
  if (item == nullptr) return false;
  if (item->PeriodItem != 0) return true;
  const int type = item->Type;
  const int level = item->ItemLevel();
  if (IsHandlingPassItem(type)) return false;
  // This has to precede the general refusal of the inventory special types further down, which
  // would otherwise catch durability 255 too.
  if (IsInventorySpecialType(type) && item->Durability == 255) return false;
  if (type == 6676) return level > 0;
  if (HandlingRangesHold(type, {{6675, 6675}, {6694, 6695}, {7191, 7194}, {6699, 6701}, {6753, 6754}, {6765, 6771},
                                {6773, 6776}, {7233, 7236}, {7259, 7259}, {7319, 7324}, {7331, 7336}}) ||
      (type == 7189 && level != 3) || (type == 7179 && level == 13) || IsInventorySpecialType(type) ||
      IsFixedRestrictedItem(type))
    return true;
  return GetRestrictedActionFlag(*item, kItemActionPersonalShop, false);
}

bool IsRepairBan(const assets::ITEM* item) {
  if (item == nullptr) return true;
  const int type = item->Type;
  // The last range of the list below starts at 7168 and takes in the whole upper part of the type
  // numbers, so only lower types can reach the table lookup.
  if (CChangeRingManager::IsTransformationRing(type) || IsFixedRestrictedItem(type)) return true;
  if (HandlingRangesHold(type, {{2055, 2055}, {2063, 2063}, {6151, 6163}, {6656, 6661}, {6663, 6663}, {6666, 6667},
                                {6670, 6676}, {6685, 6685}, {6688, 6694}, {6705, 6707}, {6722, 6723}, {6727, 6732},
                                {6736, 6736}, {6739, 6749}, {6762, 6762}, {6778, 6779}, {7168, 0x7FFF}}) ||
      IsInventorySpecialType(type))
    return true;
  return GetRestrictedActionFlag(*item, kItemActionRepair, false);
}

bool IsSellingBan(const assets::ITEM* item) {
  if (item == nullptr) return true;
  const int type = item->Type;
  const int level = item->ItemLevel();
  const bool limited = item->PeriodItem != 0;
  const bool expired = item->PeriodExpired != 0;
  // An expired item is refused before any list or server entry is read, so no permission can make
  // it sellable.
  if (limited && expired) return true;
  if (IsSpecialArmour(type, 0)) return true;
  if (GetRestrictedActionFlag(*item, kItemActionSale, false)) return true;
  if (IsInventorySpecialType(type) && item->Durability == 254) return true;
  ItemMovePermission permission;
  if (HandlingPermission(type, permission)) return !permission.sell;
  if (type == 7179 || type == 6675 || type == 7319 || type == 7320) return true;
  // Levels 1 and 2 are refused outright, level 0 only while its period runs; level 3 and above can
  // be sold.
  if (type == 6676) return level == 1 || level == 2 || (level == 0 && limited && !expired);
  if (type == 7188) return level >= 1 && level <= 5;
  return false;
}

bool IsStoreBan(const assets::ITEM* item) {
  if (item == nullptr || item->PeriodItem != 0) return true;
  const int type = item->Type;
  const int level = item->ItemLevel();
  // A server entry decides for every type, as it does for a drop.
  ItemMovePermission permission;
  if (HandlingPermission(type, permission)) return !permission.vault;
  if (HandlingRangesHold(type, {{6675, 6675}, {6699, 6701}, {6749, 6750}, {7191, 7194}, {7233, 7236}, {7319, 7324},
                                {7331, 7336}}) ||
      (type == 7189 && level != 3) || (type == 7179 && level == 13) || (type == 6676 && level > 0) ||
      (type == 6726 && item->Durability == 1) || (IsInventorySpecialType(type) && item->Durability == 254))
    return true;
  // The types now in the table have their vault flag set, so this lets them in; a row without that
  // flag would be refused here.
  return GetRestrictedActionFlag(*item, kItemActionVault, false);
}

bool IsTradeBan(const assets::ITEM* item) {
  if (item == nullptr || item->PeriodItem != 0) return true;
  // A server entry decides for every type, as it does for a drop.
  ItemMovePermission permission;
  // Without a server entry, an item that has no period may be traded; the fixed lists and the
  // restricted-action table play no part here.
  if (HandlingPermission(item->Type, permission)) return !permission.trade;
  return false;
}

}  // namespace qx::world
