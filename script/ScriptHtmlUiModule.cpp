// "package.htmlui" and the bootstrap's HTML globals: HTML script windows
// made, the one page opened, toggled, closed and sent messages, and the
// named events pages and scripts share (the manager's actions). The global
// `htmlui` the bootstrap sets has the module's functions; `importHTML` and
// `rude.html` reach the same bodies, so a script that replaces `htmlui`
// leaves them working.
#include <string>

#include "script/DescriptorReaders.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

int PushHtmlUiResult(lua_State* L, bool done) {
  lua_pushboolean(L, done ? 1 : 0);
  return 1;
}

// open, load, import (document, options).
int HtmlUiOpenBody(lua_State* L) {
  lua_settop(L, 2);
  return PushHtmlUiResult(L, ManagerOf(L)->OpenHtmlDocument(ArgString(L, 1), lua_isnil(L, 2) ? 0 : 2));
}

// The document's page closes when it is the one shown, else it opens.
int HtmlUiToggleBody(lua_State* L) {
  CNewUIScriptWindowManager* manager = ManagerOf(L);
  const std::string document = ArgString(L, 1);
  if (manager->HtmlUiOpen() && manager->HtmlUiDocument() == document)
    return PushHtmlUiResult(L, manager->CloseHtmlUi());
  return HtmlUiOpenBody(L);
}

int HtmlUiCloseBody(lua_State* L) {
  ManagerOf(L)->CloseHtmlUi();
  return PushHtmlUiResult(L, true);
}

int HtmlUiSendBody(lua_State* L) {
  lua_settop(L, 2);
  return PushHtmlUiResult(L, ManagerOf(L)->SendHtmlMessage(ArgString(L, 1), 2));
}

// on (name, function): the event's callable, called in protected mode; an
// empty name stores nothing. Always true.
int HtmlUiOnBody(lua_State* L) {
  CNewUIScriptWindowManager* manager = ManagerOf(L);
  const std::string name = ArgString(L, 1);
  if (!name.empty()) {
    lua_settop(L, 2);
    lua_pushvalue(L, 2);
    auto function = std::make_shared<LuaRef>(LuaRef::FromTop(L));
    manager->RegisterAction(name, [function](lua_State* state, int payload) {
      function->Push(state);
      lua_pushvalue(state, payload);
      std::string error;
      if (!ProtectedCall(state, 1, 0, error)) ScriptCallFailureWrite("[RUDE.html] Event callback error: ", error);
    });
  }
  return PushHtmlUiResult(L, true);
}

int HtmlUiEmitBody(lua_State* L) {
  lua_settop(L, 2);
  return PushHtmlUiResult(L, ManagerOf(L)->RunAction(ArgString(L, 1), 2));
}

// The ten functions of the module and of the bootstrap's `htmlui`.
void FillHtmlUiTable(lua_State* L, int table, CNewUIScriptWindowManager* manager) {
  SetManagerFunction(L, table, "create_window", Guarded<CreateHtmlWindowBody>, manager);
  SetManagerFunction(L, table, "open", Guarded<HtmlUiOpenBody>, manager);
  SetManagerFunction(L, table, "load", Guarded<HtmlUiOpenBody>, manager);
  SetManagerFunction(L, table, "import", Guarded<HtmlUiOpenBody>, manager);
  SetManagerFunction(L, table, "toggle", Guarded<HtmlUiToggleBody>, manager);
  SetManagerFunction(L, table, "close", Guarded<HtmlUiCloseBody>, manager);
  SetManagerFunction(L, table, "hide", Guarded<HtmlUiCloseBody>, manager);
  SetManagerFunction(L, table, "send", Guarded<HtmlUiSendBody>, manager);
  SetManagerFunction(L, table, "on", Guarded<HtmlUiOnBody>, manager);
  SetManagerFunction(L, table, "emit", Guarded<HtmlUiEmitBody>, manager);
}

bool IsIndexable(lua_State* L, int index) { return lua_istable(L, index) || lua_type(L, index) == LUA_TUSERDATA; }

}  // namespace

void RegisterHtmlUiGlobals(lua_State* L, CNewUIScriptWindowManager* manager) {
  const int top = lua_gettop(L);
  lua_newtable(L);
  FillHtmlUiTable(L, lua_gettop(L), manager);
  lua_setglobal(L, "htmlui");
  lua_pushlightuserdata(L, manager);
  lua_pushcclosure(L, Guarded<HtmlUiOpenBody>, 1);
  lua_setglobal(L, "importHTML");

  lua_getglobal(L, "rude");
  if (!IsIndexable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
  }
  const int rude = lua_gettop(L);
  lua_getfield(L, rude, "html");
  if (!IsIndexable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
  }
  const int html = lua_gettop(L);
  SetManagerFunction(L, html, "send", Guarded<HtmlUiSendBody>, manager);
  lua_pushvalue(L, html);
  lua_setfield(L, rude, "html");
  SetManagerFunction(L, html, "on", Guarded<HtmlUiOnBody>, manager);
  SetManagerFunction(L, html, "emit", Guarded<HtmlUiEmitBody>, manager);
  lua_pushvalue(L, rude);
  lua_setglobal(L, "rude");
  lua_getglobal(L, "RUDE");
  if (IsIndexable(L, -1)) {
    lua_pushvalue(L, html);
    lua_setfield(L, -2, "html");
  }
  lua_settop(L, top);
}

bool CNewUIScriptWindowManager::OpenHtmlDocument(const std::string& document, int options) {
  if (document.empty()) return false;
  lua_State* L = Lua();
  std::string id = document;
  if (options != 0 && lua_istable(L, options)) {
    const std::string named = GetStringField(L, options, "id", "");
    if (!named.empty()) id = named;
    SetHtmlWindowConfig(id, document, options);
  }
  return OpenHtmlUi(id, document);
}

void CNewUIScriptWindowManager::RegisterHtmlUiModule() {
  RegisterModule("package.htmlui", [this](lua_State* L, int table) { FillHtmlUiTable(L, table, this); });
}

}  // namespace qx::script
