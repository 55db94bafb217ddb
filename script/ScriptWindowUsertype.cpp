// The "SFWindow" usertype: a window value names its window by id and looks
// it up at every call, so a value whose window is gone (destroyed, or
// replaced by a reload) finds nothing and never dangles. Members: the read-
// only `id`, open, close, toggle, is_open, the add members of the simple
// controls, add_obj, load_render_slots and load_events. `SFWindow.new()` names no window.
#include <cstring>

#include "script/DescriptorReaders.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptControlDescriptions.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptUsertypes.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

constexpr const char* kWindowType = "SFWindow";

// The id `self` names; a Lua error for anything that is not a window value.
std::string SelfWindowId(lua_State* L, const char* member) {
  if (luaL_testudata(L, 1, kWindowType) == nullptr)
    throw ScriptError(std::string("SFWindow.") + member + ": self is not a SFWindow (call it with ':')");
  std::string id;
  if (lua_getiuservalue(L, 1, 1) == LUA_TSTRING) id = ArgString(L, -1);
  lua_pop(L, 1);
  return id;
}

SFLuaWindow* SelfWindow(lua_State* L, const char* member) {
  const std::string id = SelfWindowId(L, member);
  return id.empty() ? nullptr : dynamic_cast<SFLuaWindow*>(ManagerOf(L)->FindScriptWindow(id));
}

int WindowOpenBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "open")) {
    window->Open();
    ManagerOf(L)->RaiseWindow(window);
  }
  return 0;
}

int WindowCloseBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "close")) window->Close();
  return 0;
}

int WindowToggleBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "toggle")) {
    window->Toggle();
    if (window->IsOpen()) ManagerOf(L)->RaiseWindow(window);
  }
  return 0;
}

int WindowIsOpenBody(lua_State* L) {
  const SFLuaWindow* window = SelfWindow(L, "is_open");
  lua_pushboolean(L, window != nullptr && window->IsOpen() ? 1 : 0);
  return 1;
}

// The add members: true when the window took the control.
template <ScriptControlKind Kind>
int WindowAddBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "add");
  lua_settop(L, 2);
  const bool added = window != nullptr && AddDescribedControl(*ManagerOf(L), *window, Kind, 2) != nullptr;
  lua_pushboolean(L, added ? 1 : 0);
  return 1;
}

// add_obj: (handle), (parent id, handle), (definition), (parent id,
// definition). A handle's control is built at its descriptor's x and y
// under the parent id, else its descriptor's parent; a definition is
// compiled as a child of the window. True when the control was built.
int WindowAddObjBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "add_obj");
  CNewUIScriptWindowManager* manager = ManagerOf(L);
  std::string parent;
  int value = 2;
  if (lua_gettop(L) >= 3 && lua_type(L, 2) == LUA_TSTRING) {
    parent = ArgString(L, 2);
    value = 3;
  }
  bool added = false;
  int32_t handle = 0;
  if (window != nullptr && ToObjectHandle(L, value, handle)) {
    if (const auto* record = manager->FindObject(handle)) {
      record->data.Push(L);
      const int data = lua_gettop(L);
      if (parent.empty()) parent = GetStringField(L, data, "parent", "");
      const int x = GetIntField(L, data, "x", 0), y = GetIntField(L, data, "y", 0);
      lua_pop(L, 1);
      added = manager->AttachControl(*window, handle, x, y, parent);
    }
  } else if (window != nullptr && lua_istable(L, value)) {
    added = manager->CompileUIControl(*window, value, parent, window->Id());
  }
  lua_pushboolean(L, added ? 1 : 0);
  return 1;
}

// load_render_slots (slots): the manager's render slots over the window;
// false for a gone window.
int WindowLoadRenderSlotsBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "load_render_slots");
  lua_settop(L, 2);
  const bool applied = window != nullptr && ManagerOf(L)->ApplyRenderSlots(*window, 2);
  lua_pushboolean(L, applied ? 1 : 0);
  return 1;
}

// load_events (events): the window's event map for its page; false for a gone window.
int WindowLoadEventsBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "load_events");
  lua_settop(L, 2);
  const bool stored = window != nullptr && ManagerOf(L)->SetHtmlWindowEvents(window->Id(), 2);
  lua_pushboolean(L, stored ? 1 : 0);
  return 1;
}

int WindowIndexBody(lua_State* L) {
  const std::string id = SelfWindowId(L, "index");
  const std::string key = ArgString(L, 2);
  if (key == "id") {
    lua_pushlstring(L, id.data(), id.size());
    return 1;
  }
  static const struct {
    const char* name;
    lua_CFunction function;
  } kMembers[] = {
      {"open", Guarded<WindowOpenBody>},
      {"close", Guarded<WindowCloseBody>},
      {"toggle", Guarded<WindowToggleBody>},
      {"is_open", Guarded<WindowIsOpenBody>},
      {"add_button", Guarded<WindowAddBody<ScriptControlKind::kButton>>},
      {"add_label", Guarded<WindowAddBody<ScriptControlKind::kLabel>>},
      {"add_bound_label", Guarded<WindowAddBody<ScriptControlKind::kBoundLabel>>},
      {"add_image", Guarded<WindowAddBody<ScriptControlKind::kImage>>},
      {"add_selector", Guarded<WindowAddBody<ScriptControlKind::kSelector>>},
      {"add_obj", Guarded<WindowAddObjBody>},
      {"load_render_slots", Guarded<WindowLoadRenderSlotsBody>},
      {"load_events", Guarded<WindowLoadEventsBody>},
  };
  for (const auto& member : kMembers) {
    if (key == member.name) {
      lua_pushvalue(L, lua_upvalueindex(1));
      lua_pushcclosure(L, member.function, 1);
      return 1;
    }
  }
  return 0;
}

int WindowReadOnlyBody(lua_State*) { throw ScriptError("sol: cannot write to a readonly property"); }

int NewWindowValueBody(lua_State* L) {
  PushWindowValue(L, "");
  return 1;
}

}  // namespace

void PushWindowValue(lua_State* L, const std::string& id) {
  lua_newuserdatauv(L, 1, 1);
  lua_pushlstring(L, id.data(), id.size());
  lua_setiuservalue(L, -2, 1);
  luaL_setmetatable(L, kWindowType);
}

void RegisterWindowType(lua_State* L, CNewUIScriptWindowManager* manager) {
  luaL_newmetatable(L, kWindowType);
  lua_pushlightuserdata(L, manager);
  lua_pushcclosure(L, Guarded<WindowIndexBody>, 1);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, Guarded<WindowReadOnlyBody>);
  lua_setfield(L, -2, "__newindex");
  lua_pushboolean(L, 0);
  lua_setfield(L, -2, "__metatable");
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushcfunction(L, Guarded<NewWindowValueBody>);
  lua_setfield(L, -2, "new");
  lua_setglobal(L, kWindowType);
}

}  // namespace qx::script
