/*
 * Turns an item number into a flat copy of its row in the item table. The look-ups by section, by
 * name and for validity all end in GetItemInfo, so the number's clamping and the test for a used
 * row stand in one place.
 */
#include "framework/providers/SFDataItemCatalog.h"

#include <algorithm>
#include <cstring>

#include "world/character/ItemAttributes.h"

namespace qx::framework {

SFDataItemCatalog& SFDataItemCatalog::Instance() {
  static SFDataItemCatalog instance;
  return instance;
}

CatalogItem SFDataItemCatalog::GetItemInfo(int itemNumber) const {
  // An out-of-range number gives the nearest row, not a failure: -1 reads item 0 and 9000 reads
  // 8191, so item_index may differ from the number asked for.
  const int number = std::clamp(itemNumber, 0, kLastItem);
  const world::ITEM_ATTRIBUTE& item = world::CGMItemMng::GetInstance().GetItemAttribute(number);
  CatalogItem info;
  info.item_index = number;
  info.section = number / kIndexesPerSection;
  info.type = number % kIndexesPerSection;
  // The length is bounded by the array, so a name that fills it without a terminator is not read
  // past its end.
  info.name.assign(item.Name, strnlen(item.Name, sizeof(item.Name)));
  // A row counts as used only when it has a name.
  info.valid = !info.name.empty();
  info.width = item.CellWidth;
  info.height = item.CellHeight;
  info.kind1 = item.Kind1;
  info.kind2 = item.Kind;
  info.kind3 = item.Kind3;
  info.slot = item.Slot;
  info.require_level = item.RequireLevel;
  info.durability = item.Durability;
  info.damage_min = item.DamageMin;
  info.damage_max = item.DamageMax;
  info.defense = item.Defense;
  info.magic_defense = item.MagicDefense;
  info.magic_power = item.MagicPower;
  info.two_hand = item.TwoHand != 0;
  info.socket = item.IsSocketItem();
  info.lucky = item.IsLuckyItem();
  info.wing = item.IsWing();
  return info;
}

CatalogItem SFDataItemCatalog::GetItemInfoBySection(int section, int index) const {
  return GetItemInfo(std::min(MakeItemType(section, index), kLastItem));
}

std::string SFDataItemCatalog::GetItemName(int itemNumber) const { return GetItemInfo(itemNumber).name; }

bool SFDataItemCatalog::IsValidItem(int itemNumber) const { return GetItemInfo(itemNumber).valid; }

int SFDataItemCatalog::MakeItemType(int section, int index) {
  // Section 2 with index 5 gives 2 * 512 + 5 = 1029, which GetItemInfo splits back into 2 and 5.
  // Clamping the index keeps it from spilling into the next section: 600 becomes 511.
  return std::clamp(section, 0, kSections - 1) * kIndexesPerSection + std::clamp(index, 0, kIndexesPerSection - 1);
}

std::vector<CatalogItem> SFDataItemCatalog::GetSectionItems(int section, bool includeEmpty) const {
  const int first = std::clamp(section, 0, kSections - 1) * kIndexesPerSection;
  std::vector<CatalogItem> items;
  items.reserve(kIndexesPerSection);
  for (int index = 0; index < kIndexesPerSection; ++index) {
    CatalogItem info = GetItemInfo(first + index);
    if (info.valid || includeEmpty) items.push_back(std::move(info));
  }
  return items;
}

}  // namespace qx::framework
