// The small callables that stand between framework controls and the
// scripts: Lua functions called in protected mode with their fallbacks, and
// providers that read the data store. A failing Lua function writes its
// error line to the diagnostics and the control goes on with the fallback.
#pragma once

#include <lua.hpp>

#include <functional>
#include <memory>
#include <string>

#include "script/LuaState.h"

namespace qx::script {

class CNewUIScriptWindowManager;

// A Lua function, or a table or userdata whose metatable has "__call".
bool IsLuaCallable(lua_State* L, int index);
// A shared reference to the callable under the key; null for anything else.
std::shared_ptr<LuaRef> CallableField(lua_State* L, int table, const char* key);

// Calls the function without arguments; errorPrefix + message on failure.
std::function<void()> MakeLuaCallback(CNewUIScriptWindowManager* manager, std::shared_ptr<LuaRef> function,
                                      std::string errorPrefix);
// Calls the function with one integer (a row or item index).
std::function<void(int)> MakeLuaIndexCallback(CNewUIScriptWindowManager* manager, std::shared_ptr<LuaRef> function,
                                              std::string errorPrefix);
// The first result as text (a number in its Lua form, anything else empty);
// the fallback when the call fails.
std::function<std::string()> MakeLuaTextProvider(CNewUIScriptWindowManager* manager,
                                                 std::shared_ptr<LuaRef> function, std::string fallback,
                                                 std::string errorPrefix);
// The truth of the first result; true when the call fails.
std::function<bool()> MakeLuaFlagProvider(CNewUIScriptWindowManager* manager, std::shared_ptr<LuaRef> function,
                                          std::string errorPrefix);

// The store value under the key as text, else the fallback.
std::function<std::string()> MakeStoreTextProvider(CNewUIScriptWindowManager* manager, std::string key,
                                                   std::string fallback);
// The store value under the key read as an integer (default 1), not 0.
std::function<bool()> MakeStoreFlagProvider(CNewUIScriptWindowManager* manager, std::string key);
// ReadStoreFloat of the key.
std::function<float()> MakeStoreFloatProvider(CNewUIScriptWindowManager* manager, std::string key, float fallback);

// The store value under the key as a float: numbers as they are, texts by
// their leading decimal number (0 when none begins them); NaN, infinities
// and every other value give the fallback.
float ReadStoreFloat(CNewUIScriptWindowManager& manager, const std::string& key, float fallback);

}  // namespace qx::script
