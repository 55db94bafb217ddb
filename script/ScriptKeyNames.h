// The hot-key names of script window descriptors turned into virtual-key
// codes (0 = no key).
#pragma once

#include <lua.hpp>

#include <string>

namespace qx::script {

// A name, case-insensitive: one character, F1..F24 or a named key.
int ParseKeyNameText(const std::string& name);
// A number in 1..255, a text as above, or a table whose "key" field is one.
int ParseKeyName(lua_State* L, int index);

}  // namespace qx::script
