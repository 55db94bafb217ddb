// The season pass page: the pass level, experience and mission counters
// under "seasonpass.", with the missions as a table whose progress column
// draws as a bar, republished when the provider's version moves.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/providers/SFDataSeasonPass.h"
#include "script/ScriptDataPages.h"
#include "script/ScriptTableFields.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutNumber;
using fields::PutText;

namespace {

// The level and status columns are wide enough for "Nível" in the bold UI
// font and "Em andamento" in the normal one; the title column gives up the
// difference, so the table keeps its 396 units.
constexpr PageColumn kSeasonPassColumns[] = {
    {"mission_level", "N\xC3\xADvel", 36, "center"},
    {"title", "Missao", 158, "left"},
    {"progress_text", "Progresso", 80, "center"},
    {"exp", "EXP", 40, "center"},
    {"state_text", "Status", 82, "center"},
};
// Counts from 1, as Lua does: "progress_text" is the third entry of kSeasonPassColumns. Reordering
// the columns means changing this number too, or the bar settings land on another column.
constexpr int kSeasonPassProgressColumn = 3;
// Each value is above the largest signed 32-bit integer, so a plain int would turn it negative.
constexpr lua_Integer kProgressTrackColor = 0xDC191410, kProgressFillColor = 0xE63E8426,
                      kProgressTextColor = 0xFFFFDC78;

// State 3, the claimed one, also counts as done, so a mission stays completed after its reward is
// taken.
bool SeasonMissionDone(int32_t state) { return state == 2 || state == 3; }

// The lock is tested first but gives way to a finished mission: an unavailable mission in state 1
// reads "Bloqueada", while an unavailable one in state 3 still reads "Resgatada".
const char* SeasonMissionStateText(const framework::SeasonMissionRow& mission) {
  if (!mission.available && !SeasonMissionDone(mission.state)) return "Bloqueada";
  switch (mission.state) {
    case 1: return "Em andamento";
    case 2: return "Concluida";
    case 3: return "Resgatada";
    default: return "Aguardando";
  }
}

// Leaves one new row table on the stack, which the caller has to store or pop. position is the
// row's number, counted from 1.
void PushSeasonMissionRow(lua_State* L, const framework::SeasonMissionRow& mission, int position) {
  // A requirement of 0 or less gives 0 instead of a division by zero. The cast keeps the fraction,
  // so 3 of 4 is 0.75, and the clamp holds 12 of 10 at 1.0.
  const double ratio =
      mission.required <= 0 ? 0.0 : std::clamp(static_cast<double>(mission.progress) / mission.required, 0.0, 1.0);
  // Built from the raw numbers, so overshoot stays visible as "12/10" while the ratio stops at
  // 1.0. A unit, when there is one, follows after a space.
  std::string progress = std::to_string(mission.progress) + "/" + std::to_string(mission.required);
  if (!mission.unit.empty()) progress += " " + mission.unit;
  lua_createtable(L, 0, 24);
  PutText(L, "id", mission.id);
  PutInteger(L, "index", position);
  PutText(L, "title", mission.title);
  PutText(L, "description", mission.description);
  PutText(L, "objective_type", mission.objective_type);
  PutText(L, "period", mission.period);
  // The period goes out under two names, as the premium flag does below; both names of a pair have
  // to keep the same value.
  PutText(L, "period_type", mission.period);
  PutText(L, "period_key", mission.period_key);
  PutText(L, "unit", mission.unit);
  PutText(L, "reward_text", mission.reward_text);
  PutInteger(L, "required", mission.required);
  PutInteger(L, "progress", mission.progress);
  PutText(L, "progress_text", progress);
  PutNumber(L, "progress_ratio", ratio);
  // Derived from the clamped ratio, so it stays between 0 and 100: 0.75 becomes 75.
  PutNumber(L, "progress_percent", ratio * 100.0);
  PutInteger(L, "state", mission.state);
  PutText(L, "state_text", SeasonMissionStateText(mission));
  PutInteger(L, "exp", mission.exp);
  PutInteger(L, "mission_level", mission.mission_level);
  PutBool(L, "available", mission.available);
  PutBool(L, "premium", mission.premium);
  PutBool(L, "premium_only", mission.premium);
  PutBool(L, "completed", SeasonMissionDone(mission.state));
  PutBool(L, "claimed", mission.state == 3);
}

}  // namespace

void CNewUIScriptWindowManager::UpdateSeasonPassPage() {
  // Returns before the version is noted, so the first call with a filled store still publishes.
  if (dataStore_.Empty()) return;
  const framework::SFDataSeasonPass& pass = framework::SFDataSeasonPass::Instance();
  if (static_cast<int64_t>(pass.GetVersion()) == seasonPassVersion_) return;
  seasonPassVersion_ = pass.GetVersion();
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  const std::vector<framework::SeasonMissionRow>& missions = pass.GetMissions();
  SetDataString("seasonpass.title", "Passe de Batalha");
  // Judged by the mission list alone: a pass with a level but no missions reads as not loaded.
  SetDataBool("seasonpass.loaded", !missions.empty());
  SetDataInteger("seasonpass.season_id", pass.GetSeasonId());
  SetDataInteger("seasonpass.level", pass.GetLevel());
  SetDataInteger("seasonpass.total_exp", pass.GetTotalExp());
  SetDataInteger("seasonpass.current_level_exp", pass.GetCurrentLevelExp());
  SetDataInteger("seasonpass.next_level_exp", pass.GetNextLevelExp());
  SetDataNumber("seasonpass.pass_ratio", pass.GetPassRatio());
  SetDataInteger("seasonpass.daily_completed", pass.GetDailyCompleted());
  SetDataInteger("seasonpass.max_per_day", pass.GetMaxPerDay());
  SetDataInteger("seasonpass.weekly_completed", pass.GetWeeklyCompleted());
  SetDataInteger("seasonpass.max_per_week", pass.GetMaxPerWeek());
  // Sets total experience against the next level's figure: 150 and 200 give "150/200".
  SetDataString("seasonpass.pass_exp_text",
                std::to_string(pass.GetTotalExp()) + "/" + std::to_string(pass.GetNextLevelExp()));
  SetDataString("seasonpass.summary", "Nivel " + std::to_string(pass.GetLevel()) + " | EXP " +
                                          std::to_string(pass.GetTotalExp()) + " | Diarias " +
                                          std::to_string(pass.GetDailyCompleted()) + "/" +
                                          std::to_string(pass.GetMaxPerDay()) + " | Semanais " +
                                          std::to_string(pass.GetWeeklyCompleted()) + "/" +
                                          std::to_string(pass.GetMaxPerWeek()));
  PushPageColumns(L, kSeasonPassColumns);
  const int columns = lua_gettop(L);
  // Pushes a reference to the column's own table, so the fields added below change the list that
  // is published. The setters write to the table on top of the stack, which is why it must be
  // there first and popped afterwards.
  lua_rawgeti(L, columns, kSeasonPassProgressColumn);
  PutText(L, "type", "progress");
  PutInteger(L, "progress_track_color", kProgressTrackColor);
  PutInteger(L, "progress_fill_color", kProgressFillColor);
  PutInteger(L, "progress_text_color", kProgressTextColor);
  lua_pop(L, 1);
  lua_createtable(L, static_cast<int>(missions.size()), 0);
  const int rows = lua_gettop(L);
  int completed = 0, inProgress = 0, position = 0;
  for (const framework::SeasonMissionRow& mission : missions) {
    PushSeasonMissionRow(L, mission, ++position);
    // Stores the row and pops it, so the stack does not grow with the number of missions.
    lua_rawseti(L, rows, position);
    // Goes by the state alone; availability plays no part in either counter.
    if (SeasonMissionDone(mission.state))
      ++completed;
    else if (mission.state == 1)
      ++inProgress;
  }
  // Both keys are set from the same row table, so scripts find identical rows under either name.
  SetData("seasonpass.rows", rows);
  SetData("seasonpass.missions", rows);
  SetDataInteger("seasonpass.completed_count", completed);
  SetDataInteger("seasonpass.in_progress_count", inProgress);
  // The daily pair, done and limit; the weekly pair has a key of its own below.
  SetDataString("seasonpass.achievement_count",
                std::to_string(pass.GetDailyCompleted()) + "/" + std::to_string(pass.GetMaxPerDay()));
  SetDataString("seasonpass.weekly_achievement_count",
                std::to_string(pass.GetWeeklyCompleted()) + "/" + std::to_string(pass.GetMaxPerWeek()));
  SetDataInteger("seasonpass.acquired_exp", pass.GetTotalExp());
  // Joins the columns and rows built above into one table, so a script can take both from a single
  // key.
  lua_createtable(L, 0, 2);
  lua_pushvalue(L, columns);
  lua_setfield(L, -2, "columns");
  lua_pushvalue(L, rows);
  lua_setfield(L, -2, "rows");
  SetData("seasonpass.table", -1);
  // Drops whatever the steps above left behind, so the caller finds the stack at the height it
  // had.
  lua_settop(L, top);
}

}  // namespace qx::script
