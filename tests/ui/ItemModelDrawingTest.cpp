// The fit of an item model into its window rectangle: the thinnest axis
// becomes the line of sight, and the view takes in the whole face; and when
// a hovered model turns.
#include "ui/inventory/ItemModelDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/CustomDataRecords.h"
#include "app/Math3D.h"

namespace qx::ui {
namespace item_model_drawing_test {

// The half extent the view takes in at the model's front face, up and across.
void Visible(const ItemModelFit& fit, float aspect, float depth, float& up, float& across) {
  // The field of view is in degrees, and pi/360 turns half of it into radians. The front face lies
  // depth / 2 nearer than the model's centre, so the view is measured there, where it is
  // narrowest: at distance 100 and depth 4 the tangent is multiplied by 98.
  const float half = std::tan(fit.fieldOfView * 3.14159265f / 360.0f) * (fit.distance - depth / 2);
  up = half;
  across = half * aspect;
}

// Each case is checked twice: the angles against the table, and then the box actually turned by
// those angles, so a wrong expected angle in the table would show up as a wrong face.
TEST(ItemModelFitTest, TheThinnestAxisFacesAwayAndTheFaceFitsTheRectangle) {
  struct Case {
    const char* name;
    float extents[3];
    float aspect;
    float turnX, turnY, turnZ;
    float up, across, depth;  // the face and depth after the turn
  };
  // The aspect is width over height. With {8, 4, 70} the y axis is already the thinnest and the 70
  // stands up in a cell of 1/3, so no turn is needed. The last row shows that a slight mismatch is
  // not enough to turn the face: it is 50 wide and 40 high in a cell taller than wide, and stays.
  const Case cases[] = {
      {"a blade thin in y stays", {8, 4, 70}, 1.0f / 3.0f, 0, 0, 0, 70, 8, 4},
      {"a shield thin in x turns about z", {6, 44, 44}, 1.0f, 0, 0, 90, 44, 44, 6},
      {"a plate thin in z turns about x", {30, 20, 2}, 1.5f, 90, 0, 0, 20, 30, 2},
      // A face whose long side lies across a tall cell would be a thin line:
      // it stands up along the cell (and lies down in a wide one).
      {"a wide box in a tall cell stands up", {60, 5, 10}, 0.5f, 0, 90, 0, 60, 10, 5},
      {"the sample's blade, thin in x, stands up in its tall cell", {5, 100, 7}, 0.35f, 90, 0, 90, 100, 7, 5},
      {"a wide plate thin in z stands up", {60, 10, 3}, 0.5f, 90, 90, 0, 60, 10, 3},
      {"a tall face in a wide cell lies down", {8, 4, 70}, 2.0f, 0, 90, 0, 8, 70, 4},
      {"a body about as wide as tall stays upright in a tall cell", {50, 20, 40}, 2.0f / 3.0f, 0, 0, 0, 40, 50, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ItemModelFit fit = FitItemModel(c.extents, c.aspect);
    // The angles are compared exactly, because they are chosen quarter turns and not computed
    // values.
    EXPECT_EQ(fit.turnX, c.turnX);
    EXPECT_EQ(fit.turnY, c.turnY);
    EXPECT_EQ(fit.turnZ, c.turnZ);
    // The turn puts the depth along the line of sight (y) and the face's
    // height up (z), as the camera of the window sees them.
    client::Matrix34 turn;
    const float angles[3] = {fit.turnX, fit.turnY, fit.turnZ};
    client::EulerDegreesToMatrix(angles, turn);
    // Each edge of the box is turned on its own and the absolute parts are added, which gives the
    // size of the turned box. Without the absolute value an edge that lands on a negative axis
    // would be subtracted. The shield {6, 44, 44} turned 90 about z gives {44, 6, 44}: its 6 now
    // lies along y.
    float turned[3] = {0, 0, 0};
    for (int axis = 0; axis < 3; ++axis) {
      float unit[3] = {0, 0, 0}, out[3] = {0, 0, 0};
      unit[axis] = c.extents[axis];
      client::RotateVector(unit, turn, out);
      for (int i = 0; i < 3; ++i) turned[i] += std::fabs(out[i]);
    }
    // The tolerance takes up the rounding of the sine and cosine of 90 degrees in float.
    EXPECT_NEAR(turned[0], c.across, 0.01f) << "across";
    EXPECT_NEAR(turned[1], c.depth, 0.01f) << "along the line of sight";
    EXPECT_NEAR(turned[2], c.up, 0.01f) << "up";
    float up = 0, across = 0;
    Visible(fit, c.aspect, c.depth, up, across);
    // Visible gives half extents from the middle of the view, so the face is halved too before the
    // comparison.
    EXPECT_GE(up, c.up / 2) << "the face's height is inside the view";
    EXPECT_GE(across, c.across / 2) << "the face's width is inside the view";
    // Only the tighter direction has to be nearly filled, since the face and the rectangle rarely
    // share an aspect. A blade of 70 by 8 in a cell of 1/3 that just fits in height has almost
    // three times the width it needs, and the minimum ignores that.
    EXPECT_LT(std::min(up / (c.up / 2), across / (c.across / 2)), 1.5f) << "and fills most of it";
    EXPECT_LT(fit.nearPlane, fit.distance - c.depth / 2) << "the front face is not cut";
    EXPECT_GT(fit.farPlane, fit.distance + c.depth / 2) << "nor the back";
    EXPECT_GE(fit.nearPlane, 1.0f);
  }
}

// One record is used before and after its substitute is set, so the second check proves that a
// record's default substitute counts as none.
TEST(ItemModelDisplayTest, ACustomItemMayShowAnotherItemsModel) {
  client::CustomItem custom;
  custom.itemType = 7000;
  EXPECT_EQ(DisplayedItemType(7000, nullptr), 7000) << "no custom record";
  EXPECT_EQ(DisplayedItemType(7000, &custom), 7000) << "a record without a substitute";
  custom.renderSubstitute = 6150;
  EXPECT_EQ(DisplayedItemType(7000, &custom), 6150) << "the substitute's model shows";
}

// Most rows differ from the first by one condition, which names the one that stops the turning.
// The overlay and the shop rows each lift one particular stop: the held item and the taken mouse.
TEST(ItemModelSpinTest, AHoveredModelTurnsOnlyInTheWorldAndWithNothingInTheWay) {
  const struct {
    const char* why;
    int scene;
    bool overlay, held, inside, shop, taken;
    bool spins;
  } cases[] = {
      {"hovered in the world", 5, false, false, true, false, false, true},
      {"not under the mouse", 5, false, false, false, false, false, false},
      {"outside the main game scene", 4, false, false, true, false, false, false},
      {"an item held on the cursor stops the others", 5, false, true, true, false, false, false},
      {"but the held item itself, an overlay, turns", 5, true, true, true, false, false, true},
      {"a window took the mouse this frame", 5, false, false, true, false, true, false},
      {"the in-game shop's models turn even so", 5, false, false, true, true, true, true},
  };
  for (const auto& c : cases) {
    ItemSpinQuery query;
    query.scene = c.scene;
    query.overlay = c.overlay;
    query.itemHeld = c.held;
    query.mouseInside = c.inside;
    query.shopShown = c.shop;
    query.mouseTaken = c.taken;
    EXPECT_EQ(ItemModelSpins(query), c.spins) << c.why;
  }
}

// The angle is shared state that lives on between tests, so only differences from the value read
// at the start are checked, not absolute angles.
TEST(ItemModelSpinTest, ModelsSpinningInOneFrameShareTheAngleAndEachMovesItOn) {
  const float start = ItemHoverSpinAngle();
  const float first = AdvanceItemHoverSpin(1.0);
  const float second = AdvanceItemHoverSpin(0.5);
  // Adding 360 before the remainder keeps the step right across the wrap: from 350 to 4 the
  // difference is -346, which becomes 14.
  EXPECT_NEAR(std::fmod(first - start + 360.0f, 360.0f), 14.0f, 1e-3);
  EXPECT_NEAR(std::fmod(second - first + 360.0f, 360.0f), 7.0f, 1e-3) << "14 x the frame's tick factor";
  // Each call adds 14 x 2.5 = 35 degrees, 3500 in all, so the angle has to wrap more than nine
  // times.
  for (int i = 0; i < 100; ++i) AdvanceItemHoverSpin(2.5);
  EXPECT_GE(ItemHoverSpinAngle(), 0.0f);
  EXPECT_LT(ItemHoverSpinAngle(), 360.0f) << "kept within one turn";
}

// The rows sit on the edges of the ranges: each kind of piece spans 512 models, so helms run from
// 4888 to 5399 and armours start at 5400. Index 72 against 73 pins the end of a range with its own
// height. A model outside the body pieces is its own skeleton and has height 0.
TEST(ItemModelBodyTest, ArmourPiecesArePosedOnTheBodyAndBroughtBackToTheirPoint) {
  const struct {
    const char* what;
    int model;
    int skeleton;
    float height;
  } cases[] = {
      {"the first helm", 4888, 1296, -160},
      {"a helm of index 62", 4888 + 62, 1296, -170},
      {"a helm of index 72", 4888 + 72, 1296, -170},
      {"a helm of index 73", 4888 + 73, 1296, -160},
      {"the last helm", 5399, 1296, -160},
      {"the first armour", 5400, 1296, -100},
      {"an armour of index 70", 5400 + 70, 1296, -113},
      {"pants", 5912 + 5, 1296, -50},
      {"pants of index 65 keep theirs", 5912 + 65, 1296, -50},
      {"gloves", 6424, 1296, -70},
      {"boots", 6936, 1296, 0},
      {"the last boots", 7447, 1296, 0},
      {"an extra armour model", 738, 1296, -100},
      {"another", 740, 1296, -100},
      {"the extra model 760", 760, 1296, 0},
      {"a sword", 1304, 1304, 0},
      {"a wing after the boots", 7448, 7448, 0},
      {"a potion's extra model", 9526, 9526, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ItemModelSkeleton(c.model), c.skeleton) << c.what;
    EXPECT_EQ(ItemModelBodyHeight(c.model), c.height) << c.what;
  }
}

}  // namespace item_model_drawing_test
}  // namespace qx::ui
