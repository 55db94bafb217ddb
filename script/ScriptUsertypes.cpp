// The usertypes scripts handle: "SFWindow", "SFTableHandle" and
// "SFObjectHandle", each a global with its constructor `new`. A handle is
// only its number: every member looks the record up when it runs, so a
// handle whose record is gone finds nothing. Every `self` is checked
// against its type's tag (the metatable), so a value of another type, or a
// method called with a dot, is a Lua error and never read as a handle.
#include <cstring>

#include "script/ScriptLuaFunctions.h"
#include "script/ScriptUsertypes.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

struct HandleValue {
  int32_t handle = 0;
};

// The handle of `self` (argument 1) of the type; a Lua error (through the
// guard) for any other value.
int32_t SelfHandle(lua_State* L, const char* type, const char* member) {
  const auto* value = static_cast<const HandleValue*>(luaL_testudata(L, 1, type));
  if (value == nullptr)
    throw ScriptError(std::string(type) + "." + member + ": self is not a " + type + " (call it with ':')");
  return value->handle;
}

// Where the manager of a handle's closures is: the first upvalue.
CNewUIScriptWindowManager& Manager(lua_State* L) { return *ManagerOf(L); }

int ObjectHandleIsValidBody(lua_State* L) {
  lua_pushboolean(L, SelfHandle(L, kObjectHandleType, "is_valid") != 0 ? 1 : 0);
  return 1;
}

int TableHandleIsValidBody(lua_State* L) {
  lua_pushboolean(L, SelfHandle(L, kTableHandleType, "is_valid") != 0 ? 1 : 0);
  return 1;
}

int ObjectHandleDestroyBody(lua_State* L) {
  const int32_t handle = SelfHandle(L, kObjectHandleType, "destroy");
  lua_pushboolean(L, Manager(L).DestroyObject(handle) ? 1 : 0);
  return 1;
}

int ObjectHandleSetDataBody(lua_State* L, bool merge) {
  const int32_t handle = SelfHandle(L, kObjectHandleType, merge ? "merge" : "set");
  lua_settop(L, 2);
  lua_pushboolean(L, Manager(L).SetObjectData(handle, 2, merge) ? 1 : 0);
  return 1;
}

int ObjectHandleSetBody(lua_State* L) { return ObjectHandleSetDataBody(L, false); }
int ObjectHandleMergeBody(lua_State* L) { return ObjectHandleSetDataBody(L, true); }

// value.name for an object handle: the read-only properties, then the methods.
int ObjectHandleIndexBody(lua_State* L) {
  const int32_t handle = SelfHandle(L, kObjectHandleType, "index");
  const std::string key = ArgString(L, 2);
  if (key == "handle") {
    lua_pushinteger(L, handle);
    return 1;
  }
  if (key == "id" || key == "type") {
    const CNewUIScriptWindowManager::ScriptObjectRecord* record = Manager(L).FindObject(handle);
    const std::string text = record == nullptr ? std::string() : (key == "id" ? record->id : record->type);
    lua_pushlstring(L, text.data(), text.size());
    return 1;
  }
  static const struct {
    const char* name;
    lua_CFunction function;
  } kMethods[] = {{"destroy", Guarded<ObjectHandleDestroyBody>},
                  {"merge", Guarded<ObjectHandleMergeBody>},
                  {"set", Guarded<ObjectHandleSetBody>},
                  {"is_valid", Guarded<ObjectHandleIsValidBody>}};
  for (const auto& method : kMethods) {
    if (key == method.name) {
      lua_pushvalue(L, lua_upvalueindex(1));
      lua_pushcclosure(L, method.function, 1);
      return 1;
    }
  }
  return 0;
}

int TableHandleIndexBody(lua_State* L) {
  const int32_t handle = SelfHandle(L, kTableHandleType, "index");
  const std::string key = ArgString(L, 2);
  if (key == "handle") {
    lua_pushinteger(L, handle);
    return 1;
  }
  if (key == "is_valid") {
    lua_pushcfunction(L, Guarded<TableHandleIsValidBody>);
    return 1;
  }
  return 0;
}

int ReadOnlyWriteBody(lua_State*) { throw ScriptError("sol: cannot write to a readonly property"); }

int NewTableHandleBody(lua_State* L) {
  PushTableHandle(L, 0);
  return 1;
}

int NewObjectHandleBody(lua_State* L) {
  PushObjectHandle(L, 0);
  return 1;
}

void PushHandle(lua_State* L, const char* type, int32_t handle) {
  auto* value = static_cast<HandleValue*>(lua_newuserdatauv(L, sizeof(HandleValue), 0));
  value->handle = handle;
  luaL_setmetatable(L, type);
}

void RegisterType(lua_State* L, const char* type, lua_CFunction index, lua_CFunction constructor,
                  CNewUIScriptWindowManager* manager) {
  luaL_newmetatable(L, type);
  if (index != nullptr) {
    lua_pushlightuserdata(L, manager);
    lua_pushcclosure(L, index, 1);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, Guarded<ReadOnlyWriteBody>);
    lua_setfield(L, -2, "__newindex");
  }
  // Scripts cannot reach or replace the tag through getmetatable.
  lua_pushboolean(L, 0);
  lua_setfield(L, -2, "__metatable");
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushcfunction(L, constructor);
  lua_setfield(L, -2, "new");
  lua_setglobal(L, type);
}

}  // namespace

void PushObjectHandle(lua_State* L, int32_t handle) { PushHandle(L, kObjectHandleType, handle); }
void PushTableHandle(lua_State* L, int32_t handle) { PushHandle(L, kTableHandleType, handle); }

bool ToObjectHandle(lua_State* L, int index, int32_t& handle) {
  const auto* value = static_cast<const HandleValue*>(luaL_testudata(L, index, kObjectHandleType));
  if (value != nullptr) handle = value->handle;
  return value != nullptr;
}

bool ToTableHandle(lua_State* L, int index, int32_t& handle) {
  const auto* value = static_cast<const HandleValue*>(luaL_testudata(L, index, kTableHandleType));
  if (value != nullptr) handle = value->handle;
  return value != nullptr;
}

void CNewUIScriptWindowManager::RegisterLuaTypes() {
  lua_State* L = Lua();
  RegisterWindowType(L, this);
  RegisterType(L, kTableHandleType, Guarded<TableHandleIndexBody>, Guarded<NewTableHandleBody>, this);
  RegisterType(L, kObjectHandleType, Guarded<ObjectHandleIndexBody>, Guarded<NewObjectHandleBody>, this);
}

}  // namespace qx::script
