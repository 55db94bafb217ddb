// "package.systems.quests": the quests page's keys as scripts read them
// (every reader rebuilds the page first), the selection, the quest list and
// detail requests, and the classic quest book window.
#include <string>
#include <vector>

#include "net/requests/QuestPetRequests.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptQuestTables.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"
#include "ui/MyQuestInfoWindow.h"
#include "ui/NewUISystem.h"
#include "ui/QuestMng.h"

namespace qx::script {

namespace {

constexpr const char* kQuestsModuleTitle = "Quests";
constexpr const char* kQuestsModuleSummary = "Nenhuma quest ativa.";

// The rebuild has to come before GetData, or the script would read the keys of the previous build.
// One value is left on the stack, and the callers rely on that: the text and integer readers pop
// it, the value readers return it.
void PushQuestsKey(lua_State* L, const char* key) {
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  manager.UpdateQuestsPage();
  manager.GetData(key).Push(L);
}

int PushQuestsText(lua_State* L, const char* key, const char* fallback) {
  PushQuestsKey(L, key);
  // The text is copied before the pop, because Lua may free a string once it has left the stack.
  // Pushing it back with its size keeps zero bytes inside the text.
  const std::string text = ScriptValueToString(L, -1, fallback);
  lua_pop(L, 1);
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

int QuestsGetTitleBody(lua_State* L) { return PushQuestsText(L, "quests.title", kQuestsModuleTitle); }
int QuestsGetSummaryBody(lua_State* L) { return PushQuestsText(L, "quests.summary", kQuestsModuleSummary); }

// A Lua C function receives only the state, so the key is bound at compile time and each key gets
// a function of its own.
template <const char* Key>
int QuestsGetValueBody(lua_State* L) {
  PushQuestsKey(L, Key);
  return 1;
}

int QuestsGetSelectedIdBody(lua_State* L) {
  PushQuestsKey(L, "quests.selected_id");
  // An id uses all 32 bits, so it can exceed what the int32 conversion holds. QuestIdOf takes a
  // Lua integer whole: 0x80000001 stays 2147483649 and does not turn negative. The converted
  // number counts only for other kinds of value.
  const int64_t id = QuestIdOf(L, -1, ScriptValueToInt(L, -1, 0));
  lua_pop(L, 1);
  lua_pushinteger(L, id);
  return 1;
}

int QuestsCountBody(lua_State* L) {
  PushQuestsKey(L, "quests.count");
  const int32_t count = ScriptValueToInt(L, -1, 0);
  lua_pop(L, 1);
  lua_pushinteger(L, count);
  return 1;
}

int QuestsRequestRefreshBody(lua_State* L) {
  // Only sends the request. The true returned below says that it was sent; the keys change on a
  // later rebuild, once the quest manager's version has moved.
  network::SendRequestQuestList();
  lua_pushboolean(L, 1);
  return 1;
}

// The argument, else the stored selection when the argument is below 1;
// 0 when neither names a current quest.
int64_t ChosenQuestId(lua_State* L) {
  // ArgInt is called only when the argument is not a Lua integer; an integer skips the 32-bit
  // conversion.
  int64_t id = QuestIdOf(L, 1, lua_isinteger(L, 1) ? 0 : ArgInt(L, 1, "id"));
  // Only an id below 1 falls back to the selection. A positive id that is not current gives 0
  // instead, so a script asking for a finished quest does not get the selected one by surprise.
  if (id < 1) id = StoredQuestSelection(*ManagerOf(L));
  return IsCurrentQuestId(id) ? id : 0;
}

int QuestsRequestDetailBody(lua_State* L) {
  const int64_t id = ChosenQuestId(L);
  // The cast loses nothing, since ChosenQuestId lets through only 0 or an id that fits 32 bits.
  if (id != 0) network::SendRequestQuestDetail(static_cast<uint32_t>(id));
  lua_pushboolean(L, id != 0 ? 1 : 0);
  return 1;
}

// Stores the selection, asks for its detail and rebuilds the page.
void SelectQuestForScript(CNewUIScriptWindowManager& manager, int64_t id) {
  // The key must be set before the rebuild, because UpdateQuestsPage finds a new selection by
  // comparing this key with the one it built last. Selecting the same quest again sends the
  // request again, but skips the rebuild while the version stands still.
  manager.SetDataInteger("quests.selected_id", id);
  network::SendRequestQuestDetail(static_cast<uint32_t>(id));
  manager.UpdateQuestsPage();
}

int QuestsSelectByIdBody(lua_State* L) {
  // There is no fallback to the stored selection here: 0, a negative id or an unknown one returns
  // false and leaves the selection as it was.
  const int64_t id = QuestIdOf(L, 1, lua_isinteger(L, 1) ? 0 : ArgInt(L, 1, "id"));
  const bool found = IsCurrentQuestId(id);
  if (found) SelectQuestForScript(*ManagerOf(L), id);
  lua_pushboolean(L, found ? 1 : 0);
  return 1;
}

int QuestsSelectByRowBody(lua_State* L) {
  // Rows count from 0 in the quest manager's order, while the "idx" field of the page's rows
  // counts from 1, so the quest with idx 3 is row 2.
  const int32_t row = ArgInt(L, 1, "row");
  const std::vector<uint32_t>& current = ui::CQuestMng::Instance().CurrentQuests();
  const bool found = row >= 0 && static_cast<size_t>(row) < current.size();
  if (found) SelectQuestForScript(*ManagerOf(L), current[static_cast<size_t>(row)]);
  lua_pushboolean(L, found ? 1 : 0);
  return 1;
}

int QuestsOpenSelectedBody(lua_State* L) {
  const int64_t id = ChosenQuestId(L);
  // Hands the chosen quest to the quest manager, and the result tells only whether there was a
  // quest to hand over.
  if (id != 0) ui::CQuestMng::Instance().SetQuestState(static_cast<uint32_t>(id));
  lua_pushboolean(L, id != 0 ? 1 : 0);
  return 1;
}

enum class QuestBookStep { kOpen, kClose, kToggle, kIsOpen };

// For open, close and toggle the result says whether the UI system existed, not whether the window
// is showing; a toggle that hides the window still returns true. Only kIsOpen returns the
// visibility, and it returns false without a UI system.
template <QuestBookStep Step>
int QuestsNativeListBody(lua_State* L) {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  bool result = system != nullptr;
  if (system != nullptr) {
    const bool visible = system->IsVisible(ui::kMyQuestWindowId);
    // A toggle shows the window only if it was hidden when visible was read. If it was showing,
    // the toggle falls to the next branch and hides it.
    if (Step == QuestBookStep::kOpen || (Step == QuestBookStep::kToggle && !visible))
      system->Show(ui::kMyQuestWindowId);
    else if (Step == QuestBookStep::kClose || Step == QuestBookStep::kToggle)
      system->Hide(ui::kMyQuestWindowId);
    else
      result = visible;
  }
  lua_pushboolean(L, result ? 1 : 0);
  return 1;
}

// These are named arrays because a string literal cannot be a template argument. Their spelling
// must match the keys UpdateQuestsPage writes.
constexpr char kQuestsActiveRowsKey[] = "quests.active_rows";
constexpr char kQuestsTableKey[] = "quests.table";
constexpr char kQuestsSelectedKey[] = "quests.selected";
constexpr char kQuestsSelectedLinesKey[] = "quests.selected_lines";

}  // namespace

// The bodies are free functions that reach the manager through ManagerOf, so every entry is
// registered together with this.
void CNewUIScriptWindowManager::RegisterQuestsModule() {
  RegisterModule("package.systems.quests", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_title", Guarded<QuestsGetTitleBody>, this);
    SetManagerFunction(L, table, "get_summary", Guarded<QuestsGetSummaryBody>, this);
    SetManagerFunction(L, table, "get_active_quests", Guarded<QuestsGetValueBody<kQuestsActiveRowsKey>>, this);
    SetManagerFunction(L, table, "get_table", Guarded<QuestsGetValueBody<kQuestsTableKey>>, this);
    SetManagerFunction(L, table, "get_selected", Guarded<QuestsGetValueBody<kQuestsSelectedKey>>, this);
    SetManagerFunction(L, table, "get_selected_lines", Guarded<QuestsGetValueBody<kQuestsSelectedLinesKey>>, this);
    SetManagerFunction(L, table, "get_selected_id", Guarded<QuestsGetSelectedIdBody>, this);
    SetManagerFunction(L, table, "count", Guarded<QuestsCountBody>, this);
    SetManagerFunction(L, table, "request_refresh", Guarded<QuestsRequestRefreshBody>, this);
    SetManagerFunction(L, table, "request_detail", Guarded<QuestsRequestDetailBody>, this);
    SetManagerFunction(L, table, "select_by_id", Guarded<QuestsSelectByIdBody>, this);
    SetManagerFunction(L, table, "select_by_row", Guarded<QuestsSelectByRowBody>, this);
    SetManagerFunction(L, table, "open_selected", Guarded<QuestsOpenSelectedBody>, this);
    SetManagerFunction(L, table, "open_native_list", Guarded<QuestsNativeListBody<QuestBookStep::kOpen>>, this);
    SetManagerFunction(L, table, "close_native_list", Guarded<QuestsNativeListBody<QuestBookStep::kClose>>, this);
    SetManagerFunction(L, table, "toggle_native_list", Guarded<QuestsNativeListBody<QuestBookStep::kToggle>>, this);
    SetManagerFunction(L, table, "is_native_list_open", Guarded<QuestsNativeListBody<QuestBookStep::kIsOpen>>, this);
  });
}

}  // namespace qx::script
