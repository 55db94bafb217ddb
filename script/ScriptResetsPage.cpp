// The resets page: the reset and master-reset requirements under "resets.",
// each beside the hero's values as they were when the provider last
// changed, with a row per kind the server offers.
#include <string>

#include "framework/providers/SFDataResetInfo.h"
#include "script/ScriptDataPages.h"
#include "script/ScriptResetTables.h"
#include "script/ScriptTableFields.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

using fields::PutInteger;
using fields::PutNumber;
using fields::PutText;

namespace {

// Publishes both reset kinds into the manager's data store, where scripts read them. The page
// update returns early while the store is empty or the provider's version matches the one last
// published. Otherwise it stores a requirement table for each kind, then builds a column list and
// a row list and publishes them together as one table. Work goes through the Lua stack, whose
// height is restored at the end.
constexpr const char* kResetKindName = "Reset";
constexpr const char* kMasterResetKindName = "Master Reset";
constexpr PageColumn kResetColumns[] = {
    {"type", "Tipo", 80, "left"},     {"progress", "Contagem", 70, "center"},
    {"level", "N\xC3\xADvel", 60, "center"}, {"reset", "Reset", 60, "center"},
    {"zen", "Zen", 70, "center"},     {"points", "Pontos", 60, "center"},
};

const char* ResetOfferedText(bool yes) { return yes ? "sim" : "n\xC3\xA3o"; }

// Appends the kind's row to the list at rows when the server offers it.
void AppendResetRow(lua_State* L, int rows, const framework::ResetRecord& record, const char* name, bool master,
                    lua_Integer& position) {
  // A kind not offered leaves position alone, so the rows stay contiguous: with just the master
  // reset offered, its row is number 1.
  if (!record.enabled) return;
  lua_createtable(L, 0, 8);
  PutText(L, "type", name);
  // A record with current 3 and max 10 reads "3/10".
  PutText(L, "progress", std::to_string(record.current) + "/" + std::to_string(record.max));
  PutInteger(L, "level", record.min_level);
  // Just the master kind carries a reset requirement here; the plain kind writes 0.
  PutInteger(L, "reset", master ? record.min_reset : 0);
  PutNumber(L, "zen", static_cast<double>(record.req_money));
  PutInteger(L, "points", record.reward_point);
  PutInteger(L, "reward_item", record.reward_item);
  PutInteger(L, "items", static_cast<lua_Integer>(record.required_items.size()));
  lua_rawseti(L, rows, ++position);
}

}  // namespace

void CNewUIScriptWindowManager::UpdateResetsPage() {
  // Tested before the version is stored, so a change that arrives while the store is empty is
  // still published later.
  if (dataStore_.Empty()) return;
  const framework::SFDataResetInfo& info = framework::SFDataResetInfo::Instance();
  if (static_cast<int64_t>(info.GetVersion()) == resetsVersion_) return;
  resetsVersion_ = info.GetVersion();
  const framework::ResetRecord& reset = info.GetResetInfo();
  const framework::ResetRecord& master = info.GetMasterResetInfo();
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  SetDataString("resets.title", "Resets");
  SetDataString("resets.summary", std::string("Reset ativo: ") + ResetOfferedText(reset.enabled) +
                                      " | Master Reset ativo: " + ResetOfferedText(master.enabled));
  MakeResetRequirementTable(L, reset, kResetKindName, false);
  SetData("resets.reset_info", -1);
  MakeResetRequirementTable(L, master, kMasterResetKindName, true);
  SetData("resets.master_reset_info", -1);
  PushPageColumns(L, kResetColumns);
  // Absolute indexes, because the pushes that follow would shift a relative one.
  const int columns = lua_gettop(L);
  lua_createtable(L, 2, 0);
  const int rows = lua_gettop(L);
  lua_Integer position = 0;
  AppendResetRow(L, rows, reset, kResetKindName, false, position);
  AppendResetRow(L, rows, master, kMasterResetKindName, true, position);
  SetData("resets.rows", rows);
  lua_createtable(L, 0, 2);
  // Pushes a second reference to the same column table, since lua_setfield pops the value it
  // stores.
  lua_pushvalue(L, columns);
  lua_setfield(L, -2, "columns");
  lua_pushvalue(L, rows);
  lua_setfield(L, -2, "rows");
  SetData("resets.table", -1);
  lua_settop(L, top);
}

}  // namespace qx::script
