// The "package.systems.seasonpass" module: the season pass page's keys as
// scripts read them (each reader runs the page first), the title a script
// sets, and the claim request.
#include <cstdlib>
#include <string>

#include "net/requests/SeasonPassRequests.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

// Gives scripts a Lua module over the season pass keys in the manager's data store. The getters
// share one path: bring the page up to date, push the stored value, then hand it over as it is or
// convert it to text, an integer or a ratio. The setter and the claim work without updating the
// page first. Keys and text fallbacks are named arrays because their addresses serve as template
// arguments, which a string literal cannot do.
constexpr char kSeasonPassTitleKey[] = "seasonpass.title";
constexpr char kSeasonPassSummaryKey[] = "seasonpass.summary";
constexpr char kSeasonPassRowsKey[] = "seasonpass.rows";
constexpr char kSeasonPassMissionsKey[] = "seasonpass.missions";
constexpr char kSeasonPassTableKey[] = "seasonpass.table";
constexpr char kSeasonPassLevelKey[] = "seasonpass.level";
constexpr char kSeasonPassTotalExpKey[] = "seasonpass.total_exp";
constexpr char kSeasonPassDailyDoneKey[] = "seasonpass.daily_completed";
constexpr char kSeasonPassDailyLimitKey[] = "seasonpass.max_per_day";
constexpr char kSeasonPassWeeklyDoneKey[] = "seasonpass.weekly_completed";
constexpr char kSeasonPassWeeklyLimitKey[] = "seasonpass.max_per_week";
constexpr char kSeasonPassDefaultTitle[] = "Passe de Batalha";
constexpr char kSeasonPassDefaultSummary[] = "Passe sem dados.";

// Leaves the stored value on top of the stack for the caller to return or convert. The update has
// to come before the read, or a script would get the values of an earlier provider version.
void PushSeasonPassKey(lua_State* L, const char* key) {
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  manager.UpdateSeasonPassPage();
  manager.GetData(key).Push(L);
}

// For keys returned in whatever form the store holds, such as the row tables, with no conversion
// or fallback.
template <const char* Key>
int SeasonPassStoredBody(lua_State* L) {
  PushSeasonPassKey(L, Key);
  return 1;
}

// The text is copied into a std::string before the pop, because Lua may free a string once nothing
// on its side refers to it. Pushing it with its length keeps any zero bytes inside.
template <const char* Key, const char* Fallback>
int SeasonPassTextBody(lua_State* L) {
  PushSeasonPassKey(L, Key);
  const std::string text = ScriptValueToString(L, -1, Fallback);
  lua_pop(L, 1);
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

// Swaps the stored value for its integer form, so one result remains on the stack. Fallback goes
// to the converter: 1 for the level and 0 for the counters.
template <const char* Key, int Fallback>
int SeasonPassIntegerBody(lua_State* L) {
  PushSeasonPassKey(L, Key);
  const int32_t value = ScriptValueToInt(L, -1, Fallback);
  lua_pop(L, 1);
  lua_pushinteger(L, value);
  return 1;
}

// The ratio keeps its fraction: a number as stored, a boolean 1 or 0, a
// text its leading decimal number, anything else 0.
int SeasonPassRatioBody(lua_State* L) {
  PushSeasonPassKey(L, "seasonpass.pass_ratio");
  double ratio = 0.0;
  // Switches on the exact type, since lua_isnumber would also accept numeric text. A stored
  // "0.75x" gives 0.75, and text without a leading number gives 0.
  switch (lua_type(L, -1)) {
    case LUA_TNUMBER:
      ratio = lua_tonumber(L, -1);
      break;
    case LUA_TBOOLEAN:
      ratio = lua_toboolean(L, -1) ? 1.0 : 0.0;
      break;
    case LUA_TSTRING:
      ratio = std::strtod(lua_tostring(L, -1), nullptr);
      break;
    default:
      break;
  }
  lua_pop(L, 1);
  lua_pushnumber(L, ratio);
  return 1;
}

// The page writes this same key each time it republishes, so a script's title lasts until the
// provider's version next moves.
int SeasonPassSetTitleBody(lua_State* L) {
  ManagerOf(L)->SetDataString(kSeasonPassTitleKey, ArgString(L, 1));
  return 0;
}

// Sends nothing to the server: it runs the page's version check and answers true even when there
// was nothing new to publish.
int SeasonPassRequestRefreshBody(lua_State* L) {
  ManagerOf(L)->UpdateSeasonPassPage();
  lua_pushboolean(L, 1);
  return 1;
}

// The boolean is the sender's own answer. No page key changes here.
int LuaSeasonPassClaim(lua_State* L) {
  lua_pushboolean(L, network::SendSeasonPassClaim(ArgString(L, 1)) ? 1 : 0);
  return 1;
}

}  // namespace

// Each function is registered together with this manager, which the bodies reach through
// ManagerOf, so the manager has to outlive the calls scripts make.
void CNewUIScriptWindowManager::RegisterSeasonPassModule() {
  RegisterModule("package.systems.seasonpass", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_title",
                       Guarded<SeasonPassTextBody<kSeasonPassTitleKey, kSeasonPassDefaultTitle>>, this);
    SetManagerFunction(L, table, "set_title", Guarded<SeasonPassSetTitleBody>, this);
    SetManagerFunction(L, table, "get_summary",
                       Guarded<SeasonPassTextBody<kSeasonPassSummaryKey, kSeasonPassDefaultSummary>>, this);
    SetManagerFunction(L, table, "get_rows", Guarded<SeasonPassStoredBody<kSeasonPassRowsKey>>, this);
    SetManagerFunction(L, table, "get_missions", Guarded<SeasonPassStoredBody<kSeasonPassMissionsKey>>, this);
    SetManagerFunction(L, table, "get_table", Guarded<SeasonPassStoredBody<kSeasonPassTableKey>>, this);
    SetManagerFunction(L, table, "get_level", Guarded<SeasonPassIntegerBody<kSeasonPassLevelKey, 1>>, this);
    SetManagerFunction(L, table, "get_total_exp", Guarded<SeasonPassIntegerBody<kSeasonPassTotalExpKey, 0>>, this);
    SetManagerFunction(L, table, "get_pass_ratio", Guarded<SeasonPassRatioBody>, this);
    SetManagerFunction(L, table, "get_daily_completed",
                       Guarded<SeasonPassIntegerBody<kSeasonPassDailyDoneKey, 0>>, this);
    SetManagerFunction(L, table, "get_max_per_day", Guarded<SeasonPassIntegerBody<kSeasonPassDailyLimitKey, 0>>,
                       this);
    SetManagerFunction(L, table, "get_weekly_completed",
                       Guarded<SeasonPassIntegerBody<kSeasonPassWeeklyDoneKey, 0>>, this);
    SetManagerFunction(L, table, "get_max_per_week", Guarded<SeasonPassIntegerBody<kSeasonPassWeeklyLimitKey, 0>>,
                       this);
    SetManagerFunction(L, table, "request_refresh", Guarded<SeasonPassRequestRefreshBody>, this);
    SetManagerFunction(L, table, "claim", Guarded<LuaSeasonPassClaim>, this);
  });
}

}  // namespace qx::script
