// Writes the mix recipe file: a header of fourteen record counts and the
// 656-byte recipes with their conditions and formula tokens, each block
// scrambled with the data files' three-byte mask.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::test {

struct MixConditionRow {
  int16_t minType = 0, maxType = 0;
  int32_t minLevel = 0, maxLevel = 255;
  int32_t minOption = 0, maxOption = 255;
  int32_t minDurability = 0, maxDurability = 255;
  int32_t minCount = 1, maxCount = 1;
  uint32_t requiredFlags = 0;
};

struct MixTokenRow {
  int32_t kind = 0;
  float value = 0.0f;
};

struct MixRecipeRow {
  int32_t index = 0;
  int32_t mixNumber = 1;
  int32_t nameText = 0, nameText2 = 0, nameText3 = 0;
  std::array<int32_t, 3> descriptionText{};
  std::array<int32_t, 3> adviceText{};
  int32_t resultWidth = -1, resultHeight = -1;
  int32_t requiredLevel = 0;
  uint8_t costType = 0;
  int32_t cost = 0;
  std::vector<MixTokenRow> tokens;  // at most 32 are written; tokenCount below may claim more
  int32_t tokenCount = -1;          // -1: the number of tokens
  int32_t maxRate = 100;
  uint8_t rule = 0, bonusItems = 0, extraItem = 0;
  std::vector<MixConditionRow> conditions;  // at most 8 are written
  int32_t conditionCount = -1;              // -1: the number of conditions
};

// sets[t] are the recipes of mix type t; header counts may be overridden
// (a count that no record follows).
std::vector<uint8_t> WriteMixRecipeFile(const std::array<std::vector<MixRecipeRow>, 14>& sets,
                                        const std::array<uint8_t, 3>& mask,
                                        const std::array<int32_t, 14>* headerCounts = nullptr);

// The sample folder's recipe: the shield at any level with one or more of
// the demo hero's jewels (chaos mix, mix number 1, rate 40 + luck, 100,000 zen).
std::array<std::vector<MixRecipeRow>, 14> SampleMixRecipes();
void WriteSampleMixRecipes(const std::filesystem::path& root);

}  // namespace qx::test
