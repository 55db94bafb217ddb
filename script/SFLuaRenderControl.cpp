/*
 * Hands drawing to a Lua function: the function goes on the stack first, then five arguments, the
 * count ProtectedCall is given. Bindings are applied before the visibility test, so hidden
 * controls get them too.
 */
#include "script/SFLuaRenderControl.h"

#include <string>

#include "script/ScriptDebugLog.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

void SFLuaRenderControl::Render() {
  ApplyBindings();
  if (!visible_ || !render_ || manager_ == nullptr) return;
  int x = 0, y = 0;
  GetAbsolutePosition(x, y);
  lua_State* L = manager_->Lua();
  render_->Push(L);
  lua_pushinteger(L, x);
  lua_pushinteger(L, y);
  lua_pushinteger(L, width_);
  lua_pushinteger(L, height_);
  lua_pushnumber(L, GetEffectiveOpacity());
  std::string error;
  if (!ProtectedCall(L, 5, 0, error)) ScriptCallFailureWrite("[SFLuaWindow] Canvas render callback error: ", error);
}

bool SFLuaRenderControl::Update() {
  // Returning false lets the walk go on to the controls beneath.
  ApplyBindings();
  return false;
}

}  // namespace qx::script
