// "package.systems.guild": the guild page's keys as scripts read them, the
// member and alliance list requests, and the guild window's actions and
// mark drawing as the guild buttons start them.
#include <string>

#include "framework/providers/SFDataGuildInfo.h"
#include "net/requests/PartyGuildRequests.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptModuleReaders.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/GuildEmblemHooks.h"
#include "ui/social/GuildActions.h"
#include "ui/social/GuildInfoWindow.h"

namespace qx::script {

namespace {

constexpr const char* kGuildModuleTitle = "Guild";
constexpr const char* kGuildModuleSummary = "Sistema de guild.";

// Refreshes the guild page before a read or after a request. The getters that go through it answer
// from the store, so they see what UpdateGuildPage last published there.
CNewUIScriptWindowManager& GuildPageRun(lua_State* L) {
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  manager.UpdateGuildPage();
  return manager;
}

int GuildGetTitleBody(lua_State* L) { return ReturnStoreText(L, GuildPageRun(L), "guild.title", kGuildModuleTitle); }
int GuildGetSummaryBody(lua_State* L) {
  return ReturnStoreText(L, GuildPageRun(L), "guild.summary", kGuildModuleSummary);
}
int GuildHasGuildBody(lua_State* L) { return ReturnStoreBool(L, GuildPageRun(L), "guild.has_guild"); }
int GuildGetInfoBody(lua_State* L) { return ReturnStoreValue(L, GuildPageRun(L), "guild.info"); }
int GuildGetMembersBody(lua_State* L) { return ReturnStoreValue(L, GuildPageRun(L), "guild.members"); }
int GuildGetUnionsBody(lua_State* L) { return ReturnStoreValue(L, GuildPageRun(L), "guild.unions"); }
int GuildGetNoticesBody(lua_State* L) { return ReturnStoreValue(L, GuildPageRun(L), "guild.notices"); }
int GuildGetTableBody(lua_State* L) { return ReturnStoreValue(L, GuildPageRun(L), "guild.table"); }

// Sends the member list request and then runs the page without waiting for an answer, so the store
// holds what the provider knows at this moment. New members show up at a later read. The result is
// true whatever became of the sending.
int GuildRequestRefreshBody(lua_State* L) {
  network::SendRequestGuildMemberList();
  GuildPageRun(L);
  lua_pushboolean(L, 1);
  return 1;
}

// The same course for the alliance list: send, publish what is known now, return true.
int GuildRequestUnionBody(lua_State* L) {
  network::SendRequestGuildUnionList();
  GuildPageRun(L);
  lua_pushboolean(L, 1);
  return 1;
}

// Pushes the value and returns 1, the number of results Lua is to take from the stack; the action
// and window bodies below end with it.
int GuildReturnBool(lua_State* L, bool value) {
  lua_pushboolean(L, value ? 1 : 0);
  return 1;
}

// Asks the guild code directly and not the store, so no page run is needed.
int GuildIsMasterBody(lua_State* L) { return GuildReturnBool(L, ui::social::GuildIsMaster()); }

// Builds the text from the provider at the time of the call, after a refresh from the hero. It
// does not ask whether there is a guild, while the page's "guild.member_limit" is empty without
// one.
int GuildMemberLimitTextBody(lua_State* L) {
  framework::SFDataGuildInfo& guild = framework::SFDataGuildInfo::Instance();
  // Must come before GetMembers, or the count could belong to an earlier state of the hero.
  guild.RefreshFromHero();
  const std::string text = ui::social::FormatGuildMemberCount(static_cast<int>(guild.GetMembers().size()));
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

// This and the following actions hand the guild code's own answer back to the script. Those that
// concern a member or a guild take its name from the first argument; the two leave actions take
// none.
int GuildLeaveBody(lua_State* L) { return GuildReturnBool(L, ui::social::GuildAskLeave()); }
int GuildKickBody(lua_State* L) { return GuildReturnBool(L, ui::social::GuildAskKick(ArgString(L, 1))); }
int GuildAppointBody(lua_State* L) { return GuildReturnBool(L, ui::social::GuildAskPosition(ArgString(L, 1))); }
int GuildDismissBody(lua_State* L) {
  return GuildReturnBool(L, ui::social::GuildAskCancelPosition(ArgString(L, 1)));
}
int GuildUnionKickBody(lua_State* L) { return GuildReturnBool(L, ui::social::GuildAskUnionBreak(ArgString(L, 1))); }
int GuildUnionLeaveBody(lua_State* L) { return GuildReturnBool(L, ui::social::GuildAskUnionOut()); }

// Only the master's request starts the upload; it reports its own failures in the chat log.
int GuildUploadEmblemBody(lua_State* L) {
  // The test for the master stands first, so for anyone else the choice of an emblem never opens
  // and the script gets false.
  return GuildReturnBool(L, ui::social::GuildIsMaster() && ui::ChooseAndUploadGuildEmblem());
}

// Keeps fractions, which ArgInt is not asked to handle here. The test is on the Lua type, since
// lua_isnumber would also accept a string such as "12"; strings and all other values go to ArgInt,
// with the name for its error.
double GuildArgNumber(lua_State* L, int index, const char* name) {
  return lua_type(L, index) == LUA_TNUMBER ? lua_tonumber(L, index) : static_cast<double>(ArgInt(L, index, name));
}

// Draws during the call itself and keeps nothing for later. The four arguments are read inside one
// call expression, whose order C++ leaves open, so with several bad ones it is not fixed which is
// reported.
int GuildRenderMarkBody(lua_State* L) {
  ui::social::RenderHeroGuildMark(static_cast<float>(GuildArgNumber(L, 1, "x")), static_cast<float>(GuildArgNumber(L, 2, "y")),
                                  static_cast<float>(GuildArgNumber(L, 3, "width")),
                                  static_cast<float>(GuildArgNumber(L, 4, "height")));
  return GuildReturnBool(L, true);
}

// The result tells whether there was a UI system to ask, not whether the window is now on screen;
// is_native_open answers that.
int GuildOpenNativeBody(lua_State* L) {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system != nullptr) system->Show(ui::social::kGuildInfoWindowId);
  return GuildReturnBool(L, system != nullptr);
}

// Closing a window that is already hidden still returns true, as only the system is tested.
int GuildCloseNativeBody(lua_State* L) {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system != nullptr) system->Hide(ui::social::kGuildInfoWindowId);
  return GuildReturnBool(L, system != nullptr);
}

// Reads the visibility once and does the opposite. True means that the switch was made, not that
// the window is open.
int GuildToggleNativeBody(lua_State* L) {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  if (system == nullptr) return GuildReturnBool(L, false);
  if (system->IsVisible(ui::social::kGuildInfoWindowId))
    system->Hide(ui::social::kGuildInfoWindowId);
  else
    system->Show(ui::social::kGuildInfoWindowId);
  return GuildReturnBool(L, true);
}

// Without a UI system the window counts as closed, so scripts need no separate test for that.
int GuildIsNativeOpenBody(lua_State* L) {
  const ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  return GuildReturnBool(L, system != nullptr && system->IsVisible(ui::social::kGuildInfoWindowId));
}

}  // namespace

// The functions fall into three groups: those that run the page and read the store, the two that
// send a request before running it, and those that call the guild code or the UI system directly.
// Only the first two groups bring the "guild." keys up to date.
void CNewUIScriptWindowManager::RegisterGuildModule() {
  RegisterModule("package.systems.guild", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_title", Guarded<GuildGetTitleBody>, this);
    SetManagerFunction(L, table, "get_summary", Guarded<GuildGetSummaryBody>, this);
    SetManagerFunction(L, table, "has_guild", Guarded<GuildHasGuildBody>, this);
    SetManagerFunction(L, table, "get_info", Guarded<GuildGetInfoBody>, this);
    SetManagerFunction(L, table, "get_members", Guarded<GuildGetMembersBody>, this);
    SetManagerFunction(L, table, "get_unions", Guarded<GuildGetUnionsBody>, this);
    SetManagerFunction(L, table, "get_notices", Guarded<GuildGetNoticesBody>, this);
    SetManagerFunction(L, table, "get_table", Guarded<GuildGetTableBody>, this);
    SetManagerFunction(L, table, "request_refresh", Guarded<GuildRequestRefreshBody>, this);
    SetManagerFunction(L, table, "request_union", Guarded<GuildRequestUnionBody>, this);
    SetManagerFunction(L, table, "is_master", Guarded<GuildIsMasterBody>, this);
    SetManagerFunction(L, table, "member_limit_text", Guarded<GuildMemberLimitTextBody>, this);
    SetManagerFunction(L, table, "leave", Guarded<GuildLeaveBody>, this);
    SetManagerFunction(L, table, "kick", Guarded<GuildKickBody>, this);
    SetManagerFunction(L, table, "appoint", Guarded<GuildAppointBody>, this);
    SetManagerFunction(L, table, "dismiss", Guarded<GuildDismissBody>, this);
    SetManagerFunction(L, table, "union_kick", Guarded<GuildUnionKickBody>, this);
    SetManagerFunction(L, table, "union_leave", Guarded<GuildUnionLeaveBody>, this);
    SetManagerFunction(L, table, "upload_emblem", Guarded<GuildUploadEmblemBody>, this);
    SetManagerFunction(L, table, "render_mark", Guarded<GuildRenderMarkBody>, this);
    SetManagerFunction(L, table, "open_native", Guarded<GuildOpenNativeBody>, this);
    SetManagerFunction(L, table, "close_native", Guarded<GuildCloseNativeBody>, this);
    SetManagerFunction(L, table, "toggle_native", Guarded<GuildToggleNativeBody>, this);
    SetManagerFunction(L, table, "is_native_open", Guarded<GuildIsNativeOpenBody>, this);
  });
}

}  // namespace qx::script
