// "package.systems.rankings": the ranking provider's tabs as scripts reach
// them (the tab count, the tab on show, and the requests for the list and
// for one tab).
#include "framework/providers/SFDataRanking.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

int RankingsGetMaxTabsBody(lua_State* L) {
  lua_pushinteger(L, framework::SFDataRanking::Instance().GetMaxTabs());
  return 1;
}

int RankingsGetCurrentTabBody(lua_State* L) {
  lua_pushinteger(L, framework::SFDataRanking::Instance().GetCurrentTab());
  return 1;
}

int RankingsRequestRefreshBody(lua_State* L) {
  framework::SFDataRanking::Instance().RequestRefresh();
  lua_pushboolean(L, 1);
  return 1;
}

// A negative tab asks for the first; the request carries the low 8 bits.
int RankingsRequestTabBody(lua_State* L) {
  const int32_t tab = ArgInt(L, 1);
  const int asked = tab < 0 ? 0 : (tab & 0xFF);
  lua_pushboolean(L, framework::SFDataRanking::Instance().RequestTab(asked) ? 1 : 0);
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::RegisterRankingsModule() {
  RegisterModule("package.systems.rankings", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_max_tabs", Guarded<RankingsGetMaxTabsBody>, this);
    SetManagerFunction(L, table, "get_current_tab", Guarded<RankingsGetCurrentTabBody>, this);
    SetManagerFunction(L, table, "request_refresh", Guarded<RankingsRequestRefreshBody>, this);
    SetManagerFunction(L, table, "request_list", Guarded<RankingsRequestRefreshBody>, this);
    SetManagerFunction(L, table, "request_tab", Guarded<RankingsRequestTabBody>, this);
  });
}

}  // namespace qx::script
