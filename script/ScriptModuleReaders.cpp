/*
 * Each typed reader takes a stored value off the Lua stack as a C++ value and pushes that back, so
 * a script gets one fixed type whatever the store holds.
 */
#include "script/ScriptModuleReaders.h"

#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

int ReturnStoreText(lua_State* L, CNewUIScriptWindowManager& manager, const char* key, const std::string& fallback) {
  manager.GetData(key).Push(L);
  // Held in a C++ string, so popping the stored value cannot invalidate the text.
  const std::string text = ScriptValueToString(L, -1, fallback);
  lua_pop(L, 1);
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

int ReturnStoreInteger(lua_State* L, CNewUIScriptWindowManager& manager, const char* key, int32_t fallback) {
  manager.GetData(key).Push(L);
  const int32_t value = ScriptValueToInt(L, -1, fallback);
  lua_pop(L, 1);
  lua_pushinteger(L, value);
  return 1;
}

int ReturnStoreBool(lua_State* L, CNewUIScriptWindowManager& manager, const char* key) {
  manager.GetData(key).Push(L);
  const bool value = ScriptValueToBool(L, -1, false);
  lua_pop(L, 1);
  lua_pushboolean(L, value ? 1 : 0);
  return 1;
}

int ReturnStoreValue(lua_State* L, CNewUIScriptWindowManager& manager, const char* key) {
  manager.GetData(key).Push(L);
  return 1;
}

int StoreFirstArgument(lua_State* L, CNewUIScriptWindowManager& manager, const char* key) {
  // Leaves exactly one slot: extra arguments are dropped and a missing one becomes nil, so index 1
  // is valid.
  lua_settop(L, 1);
  manager.SetData(key, 1);
  return 0;
}

}  // namespace qx::script
