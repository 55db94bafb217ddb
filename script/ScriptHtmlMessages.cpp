// The messages between the manager and the page of an HTML script window:
// each window's configuration ("rude:config"), the scripts' messages
// ("rude:message") and the page's requests. A page runs only the actions
// its window named in its events, and never the chat command action.
#include <algorithm>
#include <string>

#include "html/SciterHost.h"
#include "platform/ClientLogWrite.h"
#include "script/DescriptorReaders.h"
#include "script/SFLuaHtmlWindow.h"
#include "script/ScriptJsonText.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

// The action a page may never run: it speaks in the chat as the player.
constexpr const char* kChatCommandAction = "client.send_chat_command";

bool IsMoveRequest(const std::string& name) {
  return name == "HtmlWindow.BeginMove" || name == "RUDE.Window.BeginMove" || name == "HtmlWindow.EndMove" ||
         name == "RUDE.Window.EndMove";
}

// The action names an event map gives the page: its string values (an
// array of names, or page event to action) and the string keys set to true.
std::vector<std::string> PageActionsOf(lua_State* L, int events) {
  // The events index must be absolute, since the pushes below shift relative ones. {"shop.buy",
  // close = "shop.close", ["shop.sell"] = true} gives shop.buy, shop.close and shop.sell, in
  // lua_next's order; a value that is no table gives an empty list.
  std::vector<std::string> names;
  if (!lua_istable(L, events)) return names;
  lua_pushnil(L);
  while (lua_next(L, events) != 0) {
    // Types are tested with lua_type because lua_tostring turns a number into a string in place,
    // and a key changed that way would break lua_next. The length from lua_rawlen keeps names with
    // embedded zero bytes whole.
    if (lua_type(L, -1) == LUA_TSTRING)
      names.emplace_back(lua_tostring(L, -1), lua_rawlen(L, -1));
    else if (lua_type(L, -2) == LUA_TSTRING && lua_type(L, -1) == LUA_TBOOLEAN && lua_toboolean(L, -1) != 0)
      names.emplace_back(lua_tostring(L, -2), lua_rawlen(L, -2));
    lua_pop(L, 1);
  }
  return names;
}

}  // namespace

const CNewUIScriptWindowManager::HtmlWindowConfig* CNewUIScriptWindowManager::FindHtmlConfig(
    const std::string& windowId) const {
  const auto it = htmlConfigs_.find(windowId);
  return it == htmlConfigs_.end() ? nullptr : &it->second;
}

// Updates the window's stored configuration in place: data is replaced on every call and becomes
// null when absent, while the document, events and drag zones keep their earlier values when the
// call leaves them out.
bool CNewUIScriptWindowManager::SetHtmlWindowConfig(const std::string& windowId, const std::string& document,
                                                    int descriptor) {
  if (windowId.empty()) return false;
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  descriptor = lua_absindex(L, descriptor);
  // This reference stays in use across SetHtmlWindowEvents below, which looks up the same id and
  // so adds no second entry.
  HtmlWindowConfig& config = htmlConfigs_[windowId];
  config.windowId = windowId;
  if (!document.empty()) config.document = document;
  if (PushDescriptorField(L, descriptor, "data")) {
    config.data = lua_isnil(L, -1) ? "null" : LuaToJsonText(L, -1);
    lua_pop(L, 1);
  } else {
    config.data = "null";
  }
  bool eventsGiven = false;
  if (PushDescriptorField(L, descriptor, "events")) {
    if (!lua_isnil(L, -1)) {
      eventsGiven = true;
      SetHtmlWindowEvents(windowId, lua_gettop(L));
    }
    lua_pop(L, 1);
  }
  if (!eventsGiven && config.events.empty()) config.events = "{}";
  bool zonesGiven = false;
  for (const char* key : {"drag_zones", "move_zones"}) {
    if (zonesGiven || !PushDescriptorField(L, descriptor, key)) continue;
    if (!lua_isnil(L, -1)) {
      zonesGiven = true;
      config.dragZones = LuaToJsonText(L, -1);
    }
    lua_pop(L, 1);
  }
  if (!zonesGiven && config.dragZones.empty()) config.dragZones = "[]";
  lua_settop(L, top);
  return true;
}

// Stores the JSON the page reads and the action names HandleHtmlRequest checks, both from one
// value so that they agree. Nil gives "{}" and no actions, so the page can then run none.
bool CNewUIScriptWindowManager::SetHtmlWindowEvents(const std::string& windowId, int value) {
  if (windowId.empty()) return false;
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  value = lua_absindex(L, value);
  HtmlWindowConfig& config = htmlConfigs_[windowId];
  config.windowId = windowId;
  // The value may be the event map itself or a table holding it in "events"; the inner map stays
  // on the stack until lua_settop, as both assignments below read it.
  if (lua_istable(L, value) && PushDescriptorField(L, value, "events")) {
    if (!lua_isnil(L, -1))
      value = lua_gettop(L);
    else
      lua_pop(L, 1);
  }
  config.events = lua_isnoneornil(L, value) ? "{}" : LuaToJsonText(L, value);
  config.pageActions = PageActionsOf(L, value);
  lua_settop(L, top);
  // A change for another window waits in htmlConfigs_ until OpenHtmlUi shows that window and sends
  // it.
  if (htmlUiOpen_ && htmlUiWindowId_ == windowId) SendHtmlEvent("rude:config", BuildHtmlConfigJson(config));
  return true;
}

std::string CNewUIScriptWindowManager::BuildHtmlConfigJson(const HtmlWindowConfig& config) const {
  std::string json = "{";
  WriteJsonKey(json, "windowId");
  WriteJsonString(json, config.windowId);
  json += ',';
  WriteJsonKey(json, "document");
  WriteJsonString(json, config.document);
  json += ',';
  WriteJsonKey(json, "data");
  // data, events and dragZones already hold JSON text and go in unquoted. An entry made by
  // SetHtmlWindowEvents alone has no data yet, and adding its empty string would leave a key
  // without a value, which is not valid JSON.
  json += config.data.empty() ? "null" : config.data;
  json += ',';
  WriteJsonKey(json, "events");
  json += config.events.empty() ? "{}" : config.events;
  json += ',';
  WriteJsonKey(json, "dragZones");
  json += config.dragZones.empty() ? "[]" : config.dragZones;
  json += '}';
  return json;
}

// A table gives its own four fields and the rest of it is left out; another value becomes the
// payload of a setData action: true sent to window shop gives
// {"windowId":"shop","target":null,"action":"setData","payload":true}.
std::string CNewUIScriptWindowManager::BuildHtmlMessageJson(const std::string& targetWindowId, int value) {
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  value = lua_absindex(L, value);
  std::string json = "{";
  WriteJsonKey(json, "windowId");
  WriteJsonString(json, targetWindowId);
  if (lua_istable(L, value)) {
    for (const char* key : {"target", "action", "payload", "meta"}) {
      lua_pushstring(L, key);
      lua_rawget(L, value);
      if (std::string(key) != "meta" || !lua_isnil(L, -1)) {
        json += ',';
        WriteJsonKey(json, key);
        WriteLuaValueAsJson(json, L, -1, 0);
      }
      lua_pop(L, 1);
    }
  } else {
    json += ',';
    WriteJsonKey(json, "target");
    json += "null,";
    WriteJsonKey(json, "action");
    WriteJsonString(json, "setData");
    json += ',';
    WriteJsonKey(json, "payload");
    WriteLuaValueAsJson(json, L, value, 0);
  }
  json += '}';
  lua_settop(L, top);
  return json;
}

// An empty id means the window that owns the page. A message for another window is not queued: it
// is dropped with false.
bool CNewUIScriptWindowManager::SendHtmlMessage(const std::string& windowId, int value) {
  if (!htmlUiOpen_) return false;
  const std::string target = windowId.empty() ? htmlUiWindowId_ : windowId;
  if (!htmlUiWindowId_.empty() && htmlUiWindowId_ != target) return false;
  return html::CSciterHost::Instance().SendMessage("rude:message", BuildHtmlMessageJson(target, value));
}

// False sends HandleHtmlRequest on to the action lookup, so a begin request that finds no window
// is not consumed here. An end request counts as handled even with no drag running.
bool CNewUIScriptWindowManager::HandleHtmlMoveRequest(const std::string& name, const std::string& text) {
  if (!IsMoveRequest(name)) return false;
  if (name == "HtmlWindow.EndMove" || name == "RUDE.Window.EndMove") {
    EndHtmlDrag();
    return true;
  }
  std::string id;
  if (!ReadJsonStringField(text, "windowId", id) && !ReadJsonStringField(text, "id", id)) id = htmlUiWindowId_;
  if (id.empty()) return false;
  auto* window = dynamic_cast<SFLuaHtmlWindow*>(FindScriptWindow(id));
  if (window == nullptr || !window->BeginMove()) return false;
  htmlDragActive_ = true;
  htmlDragWindowId_ = id;
  RaiseWindow(window);
  return true;
}

bool CNewUIScriptWindowManager::HandleHtmlRequest(const std::string& name, const std::string& text) {
  if (name.empty()) return false;
  // Move requests come before the checks below and need no entry in the window's events.
  if (HandleHtmlMoveRequest(name, text)) return true;
  if (actions_.find(name) == actions_.end()) return false;
  // Only the page of an open window, and only the actions that window named.
  const HtmlWindowConfig* config = htmlUiOpen_ ? FindHtmlConfig(htmlUiWindowId_) : nullptr;
  const bool named = config != nullptr && std::find(config->pageActions.begin(), config->pageActions.end(), name) !=
                                              config->pageActions.end();
  if (!named || name == kChatCommandAction) {
    // A page's name is outside text: the line shows at most its first 64 bytes.
    ClientLogWrite("[htmlui] page request refused: %.64s is not an action of window %s\r\n", name.c_str(),
                   htmlUiOpen_ ? htmlUiWindowId_.c_str() : "(no page)");
    return false;
  }
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  if (!lua_checkstack(L, 2)) return false;
  // Text that is not JSON reaches the action as the text itself.
  if (!ParseJsonToLua(L, text)) {
    // Empty text that does not parse becomes the string "{}". The conditional yields a temporary
    // string, whose life the reference extends to the end of the block.
    const std::string& raw = text.empty() ? std::string("{}") : text;
    lua_pushlstring(L, raw.data(), raw.size());
  }
  const bool ran = RunAction(name, lua_gettop(L));
  lua_settop(L, top);
  return ran;
}

}  // namespace qx::script
