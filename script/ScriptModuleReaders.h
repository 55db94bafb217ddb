// The readers the system modules share: a data-store key read after the
// module's page ran, converted as the reader's kind asks and returned to Lua
// as the one result of the calling function.
#pragma once

#include <cstdint>
#include <string>

#include "script/LuaState.h"

namespace qx::script {

class CNewUIScriptWindowManager;

// Each pushes the key's value (after the page) converted, and returns 1.
int ReturnStoreText(lua_State* L, CNewUIScriptWindowManager& manager, const char* key, const std::string& fallback);
int ReturnStoreInteger(lua_State* L, CNewUIScriptWindowManager& manager, const char* key, int32_t fallback);
int ReturnStoreBool(lua_State* L, CNewUIScriptWindowManager& manager, const char* key);
// The stored value itself (nil when absent), unconverted and not copied.
int ReturnStoreValue(lua_State* L, CNewUIScriptWindowManager& manager, const char* key);
// Stores argument 1 under the key as it is (nil removes the key); no result.
int StoreFirstArgument(lua_State* L, CNewUIScriptWindowManager& manager, const char* key);

}  // namespace qx::script
