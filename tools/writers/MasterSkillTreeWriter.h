// The master skill tree's two data files (the node table and the tooltip
// texts, records scrambled, a keyed checksum behind them), the sample
// folder's trees of the master-class demo hero and their texts.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/PeerFrameTypes.h"
#include "tools/writers/TextTableWriter.h"

namespace qx::test {

struct MasterNodeRow {
  uint16_t nodeId = 0;
  uint16_t classMask = 0;
  uint8_t tree = 0;
  uint8_t cost = 1;
  uint8_t maxLevel = 20;
  uint8_t arrowKind = 0;
  uint32_t required1 = 0;
  uint32_t required2 = 0;
  uint32_t skill = 0;
  float baseValue = -1.0f;
};

struct MasterTooltipRow {
  uint32_t skill = 0;
  uint16_t classMask = 0;
  std::string levelLine, description, pointsLine, linkLine, previousRankLine, required1Line, required2Line;
};

// 512 records of 24 bytes (rows first, then zeroes) and the checksum.
std::vector<uint8_t> WriteMasterSkillTreeFile(const std::vector<MasterNodeRow>& rows, const Mask3& mask, uint16_t key);
// 512 records of 616 bytes and the checksum.
std::vector<uint8_t> WriteMasterSkillTooltipFile(const std::vector<MasterTooltipRow>& rows, const Mask3& mask,
                                                 uint16_t key);

// The sample's master class: base class 2 with its second evolution (class
// step 28, class mask 4): node ids 1, 2 and 5 in tree 0, 9 and 10 in tree 1,
// 17 and 18 in tree 2, for the master skills 301, 302, 305, 309, 310, 317
// and 318 (305 asks for 301 at level 10).
inline constexpr uint8_t kSampleMasterPackedClass = 0x24;
inline constexpr uint16_t kSampleMasterClassMask = 4;
std::vector<MasterNodeRow> SampleMasterNodes();
// The skill table rows of the sample's master skills.
std::vector<SkillRow> SampleMasterSkillRows();
// The global texts of the tree windows and their message boxes.
std::vector<TextTableRecord> SampleMasterSkillTexts();
// Both files under root (the tooltip file in the language folder).
void WriteSampleMasterSkillFiles(const std::filesystem::path& root, const std::string& languageCode);

// The answers of head 0xF3 about the master skills.
struct MasterListEntry {
  uint8_t nodeId = 0;
  uint8_t level = 0;
  float value = 0.0f;
  float nextValue = 0.0f;
};
// Sub-code 0x53: the learned list (C1; count at byte 8, declared or the entries' number).
Bytes MakeMasterSkillListFrame(const std::vector<MasterListEntry>& entries, int declaredCount = -1);
// Sub-code 0x52: a learn result.
Bytes MakeMasterLearnResultFrame(uint8_t result, uint16_t freePoints, uint32_t number, uint8_t level, float value,
                                 float nextValue);

}  // namespace qx::test
