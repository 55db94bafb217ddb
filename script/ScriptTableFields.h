// Setters of one field of the Lua table on top of the stack, used by the
// tables built for scripts and the data pages.
#pragma once

#include <string>
#include <string_view>

#include "script/LuaState.h"

namespace qx::script::fields {

inline void PutText(lua_State* L, const char* key, std::string_view text) {
  lua_pushlstring(L, text.data(), text.size());
  lua_setfield(L, -2, key);
}

inline void PutInteger(lua_State* L, const char* key, lua_Integer value) {
  lua_pushinteger(L, value);
  lua_setfield(L, -2, key);
}

inline void PutNumber(lua_State* L, const char* key, double value) {
  lua_pushnumber(L, static_cast<lua_Number>(value));
  lua_setfield(L, -2, key);
}

inline void PutBool(lua_State* L, const char* key, bool value) {
  lua_pushboolean(L, value ? 1 : 0);
  lua_setfield(L, -2, key);
}

}  // namespace qx::script::fields
