// Writes the static game tables: Dialog.bmd, Gate.bmd, Filter.bmd,
// FilterName.bmd, Skill.bmd and MonsterSkill.bmd (records scrambled with the
// 3-byte mask restarting at every record, keyed checksums of the scrambled
// block where the file has one), the token texts NpcName.txt and
// MonsterLevel.txt, and the chat macro file Macro.txt.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/writers/ItemTableWriter.h"

namespace qx::test {

using Mask3 = std::array<uint8_t, 3>;

struct DialogPageRow {
  std::string text;
  int32_t answerCount = 0;
  std::array<int32_t, 10> nextPage{};
  std::array<int32_t, 10> action{};
  std::array<std::string, 10> answers{};
};
// pages fills the first records, the rest of the 200 are zero; recordCount,
// when set, writes only that many records (short files).
std::vector<uint8_t> WriteDialogTable(const std::vector<DialogPageRow>& pages, const Mask3& mask,
                                      std::optional<int> recordCount = std::nullopt);

// The sample world's gate: entrance kSampleGateEntrance (an area of world 1
// south-west of the join cell) leads to gate kSampleGateExit, a few cells
// farther west in the same world. The valley's autumn copy (world 0) has
// the same gate on the same cells: entrance kSampleAutumnGateEntrance leads
// to kSampleAutumnGateExit in world 0.
inline constexpr int kSampleAutumnGateEntrance = 0;
inline constexpr int kSampleAutumnGateExit = 1;
inline constexpr int kSampleGateEntrance = 2;
inline constexpr int kSampleGateExit = 3;
inline constexpr uint8_t kSampleGateX1 = 124, kSampleGateY1 = 125, kSampleGateX2 = 125, kSampleGateY2 = 126;
inline constexpr uint8_t kSampleGateExitX = 118, kSampleGateExitY = 128;

struct GateRow {
  uint8_t kind = 0, world = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint16_t target = 0, carried1 = 0, level = 0, carried2 = 0;
};
// 1024 records, the rows first.
std::vector<uint8_t> WriteGateTable(const std::vector<GateRow>& rows, const Mask3& mask,
                                    std::optional<int> recordCount = std::nullopt);

// Filter.bmd: 1000 word records, then the trailer (not checked by the client).
std::vector<uint8_t> WriteFilterTable(const std::vector<std::string>& words, const Mask3& mask, uint32_t trailer = 0);
// FilterName.bmd: 500 word records, then their keyed checksum.
std::vector<uint8_t> WriteFilterNameTable(const std::vector<std::string>& words, const Mask3& mask, uint16_t key);

struct SkillRow {
  int index = 0;
  std::string name;
  uint8_t useType = 0;     // byte 74
  uint8_t masterMark = 0;  // byte 55
  uint16_t manaCost = 0;   // bytes 36..37
  uint8_t range = 0;       // byte 40, in cells
  uint32_t link = 0;       // bytes 56..59: the skill a master skill upgrades
  uint8_t masterRank = 0;  // byte 61: the row in its master tree
  uint16_t icon = 0;       // bytes 62..63: the cell of the master icon sheet
  uint8_t valueKind = 0;   // byte 64
  uint16_t damage = 0;      // bytes 34..35, the base damage
  uint16_t secondCost = 0;  // bytes 38..39, the AG cost
  uint32_t cooldownMs = 0;  // bytes 44..47
  uint8_t element = 0;      // byte 54 (255: none)
};
// The sample's skills (its spells, the sword's skill and the master skills), as Skill.bmd holds them.
std::vector<SkillRow> SampleSkillRows();
// Skill.bmd: 650 records of 88 bytes, then their keyed checksum.
std::vector<uint8_t> WriteSkillTable(const std::vector<SkillRow>& rows, const Mask3& mask, uint16_t key);

struct MonsterSkillFileRow {
  int32_t row = 0;
  std::array<int32_t, 10> skills{};
  int32_t extra = 0;
};
// MonsterSkill.bmd: the count (or countOverride), then the 48-byte records.
std::vector<uint8_t> WriteMonsterSkillTable(const std::vector<MonsterSkillFileRow>& rows, const Mask3& mask,
                                            std::optional<uint32_t> countOverride = std::nullopt);

struct NpcNameRow {
  int type = 0;
  std::string name;  // written quoted
};
// One "type<TAB>0<TAB>"name"" line per row, then "end".
std::string WriteNpcNameText(const std::vector<NpcNameRow>& rows);
// One "type<TAB>level" line per pair, then "end".
std::string WriteMonsterLevelText(const std::vector<std::pair<int, int>>& levels);

// The lines joined, each ended with a line feed.
std::string WriteMacroText(const std::vector<std::string>& lines);

// The item table rows of the sample folder: the sample hero's items with
// their names, cell sizes and requirements.
std::vector<ItemTableRow> SampleItemTableRows();
// Writes the tables of a small sample (a few dialogue pages, gates, filter
// words, monster names and levels, skills, monster skill rows and the item
// table) under root with the test deployment values; per-language files go
// to Data/Local/<languageCode>/.
void WriteSampleGameDataTables(const std::filesystem::path& root, const std::string& languageCode);

}  // namespace qx::test
