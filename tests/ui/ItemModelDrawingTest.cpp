// The fit of an item model into its window rectangle: the thinnest axis
// becomes the line of sight, and the view takes in the whole face.
#include "ui/inventory/ItemModelDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qx::ui {
namespace item_model_drawing_test {

// The half extent the view takes in at the model's front face, up and across.
void Visible(const ItemModelFit& fit, float aspect, float depth, float& up, float& across) {
  const float half = std::tan(fit.fieldOfView * 3.14159265f / 360.0f) * (fit.distance - depth / 2);
  up = half;
  across = half * aspect;
}

TEST(ItemModelFitTest, TheThinnestAxisFacesAwayAndTheFaceFitsTheRectangle) {
  struct Case {
    const char* name;
    float extents[3];
    float aspect;
    float turnX, turnZ;
    float up, across, depth;  // the face and depth after the turn
  };
  const Case cases[] = {
      {"a blade thin in y stays", {8, 4, 70}, 1.0f / 3.0f, 0, 0, 70, 8, 4},
      {"a shield thin in x turns about z", {6, 44, 44}, 1.0f, 0, 90, 44, 44, 6},
      {"a plate thin in z turns about x", {30, 20, 2}, 1.5f, 90, 0, 20, 30, 2},
      {"a wide box in a tall cell is fitted by its width", {60, 5, 10}, 0.5f, 0, 0, 10, 60, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ItemModelFit fit = FitItemModel(c.extents, c.aspect);
    EXPECT_EQ(fit.turnX, c.turnX);
    EXPECT_EQ(fit.turnZ, c.turnZ);
    float up = 0, across = 0;
    Visible(fit, c.aspect, c.depth, up, across);
    EXPECT_GE(up, c.up / 2) << "the face's height is inside the view";
    EXPECT_GE(across, c.across / 2) << "the face's width is inside the view";
    EXPECT_LT(std::min(up / (c.up / 2), across / (c.across / 2)), 1.5f) << "and fills most of it";
    EXPECT_LT(fit.nearPlane, fit.distance - c.depth / 2) << "the front face is not cut";
    EXPECT_GT(fit.farPlane, fit.distance + c.depth / 2) << "nor the back";
    EXPECT_GE(fit.nearPlane, 1.0f);
  }
}

}  // namespace item_model_drawing_test
}  // namespace qx::ui
