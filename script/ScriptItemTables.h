// The item records scripts read as plain tables: the hero's equipped items
// (one table per occupied slot, in slot order) and the item catalogue's
// entries. Every call builds fresh tables; nothing is cached.
#pragma once

#include <vector>

#include "script/LuaState.h"

namespace qx::assets {
struct ITEM;
}
namespace qx::framework {
struct CatalogItem;
}

namespace qx::script {

// Pushes a dense list of the occupied slots among the first `count` records
// (slot numbers 0..count-1, at most 22); empty for a null pointer.
void MakeEquipmentTable(lua_State* L, const assets::ITEM* items, int count);
// Pushes one catalogue entry's table.
void MakeCatalogItemTable(lua_State* L, const framework::CatalogItem& item);
// Pushes the entries' tables at 1..n in the given order.
void MakeCatalogItemList(lua_State* L, const std::vector<framework::CatalogItem>& items);

}  // namespace qx::script
