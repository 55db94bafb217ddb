// Every kit control that clicks on the release, driven by the gestures of a
// person's mouse: a click is a press over the control and its release over
// it, wherever the pointer went between; a release whose press began
// elsewhere, a press dragged away, a press the control did not see, or a
// press held while the control was locked clicks nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/ClickGestures.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/kit/MacroUIItems.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIButtonBasic.h"
#include "ui/kit/NewUIListGroupButton.h"

namespace qx::ui {
namespace one_click_one_action_test {

// The control sits at (100, 100); "over" is a point inside it, "away" a
// point on no control.
constexpr float kOverX = 110, kOverY = 105;
constexpr float kAwayX = 600, kAwayY = 500;

using test::Step;

struct Gesture {
  const char* why;
  std::vector<Step> steps;
  int clicks;
};

const Gesture kGestures[] = {
    {"press over, release over: one click", {Step::kDownOver, Step::kUpOver}, 1},
    {"press over, held, release over: one click", {Step::kDownOver, Step::kHeldOver, Step::kHeldOver, Step::kUpOver},
     1},
    {"press elsewhere, release over: nothing", {Step::kDownAway, Step::kHeldOver, Step::kUpOver}, 0},
    {"press elsewhere, released at once over it: nothing", {Step::kDownAway, Step::kUpOver}, 0},
    {"press over, drag out, release outside: nothing", {Step::kDownOver, Step::kHeldAway, Step::kUpAway}, 0},
    {"press over, drag out and back, release over: one click",
     {Step::kDownOver, Step::kHeldAway, Step::kHeldOver, Step::kUpOver}, 1},
    {"press and release in one platform frame: one click", {Step::kTapOver}, 1},
    {"two taps: two clicks", {Step::kTapOver, Step::kIdle, Step::kTapOver}, 2},
    {"a click away, then a release alone over it: nothing",
     {Step::kDownAway, Step::kUpAway, Step::kIdle, Step::kUpOver}, 0},
};

// One control under test: its mouse step, true on its click.
struct Control {
  std::string name;
  std::function<bool()> step;
};

class OneClickOneActionTest : public kittest::KitFixture {
 protected:
  OneClickOneActionTest() {
    button_.SetRect(100, 100, 60, 20);
    basic_.SetInfo(31930, 100, 100, 60, 20, true, true, false);
    box_.Create(0, 100, 100, 16, 16, "box");
    list_.Create(100, 100, 2, kListGroupButtonTexture, 54, 23, 2);
    list_.AddCaption("row 0");
    list_.AddCaption("row 1");
  }
  std::vector<Control> Controls() {
    return {
        {"new button", [this] { return button_.UpdateMouseEvent(); }},
        {"image button", [this] { return basic_.IsClicked(); }},
        {"check box", [this] { return box_.UpdateMouseEvent(); }},
        {"list row", [this] { return list_.UpdateMouseEvent(); }},
    };
  }
  // Runs the gesture's frames (two idle frames after it) and counts the frames
  // in which the control reported a click.
  static int Play(const std::vector<Step>& steps, const std::function<bool()>& step) {
    int clicks = 0;
    const auto frame = [&] {
      UpdateKeyStates();
      clicks += step() ? 1 : 0;
    };
    const auto place = [](bool over) { over ? MoveMouse(kOverX, kOverY) : MoveMouse(kAwayX, kAwayY); };
    test::PlayGestureSteps(steps, place, frame);
    MoveMouse(kOverX, kOverY);
    frame();
    frame();
    return clicks;
  }

  CNewUIButton button_;
  CNewUIButtonBasic basic_;
  CCheckBox box_;
  CNewUIListGroupButton list_;
};

TEST_F(OneClickOneActionTest, EachGestureClicksEachControlAsOftenAsAPersonClickedIt) {
  for (const Control& control : Controls()) {
    for (const Gesture& g : kGestures) {
      client::ResetInput();
      GetKeyStateTable().fill(0);
      EXPECT_EQ(Play(g.steps, control.step), g.clicks) << control.name << ": " << g.why;
    }
  }
}

TEST_F(OneClickOneActionTest, APressOnOneButtonReleasedOverItsNeighbourClicksNeither) {
  CNewUIButton left, right;
  left.SetRect(100, 100, 60, 20);
  right.SetRect(160, 100, 60, 20);
  int clicks = 0;
  const auto frame = [&](float x, bool down) {
    MoveMouse(x, 105);
    test::HoldMouseKey(1, down);
    UpdateKeyStates();
    clicks += left.UpdateMouseEvent() ? 1 : 0;
    clicks += right.UpdateMouseEvent() ? 1 : 0;
  };
  frame(110, true);
  frame(170, true);
  frame(170, false);
  frame(170, false);
  EXPECT_EQ(clicks, 0);
  frame(170, true);
  frame(170, false);
  EXPECT_EQ(clicks, 1) << "the next click on the neighbour is its own";
}

TEST_F(OneClickOneActionTest, AButtonThatDidNotSeeTheLastPressOrWasLockedUnderItDoesNotFire) {
  CNewUIButton button;
  button.SetRect(100, 100, 60, 20);
  const auto frame = [](float x, bool down) {
    MoveMouse(x, 105);
    test::HoldMouseKey(1, down);
    UpdateKeyStates();
  };
  // Armed, then hidden (its window stops asking) while that click ends and
  // another one begins elsewhere; shown again under the held button.
  frame(110, true);
  EXPECT_FALSE(button.UpdateMouseEvent());
  frame(110, false);
  frame(600, false);
  frame(600, true);
  frame(110, true);
  EXPECT_FALSE(button.UpdateMouseEvent());
  frame(110, false);
  EXPECT_FALSE(button.UpdateMouseEvent()) << "the release ends a press that began elsewhere";

  // Locked while held over it, unlocked before the release.
  frame(110, false);
  button.UpdateMouseEvent();
  frame(110, true);
  button.UpdateMouseEvent();
  button.Lock(true);
  frame(110, true);
  EXPECT_FALSE(button.UpdateMouseEvent());
  button.Lock(false);
  frame(110, false);
  EXPECT_FALSE(button.UpdateMouseEvent()) << "a lock forgets the press";
  EXPECT_EQ(button.GetState(), kNewButtonNormal);
}

}  // namespace one_click_one_action_test
}  // namespace qx::ui
