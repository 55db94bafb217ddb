// The rankings page: the tab state on every call, the loaded tab's rows
// when the ranking table moves and the ranked character's preview when the
// preview moves, each on its own mark.
#include <string>
#include <vector>

#include "framework/providers/SFDataRanking.h"
#include "script/ScriptDataPages.h"
#include "script/ScriptTableFields.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutText;

namespace {

// Returns a reference to one of its arguments and copies nothing, so both strings must outlive the
// result. A literal as fallback would make a temporary that is gone by the next statement.
const std::string& TextOr(const std::string& text, const std::string& fallback) {
  return text.empty() ? fallback : text;
}

void PushRankingRows(lua_State* L, const std::vector<framework::RankingRow>& entries) {
  lua_createtable(L, static_cast<int>(entries.size()), 0);
  lua_Integer position = 0;
  for (const framework::RankingRow& entry : entries) {
    lua_createtable(L, 0, 5);
    // The position is the entry's place in the loaded list, not a field of the entry. It is
    // written as position + 1 because the counter moves only when the row is stored, so both
    // numbers agree: the first row has 1 and sits at index 1.
    PutInteger(L, "position", position + 1);
    PutText(L, "name", entry.name);
    PutText(L, "class", entry.className);
    PutInteger(L, "vip", entry.vip);
    PutInteger(L, "score", entry.score);
    lua_rawseti(L, -2, ++position);
  }
}

void PushRankingPreview(lua_State* L, const framework::RankingPreview& preview) {
  lua_createtable(L, 0, 5);
  // The table is built for an invalid preview too, so a script has to check this flag before it
  // uses the other fields.
  PutBool(L, "valid", preview.valid);
  PutInteger(L, "character_index", preview.characterIndex);
  PutInteger(L, "client_class", preview.clientClass);
  PutInteger(L, "server_class", preview.serverClass);
  lua_createtable(L, static_cast<int>(preview.equipment.size()), 0);
  for (size_t i = 0; i < preview.equipment.size(); ++i) {
    lua_pushinteger(L, preview.equipment[i]);
    // Lua lists start at 1, so equipment slot 0 is found at index 1.
    lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
  }
  lua_setfield(L, -2, "equipment");
}

}  // namespace

void CNewUIScriptWindowManager::UpdateRankingsPage() {
  if (dataStore_.Empty()) return;
  const framework::SFDataRanking& ranking = framework::SFDataRanking::Instance();
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  const int maxTabs = ranking.GetMaxTabs();
  const int currentTab = ranking.GetCurrentTab();
  SetDataInteger("rankings.max_tabs", maxTabs);
  SetDataInteger("rankings.current_tab", currentTab);
  // The list version moves with the table (tab count, rows); the other one
  // with every change, the preview included.
  if (static_cast<int64_t>(ranking.GetListVersion()) != rankingsVersion_) {
    rankingsVersion_ = ranking.GetListVersion();
    // Static, because TextOr may hand back a reference to one of these and scoreName is still used
    // further down.
    static const std::string kTitle = "Rankings", kName = "Nome", kScore = "Pontos";
    const std::string& scoreName = TextOr(ranking.GetScoreColumn(), kScore);
    SetDataString("rankings.title", TextOr(ranking.GetTitle(), kTitle));
    SetDataString("rankings.score_name", scoreName);
    SetDataString("rankings.summary", "Entradas carregadas: " + std::to_string(ranking.GetEntryCount()));
    // The columns take bare character pointers, so the strings behind them must live until
    // PushPageColumns has run. The rows also carry "vip", which has no column here.
    const PageColumn columns[] = {
        {"position", "#", 26, "center"},
        {"name", TextOr(ranking.GetNameColumn(), kName).c_str(), 110, "left"},
        {"class", "Classe", 70, "center"},
        {"score", scoreName.c_str(), 60, "center"},
    };
    PushPageColumns(L, columns);
    const int columnList = lua_gettop(L);
    PushRankingRows(L, ranking.GetEntries());
    const int rows = lua_gettop(L);
    SetData("rankings.rows", rows);
    lua_createtable(L, 0, 4);
    // Both lists are pushed again because lua_setfield pops what it stores; the originals keep
    // their slots until the stack is reset.
    lua_pushvalue(L, columnList);
    lua_setfield(L, -2, "columns");
    lua_pushvalue(L, rows);
    lua_setfield(L, -2, "rows");
    // These two are fixed when the table is built, while the "rankings.current_tab" and
    // "rankings.max_tabs" keys are written on every call.
    PutInteger(L, "current_tab", currentTab);
    PutInteger(L, "max_tabs", maxTabs);
    SetData("rankings.table", -1);
    lua_settop(L, top);
  }
  // This version also moves when the list does, so new rows rebuild the preview, but a new preview
  // does not rebuild the rows.
  if (static_cast<int64_t>(ranking.GetVersion()) != rankingsPreviewVersion_) {
    rankingsPreviewVersion_ = ranking.GetVersion();
    PushRankingPreview(L, ranking.GetPreview());
    SetData("rankings.preview", -1);
    lua_settop(L, top);
  }
}

}  // namespace qx::script
