// The events and invasion pages: timed schedules whose providers count down
// once a second, republished when a countdown moves (and, for the events,
// when the script's tab changes).
#include <string>
#include <vector>

#include "framework/providers/SFDataEventInfo.h"
#include "framework/providers/SFDataInvasionInfo.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptDataPages.h"
#include "script/ScriptTableFields.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutText;

namespace {

constexpr const char* kEventsDefaultTitle = "Eventos";
constexpr const char* kInvasionDefaultTitle = "Invas\xC3\xB5" "es";

constexpr PageColumn kEventColumns[] = {
    {"name", "Evento", 130, "center"},
    {"time", "Tempo", 80, "center"},
};
constexpr PageColumn kInvasionColumns[] = {
    {"index", "#", 28, "center"},
    {"name", "Invas\xC3\xA3o", 120, "left"},
    {"time", "Tempo", 80, "center"},
    {"monster_count", "Monst.", 55, "center"},
};

// Leaves one new array on the stack, in the provider's order. Positions run from 1, while the
// "index" field is the provider's own number and need not match them.
void PushEventRows(lua_State* L, const std::vector<framework::EventScheduleRow>& events) {
  lua_createtable(L, static_cast<int>(events.size()), 0);
  lua_Integer position = 0;
  for (const framework::EventScheduleRow& event : events) {
    lua_createtable(L, 0, 6);
    PutInteger(L, "index", event.index);
    PutInteger(L, "type", event.type);
    PutText(L, "name", event.name);
    // The raw seconds go beside the finished text, so a script can sort or compare without parsing
    // the countdown.
    PutInteger(L, "time_remaining", event.time_remaining);
    PutText(L, "time", EventTimeText(event.time_remaining));
    PutBool(L, "battle_ice3", framework::SFDataEventInfo::IsBattleIce3Row(event));
    lua_rawseti(L, -2, ++position);
  }
}

// Leaves one new row on the stack. "active" agrees with the time text: both turn at 0 seconds,
// where InvasionTimeText gives "OFFLINE".
void PushInvasionRow(lua_State* L, const framework::InvasionInfoRow& invasion) {
  lua_createtable(L, 0, 7);
  PutInteger(L, "index", invasion.index);
  PutText(L, "name", invasion.name);
  PutInteger(L, "time_remaining", invasion.time_remaining);
  PutText(L, "time", InvasionTimeText(invasion.time_remaining));
  PutBool(L, "active", invasion.time_remaining > 0);
  // On the row this is the number of entries in the monster list; inside each entry the same key
  // is the count for that monster.
  PutInteger(L, "monster_count", static_cast<lua_Integer>(invasion.monsters.size()));
  lua_createtable(L, static_cast<int>(invasion.monsters.size()), 0);
  lua_Integer position = 0;
  for (const framework::InvasionMonsterRow& monster : invasion.monsters) {
    // The provider's second count is how many of the kind the invasion brings.
    const int64_t count = monster.remaining;
    // Kills above the count must not show as a negative rest: a count of 10 with 4 kills leaves 6,
    // with 12 kills it leaves 0.
    const int64_t left = count - monster.monster_kill;
    lua_createtable(L, 0, 4);
    PutInteger(L, "monster_index", monster.monster_index);
    PutInteger(L, "monster_kill", monster.monster_kill);
    PutInteger(L, "monster_count", count);
    PutInteger(L, "remaining", left > 0 ? left : 0);
    lua_rawseti(L, -2, ++position);
  }
  lua_setfield(L, -2, "monsters");
}

}  // namespace

// Runs before every getter of the events module, so the usual call has to be cheap: it ticks the
// provider, settles the tab and returns early when neither the version nor the tab has moved.
// Otherwise it rebuilds every "events." value and puts the stack back to its old height.
void CNewUIScriptWindowManager::UpdateEventsPage() {
  if (dataStore_.Empty()) return;
  framework::SFDataEventInfo& events = framework::SFDataEventInfo::Instance();
  // The tick comes before the version is read, so a countdown that moves now is published by this
  // same call.
  events.Tick();
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  const int tabCount = events.GetTabCount();
  GetData("events.current_tab").Push(L);
  int32_t tab = ToInt(L, -1, 0);
  lua_pop(L, 1);
  // Without tabs the current one is 0; otherwise it is held within 0 and tabCount - 1, so with 3
  // tabs 5 becomes 2 and -1 becomes 0.
  if (tabCount < 1) {
    tab = 0;
  } else {
    if (tab > tabCount - 1) tab = tabCount - 1;
    if (tab < 0) tab = 0;
  }
  // Both keys are written on every call, ahead of the early return, so a script reads the
  // corrected tab even when nothing is republished.
  SetDataInteger("events.max_tabs", tabCount);
  SetDataInteger("events.current_tab", tab);
  // The tab is compared as well, because choosing another one changes the rows without moving the
  // provider's version.
  if (static_cast<int64_t>(events.GetVersion()) == eventsVersion_ && tab == eventsTab_) return;
  eventsVersion_ = events.GetVersion();
  eventsTab_ = tab;

  KeepScriptTitle("events.title", kEventsDefaultTitle);
  SetDataString("events.summary", "Eventos carregados: " + std::to_string(events.GetTotalRowCount()));
  // One column list serves every page and the page table. They hold the same Lua table, not
  // copies, so a change a script makes to it shows in all of them.
  PushPageColumns(L, kEventColumns);
  const int columns = lua_gettop(L);
  lua_createtable(L, tabCount > 0 ? tabCount : 0, 0);
  const int pages = lua_gettop(L);
  // The pages sit at 1 and up, but "page" and "current_tab" count from 0: tab 2 is found at
  // pages[3].
  for (int t = 0; t < tabCount; ++t) {
    lua_createtable(L, 0, 3);
    lua_pushvalue(L, columns);
    lua_setfield(L, -2, "columns");
    PushEventRows(L, events.GetTabRows(t));
    lua_setfield(L, -2, "rows");
    PutInteger(L, "page", t);
    lua_rawseti(L, pages, t + 1);
  }
  if (tabCount > 0 && lua_rawgeti(L, pages, tab + 1) == LUA_TTABLE) {
    lua_getfield(L, -1, "rows");
    lua_remove(L, -2);
  } else {
    lua_pop(L, 1);
    lua_newtable(L);
  }
  const int rows = lua_gettop(L);
  SetData("events.rows", rows);
  // Its "rows" is the very table stored under "events.rows".
  lua_createtable(L, 0, 5);
  lua_pushvalue(L, columns);
  lua_setfield(L, -2, "columns");
  lua_pushvalue(L, rows);
  lua_setfield(L, -2, "rows");
  lua_pushvalue(L, pages);
  lua_setfield(L, -2, "pages");
  PutInteger(L, "current_tab", tab);
  PutInteger(L, "max_tabs", tabCount);
  SetData("events.table", -1);
  // Drops all the working tables at once; the store now holds those that scripts can reach.
  lua_settop(L, top);
}

// Works like UpdateEventsPage but without tabs, so the provider's version alone decides. Nothing
// is written before that test, and the counts, the rows and the table are therefore from the same
// moment.
void CNewUIScriptWindowManager::UpdateInvasionPage() {
  if (dataStore_.Empty()) return;
  framework::SFDataInvasionInfo& info = framework::SFDataInvasionInfo::Instance();
  info.Tick();
  if (static_cast<int64_t>(info.GetVersion()) == invasionVersion_) return;
  invasionVersion_ = info.GetVersion();
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  const std::vector<framework::InvasionInfoRow>& invasions = info.GetInvasions();
  KeepScriptTitle("invasion.title", kInvasionDefaultTitle);
  // Active over total, so 2 running out of 5 ends in "2/5".
  SetDataString("invasion.summary", "Invas\xC3\xB5" "es ativas: " + std::to_string(info.GetActiveCount()) + "/" +
                                        std::to_string(info.GetInvasionCount()));
  SetDataInteger("invasion.active_count", info.GetActiveCount());
  SetDataInteger("invasion.total_count", info.GetInvasionCount());
  PushPageColumns(L, kInvasionColumns);
  const int columns = lua_gettop(L);
  lua_createtable(L, static_cast<int>(invasions.size()), 0);
  const int rows = lua_gettop(L);
  lua_Integer position = 0;
  // The rows keep the provider's order, whether active or not.
  for (const framework::InvasionInfoRow& invasion : invasions) {
    PushInvasionRow(L, invasion);
    lua_rawseti(L, rows, ++position);
  }
  SetData("invasion.rows", rows);
  lua_createtable(L, 0, 2);
  lua_pushvalue(L, columns);
  lua_setfield(L, -2, "columns");
  lua_pushvalue(L, rows);
  lua_setfield(L, -2, "rows");
  SetData("invasion.table", -1);
  lua_settop(L, top);
}

}  // namespace qx::script
