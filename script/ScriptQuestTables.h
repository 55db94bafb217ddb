// The quest tables scripts read: one quest step of the quest manager (its
// texts, answers, and the request and reward lines with whether the step
// can be completed), and the names of the request and reward kinds.
#pragma once

#include <cstdint>
#include <string>

#include "script/LuaState.h"

namespace qx::ui {
struct SQuestLine;
struct SQuestRequirement;
struct SQuestReward;
}  // namespace qx::ui

namespace qx::script {

class CNewUIScriptWindowManager;

// The quest lines the table asks the quest manager for.
inline constexpr int kQuestTableLineCapacity = 16;

// Pushes the table of the quest value (quest index above, step below; 0 is
// no quest). "quest_index" is an integer, as in the quests page's rows.
void MakeQuestTable(lua_State* L, uint32_t value);
// Pushes one line's table; the request or reward it shows, when it has one,
// gives the line's item.
void MakeQuestLineTable(lua_State* L, const ui::SQuestLine& line, int number, const uint8_t* itemBytes);
void MakeQuestRequestTable(lua_State* L, const ui::SQuestRequirement& request);
void MakeQuestRewardTable(lua_State* L, const ui::SQuestReward& reward);

// "monster", "item", ... for a request kind; "unknown" for a code of no name.
const char* QuestRequestTypeName(uint32_t type);
// "exp", "zen", ... for a reward kind; "unknown" for a code of no name.
const char* QuestRewardTypeName(uint32_t type);
// A missing text of the quest manager as the empty text.
std::string StringOrEmpty(const char* text);

// A quest id from Lua: an integer whole (quest ids use all 32 bits, more
// than a 32-bit signed reading keeps), any other value as `converted`, the
// caller's integer reading of it.
int64_t QuestIdOf(lua_State* L, int index, int32_t converted);
// The id names a quest of the hero's current-quest list.
bool IsCurrentQuestId(int64_t id);
// The script's selection under "quests.selected_id" (0 when none).
int64_t StoredQuestSelection(CNewUIScriptWindowManager& manager);

}  // namespace qx::script
