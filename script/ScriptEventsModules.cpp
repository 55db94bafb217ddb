// "package.systems.events" and "package.systems.invasion": the events and
// invasion pages' keys as scripts read them, the script's own titles, rows
// and tab, and the event list request.
#include <cmath>
#include <cstdint>

#include "framework/providers/SFDataEventInfo.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptModuleReaders.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

constexpr const char* kEventsModuleTitle = "Eventos";
constexpr const char* kEventsModuleSummary = "Janela base do sistema de eventos.";
// The literal is split after the escape because a hex escape takes every hex digit that follows,
// and the "e" of "es" is one.
constexpr const char* kInvasionModuleTitle = "Invas\xC3\xB5" "es";
constexpr const char* kInvasionModuleSummary = "Sistema de invas\xC3\xB5" "es.";

// Brings the store up to date before a getter reads it, so a script sees the current countdown
// without any refresh call of its own. The setters that only write go straight to the manager
// instead.
CNewUIScriptWindowManager& EventsPageRun(lua_State* L) {
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  manager.UpdateEventsPage();
  return manager;
}

CNewUIScriptWindowManager& InvasionPageRun(lua_State* L) {
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  manager.UpdateInvasionPage();
  return manager;
}

// A tab or count from a script: an integer as it is (one outside the 32-bit
// range is an error naming the argument), another number rounded half away
// from zero (NaN and numbers past the 64-bit range 0); the low 32 bits of a
// rounded float count.
int32_t EventsArgCount(lua_State* L, int index, const char* name) {
  // Only floats go on from here; integers and everything that is not a number are left to ArgInt,
  // which gets the name for its error.
  if (lua_isinteger(L, index) || lua_type(L, index) != LUA_TNUMBER) return ArgInt(L, index, name);
  const double value = lua_tonumber(L, index);
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  // The range is tested before the cast, because converting a double outside the 64-bit range is
  // undefined. The lower bound itself, -2^63, fits and is let through.
  if (std::isnan(value) || value >= kLimit || value < -kLimit) return 0;
  // 2.5 becomes 3 and -2.5 becomes -3.
  const double rounded = std::round(value);
  if (rounded >= kLimit || rounded < -kLimit) return 0;
  // The narrowing goes through unsigned types so that it wraps by definition: 4294967298.0, which
  // is 2^32 + 2, gives 2.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(rounded))));
}

int EventsGetTitleBody(lua_State* L) { return ReturnStoreText(L, EventsPageRun(L), "events.title", kEventsModuleTitle); }
// The text lasts, because UpdateEventsPage keeps a stored title when it republishes.
int EventsSetTitleBody(lua_State* L) {
  ManagerOf(L)->SetDataString("events.title", ArgString(L, 1));
  return 0;
}
int EventsGetSummaryBody(lua_State* L) {
  return ReturnStoreText(L, EventsPageRun(L), "events.summary", kEventsModuleSummary);
}
// Unlike the title, this text stands only until the next republish, which writes the page's own
// summary over it.
int EventsSetSummaryBody(lua_State* L) {
  ManagerOf(L)->SetDataString("events.summary", ArgString(L, 1));
  return 0;
}
int EventsGetRowsBody(lua_State* L) { return ReturnStoreValue(L, EventsPageRun(L), "events.rows"); }
// The script's rows stay until the provider's version or the tab moves; then UpdateEventsPage
// stores its own again. The same goes for the table below.
int EventsSetRowsBody(lua_State* L) { return StoreFirstArgument(L, *ManagerOf(L), "events.rows"); }
int EventsGetTableBody(lua_State* L) { return ReturnStoreValue(L, EventsPageRun(L), "events.table"); }
int EventsSetTableBody(lua_State* L) { return StoreFirstArgument(L, *ManagerOf(L), "events.table"); }

// The provider's tab count is the fallback for the stored value.
int EventsGetMaxTabsBody(lua_State* L) {
  return ReturnStoreInteger(L, EventsPageRun(L), "events.max_tabs",
                            framework::SFDataEventInfo::Instance().GetTabCount());
}

int EventsSetMaxTabsBody(lua_State* L) {
  ManagerOf(L)->SetDataInteger("events.max_tabs", EventsArgCount(L, 1, "count"));
  return 0;
}

int EventsGetCurrentTabBody(lua_State* L) { return ReturnStoreInteger(L, EventsPageRun(L), "events.current_tab", 0); }

// Stores the tab and republishes at once, so the rows and the table already belong to the new tab
// when the call returns. Negative tabs become 0 here, while the upper bound is left to
// UpdateEventsPage: with 3 tabs, 9 ends up as 2.
int EventsSetCurrentTabBody(lua_State* L) {
  const int32_t tab = EventsArgCount(L, 1, "tab");
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  manager.SetDataInteger("events.current_tab", tab < 0 ? 0 : tab);
  manager.UpdateEventsPage();
  return 0;
}

// Only asks the provider and does not run the page. New rows reach the store with a later page
// run, once the provider's version has moved. The true result says that the request was made, not
// that a list has arrived.
int EventsRequestRefreshBody(lua_State* L) {
  framework::SFDataEventInfo::Instance().RequestRefresh();
  lua_pushboolean(L, 1);
  return 1;
}

int InvasionGetTitleBody(lua_State* L) {
  return ReturnStoreText(L, InvasionPageRun(L), "invasion.title", kInvasionModuleTitle);
}
int InvasionGetSummaryBody(lua_State* L) {
  return ReturnStoreText(L, InvasionPageRun(L), "invasion.summary", kInvasionModuleSummary);
}
int InvasionGetRowsBody(lua_State* L) { return ReturnStoreValue(L, InvasionPageRun(L), "invasion.rows"); }
int InvasionGetTableBody(lua_State* L) { return ReturnStoreValue(L, InvasionPageRun(L), "invasion.table"); }
int InvasionGetActiveCountBody(lua_State* L) {
  return ReturnStoreInteger(L, InvasionPageRun(L), "invasion.active_count", 0);
}
int InvasionGetTotalCountBody(lua_State* L) {
  return ReturnStoreInteger(L, InvasionPageRun(L), "invasion.total_count", 0);
}

// Sends nothing: it runs the page, which republishes if the provider's version has moved, and
// returns true in either case.
int InvasionRequestRefreshBody(lua_State* L) {
  InvasionPageRun(L);
  lua_pushboolean(L, 1);
  return 1;
}

}  // namespace

// Each module table is filled by a callback that hands this manager to every function, which is
// how the bodies above reach it through ManagerOf. The manager must therefore outlive the
// functions that scripts hold.
void CNewUIScriptWindowManager::RegisterEventsModules() {
  RegisterModule("package.systems.events", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_title", Guarded<EventsGetTitleBody>, this);
    SetManagerFunction(L, table, "set_title", Guarded<EventsSetTitleBody>, this);
    SetManagerFunction(L, table, "get_summary", Guarded<EventsGetSummaryBody>, this);
    SetManagerFunction(L, table, "set_summary", Guarded<EventsSetSummaryBody>, this);
    SetManagerFunction(L, table, "get_rows", Guarded<EventsGetRowsBody>, this);
    SetManagerFunction(L, table, "set_rows", Guarded<EventsSetRowsBody>, this);
    SetManagerFunction(L, table, "get_table", Guarded<EventsGetTableBody>, this);
    SetManagerFunction(L, table, "set_table", Guarded<EventsSetTableBody>, this);
    SetManagerFunction(L, table, "get_max_tabs", Guarded<EventsGetMaxTabsBody>, this);
    SetManagerFunction(L, table, "set_max_tabs", Guarded<EventsSetMaxTabsBody>, this);
    SetManagerFunction(L, table, "get_current_tab", Guarded<EventsGetCurrentTabBody>, this);
    SetManagerFunction(L, table, "set_current_tab", Guarded<EventsSetCurrentTabBody>, this);
    SetManagerFunction(L, table, "request_refresh", Guarded<EventsRequestRefreshBody>, this);
    // A second name for request_refresh, with the same body.
    SetManagerFunction(L, table, "request_list", Guarded<EventsRequestRefreshBody>, this);
  });
  // This module has no setters; it gives scripts only getters and the refresh.
  RegisterModule("package.systems.invasion", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_title", Guarded<InvasionGetTitleBody>, this);
    SetManagerFunction(L, table, "get_summary", Guarded<InvasionGetSummaryBody>, this);
    SetManagerFunction(L, table, "get_rows", Guarded<InvasionGetRowsBody>, this);
    SetManagerFunction(L, table, "get_table", Guarded<InvasionGetTableBody>, this);
    SetManagerFunction(L, table, "get_active_count", Guarded<InvasionGetActiveCountBody>, this);
    SetManagerFunction(L, table, "get_total_count", Guarded<InvasionGetTotalCountBody>, this);
    SetManagerFunction(L, table, "request_refresh", Guarded<InvasionRequestRefreshBody>, this);
  });
}

}  // namespace qx::script
