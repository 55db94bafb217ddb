// The usertypes scripts handle: "SFWindow", "SFTableHandle" and
// "SFObjectHandle", each a global with its constructor `new`. The handle
// types carry their handle value (0 names nothing); the window's members and
// the object handle's registry operations join them with the window control
// and the object registry.
#include <cstring>

#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

constexpr const char* kWindowType = "SFWindow";
constexpr const char* kTableHandleType = "SFTableHandle";
constexpr const char* kObjectHandleType = "SFObjectHandle";

struct HandleValue {
  int32_t handle = 0;
};

// The handle userdata at the index of either handle type, or null.
HandleValue* ToHandle(lua_State* L, int index) {
  for (const char* type : {kTableHandleType, kObjectHandleType})
    if (void* data = luaL_testudata(L, index, type)) return static_cast<HandleValue*>(data);
  return nullptr;
}

int HandleIsValid(lua_State* L) {
  const HandleValue* value = ToHandle(L, 1);
  lua_pushboolean(L, value != nullptr && value->handle != 0 ? 1 : 0);
  return 1;
}

// Properties and methods of the handle types; an object handle without an
// entry has empty kind and id texts.
int HandleIndex(lua_State* L) {
  const HandleValue* value = ToHandle(L, 1);
  const char* key = lua_tostring(L, 2);
  if (value == nullptr || key == nullptr) return 0;
  if (std::strcmp(key, "handle") == 0) {
    lua_pushinteger(L, value->handle);
    return 1;
  }
  if (std::strcmp(key, "is_valid") == 0) {
    lua_pushcfunction(L, HandleIsValid);
    return 1;
  }
  if (luaL_testudata(L, 1, kObjectHandleType) != nullptr && (std::strcmp(key, "type") == 0 || std::strcmp(key, "id") == 0)) {
    lua_pushliteral(L, "");
    return 1;
  }
  return 0;
}

int NewHandle(lua_State* L, const char* type) {
  auto* value = static_cast<HandleValue*>(lua_newuserdatauv(L, sizeof(HandleValue), 0));
  value->handle = 0;
  luaL_setmetatable(L, type);
  return 1;
}

int NewTableHandle(lua_State* L) { return NewHandle(L, kTableHandleType); }
int NewObjectHandle(lua_State* L) { return NewHandle(L, kObjectHandleType); }

// An empty window object that belongs to Lua.
int NewWindow(lua_State* L) {
  lua_newuserdatauv(L, 1, 0);
  luaL_setmetatable(L, kWindowType);
  return 1;
}

void RegisterType(lua_State* L, const char* type, lua_CFunction index, lua_CFunction constructor) {
  luaL_newmetatable(L, type);
  if (index != nullptr) {
    lua_pushcfunction(L, index);
    lua_setfield(L, -2, "__index");
  }
  lua_pushstring(L, type);
  lua_setfield(L, -2, "__name");
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushcfunction(L, constructor);
  lua_setfield(L, -2, "new");
  lua_setglobal(L, type);
}

}  // namespace

void CNewUIScriptWindowManager::RegisterLuaTypes() {
  lua_State* L = Lua();
  RegisterType(L, kWindowType, nullptr, NewWindow);
  RegisterType(L, kTableHandleType, HandleIndex, NewTableHandle);
  RegisterType(L, kObjectHandleType, HandleIndex, NewObjectHandle);
}

}  // namespace qx::script
