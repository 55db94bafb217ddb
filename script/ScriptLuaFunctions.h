// How the manager's Lua functions reach it: C closures whose first upvalue
// is the manager.
#pragma once

#include <lua.hpp>

namespace qx::script {

class CNewUIScriptWindowManager;

// Sets table[name] (table at the stack index) to the function over the manager.
void SetManagerFunction(lua_State* L, int table, const char* name, lua_CFunction function,
                        CNewUIScriptWindowManager* manager);
// The global `createwinhtml` over the manager.
void RegisterHtmlWindowGlobals(lua_State* L, CNewUIScriptWindowManager* manager);
// createwinhtml's body (document or descriptor, descriptor): the window's value, or nil.
int CreateHtmlWindowBody(lua_State* L);
// The globals `htmlui`, `importHTML` and `rude.html` (and RUDE.html when
// RUDE is a table by then) over the manager.
void RegisterHtmlUiGlobals(lua_State* L, CNewUIScriptWindowManager* manager);
// The manager of the running closure.
inline CNewUIScriptWindowManager* ManagerOf(lua_State* L) {
  return static_cast<CNewUIScriptWindowManager*>(lua_touserdata(L, lua_upvalueindex(1)));
}

}  // namespace qx::script
