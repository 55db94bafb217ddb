// The "package.windows" module: windows scripts create at run time, found,
// opened, closed, toggled and destroyed by id, and the reload of every
// window script (run at the end of the frame update).
#include "script/SFLuaWindow.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptUsertypes.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

int WindowsCreateBody(lua_State* L) {
  lua_settop(L, 1);
  if (const SFLuaWindow* window = ManagerOf(L)->CreateWindowFromTable(1))
    PushWindowValue(L, window);
  else
    lua_pushnil(L);
  return 1;
}

// The window of the id exactly; null for an empty id or none.
IScriptWindow* WindowOfArgument(lua_State* L) {
  const std::string id = ArgString(L, 1);
  return id.empty() ? nullptr : ManagerOf(L)->FindScriptWindow(id);
}

int WindowsFindBody(lua_State* L) {
  if (const IScriptWindow* window = WindowOfArgument(L))
    PushWindowValue(L, window);
  else
    lua_pushnil(L);
  return 1;
}

int WindowsCloseBody(lua_State* L) {
  if (IScriptWindow* window = WindowOfArgument(L)) window->Close();
  return 0;
}

int WindowsOpenBody(lua_State* L) {
  lua_pushboolean(L, ManagerOf(L)->ShowWindowByIdentity(ArgString(L, 1)) ? 1 : 0);
  return 1;
}

int WindowsToggleBody(lua_State* L) {
  CNewUIScriptWindowManager* manager = ManagerOf(L);
  IScriptWindow* window = WindowOfArgument(L);
  if (window == nullptr) return 0;
  window->Toggle();
  if (window->IsOpen() || window->IsOpening()) {
    manager->Show(true);
    manager->RaiseWindow(window);
  }
  return 0;
}

int WindowsDestroyBody(lua_State* L) {
  const std::string id = ArgString(L, 1);
  if (!id.empty()) ManagerOf(L)->DestroyWindow(id);
  return 0;
}

int WindowsReloadAllBody(lua_State* L) {
  ManagerOf(L)->RequestReloadScripts();
  return 0;
}

}  // namespace

void CNewUIScriptWindowManager::RegisterWindowsModule() {
  RegisterModule("package.windows", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "create", Guarded<WindowsCreateBody>, this);
    SetManagerFunction(L, table, "find", Guarded<WindowsFindBody>, this);
    SetManagerFunction(L, table, "close", Guarded<WindowsCloseBody>, this);
    SetManagerFunction(L, table, "open", Guarded<WindowsOpenBody>, this);
    SetManagerFunction(L, table, "toggle", Guarded<WindowsToggleBody>, this);
    SetManagerFunction(L, table, "destroy", Guarded<WindowsDestroyBody>, this);
    SetManagerFunction(L, table, "reload_all", Guarded<WindowsReloadAllBody>, this);
  });
}

}  // namespace qx::script
