/*
 * Maps a class code to a step in one 56-entry table of text numbers and asks the global text table
 * for that number's text.
 */
#include "scenes/character/CharacterClassNames.h"

#include "text/GlobalText.h"

namespace qx::scenes {

namespace {

constexpr int kClassNameSteps = 56;
constexpr int kFirstEvolutionStep = 15;
constexpr int kSecondEvolutionStep = 26;
constexpr int kThirdEvolutionStep = 41;

// The first evolution's step of each base class; -1 where it has none.
constexpr int kFirstEvolutionStepOfBase[16] = {15, 16, 17, -1, -1, 18, -1, -1, 19, 20, 21, 22, 23, 24, 25, -1};

// Step order: 0..14 none, 15..25 first, 26..40 second, 41..55 third.
constexpr int kClassNameTexts[kClassNameSteps] = {
    20,   21,   22,   23,   24,   1687, 3150, 3175, 3179, 3193, 3200, 3218, 3213, 3209, 2305,  // none
    25,   26,   27,   1688, 3181, 3194, 3201, 3219, 3214, 3210, 2305,                          // first
    1669, 1668, 1670, 1671, 1672, 1689, 3151, 3176, 3182, 3195, 3202, 3220, 3215, 3211, 2305,  // second
    3186, 3187, 3188, 3189, 3190, 3191, 3192, 3177, 3183, 3196, 3203, 3221, 3216, 3212, 2305,  // third
};

// The first evolution has 11 steps, one for each entry of the base table that is not -1; a new one
// shifts both later rows.
static_assert(kFirstEvolutionStep + 11 == kSecondEvolutionStep);

}  // namespace

int ClassStepOf(int classCode) {
  const int base = classCode & 0x0F;
  // Base 15 has no column: 41 + 15 would be 56, one past the table.
  if (base == 15) return 0;
  // The highest flag is tested first, so the latest evolution wins: 0x61 gives 41 + 1 = 42, text
  // 3187.
  if ((classCode & 0x40) != 0) return kThirdEvolutionStep + base;
  if ((classCode & 0x20) != 0) return kSecondEvolutionStep + base;
  if ((classCode & 0x10) != 0) {
    const int step = kFirstEvolutionStepOfBase[base];
    return step >= 0 ? step : base;
  }
  return base;
}

int ClassNameTextOf(int classCode) {
  const int step = ClassStepOf(classCode);
  return step >= 0 && step < kClassNameSteps ? kClassNameTexts[step] : kUnnamedClassText;
}

std::string ClassNameOf(int classCode) { return text::GetGlobalText(ClassNameTextOf(classCode)); }

}  // namespace qx::scenes
