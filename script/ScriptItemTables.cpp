/*
 * Copies item records into Lua tables, leaving one new table on top of the stack per call.
 * Equipment goes through PushEquippedItem for occupied slots only, while catalogue lists are built
 * by calling MakeCatalogItemTable per entry. Both list builders number their results from 1 with a
 * counter of their own.
 */
#include "script/ScriptItemTables.h"

#include <algorithm>
#include <string>

#include "assets/CharacterAttribute.h"
#include "assets/InventoryItem.h"
#include "framework/providers/SFDataItemCatalog.h"
#include "script/ScriptTableFields.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutText;

namespace {

constexpr const char* kUnnamedCatalogItem = "Item sem nome";

void PushEquippedItem(lua_State* L, int slot, const assets::ITEM& item) {
  lua_createtable(L, 0, 10);
  PutInteger(L, "slot", slot);
  PutInteger(L, "type", item.Type);
  // Takes bits 3 to 6 of the raw value, giving 0 to 15: a raw 200 is shifted to 25 and masked to
  // 9.
  PutInteger(L, "level", (item.Level >> 3) & 15);
  PutInteger(L, "level_raw", item.Level);
  PutInteger(L, "durability", item.Durability);
  PutInteger(L, "option1", item.ExcellentOption);
  PutInteger(L, "ext_option", item.AncientOption);
  PutBool(L, "two_hand", item.TwoHand != 0);
  PutInteger(L, "part", item.Part);
  PutInteger(L, "class", item.Class);
}

}  // namespace

void MakeEquipmentTable(lua_State* L, const assets::ITEM* items, int count) {
  lua_newtable(L);
  if (items == nullptr) return;
  // A negative count becomes 0, and a large one cannot read past the hero's slots.
  count = std::clamp(count, 0, assets::kHeroEquipmentSlots);
  lua_Integer position = 0;
  for (int slot = 0; slot < count; ++slot) {
    // Only a negative type marks an empty slot; type 0 is a real item.
    if (items[slot].Type < 0) continue;
    PushEquippedItem(L, slot, items[slot]);
    // Counting apart from the slot avoids holes: items in slots 0 and 5 land at keys 1 and 2, and
    // the slot field keeps the real number.
    lua_rawseti(L, -2, ++position);
  }
}

void MakeCatalogItemTable(lua_State* L, const framework::CatalogItem& item) {
  const std::string text = std::to_string(item.section) + ":" + std::to_string(item.type) + "  " +
                           (item.valid ? item.name : std::string(kUnnamedCatalogItem));
  lua_createtable(L, 0, 28);
  // Four names for the same number, so scripts may read whichever they use.
  for (const char* key : {"id", "value", "index", "type"}) PutInteger(L, key, item.type);
  PutInteger(L, "item_index", item.item_index);
  PutInteger(L, "section", item.section);
  PutBool(L, "valid", item.valid);
  // An invalid entry has an empty name, though its text and display_name carry the placeholder.
  PutText(L, "name", item.valid ? item.name : std::string());
  PutText(L, "text", text);
  PutText(L, "display_name", text);
  PutInteger(L, "width", item.width);
  PutInteger(L, "height", item.height);
  PutInteger(L, "kind1", item.kind1);
  PutInteger(L, "kind2", item.kind2);
  PutInteger(L, "kind3", item.kind3);
  PutInteger(L, "slot", item.slot);
  PutInteger(L, "require_level", item.require_level);
  PutInteger(L, "durability", item.durability);
  PutInteger(L, "damage_min", item.damage_min);
  PutInteger(L, "damage_max", item.damage_max);
  PutInteger(L, "defense", item.defense);
  PutInteger(L, "magic_defense", item.magic_defense);
  PutInteger(L, "magic_power", item.magic_power);
  PutBool(L, "two_hand", item.two_hand);
  PutBool(L, "socket", item.socket);
  PutBool(L, "lucky", item.lucky);
  PutBool(L, "wing", item.wing);
}

void MakeCatalogItemList(lua_State* L, const std::vector<framework::CatalogItem>& items) {
  // The cap bounds only the space reserved up front; a longer list still grows as entries are
  // added.
  lua_createtable(L, static_cast<int>(std::min<size_t>(items.size(), 1u << 20)), 0);
  lua_Integer position = 0;
  for (const framework::CatalogItem& item : items) {
    MakeCatalogItemTable(L, item);
    lua_rawseti(L, -2, ++position);
  }
}

}  // namespace qx::script
