/*
 * Turns a quest step held by ui::CQuestMng into Lua tables. MakeQuestTable is the way in: it
 * writes the texts and answers, then has PutQuestStepDetail add the lines, requests and rewards,
 * whose entries come from the three smaller table makers. All of it works on the Lua stack: a
 * maker leaves one new table on top, and the field helpers write into the table on top, so pushes
 * and pops must balance between calls. Nothing is kept here; the manager is asked again for each
 * table.
 */
#include "script/ScriptQuestTables.h"

#include <algorithm>
#include <vector>

#include "script/ScriptTableFields.h"
#include "ui/QuestMng.h"
#include "ui/kit/KitText.h"
#include "ui/tooltip/ItemNames.h"
#include "world/items/ItemValueConversion.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutNumber;
using fields::PutText;

namespace {

// Requests and rewards of this kind carry the item they name.
constexpr uint32_t kQuestItemKind = 4;

struct QuestTypeName {
  uint32_t code;
  const char* name;
};
// The same code can mean different things in the two tables: 1 is "monster" here and "exp" for a
// reward, 8 is "level" here and "buff" there. Code 4 is "item" in both, which is why
// kQuestItemKind serves both. Scripts receive these names as "type_name".
constexpr QuestTypeName kQuestRequestTypeNames[] = {
    {0, "none"},
    {1, "monster"},
    {2, "skill"},
    {4, "item"},
    {8, "level"},
    {16, "tutorial"},
    {32, "buff"},
    {64, "event_map_user_kill"},
    {65, "event_map_mon_kill"},
    {66, "event_map_blood_gate"},
    {256, "event_map_clear_blood"},
    {257, "event_map_clear_chaos"},
    {258, "event_map_clear_devil"},
    {259, "event_map_clear_illusion"},
    {260, "event_map_devil_point"},
    {261, "zen"},
    {262, "pvp_point"},
};
constexpr QuestTypeName kQuestRewardTypeNames[] = {
    {0, "none"}, {1, "exp"}, {2, "zen"}, {4, "item"}, {8, "buff"}, {16, "contribute"},
};

// The codes have gaps, so the table is searched and not indexed. N comes from the array itself, so
// a new row needs no other change. A code without a row gives "unknown", never null.
template <size_t N>
const char* FindQuestTypeName(const QuestTypeName (&names)[N], uint32_t type) {
  for (const QuestTypeName& entry : names)
    if (entry.code == type) return entry.name;
  return "unknown";
}

// "item_type" and "item_level" of the item bytes (the level in bits 3..6).
void PutQuestItemFields(lua_State* L, const uint8_t* bytes, bool withName) {
  const int type = world::GetItemTypeFromBytes(bytes);
  // With 0x68 in the second byte the shift gives 13, so the level is 13. The mask drops bit 7:
  // 0xE8 gives 13 as well.
  const unsigned level = (bytes[1] >> 3) & 0x0Fu;
  PutInteger(L, "item_type", type);
  PutInteger(L, "item_level", level);
  if (withName) PutText(L, "item_name", ui::FormatItemName(type, level));
}

// The order of the tests matters. A request of type 0 is met at once. A counted one needs current
// to reach needed, and a needed of 0 does not count as reached, since 0 >= 0 would pass with
// nothing done. Types 2 and 32 then pass on a nonzero current, and type 16 on exactly 1. A type 1
// request at 3 of 10 is not met.
bool QuestRequestMet(const ui::SQuestRequirement& request) {
  if (request.type == 0) return true;
  if (request.current >= request.needed && request.needed != 0) return true;
  if (request.type == 2 || request.type == 32) return request.current != 0;
  if (request.type == 16) return request.current == 1;
  return false;
}

// Sets "can_complete", "lines", "requests" and "rewards" of the quest table on top.
void PutQuestStepDetail(lua_State* L, uint32_t value, const ui::SQuestDetail* detail) {
  ui::CQuestMng& quests = ui::CQuestMng::Instance();
  bool canComplete = false;
  // Stack positions are kept as absolute numbers, because the tables pushed later would shift
  // relative ones.
  const int table = lua_gettop(L);
  lua_createtable(L, 0, 0);
  const int lines = lua_gettop(L);
  lua_createtable(L, detail != nullptr ? detail->requirementCount : 0, 0);
  const int requests = lua_gettop(L);
  lua_createtable(L, 0, 0);
  const int rewards = lua_gettop(L);
  if (detail != nullptr) {
    std::vector<ui::SQuestLine> built;
    // The answer for "can_complete" comes from the manager's line builder, not from the "met"
    // flags of the requests. Without a detail record it stays false and the three lists stay
    // empty.
    canComplete = quests.GetQuestDetailLines(built, kQuestTableLineCapacity, value);
    // Both counts are held to the size of the record arrays, since they bound the indexing below.
    const int requestCount = std::min<int>(detail->requirementCount, ui::kQuestDetailEntries);
    const int rewardCount =
        std::min<int>(detail->rewardCount + detail->randomRewardCount, ui::kQuestDetailEntries);
    // The builder lists the requests, then the fixed and the random rewards,
    // each in record order: the n-th line of a kind shows the n-th record.
    int requestLine = 0, rewardLine = 0, number = 0;
    for (const ui::SQuestLine& line : built) {
      // An empty text ends the list; the lines after it are not looked at.
      if (line.text.empty() || number == kQuestTableLineCapacity) break;
      const uint8_t* item = nullptr;
      // A counter moves on only at a line of its own kind, so header and info lines do not shift
      // the pairing. For info, request, request, reward the records used are none, requirements 0,
      // requirements 1 and rewards 0.
      if (line.kind == ui::kQuestLineRequirement && requestLine < requestCount) {
        const ui::SQuestRequirement& r = detail->requirements[static_cast<size_t>(requestLine++)];
        if (r.type == kQuestItemKind) item = r.itemBytes.data();
      } else if (line.kind == ui::kQuestLineReward && rewardLine < rewardCount) {
        const ui::SQuestReward& r = detail->rewards[static_cast<size_t>(rewardLine++)];
        if (r.type == kQuestItemKind) item = r.itemBytes.data();
      }
      // The number is raised before use, so the first line has "idx" 1 and sits at place 1 of the
      // Lua list. lua_rawseti then pops the line's table.
      MakeQuestLineTable(L, line, ++number, item);
      lua_rawseti(L, lines, number);
    }
    // These lists are filled from the records themselves, so they are complete up to the array
    // size even when the text lines stop early.
    for (int i = 0; i < requestCount; ++i) {
      MakeQuestRequestTable(L, detail->requirements[static_cast<size_t>(i)]);
      lua_rawseti(L, requests, i + 1);
    }
    for (int i = 0; i < rewardCount; ++i) {
      MakeQuestRewardTable(L, detail->rewards[static_cast<size_t>(i)]);
      lua_rawseti(L, rewards, i + 1);
    }
  }
  lua_pushboolean(L, canComplete ? 1 : 0);
  lua_setfield(L, table, "can_complete");
  // lua_setfield pops the value it stores, so a copy is pushed and the list keeps its place until
  // lua_settop clears everything above the quest table. The caller finds that table on top again.
  lua_pushvalue(L, lines);
  lua_setfield(L, table, "lines");
  lua_pushvalue(L, requests);
  lua_setfield(L, table, "requests");
  lua_pushvalue(L, rewards);
  lua_setfield(L, table, "rewards");
  lua_settop(L, table);
}

}  // namespace

const char* QuestRequestTypeName(uint32_t type) { return FindQuestTypeName(kQuestRequestTypeNames, type); }

const char* QuestRewardTypeName(uint32_t type) { return FindQuestTypeName(kQuestRewardTypeNames, type); }

std::string StringOrEmpty(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

void MakeQuestTable(lua_State* L, uint32_t value) {
  lua_createtable(L, 0, 18);
  PutBool(L, "valid", value != 0);
  PutInteger(L, "quest_index", value);
  if (value == 0) {
    PutText(L, "subject", "");
    PutText(L, "summary", "");
    // The lists exist even for no quest, so a script can loop over them without a nil test.
    for (const char* list : {"lines", "requests", "rewards", "answers"}) {
      lua_newtable(L);
      lua_setfield(L, -2, list);
    }
    return;
  }
  const ui::CQuestMng& quests = ui::CQuestMng::Instance();
  // The value packs two halves: 0x00030002, or 196610, is "ep" 3 and "step" 2.
  PutInteger(L, "ep", value >> 16);
  PutInteger(L, "step", value & 0xFFFFu);
  PutText(L, "subject", StringOrEmpty(quests.GetQuestName(value)));
  PutText(L, "summary", StringOrEmpty(quests.GetQuestSummary(value)));
  PutText(L, "npc_words", StringOrEmpty(quests.GetProgressText(value)));
  PutText(L, "player_words", StringOrEmpty(quests.GetQuestionText(value)));
  PutBool(L, "is_by_etc", quests.IsProgressByEtc(value));
  PutBool(L, "is_request_reward", quests.HasNoAnswers(value));
  lua_createtable(L, 0, 0);
  lua_Integer answers = 0;
  for (int answer = 0; answer < 5; ++answer) {
    const char* text = quests.GetAnswerText(value, answer);
    // Empty answer slots are skipped without using up a number. If slots 0 and 2 have text, they
    // become entries 1 and 2, so "idx" is the place in this list and not the manager's slot.
    if (text == nullptr || text[0] == '\0') continue;
    lua_createtable(L, 0, 2);
    PutInteger(L, "idx", ++answers);
    PutText(L, "text", text);
    lua_rawseti(L, -2, answers);
  }
  lua_setfield(L, -2, "answers");
  const ui::SQuestDetail* detail = quests.GetQuestDetail(value);
  PutBool(L, "has_request_reward_data", detail != nullptr);
  PutQuestStepDetail(L, value, detail);
}

// A kind that is neither request nor reward counts as "info", so exactly one of the three flags is
// true. The item's name is left out here, while the request and reward tables carry it.
void MakeQuestLineTable(lua_State* L, const ui::SQuestLine& line, int number, const uint8_t* itemBytes) {
  const char* kind = line.kind == ui::kQuestLineRequirement ? "request"
                     : line.kind == ui::kQuestLineReward    ? "reward"
                                                            : "info";
  lua_createtable(L, 0, 14);
  PutInteger(L, "idx", number);
  PutText(L, "text", line.text);
  PutNumber(L, "color", line.colour);
  PutBool(L, "is_header", line.font == ui::kKitFontBold);
  PutText(L, "kind", kind);
  PutBool(L, "request", line.kind == ui::kQuestLineRequirement);
  PutBool(L, "reward", line.kind == ui::kQuestLineReward);
  PutBool(L, "info", line.kind != ui::kQuestLineRequirement && line.kind != ui::kQuestLineReward);
  PutNumber(L, "type", line.type);
  PutInteger(L, "index", line.index);
  PutBool(L, "has_item", itemBytes != nullptr);
  if (itemBytes != nullptr) PutQuestItemFields(L, itemBytes, false);
}

// The item fields are set for item requests alone; for other types they read as nil in Lua, so a
// script tests "has_item" first.
void MakeQuestRequestTable(lua_State* L, const ui::SQuestRequirement& request) {
  const bool hasItem = request.type == kQuestItemKind;
  lua_createtable(L, 0, 10);
  PutNumber(L, "type", request.type);
  PutText(L, "type_name", QuestRequestTypeName(request.type));
  PutInteger(L, "index", request.index);
  PutNumber(L, "value", request.needed);
  PutNumber(L, "current_value", request.current);
  PutBool(L, "met", QuestRequestMet(request));
  PutBool(L, "has_item", hasItem);
  if (hasItem) PutQuestItemFields(L, request.itemBytes.data(), true);
}

// Shaped like the request table, but with no "current_value" or "met", as a reward has no
// progress. "value" holds the amount.
void MakeQuestRewardTable(lua_State* L, const ui::SQuestReward& reward) {
  const bool hasItem = reward.type == kQuestItemKind;
  lua_createtable(L, 0, 8);
  PutNumber(L, "type", reward.type);
  PutText(L, "type_name", QuestRewardTypeName(reward.type));
  PutInteger(L, "index", reward.index);
  PutNumber(L, "value", reward.amount);
  PutBool(L, "has_item", hasItem);
  if (hasItem) PutQuestItemFields(L, reward.itemBytes.data(), true);
}

}  // namespace qx::script
