// The mix expansion's answers (head 0x4F, C2) for tests, the demo server and
// the fuzz corpus: the recipe list (sub-code 2), a recipe's details (4) and
// the mix box contents (5).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct MixRecipeEntry {
  uint16_t id = 0;
  std::string name;  // at most 29 characters are kept
};

// The 24 bytes of one material rule.
struct MixRuleFields {
  int32_t kind = 0;
  int32_t typeMin = 0, typeMax = 0;
  uint8_t levelMin = 0, levelMax = 255;
  uint8_t durabilityMin = 0, durabilityMax = 255;
  uint8_t needSkill = 0, needLuck = 0;
  uint8_t optionMin = 0, optionMax = 255;
  uint8_t needExcellent = 0, needAncient = 0;
  uint8_t countMin = 1, countMax = 1;
};

struct MixDetailsFields {
  uint8_t baseRate = 60;
  uint8_t currency = 1;
  uint16_t specialItemA = 8191, specialItemB = 8191;
  uint16_t bonusPerSpecialA = 0;
  int32_t cost = 1000000;
  std::vector<MixRuleFields> rules;
};

struct MixBoxEntry {
  uint16_t slot = 0;
  ItemBytes12 item{};
};

// declaredCount < 0 declares the entries written.
Bytes MakeMixRecipeListFrame(const std::vector<MixRecipeEntry>& recipes, int declaredCount = -1);
Bytes MakeMixRecipeDetailsFrame(const MixDetailsFields& details, int declaredCount = -1);
Bytes MakeMixBoxContentsFrame(const std::vector<MixBoxEntry>& entries, int declaredCount = -1);

}  // namespace qx::test
