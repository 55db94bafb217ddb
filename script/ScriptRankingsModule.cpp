// "package.systems.rankings": the rankings page's keys as scripts read them,
// the script's own title, summary and rows, and the provider's list, tab and
// character requests.
#include "framework/providers/SFDataRanking.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptModuleReaders.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

constexpr const char* kRankingsModuleTitle = "Rankings";
constexpr const char* kRankingsModuleSummary = "Janela base do sistema de rankings.";
constexpr const char* kRankingsModuleScoreName = "Pontos";

// Returns the manager so that the call can stand as an argument: arguments are evaluated before
// the helper runs, so the page is refreshed before the store is read.
CNewUIScriptWindowManager& RankingsPageRun(lua_State* L) {
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  manager.UpdateRankingsPage();
  return manager;
}

int RankingsGetTitleBody(lua_State* L) {
  // The default title serves when the store has no text to give, for instance while it is empty
  // and the page run returns early.
  return ReturnStoreText(L, RankingsPageRun(L), "rankings.title", kRankingsModuleTitle);
}
int RankingsSetTitleBody(lua_State* L) {
  // Writes the key without running the page. The text lasts until the list version moves, because
  // UpdateRankingsPage then writes the title again from the provider; the same holds for the
  // summary and the rows.
  ManagerOf(L)->SetDataString("rankings.title", ArgString(L, 1));
  return 0;
}
int RankingsGetSummaryBody(lua_State* L) {
  return ReturnStoreText(L, RankingsPageRun(L), "rankings.summary", kRankingsModuleSummary);
}
int RankingsSetSummaryBody(lua_State* L) {
  ManagerOf(L)->SetDataString("rankings.summary", ArgString(L, 1));
  return 0;
}
int RankingsGetRowsBody(lua_State* L) { return ReturnStoreValue(L, RankingsPageRun(L), "rankings.rows"); }
// Replaces only this key. The rows inside "rankings.table" remain those the page put there, so a
// script that wants its own rows shown must read them with get_rows.
int RankingsSetRowsBody(lua_State* L) { return StoreFirstArgument(L, *ManagerOf(L), "rankings.rows"); }
int RankingsGetScoreNameBody(lua_State* L) {
  return ReturnStoreText(L, RankingsPageRun(L), "rankings.score_name", kRankingsModuleScoreName);
}
int RankingsGetTableBody(lua_State* L) { return ReturnStoreValue(L, RankingsPageRun(L), "rankings.table"); }
// The preview follows a mark of its own, so it can change while the rows stay the same.
int RankingsGetPreviewBody(lua_State* L) { return ReturnStoreValue(L, RankingsPageRun(L), "rankings.preview"); }

// The page run writes this key on every call, so the provider's number passed as the fallback
// matters only if the store gives no integer.
int RankingsGetMaxTabsBody(lua_State* L) {
  return ReturnStoreInteger(L, RankingsPageRun(L), "rankings.max_tabs",
                            framework::SFDataRanking::Instance().GetMaxTabs());
}

// Goes through the page and the store, unlike get_current_index, which asks the provider and
// leaves the page alone.
int RankingsGetCurrentTabBody(lua_State* L) {
  return ReturnStoreInteger(L, RankingsPageRun(L), "rankings.current_tab",
                            framework::SFDataRanking::Instance().GetCurrentTab());
}

// The true says only that the provider was asked. New rows reach the store on a page run after the
// list version has moved.
int RankingsRequestRefreshBody(lua_State* L) {
  framework::SFDataRanking::Instance().RequestRefresh();
  lua_pushboolean(L, 1);
  return 1;
}

// A negative tab asks for the first; the request carries the low 8 bits.
int RankingsRequestTabBody(lua_State* L) {
  const int32_t tab = ArgInt(L, 1, "tab");
  // The number wraps and is not clamped: -3 gives 0, 3 gives 3, 256 gives 0 again and 258 gives 2.
  const int asked = tab <= 0 ? 0 : (tab & 0xFF);
  lua_pushboolean(L, framework::SFDataRanking::Instance().RequestTab(asked) ? 1 : 0);
  return 1;
}

int RankingsRequestCharacterBody(lua_State* L) {
  // The row goes to the provider as the script gave it, with no range check here, and the boolean
  // is the provider's answer.
  lua_pushboolean(L, framework::SFDataRanking::Instance().SelectRow(ArgInt(L, 1, "row")) ? 1 : 0);
  return 1;
}

int RankingsGetCurrentIndexBody(lua_State* L) {
  lua_pushinteger(L, framework::SFDataRanking::Instance().GetCurrentTab());
  return 1;
}

int RankingsGetCountBody(lua_State* L) {
  // Counts the provider's entries, so rows stored with set_rows do not change it.
  lua_pushinteger(L, framework::SFDataRanking::Instance().GetEntryCount());
  return 1;
}

}  // namespace

// Getters run the page before they read, except get_current_index and get_count. Setters and
// requests do not run it, so their effect shows at the next reader.
void CNewUIScriptWindowManager::RegisterRankingsModule() {
  RegisterModule("package.systems.rankings", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_title", Guarded<RankingsGetTitleBody>, this);
    SetManagerFunction(L, table, "set_title", Guarded<RankingsSetTitleBody>, this);
    SetManagerFunction(L, table, "get_summary", Guarded<RankingsGetSummaryBody>, this);
    SetManagerFunction(L, table, "set_summary", Guarded<RankingsSetSummaryBody>, this);
    SetManagerFunction(L, table, "get_rows", Guarded<RankingsGetRowsBody>, this);
    SetManagerFunction(L, table, "set_rows", Guarded<RankingsSetRowsBody>, this);
    SetManagerFunction(L, table, "get_score_name", Guarded<RankingsGetScoreNameBody>, this);
    SetManagerFunction(L, table, "get_table", Guarded<RankingsGetTableBody>, this);
    SetManagerFunction(L, table, "get_preview", Guarded<RankingsGetPreviewBody>, this);
    SetManagerFunction(L, table, "get_max_tabs", Guarded<RankingsGetMaxTabsBody>, this);
    SetManagerFunction(L, table, "get_current_tab", Guarded<RankingsGetCurrentTabBody>, this);
    SetManagerFunction(L, table, "request_refresh", Guarded<RankingsRequestRefreshBody>, this);
    // request_list and request_tab are two names for one body and must take the same argument.
    SetManagerFunction(L, table, "request_list", Guarded<RankingsRequestTabBody>, this);
    SetManagerFunction(L, table, "request_tab", Guarded<RankingsRequestTabBody>, this);
    SetManagerFunction(L, table, "request_character", Guarded<RankingsRequestCharacterBody>, this);
    SetManagerFunction(L, table, "get_current_index", Guarded<RankingsGetCurrentIndexBody>, this);
    SetManagerFunction(L, table, "get_count", Guarded<RankingsGetCountBody>, this);
  });
}

}  // namespace qx::script
