// Writes Quest.bmd, the classic quest table: 200 records of 744 bytes, each
// scrambled with the 3-byte record mask. A record holds its requirement and
// condition counts, the NPC's monster type, the name (33 bytes), up to 16
// requirements of 24 bytes at offset 39 and up to 15 conditions of 20 bytes
// at offset 425. Quests the rows do not name stay zero.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx::test {

struct QuestRequirementRow {
  uint8_t kind = 0;   // 1 items, 2 monster kills
  uint16_t type = 0;  // item group or monster type
  uint8_t itemIndex = 0;
  uint8_t itemLevel = 0;
  uint8_t count = 0;
  uint8_t link = 0;
  std::array<uint8_t, 8> classFlags{};
  std::array<uint16_t, 4> texts{};  // offer, not met, met, completed
};

// A requirement row for the classes flagged (every class by default).
QuestRequirementRow MakeQuestRequirement(uint8_t kind, uint16_t type, uint8_t count,
                                         std::array<uint8_t, 8> classFlags = {1, 1, 1, 1, 1, 1, 1, 1},
                                         std::array<uint16_t, 4> texts = {}, uint8_t itemIndex = 0);

struct QuestConditionRow {
  uint8_t link = 255;
  uint16_t quest = 0xFFFF;
  uint16_t minLevel = 0;
  uint16_t maxLevel = 0;
  uint32_t money = 0;
  uint16_t text = 0;
};

struct QuestRow {
  uint16_t npcType = 0;
  std::string name;
  std::vector<QuestRequirementRow> requirements;
  std::vector<QuestConditionRow> conditions;
  // Counts written in place of the rows' own (to write counts that do not fit).
  std::optional<int16_t> requirementCount;
  std::optional<int16_t> conditionCount;
};

inline constexpr size_t kQuestFileSize = 744 * 200;

// The quests by index (0..199).
std::vector<uint8_t> WriteQuestFile(const std::map<int, QuestRow>& quests, const std::array<uint8_t, 3>& mask);
// The sample folder's quests: one for every base class at quest 0, offered by the elder (kSampleQuestElder).
std::map<int, QuestRow> SampleQuests();

}  // namespace qx::test
