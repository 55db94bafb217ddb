/*
 * Checks that MakePlatformEvent turns a raw window message into a kind plus decoded fields. Each
 * case gives a message with its wParam and lParam and the event expected from it. The one test
 * body compares the raw values with the input and each decoded field with the expected event, so a
 * field filled in by mistake for another kind of message fails as well.
 */
#include "platform/PlatformEvent.h"

#include <gtest/gtest.h>

#include "platform/WindowMessages.h"
#include "tests/support/TagWindowHandle.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::platform {
namespace {

struct EventCase {
  std::string name;
  unsigned message;
  uintptr_t wParam;
  intptr_t lParam;
  // Fields a case leaves out of its initializer keep PlatformEvent's defaults, so they are
  // expected to stay untouched by the decoding.
  PlatformEvent expected;  // kind and decoded fields; the raw values are checked separately
};

// Bit 30 of a key message's lParam is the previous key state: set on a key down, it means the key
// was held already.
constexpr intptr_t kHeldKey = intptr_t{1} << 30;

class MakePlatformEventTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(MakePlatformEventTest, DecodesTheMessage) {
  const EventCase& c = GetParam();
  int windowTag = 0;
  const PlatformEvent event = MakePlatformEvent(qx::test::TagWindowHandle(windowTag), c.message, c.wParam, c.lParam);
  EXPECT_EQ(event.window, qx::test::TagWindowHandle(windowTag));
  // The raw message must come through unchanged, even for kinds that decode nothing from it.
  EXPECT_EQ(event.message, c.message);
  EXPECT_EQ(event.wParam, c.wParam);
  EXPECT_EQ(event.lParam, c.lParam);
  const PlatformEvent& e = c.expected;
  EXPECT_EQ(event.kind, e.kind);
  // Pointer coordinates are signed 16-bit halves of lParam. MakeLParam(-5, 300) has 0xFFFB in its
  // low word, which must read as -5 and not 65531.
  EXPECT_EQ(event.x, e.x);
  EXPECT_EQ(event.y, e.y);
  // Sizes use the same two halves but unsigned, so a low word of 0xFFFF is a width of 65535.
  EXPECT_EQ(event.width, e.width);
  EXPECT_EQ(event.height, e.height);
  // The wheel step is the signed high word of wParam: 0xFF88 is 65416, and less 65536 that gives
  // -120.
  EXPECT_EQ(event.wheelDelta, e.wheelDelta);
  EXPECT_EQ(event.keyCode, e.keyCode);
  EXPECT_EQ(event.charCode, e.charCode);
  EXPECT_EQ(event.timerId, e.timerId);
  // Message 1024 is connection 0. The range from 1280 to 1535 continues at 256, so 1285 gives 1285
  // - 1280 + 256 = 261 and 1535 gives 511. Numbers between or after the ranges, such as 1025 and
  // 1536, are no socket messages.
  EXPECT_EQ(event.connectionId, e.connectionId);
  // The socket event is the low word of lParam and the error code the high word, as in
  // MakeLParam(FD_CLOSE, 10054).
  EXPECT_EQ(event.socketEvent, e.socketEvent);
  EXPECT_EQ(event.socketError, e.socketError);
  // Buttons count from 1 as left, right, middle.
  EXPECT_EQ(event.mouseButton, e.mouseButton);
  // A key up has bit 30 set as well (0xC01E0001), but only key downs report a repeat.
  EXPECT_EQ(event.keyRepeat, e.keyRepeat);
  EXPECT_EQ(event.doubleClick, e.doubleClick);
}

// Several messages share a kind: WM_DESTROY counts as a close, and the WM_SYSKEY messages as plain
// key events. Double clicks are told apart for the left button only; those of the right and middle
// buttons come out as kEventOther. The activation case with 0x10000 has a low word of zero, so it
// means deactivated although wParam is not zero.
INSTANTIATE_TEST_SUITE_P(
    Messages, MakePlatformEventTest,
    ::testing::Values(
        EventCase{"CloseIsKind0", WM_CLOSE, 0, 0, {.kind = kEventClose}},
        EventCase{"DestroyIsAlsoClose", WM_DESTROY, 0, 0, {.kind = kEventClose}},
        EventCase{"ShowWindowNonZeroIsShown", WM_SHOWWINDOW, 1, 0, {.kind = kEventShown}},
        EventCase{"ShowWindowZeroIsHidden", WM_SHOWWINDOW, 0, 0, {.kind = kEventHidden}},
        EventCase{"SizeSplitsLParamUnsigned", WM_SIZE, SIZE_RESTORED, MakeLParam(0xFFFF, 600),
                  {.kind = kEventResized, .width = 65535, .height = 600}},
        EventCase{"ActivateClickIsActivated", WM_ACTIVATE, WA_CLICKACTIVE, 0, {.kind = kEventActivated}},
        EventCase{"ActivateLooksAtLowWordOnly", WM_ACTIVATE, 0x10000, 0, {.kind = kEventDeactivated}},
        EventCase{"FirstKeyDownIsNoRepeat", WM_KEYDOWN, 0x7B, 0x00580001, {.kind = kEventKeyDown, .keyCode = 0x7B}},
        EventCase{"HeldSysKeyDownRepeats", WM_SYSKEYDOWN, 0x73, 0x203E0001 | kHeldKey,
                  {.kind = kEventKeyDown, .keyCode = 0x73, .keyRepeat = true}},
        EventCase{"KeyUpHasNoRepeatFlag", WM_KEYUP, 'A', 0xC01E0001, {.kind = kEventKeyUp, .keyCode = 'A'}},
        EventCase{"SysKeyUpIsKeyUp", WM_SYSKEYUP, 0x12, 0xC0380001, {.kind = kEventKeyUp, .keyCode = 0x12}},
        EventCase{"MoveCoordinatesAreSigned", WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(-5, 300),
                  {.kind = kEventPointerMove, .x = -5, .y = 300}},
        EventCase{"LeftDoubleClickIsButtonDownWithFlag", WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(10, 20),
                  {.kind = kEventButtonDown, .x = 10, .y = 20, .mouseButton = 1, .doubleClick = true}},
        EventCase{"RightDownIsButton2", WM_RBUTTONDOWN, MK_RBUTTON, MakeLParam(1, 2),
                  {.kind = kEventButtonDown, .x = 1, .y = 2, .mouseButton = 2}},
        EventCase{"MiddleDownIsButton3", WM_MBUTTONDOWN, MK_MBUTTON, MakeLParam(3, 4),
                  {.kind = kEventButtonDown, .x = 3, .y = 4, .mouseButton = 3}},
        EventCase{"LeftUpIsButton1", WM_LBUTTONUP, 0, MakeLParam(7, 8),
                  {.kind = kEventButtonUp, .x = 7, .y = 8, .mouseButton = 1}},
        EventCase{"MiddleUpIsButton3", WM_MBUTTONUP, 0, MakeLParam(9, 9),
                  {.kind = kEventButtonUp, .x = 9, .y = 9, .mouseButton = 3}},
        EventCase{"RightDoubleClickIsOther", WM_RBUTTONDBLCLK, MK_RBUTTON, MakeLParam(1, 1), {.kind = kEventOther}},
        EventCase{"MiddleDoubleClickIsOther", WM_MBUTTONDBLCLK, MK_MBUTTON, MakeLParam(1, 1), {.kind = kEventOther}},
        EventCase{"WheelDeltaIsSignedHighWord", WM_MOUSEWHEEL, uintptr_t{0xFF88} << 16, MakeLParam(1300, -20),
                  {.kind = kEventWheel, .x = 1300, .y = -20, .wheelDelta = -120}},
        EventCase{"CharCarriesTheCode", WM_CHAR, 0xE9, 1, {.kind = kEventCharacter, .charCode = 0xE9}},
        EventCase{"DeadCharIsOther", WM_DEADCHAR, '^', 1, {.kind = kEventOther}},
        EventCase{"TimerCarriesTheId", WM_TIMER, 1005, 0, {.kind = kEventTimer, .timerId = 1005}},
        EventCase{"SocketMessage1024IsConnection0", WM_USER, 0, MakeLParam(FD_CLOSE, 10054),
                  {.kind = kEventSocket, .connectionId = 0, .socketEvent = FD_CLOSE, .socketError = 10054}},
        EventCase{"ChatSocket1285IsConnection261", 1280 + 5, 0, MakeLParam(FD_READ, 0),
                  {.kind = kEventSocket, .connectionId = 261, .socketEvent = FD_READ}},
        EventCase{"LastChatSocketIsConnection511", 1535, 0, MakeLParam(FD_WRITE, 0),
                  {.kind = kEventSocket, .connectionId = 511, .socketEvent = FD_WRITE}},
        EventCase{"MessageBetweenSocketRangesIsOther", 1025, 0, 1, {.kind = kEventOther}},
        EventCase{"MessageAfterChatRangeIsOther", 1536, 0, 1, {.kind = kEventOther}},
        EventCase{"UnknownMessageIsOther", 0x7777, 5, 6, {.kind = kEventOther}}),
    qx::test::CaseName());

}  // namespace
}  // namespace qx::client::platform
