// "package.systems.resets": the resets page's keys as scripts read them
// (each reader refreshes the page first), the setters of the keys a script
// may own, and whether the server offers each reset kind. The module sends
// nothing; a script runs a reset with a chat command.
#include <string>

#include "framework/providers/SFDataResetInfo.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

constexpr const char* kResetsDefaultTitle = "Resets";
constexpr const char* kResetsDefaultSummary = "Janela base do sistema de resets.";

// Refreshes before reading, so a script never has to call request_refresh first. The value stays
// on top of the stack for the caller to return or pop.
void PushResetsKey(lua_State* L, const char* key) {
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  manager.UpdateResetsPage();
  manager.GetData(key).Push(L);
}

int PushResetsText(lua_State* L, const char* key, const char* fallback) {
  PushResetsKey(L, key);
  // Copied into a string of its own before the pop, since Lua may free the original after that.
  const std::string text = ScriptValueToString(L, -1, fallback);
  lua_pop(L, 1);
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

// The default is returned only if the store has no text under the key.
int ResetsGetTitleBody(lua_State* L) { return PushResetsText(L, "resets.title", kResetsDefaultTitle); }
int ResetsGetSummaryBody(lua_State* L) { return PushResetsText(L, "resets.summary", kResetsDefaultSummary); }

// Hands over the value with its Lua type, where the title and summary readers turn theirs into
// text.
template <const char* Key>
int ResetsGetValueBody(lua_State* L) {
  PushResetsKey(L, Key);
  return 1;
}

// The first argument stored under the key as it is (nil removes it).
template <const char* Key>
int ResetsSetValueBody(lua_State* L) {
  // Fixes the stack at one slot, so index 1 exists even for a call without arguments: set_rows()
  // then acts like set_rows(nil), and further arguments are dropped.
  lua_settop(L, 1);
  ManagerOf(L)->SetData(Key, 1);
  return 0;
}

template <const char* Key>
int ResetsSetTextBody(lua_State* L) {
  // Stores the argument as text, unlike ResetsSetValueBody, which keeps whatever type it was
  // given.
  ManagerOf(L)->SetDataString(Key, ArgString(L, 1));
  return 0;
}

int ResetsHasResetBody(lua_State* L) {
  // Asks the provider and not the store, so the answer needs no page refresh and no script can
  // change it through a setter.
  lua_pushboolean(L, framework::SFDataResetInfo::Instance().HasResetInfo() ? 1 : 0);
  return 1;
}

int ResetsHasMasterResetBody(lua_State* L) {
  lua_pushboolean(L, framework::SFDataResetInfo::Instance().HasMasterResetInfo() ? 1 : 0);
  return 1;
}

int ResetsRequestRefreshBody(lua_State* L) {
  // Runs the same refresh as the readers do. The result is true whether or not anything changed.
  ManagerOf(L)->UpdateResetsPage();
  lua_pushboolean(L, 1);
  return 1;
}

// Named arrays, because a template argument cannot be a string literal. The title and summary
// readers spell their keys out themselves, so a change here must be made there too, or set_title
// would write a key that get_title does not read.
constexpr char kResetsTitleKey[] = "resets.title";
constexpr char kResetsSummaryKey[] = "resets.summary";
constexpr char kResetsRowsKey[] = "resets.rows";
constexpr char kResetsTableKey[] = "resets.table";
constexpr char kResetsPreviewKey[] = "resets.preview";
constexpr char kResetsInfoKey[] = "resets.reset_info";
constexpr char kResetsMasterInfoKey[] = "resets.master_reset_info";

}  // namespace

// The value getters and setters are paired by sharing one key constant, so what set_table stores
// goes under the key get_table reads.
void CNewUIScriptWindowManager::RegisterResetsModule() {
  RegisterModule("package.systems.resets", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_title", Guarded<ResetsGetTitleBody>, this);
    SetManagerFunction(L, table, "set_title", Guarded<ResetsSetTextBody<kResetsTitleKey>>, this);
    SetManagerFunction(L, table, "get_summary", Guarded<ResetsGetSummaryBody>, this);
    SetManagerFunction(L, table, "set_summary", Guarded<ResetsSetTextBody<kResetsSummaryKey>>, this);
    SetManagerFunction(L, table, "get_rows", Guarded<ResetsGetValueBody<kResetsRowsKey>>, this);
    SetManagerFunction(L, table, "set_rows", Guarded<ResetsSetValueBody<kResetsRowsKey>>, this);
    SetManagerFunction(L, table, "get_table", Guarded<ResetsGetValueBody<kResetsTableKey>>, this);
    SetManagerFunction(L, table, "set_table", Guarded<ResetsSetValueBody<kResetsTableKey>>, this);
    SetManagerFunction(L, table, "get_preview", Guarded<ResetsGetValueBody<kResetsPreviewKey>>, this);
    SetManagerFunction(L, table, "set_preview", Guarded<ResetsSetValueBody<kResetsPreviewKey>>, this);
    // The two requirement tables have readers but no setters, so this module gives scripts no way
    // to replace them.
    SetManagerFunction(L, table, "get_reset_info", Guarded<ResetsGetValueBody<kResetsInfoKey>>, this);
    SetManagerFunction(L, table, "get_master_reset_info", Guarded<ResetsGetValueBody<kResetsMasterInfoKey>>, this);
    SetManagerFunction(L, table, "has_reset", Guarded<ResetsHasResetBody>, this);
    SetManagerFunction(L, table, "has_master_reset", Guarded<ResetsHasMasterResetBody>, this);
    SetManagerFunction(L, table, "request_refresh", Guarded<ResetsRequestRefreshBody>, this);
  });
}

}  // namespace qx::script
