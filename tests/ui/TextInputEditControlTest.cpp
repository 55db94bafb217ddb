#include "ui/TextInputEditControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "platform/Clipboard.h"
#include "platform/MessageQueue.h"
#include "platform/NativeWindowTypes.h"
#include "platform/PlatformServices.h"
#include "platform/SdlEventTranslator.h"
#include "platform/ServiceShortcuts.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowDispatch.h"
#include "tests/support/TagWindowHandle.h"
#include "tests/support/TestCaseName.h"
#include "ui/NewUIManager.h"
#include "ui/TextInputBox.h"

namespace qx::ui {
namespace text_input_edit_test {
namespace {

using namespace qx::client;
using namespace qx::client::platform;
using qx::ui::CUITextInputBox;

// The parent needs no real window: the handle is made from this variable, which therefore has to
// be defined before kParent.
int g_parentTag = 0;
NativeWindowHandle const kParent = qx::test::TagWindowHandle(g_parentTag);

struct SentMessage {
  unsigned message;
  uintptr_t wParam;
  bool operator==(const SentMessage&) const = default;
};
struct SocialSend {
  int windowId;
  int message;
  bool operator==(const SocialSend&) const = default;
};

// The hooks are free functions with no fixture to write into, so their records live at namespace
// scope. SetUp resets them, or one test would see the messages of the one before.
std::vector<SentMessage> g_parentMessages;
std::vector<SocialSend> g_socialSends;
bool g_listMode = false;
// Counts the messages a box took when they came in through RecordingParentProc. Send calls the
// router directly and bypasses this count, so after a Send any count above 0 means that a box's
// own hand-over was routed a second time.
int g_parentRouted = 0;

// Stands in for the main window procedure, which offers every message to the
// text-edit controls before the game handles it.
intptr_t RecordingParentProc(NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  // Routing comes first and ends the call when a box took the message. Only what is left is
  // recorded, so g_parentMessages holds what the game itself would get to handle.
  intptr_t result = 0;
  if (RouteMessageToTextInput(window, message, wParam, lParam, result)) {
    ++g_parentRouted;
    return result;
  }
  g_parentMessages.push_back({message, wParam});
  return 0;
}

bool ListModeOn() { return g_listMode; }
void RecordSocialSend(int windowId, int message, int, int) { g_socialSends.push_back({windowId, message}); }

// Records the IME calls the boxes make.
class RecordingImeService final : public IImeService {
 public:
  void SaveStatusAndClose(NativeWindowHandle) override {}
  void RestoreStatus(NativeWindowHandle) override {}
  void CloseConversion(NativeWindowHandle) override {}
  void SuppressConversion(NativeWindowHandle, unsigned flags) override { suppressed.push_back(flags); }
  // The point is stored in a WindowSize as {x, y}, which lets a test compare it in one step.
  void SetCompositionPosition(NativeWindowHandle, int x, int y) override { positions.push_back({x, y}); }
  void SetCompositionWindow(NativeWindowHandle, int, int, int, int) override {}
  void SetConversionStatus(NativeWindowHandle, unsigned, unsigned) override {}
  void GetConversionStatus(NativeWindowHandle, unsigned& conversion, unsigned& sentence) override {
    conversion = sentence = 0;
  }
  int CompositionState(NativeWindowHandle) override { return 0; }

  std::vector<unsigned> suppressed;
  std::vector<WindowSize> positions;
};

class TextInputEditControlTest : public ::testing::Test {
 protected:
  // With both scales at 1 the pixel positions a test expects equal the ones it set. Scales and
  // hooks are shared by the whole program, so the old values are saved here for TearDown.
  void SetUp() override {
    savedScale_[0] = UiScaleX;
    savedScale_[1] = UiScaleY;
    UiScaleX = UiScaleY = 1.0f;
    g_parentMessages.clear();
    g_socialSends.clear();
    g_listMode = false;
    g_parentRouted = 0;
    savedHooks_ = GetTextInputEditHooks();
    TextInputEditHooks hooks;
    hooks.parentProcedure = &RecordingParentProc;
    hooks.friendListModeOn = &ListModeOn;
    hooks.sendToSocialWindow = &RecordSocialSend;
    SetTextInputEditHooks(hooks);
    SetClipboard(&clipboard_);
    MainMessageQueue().Clear();
    ResetInput();
  }

  // The clipboard is a member of the fixture, so the global pointer to it is dropped before the
  // fixture dies. Clearing the queue keeps posted selections from reaching the next test.
  void TearDown() override {
    MainMessageQueue().Clear();
    SetClipboard(nullptr);
    SetTextInputEditHooks(savedHooks_);
    ResetInput();
    UiScaleX = savedScale_[0];
    UiScaleY = savedScale_[1];
  }

  // A shown box on the parent.
  static void Open(CUITextInputBox& box, int maxLength = 50, int password = 0) {
    box.Init(kParent, 200, 20, maxLength, password);
    box.SetState(0);
  }

  // A message as the main window gets it while a box has the focus.
  static intptr_t Send(unsigned message, uintptr_t wParam, intptr_t lParam = 0) {
    // Starts at -1 so that a returned 0 can only have been written by the routed call; a message
    // nobody answers leaves the -1.
    intptr_t result = -1;
    RouteMessageToTextInput(kParent, message, wParam, lParam, result);
    return result;
  }
  static void Type(std::u16string_view text) {
    // Sends one WM_CHAR per UTF-16 unit, so a character outside the basic plane would arrive as
    // two messages.
    for (const char16_t c : text) Send(WM_CHAR, c);
  }
  // Runs the posted messages (selections) through the platform's dispatch, as
  // the message loop does.
  static void DrainQueue() {
    // Runs until the queue is empty, so messages posted while another one is dispatched are
    // handled in the same call.
    WindowMessage posted;
    while (MainMessageQueue().Take(posted)) DispatchWindowMessage(posted);
  }
  static std::u16string TextOf(const CUITextInputBox& box) {
    char16_t buffer[256];
    box.GetTextW(buffer, 256);
    return buffer;
  }
  // Dereferences the native control without a check: use it only on a box that Open has created.
  static TextEditModel& ModelOf(const CUITextInputBox& box) { return *box.GetNativeControl()->EditModel(); }

  MemoryClipboard clipboard_;
  TextInputEditHooks savedHooks_;
  float savedScale_[2] = {};
};

// ---- Tab --------------------------------------------------------------------------

struct TabCase {
  std::string name;
  bool hasNext;
  int nextState;
  // The id given to SetParentWindowId; 0 stands for a box that belongs to no chat room.
  int chatRoom;
  bool focusMoves;
  bool tabReachesGame;
};

class TextInputTabTest : public TextInputEditControlTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TextInputTabTest, TabMovesOnlyToANextBoxInStateZero) {
  const TabCase& c = GetParam();
  CUITextInputBox first;
  CUITextInputBox next;
  Open(first);
  Open(next);
  // Three characters give the later selection check a visible range, 0 to 3. The state is set
  // after Open, which would otherwise put the box back to state 0.
  next.SetTextW(u"abc");
  next.SetState(c.nextState);
  if (c.hasNext) first.SetTabTarget(&next);
  first.SetParentWindowId(c.chatRoom);
  first.GiveFocus(false);
  // Any value but 0 would do: the check below must be able to tell a restarted blink counter from
  // one that was never touched.
  next.SetBlinkCounter(17);

  Send(WM_CHAR, '\t');
  // The focus moves while Tab is handled, but the selection of the next box is posted and needs
  // this run to take effect.
  DrainQueue();

  EXPECT_EQ(next.HaveFocus(), c.focusMoves);
  EXPECT_EQ(first.HaveFocus(), !c.focusMoves);
  // The emptiness test comes first because back() on an empty vector is undefined.
  const bool tabSent = !g_parentMessages.empty() && g_parentMessages.back() == SentMessage{WM_CHAR, '\t'};
  EXPECT_EQ(tabSent, c.tabReachesGame);
  EXPECT_EQ(g_parentRouted, 0) << "what the box hands to the game is not routed back into it";
  EXPECT_EQ(TextOf(first), u"") << "Tab never enters the text";
  if (c.focusMoves) {
    EXPECT_EQ(next.GetBlinkCounter(), 0);
    EXPECT_EQ(ModelOf(next).SelectionStart(), 0u);
    EXPECT_EQ(ModelOf(next).SelectionEnd(), 3u) << "the next box gets its text selected";
  }
}

// The rows fix an order of precedence. A next box in state 0 wins, even for a chat room box;
// without one, the chat room box swallows Tab and other boxes pass it to the game. States 2 and 3
// count as having no next box.
INSTANTIATE_TEST_SUITE_P(
    Tab, TextInputTabTest,
    ::testing::Values(TabCase{"NextBoxInStateZeroTakesTheFocus", true, 0, 0, true, false},
                      TabCase{"HiddenNextBoxLeavesTheFocusAndTabGoesToTheGame", true, 3, 0, false, true},
                      TabCase{"DraggingNextBoxLeavesTheFocus", true, 2, 0, false, true},
                      TabCase{"NoNextBoxTabGoesToTheGame", false, 0, 0, false, true},
                      TabCase{"ChatRoomBoxKeepsTabToItself", false, 0, 5, false, false},
                      TabCase{"ChatRoomBoxStillMovesToItsNextBox", true, 0, 5, true, false}),
    qx::test::CaseName());

// ---- Enter ------------------------------------------------------------------------------

struct EnterCase {
  std::string name;
  int multiLine;
  // Keeps Enter from leaving the box. In a single-line box the key then has no effect at all:
  // nothing is sent and no line break is inserted.
  int submitBlocked;
  bool listMode;
  int chatRoom;
  bool enterReachesGame;
  bool sentToChatRoom;
  std::u16string text;
};

class TextInputEnterTest : public TextInputEditControlTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(TextInputEnterTest, EnterSubmitsOrStaysInTheBox) {
  const EnterCase& c = GetParam();
  CUITextInputBox box;
  box.SetOption(c.multiLine);
  Open(box);
  box.SetSubmitBlocked(c.submitBlocked);
  box.SetParentWindowId(c.chatRoom);
  g_listMode = c.listMode;
  box.GiveFocus(false);

  // Enter arrives as the character '\r' behind the two letters, the form in which WM_CHAR delivers
  // it.
  Type(u"hi\r");

  const bool enterSent = !g_parentMessages.empty() && g_parentMessages.back() == SentMessage{WM_CHAR, '\r'};
  EXPECT_EQ(enterSent, c.enterReachesGame);
  // The window id in the record must be the one set with SetParentWindowId, which shows that the
  // line went to the box's own room.
  const bool sentToRoom = !g_socialSends.empty() && g_socialSends.back() == SocialSend{c.chatRoom, 7};
  EXPECT_EQ(sentToRoom, c.sentToChatRoom);
  EXPECT_EQ(TextOf(box), c.text);
  EXPECT_TRUE(box.HaveFocus());
}

// List mode outranks the chat room: the last row has room 9 and still sends nothing. In the
// multi-line row the single '\r' typed is stored as the two units "\r\n", so the text grows from 2
// to 4.
INSTANTIATE_TEST_SUITE_P(
    Enter, TextInputEnterTest,
    ::testing::Values(EnterCase{"PlainBoxHandsEnterToTheGame", 0, 0, false, 0, true, false, u"hi"},
                      EnterCase{"ChatRoomBoxSendsTheLineToTheRoomNotTheGame", 0, 0, false, 9, false, true, u"hi"},
                      EnterCase{"SubmitBlockedSingleLineKeepsEnterAndInsertsNothing", 0, 1, false, 0, false, false,
                                u"hi"},
                      EnterCase{"MultiLineBoxTakesEnterAsLineBreak", 1, 0, false, 0, false, false, u"hi\r\n"},
                      EnterCase{"FriendListModeKeepsEnterInTheBox", 0, 0, true, 9, false, false, u"hi"}),
    qx::test::CaseName());

TEST_F(TextInputEditControlTest, EnterCommitsTheNumberBeforeTheGameSeesIt) {
  CUITextInputBox box;
  Open(box);
  box.SetOptionFlags(qx::ui::kTextBoxDigitsOnly | qx::ui::kTextBoxSigned);
  box.GiveFocus(false);
  Type(u"-5");
  // Stops here if the minus was refused: with "5" in the box the commit would have nothing below
  // zero to raise.
  ASSERT_EQ(TextOf(box), u"-5");
  Send(WM_CHAR, '\r');
  // The commit raises -5 to the lower end of the range, 0, and Enter is still handed on
  // afterwards, so the game reads a number already in range.
  EXPECT_EQ(TextOf(box), u"0");
  ASSERT_FALSE(g_parentMessages.empty());
  EXPECT_EQ(g_parentMessages.back(), (SentMessage{WM_CHAR, '\r'}));
}

// ---- Numeric commit -------------------------------------------------------------------------

struct CommitCase {
  std::string name;
  // 0x01 is the digits-only bit and 0x20 the sign bit; 0x21 joins both, and only that pair brings
  // the range 0 to 2147483647.
  unsigned flags;
  std::u16string text;
  std::u16string expected;
};

class TextInputCommitTest : public TextInputEditControlTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(TextInputCommitTest, FocusLossClampsASignedNumber) {
  const CommitCase& c = GetParam();
  CUITextInputBox box;
  Open(box);
  box.SetOptionFlags(c.flags);
  // Text set by the program is not filtered as typed text is. This is how "x" gets into a digits
  // box: had it been dropped, the box would be empty and stay empty, not turn into "0".
  box.SetTextW(c.text.c_str());
  box.GiveFocus(false);
  box.SetState(qx::ui::kTextBoxStateHidden);  // hiding hands the focus back: focus lost
  EXPECT_FALSE(box.HaveFocus());
  EXPECT_EQ(TextOf(box), c.expected);
}

// The upper end is the largest signed 32-bit number. The third row has 23 digits, more than 64
// bits can hold, and must end at the same maximum instead of wrapping round. An empty text and a
// lone minus stay, since neither is a number yet, while "007" is rewritten as "7" although its
// value is in range.
INSTANTIATE_TEST_SUITE_P(
    Commit, TextInputCommitTest,
    ::testing::Values(CommitCase{"NegativeRaisedToZero", 0x21, u"-5", u"0"},
                      CommitCase{"AboveRangeLoweredToMaximum", 0x21, u"99999999999", u"2147483647"},
                      CommitCase{"BeyondSixtyFourBitsSaturates", 0x21, u"99999999999999999999999", u"2147483647"},
                      CommitCase{"MaximumStays", 0x21, u"2147483647", u"2147483647"},
                      CommitCase{"LeadingZerosRewritten", 0x21, u"007", u"7"},
                      CommitCase{"LoneMinusLeftAlone", 0x21, u"-", u"-"},
                      CommitCase{"EmptyLeftAlone", 0x21, u"", u""},
                      CommitCase{"TextWithoutDigitsBecomesZero", 0x21, u"x", u"0"},
                      CommitCase{"DigitsOnlyWithoutSignHasNoRange", 0x01, u"-5", u"-5"},
                      CommitCase{"SignWithoutDigitsOnlyHasNoRange", 0x20, u"99999999999", u"99999999999"}),
    qx::test::CaseName());

// ---- Keys and characters --------------------------------------------------------------------

TEST_F(TextInputEditControlTest, KeysReachTheGameKeyStateAndEditTheText) {
  CUITextInputBox box;
  Open(box);
  box.GiveFocus(false);
  Type(u"abc");
  // A value other than 0, so that the restart by the arrow key can be seen.
  box.SetBlinkCounter(30);

  Send(WM_KEYDOWN, VK_LEFT);
  EXPECT_EQ(GetInputState().IsKeyDown(VK_LEFT), 1) << "keys typed into a box still drive the key table";
  EXPECT_EQ(box.GetBlinkCounter(), 0) << "an arrow press shows the caret again";
  Send(WM_KEYUP, VK_LEFT);
  // The Home message carries no sign of Shift, so the selection depends on this earlier press
  // being remembered. Left moved the caret from 3 to 2, and Shift+Home therefore selects 0 to 2,
  // the "ab" that X then replaces.
  Send(WM_KEYDOWN, VK_SHIFT);
  Send(WM_KEYDOWN, VK_HOME);
  EXPECT_EQ(ModelOf(box).SelectionStart(), 0u);
  EXPECT_EQ(ModelOf(box).SelectionEnd(), 2u) << "Shift+Home from before 'c'";
  Send(WM_KEYUP, VK_SHIFT);
  Type(u"X");
  EXPECT_EQ(TextOf(box), u"Xc");
  // Send would give -1 if nobody had answered, so 0 shows that the system key was taken by the
  // box.
  EXPECT_EQ(Send(WM_SYSKEYDOWN, VK_F4), 0);
  EXPECT_EQ(GetInputState().IsKeyDown(VK_F4), 1);
}

// The four control codes are swallowed, not handed on: the parent's record stays empty as well.
// The last letter shows folding in a plain box, where U+FF42 less 0xFEE0 is 0x62, the plain 'b'.
TEST_F(TextInputEditControlTest, EscapeAndReservedControlCodesNeverReachTheText) {
  CUITextInputBox box;
  Open(box);
  box.GiveFocus(false);
  Type(u"a");
  for (const char16_t c : {u'\x1B', u'\x19', u'\x1A', u'\x1C'}) Send(WM_CHAR, c);
  Type(u"\uFF42");  // full-width b, folded
  EXPECT_EQ(TextOf(box), u"ab");
  EXPECT_TRUE(g_parentMessages.empty());
}

// Traced with a limit of 4: typing leaves "1", because a digits box refuses the full-width 2 where
// a plain box would fold it. "9x" is refused as a whole; taking just its 9 would give "19". The
// second paste then has three places left and adds "987". The two pastes also cover both ways in,
// WM_PASTE and the control character.
TEST_F(TextInputEditControlTest, DigitsBoxFiltersTypedAndPastedText) {
  CUITextInputBox box;
  Open(box, 4);
  box.SetOptionFlags(qx::ui::kTextBoxDigitsOnly);
  box.GiveFocus(false);
  Type(u"1a\uFF12");
  clipboard_.WriteText(u"9x");
  Send(WM_PASTE, 0);
  clipboard_.WriteText(u"98765");
  Send(WM_CHAR, kCharPaste);
  EXPECT_EQ(TextOf(box), u"1987") << "'a', the full-width 2 and \"9x\" refused; the limit cuts the rest";
}

TEST_F(TextInputEditControlTest, PasswordBoxRefusesCopyAndCut) {
  CUITextInputBox box;
  Open(box, 9, 1);
  box.GiveFocus(true);
  Type(u"secret");
  // A known text other than the password, so that a copy or cut that slips through would show as a
  // change.
  clipboard_.WriteText(u"kept");
  Send(WM_KEYDOWN, VK_CONTROL);
  // Ctrl+A is pressed so that the copies and cuts below have text to work on; with nothing
  // selected their refusal would prove nothing.
  Send(WM_KEYDOWN, VK_A);
  Send(WM_KEYUP, VK_CONTROL);
  Send(WM_COPY, 0);
  Send(WM_CUT, 0);
  // The cut is tried a second time as a control character, since it can reach the box by that way
  // as well as by WM_CUT.
  Send(WM_CHAR, kCharCut);
  EXPECT_EQ(clipboard_.Text(), u"kept");
  EXPECT_EQ(TextOf(box), u"secret");
  EXPECT_EQ(ModelOf(box).DisplayText(), u"******");
}

TEST_F(TextInputEditControlTest, ImeMessagesPlaceTheCompositionAndKeepNumericBoxesAlphanumeric) {
  RecordingImeService ime;
  SetImeService(&ime);
  CUITextInputBox letters;
  CUITextInputBox digits;
  Open(letters);
  Open(digits);
  letters.SetPosition(40, 30);
  digits.SetOptionFlags(qx::ui::kTextBoxDigitsOnly);

  letters.GiveFocus(false);
  Send(WM_IME_NOTIFY, IMN_SETOPENSTATUS);
  EXPECT_TRUE(ime.suppressed.empty()) << "a box without the digit or letter option leaves the IME alone";
  ASSERT_FALSE(ime.positions.empty());
  // The fixture's scale of 1 makes the reported point equal to the position set above.
  EXPECT_EQ(ime.positions.back(), (WindowSize{40, 30})) << "composition at the box, no caret measure given";

  digits.GiveFocus(false);
  Send(WM_IME_NOTIFY, IMN_SETOPENSTATUS);
  // A different notification code: it must not add a second entry, so the list below still holds
  // just one.
  Send(WM_IME_NOTIFY, IMN_SETOPENSTATUS + 1);
  EXPECT_EQ(ime.suppressed, (std::vector<unsigned>{1}));
  // One message came from the letters box and two from the digits box. The IME messages are thus
  // handled by the box and passed on too.
  EXPECT_EQ(g_parentMessages.size(), 3u) << "the main window sees the IME messages too";
  // The service is a local of this test, so the global pointer to it is cleared before it goes.
  SetImeService(nullptr);
}

// ---- Focus and posted selection ----------------------------------------------------------------

// A focus asked while letters are already queued (a click on a panel's
// field, a Tab, handled in the message loop): the selection is posted, and
// the letters that reach the box after the focus work on it, none lost.
TEST_F(TextInputEditControlTest, LettersQueuedAheadOfAFocusSelectionWorkOnIt) {
  const struct {
    const char* name;
    bool selectAll;
    std::u16string queued;
    std::u16string result;
  } cases[] = {
      {"SelectAllThenLetters", true, u"gm", u"gm"},
      {"CaretAtTheEndThenLetters", false, u"gm", u"abcgm"},
      {"NothingTyped", true, u"", u"abc"},
  };
  for (const auto& c : cases) {
    CUITextInputBox box;
    Open(box);
    box.SetTextW(u"abc");
    // The letters go into the queue before the focus posts its selection. Handled strictly in
    // order, they would join "abc" and be selected with it. The expected "gm" needs the selection
    // to take effect first: 'g' replaces "abc" and 'm' follows.
    for (const char16_t letter : c.queued) PostWindowMessage(kParent, WM_CHAR, letter, 0);
    box.GiveFocus(c.selectAll);
    EXPECT_FALSE(ModelOf(box).HasSelection()) << c.name << ": posted, not applied at once";
    DrainQueue();
    EXPECT_EQ(TextOf(box), c.result) << c.name;
    // A selection is left only where all was selected and nothing typed, because the first letter
    // replaces it.
    EXPECT_EQ(ModelOf(box).HasSelection(), c.queued.empty() && c.selectAll) << c.name;
    EXPECT_EQ(ModelOf(box).Caret(), c.result.size()) << c.name;
  }

  // The selection still follows what was done to the box before the loop ran.
  CUITextInputBox box;
  Open(box);
  box.SetTextW(u"abc");
  box.GiveFocus(true);
  // The text changes between the request and its handling. An end fixed when the focus was given
  // would be 3; the expected 6 is the length of the text at the time the queue runs.
  box.SetTextW(u"longer");
  DrainQueue();
  EXPECT_EQ(ModelOf(box).SelectionEnd(), 6u);

  // Tab hands the focus on with letters typed behind it: they replace the next box's text.
  CUITextInputBox first, second;
  Open(first);
  Open(second);
  first.SetTabTarget(&second);
  second.SetTextW(u"old");
  first.GiveFocus(false);
  // Runs the first box's own posted work now, so that only the Tab below can cause a selection.
  DrainQueue();
  // All four characters are queued before the focus moves. Tab is handled by the first box, the
  // letters behind it must go to the second, and the selection Tab posts must overtake them, or
  // "old" would stay beside "new".
  for (const char16_t letter : std::u16string_view(u"\tnew")) PostWindowMessage(kParent, WM_CHAR, letter, 0);
  DrainQueue();
  EXPECT_TRUE(second.HaveFocus());
  EXPECT_EQ(TextOf(second), u"new");
  EXPECT_EQ(TextOf(first), u"");
}

TEST_F(TextInputEditControlTest, FocusIsReportedForTheEditHandleOnly) {
  CUITextInputBox box;
  Open(box);
  box.GiveFocus(false);
  EXPECT_TRUE(WindowHasKeyboardFocus(box.GetHandle()));
  EXPECT_EQ(TextInputEditControl::Focused(), box.GetNativeControl());

  box.SetState(qx::ui::kTextBoxStateHidden);
  EXPECT_FALSE(WindowHasKeyboardFocus(box.GetHandle()));
  // The router returns false when no box has the focus, and RecordingParentProc relies on that to
  // record the message.
  intptr_t result = 0;
  EXPECT_FALSE(RouteMessageToTextInput(kParent, WM_CHAR, 'a', 0, result)) << "no focused box: the game gets it";
}

TEST_F(TextInputEditControlTest, DestroyingTheFocusedBoxGivesTheFocusBack) {
  auto box = std::make_unique<CUITextInputBox>();
  Open(*box);
  box->SetTextW(u"abc");
  box->GiveFocus(true);
  // The handle is copied while the box lives, since it is needed afterwards to show that the
  // lookup no longer finds a control.
  NativeWindowHandle handle = box->GetHandle();
  box.reset();
  EXPECT_EQ(TextInputEditControl::Focused(), nullptr);
  EXPECT_EQ(TextInputEditControl::FromHandle(handle), nullptr);
  // SetUp emptied the queue, so the one thing that could be left is the selection posted by
  // GiveFocus(true). Left there, it would name a control that is gone.
  EXPECT_EQ(MainMessageQueue().Size(), 0u) << "the posted selection died with the field";
}

TEST_F(TextInputEditControlTest, BoxWithoutParentIsNotCreatedAndIgnoresState) {
  CUITextInputBox box;
  box.Init(nullptr, 200, 20, 50, 0);
  box.SetState(0);
  box.GiveFocus(true);
  EXPECT_FALSE(box.IsCreated());
  EXPECT_FALSE(box.HaveFocus());
  // TextOf passes an array it has not filled, so the empty result also depends on a box that was
  // not created still writing the terminator.
  EXPECT_EQ(TextOf(box), u"");
  TextInputEditControl control;
  // Only the parent is filled in, so the missing owner is what makes Create refuse.
  TextInputEditDesc desc;
  desc.parent = kParent;
  EXPECT_FALSE(control.Create(desc)) << "an owner is required";
}

TEST_F(TextInputEditControlTest, MirrorSurfaceHasPaddedRows) {
  CUITextInputBox box;
  Open(box);
  ASSERT_NE(box.MirrorPixels(), nullptr);
  void* context = nullptr;
  void* bitmap = nullptr;
  void* bits = nullptr;
  ITextInputEditControl& control = *box.GetNativeControl();
  // A width of 0 is refused with false and no surface, so the same three pointers can be used for
  // the next call.
  EXPECT_FALSE(control.CreateDibSurface(0, 10, context, bitmap, bits));
  ASSERT_TRUE(control.CreateDibSurface(5, 2, context, bitmap, bits));
  // 5 pixels x 3 bytes = 15, padded to 16 per row.
  const auto* pixels = static_cast<const uint8_t*>(bits);
  // Two rows of 16 bytes make 32, and 31 is the last index. Rows without padding would end at 29,
  // so this byte exists only because of the padding.
  EXPECT_EQ(pixels[31], 0);
  control.DestroyDibSurface(context, bitmap);
  control.DestroyDibSurface(context, bitmap);  // unknown handles are ignored
}

// ---- Synthetic SDL events ------------------------------------------------------------

// One step a player takes: text input (the UTF-8 text SDL sends) or a key
// press and release with modifiers.
struct SdlStep {
  // Decides the kind of step: Play sends text input when this is set and a key press with release
  // when it is null.
  const char* text = nullptr;
  SDL_Keycode key = SDLK_UNKNOWN;
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  Uint16 modifiers = KMOD_NONE;
};
SdlStep TextStep(const char* utf8) { return SdlStep{utf8}; }
SdlStep KeyStep(SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE) {
  return SdlStep{nullptr, key, scancode, modifiers};
}
const SdlStep kHome = KeyStep(SDLK_HOME, SDL_SCANCODE_HOME);
const SdlStep kBackspace = KeyStep(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
const SdlStep kEnter = KeyStep(SDLK_RETURN, SDL_SCANCODE_RETURN);
const SdlStep kTab = KeyStep(SDLK_TAB, SDL_SCANCODE_TAB);
const SdlStep kEscape = KeyStep(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
// The Ctrl modifier also makes Play send the press and release of the Ctrl key itself around the
// letter.
const SdlStep kSelectAll = KeyStep(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL);
const SdlStep kCopy = KeyStep(SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL);
const SdlStep kCut = KeyStep(SDLK_x, SDL_SCANCODE_X, KMOD_LCTRL);
const SdlStep kPaste = KeyStep(SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL);

struct SdlInputCase {
  std::string name;
  unsigned flags;
  int maxLength;
  int password;
  std::u16string clipboardBefore;
  std::vector<SdlStep> steps;
  std::u16string text;
  std::u16string clipboardAfter;
  // The two flags default to false, so a row names them only when Enter or Tab is part of what it
  // checks.
  bool enterReachesGame = false;
  bool tabMovesFocus = false;
};

class TextInputSdlTest : public TextInputEditControlTest, public ::testing::WithParamInterface<SdlInputCase> {
 protected:
  // The messages SDL's events become, as the main window receives them.
  static void Play(const SdlStep& step) {
    std::vector<SDL_Event> events;
    if (step.text != nullptr) {
      SDL_Event event{};
      event.type = SDL_TEXTINPUT;
      // The event holds its text in a fixed array; the copy is cut to that size and always
      // terminated, so a step's text has to be short.
      SDL_strlcpy(event.text.text, step.text, sizeof(event.text.text));
      events.push_back(event);
    } else {
      // Ctrl goes down before the key and up after it, as a keyboard sends them.
      const bool ctrl = (step.modifiers & KMOD_CTRL) != 0;
      const auto add = [&events](Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = scancode;
        event.key.keysym.mod = modifiers;
        events.push_back(event);
      };
      if (ctrl) add(SDL_KEYDOWN, SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL);
      add(SDL_KEYDOWN, step.key, step.scancode, step.modifiers);
      add(SDL_KEYUP, step.key, step.scancode, step.modifiers);
      // The modifier state is already empty here, because Ctrl counts as up once its release is
      // reported.
      if (ctrl) add(SDL_KEYUP, SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_NONE);
    }
    SdlEventContext context;
    context.window = kParent;
    // A new context and composition for every step, so no unfinished composition is carried from
    // one step to the next.
    ImeComposition composition;
    context.composition = &composition;
    for (const SDL_Event& e : events) {
      std::vector<WindowMessage> messages;
      TranslateSdlEvent(e, context, messages);
      // Enters through the parent procedure as the main loop would: it offers the message to the
      // focused box and records what the box leaves or hands back.
      for (const WindowMessage& m : messages) RecordingParentProc(kParent, m.message, m.wParam, m.lParam);
    }
    // The queue runs after every step, so a selection posted by Tab is in place before the next
    // step types.
    DrainQueue();
  }
};

TEST_P(TextInputSdlTest, KeysTextAndClipboardThroughSdlEvents) {
  const SdlInputCase& c = GetParam();
  CUITextInputBox box;
  CUITextInputBox next;
  Open(box, c.maxLength, c.password);
  Open(next);
  box.SetOptionFlags(c.flags);
  // The next box is linked in every row, so rows without Tab also show that nothing else moves the
  // focus.
  box.SetTabTarget(&next);
  clipboard_.WriteText(c.clipboardBefore);
  box.GiveFocus(false);
  for (const SdlStep& step : c.steps) Play(step);
  EXPECT_EQ(TextOf(box), c.text);
  EXPECT_EQ(clipboard_.Text(), c.clipboardAfter);
  // Searches the whole record rather than its end, since the key release follows Enter and other
  // messages may come behind it.
  const bool enterSent =
      std::find(g_parentMessages.begin(), g_parentMessages.end(), SentMessage{WM_CHAR, '\r'}) != g_parentMessages.end();
  EXPECT_EQ(enterSent, c.enterReachesGame);
  EXPECT_EQ(next.HaveFocus(), c.tabMovesFocus);
  if (c.password == 1) {
    EXPECT_EQ(ModelOf(box).DisplayText(), std::u16string(c.text.size(), u'*')) << "one star per character";
  }
}

// The escapes are UTF-8: EF BC 93 is the full-width 3, which the digits box drops, while the plain
// box folds such forms, with E3 80 80 becoming a blank. In the signed row "1-2" loses its minus,
// as it is not at the start, and gives "12"; after Home the first of the two minus signs is taken
// and the second refused, which leaves "-12".
INSTANTIATE_TEST_SUITE_P(
    Sdl, TextInputSdlTest,
    ::testing::Values(
        SdlInputCase{"DigitsOnlyDropsLettersAndFullWidthDigits", 0x01, 50, 0, u"", {TextStep("a1b2\xEF\xBC\x93")},
                     u"12", u""},
        SdlInputCase{"LettersBoxUpperCasesAndDropsTheRest", 0x02, 50, 0, u"", {TextStep("ab-c1 \xEF\xBD\x81")},
                     u"ABC1", u""},
        SdlInputCase{"RestrictedBoxDropsBlanks", 0x10, 50, 0, u"", {TextStep("a b!\xC3\xA9")}, u"ab!", u""},
        SdlInputCase{"FullWidthFormsArriveAsAscii", 0, 50, 0, u"",
                     {TextStep("\xEF\xBC\xA1\xEF\xBC\xA2\xE3\x80\x80\xEF\xBC\x91")}, u"AB 1", u""},
        SdlInputCase{"SignedBoxTakesOneMinusAtTheStart", 0x21, 50, 0, u"", {TextStep("1-2"), kHome, TextStep("--")},
                     u"-12", u""},
        SdlInputCase{"EnterAppliesTheRangeAndReachesTheGame", 0x21, 50, 0, u"", {TextStep("-12"), kEnter}, u"0", u"",
                     true},
        SdlInputCase{"EnterInAPlainBoxReachesTheGame", 0, 50, 0, u"", {TextStep("oi"), kEnter}, u"oi", u"", true},
        SdlInputCase{"TabMovesToTheNextBox", 0, 50, 0, u"", {TextStep("a"), kTab, TextStep("b")}, u"a", u"", false,
                     true},
        SdlInputCase{"TextLimitStopsTyping", 0, 3, 0, u"", {TextStep("abcdef")}, u"abc", u""},
        SdlInputCase{"BackspaceAndEscape", 0, 50, 0, u"", {TextStep("abc"), kBackspace, kEscape}, u"ab", u""},
        SdlInputCase{"CopyTakesTheSelection", 0, 50, 0, u"old", {TextStep("abc"), kSelectAll, kCopy}, u"abc", u"abc"},
        SdlInputCase{"CutEmptiesTheBox", 0, 50, 0, u"old", {TextStep("abc"), kSelectAll, kCut}, u"", u"abc"},
        SdlInputCase{"PasteInsertsTheClipboard", 0, 50, 0, u"xy", {TextStep("a"), kPaste}, u"axy", u"xy"},
        SdlInputCase{"DigitsBoxPastesOnlyDigitText", 0x01, 50, 0, u"12a", {TextStep("9"), kPaste}, u"9", u"12a"},
        SdlInputCase{"DigitsBoxPastesDigits", 0x01, 50, 0, u"12", {TextStep("9"), kPaste}, u"912", u"12"},
        SdlInputCase{"PasswordCopyLeavesTheClipboard", 0, 50, 1, u"old", {TextStep("abc"), kSelectAll, kCopy},
                     u"abc", u"old"},
        SdlInputCase{"PasswordCutLeavesTextAndClipboard", 0, 50, 1, u"old", {TextStep("abc"), kSelectAll, kCut},
                     u"abc", u"old"}),
    qx::test::CaseName());

}  // namespace
}  // namespace text_input_edit_test
}  // namespace qx::ui
