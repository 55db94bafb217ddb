/*
 * Drives the input state with sequences of window messages and compares what game code can then
 * read: the key tables, the button, pointer and wheel globals, and the mouse capture. Key tables,
 * wheel and capture follow an event at once, whereas button globals change when BeginFrame takes a
 * queued edge, so the button tests alternate between feeding events and beginning frames. Key
 * presses have a separate end of frame, ClearPressed, which the step tables express as a step with
 * message 0. All of this state is global, so a common fixture resets it before and after each
 * test.
 */
#include "app/InputState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "platform/MouseCapture.h"
#include "platform/PlatformEvent.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "tests/support/TagWindowHandle.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

using namespace qx::client::platform;

int g_windowTag = 0;
// No window is created. The handle is made from a tag variable and is just passed along and
// compared, which is enough to tell who holds the mouse capture.
NativeWindow* const kWindow = qx::test::TagWindowHandle(g_windowTag);

// One step of a sequence: a window message, or the per-frame advance.
struct Step {
  // Message number 0 is reserved for the advance, so Play cannot feed a real message with that
  // number.
  unsigned message = 0;  // 0: ClearPressed
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

// In a key-down message, bit 30 of lParam says that the key was already down before, which is how
// Windows marks auto-repeat.
constexpr intptr_t kRepeatBit = intptr_t{1} << 30;

Step KeyDown(unsigned key, bool repeat = false) { return {WM_KEYDOWN, key, repeat ? kRepeatBit : 0}; }
Step KeyUp(unsigned key) { return {WM_KEYUP, key, 0}; }
Step Move(int x, int y) { return {WM_MOUSEMOVE, 0, MakeLParam(x, y)}; }
// Button messages carry the point 10,10, but the tests expect the pointer to remain where the last
// Move put it. A press after Move(100, 50) is seen at 100,50, so the position in these messages
// does not move the pointer.
Step Message(unsigned message) { return {message, 0, MakeLParam(10, 10)}; }
// A wheel message has its signed distance in the upper half of the low 32 bits of wParam.
// MakeLParam puts its second argument there, hence the 0 as the first.
Step Wheel(int delta) { return {WM_MOUSEWHEEL, static_cast<uintptr_t>(MakeLParam(0, delta)), 0}; }
Step Advance() { return {}; }

// Does not begin frames. A test that wants to see button globals change has to call BeginFrame
// itself.
void Play(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (step.message == 0) GetInputState().ClearPressed();
    else FeedInputMessage(kWindow, step.message, step.wParam, step.lParam);
  }
}

// A plain class rather than a GoogleTest fixture, so that both the parameterised and the ordinary
// test classes can inherit it next to their own GoogleTest base.
class InputStateFixture {
 protected:
  InputStateFixture() {
    // The scale and window size belong to the whole process, so they are saved before being
    // overwritten and put back by the destructor.
    savedScale_[0] = UiScaleX;
    savedScale_[1] = UiScaleY;
    savedSize_[0] = WindowPixelWidth;
    savedSize_[1] = WindowPixelHeight;
    // With a scale of 1, pixels and UI units are the same numbers, so tests that are not about
    // scaling can use one set of coordinates.
    UiScaleX = UiScaleY = 1.0f;
    WindowPixelWidth = 1024;
    WindowPixelHeight = 768;
    // Set by hand because ResetInput leaves the pointer where it is. Without this a test would
    // start at the position left by the one before.
    PointerX = PointerPixelX = 512.0f;
    PointerY = PointerPixelY = 384.0f;
    ResetInput();
    // Capture is held outside the input state, so it is released separately, both here and in the
    // destructor.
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
  // The expected values are 0 or 1. The two are independent: a press followed by a release in the
  // same frame gives down 0 and pressed 1.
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

// Print Screen may arrive as a release alone, so that release counts as a press. The generic Shift
// and Control keys are down while either side is down and are pressed only by the first side. Code
// 0x141 would become 0x41 if cut to eight bits, so that row reads 0x41 to prove that no wrapping
// happens. The last argument supplies the test names, which GoogleTest requires to be unique and
// made of letters, digits and underscores.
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
  // Asking also uses up the press, unlike WasKeyPressed, so the second call answers 0. Code 0x100
  // lies just past the 256 key codes and gives 0 as well.
  EXPECT_EQ(GetInputState().TakeKeyPressed(VK_SNAPSHOT), 1);
  EXPECT_EQ(GetInputState().TakeKeyPressed(VK_SNAPSHOT), 0);
  EXPECT_EQ(GetInputState().TakeKeyPressed(0x100), 0);
}

TEST_F(InputStateTest, DeactivationClearsKeysAndResetsButtons) {
  Play({KeyDown(VK_A), Message(WM_LBUTTONDOWN), Move(100, 50), Wheel(240)});
  // Lets a frame take the press first. Without it LeftButtonDown would still be 0, and the checks
  // after ResetInput would prove nothing about the reset.
  GetInputState().BeginFrame();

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
  // The move to 100,50 came after the press, and this latest position is the one that has to
  // remain, not the place where the button went down.
  EXPECT_EQ(PointerPixelX, 100.0f) << "the pointer stays where it is";
}

// ---- Buttons ----------------------------------------------------------------------

// What one button's globals say in each frame: 'P' pressed (and down), 'H'
// held, 'R' released, '.' none of them.
std::string FrameView(uint8_t down, uint8_t pressed, uint8_t released) {
  // The lower-case letters stand for contradictory states, such as a release while the button
  // still reads as down. No expected string contains them, so such a frame makes the comparison
  // fail.
  if (pressed != 0) return down != 0 ? "P" : "p";  // 'p' would be a press without its hold
  if (released != 0) return down != 0 ? "r" : "R";
  return down != 0 ? "H" : ".";
}

// Ties one button's messages to the globals that report it, so that the same event strings can be
// played for all three buttons. The pointers are read anew after every frame.
struct ButtonGlobals {
  unsigned down;
  unsigned up;
  unsigned doubleDown;
  const uint8_t* held;
  const uint8_t* pressed;
  const uint8_t* released;
};

// The right and middle rows name the ordinary press as their double-click message. A right
// double-click message is not used by the input state, as a later test shows, so a 'd' has to be a
// plain press for them.
const ButtonGlobals kButtons[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, &LeftButtonDown, &LeftButtonPressed, &LeftButtonReleased},
    {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDOWN, &RightButtonDown, &RightButtonPressed, &RightButtonReleased},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDOWN, &MiddleButtonDown, &MiddleButtonPressed, &MiddleButtonReleased}};

// The events that come before each frame ('D' press, 'd' the press of a
// double click, 'U' release), then the frames' view of the button.
struct ClickShapeCase {
  std::string name;
  // One string per frame, empty when nothing happens before it. The expected strings below have
  // one letter for each of these frames, so their lengths must match.
  std::vector<std::string> eventsBeforeFrame;
  std::string left;
  std::string rightAndMiddle;
};

class InputStateClickShapeTest : public ::testing::TestWithParam<ClickShapeCase>, protected InputStateFixture {};

// Each edge of a click is seen by exactly one frame, however the press and
// release fall between frames: one action per click for a window that acts
// on either edge, and a held button repeats nothing unless its reader counts
// the frames it is held.
TEST_P(InputStateClickShapeTest, EachEdgeIsSeenByExactlyOneFrame) {
  const ClickShapeCase& c = GetParam();
  for (int index = 0; index < 3; ++index) {
    const ButtonGlobals& button = kButtons[index];
    SCOPED_TRACE(index == 0 ? "left" : index == 1 ? "right" : "middle");
    // Drops the edges and holds left over from the previous button's round before the next one
    // starts.
    ResetInput();
    std::string seen;
    for (const std::string& events : c.eventsBeforeFrame) {
      for (const char event : events)
        Play({Message(event == 'U' ? button.up : event == 'd' ? button.doubleDown : button.down)});
      // Takes at most one edge of a button per frame and leaves the rest queued. With "DUdU"
      // before the first frame, the four edges spread over four frames as P, R, P, R, and the
      // fifth frame shows none.
      GetInputState().BeginFrame();
      seen += FrameView(*button.held, *button.pressed, *button.released);
    }
    EXPECT_EQ(seen, index == 0 ? c.left : c.rightAndMiddle);
  }
}

// Left differs from the others in one row: a release without a press before it is still reported,
// giving "R." for left and ".." for right and middle.
INSTANTIATE_TEST_SUITE_P(
    Buttons, InputStateClickShapeTest,
    ::testing::Values(
        ClickShapeCase{"PressAndReleaseInOneFrameAreOneClickOverTwoFrames", {"DU", "", ""}, "PR.", "PR."},
        ClickShapeCase{"PressHeldOverFramesIsOnePressAndOneRelease", {"D", "", "", "", "U", ""}, "PHHHR.", "PHHHR."},
        ClickShapeCase{"ADoubleClickInOneFrameIsTwoClicks", {"DUdU", "", "", "", ""}, "PRPR.", "PRPR."},
        ClickShapeCase{"AReleaseAndTheNextPressInOneFrameTakeAFrameEach", {"D", "", "UD", "", "U", ""}, "PHRPR.",
                       "PHRPR."},
        ClickShapeCase{"ThePressOfAClickArrivingWithTheReleaseOfTheLastWaitsItsTurn", {"DU", "D", "U", ""}, "PRPR",
                       "PRPR"},
        ClickShapeCase{"ALeftReleaseCountsWithoutAPressTheOthersDoNot", {"U", ""}, "R.", ".."},
        ClickShapeCase{"NoEventsNoEdges", {"", ""}, "..", ".."}),
    qx::test::CaseName());

TEST_F(InputStateTest, ButtonGlobalsChangeOnlyWhenAFrameBegins) {
  Play({Move(10, 10), Message(WM_LBUTTONDOWN)});
  EXPECT_EQ(LeftButtonPressed, 0) << "no frame has begun since the press";
  EXPECT_EQ(GetInputState().IsKeyDown(VK_LBUTTON), 1) << "the key table of the events follows at once";
  GetInputState().BeginFrame();
  EXPECT_EQ(LeftButtonPressed, 1);
  EXPECT_EQ(GetInputState().Left().pressed, 1);
  Play({Message(WM_LBUTTONUP), Move(20, 10)});
  EXPECT_EQ(LeftButtonDown, 1) << "still the frame of the press";
  GetInputState().BeginFrame();
  EXPECT_EQ(LeftButtonReleased, 1);
  // Feeds events without beginning a frame, so the release that the current frame has already
  // taken must stay readable until the next one.
  Play({Move(30, 10), KeyDown(VK_A)});
  EXPECT_EQ(LeftButtonReleased, 1) << "a move does not end the frame's release";
  GetInputState().BeginFrame();
  EXPECT_EQ(LeftButtonReleased, 0);
}

// A click whose edges a frame takes late acts where it was made: the frame
// that takes an edge sees the pointer of the edge's event, even when the
// pointer has moved on since, and the frame after sees where it went.
TEST_F(InputStateTest, AnEdgeTakenLateKeepsThePointerOfItsEvent) {
  // Press and release are both made at 100,50 and the pointer then moves on before any frame
  // begins. Two frames are needed to take the two edges, and both must show 100,50; the third has
  // no edge left and shows 300,200.
  Play({Move(100, 50), Message(WM_LBUTTONDOWN), Message(WM_LBUTTONUP), Move(300, 200)});
  EXPECT_EQ(PointerX, 300.0f) << "between frames the pointer is where it is";
  std::vector<std::string> frames;
  for (int frame = 0; frame < 3; ++frame) {
    GetInputState().BeginFrame();
    // Mixes the UI global, the pixel global and the getter on purpose, so a position that is held
    // back in one of them but not in the others is noticed.
    frames.push_back(FrameView(LeftButtonDown, LeftButtonPressed, LeftButtonReleased) + " at " +
                     std::to_string(static_cast<int>(PointerX)) + "," + std::to_string(static_cast<int>(PointerPixelY)) +
                     " / " + std::to_string(static_cast<int>(GetInputState().VirtualX())));
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"P at 100,50 / 100", "R at 100,50 / 100", ". at 300,200 / 300"}));
  Play({Message(WM_LBUTTONDOWN), Move(310, 200)});
  GetInputState().BeginFrame();
  EXPECT_EQ(PointerX, 300.0f) << "the press was made before the move";
  // A key event must not refresh the pointer to 310, or one frame could see two positions.
  Play({KeyDown(VK_A)});
  EXPECT_EQ(GetInputState().VirtualX(), 300.0f) << "an event between frames keeps the frame's pointer";
  GetInputState().BeginFrame();
  EXPECT_EQ(PointerX, 310.0f);
  EXPECT_EQ(LeftButtonDown, 1);
}

TEST_F(InputStateTest, DoubleClickFlagComesWithItsPressForOneFrame) {
  Play({Message(WM_LBUTTONDOWN), Message(WM_LBUTTONUP), Message(WM_LBUTTONDBLCLK), Message(WM_LBUTTONUP)});
  std::string flags;
  for (int frame = 0; frame < 5; ++frame) {
    // The four edges take four frames. The pairs read 01 for the first press, 00 for its release,
    // 11 for the second press, and 00 for both the last release and the idle frame.
    GetInputState().BeginFrame();
    flags += static_cast<char>('0' + LeftButtonDoubleClick);
    flags += static_cast<char>('0' + LeftButtonPressed);
  }
  EXPECT_EQ(flags, "0100110000") << "pairs of (double click, pressed): the second press carries the flag";
}

TEST_F(InputStateTest, WhatGameCodeClearedStaysClearedUntilTheNextPress) {
  Play({Message(WM_LBUTTONDOWN)});
  GetInputState().BeginFrame();
  ASSERT_EQ(LeftButtonPressed, 1);
  // Game code takes a click by writing 0 into the globals. BeginFrame must therefore not rebuild
  // them from the button's physical state, or the click would reach a second reader.
  LeftButtonPressed = 0;  // a window took the click
  LeftButtonDown = 0;     // and the hold, so the world does not walk
  Play({Move(30, 30)});
  GetInputState().BeginFrame();
  EXPECT_EQ(LeftButtonPressed, 0);
  EXPECT_EQ(LeftButtonDown, 0) << "the taken hold does not come back while the button stays down";
  EXPECT_TRUE(GetInputState().FrameButtonHeld(1)) << "the key table still sees the button held";
  // The release is still reported although the hold was cleared by hand, and the next press then
  // sets both globals again.
  Play({Message(WM_LBUTTONUP)});
  GetInputState().BeginFrame();
  EXPECT_EQ(LeftButtonReleased, 1);
  Play({Message(WM_LBUTTONDOWN)});
  GetInputState().BeginFrame();
  EXPECT_EQ(LeftButtonDown, 1);
  EXPECT_EQ(LeftButtonPressed, 1);
}

TEST_F(InputStateTest, ClicksNoFrameTookLeaveTheButtonWhereTheEventsLeftIt) {
  // Makes 20 full clicks and one more press with no frame in between, far more than the queue
  // keeps. The oldest edges are dropped, so four of the 21 presses are seen, and the final state
  // still agrees with the last event.
  for (int click = 0; click < 20; ++click) Play({Message(WM_RBUTTONDOWN), Message(WM_RBUTTONUP)});
  Play({Message(WM_RBUTTONDOWN)});
  int presses = 0;
  // More frames than there are kept edges, so the queue has run empty before the final state is
  // checked.
  for (int frame = 0; frame < 20; ++frame) {
    GetInputState().BeginFrame();
    presses += RightButtonPressed;
  }
  EXPECT_EQ(RightButtonDown, 1) << "the last press is still held";
  EXPECT_EQ(presses, 4) << "a bounded queue keeps its newest edges";
}

TEST_F(InputStateTest, OtherButtonNumbersAreNotUsed) {
  // Built by hand and fed as a platform event, one level below the window messages, because the
  // message helpers above cover just the left, right and middle buttons.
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
  // The scale has to be set before the move, since feeding the move is what writes PointerX and
  // PointerY. No frame is needed: with no button edge waiting, the pointer globals follow at once.
  UiScaleX = c.scaleX;
  UiScaleY = c.scaleY;
  Play({Move(c.x, c.y)});
  EXPECT_EQ(PointerPixelX, c.pixelX);
  EXPECT_EQ(PointerPixelY, c.pixelY);
  EXPECT_EQ(PointerX, c.virtualX);
  EXPECT_EQ(PointerY, c.virtualY);
  EXPECT_EQ(GetInputState().VirtualX(), c.virtualX);
}

// Pixels are clamped first and divided afterwards: x 2000 becomes 1024, the window width itself,
// and 1024 / 1.28 gives 800. The fraction is then cut off, so 639 / 1.28 = 499.2 gives 499 and 701
// / 2 = 350.5 gives 350. A scale of 0 counts as 1, which avoids dividing by zero.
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
  // One wheel step is 120 units, so -240 gives -2. Each wheel message replaces the value instead
  // of adding to it, and the remainder is not carried over: 119 gives 0, and -60 after it gives 0
  // too, since division truncates toward zero.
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

// The result tells the caller whether the input state used the message. System key messages count
// as used, because Windows reports F10 that way even without Alt.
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
  // Capture depends on all buttons together. Releasing it with the left button while the right one
  // is still down would lose a right release made outside the window.
  Play({Message(WM_RBUTTONDOWN), Message(WM_LBUTTONUP)});
  EXPECT_EQ(MouseCaptureWindow(), kWindow) << "the right button is still held";
  Play({Message(WM_RBUTTONUP)});
  EXPECT_EQ(MouseCaptureWindow(), nullptr);
}

// The exception to the capture rule: the first press takes the capture and its release gives it
// back, but the double-click press leaves it free. The key table still records the button as down,
// so capture cannot be used to tell whether a button is held.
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
