// The data store: one Lua table, reached by scripts only through the
// "package.binding" module.
#include "script/DescriptorReaders.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

// Looks the key up raw, so no metamethod of the store table runs. An empty ref means no store, an
// empty key or a nil value; a stored false still comes back as a value.
LuaRef CNewUIScriptWindowManager::GetData(const std::string& key) {
  lua_State* L = Lua();
  if (dataStore_.Empty() || key.empty()) return {};
  dataStore_.Push(L);
  lua_pushlstring(L, key.data(), key.size());
  lua_rawget(L, -2);
  LuaRef value = lua_isnil(L, -1) ? LuaRef() : LuaRef::FromTop(L);
  // A nil leaves both the store table and the value to drop; otherwise the ref has already taken
  // the value and only the table remains.
  lua_settop(L, lua_gettop(L) - (value.Empty() ? 2 : 1));
  return value;
}

std::string CNewUIScriptWindowManager::GetDataString(const std::string& key, const std::string& fallback) {
  lua_State* L = Lua();
  const LuaRef value = GetData(key);
  // An empty ref must push a value too, because the pop below takes one in either case.
  value.Push(L);
  std::string text = ToText(L, -1, fallback);
  lua_pop(L, 1);
  return text;
}

void CNewUIScriptWindowManager::SetData(const std::string& key, int valueIndex) {
  lua_State* L = Lua();
  if (dataStore_.Empty() || key.empty()) return;
  // Made absolute first, since the pushes below would shift a relative index such as -1.
  valueIndex = lua_absindex(L, valueIndex);
  dataStore_.Push(L);
  lua_pushlstring(L, key.data(), key.size());
  lua_pushvalue(L, valueIndex);
  // A nil value removes the key.
  lua_rawset(L, -3);
  lua_pop(L, 1);
  ++storeWrites_;
}

void CNewUIScriptWindowManager::SetDataString(const std::string& key, const std::string& text) {
  lua_State* L = Lua();
  lua_pushlstring(L, text.data(), text.size());
  SetData(key, -1);
  lua_pop(L, 1);
}

void CNewUIScriptWindowManager::SetDataInteger(const std::string& key, int64_t value) {
  lua_State* L = Lua();
  lua_pushinteger(L, static_cast<lua_Integer>(value));
  SetData(key, -1);
  lua_pop(L, 1);
}

void CNewUIScriptWindowManager::SetDataNumber(const std::string& key, double value) {
  lua_State* L = Lua();
  lua_pushnumber(L, static_cast<lua_Number>(value));
  SetData(key, -1);
  lua_pop(L, 1);
}

void CNewUIScriptWindowManager::SetDataBool(const std::string& key, bool value) {
  lua_State* L = Lua();
  lua_pushboolean(L, value ? 1 : 0);
  SetData(key, -1);
  lua_pop(L, 1);
}

// Writes back what is stored, so a title set by a script outlives each republish and the fallback
// counts only while none is stored.
void CNewUIScriptWindowManager::KeepScriptTitle(const std::string& key, const std::string& fallback) {
  SetDataString(key, GetDataString(key, fallback));
}

}  // namespace qx::script
