// The "package.controls.objects" module: object records made, edited and
// destroyed by handle; and the global CreateObj, its create.
#include "script/DescriptorReaders.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptUsertypes.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

constexpr const char* kNoMatchingForm =
    "sol: no matching function call takes this number of arguments and the specified types";

bool IsDataArgument(lua_State* L, int index) {
  const int type = lua_type(L, index);
  return type == LUA_TTABLE || type == LUA_TUSERDATA;
}

// The four forms of create: (type), (type, id), (type, data), (type, id, data).
int ObjectsCreateBody(lua_State* L) {
  // An explicit nil counts as an argument, so create("button", nil) has two and matches no form.
  const int count = lua_gettop(L);
  // The exact type is tested because lua_isstring would also accept a number.
  const bool typeFirst = count >= 1 && lua_type(L, 1) == LUA_TSTRING;
  std::string id;
  int data = 0;
  // Nothing to read for a type alone: the empty id and data 0 make CreateObject build a name and
  // copy no source.
  if (typeFirst && count == 1) {
  } else if (typeFirst && count == 2 && lua_type(L, 2) == LUA_TSTRING) {
    id = ArgString(L, 2);
  } else if (typeFirst && count == 2 && IsDataArgument(L, 2)) {
    data = 2;
  } else if (typeFirst && count == 3 && lua_type(L, 2) == LUA_TSTRING && IsDataArgument(L, 3)) {
    id = ArgString(L, 2);
    data = 3;
  } else {
    // Thrown as a C++ exception so that the local string is destroyed; a raw Lua error may jump
    // past destructors.
    throw ScriptError(kNoMatchingForm);
  }
  PushObjectHandle(L, ManagerOf(L)->CreateObject(ArgString(L, 1), id, data));
  return 1;
}

// Only the type of argument 1 is checked here, not whether the object still exists. The function
// name serves the error text alone.
int32_t HandleArgument(lua_State* L, const char* function) {
  int32_t handle = 0;
  if (!ToObjectHandle(L, 1, handle)) throw ScriptError(std::string("objects.") + function + ": argument 1 is not an SFObjectHandle");
  return handle;
}

int ObjectsDestroyBody(lua_State* L) {
  const int32_t handle = HandleArgument(L, "destroy");
  // A handle that is no longer in the store gives false, as on a second destroy, and raises no
  // error.
  lua_pushboolean(L, ManagerOf(L)->DestroyObject(handle) ? 1 : 0);
  return 1;
}

// Expects the source table on top of the stack and pops it. Unknown handles come back to the
// script as false.
int MergeTableAtTop(lua_State* L, int32_t handle, bool merge) {
  const bool done = ManagerOf(L)->SetObjectData(handle, -1, merge);
  lua_pop(L, 1);
  lua_pushboolean(L, done ? 1 : 0);
  return 1;
}

int ObjectsSetBody(lua_State* L) {
  const int32_t handle = HandleArgument(L, "set");
  // Puts argument 2 on top, as nil when it is missing. SetObjectData copies nothing from a nil, so
  // set(handle) alone empties the data down to the id.
  lua_settop(L, 2);
  return MergeTableAtTop(L, handle, false);
}

// merge, set_data_binding and set_events: the table's fields into data.
int ObjectsMergeBody(lua_State* L) {
  const int32_t handle = HandleArgument(L, "merge");
  // With a missing or non-table argument no field changes, yet a known handle still returns true.
  lua_settop(L, 2);
  return MergeTableAtTop(L, handle, true);
}

// Merges {names[i] = integer argument i + 2}.
template <size_t N>
int MergeIntegers(lua_State* L, const char* function, const char* const (&names)[N]) {
  // Argument 1 is the handle, hence the offset of 2: set_size(h, 120, 40) merges {width = 120,
  // height = 40}. N comes from the name array, so the names and the number of arguments read
  // cannot drift apart.
  const int32_t handle = HandleArgument(L, function);
  lua_createtable(L, 0, static_cast<int>(N));
  for (size_t i = 0; i < N; ++i) {
    lua_pushinteger(L, ArgInt(L, static_cast<int>(i) + 2, names[i]));
    lua_setfield(L, -2, names[i]);
  }
  return MergeTableAtTop(L, handle, true);
}

int ObjectsSetPositionBody(lua_State* L) {
  static const char* const kNames[] = {"x", "y"};
  return MergeIntegers(L, "set_position", kNames);
}

int ObjectsSetSizeBody(lua_State* L) {
  static const char* const kNames[] = {"width", "height"};
  return MergeIntegers(L, "set_size", kNames);
}

int ObjectsSetRectangleBody(lua_State* L) {
  // The array order is the order of the Lua arguments: set_rectangle(h, 10, 20, 300, 200) sets x
  // 10, y 20, width 300 and height 200.
  static const char* const kNames[] = {"x", "y", "width", "height"};
  return MergeIntegers(L, "set_rectangle", kNames);
}

int ObjectsSetParentBody(lua_State* L) {
  const int32_t handle = HandleArgument(L, "set_parent");
  // Stored as plain text; nothing here checks that an object of that name exists, so a parent may
  // be named before it is made.
  const std::string parent = ArgString(L, 2);
  lua_createtable(L, 0, 1);
  lua_pushlstring(L, parent.data(), parent.size());
  lua_setfield(L, -2, "parent");
  return MergeTableAtTop(L, handle, true);
}

// data.style becomes a new table: the old style's fields, then the argument's.
int ObjectsSetStyleBody(lua_State* L) {
  const int32_t handle = HandleArgument(L, "set_style");
  lua_settop(L, 2);
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  // A separate table is filled instead of the stored style, so anything else that refers to the
  // old style table does not see the change.
  lua_newtable(L);
  const int style = lua_gettop(L);
  // For an unknown handle the old style is skipped, and the merge at the end returns false.
  if (const CNewUIScriptWindowManager::ScriptObjectRecord* record = manager.FindObject(handle)) {
    record->data.Push(L);
    if (lua_istable(L, -1)) {
      lua_pushliteral(L, "style");
      // A raw read, so a metamethod on the data table is not run.
      lua_rawget(L, -2);
      if (lua_istable(L, -1)) CopyTableFields(L, style, -1);
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
  // Copied after the old fields so that the argument wins: an old {color = 1, size = 2} with {size
  // = 3} gives {color = 1, size = 3}.
  if (lua_istable(L, 2)) CopyTableFields(L, style, 2);
  lua_createtable(L, 0, 1);
  // Slides the wrapper beneath the style table, which moves to the top. lua_setfield then pops it
  // into the wrapper at the old style index, leaving {style = ...} on top as MergeTableAtTop
  // expects.
  lua_insert(L, style);
  lua_setfield(L, style, "style");
  return MergeTableAtTop(L, handle, true);
}

}  // namespace

void CNewUIScriptWindowManager::RegisterObjectsModule() {
  RegisterModule("package.controls.objects", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "create", Guarded<ObjectsCreateBody>, this);
    SetManagerFunction(L, table, "destroy", Guarded<ObjectsDestroyBody>, this);
    SetManagerFunction(L, table, "set", Guarded<ObjectsSetBody>, this);
    SetManagerFunction(L, table, "merge", Guarded<ObjectsMergeBody>, this);
    SetManagerFunction(L, table, "set_position", Guarded<ObjectsSetPositionBody>, this);
    SetManagerFunction(L, table, "set_size", Guarded<ObjectsSetSizeBody>, this);
    SetManagerFunction(L, table, "set_rectangle", Guarded<ObjectsSetRectangleBody>, this);
    SetManagerFunction(L, table, "set_parent", Guarded<ObjectsSetParentBody>, this);
    SetManagerFunction(L, table, "set_style", Guarded<ObjectsSetStyleBody>, this);
    SetManagerFunction(L, table, "set_data_binding", Guarded<ObjectsMergeBody>, this);
    SetManagerFunction(L, table, "set_events", Guarded<ObjectsMergeBody>, this);
  });
  // The global the prelude's builders register controls with: create's forms.
  lua_State* L = Lua();
  // ObjectsCreateBody finds its manager through ManagerOf, which reads the first upvalue, so the
  // pointer must be pushed before the closure is made.
  lua_pushlightuserdata(L, this);
  lua_pushcclosure(L, Guarded<ObjectsCreateBody>, 1);
  lua_setglobal(L, "CreateObj");
}

}  // namespace qx::script
