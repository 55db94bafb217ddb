#include "script/ScriptCallbackWrappers.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "script/DescriptorReaders.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

bool IsLuaCallable(lua_State* L, int index) {
  if (lua_isfunction(L, index)) return true;
  if (!lua_istable(L, index) && !lua_isuserdata(L, index)) return false;
  if (luaL_getmetafield(L, index, "__call") == LUA_TNIL) return false;
  lua_pop(L, 1);
  return true;
}

std::shared_ptr<LuaRef> CallableField(lua_State* L, int table, const char* key) {
  if (!PushDescriptorField(L, table, key)) return nullptr;
  if (!IsLuaCallable(L, -1)) {
    lua_pop(L, 1);
    return nullptr;
  }
  return std::make_shared<LuaRef>(LuaRef::FromTop(L));
}

std::function<void()> MakeLuaCallback(CNewUIScriptWindowManager* manager, std::shared_ptr<LuaRef> function,
                                      std::string errorPrefix) {
  if (!function) return {};
  return [manager, function = std::move(function), errorPrefix = std::move(errorPrefix)] {
    lua_State* L = manager->Lua();
    function->Push(L);
    std::string error;
    if (!ProtectedCall(L, 0, 0, error)) ScriptCallFailureWrite(errorPrefix, error);
  };
}

std::function<void(int)> MakeLuaIndexCallback(CNewUIScriptWindowManager* manager, std::shared_ptr<LuaRef> function,
                                              std::string errorPrefix) {
  if (!function) return {};
  return [manager, function = std::move(function), errorPrefix = std::move(errorPrefix)](int index) {
    lua_State* L = manager->Lua();
    function->Push(L);
    lua_pushinteger(L, index);
    std::string error;
    if (!ProtectedCall(L, 1, 0, error)) ScriptCallFailureWrite(errorPrefix, error);
  };
}

std::function<std::string()> MakeLuaTextProvider(CNewUIScriptWindowManager* manager,
                                                 std::shared_ptr<LuaRef> function, std::string fallback,
                                                 std::string errorPrefix) {
  return [manager, function = std::move(function), fallback = std::move(fallback),
          errorPrefix = std::move(errorPrefix)]() -> std::string {
    lua_State* L = manager->Lua();
    function->Push(L);
    std::string error;
    if (!ProtectedCall(L, 0, 1, error)) {
      lua_pop(L, 1);
      ScriptCallFailureWrite(errorPrefix, error);
      return fallback;
    }
    std::string text = ArgumentText(L, -1);
    lua_pop(L, 1);
    return text;
  };
}

std::function<bool()> MakeLuaFlagProvider(CNewUIScriptWindowManager* manager, std::shared_ptr<LuaRef> function,
                                          std::string errorPrefix) {
  return [manager, function = std::move(function), errorPrefix = std::move(errorPrefix)] {
    lua_State* L = manager->Lua();
    function->Push(L);
    std::string error;
    if (!ProtectedCall(L, 0, 1, error)) {
      lua_pop(L, 1);
      ScriptCallFailureWrite(errorPrefix, error);
      return true;
    }
    const bool on = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return on;
  };
}

std::function<std::string()> MakeStoreTextProvider(CNewUIScriptWindowManager* manager, std::string key,
                                                   std::string fallback) {
  return [manager, key = std::move(key), fallback = std::move(fallback)] {
    lua_State* L = manager->Lua();
    manager->GetData(key).Push(L);
    std::string text = ToText(L, -1, fallback);
    lua_pop(L, 1);
    return text;
  };
}

std::function<bool()> MakeStoreFlagProvider(CNewUIScriptWindowManager* manager, std::string key) {
  return [manager, key = std::move(key)] {
    lua_State* L = manager->Lua();
    manager->GetData(key).Push(L);
    const bool on = ToInt(L, -1, 1) != 0;
    lua_pop(L, 1);
    return on;
  };
}

std::function<float()> MakeStoreFloatProvider(CNewUIScriptWindowManager* manager, std::string key, float fallback) {
  return [manager, key = std::move(key), fallback] { return ReadStoreFloat(*manager, key, fallback); };
}

float ReadStoreFloat(CNewUIScriptWindowManager& manager, const std::string& key, float fallback) {
  if (key.empty()) return fallback;
  lua_State* L = manager.Lua();
  manager.GetData(key).Push(L);
  double value = fallback;
  if (lua_type(L, -1) == LUA_TNUMBER) {
    value = lua_tonumber(L, -1);
  } else if (lua_type(L, -1) == LUA_TSTRING) {
    // The C rule: leading blanks, a sign, digits, a fraction and an exponent.
    value = std::strtod(lua_tostring(L, -1), nullptr);
  }
  lua_pop(L, 1);
  const float out = static_cast<float>(value);
  return std::isfinite(out) ? out : fallback;
}

}  // namespace qx::script
