// The HUD-look buttons: under looks 1 and 2 a kind gives a button its two
// images, 24 x 24 and its place on the window's bottom row (kind 2 even when
// not asked to move, kind 12 the personal-shop images swapped); under any
// other look, and for a kind that does not exist, the button stays as it was.
#include "ui/kit/HudLookButtons.h"

#include <gtest/gtest.h>

#include "ui/kit/KitNeighbours.h"
#include "ui/kit/NewUIButton.h"

namespace qx::ui {
namespace hud_look_buttons_test {

struct ButtonCase {
  int look;
  int kind;
  bool place;
  int normal, pressed;  // -1: the button's own images stay
  float x, y, w;        // where the button ends up and how wide
};

class HudLookButtonsTest : public ::testing::TestWithParam<ButtonCase> {
 protected:
  ~HudLookButtonsTest() override { ResetKitNeighbourHooks(); }
};

TEST_P(HudLookButtonsTest, TheKindGivesImagesSizeAndPlace) {
  const ButtonCase& c = GetParam();
  GetKitNeighbourHooks().hudLook = [look = c.look] { return look; };
  CNewUIButton button;
  button.ChangeButtonImgState(true, 31378, false, false, false, 0, 0, 0, 0);
  button.SetRect(5, 6, 36, 29);
  ApplyHudLookButton(button, 100, 50, c.kind, c.place);
  EXPECT_FLOAT_EQ(button.GetX(), c.x);
  EXPECT_FLOAT_EQ(button.GetY(), c.y);
  EXPECT_FLOAT_EQ(button.GetWidth(), c.w);
  if (c.normal < 0) {
    EXPECT_EQ(button.GetTexture(), 31378);
    return;
  }
  EXPECT_EQ(button.GetTexture(), c.normal);
  button.ChangeFrame(1);
  EXPECT_EQ(button.GetTexture(), c.pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HudLookButtonsTest,
    ::testing::Values(ButtonCase{0, 1, true, -1, -1, 5, 6, 36},        // the classic look keeps the button
                      ButtonCase{6, 1, true, -1, -1, 5, 6, 36},        // so does the HTML look
                      ButtonCase{1, 1, true, 31074, 31075, 120, 445, 24},
                      ButtonCase{2, 3, false, 31078, 31079, 5, 6, 24},  // re-skinned, not moved
                      ButtonCase{1, 2, false, 31076, 31077, 176, 445, 24},  // kind 2 always moves
                      ButtonCase{2, 12, true, 31077, 31076, 176, 445, 24},  // the shop images swapped
                      ButtonCase{1, 10, true, 31090, 31089, 182, 445, 24},
                      ButtonCase{1, 11, true, -1, -1, 5, 6, 36},       // no such kind
                      ButtonCase{1, 13, true, -1, -1, 5, 6, 36}));

TEST(HudLookButtonPlace, OnlyTheNewerLooksMoveAButton) {
  CNewUIButton button;
  button.SetRect(5, 6, 36, 29);
  GetKitNeighbourHooks().hudLook = [] { return 0; };
  PlaceHudLookButton(button, 100, 50, 7);
  EXPECT_FLOAT_EQ(button.GetX(), 5);
  GetKitNeighbourHooks().hudLook = [] { return 2; };
  PlaceHudLookButton(button, 100, 50, 7);
  EXPECT_FLOAT_EQ(button.GetX(), 126);
  EXPECT_FLOAT_EQ(button.GetY(), 445);
  EXPECT_FLOAT_EQ(button.GetWidth(), 36) << "placing keeps the size";
  ResetKitNeighbourHooks();
}

}  // namespace hud_look_buttons_test
}  // namespace qx::ui
