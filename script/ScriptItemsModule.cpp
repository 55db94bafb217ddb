// "package.data.items": the item catalogue by code or by section, as the
// catalogue tables scripts read.
#include <string>

#include "framework/providers/SFDataItemCatalog.h"
#include "script/ScriptItemTables.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

using Catalog = framework::SFDataItemCatalog;

int ItemsMakeIndexBody(lua_State* L) {
  lua_pushinteger(L, Catalog::MakeItemType(ArgInt(L, 1), ArgInt(L, 2)));
  return 1;
}

int ItemsGetInfoBody(lua_State* L) {
  MakeCatalogItemTable(L, Catalog::Instance().GetItemInfo(ArgInt(L, 1)));
  return 1;
}

int ItemsSectionItemsBody(lua_State* L) {
  MakeCatalogItemList(L, Catalog::Instance().GetSectionItems(ArgInt(L, 1), ArgBool(L, 2)));
  return 1;
}

int ItemsGetNameBody(lua_State* L) {
  const std::string name = Catalog::Instance().GetItemName(ArgInt(L, 1));
  lua_pushlstring(L, name.data(), name.size());
  return 1;
}

int ItemsIsValidBody(lua_State* L) {
  lua_pushboolean(L, Catalog::Instance().IsValidItem(ArgInt(L, 1)) ? 1 : 0);
  return 1;
}

// The last section and the last index within one, as the look-ups clamp them.
int ItemsMaxSectionBody(lua_State* L) {
  lua_pushinteger(L, Catalog::kSections - 1);
  return 1;
}

int ItemsMaxTypeBody(lua_State* L) {
  lua_pushinteger(L, Catalog::kIndexesPerSection - 1);
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::RegisterItemsModule() {
  RegisterModule("package.data.items", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "make_index", Guarded<ItemsMakeIndexBody>, this);
    SetManagerFunction(L, table, "get_info", Guarded<ItemsGetInfoBody>, this);
    SetManagerFunction(L, table, "get_section_items", Guarded<ItemsSectionItemsBody>, this);
    SetManagerFunction(L, table, "get_name", Guarded<ItemsGetNameBody>, this);
    SetManagerFunction(L, table, "is_valid", Guarded<ItemsIsValidBody>, this);
    SetManagerFunction(L, table, "max_section", Guarded<ItemsMaxSectionBody>, this);
    SetManagerFunction(L, table, "max_type", Guarded<ItemsMaxTypeBody>, this);
  });
}

}  // namespace qx::script
