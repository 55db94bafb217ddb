/*
 * Checks whether a value moving from one frame to the next has passed a given mark, a multiple of
 * a number, or a phase within a repeating period. One parameterised test builds a range from each
 * row and asks the question the row selects. The rows cover steps in both directions and values
 * that stand still.
 */
#include "app/FrameStepRange.h"

#include <gtest/gtest.h>

#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

enum class Check { kPasses, kMultipleOf, kPhase };

// The meaning of a depends on the check: the mark, the divisor or the period. The phase is in b,
// which the other two checks leave unused.
struct StepCase {
  const char* name;
  double previous;
  double current;
  Check test;
  int a;
  int b;
  bool expected;
};

class FrameStepRangeTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FrameStepRangeTest, Answers) {
  const StepCase& c = GetParam();
  // The range takes the current value first, the reverse of the order in StepCase; swapping them
  // would turn forward steps into backward ones.
  const FrameStepRange range{c.current, c.previous};
  bool result = false;
  switch (c.test) {
    case Check::kPasses: result = range.Passes(c.a); break;
    case Check::kMultipleOf: result = range.PassesMultipleOf(c.a); break;
    case Check::kPhase: result = range.PassesPhase(c.a, c.b); break;
  }
  EXPECT_EQ(result, c.expected);
}

// A step includes its end and excludes its start, so a mark is not hit twice by consecutive steps:
// 99 to 100 passes 100, 100 to 101 does not. A still value passes the mark it stands on, so it
// answers true again on each frame it stays there. The phase check looks at the period of the
// current value: 28 to 31 with period 10 and phase 9 crosses 29, yet is false because 31 belongs
// to the period whose phase lies at 39.
INSTANTIATE_TEST_SUITE_P(
    Steps, FrameStepRangeTest,
    ::testing::Values(
        StepCase{"ForwardStepPassesTheMarkInside", 99.5, 100.5, Check::kPasses, 100, 0, true},
        StepCase{"ForwardStepMissesTheMarkBehind", 99.5, 100.5, Check::kPasses, 99, 0, false},
        StepCase{"ForwardStepIncludesItsEnd", 99.0, 100.0, Check::kPasses, 100, 0, true},
        StepCase{"ForwardStepExcludesItsStart", 100.0, 101.0, Check::kPasses, 100, 0, false},
        StepCase{"BackwardStepPassesTheMarkInside", 100.5, 99.5, Check::kPasses, 100, 0, true},
        StepCase{"BackwardStepMissesTheMarkBehind", 100.5, 99.5, Check::kPasses, 101, 0, false},
        StepCase{"BackwardStepIncludesItsEnd", 101.0, 100.0, Check::kPasses, 100, 0, true},
        StepCase{"StillValuePassesOnlyItsOwnMark", 7.0, 7.0, Check::kPasses, 7, 0, true},
        StepCase{"StillValueMissesOtherMarks", 7.0, 7.0, Check::kPasses, 8, 0, false},
        StepCase{"MultipleOfZeroIsFalse", 0.0, 10.0, Check::kMultipleOf, 0, 0, false},
        StepCase{"ForwardStepOverAMultiple", 9.5, 10.5, Check::kMultipleOf, 5, 0, true},
        StepCase{"ForwardStepBetweenMultiples", 10.5, 14.5, Check::kMultipleOf, 5, 0, false},
        StepCase{"BackwardStepOverAMultiple", 10.5, 9.5, Check::kMultipleOf, 5, 0, true},
        StepCase{"BackwardStepBetweenMultiples", 14.5, 10.5, Check::kMultipleOf, 5, 0, false},
        StepCase{"StillValueOnAMultiple", 15.0, 15.0, Check::kMultipleOf, 5, 0, true},
        StepCase{"StillValueOffAMultiple", 16.0, 16.0, Check::kMultipleOf, 5, 0, false},
        StepCase{"ForwardStepOverThePhase", 22.0, 24.0, Check::kPhase, 10, 3, true},
        StepCase{"ForwardStepPastThePhase", 24.0, 26.0, Check::kPhase, 10, 3, false},
        StepCase{"ForwardStepIncludesThePhaseAtItsEnd", 22.0, 23.0, Check::kPhase, 10, 3, true},
        StepCase{"ForwardStepIntoTheNextPeriodTestsOnlyThatPeriod", 28.0, 31.0, Check::kPhase, 10, 9, false},
        StepCase{"BackwardStepOverThePhase", 24.0, 22.0, Check::kPhase, 10, 3, true},
        StepCase{"BackwardStepIncludesThePhaseAtItsEnd", 24.0, 23.0, Check::kPhase, 10, 3, true},
        StepCase{"BackwardStepExcludesThePhaseAtItsStart", 23.0, 22.0, Check::kPhase, 10, 3, false}),
    qx::test::CaseName());

}  // namespace
}  // namespace qx::client
