// The "package.windows" module: windows scripts create at run time, and the
// window value of an id.
#include "script/SFLuaWindow.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptUsertypes.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

int WindowsCreateBody(lua_State* L) {
  lua_settop(L, 1);
  const SFLuaWindow* window = ManagerOf(L)->CreateWindowFromTable(1);
  if (window == nullptr)
    lua_pushnil(L);
  else
    PushWindowValue(L, window->Id());
  return 1;
}

int WindowsFindBody(lua_State* L) {
  const std::string id = ArgString(L, 1);
  if (id.empty() || ManagerOf(L)->FindScriptWindow(id) == nullptr)
    lua_pushnil(L);
  else
    PushWindowValue(L, id);
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::RegisterWindowsModule() {
  RegisterModule("package.windows", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "create", Guarded<WindowsCreateBody>, this);
    SetManagerFunction(L, table, "find", Guarded<WindowsFindBody>, this);
  });
}

}  // namespace qx::script
