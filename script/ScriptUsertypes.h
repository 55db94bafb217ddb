// The handle usertypes as the modules make and read them.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <string>

namespace qx::script {

class CNewUIScriptWindowManager;

inline constexpr const char* kTableHandleType = "SFTableHandle";
inline constexpr const char* kObjectHandleType = "SFObjectHandle";

void PushObjectHandle(lua_State* L, int32_t handle);
void PushTableHandle(lua_State* L, int32_t handle);
// Whether the value at the index is a handle of that type; handle is written only then.
bool ToObjectHandle(lua_State* L, int index, int32_t& handle);
bool ToTableHandle(lua_State* L, int index, int32_t& handle);
// A window value naming the window of the id (the empty id names none).
void PushWindowValue(lua_State* L, const std::string& id);
void RegisterWindowType(lua_State* L, CNewUIScriptWindowManager* manager);

}  // namespace qx::script
