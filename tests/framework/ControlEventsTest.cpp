// The base mouse step over a scripted mouse: which callbacks run, in which
// order, for presses, releases, focus moves, hiding, the wheel and double
// clicks; and the focus slot against destroyed controls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/CompositeControl.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/support/TestCaseName.h"

namespace qx::framework::test {
namespace {

struct ScriptStep {
  MouseStep mouse;
  bool hide = false;  // the control turns invisible before this frame
};

struct EventCase {
  const char* name;
  std::vector<ScriptStep> steps;
  // The callbacks of each frame, frames separated by "|".
  std::string expected;
};

std::string Joined(const std::vector<std::string>& log) {
  std::string out;
  for (const std::string& entry : log) {
    if (!out.empty()) out += ", ";
    out += entry;
  }
  return out;
}

constexpr int kIn = 15;    // inside the control at (10, 10, 20, 20)
constexpr int kOut = 50;

const EventCase kEventCases[] = {
    {"PressAndReleaseInsideClicks",
     {{{kIn, kIn}}, {{kIn, kIn, true}}, {{kIn, kIn}}},
     "hover+ A, enter A, move A, |, focus A, leftdown A, |, leftup A, click A, |"},
    {"ReleaseOutsideGivesUpButNoClick",
     {{{kIn, kIn}}, {{kIn, kIn, true}}, {{kOut, kOut, true}}, {{kOut, kOut}}},
     "hover+ A, enter A, move A, |, focus A, leftdown A, |, hover- A, leave A, |, leftup A, |"},
    {"PressOutsideReleaseInsideIsOnlyAnUp",
     {{{kOut, kOut, true}}, {{kIn, kIn, true}}, {{kIn, kIn}}},
     "|, hover+ A, enter A, move A, |, leftup A, |"},
    {"RightPressOutsideKeepsFocusLeftPressOutsideBlurs",
     {{{kIn, kIn, true}}, {{kIn, kIn}}, {{kOut, kOut}}, {{kOut, kOut, false, true}}, {{kOut, kOut}},
      {{kOut, kOut, true}}},
     "hover+ A, enter A, move A, focus A, leftdown A, |, leftup A, click A, |, hover- A, leave A, |, |, |, blur A, |"},
    {"RightClickInsideTakesTheFocus",
     {{{kIn, kIn, false, true}}, {{kIn, kIn}}},
     "hover+ A, enter A, move A, focus A, rightdown A, |, rightup A, rightclick A, |"},
    {"MiddleButtonLeavesTheFocusAlone",
     {{{kIn, kIn, false, false, true}}, {{kIn, kIn}}},
     "hover+ A, enter A, move A, middledown A, |, middleup A, |"},
    {"WheelAndDoubleClickOnlyInside",
     {{{kOut, kOut, false, false, false, 1}}, {{kOut, kOut, false, false, false, 0, true}},
      {{kIn, kIn, false, false, false, -1}}, {{kIn, kIn, false, false, false, 0, true}}},
     "|, |, hover+ A, enter A, move A, wheel A, |, doubleclick A, |"},
    {"MoveFiresOnlyWhenThePointerMovesInside",
     {{{kIn, kIn}}, {{kIn, kIn}}, {{kIn + 1, kIn}}, {{kOut, kOut}}, {{kOut + 1, kOut}}},
     "hover+ A, enter A, move A, |, |, move A, |, hover- A, leave A, |, |"},
    {"HidingAHoveredFocusedControlLeavesAndBlurs",
     {{{kIn, kIn}}, {{kIn, kIn, true}}, {{kIn, kIn, true}, true}, {{kIn, kIn}}},
     "hover+ A, enter A, move A, |, focus A, leftdown A, |, hover- A, leave A, blur A, |, |"},
};

class ControlEventsTest : public FrameworkFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ControlEventsTest, CallbacksRunInTheirOrder) {
  std::vector<std::string> log;
  LoggingControl control("A", log, 10, 10, 20, 20);
  for (const ScriptStep& step : GetParam().steps) {
    if (step.hide) control.SetVisible(false);
    Mouse(step.mouse);
    control.Step();
    log.push_back("|");
  }
  EXPECT_EQ(Joined(log), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ControlEventsTest, ::testing::ValuesIn(kEventCases),
                         qx::test::CaseName());

class FocusTest : public FrameworkFixture {};

TEST_F(FocusTest, PressingASecondControlBlursTheFirstBeforeFocusingIt) {
  std::vector<std::string> log;
  SFContainer root;
  LoggingControl a("A", log, 10, 10, 20, 20);
  LoggingControl b("B", log, 40, 10, 20, 20);
  root.AddChild(&a);
  root.AddChild(&b);
  Mouse({15, 15, true});
  root.Update();
  Mouse({15, 15});
  root.Update();
  log.clear();
  Mouse({45, 15, true});
  EXPECT_TRUE(root.Update());
  // B answers first (it is on top) and so A never sees this frame.
  EXPECT_EQ(Joined(log), "update B, hover+ B, enter B, move B, blur A, focus B, leftdown B");
  EXPECT_EQ(SFInteractiveControl::GetFocusedControl(), &b);
  EXPECT_FALSE(a.IsFocused());
}

TEST_F(FocusTest, ADestroyedFocusedControlLeavesNoFocusBehind) {
  std::vector<std::string> log;
  auto control = std::make_unique<LoggingControl>("A", log, 10, 10, 20, 20);
  Mouse({15, 15, true});
  control->Step();
  ASSERT_EQ(SFInteractiveControl::GetFocusedControl(), control.get());
  control.reset();
  EXPECT_EQ(SFInteractiveControl::GetFocusedControl(), nullptr);

  // A later control takes the focus without touching the destroyed one.
  LoggingControl other("B", log, 10, 10, 20, 20);
  Mouse({15, 15});
  other.Step();
  Mouse({15, 15, true});
  other.Step();
  EXPECT_EQ(SFInteractiveControl::GetFocusedControl(), &other);
}

}  // namespace
}  // namespace qx::framework::test
