// The eased numbers of the inventory's zen: a change of at most 1 shows at
// once, a larger one counts over 2.5 seconds on a decelerating curve, a key
// not asked for in 400 ms jumps, and the settled flag follows the end.
#include "ui/inventory/EasedValues.h"

#include <gtest/gtest.h>

namespace qx::ui {
namespace eased_values_test {

TEST(EasedValuesTest, SmallChangesJumpAndLargeOnesCountOnADeceleratingCurve) {
  EasedValues values;
  bool settled = false;
  EXPECT_DOUBLE_EQ(values.Ease("inv.zen", 1000, 0, &settled), 1000) << "the first value shows as it is";
  EXPECT_TRUE(settled);
  EXPECT_DOUBLE_EQ(values.Ease("inv.zen", 1001, 100, &settled), 1001) << "a change of 1 shows at once";
  EXPECT_TRUE(settled);

  EXPECT_DOUBLE_EQ(values.Ease("inv.zen", 2001, 200, &settled), 1001) << "a larger change starts where it was";
  EXPECT_FALSE(settled);
  const struct {
    double at, value;
  } curve[] = {{200 + 1250, 1001 + 1000 * (1 - 0.125)}, {200 + 2000, 1001 + 1000 * (1 - 0.2 * 0.2 * 0.2)}};
  double now = 200;
  for (const auto& point : curve) {
    // Asked every 300 ms, so the key stays seen.
    while (now + 300 < point.at) values.Ease("inv.zen", 2001, now += 300, nullptr);
    EXPECT_NEAR(values.Ease("inv.zen", 2001, point.at, &settled), point.value, 1e-6);
    EXPECT_FALSE(settled);
    now = point.at;
  }
  EXPECT_DOUBLE_EQ(values.Ease("inv.zen", 2001, 200 + 2500, &settled), 2001);
  EXPECT_TRUE(settled);

  // Counting down, and another key keeps its own record.
  values.Ease("inv.zen", 1, 2800, nullptr);
  EXPECT_GT(values.Ease("inv.zen", 1, 3000, nullptr), 1000);
  EXPECT_DOUBLE_EQ(values.Ease("other", 7, 3000, nullptr), 7);
}

TEST(EasedValuesTest, AKeyNotAskedForInAWhileEasesFromWhereItStood) {
  EasedValues values;
  values.Ease("inv.zen", 0, 0, nullptr);
  values.Ease("inv.zen", 1000, 0, nullptr);
  bool settled = true;
  // 1 s later without a call between: the record is stale, the same target starts again from its value then.
  const double later = values.Ease("inv.zen", 1000, 1000, &settled);
  EXPECT_NEAR(later, 1000 * (1 - 0.6 * 0.6 * 0.6), 1e-6);
  EXPECT_FALSE(settled);
  EXPECT_NEAR(values.Ease("inv.zen", 1000, 1000 + 1250, nullptr), later + (1000 - later) * 0.875, 1e-6);
}

}  // namespace eased_values_test
}  // namespace qx::ui
