// The quests page: the hero's current quests of the quest manager under
// "quests.", rebuilt when the manager's version or the script's selection
// moved, and the quest a script selected, kept while it stays current.
#include <cstdint>
#include <string>
#include <vector>

#include "script/DescriptorReaders.h"
#include "script/ScriptQuestTables.h"
#include "script/ScriptTableFields.h"
#include "script/ScriptWindowManager.h"
#include "ui/QuestMng.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutText;

namespace {

constexpr const char* kQuestsDefaultTitle = "Quests";

// Leaves one new table on the stack. A quest value packs the episode in its high 16 bits and the
// step in the low 16: 196610 is 0x00030002, so ep is 3 and step is 2.
void PushQuestRow(lua_State* L, uint32_t value, int position) {
  const ui::CQuestMng& quests = ui::CQuestMng::Instance();
  lua_createtable(L, 0, 10);
  PutInteger(L, "idx", position);
  PutInteger(L, "quest_index", value);
  PutInteger(L, "ep", value >> 16);
  PutInteger(L, "step", value & 0xFFFFu);
  PutText(L, "subject", StringOrEmpty(quests.GetQuestName(value)));
  PutText(L, "summary", StringOrEmpty(quests.GetQuestSummary(value)));
  PutText(L, "npc_words", StringOrEmpty(quests.GetProgressText(value)));
  PutText(L, "player_words", StringOrEmpty(quests.GetQuestionText(value)));
  PutBool(L, "is_by_etc", quests.IsProgressByEtc(value));
  // Tells a script whether the quest's detail was there when the row was built; a row does not
  // update itself afterwards.
  PutBool(L, "has_request_reward_data", quests.GetQuestDetail(value) != nullptr);
}

// Zero stands for no selection and gives the prompt. The value 196610 gives "EP: 3 | Etapa: 2 |
// UI: Main" when the quest does not progress by etc.
std::string QuestStatusText(uint32_t selected) {
  if (selected < 1) return "Selecione uma quest para ver os detalhes.";
  return "EP: " + std::to_string(selected >> 16) + " | Etapa: " + std::to_string(selected & 0xFFFFu) +
         " | UI: " + (ui::CQuestMng::Instance().IsProgressByEtc(selected) ? "Etc" : "Main");
}

}  // namespace

// Only a number that Lua holds as an integer is taken directly. A float such as 5.0 or the text
// "5" is not one, so the caller's converted value is used.
int64_t QuestIdOf(lua_State* L, int index, int32_t converted) {
  return lua_isinteger(L, index) ? static_cast<int64_t>(lua_tointeger(L, index)) : converted;
}

bool IsCurrentQuestId(int64_t id) {
  // The range is checked before the cast, which would otherwise cut a large id down to a valid
  // one: 0x100000001 would pass as quest 1.
  return id >= 1 && id <= 0xFFFFFFFF && ui::CQuestMng::Instance().HasQuestEntry(static_cast<uint32_t>(id));
}

// Reads the key without rebuilding the page, which lets UpdateQuestsPage call it without
// recursion. The stack is left as it was found, and a value that does not convert gives 0.
int64_t StoredQuestSelection(CNewUIScriptWindowManager& manager) {
  lua_State* L = manager.Lua();
  manager.GetData("quests.selected_id").Push(L);
  const int64_t id = QuestIdOf(L, -1, ToInt(L, -1, 0));
  lua_pop(L, 1);
  return id;
}

void CNewUIScriptWindowManager::UpdateQuestsPage() {
  if (dataStore_.Empty()) return;
  const ui::CQuestMng& manager = ui::CQuestMng::Instance();
  // The selection is the script's key: a new value there needs the detail
  // keys again even when the quests did not change.
  const int64_t storedSelection = StoredQuestSelection(*this);
  // Both marks must match to skip the work, so readers can call this on every access at little
  // cost.
  if (static_cast<int64_t>(manager.GetVersion()) == questsVersion_ && storedSelection == questsSelection_) return;
  questsVersion_ = manager.GetVersion();
  const std::vector<uint32_t>& current = manager.CurrentQuests();
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  KeepScriptTitle("quests.title", kQuestsDefaultTitle);
  SetDataInteger("quests.count", static_cast<int64_t>(current.size()));
  lua_createtable(L, static_cast<int>(current.size()), 0);
  const int rows = lua_gettop(L);
  int position = 0;
  for (uint32_t value : current) {
    // The position is raised before the row is built, so "idx" equals the row's index in the Lua
    // list, which starts at 1.
    PushQuestRow(L, value, ++position);
    lua_rawseti(L, rows, position);
  }
  SetData("quests.active_rows", rows);
  lua_createtable(L, 0, 1);
  // The list is pushed again because lua_setfield pops its value, while rows must stay in its slot
  // until the end.
  lua_pushvalue(L, rows);
  lua_setfield(L, -2, "rows");
  SetData("quests.table", -1);
  lua_pop(L, 1);

  // A selection the list no longer holds moves to the first current quest.
  int64_t selectedId = storedSelection;
  // This also covers a selection never made: 0 is no current quest, so the first one is chosen.
  // With an empty list the selection becomes 0, and the key is written so that scripts see the
  // replacement.
  if (!IsCurrentQuestId(selectedId)) {
    selectedId = current.empty() ? 0 : current.front();
    SetDataInteger("quests.selected_id", selectedId);
  }
  // Marks the id after any replacement. Keeping the old one would make the next call see a
  // difference and build everything again.
  questsSelection_ = selectedId;
  const auto selected = static_cast<uint32_t>(selectedId);
  // Must leave its table on top of the stack, since the next line takes that slot as detail. It is
  // called for 0 as well.
  MakeQuestTable(L, selected);
  const int detail = lua_gettop(L);
  SetData("quests.selected", detail);
  const std::string subject = selected > 0 ? StringOrEmpty(ui::CQuestMng::Instance().GetQuestName(selected)) : "";
  SetDataString("quests.selected_subject", subject);
  SetDataString("quests.selected_status", QuestStatusText(selected));
  SetDataString("quests.selected_summary",
                selected > 0 ? StringOrEmpty(ui::CQuestMng::Instance().GetQuestSummary(selected)) : "");
  lua_getfield(L, detail, "lines");
  // A table without lines is given an empty list, so a script can loop over the key without a
  // check.
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
  }
  SetData("quests.selected_lines", -1);
  std::string summary = "Quests ativas: " + std::to_string(current.size());
  if (selected > 0 && !subject.empty()) summary += " | Selecionada: " + subject;
  SetDataString("quests.summary", summary);
  // Drops the row list, the detail table and the lines together, so the caller's stack is
  // unchanged.
  lua_settop(L, top);
}

}  // namespace qx::script
