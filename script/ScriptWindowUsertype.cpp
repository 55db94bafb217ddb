// The "SFWindow" usertype: a window value holds its window's id and the
// serial the manager gave that window, and looks the window up at every
// call. A value whose window is gone (destroyed, replaced by a window of
// the same id, or deleted by a reload) finds nothing and its members raise
// a Lua error, so no value ever reaches a freed window. `SFWindow.new()`
// names no window: its members do nothing and its id is empty.
#include <algorithm>
#include <cstring>
#include <memory>

#include "script/DescriptorReaders.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptControlDescriptions.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptUsertypes.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

constexpr const char* kWindowType = "SFWindow";
constexpr float kMaxWindowFadeSeconds = 1.5f;

struct WindowValue {
  uint64_t serial = 0;  // 0: a value that names no window
};

struct WindowSelf {
  std::string id;
  uint64_t serial = 0;
};

// The id and serial `self` names; a Lua error for anything that is not a window value.
WindowSelf SelfWindowRef(lua_State* L, const char* member) {
  const auto* value = static_cast<const WindowValue*>(luaL_testudata(L, 1, kWindowType));
  if (value == nullptr)
    throw ScriptError(std::string("SFWindow.") + member + ": self is not a SFWindow (call it with ':')");
  WindowSelf self;
  self.serial = value->serial;
  if (lua_getiuservalue(L, 1, 1) == LUA_TSTRING) self.id = ArgString(L, -1);
  lua_pop(L, 1);
  return self;
}

// The window of `self`; null for a value that names none; a Lua error for
// one whose window is gone.
SFLuaWindow* SelfWindow(lua_State* L, const char* member) {
  const WindowSelf self = SelfWindowRef(L, member);
  if (self.serial == 0) return nullptr;
  auto* window = dynamic_cast<SFLuaWindow*>(ManagerOf(L)->FindScriptWindow(self.id, self.serial));
  if (window == nullptr)
    throw ScriptError(std::string("SFWindow.") + member + ": the window '" + self.id + "' no longer exists");
  return window;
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

int WindowShowBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "show")) {
    window->Show(ArgBool(L, 2));
    if (window->IsOpen()) ManagerOf(L)->RaiseWindow(window);
  }
  return 0;
}

int WindowEnableBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "enable")) window->SetEnabled(ArgBool(L, 2));
  return 0;
}

int WindowIsOpenBody(lua_State* L) {
  const SFLuaWindow* window = SelfWindow(L, "is_open");
  lua_pushboolean(L, window != nullptr && window->IsOpen() ? 1 : 0);
  return 1;
}

int WindowSetPositionBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "set_position")) window->SetWindowPosition(ArgInt(L, 2, "x"), ArgInt(L, 3, "y"));
  return 0;
}

int WindowSetSizeBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "set_size")) window->SetWindowSize(ArgInt(L, 2, "width"), ArgInt(L, 3, "height"));
  return 0;
}

// Seconds held to 0..1.5, as whole milliseconds.
int WindowSetFadeDurationBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "set_fade_duration");
  const lua_Number seconds = lua_isnumber(L, 2) ? lua_tonumber(L, 2) : 0;
  if (window == nullptr) return 0;
  const float held = seconds > 0 ? std::min(static_cast<float>(seconds), kMaxWindowFadeSeconds) : 0.0f;
  window->SetFadeDuration(static_cast<uint32_t>(held * 1000.0f));
  return 0;
}

int WindowSetCloseOnMoveBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "set_close_on_move"))
    ManagerOf(L)->SetCloseOnMove(window->Id(), ArgBool(L, 2));
  return 0;
}

SFLuaWindow::WindowCallback WindowFunctionCallback(lua_State* L, int index, std::string errorPrefix) {
  lua_pushvalue(L, index);
  auto function = std::make_shared<LuaRef>(LuaRef::FromTop(L));
  CNewUIScriptWindowManager* manager = ManagerOf(L);
  return [manager, function, errorPrefix = std::move(errorPrefix)](const std::string& id) {
    lua_State* state = manager->Lua();
    function->Push(state);
    lua_pushlstring(state, id.data(), id.size());
    std::string error;
    if (!ProtectedCall(state, 1, 0, error)) ScriptCallFailureWrite(errorPrefix, error);
  };
}

int WindowSetOnOpenBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "set_on_open");
  lua_settop(L, 2);
  if (window != nullptr)
    window->SetOnOpen(WindowFunctionCallback(L, 2, "[SFLuaWindow] Window on_open callback error: "));
  return 0;
}

int WindowSetOnCloseBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "set_on_close");
  lua_settop(L, 2);
  if (window != nullptr)
    window->SetOnClose(WindowFunctionCallback(L, 2, "[SFLuaWindow] Window on_close callback error: "));
  return 0;
}

// The three forms of a texture member: (path), (texture table), (path, u, v, uw, vh).
template <bool Title>
int WindowSetTextureBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, Title ? "set_title_texture" : "set_background_texture");
  const int count = lua_gettop(L);
  float source[4] = {0, 0, 0, 0};
  float slices[4] = {0, 0, 0, 0};
  std::string path;
  if (count == 2 && lua_type(L, 2) == LUA_TSTRING) {
    path = ArgString(L, 2);
  } else if (count == 2 && lua_istable(L, 2)) {
    const TextureSpec spec = ReadTextureSpec(L, 2);
    if (spec.path.empty()) return 0;
    path = spec.path;
    source[0] = spec.u, source[1] = spec.v, source[2] = spec.uw, source[3] = spec.vh;
    if (spec.has_slice) {
      slices[0] = spec.slice.left, slices[1] = spec.slice.top;
      slices[2] = spec.slice.right, slices[3] = spec.slice.bottom;
    }
  } else if (count == 6 && lua_type(L, 2) == LUA_TSTRING && lua_isnumber(L, 3) && lua_isnumber(L, 4) &&
             lua_isnumber(L, 5) && lua_isnumber(L, 6)) {
    path = ArgString(L, 2);
    for (int i = 0; i < 4; ++i) source[i] = static_cast<float>(lua_tonumber(L, 3 + i));
  } else {
    throw ScriptError("sol: no matching function call takes this number of arguments and the specified types");
  }
  if (window == nullptr) return 0;
  const int32_t texture = ManagerOf(L)->ResolveScriptTexture(path);
  if (Title)
    window->SetTitleTexture(texture, source, slices);
  else
    window->SetBackgroundTexture(texture, source, slices);
  return 0;
}

// The forms of a button skin member: (path, state height), (path, state
// height, x, y, w, h), (texture table with the skin keys).
template <bool Close>
int WindowSetButtonTextureBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, Close ? "set_close_button_texture" : "set_button_texture");
  const int count = lua_gettop(L);
  SFLuaWindow::ButtonSkin skin;
  std::string path;
  if (count == 2 && lua_istable(L, 2)) {
    const TextureSpec spec = ReadTextureSpec(L, 2);
    if (spec.path.empty()) return 0;
    path = spec.path;
    skin.stateHeight = GetIntField(L, 2, "state_height", Close ? 18 : 22);
    skin.source[0] = spec.u, skin.source[1] = spec.v, skin.source[2] = spec.uw, skin.source[3] = spec.vh;
    skin.hasOver = GetBoolField(L, 2, "default_over", GetBoolField(L, 2, "defaultover", true));
    skin.hasPressed = GetBoolField(L, 2, "default_click", GetBoolField(L, 2, "defaultclick", true));
    skin.hasDisabled = GetBoolField(L, 2, "default_disable", GetBoolField(L, 2, "defaultdisable", false));
  } else if ((count == 3 || count == 7) && lua_type(L, 2) == LUA_TSTRING && lua_isnumber(L, 3)) {
    path = ArgString(L, 2);
    skin.stateHeight = ArgInt(L, 3, "state_height");
    for (int i = 0; count == 7 && i < 4; ++i) skin.source[i] = static_cast<float>(ArgInt(L, 4 + i, "source"));
  } else {
    throw ScriptError("sol: no matching function call takes this number of arguments and the specified types");
  }
  if (window == nullptr) return 0;
  skin.texture = ManagerOf(L)->ResolveScriptTexture(path);
  if (Close)
    window->SetCloseButtonTexture(skin);
  else
    window->SetButtonTexture(skin);
  return 0;
}

// The setters of one colour or one flag.
template <void (SFLuaWindow::*Set)(uint32_t)>
int WindowSetColourBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "set_color")) (window->*Set)(ReadColor(L, 2, 0));
  return 0;
}

template <void (SFLuaWindow::*Set)(bool)>
int WindowSetFlagBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "set_visible")) (window->*Set)(ArgBool(L, 2));
  return 0;
}

int WindowSetHeaderHeightBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "set_header_height")) window->SetHeaderHeight(ArgInt(L, 2, "height"));
  return 0;
}

int WindowSetTitlePositionBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "set_title_position")) window->SetTitleOffset(ArgInt(L, 2, "x"), ArgInt(L, 3, "y"));
  return 0;
}

int WindowSetTitleAlignBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "set_title_align")) window->SetTitleAlign(ParseTextAlign(ArgString(L, 2)));
  return 0;
}

int WindowSetClosePositionBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "set_close_button_position"))
    window->SetClosePosition(ArgInt(L, 2, "x"), ArgInt(L, 3, "y"));
  return 0;
}

int WindowSetCloseSizeBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "set_close_button_size")) window->SetCloseSize(ArgInt(L, 2, "width"), ArgInt(L, 3, "height"));
  return 0;
}

// (table with x, y, width, height) or (x, y, w, h).
int WindowSetCloseLayoutBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "set_close_button_layout");
  if (window == nullptr) return 0;
  if (lua_istable(L, 2))
    window->SetCloseLayout(GetIntField(L, 2, "x", 0), GetIntField(L, 2, "y", 0), GetIntField(L, 2, "width", 18),
                           GetIntField(L, 2, "height", 18));
  else
    window->SetCloseLayout(ArgInt(L, 2, "x"), ArgInt(L, 3, "y"), ArgInt(L, 4, "width"), ArgInt(L, 5, "height"));
  return 0;
}

int WindowResetCloseLayoutBody(lua_State* L) {
  if (SFLuaWindow* window = SelfWindow(L, "reset_close_button_layout")) window->ResetCloseLayout();
  return 0;
}

// The add members of the simple controls: true when the window took the control.
template <ScriptControlKind Kind>
int WindowAddBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "add");
  lua_settop(L, 2);
  const bool added = window != nullptr && AddDescribedControl(*ManagerOf(L), *window, Kind, 2) != nullptr;
  lua_pushboolean(L, added ? 1 : 0);
  return 1;
}

// The add members of the data-bound controls: the description (copied, the
// script's table is not changed) compiled as a child of that kind.
template <const char* Kind>
int WindowAddDataControlBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, Kind);
  lua_settop(L, 2);
  lua_newtable(L);
  const int copy = lua_gettop(L);
  if (lua_istable(L, 2)) CopyTableFields(L, copy, 2);
  lua_pushnil(L);
  lua_setfield(L, copy, "kind");
  lua_pushstring(L, Kind + std::strlen("add_"));
  lua_setfield(L, copy, "type");
  const bool added = window != nullptr && ManagerOf(L)->CompileUIControl(*window, copy, "", window->Id());
  lua_pushboolean(L, added ? 1 : 0);
  return 1;
}

constexpr char kAddTabs[] = "add_tabs";
constexpr char kAddTable[] = "add_table";
constexpr char kAddItemList[] = "add_item_list";
constexpr char kAddCharacterPreview[] = "add_character_preview";

// add_object (table handle, x, y): the definition's meta table control.
int WindowAddObjectBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "add_object");
  int32_t handle = 0;
  if (!ToTableHandle(L, 2, handle)) throw ScriptError("SFWindow.add_object: argument 1 is not an SFTableHandle");
  const bool added = window != nullptr && ManagerOf(L)->AttachMetaTable(*window, handle, ArgInt(L, 3, "x"), ArgInt(L, 4, "y"));
  lua_pushboolean(L, added ? 1 : 0);
  return 1;
}

// An object's stored description into the window at (x, y) under the parent
// (its own "parent" when the name is empty); its own x and y when not given.
bool AttachObjectHandle(lua_State* L, SFLuaWindow& window, int32_t handle, const int* x, const int* y,
                        std::string parent) {
  CNewUIScriptWindowManager* manager = ManagerOf(L);
  const auto* record = manager->FindObject(handle);
  if (record == nullptr) return false;
  record->data.Push(L);
  const int data = lua_gettop(L);
  if (parent.empty()) parent = GetStringField(L, data, "parent", "");
  const int atX = x != nullptr ? *x : GetIntField(L, data, "x", 0);
  const int atY = y != nullptr ? *y : GetIntField(L, data, "y", 0);
  lua_pop(L, 1);
  return manager->AttachControl(window, handle, atX, atY, parent);
}

// add_obj: (table handle, x, y) as add_object; (handle, x, y [, parent]);
// (parent, handle) as add_bound; (handle); and a definition table, with or
// without a parent name first, compiled as a child of the window.
int WindowAddObjBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "add_obj");
  int32_t handle = 0;
  if (ToTableHandle(L, 2, handle)) {
    const bool added = window != nullptr && ManagerOf(L)->AttachMetaTable(*window, handle, ArgInt(L, 3, "x"), ArgInt(L, 4, "y"));
    lua_pushboolean(L, added ? 1 : 0);
    return 1;
  }
  std::string parent;
  int value = 2;
  if (lua_gettop(L) >= 3 && lua_type(L, 2) == LUA_TSTRING) {
    parent = ArgString(L, 2);
    value = 3;
  }
  bool added = false;
  if (window != nullptr && ToObjectHandle(L, value, handle)) {
    if (value == 2 && lua_gettop(L) >= 4) {
      const int x = ArgInt(L, 3, "x"), y = ArgInt(L, 4, "y");
      added = AttachObjectHandle(L, *window, handle, &x, &y, ArgString(L, 5));
    } else {
      added = AttachObjectHandle(L, *window, handle, nullptr, nullptr, parent);
    }
  } else if (window != nullptr && lua_istable(L, value)) {
    added = ManagerOf(L)->CompileUIControl(*window, value, parent, window->Id());
  }
  lua_pushboolean(L, added ? 1 : 0);
  return 1;
}

// add_bound (parent, handle): the description at its own x and y.
int WindowAddBoundBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "add_bound");
  int32_t handle = 0;
  if (!ToObjectHandle(L, 3, handle)) throw ScriptError("SFWindow.add_bound: argument 2 is not an SFObjectHandle");
  const bool added = window != nullptr && AttachObjectHandle(L, *window, handle, nullptr, nullptr, ArgString(L, 2));
  lua_pushboolean(L, added ? 1 : 0);
  return 1;
}

// load_render_slots (slots): the manager's render slots over the window.
int WindowLoadRenderSlotsBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "load_render_slots");
  lua_settop(L, 2);
  const bool applied = window != nullptr && ManagerOf(L)->ApplyRenderSlots(*window, 2);
  lua_pushboolean(L, applied ? 1 : 0);
  return 1;
}

// load_events (events): the window's event map for its page; false for an empty id.
int WindowLoadEventsBody(lua_State* L) {
  SFLuaWindow* window = SelfWindow(L, "load_events");
  lua_settop(L, 2);
  const bool stored = window != nullptr && ManagerOf(L)->SetHtmlWindowEvents(window->Id(), 2);
  lua_pushboolean(L, stored ? 1 : 0);
  return 1;
}

struct WindowMember {
  const char* name;
  lua_CFunction function;
};

constexpr WindowMember kWindowMembers[] = {
    {"open", Guarded<WindowOpenBody>},
    {"toggle", Guarded<WindowToggleBody>},
    {"close", Guarded<WindowCloseBody>},
    {"show", Guarded<WindowShowBody>},
    {"enable", Guarded<WindowEnableBody>},
    {"is_open", Guarded<WindowIsOpenBody>},
    {"set_position", Guarded<WindowSetPositionBody>},
    {"set_size", Guarded<WindowSetSizeBody>},
    {"set_fade_duration", Guarded<WindowSetFadeDurationBody>},
    {"set_close_on_move", Guarded<WindowSetCloseOnMoveBody>},
    {"load_events", Guarded<WindowLoadEventsBody>},
    {"load_render_slots", Guarded<WindowLoadRenderSlotsBody>},
    {"set_on_open", Guarded<WindowSetOnOpenBody>},
    {"set_on_close", Guarded<WindowSetOnCloseBody>},
    {"set_background_texture", Guarded<WindowSetTextureBody<false>>},
    {"set_background_color", Guarded<WindowSetColourBody<&SFLuaWindow::SetBackgroundColor>>},
    {"set_background_fill_visible", Guarded<WindowSetFlagBody<&SFLuaWindow::SetBackgroundFillVisible>>},
    {"set_title_texture", Guarded<WindowSetTextureBody<true>>},
    {"set_title_color", Guarded<WindowSetColourBody<&SFLuaWindow::SetTitleColor>>},
    {"set_title_text_color", Guarded<WindowSetColourBody<&SFLuaWindow::SetTitleTextColor>>},
    {"set_border_visible", Guarded<WindowSetFlagBody<&SFLuaWindow::SetBorderVisible>>},
    {"set_header_visible", Guarded<WindowSetFlagBody<&SFLuaWindow::SetHeaderVisible>>},
    {"set_header_height", Guarded<WindowSetHeaderHeightBody>},
    {"set_title_visible", Guarded<WindowSetFlagBody<&SFLuaWindow::SetTitleVisible>>},
    {"set_title_position", Guarded<WindowSetTitlePositionBody>},
    {"set_title_align", Guarded<WindowSetTitleAlignBody>},
    {"set_border_color", Guarded<WindowSetColourBody<&SFLuaWindow::SetBorderColor>>},
    {"set_button_texture", Guarded<WindowSetButtonTextureBody<false>>},
    {"set_close_button_texture", Guarded<WindowSetButtonTextureBody<true>>},
    {"set_close_button_position", Guarded<WindowSetClosePositionBody>},
    {"set_close_button_size", Guarded<WindowSetCloseSizeBody>},
    {"set_close_button_layout", Guarded<WindowSetCloseLayoutBody>},
    {"reset_close_button_layout", Guarded<WindowResetCloseLayoutBody>},
    {"add_object", Guarded<WindowAddObjectBody>},
    {"add_obj", Guarded<WindowAddObjBody>},
    {"add_bound", Guarded<WindowAddBoundBody>},
    {"add_image", Guarded<WindowAddBody<ScriptControlKind::kImage>>},
    {"add_label", Guarded<WindowAddBody<ScriptControlKind::kLabel>>},
    {"add_bound_label", Guarded<WindowAddBody<ScriptControlKind::kBoundLabel>>},
    {"add_tabs", Guarded<WindowAddDataControlBody<kAddTabs>>},
    {"add_selector", Guarded<WindowAddBody<ScriptControlKind::kSelector>>},
    {"add_item_list", Guarded<WindowAddDataControlBody<kAddItemList>>},
    {"add_table", Guarded<WindowAddDataControlBody<kAddTable>>},
    {"add_character_preview", Guarded<WindowAddDataControlBody<kAddCharacterPreview>>},
    {"add_button", Guarded<WindowAddBody<ScriptControlKind::kButton>>},
};

int WindowIndexBody(lua_State* L) {
  const WindowSelf self = SelfWindowRef(L, "index");
  const std::string key = ArgString(L, 2);
  if (key == "id") {
    lua_pushlstring(L, self.id.data(), self.id.size());
    return 1;
  }
  if (key == "title") {
    const SFLuaWindow* window = SelfWindow(L, "title");
    const std::string title = window == nullptr ? std::string() : window->Title();
    lua_pushlstring(L, title.data(), title.size());
    return 1;
  }
  for (const WindowMember& member : kWindowMembers) {
    if (key == member.name) {
      lua_pushvalue(L, lua_upvalueindex(1));
      lua_pushcclosure(L, member.function, 1);
      return 1;
    }
  }
  return 0;
}

// Only the title is written; every other member is read-only.
int WindowNewIndexBody(lua_State* L) {
  SelfWindowRef(L, "newindex");
  if (ArgString(L, 2) != "title") throw ScriptError("sol: cannot write to a readonly property");
  if (SFLuaWindow* window = SelfWindow(L, "title")) window->SetTitle(ArgString(L, 3));
  return 0;
}

int NewWindowValueBody(lua_State* L) {
  PushWindowValue(L, nullptr);
  return 1;
}

}  // namespace

void PushWindowValue(lua_State* L, const IScriptWindow* window) {
  auto* value = static_cast<WindowValue*>(lua_newuserdatauv(L, sizeof(WindowValue), 1));
  value->serial = window == nullptr ? 0 : window->Serial();
  const std::string id = window == nullptr ? std::string() : window->Id();
  lua_pushlstring(L, id.data(), id.size());
  lua_setiuservalue(L, -2, 1);
  luaL_setmetatable(L, kWindowType);
}

void RegisterWindowType(lua_State* L, CNewUIScriptWindowManager* manager) {
  luaL_newmetatable(L, kWindowType);
  lua_pushlightuserdata(L, manager);
  lua_pushcclosure(L, Guarded<WindowIndexBody>, 1);
  lua_setfield(L, -2, "__index");
  lua_pushlightuserdata(L, manager);
  lua_pushcclosure(L, Guarded<WindowNewIndexBody>, 1);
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
