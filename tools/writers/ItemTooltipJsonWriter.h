// Data/Engine/itemtooltip.json of the sample folder and the fuzz corpus,
// and the custom item feature frames the demo server sends after the world
// entry (the custom option record and the Gear Scores, head 0xF3).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// The sample's rules: the hero's short sword (group 0, index 1) gets a gold
// name, the tier line of its tier 1 in sky blue and an orange end line.
inline constexpr const char* kSampleSwordEndLine = "Forjada pelo ferreiro do vale";
std::string SampleItemTooltipJson();
void WriteSampleItemTooltipJson(const std::filesystem::path& root);

// The custom option record: mode (byte 0), the 240 record bytes otherwise
// zero, then the flags byte (0x40: item tiers in the star style).
Bytes MakeCustomOptionConfigFrame(uint8_t mode, uint8_t flags);
// The hero's two Gear Scores (C1, head 0xF3, sub-code 0xCF): the equipment
// score, then the Gear Score, signed 32-bit little-endian.
Bytes MakeHeroGearScoreFrame(int32_t equipmentScore, int32_t gearScore);
// The Gear Score rules (C2, head 0xF3, sub-code 0xF7, selector 0): the 197
// integers given, the rest of the record zero.
Bytes MakeGearScoreConfigFrame(const std::vector<int32_t>& values);
// The demo's hero scores.
inline constexpr int32_t kDemoHeroGearScore = 1480, kDemoHeroEquipmentScore = 920;

}  // namespace qx::test
