// The placement a tool window gives the models it previews: how it moves a
// model, and that the item drawing finds one only while its source says so.
#include <gtest/gtest.h>

#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui {
namespace item_preview_placement_test {

// In the shift row, position {1, 2, 3} moves by {10, 20, 0.5}: 1 + 10/10 = 2, 2 - 20/10 = 0 and 3
// - 0.5 x 10 = -2. Depth and height are subtracted, and only the sideways shift is added.
TEST(ItemPreviewPlacementTest, TheShiftTurnAndScaleTable) {
  struct Case {
    const char* name;
    ItemPreviewPlacement placement;
    float position[3];
    float angle[3];
    float scale;
  };
  const Case cases[] = {
      {"NothingLeavesTheModel", {}, {1, 2, 3}, {0, 90, 0}, 1},
      {"TheShiftIsTenthsSideAndDepthAndTensInHeight", {{10, 20, 0.5f}, {0, 0, 0}, 0}, {2, 0, -2}, {0, 90, 0}, 1},
      {"TheTurnAdds", {{0, 0, 0}, {15, -30, 45}, 0}, {1, 2, 3}, {15, 60, 45}, 1},
      {"AScaleAboveZeroMultiplies", {{0, 0, 0}, {0, 0, 0}, 1.5f}, {1, 2, 3}, {0, 90, 0}, 1.5f},
      {"ANegativeScaleIsIgnored", {{0, 0, 0}, {0, 0, 0}, -2}, {1, 2, 3}, {0, 90, 0}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The placement is applied in place, so each case starts again from the same model.
    float position[3] = {1, 2, 3};
    float angle[3] = {0, 90, 0};
    float scale = 1;
    ApplyItemPreviewPlacement(test.placement, position, angle, scale);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(position[i], test.position[i]) << i;
      EXPECT_FLOAT_EQ(angle[i], test.angle[i]) << i;
    }
    EXPECT_FLOAT_EQ(scale, test.scale);
  }
}

TEST(ItemPreviewPlacementTest, OnlyASourceThatAnswersGivesAPlacement) {
  ItemPreviewPlacement placement;
  // With no source set there is no placement.
  EXPECT_FALSE(CurrentItemPreviewPlacement(placement));
  bool previewing = false;
  // The source writes a scale even when it answers false, so the placement's contents count only
  // after a true answer.
  SetItemPreviewPlacementSource([&](ItemPreviewPlacement& p) {
    p.scale = 2;
    return previewing;
  });
  EXPECT_FALSE(CurrentItemPreviewPlacement(placement));
  previewing = true;
  EXPECT_TRUE(CurrentItemPreviewPlacement(placement));
  EXPECT_FLOAT_EQ(placement.scale, 2);
  // The source holds references to this test's locals, so it has to be removed before they go out
  // of scope.
  SetItemPreviewPlacementSource(nullptr);
  EXPECT_FALSE(CurrentItemPreviewPlacement(placement));
}

}  // namespace item_preview_placement_test
}  // namespace qx::ui
