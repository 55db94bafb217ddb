// The quest system's answers (head F3: the quest list C8, a quest's detail
// D0, one objective's progress D1, the target rules D2) for tests, the demo
// server and the fuzz corpus, and a reader of the quest action request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct QuestObjectiveFields {
  std::string text;
  int32_t current = 0;
  int32_t required = 1;
};

// One 259-byte quest record of the list; objectiveCount -1 writes the number
// of objectives given.
struct QuestEntryFields {
  int32_t questId = 1;
  uint8_t category = 0;
  uint8_t state = 1;
  uint8_t pinned = 0;
  uint8_t repeatKind = 0;  // bit 7 marks a points quest
  uint16_t world = 0xFFFF;
  int objectiveCount = -1;
  std::string name = "Quest";
  std::vector<QuestObjectiveFields> objectives;  // at most five are written
};

// Flags: bit 0 open and select, bit 1 append, bit 2 never open. recordCount
// -1 writes the number of records given.
Bytes MakeQuestListFrame(uint8_t flags, const std::vector<QuestEntryFields>& quests, uint8_t npcMode = 0,
                         uint16_t npcType = 0, uint8_t maxQuests = 30, int activeQuests = -1, int recordCount = -1);

struct QuestRewardFields {
  uint8_t type = 1;
  int32_t value1 = 0, value2 = 0, level = 0, excellent = 0, count = 0, days = 0;
  std::string customText;
};

struct QuestDetailFields {
  int32_t questId = 1;
  uint8_t state = 1;
  uint8_t atQuestNpc = 0, canAccept = 1, category = 0;
  uint16_t world = 0xFFFF;
  uint8_t turnInAtNpc = 0;
  std::string name = "Quest";
  std::string requirementText;
  std::vector<QuestObjectiveFields> objectives;
  std::vector<QuestRewardFields> rewards;
  std::string description, note, alert;
  int objectiveCount = -1, rewardCount = -1;  // -1: the counts given
};
Bytes MakeQuestDetailFrame(const QuestDetailFields& detail);

// 18 bytes, C1.
Bytes MakeQuestProgressFrame(int32_t questId, uint8_t state, uint8_t index, int32_t current, int32_t required);

struct QuestTargetRuleFields {
  uint16_t monsterType = 0xFFFF;
  uint16_t world = 0xFFFF;
  uint16_t minLevel = 0;
  uint8_t kind = 2;
  uint8_t reserved = 0;
};
Bytes MakeQuestTargetsFrame(const std::vector<QuestTargetRuleFields>& rules);

// The action and value of a quest action request body ([head, sub, action,
// value...], the filter removed); false when the body is not one.
bool ReadQuestActionRequest(const Bytes& body, uint8_t& action, int32_t& value);
inline constexpr uint8_t kQuestActionRequestSub = 0xCF;

}  // namespace qx::test
