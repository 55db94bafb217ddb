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

// Takes the section first, then the index within it, and returns the combined item type.
int ItemsMakeIndexBody(lua_State* L) {
  lua_pushinteger(L, Catalog::MakeItemType(ArgInt(L, 1, "section"), ArgInt(L, 2, "index")));
  return 1;
}

constexpr const char* kNoMatchingItemsForm =
    "sol: no matching function call takes this number of arguments and the specified types";

// Tests the actual Lua type, because lua_isnumber would also accept a numeric string such as "12".
bool IsNumberArgument(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }

// (index) or (section, type); any other arguments are refused.
int ItemsGetInfoBody(lua_State* L) {
  // An explicit nil counts as an argument, so get_info(5, nil) has a count of 2 and is refused,
  // while get_info(5) is accepted.
  const int count = lua_gettop(L);
  if (count == 1 && IsNumberArgument(L, 1))
    MakeCatalogItemTable(L, Catalog::Instance().GetItemInfo(ArgInt(L, 1, "item")));
  else if (count == 2 && IsNumberArgument(L, 1) && IsNumberArgument(L, 2))
    MakeCatalogItemTable(L, Catalog::Instance().GetItemInfoBySection(ArgInt(L, 1, "section"), ArgInt(L, 2, "index")));
  else
    throw ScriptError(kNoMatchingItemsForm);
  return 1;
}

// (section) or (section, include_invalid as a boolean).
int ItemsSectionItemsBody(lua_State* L) {
  const int count = lua_gettop(L);
  // The second argument must be a real boolean when given; nil or a number such as 1 is refused
  // rather than read by truthiness.
  if (!((count == 1 && IsNumberArgument(L, 1)) ||
        (count == 2 && IsNumberArgument(L, 1) && lua_type(L, 2) == LUA_TBOOLEAN)))
    throw ScriptError(kNoMatchingItemsForm);
  MakeCatalogItemList(L, Catalog::Instance().GetSectionItems(ArgInt(L, 1, "section"), ArgBool(L, 2)));
  return 1;
}

int ItemsGetNameBody(lua_State* L) {
  // Unlike get_info, this makes no check of the argument count; only the first argument is read.
  const std::string name = Catalog::Instance().GetItemName(ArgInt(L, 1, "item"));
  lua_pushlstring(L, name.data(), name.size());
  return 1;
}

int ItemsIsValidBody(lua_State* L) {
  lua_pushboolean(L, Catalog::Instance().IsValidItem(ArgInt(L, 1, "item")) ? 1 : 0);
  return 1;
}

// The last section and the last index within one, as the look-ups clamp them.
int ItemsMaxSectionBody(lua_State* L) {
  // An inclusive bound: a script visiting the sections runs from 0 up to and including this value.
  lua_pushinteger(L, Catalog::kSections - 1);
  return 1;
}

// Inclusive as well, and the same for all sections, since it comes from one constant and takes no
// section argument.
int ItemsMaxTypeBody(lua_State* L) {
  lua_pushinteger(L, Catalog::kIndexesPerSection - 1);
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::RegisterItemsModule() {
  RegisterModule("package.data.items", [this](lua_State* L, int table) {
    // The bodies are registered through Guarded rather than bare, since some throw ScriptError, a
    // C++ exception. A new function belongs here in the same form, with the manager passed along.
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
