// "package.systems.soulpoints": the hero's soul points as scripts read them
// (the numbers straight from the soul point state, the rows from the soul
// page) and the three soul commands, sent as chat commands. A command the
// chat sender keeps back (flood counter, a repeat of the last line) answers
// false, so a script never takes a dropped command for a sent one.
#include <cstdio>
#include <string>

#include "net/requests/ChatRequests.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptSoulPointsSource.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

constexpr int kSoulAddLargest = 255;
constexpr size_t kSoulCommandSize = 32;

SoulPointsView ReadSoulPointsNow() {
  SoulPointsView view;
  const SoulPointsSource& source = GetSoulPointsSource();
  if (source.read != nullptr) source.read(view);
  return view;
}

// The page first, so the rows stay current, then the state's number.
template <int64_t SoulPointsView::*Field>
int SoulPointsCountBody(lua_State* L) {
  ManagerOf(L)->UpdateSoulPage();
  lua_pushinteger(L, ReadSoulPointsNow().*Field);
  return 1;
}

int SoulPointsResetZenBody(lua_State* L) {
  lua_pushinteger(L, ReadSoulPointsNow().resetCost);
  return 1;
}

int SoulPointsIsLoadedBody(lua_State* L) {
  lua_pushboolean(L, ReadSoulPointsNow().loaded ? 1 : 0);
  return 1;
}

template <const char* Key>
int SoulPointsStoredBody(lua_State* L) {
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  manager.UpdateSoulPage();
  manager.GetData(Key).Push(L);
  return 1;
}

constexpr char kSoulRowsKey[] = "soul.rows";
constexpr char kSoulTableKey[] = "soul.table";

int SoulPointsSendCommand(lua_State* L, const char* command) {
  lua_pushboolean(L, network::SendRequestChat(command) ? 1 : 0);
  return 1;
}

int SoulPointsRefreshBody(lua_State* L) { return SoulPointsSendCommand(L, "/soul"); }

int SoulPointsResetBody(lua_State* L) { return SoulPointsSendCommand(L, "/soul reset"); }

int SoulPointsAddBody(lua_State* L) {
  // Taken as unsigned: a negative value is as far out of range as 256.
  const uint32_t value = static_cast<uint32_t>(ArgInt(L, 1, "points"));
  if (value > static_cast<uint32_t>(kSoulAddLargest)) {
    lua_pushboolean(L, 0);
    return 1;
  }
  char command[kSoulCommandSize] = {};
  std::snprintf(command, sizeof(command), "/soul add %u", static_cast<unsigned>(value));
  return SoulPointsSendCommand(L, command);
}

}  // namespace

void CNewUIScriptWindowManager::RegisterSoulPointsModule() {
  RegisterModule("package.systems.soulpoints", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_free", Guarded<SoulPointsCountBody<&SoulPointsView::free>>, this);
    SetManagerFunction(L, table, "get_spent", Guarded<SoulPointsCountBody<&SoulPointsView::used>>, this);
    SetManagerFunction(L, table, "get_earned", Guarded<SoulPointsCountBody<&SoulPointsView::total>>, this);
    SetManagerFunction(L, table, "get_reset_zen", Guarded<SoulPointsResetZenBody>, this);
    SetManagerFunction(L, table, "is_loaded", Guarded<SoulPointsIsLoadedBody>, this);
    SetManagerFunction(L, table, "get_rows", Guarded<SoulPointsStoredBody<kSoulRowsKey>>, this);
    SetManagerFunction(L, table, "get_table", Guarded<SoulPointsStoredBody<kSoulTableKey>>, this);
    SetManagerFunction(L, table, "request_refresh", Guarded<SoulPointsRefreshBody>, this);
    SetManagerFunction(L, table, "add", Guarded<SoulPointsAddBody>, this);
    SetManagerFunction(L, table, "reset", Guarded<SoulPointsResetBody>, this);
  });
}

}  // namespace qx::script
