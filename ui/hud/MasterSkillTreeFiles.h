// The two data files of the master skill trees: the node table of every
// class's three trees and the texts of the nodes' tooltips. Both are read
// once at start-up into tables that live for the whole run; a missing or
// damaged file ends the run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::ui::hud {

inline constexpr int kMasterTreeRecords = 512;
inline constexpr size_t kMasterTreeRecordSize = 24;
inline constexpr size_t kMasterTooltipRecordSize = 616;

// One node of a class tree.
struct MasterSkillTreeRecord {
  uint16_t NodeId = 0;  // 0 ends the table; the column is (NodeId - 1) mod 4
  uint16_t ClassMask = 0;
  uint8_t Tree = 0;
  uint8_t Cost = 0;
  uint8_t MaxLevel = 0;
  uint8_t ArrowKind = 0;
  uint32_t RequiredSkill1 = 0;
  uint32_t RequiredSkill2 = 0;
  uint32_t Skill = 0;
  float BaseValue = 0.0f;  // -1: the description shows no value
};

// The texts of one skill's tooltip, each zero-terminated in its field.
struct MasterSkillTooltipRecord {
  uint32_t Skill = 0;  // 0 ends the table
  uint16_t ClassMask = 0;
  char LevelLine[64] = {};      // takes the rank, the learned level and the maximum
  char Description[256] = {};   // takes the value (see FormatSkillValue)
  char PointsLine[32] = {};     // takes the cost
  char LinkLine[64] = {};
  char PreviousRankLine[64] = {};
  char Required1Line[64] = {};
  char Required2Line[64] = {};
};

using MasterSkillTreeTable = std::array<MasterSkillTreeRecord, kMasterTreeRecords>;
using MasterSkillTooltipTable = std::array<MasterSkillTooltipRecord, kMasterTreeRecords>;

// The tables the start-up fills (zeroed until then).
MasterSkillTreeTable& MasterSkillTreeData();
MasterSkillTooltipTable& MasterSkillTooltipData();

// The file contents as stored: the scrambled record block and the keyed
// checksum behind it. False (the table zeroed) when the bytes are too few
// or the checksum differs.
bool ReadMasterSkillTreeBytes(const uint8_t* bytes, size_t size, uint16_t key, MasterSkillTreeTable& table);
bool ReadMasterSkillTooltipBytes(const uint8_t* bytes, size_t size, uint16_t key, MasterSkillTooltipTable& table);

// The start-up loads: "<path> - Arquivo não encontrado." or "<path> -
// Arquivo corrompido." goes to the client log and ends the run.
void LoadTreeDataFile(const std::string& path);
void LoadSkillTooltipFile(const std::string& path);

// The checksum keys of the two files ([Data] MasterSkillTreeKey and
// MasterSkillTooltipKey of the deployment file); tests may set them.
void SetMasterSkillFileKeys(uint16_t treeKey, uint16_t tooltipKey);

}  // namespace qx::ui::hud
