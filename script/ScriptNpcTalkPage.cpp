// The NPC talk page: the conversation the server opened (who talks, the
// actions offered with their requirements, the selected one) under
// "npctalk.", published only when a reader asks and the provider moved; and
// the "package.systems.npctalk" module, whose readers run it first.
#include <string>
#include <vector>

#include "framework/providers/SFDataNpcTalk.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptTableFields.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutText;

namespace {

// Leaves the new table on top of the stack for the caller to store.
void PushNpcTalkAction(lua_State* L, const framework::NpcTalkAction& action, int index) {
  lua_createtable(L, 0, 26);
  PutInteger(L, "id", action.id);
  // Counts from 0, unlike the Lua array that holds the row: rows[1].index is 0.
  PutInteger(L, "index", index);
  PutText(L, "type", action.type);
  PutText(L, "name", action.name);
  PutInteger(L, "map", action.map);
  PutInteger(L, "x", action.x);
  PutInteger(L, "y", action.y);
  PutInteger(L, "min_level", action.minLevel);
  PutInteger(L, "max_level", action.maxLevel);
  PutInteger(L, "min_reset", action.minReset);
  PutInteger(L, "max_reset", action.maxReset);
  PutInteger(L, "min_master_reset", action.minMasterReset);
  PutInteger(L, "max_master_reset", action.maxMasterReset);
  PutInteger(L, "account_level", action.accountLevel);
  PutInteger(L, "pk_move", action.pkMove);
  PutInteger(L, "zen", action.zen);
  PutInteger(L, "coin1", action.coin1);
  PutInteger(L, "coin2", action.coin2);
  PutInteger(L, "coin3", action.coin3);
  PutBool(L, "has_item", action.hasItem);
  PutInteger(L, "item_index", action.itemIndex);
  PutInteger(L, "item_level", action.itemLevel);
  PutInteger(L, "item_count", action.itemCount);
  PutInteger(L, "item_excellent", action.itemExcellent);
  PutInteger(L, "item_ancient", action.itemAncient);
}

// The module's readers: the page, then one key.
void PushNpcTalkKey(lua_State* L, const char* key) {
  // The page must run before the read, or the reader would return what an earlier version of the
  // conversation left in the store.
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  manager.UpdateNpcTalkPage();
  manager.GetData(key).Push(L);
}

// The key is a template parameter because a Lua C function has no room for an extra argument; each
// key gets a function of its own.
template <const char* Key>
int NpcTalkStoredBody(lua_State* L) {
  PushNpcTalkKey(L, Key);
  return 1;
}

// The integer is copied out and the stored value popped before the result is pushed. The fallbacks
// used below, 0 for the count and -1 for the selection, match what the page publishes for an empty
// conversation with nothing selected.
template <const char* Key, int Fallback>
int NpcTalkIntegerBody(lua_State* L) {
  PushNpcTalkKey(L, Key);
  const int32_t value = ToInt(L, -1, Fallback);
  lua_pop(L, 1);
  lua_pushinteger(L, value);
  return 1;
}

// Named arrays with static storage, because a string literal cannot be a template argument.
constexpr char kNpcTalkContextKey[] = "npctalk.context";
constexpr char kNpcTalkActionsKey[] = "npctalk.actions";
constexpr char kNpcTalkRowsKey[] = "npctalk.rows";
constexpr char kNpcTalkSelectedKey[] = "npctalk.selected";
constexpr char kNpcTalkCountKey[] = "npctalk.count";
constexpr char kNpcTalkSelectedIndexKey[] = "npctalk.selected_index";
constexpr char kNpcTalkSelectedIdKey[] = "npctalk.selected_id";

// Changes the provider, not the store. The new selection reaches the "npctalk." keys when the
// provider's version has moved and a reader next runs the page.
int NpcTalkSelectByRowBody(lua_State* L) {
  lua_pushboolean(L, framework::SFDataNpcTalk::Instance().SelectAction(ArgInt(L, 1, "row")) ? 1 : 0);
  return 1;
}

// Hands the argument to the provider as it is and returns the provider's answer; the page is not
// run first.
int NpcTalkRequestActionBody(lua_State* L) {
  lua_pushboolean(L, framework::SFDataNpcTalk::Instance().SendAction(ArgInt(L, 1, "action")) ? 1 : 0);
  return 1;
}

int NpcTalkRequestSelectedBody(lua_State* L) {
  lua_pushboolean(L, framework::SFDataNpcTalk::Instance().SendSelectedAction() ? 1 : 0);
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::UpdateNpcTalkPage() {
  // Returns before the version is recorded, so the page is still published by the first call made
  // once the data store exists.
  if (dataStore_.Empty()) return;
  const framework::SFDataNpcTalk& talk = framework::SFDataNpcTalk::Instance();
  // While the version stands still, repeated reads cost one comparison; when it moves, every key
  // is rebuilt together.
  if (static_cast<int64_t>(talk.GetVersion()) == npcTalkVersion_) return;
  // Recorded before publishing, so a nested call during the SetData calls below returns at the
  // check above.
  npcTalkVersion_ = static_cast<int64_t>(talk.GetVersion());
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  // A reference into the provider, not a copy: the list must not change until the last key is
  // published.
  const std::vector<framework::NpcTalkAction>& actions = talk.GetActions();
  lua_createtable(L, 0, 8);
  PutInteger(L, "talk_id", talk.GetTalkId());
  PutInteger(L, "npc_index", talk.GetNpcIndex());
  PutInteger(L, "npc_class", talk.GetNpcClass());
  PutInteger(L, "npc_map", talk.GetNpcMap());
  PutInteger(L, "npc_x", talk.GetNpcX());
  PutInteger(L, "npc_y", talk.GetNpcY());
  PutText(L, "window_id", talk.GetWindowId());
  PutInteger(L, "count", static_cast<lua_Integer>(actions.size()));
  SetData("npctalk.context", -1);
  lua_pop(L, 1);
  lua_createtable(L, static_cast<int>(actions.size()), 0);
  // An absolute index, which stays right while each row table is pushed above it and stored.
  const int rows = lua_gettop(L);
  for (size_t i = 0; i < actions.size(); ++i) {
    PushNpcTalkAction(L, actions[i], static_cast<int>(i));
    // Lua arrays start at 1, so action 0 lands in rows[1].
    lua_rawseti(L, rows, static_cast<lua_Integer>(i) + 1);
  }
  // One table serves both keys, so "rows" and "actions" hold the same entries in the same order.
  SetData("npctalk.rows", rows);
  SetData("npctalk.actions", rows);
  SetDataInteger("npctalk.count", static_cast<int64_t>(actions.size()));
  const int32_t selected = talk.GetSelectedIndex();
  // The sign is tested before the cast, since -1 as size_t would be a huge number. With three
  // actions, 0 to 2 are inside; -1 or 3 publishes the id -1 and a nil selection.
  const bool inside = selected >= 0 && static_cast<size_t>(selected) < actions.size();
  // Published as the provider gives it, even when it lies outside the list.
  SetDataInteger("npctalk.selected_index", selected);
  SetDataInteger("npctalk.selected_id", inside ? actions[static_cast<size_t>(selected)].id : -1);
  // Takes the row already built for that action, again one place further on. The nil case removes
  // the key, so an earlier selection does not linger.
  if (inside)
    lua_rawgeti(L, rows, static_cast<lua_Integer>(selected) + 1);
  else
    lua_pushnil(L);
  SetData("npctalk.selected", -1);
  // Drops the rows and the selected value. The readers push their result straight after this call
  // and rely on finding the stack as they left it.
  lua_settop(L, top);
}

void CNewUIScriptWindowManager::RegisterNpcTalkModule() {
  RegisterModule("package.systems.npctalk", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_context", Guarded<NpcTalkStoredBody<kNpcTalkContextKey>>, this);
    SetManagerFunction(L, table, "get_actions", Guarded<NpcTalkStoredBody<kNpcTalkActionsKey>>, this);
    SetManagerFunction(L, table, "get_rows", Guarded<NpcTalkStoredBody<kNpcTalkRowsKey>>, this);
    SetManagerFunction(L, table, "get_selected", Guarded<NpcTalkStoredBody<kNpcTalkSelectedKey>>, this);
    SetManagerFunction(L, table, "get_count", Guarded<NpcTalkIntegerBody<kNpcTalkCountKey, 0>>, this);
    SetManagerFunction(L, table, "get_selected_index", Guarded<NpcTalkIntegerBody<kNpcTalkSelectedIndexKey, -1>>,
                       this);
    SetManagerFunction(L, table, "get_selected_id", Guarded<NpcTalkIntegerBody<kNpcTalkSelectedIdKey, -1>>, this);
    // This function and the two after it act on the provider directly and return whether it
    // accepted the call.
    SetManagerFunction(L, table, "select_by_row", Guarded<NpcTalkSelectByRowBody>, this);
    SetManagerFunction(L, table, "request_action", Guarded<NpcTalkRequestActionBody>, this);
    SetManagerFunction(L, table, "request_selected", Guarded<NpcTalkRequestSelectedBody>, this);
  });
}

}  // namespace qx::script
