// The named actions scripts run: the built-in refresh actions, the tab
// switch of the events page and the chat-command action, with the
// "package.actions" module through which scripts add and run their own.
#include <memory>

#include "framework/providers/SFDataEventInfo.h"
#include "framework/providers/SFDataRanking.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/PartyGuildRequests.h"
#include "net/requests/QuestPetRequests.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

// The longest chat command the chat request carries whole: longer ones are
// refused rather than cut, so a cut command never reaches the server.
constexpr size_t kLongestChatCommand = network::kChatRequestTextSize - 1;

int LuaActionsRegister(lua_State* L) {
  const std::string name = ArgumentText(L, 1);
  if (name.empty()) return 0;
  // Any value is kept: one that cannot be called fails (and is reported)
  // at every run, as a function that raises would.
  lua_settop(L, 2);
  lua_pushvalue(L, 2);
  auto function = std::make_shared<LuaRef>(LuaRef::FromTop(L));
  ManagerOf(L)->RegisterAction(name, [function](lua_State* S, int payload) {
    function->Push(S);
    lua_pushvalue(S, payload);
    std::string error;
    if (!ProtectedCall(S, 1, 0, error)) ScriptCallFailureWrite("[RUDE.dsl] Action callback error: ", error);
  });
  return 0;
}

int LuaActionsRun(lua_State* L) {
  const std::string name = ArgumentText(L, 1);
  lua_settop(L, 2);
  lua_pushboolean(L, ManagerOf(L)->RunAction(name, 2) ? 1 : 0);
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::RegisterAction(const std::string& name, Action action) {
  if (!name.empty() && action) actions_[name] = std::move(action);
}

bool CNewUIScriptWindowManager::RunAction(const std::string& name, int payloadIndex) {
  const auto it = actions_.find(name);
  if (it == actions_.end()) {
    ScriptDebugWrite("[RUDE.dsl] Action not found: " + name);
    return false;
  }
  lua_State* L = Lua();
  if (payloadIndex == 0)
    lua_pushnil(L);
  else
    lua_pushvalue(L, payloadIndex);
  // A copy: the callback may register over its own name.
  const Action action = it->second;
  action(L, lua_gettop(L));
  lua_pop(L, 1);
  return true;
}

void CNewUIScriptWindowManager::RegisterActionsModule() {
  RegisterModule("package.actions", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "register", LuaActionsRegister, this);
    SetManagerFunction(L, table, "run", LuaActionsRun, this);
  });
}

void CNewUIScriptWindowManager::SendChatCommandPayload(lua_State* L, int payload) {
  const std::string text = ToText(L, payload, "");
  if (text.empty()) return;
  if (text[0] != '/' && text[0] != '!') {
    ScriptDebugWrite("[RUDE.dsl] Refused non-command chat payload: " + text);
    return;
  }
  if (text.size() > kLongestChatCommand || text.find('\0') != std::string::npos) {
    ScriptDebugWrite("[RUDE.dsl] Refused chat command longer than a chat request holds (" +
                     std::to_string(text.size()) + " bytes)");
    return;
  }
  network::SendRequestChat(text.c_str());
}

void CNewUIScriptWindowManager::RegisterBuiltinActions() {
  actions_.clear();
  const auto refreshEvents = [](lua_State*, int) { framework::SFDataEventInfo::Instance().RequestRefresh(); };
  const auto refreshRankings = [](lua_State*, int) { framework::SFDataRanking::Instance().RequestRefresh(); };
  RegisterAction("events.refresh", refreshEvents);
  RegisterAction("events.request_refresh", refreshEvents);
  RegisterAction("events.set_current_tab", [this](lua_State* L, int payload) {
    const int32_t tab = ToInt(L, payload, 0);
    SetDataInteger("events.current_tab", tab < 0 ? 0 : tab);
    UpdateEventsPage();
  });
  RegisterAction("rankings.refresh", refreshRankings);
  RegisterAction("rankings.request_refresh", refreshRankings);
  RegisterAction("guild.refresh", [this](lua_State*, int) {
    network::SendRequestGuildMemberList();
    UpdateGuildPage();
  });
  RegisterAction("invasion.refresh", [this](lua_State*, int) { UpdateInvasionPage(); });
  RegisterAction("jewelbank.refresh", [this](lua_State*, int) { UpdateJewelBankPage(); });
  RegisterAction("resets.refresh", [this](lua_State*, int) { UpdateResetsPage(); });
  RegisterAction("quests.refresh", [](lua_State*, int) { network::SendRequestQuestList(); });
  RegisterAction("client.send_chat_command",
                 [this](lua_State* L, int payload) { SendChatCommandPayload(L, payload); });
}

}  // namespace qx::script
