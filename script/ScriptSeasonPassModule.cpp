// The "package.systems.seasonpass" module: the claim request. Its readers
// of the season pass page join it with that page.
#include "net/requests/SeasonPassRequests.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

int LuaSeasonPassClaim(lua_State* L) {
  lua_pushboolean(L, network::SendSeasonPassClaim(ToText(L, 1, "")) ? 1 : 0);
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::RegisterSeasonPassModule() {
  RegisterModule("package.systems.seasonpass",
                 [this](lua_State* L, int table) { SetManagerFunction(L, table, "claim", LuaSeasonPassClaim, this); });
}

}  // namespace qx::script
