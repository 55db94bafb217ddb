// Window descriptors (the tables window scripts return) compiled into
// script windows: geometry, colours, visibility, textures, layers,
// callbacks, the hot key, the children and the start-open flag.
#include <cmath>
#include <memory>

#include "assets/BitmapIdsTextures.h"
#include "script/DescriptorReaders.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptImageLayers.h"
#include "script/ScriptKeyNames.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

// The colour of the field, else the fallback.
uint32_t ColourField(lua_State* L, int table, const char* key, uint32_t fallback) {
  if (!PushDescriptorField(L, table, key)) return fallback;
  const uint32_t colour = lua_isnil(L, -1) ? fallback : ReadColor(L, -1, fallback);
  lua_pop(L, 1);
  return colour;
}

TextureSpec TextureField(lua_State* L, int table, const char* key) {
  if (!PushDescriptorField(L, table, key)) return {};
  TextureSpec spec = ReadTextureSpec(L, -1);
  lua_pop(L, 1);
  return spec;
}

// The integer at t[i] (a number, a text or a table with "value"), else the fallback.
int32_t IndexInt(lua_State* L, int table, lua_Integer i, int32_t fallback) {
  lua_rawgeti(L, table, i);
  const int32_t value = lua_isnil(L, -1) ? fallback : ToInt(L, -1, fallback);
  lua_pop(L, 1);
  return value;
}

// A window callback over the Lua function at the index: called with the
// window id; failures go to the diagnostics with the prefix.
SFLuaWindow::WindowCallback MakeWindowCallback(lua_State* L, int index, std::string errorPrefix) {
  lua_pushvalue(L, index);
  auto function = std::make_shared<LuaRef>(LuaRef::FromTop(L));
  return [L, function, errorPrefix](const std::string& id) {
    function->Push(L);
    lua_pushlstring(L, id.data(), id.size());
    std::string error;
    if (!ProtectedCall(L, 1, 0, error)) ScriptCallFailureWrite(errorPrefix, error);
  };
}

// The table's on_open and on_close functions as the window's callbacks;
// a failure is logged as "<prefix>on_open callback error: …".
void BindWindowOpenAndClose(lua_State* L, SFLuaWindow& window, int table, const std::string& prefix) {
  for (const bool opening : {true, false}) {
    const char* key = opening ? "on_open" : "on_close";
    if (!PushDescriptorField(L, table, key)) break;
    if (lua_isfunction(L, -1)) {
      SFLuaWindow::WindowCallback callback = MakeWindowCallback(L, -1, prefix + key + " callback error: ");
      if (opening)
        window.SetOnOpen(std::move(callback));
      else
        window.SetOnClose(std::move(callback));
    }
    lua_pop(L, 1);
  }
}

uint32_t SecondsToMs(float seconds) {
  if (!(seconds > 0)) return 0;
  if (seconds > 3600.0f) return 3600000u;  // an hour: nobody waits longer for a fade
  return static_cast<uint32_t>(std::lround(seconds * 1000.0f));
}

// Pushes RUDE.ui.apply_default_skin when it is callable; false (nothing
// pushed) otherwise. Raw reads: no metamethod of a script runs here.
bool PushDefaultSkinResolver(lua_State* L) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  const char* const path[] = {"RUDE", "ui", "apply_default_skin"};
  for (const char* key : path) {
    if (!lua_istable(L, -1)) {
      lua_pop(L, 1);
      return false;
    }
    lua_pushstring(L, key);
    lua_rawget(L, -2);
    lua_remove(L, -2);
  }
  bool callable = lua_isfunction(L, -1);
  if (!callable && (lua_istable(L, -1) || lua_isuserdata(L, -1)) && luaL_getmetafield(L, -1, "__call") != LUA_TNIL) {
    lua_pop(L, 1);
    callable = true;
  }
  if (!callable) lua_pop(L, 1);
  return callable;
}

}  // namespace

bool CNewUIScriptWindowManager::ResolveDefaultSkin(const std::string& kind, int tableIndex) {
  lua_State* L = Lua();
  tableIndex = lua_absindex(L, tableIndex);
  if (!PushDefaultSkinResolver(L)) return false;
  lua_pushlstring(L, kind.data(), kind.size());
  lua_pushvalue(L, tableIndex);
  std::string error;
  if (!ProtectedCall(L, 2, 1, error)) {
    ScriptCallFailureWrite("[SFLuaWindow] Default skin resolver error: ", error);
    lua_pop(L, 1);
    return false;
  }
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return false;
  }
  lua_replace(L, tableIndex);
  return true;
}

SFLuaWindow* CNewUIScriptWindowManager::CreateScriptWindow(const std::string& id, int x, int y, int w, int h,
                                                           const std::string& title, bool closable, bool movable) {
  if (id.empty()) return nullptr;
  DestroyWindow(id);
  auto window = std::make_unique<SFLuaWindow>();
  window->Init(id, x, y, w, h, title, closable, movable);
  return static_cast<SFLuaWindow*>(AddWindow(std::move(window)));
}

void CNewUIScriptWindowManager::RegisterWindowHotkey(const std::string& id, int key, bool ctrl, bool alt,
                                                     bool shift) {
  if (id.empty() || key == 0) return;
  AddHotKey(id, key, ctrl, alt, shift);
}

void CNewUIScriptWindowManager::ApplyWindowColours(SFLuaWindow& window, int table, int headerHeightDefault) {
  lua_State* L = Lua();
  window.SetBackgroundColor(ColourField(L, table, "background_color", ColourField(L, table, "bg", 0xD60A0A0Au)));
  window.SetTitleColor(ColourField(L, table, "title_color", ColourField(L, table, "header_color", 0xF5292938u)));
  window.SetTitleTextColor(
      ColourField(L, table, "title_text_color", ColourField(L, table, "text_color", 0xFFFFE6C8u)));
  window.SetBorderColor(ColourField(L, table, "border_color", 0xFF000000u));
  window.SetBorderVisible(GetBoolField(L, table, "show_border", GetBoolField(L, table, "border_visible", true)));
  window.SetBackgroundFillVisible(
      GetBoolField(L, table, "show_background", GetBoolField(L, table, "background_visible", true)));
  window.SetHeaderVisible(GetBoolField(L, table, "show_header", GetBoolField(L, table, "header_visible", true)));
  window.SetHeaderHeight(GetIntField(L, table, "header_height", headerHeightDefault));
}

void CNewUIScriptWindowManager::ApplyWindowTextures(SFLuaWindow& window, int table) {
  lua_State* L = Lua();
  const auto apply = [&](const char* key, const char* fallbackKey, bool title) {
    TextureSpec spec = TextureField(L, table, key);
    if (spec.path.empty()) spec = TextureField(L, table, fallbackKey);
    if (spec.path.empty()) return;
    const int32_t texture = ResolveScriptTexture(spec.path);
    if (texture == assets::BITMAP_UNKNOWN) return;
    const float source[4] = {spec.u, spec.v, spec.uw, spec.vh};
    float slices[4] = {0, 0, 0, 0};
    if (spec.has_slice) {
      slices[0] = spec.slice.left;
      slices[1] = spec.slice.top;
      slices[2] = spec.slice.right;
      slices[3] = spec.slice.bottom;
    }
    if (title)
      window.SetTitleTexture(texture, source, slices);
    else
      window.SetBackgroundTexture(texture, source, slices);
  };
  apply("background_texture", "texture", false);
  apply("title_texture", "header_texture", true);
  // Button skins in their texture-table form (what the skin registry maps a
  // window's button and close-button parts to).
  for (const bool close : {false, true}) {
    if (!PushDescriptorField(L, table, close ? "close_button_texture" : "button_texture")) break;
    const int value = lua_gettop(L);
    const TextureSpec spec = ReadTextureSpec(L, value);
    const int32_t texture = spec.path.empty() ? assets::BITMAP_UNKNOWN : ResolveScriptTexture(spec.path);
    if (!spec.path.empty()) {
      SFLuaWindow::ButtonSkin skin;
      skin.texture = texture;
      skin.stateHeight = GetIntField(L, value, "state_height", close ? 18 : 22);
      skin.source[0] = spec.u;
      skin.source[1] = spec.v;
      skin.source[2] = spec.uw;
      skin.source[3] = spec.vh;
      skin.hasOver = GetBoolField(L, value, "default_over", GetBoolField(L, value, "defaultover", true));
      skin.hasPressed = GetBoolField(L, value, "default_click", GetBoolField(L, value, "defaultclick", true));
      skin.hasDisabled = GetBoolField(L, value, "default_disable", GetBoolField(L, value, "defaultdisable", false));
      if (close)
        window.SetCloseButtonTexture(skin);
      else
        window.SetButtonTexture(skin);
    }
    lua_pop(L, 1);
  }
}

void CNewUIScriptWindowManager::ApplyWindowLayers(SFLuaWindow& window, int descriptor) {
  lua_State* L = Lua();
  const TextureResolver resolve = [this](const std::string& path) { return ResolveScriptTexture(path); };
  const auto fromTable = [&](int table) {
    for (const bool title : {false, true}) {
      if (!PushDescriptorField(L, table, title ? "header_layers" : "background_layers")) return;
      ReadImageLayers(L, -1, window, title, resolve);
      lua_pop(L, 1);
    }
  };
  fromTable(descriptor);
  if (PushDescriptorField(L, descriptor, "style")) {
    if (lua_istable(L, -1)) fromTable(lua_gettop(L));
    lua_pop(L, 1);
  }
}

SFLuaWindow* CNewUIScriptWindowManager::CompileWindowDescriptor(int index, const std::string& scriptName) {
  lua_State* L = Lua();
  index = lua_absindex(L, index);
  const int top = lua_gettop(L);
  // A copy: the script's own table is never written.
  lua_newtable(L);
  const int table = lua_gettop(L);
  if (lua_istable(L, index)) CopyTableFields(L, table, index);
  ResolveDefaultSkin("window", table);

  const std::string id = GetStringField(L, table, "id", "");
  if (id.empty()) {
    ScriptDebugWrite("[RUDE.dsl] " + scriptName + " window is missing id.");
    lua_settop(L, top);
    return nullptr;
  }
  int32_t x = GetIntField(L, table, "x", 100), y = GetIntField(L, table, "y", 100);
  int32_t w = GetIntField(L, table, "width", 240), h = GetIntField(L, table, "height", 160);
  if (PushDescriptorField(L, table, "rect")) {
    const int rect = lua_gettop(L);
    if (lua_istable(L, rect)) {
      x = IndexInt(L, rect, 1, x);
      y = IndexInt(L, rect, 2, y);
      w = IndexInt(L, rect, 3, w);
      h = IndexInt(L, rect, 4, h);
    }
    lua_pop(L, 1);
  }
  for (const bool size : {false, true}) {
    if (!PushDescriptorField(L, table, size ? "size" : "position")) break;
    const int form = lua_gettop(L);
    if (lua_istable(L, form)) {
      int32_t& first = size ? w : x;
      int32_t& second = size ? h : y;
      first = IndexInt(L, form, 1, GetIntField(L, form, size ? "width" : "x", first));
      second = IndexInt(L, form, 2, GetIntField(L, form, size ? "height" : "y", second));
    }
    lua_pop(L, 1);
  }
  const bool movable = GetBoolField(L, table, "movable", true);
  const bool closable = GetBoolField(L, table, "closable", true);
  const std::string title = GetStringField(L, table, "title", id);
  SFLuaWindow* window = CreateScriptWindow(id, x, y, w, h, title, closable, movable);
  if (window == nullptr) {
    ScriptDebugWrite("[RUDE.dsl] " + scriptName + " failed to create window: " + id);
    lua_settop(L, top);
    return nullptr;
  }
  window->SetFadeDuration(SecondsToMs(GetFloatField(L, table, "fade_time", GetFloatField(L, table, "fade", 0.25f))));
  ApplyWindowColours(*window, table, 24);
  const int headerHeight = GetIntField(L, table, "header_height", 24);
  int style = 0;
  if (PushDescriptorField(L, table, "style")) {
    if (lua_istable(L, -1))
      style = lua_gettop(L);
    else
      lua_pop(L, 1);
  }
  if (style != 0) ApplyWindowColours(*window, style, headerHeight);
  ApplyWindowTextures(*window, table);
  if (style != 0) ApplyWindowTextures(*window, style);
  ApplyWindowLayers(*window, table);
  BindWindowOpenAndClose(L, *window, table, "[RUDE.dsl] Window ");
  if (PushDescriptorField(L, table, "hotkey")) {
    const int key = ParseKeyName(L, -1);
    lua_pop(L, 1);
    if (key != 0)
      RegisterWindowHotkey(id, key, GetBoolField(L, table, "ctrl", false), GetBoolField(L, table, "alt", false),
                           GetBoolField(L, table, "shift", false));
  }
  // Children that fail do not undo the window.
  CompileChildren(*window, table, "", scriptName);
  if (GetBoolField(L, table, "start_open", false)) window->ShowNow();
  lua_settop(L, top);
  return window;
}

SFLuaWindow* CNewUIScriptWindowManager::CreateWindowFromTable(int index) {
  lua_State* L = Lua();
  index = lua_absindex(L, index);
  const int top = lua_gettop(L);
  lua_newtable(L);
  const int table = lua_gettop(L);
  if (lua_istable(L, index)) CopyTableFields(L, table, index);
  ResolveDefaultSkin("window", table);
  const std::string id = GetStringField(L, table, "id", "");
  SFLuaWindow* window = CreateScriptWindow(
      id, GetIntField(L, table, "x", 100), GetIntField(L, table, "y", 100), GetIntField(L, table, "width", 240),
      GetIntField(L, table, "height", 160), GetStringField(L, table, "title", id), GetBoolField(L, table, "closable", true),
      GetBoolField(L, table, "movable", true));
  if (window == nullptr) {
    lua_settop(L, top);
    return nullptr;
  }
  ApplyWindowLayers(*window, table);
  BindWindowOpenAndClose(L, *window, table, "[SFLuaWindow] Window create ");
  lua_Number fade = 0.25;
  GetNumberField(L, table, "fade_time", fade);
  window->SetFadeDuration(SecondsToMs(static_cast<float>(fade)));
  if (PushDescriptorField(L, table, "hotkey")) {
    const int hotkey = lua_gettop(L);
    const int key = ParseKeyName(L, hotkey);
    if (key != 0) {
      bool ctrl = GetBoolField(L, table, "ctrl", false);
      bool alt = GetBoolField(L, table, "alt", false);
      bool shift = GetBoolField(L, table, "shift", false);
      if (lua_istable(L, hotkey)) {
        ctrl = GetBoolField(L, hotkey, "ctrl", ctrl);
        alt = GetBoolField(L, hotkey, "alt", alt);
        shift = GetBoolField(L, hotkey, "shift", shift);
      }
      RegisterWindowHotkey(id, key, ctrl, alt, shift);
    }
    lua_pop(L, 1);
  }
  if (GetBoolField(L, table, "start_open", false)) window->Open();
  lua_settop(L, top);
  return window;
}

}  // namespace qx::script
