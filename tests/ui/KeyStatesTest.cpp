/*
 * Feeds key and mouse input to the client, advances the key state table with UpdateKeyStates and
 * checks what the table and its query functions then report. Input comes in as window messages, as
 * direct writes to the input state or through the InjectedKeyPress slot, and takes effect at the
 * next advance. The sequence cases follow one key over several advances, while the later tests
 * cover the limits of the queries, the clearing of latches and presses reported once. A separate
 * table of cases checks the edges of the mouse rectangle test, which does not use the key table.
 */
#include "ui/kit/KeyStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WindowMessages.h"
#include "tests/support/TagWindowHandle.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/KitTestSupport.h"

namespace qx::ui {
namespace keystates_test {

using kittest::KitFixture;

// Every message is fed with the handle made from this one variable, so presses and releases come
// from the same window.
int g_windowTag = 0;

// The window message a key or the left mouse button sends when it goes down or up.
void SendKey(int key, bool down) {
  using namespace client::platform;
  // The left button has a place in the key table but arrives by its own messages, with a position
  // in place of a key code. The position is fixed, as these tests look just at the button's state.
  if (key == kKeyLeftButton) {
    client::FeedInputMessage(qx::test::TagWindowHandle(g_windowTag), down ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, MakeLParam(10, 10));
  } else {
    client::FeedInputMessage(qx::test::TagWindowHandle(g_windowTag), down ? WM_KEYDOWN : WM_KEYUP, static_cast<uintptr_t>(key), 0);
  }
}

constexpr int kKey = 0x41;  // 'A'
constexpr int kEnter = 13;

// What happens before one advance of the table.
struct Frame {
  // Three values are needed because a held key sends nothing new: -1 feeds no message, so the key
  // stays down or up as the frames before left it.
  int down = -1;            // 1 press/hold, 0 release, -1 leave the key as it is
  bool tapBetween = false;  // pressed and released again before the advance
  int inject = 0;           // InjectedKeyPress
  bool enterChar = false;   // a carriage return reached the main window
  bool foreground = true;
  uint8_t expected = 0;     // the key's table state after the advance
  bool take = false;        // a window takes the key after the advance (writes "none")
};

// The rows are filled by position, in the order of Frame's fields, and a missing last value means
// the key is not taken. So {-1, false, kKey, false, true, 2} feeds no message, injects the key,
// stays in the foreground and expects a press.
struct SequenceCase {
  const char* name;
  int key;
  std::vector<Frame> frames;
};

// WithParamInterface adds the parameter without a second Test base class, which TestWithParam
// would bring in beside the one of KitFixture.
class KeySequenceTest : public KitFixture, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(KeySequenceTest, AdvancesThroughTheStates) {
  const SequenceCase& c = GetParam();
  for (size_t i = 0; i < c.frames.size(); ++i) {
    const Frame& f = c.frames[i];
    // Set in each frame, so the background lasts just as long as the rows say. In the background
    // case the release arrives while the table is frozen at 2, and the first advance in the
    // foreground turns it into 1.
    Window().foreground = f.foreground;
    // Both messages come before the advance, so the key is already up when the table looks at it.
    // The press must be remembered to give 2 now and 1 in the next frame.
    if (f.tapBetween) {
      SendKey(c.key, true);
      SendKey(c.key, false);
    }
    if (f.down >= 0) SendKey(c.key, f.down == 1);
    // Written only when the row injects something, as the advance empties the slot by itself.
    if (f.inject != 0) InjectedKeyPress = f.inject;
    // Enter counts as pressed only if its carriage return came too. Held down without it, the key
    // stays at 0, and an injected Enter is cancelled as well. The advance clears the flag, so a
    // row sets it just for its own frame.
    if (f.enterChar) client::EnterCharArrived = true;
    UpdateKeyStates();
    EXPECT_EQ(GetKeyStateTable()[static_cast<size_t>(c.key)], f.expected) << "frame " << i;
    // Taken after the check, so the expected value of this row is the state the window saw. The
    // effect shows from the next row on: a key still held stays at 0 until it is released and
    // pressed again.
    if (f.take) GetKeyStateTable()[static_cast<size_t>(c.key)] = kKeyNone;
  }
}

// Key states: 0 none, 1 release, 2 press, 3 repeat.
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeySequenceTest,
    ::testing::Values(
        SequenceCase{"HeldKeyGoesPressRepeatReleaseNone",
                     kKey,
                     {{1, false, 0, false, true, 2},
                      {-1, false, 0, false, true, 3},
                      {-1, false, 0, false, true, 3},
                      {0, false, 0, false, true, 1},
                      {-1, false, 0, false, true, 0}}},
        SequenceCase{"LeftButtonClickIsPressRepeatRelease",
                     kKeyLeftButton,
                     {{1, false, 0, false, true, 2}, {-1, false, 0, false, true, 3}, {0, false, 0, false, true, 1}}},
        SequenceCase{"LeftButtonTapBetweenFrames",
                     kKeyLeftButton,
                     {{-1, true, 0, false, true, 2}, {-1, false, 0, false, true, 1}}},
        SequenceCase{"TapBetweenFramesGivesOnePressThenOneRelease",
                     kKey,
                     {{-1, true, 0, false, true, 2}, {-1, false, 0, false, true, 1}, {-1, false, 0, false, true, 0}}},
        SequenceCase{"PressRightAfterReleaseGoesBackToPress",
                     kKey,
                     {{1, false, 0, false, true, 2}, {0, false, 0, false, true, 1}, {1, false, 0, false, true, 2}}},
        SequenceCase{"InjectedKeyThatIsHeldReadsPressThenRepeat",
                     kKey,
                     {{1, false, 0, false, true, 2},
                      {-1, false, 0, false, true, 3},
                      {-1, false, kKey, false, true, 2},
                      {-1, false, 0, false, true, 3}}},
        SequenceCase{"InjectedKeyAloneIsOneFramePress",
                     kKey,
                     {{-1, false, kKey, false, true, 2}, {-1, false, 0, false, true, 1}}},
        SequenceCase{"BackgroundFreezesTheTableAndKeepsTheLatch",
                     kKey,
                     {{1, false, 0, false, true, 2},
                      {0, false, 0, false, false, 2},
                      {-1, false, 0, false, false, 2},
                      {-1, false, 0, false, true, 1},
                      {-1, false, 0, false, true, 0}}},
        SequenceCase{"EnterHeldWhileTextFieldTakesItsCharactersStaysNone",
                     kEnter,
                     {{1, false, 0, false, true, 0}, {-1, false, 0, false, true, 0}, {-1, false, 0, false, true, 0}}},
        SequenceCase{"EnterWithItsCarriageReturnPressesThenRepeats",
                     kEnter,
                     {{1, false, 0, true, true, 2}, {-1, false, 0, false, true, 3}, {0, false, 0, false, true, 1}}},
        SequenceCase{"InjectedEnterWithoutCarriageReturnIsCancelled",
                     kEnter,
                     {{-1, false, kEnter, false, true, 0}}},
        // A key a window took in its press frame is that window's until it
        // is let go: held on, it presses nothing again (one press, one action).
        SequenceCase{"KeyTakenInItsPressFrameStaysTakenWhileHeld",
                     kKey,
                     {{1, false, 0, false, true, 2, true},
                      {-1, false, 0, false, true, 0},
                      {-1, false, 0, false, true, 0},
                      {0, false, 0, false, true, 0},
                      {1, false, 0, false, true, 2}}},
        SequenceCase{"KeyTakenWhileRepeatingStaysTakenWhileHeld",
                     kKey,
                     {{1, false, 0, false, true, 2}, {-1, false, 0, false, true, 3, true}, {-1, false, 0, false, true, 0},
                      {0, false, 0, false, true, 0}}},
        SequenceCase{"LeftButtonTakenInItsPressFrameStaysTakenWhileHeld",
                     kKeyLeftButton,
                     {{1, false, 0, false, true, 2, true}, {-1, false, 0, false, true, 0}, {0, false, 0, false, true, 0},
                      {1, false, 0, false, true, 2}}},
        SequenceCase{"EnterTakenWithItsCarriageReturnStaysTakenWhileHeld",
                     kEnter,
                     {{1, false, 0, true, true, 2, true}, {-1, false, 0, false, true, 0}, {-1, false, 0, true, true, 0},
                      {0, false, 0, false, true, 0}}}),
    test::CaseName());

using KeyTestsTest = KitFixture;

TEST_F(KeyTestsTest, BackgroundClientSeesNoKeyEvenWhenHeld) {
  client::GetInputState().SetKey(kKey, true);
  UpdateKeyStates();
  // The first advance gives press and the second repeat, the state the assertion needs before the
  // window goes to the background.
  UpdateKeyStates();
  ASSERT_TRUE(IsKeyRepeat(kKey));
  Window().foreground = false;
  EXPECT_FALSE(IsKeyRepeat(kKey));
  // In the background even the "none" query answers false, for a key never pressed too. Code must
  // therefore not take a false IsKeyNone as proof that a key is down.
  EXPECT_FALSE(IsKeyNone(kKey));
  EXPECT_FALSE(IsKeyNone(0x42));
}

TEST_F(KeyTestsTest, CodesOutsideTheTableReadAsNone) {
  // With the whole table at repeat, a code wrapped into range, such as 256 read as 0, would answer
  // "repeat" and fail the test.
  GetKeyStateTable().fill(kKeyRepeat);
  for (int code : {256, 1000, -1, 0x7FFFFFFF}) {
    EXPECT_TRUE(IsKeyNone(code)) << code;
    EXPECT_FALSE(IsKeyRepeat(code)) << code;
    EXPECT_FALSE(IsKeyPress(code)) << code;
    EXPECT_FALSE(IsKeyRelease(code)) << code;
  }
}

TEST_F(KeyTestsTest, InjectedValuesOutsideTheCodesAreDroppedAndTheSlotEmptied) {
  // 0 is the empty slot and 256 the first value above the key codes. The table is checked after
  // the loop, so a bad value that landed on some other key would be found.
  for (int value : {-5, 0, 256, 4096}) {
    InjectedKeyPress = value;
    UpdateKeyStates();
    EXPECT_EQ(InjectedKeyPress, 0);
  }
  for (uint8_t state : GetKeyStateTable()) EXPECT_EQ(state, kKeyNone);
}

TEST_F(KeyTestsTest, AdvanceClearsThePlatformLatchesAndTheEnterFlag) {
  client::InputState& input = client::GetInputState();
  input.SetKey(kKey, true);
  client::EnterCharArrived = true;
  UpdateKeyStates();
  // The key is still held, but its press latch was used up by the advance. If it stayed set, the
  // same press could be counted again in the next frame.
  EXPECT_EQ(input.WasKeyPressed(kKey), 0);
  EXPECT_FALSE(client::EnterCharArrived);
}

// The mouse buttons follow the button edges of the input state: two clicks
// that reached the window before one frame are two presses of the table, each
// in a frame of its own with its release in the next.
TEST_F(KeyTestsTest, TwoClicksBeforeOneFrameAreTwoPressesOfTheLeftButton) {
  // Even steps press and odd ones release, so four edges are waiting before the first advance.
  for (int edge = 0; edge < 4; ++edge) SendKey(kKeyLeftButton, edge % 2 == 0);
  std::string states;
  // Each advance takes one waiting edge, so four frames use up both clicks and the fifth finds
  // nothing left.
  for (int frame = 0; frame < 5; ++frame) {
    UpdateKeyStates();
    states += static_cast<char>('0' + GetKeyStateTable()[kKeyLeftButton]);
  }
  EXPECT_EQ(states, "21210") << "press, release, press, release, none";
}

// The ui flag chooses how the right edge is compared. With x 10.5 and width 20 it lies at 30.5:
// with the flag set it is cut to 30, so 29 is inside and 30 is not; without it 30.25 is still
// inside and 30.5 is not.
struct RectCase {
  const char* name;
  float x, y, w, h;
  bool ui;
  float mouseX, mouseY;
  bool inside;
};

class MouseRectTest : public KitFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(MouseRectTest, ChecksTheEdges) {
  const RectCase& c = GetParam();
  MoveMouse(c.mouseX, c.mouseY);
  EXPECT_EQ(CheckMouseIn(c.x, c.y, c.w, c.h, c.ui), c.inside);
}

// The left edge is not cut in either mode, so a mouse at 10 is left of 10.5. In the negative
// height case the mouse at 4 lies between 2 and 5, the rectangle's two ends, and still counts as
// outside.
INSTANTIATE_TEST_SUITE_P(
    Edges, MouseRectTest,
    ::testing::Values(RectCase{"LeftEdgeComparedAsFloat", 10.5f, 0, 20, 10, true, 10, 5, false},
                      RectCase{"RightEdgeTruncatedIncludes29", 10.5f, 0, 20, 10, true, 29, 5, true},
                      RectCase{"RightEdgeTruncatedExcludes30", 10.5f, 0, 20, 10, true, 30, 5, false},
                      RectCase{"TopEdgeInclusive", 0, 10, 20, 10, true, 5, 10, true},
                      RectCase{"BottomEdgeExclusive", 0, 10, 20, 10, true, 5, 20, false},
                      RectCase{"ZeroWidthNeverInside", 5, 5, 0, 10, true, 5, 6, false},
                      RectCase{"NegativeHeightNeverInside", 5, 5, 10, -3, true, 6, 4, false},
                      RectCase{"PixelsComparedAsFloats", 10.5f, 0, 20, 10, false, 30.25f, 5, true},
                      RectCase{"PixelsRightEdgeExclusive", 10.5f, 0, 20, 10, false, 30.5f, 5, false}),
    test::CaseName());

class PressedOnceTest : public KitFixture {};

TEST_F(PressedOnceTest, APressIsReportedOncePerFrameAndACallerThatSkipsFramesSeesTheNextOne) {
  SendKey(kKey, true);
  UpdateKeyStates();
  EXPECT_TRUE(IsKeyPressedOnce(kKey));
  EXPECT_FALSE(IsKeyPressedOnce(kKey)) << "a second call in the same frame";
  // Held: the repeat state is no press.
  UpdateKeyStates();
  EXPECT_FALSE(IsKeyPressedOnce(kKey));
  // Let go and pressed again while the caller did not ask: the new press is reported.
  SendKey(kKey, false);
  // The release passes without a query. The answer at the next press must not depend on the caller
  // having seen the key go up.
  UpdateKeyStates();
  SendKey(kKey, true);
  UpdateKeyStates();
  EXPECT_TRUE(IsKeyPressedOnce(kKey));
  // Released in a frame it asked nothing, pressed in the next: reported too.
  SendKey(kKey, false);
  UpdateKeyStates();
  // The second advance takes the key from release to none, so this press starts from 0, where the
  // one before started from 1.
  UpdateKeyStates();
  SendKey(kKey, true);
  UpdateKeyStates();
  EXPECT_TRUE(IsKeyPressedOnce(kKey));
  // Codes just outside the table on both sides get false.
  EXPECT_FALSE(IsKeyPressedOnce(-1));
  EXPECT_FALSE(IsKeyPressedOnce(256));
  SendKey(kKey, false);
  UpdateKeyStates();
}

}  // namespace keystates_test
}  // namespace qx::ui
