#include "app/InputState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "platform/MouseCapture.h"
#include "platform/PlatformEvent.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

using namespace qx::client::platform;

int g_windowTag = 0;
NativeWindowHandle const kWindow = &g_windowTag;

// One step of a sequence: a window message, or the per-frame advance.
struct Step {
  unsigned message = 0;  // 0: ClearPressed
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

constexpr intptr_t kRepeatBit = intptr_t{1} << 30;

Step KeyDown(unsigned key, bool repeat = false) { return {WM_KEYDOWN, key, repeat ? kRepeatBit : 0}; }
Step KeyUp(unsigned key) { return {WM_KEYUP, key, 0}; }
Step Move(int x, int y) { return {WM_MOUSEMOVE, 0, MakeLParam(x, y)}; }
Step Message(unsigned message) { return {message, 0, MakeLParam(10, 10)}; }
Step Wheel(int delta) { return {WM_MOUSEWHEEL, static_cast<uintptr_t>(MakeLParam(0, delta)), 0}; }
Step Advance() { return {}; }

void Play(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (step.message == 0) GetInputState().ClearPressed();
    else FeedInputMessage(kWindow, step.message, step.wParam, step.lParam);
  }
}

class InputStateFixture {
 protected:
  InputStateFixture() {
    savedScale_[0] = UiScaleX;
    savedScale_[1] = UiScaleY;
    savedSize_[0] = WindowPixelWidth;
    savedSize_[1] = WindowPixelHeight;
    UiScaleX = UiScaleY = 1.0f;
    WindowPixelWidth = 1024;
    WindowPixelHeight = 768;
    PointerX = PointerPixelX = 512.0f;
    PointerY = PointerPixelY = 384.0f;
    ResetInput();
    ReleaseMouseCapture();
  }
  ~InputStateFixture() {
    ResetInput();
    ReleaseMouseCapture();
    UiScaleX = savedScale_[0];
    UiScaleY = savedScale_[1];
    WindowPixelWidth = savedSize_[0];
    WindowPixelHeight = savedSize_[1];
  }

 private:
  float savedScale_[2] = {};
  unsigned savedSize_[2] = {};
};

// ---- Keys -----------------------------------------------------------------------

struct KeyCase {
  std::string name;
  std::vector<Step> steps;
  unsigned key;
  uint8_t down;
  uint8_t pressed;
};

class InputStateKeyTest : public ::testing::TestWithParam<KeyCase>, protected InputStateFixture {};

TEST_P(InputStateKeyTest, SequenceGivesKeyState) {
  const KeyCase& c = GetParam();
  Play(c.steps);
  EXPECT_EQ(GetInputState().IsKeyDown(c.key), c.down);
  EXPECT_EQ(GetInputState().WasKeyPressed(c.key), c.pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InputStateKeyTest,
    ::testing::Values(
        KeyCase{"KeyDownIsDownAndPressed", {KeyDown(VK_A)}, VK_A, 1, 1},
        KeyCase{"HeldKeyAfterTheFrameIsNotPressed", {KeyDown(VK_A), Advance()}, VK_A, 1, 0},
        KeyCase{"AutoRepeatDoesNotPressAgain", {KeyDown(VK_A), Advance(), KeyDown(VK_A, true)}, VK_A, 1, 0},
        KeyCase{"ReleaseKeepsThePressUntilTheFrameEnds", {KeyDown(VK_A), KeyUp(VK_A)}, VK_A, 0, 1},
        KeyCase{"PressAgainAfterReleaseIsPressed", {KeyDown(VK_A), KeyUp(VK_A), Advance(), KeyDown(VK_A)}, VK_A, 1, 1},
        KeyCase{"PrintScreenArrivingOnlyAsReleaseIsPressed", {KeyUp(VK_SNAPSHOT)}, VK_SNAPSHOT, 0, 1},
        KeyCase{"ShiftHeldWhileEitherSideIsDown",
                {KeyDown(VK_LSHIFT), KeyDown(VK_RSHIFT), KeyUp(VK_LSHIFT)}, VK_SHIFT, 1, 1},
        KeyCase{"ShiftUpWhenBothSidesAreUp",
                {KeyDown(VK_LSHIFT), KeyDown(VK_RSHIFT), KeyUp(VK_LSHIFT), KeyUp(VK_RSHIFT), Advance()}, VK_SHIFT, 0,
                0},
        KeyCase{"SecondSideDoesNotPressTheGenericKeyAgain",
                {KeyDown(VK_LCONTROL), Advance(), KeyDown(VK_RCONTROL)}, VK_CONTROL, 1, 0},
        KeyCase{"CodeAbove255IsIgnoredNotWrapped", {KeyDown(0x141)}, 0x41, 0, 0},
        KeyCase{"LeftButtonDrivesItsVirtualKey", {Message(WM_LBUTTONDOWN)}, VK_LBUTTON, 1, 1},
        KeyCase{"MiddleButtonReleaseFreesItsVirtualKey",
                {Message(WM_MBUTTONDOWN), Message(WM_MBUTTONUP)}, VK_MBUTTON, 0, 1}),
    qx::test::CaseName());

class InputStateTest : public ::testing::Test, protected InputStateFixture {};

TEST_F(InputStateTest, TakeKeyPressedReportsThePressOnce) {
  Play({KeyUp(VK_SNAPSHOT)});
  EXPECT_EQ(GetInputState().TakeKeyPressed(VK_SNAPSHOT), 1);
  EXPECT_EQ(GetInputState().TakeKeyPressed(VK_SNAPSHOT), 0);
  EXPECT_EQ(GetInputState().TakeKeyPressed(0x100), 0);
}

TEST_F(InputStateTest, DeactivationClearsKeysAndResetsButtons) {
  Play({KeyDown(VK_A), Message(WM_LBUTTONDOWN), Move(100, 50), Wheel(240)});

  ClearInputKeys();
  EXPECT_EQ(GetInputState().IsKeyDown(VK_A), 0);
  EXPECT_EQ(GetInputState().WasKeyPressed(VK_A), 0);
  EXPECT_EQ(GetInputState().IsKeyDown(VK_LBUTTON), 0);
  EXPECT_EQ(LeftButtonDown, 1) << "the key tables only; the button record stays";

  ResetInput();
  EXPECT_EQ(GetInputState().Left().down, 0);
  EXPECT_EQ(LeftButtonDown, 0);
  EXPECT_EQ(LeftButtonPressed, 0);
  EXPECT_EQ(WheelSteps, 0);
  EXPECT_EQ(PointerPixelX, 100.0f) << "the pointer stays where it is";
}

// ---- Buttons ----------------------------------------------------------------------

TEST_F(InputStateTest, LeftReleaseStaysUntilThePointerHasMoved) {
  Play({Move(10, 10), Message(WM_LBUTTONDOWN), Message(WM_LBUTTONUP), KeyDown(VK_A)});
  EXPECT_EQ(LeftButtonReleased, 1) << "pointer still where the button went up";
  EXPECT_EQ(LeftButtonPressed, 1) << "no frame has read the press yet";

  Play({Move(20, 10)});
  EXPECT_EQ(LeftButtonReleased, 1) << "the move event itself runs before the pointer changes";
  Play({KeyUp(VK_A)});
  EXPECT_EQ(LeftButtonReleased, 0);
  EXPECT_EQ(GetInputState().Left().released, 0);
}

TEST_F(InputStateTest, ReleaseWithoutPressCountsForLeftOnly) {
  Play({Message(WM_LBUTTONUP), Message(WM_RBUTTONUP), Message(WM_MBUTTONUP)});
  EXPECT_EQ(LeftButtonReleased, 1);
  EXPECT_EQ(RightButtonReleased, 0);
  EXPECT_EQ(MiddleButtonReleased, 0);

  Play({Message(WM_RBUTTONDOWN), Message(WM_RBUTTONUP), Move(300, 300), Move(5, 5)});
  EXPECT_EQ(RightButtonReleased, 1) << "right release stays until game code or the next press clears it";
  Play({Message(WM_RBUTTONDOWN)});
  EXPECT_EQ(RightButtonReleased, 0);
  EXPECT_EQ(RightButtonPressed, 1);
}

TEST_F(InputStateTest, DoubleClickFlagLastsOneEvent) {
  Play({Message(WM_LBUTTONDOWN), Message(WM_LBUTTONUP), Message(WM_LBUTTONDBLCLK)});
  EXPECT_EQ(LeftButtonDoubleClick, 1);
  EXPECT_EQ(LeftButtonPressed, 1);
  Play({Move(10, 10)});
  EXPECT_EQ(LeftButtonDoubleClick, 0);
}

TEST_F(InputStateTest, GameCodeChangesToTheGlobalsSurvive) {
  Play({Message(WM_LBUTTONDOWN)});
  ASSERT_EQ(LeftButtonPressed, 1);
  LeftButtonPressed = 0;  // a window consumed the click
  Play({Move(30, 30)});
  EXPECT_EQ(LeftButtonPressed, 0);
  EXPECT_EQ(GetInputState().Left().pressed, 0);
}

// A click whose press and release both arrive before a frame reads them must
// still reach that frame; a press a frame has seen is cleared by its release.
TEST_F(InputStateTest, QuickClickKeepsItsPressForOneFrame) {
  struct Case {
    const char* name;
    unsigned down;
    unsigned up;
    uint8_t* pressed;
  };
  const Case cases[] = {{"left", WM_LBUTTONDOWN, WM_LBUTTONUP, &LeftButtonPressed},
                        {"right", WM_RBUTTONDOWN, WM_RBUTTONUP, &RightButtonPressed},
                        {"middle", WM_MBUTTONDOWN, WM_MBUTTONUP, &MiddleButtonPressed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetInput();
    GetInputState().BeginFrame();
    Play({Message(c.down), Message(c.up)});
    EXPECT_EQ(*c.pressed, 1) << "the release came before any frame read the press";
    GetInputState().BeginFrame();
    EXPECT_EQ(*c.pressed, 1) << "the first frame after the click sees it";
    GetInputState().BeginFrame();
    EXPECT_EQ(*c.pressed, 0) << "the next frame no longer does";

    Play({Message(c.down)});
    GetInputState().BeginFrame();
    EXPECT_EQ(*c.pressed, 1);
    Play({Message(c.up)});
    EXPECT_EQ(*c.pressed, 0) << "a press a frame has read ends with its release";

    Play({Message(c.down), Message(c.up), Message(c.down)});
    GetInputState().BeginFrame();
    GetInputState().BeginFrame();
    EXPECT_EQ(*c.pressed, 1) << "a second press held down keeps its press";
    Play({Message(c.up)});
  }
  GetInputState().BeginFrame();
  Play({Message(WM_LBUTTONDOWN), Message(WM_LBUTTONUP)});
  LeftButtonPressed = 0;  // a window consumed the click
  GetInputState().BeginFrame();
  EXPECT_EQ(LeftButtonPressed, 0);
}

TEST_F(InputStateTest, OtherButtonNumbersAreNotUsed) {
  PlatformEvent event;
  event.kind = kEventButtonDown;
  event.mouseButton = 4;
  event.window = kWindow;
  EXPECT_FALSE(FeedInputEvent(event));
  EXPECT_EQ(MouseCaptureWindow(), nullptr);
}

// ---- Pointer and wheel --------------------------------------------------------------------

struct PointerCase {
  std::string name;
  float scaleX;
  float scaleY;
  int x;
  int y;
  float pixelX;
  float pixelY;
  float virtualX;
  float virtualY;
};

class InputStatePointerTest : public ::testing::TestWithParam<PointerCase>, protected InputStateFixture {};

TEST_P(InputStatePointerTest, MoveGivesPixelAndUiUnits) {
  const PointerCase& c = GetParam();
  UiScaleX = c.scaleX;
  UiScaleY = c.scaleY;
  Play({Move(c.x, c.y)});
  EXPECT_EQ(PointerPixelX, c.pixelX);
  EXPECT_EQ(PointerPixelY, c.pixelY);
  EXPECT_EQ(PointerX, c.virtualX);
  EXPECT_EQ(PointerY, c.virtualY);
  EXPECT_EQ(GetInputState().VirtualX(), c.virtualX);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, InputStatePointerTest,
    ::testing::Values(PointerCase{"ScaleDividesThePixels", 1.28f, 1.28f, 640, 384, 640, 384, 500, 300},
                      PointerCase{"UiUnitsTruncateTowardZero", 1.28f, 1.28f, 639, 383, 639, 383, 499, 299},
                      PointerCase{"NonUniformScale", 1.25f, 2.0f, 1000, 701, 1000, 701, 800, 350},
                      PointerCase{"NegativeIsClampedToZero", 1.0f, 1.0f, -5, -1, 0, 0, 0, 0},
                      PointerCase{"BeyondTheClientAreaIsClampedToItsSize", 1.28f, 1.28f, 2000, 900, 1024, 768, 800,
                                  600},
                      PointerCase{"ZeroScaleCountsAsOne", 0.0f, 0.0f, 300, 200, 300, 200, 300, 200}),
    qx::test::CaseName());

TEST_F(InputStateTest, WheelStepsTruncateAndStayUntilTheNextWheel) {
  Play({Wheel(-240)});
  EXPECT_EQ(WheelSteps, -2);
  Play({Move(1, 1), KeyDown(VK_A)});
  EXPECT_EQ(WheelSteps, -2);
  Play({Wheel(119)});
  EXPECT_EQ(WheelSteps, 0) << "119 is less than one step";
  Play({Wheel(-60)});
  EXPECT_EQ(WheelSteps, 0);
  Play({Wheel(360)});
  EXPECT_EQ(WheelSteps, 3);
}

TEST_F(InputStateTest, EventKindsTheStateDoesNotUseAnswerFalse) {
  EXPECT_FALSE(FeedInputMessage(kWindow, WM_TIMER, 1000, 0));
  EXPECT_FALSE(FeedInputMessage(kWindow, WM_CHAR, 'a', 0));
  EXPECT_FALSE(FeedInputMessage(kWindow, WM_RBUTTONDBLCLK, 0, 0));
  EXPECT_TRUE(FeedInputMessage(kWindow, WM_SYSKEYDOWN, VK_F10, 0));
  EXPECT_EQ(GetInputState().IsKeyDown(VK_F10), 1);
}

// ---- Mouse capture --------------------------------------------------------------------------

TEST_F(InputStateTest, CaptureHeldFromFirstPressToLastRelease) {
  Play({Message(WM_LBUTTONDOWN)});
  EXPECT_EQ(MouseCaptureWindow(), kWindow);
  Play({Message(WM_RBUTTONDOWN), Message(WM_LBUTTONUP)});
  EXPECT_EQ(MouseCaptureWindow(), kWindow) << "the right button is still held";
  Play({Message(WM_RBUTTONUP)});
  EXPECT_EQ(MouseCaptureWindow(), nullptr);
}

TEST_F(InputStateTest, SecondPressOfADoubleClickTakesNoCapture) {
  Play({Message(WM_LBUTTONDOWN), Message(WM_LBUTTONUP)});
  ASSERT_EQ(MouseCaptureWindow(), nullptr);
  Play({Message(WM_LBUTTONDBLCLK)});
  EXPECT_EQ(MouseCaptureWindow(), nullptr);
  EXPECT_EQ(GetInputState().IsKeyDown(VK_LBUTTON), 1) << "the button is still down for the game";
  Play({Message(WM_LBUTTONUP)});
  EXPECT_EQ(MouseCaptureWindow(), nullptr);
}

}  // namespace
}  // namespace qx::client
