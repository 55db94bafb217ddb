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
class IScriptWindow;

// A window value naming that window while it lives (null: a value naming none).
void PushWindowValue(lua_State* L, const IScriptWindow* window);
void RegisterWindowType(lua_State* L, CNewUIScriptWindowManager* manager);

}  // namespace qx::script
