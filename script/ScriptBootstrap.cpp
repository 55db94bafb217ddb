// The preparation of the manager's Lua state, once per manager: the
// sandboxed libraries, the data store, the usertypes, the package modules,
// the built-in actions, the globals `imports`, `createwinhtml`, `htmlui`,
// `importHTML` and `rude.html`, the page
// request handler of the HTML host, the prelude and the render table.
#include "html/SciterHost.h"
#include "platform/ClientLogWrite.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptPrelude.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

int LuaImports(lua_State* L) {
  lua_pushboolean(L, ManagerOf(L)->ImportModule(ArgumentText(L, 1)) ? 1 : 0);
  return 1;
}

int LuaBindingGet(lua_State* L) {
  const LuaRef value = ManagerOf(L)->GetData(ArgumentText(L, 1));
  value.Push(L);
  return 1;
}

int LuaBindingSet(lua_State* L) {
  if (lua_gettop(L) < 2) lua_settop(L, 2);
  ManagerOf(L)->SetData(ArgumentText(L, 1), 2);
  return 0;
}

int LuaBindingClear(lua_State* L) {
  lua_pushnil(L);
  ManagerOf(L)->SetData(ArgumentText(L, 1), -1);
  return 0;
}

}  // namespace

void SetManagerFunction(lua_State* L, int table, const char* name, lua_CFunction function,
                        CNewUIScriptWindowManager* manager) {
  table = lua_absindex(L, table);
  lua_pushlightuserdata(L, manager);
  lua_pushcclosure(L, function, 1);
  lua_setfield(L, table, name);
}

void CNewUIScriptWindowManager::Bootstrap() {
  lua_State* L = Lua();
  OpenSandboxedLibraries(L);
  lua_newtable(L);
  dataStore_ = LuaRef::FromTop(L);
  // A new store holds none of the pages' keys: each publishes again.
  npcTalkVersion_ = -1;
  jewelBankVersion_ = resetsVersion_ = questsVersion_ = questsSelection_ = -1;
  eventsVersion_ = eventsTab_ = invasionVersion_ = guildVersion_ = -1;
  rankingsVersion_ = rankingsPreviewVersion_ = seasonPassVersion_ = soulVersion_ = -1;
  RegisterLuaTypes();
  RegisterModules();
  RegisterBuiltinActions();
  RegisterRowSources();
  lua_pushlightuserdata(L, this);
  lua_pushcclosure(L, LuaImports, 1);
  lua_setglobal(L, "imports");
  RegisterHtmlWindowGlobals(L, this);
  RegisterHtmlUiGlobals(L, this);
  html::CSciterHost::Instance().SetRequestHandler(
      [this](const std::string& name, const std::string& payload) { return HandleHtmlRequest(name, payload); });
  std::string error;
  if (!RunTextChunk(L, ScriptPreludeText(), "=prelude", error))
    ClientLogWrite("[SFLuaWindow] Prelude error: %s\r\n", error.c_str());
  RegisterRenderTable();
}

void CNewUIScriptWindowManager::RegisterModule(const std::string& name, ModuleFiller filler) {
  if (!name.empty() && filler) modules_[name] = std::move(filler);
}

bool CNewUIScriptWindowManager::ImportModule(const std::string& name) {
  const auto it = modules_.find(name);
  if (it == modules_.end()) {
    ScriptDebugWrite("[SFLuaWindow] Module not found: " + name);
    return false;
  }
  lua_State* L = Lua();
  lua_newtable(L);
  it->second(L, lua_gettop(L));
  const size_t dot = name.rfind('.');
  const std::string global = dot == std::string::npos ? name : name.substr(dot + 1);
  lua_setglobal(L, global.c_str());
  return true;
}

void CNewUIScriptWindowManager::RegisterModules() {
  RegisterModule("package.binding", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "set", LuaBindingSet, this);
    SetManagerFunction(L, table, "get", LuaBindingGet, this);
    SetManagerFunction(L, table, "clear", LuaBindingClear, this);
  });
  RegisterActionsModule();
  RegisterSeasonPassModule();
  RegisterObjectsModule();
  RegisterJewelBankModule();
  RegisterRankingsModule();
  RegisterGuildModule();
  RegisterEventsModules();
  RegisterPostProcessModule();
  RegisterPlayerModules();
  RegisterItemsModule();
  RegisterNpcTalkModule();
  RegisterSoulPointsModule();
  RegisterMasterModule();
  RegisterAttributesModule();
  RegisterResetsModule();
  RegisterQuestsModule();
  RegisterWindowsModule();
  RegisterTablesModule();
  RegisterHtmlUiModule();
}

}  // namespace qx::script
