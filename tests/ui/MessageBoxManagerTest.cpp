// The message-box manager's dispatch, mouse state machine, keys and life
// cycle, against recording boxes and callbacks.
#include "ui/MessageBoxManager.h"

#include <gtest/gtest.h>

#include "assets/GlobalBitmap.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/KitPictureWriter.h"
#include "tools/writers/MessageBoxPictureWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "platform/ServiceShortcuts.h"
#include "ui/TextInputBox.h"

namespace qx::ui::msgboxtest {
namespace message_box_manager_test {

using Log = std::vector<std::string>;

class MessageBoxManagerTest : public MessageBoxFixture {};

TEST_F(MessageBoxManagerTest, WithNoBoxEverySlotLetsInputThroughAndPostsNothing) {
  CreateManager();
  EXPECT_TRUE(Manager().IsEmpty());
  EXPECT_TRUE(Manager().Render());
  EXPECT_TRUE(Manager().Update());
  EXPECT_TRUE(Manager().UpdateMouseEvent());
  EXPECT_TRUE(Manager().UpdateKeyEvent());
  EXPECT_EQ(Manager().QueuedCount(), 0u);
  EXPECT_FLOAT_EQ(Manager().GetLayerDepth(), 10.7f);
  EXPECT_FLOAT_EQ(Manager().GetKeyEventOrder(), 10.0f);
  EXPECT_EQ(windows.FindUIObj(kMessageBoxWindowId), &Manager());
}

TEST_F(MessageBoxManagerTest, CreateNeedsAWindowManagerAndReleaseUndoesItOnce) {
  EXPECT_FALSE(Manager().Create(nullptr));
  EXPECT_FALSE(Manager().IsCreated());
  EXPECT_EQ(Raise("early"), nullptr) << "no box list before Create";
  CreateManager();
  ASSERT_NE(Raise("a"), nullptr);
  Manager().PostMsg(Manager().GetTopBox(), 2);
  Manager().Release();
  EXPECT_FALSE(Manager().IsCreated());
  EXPECT_TRUE(Manager().IsEmpty());
  EXPECT_EQ(Manager().QueuedCount(), 0u);
  EXPECT_EQ(windows.FindUIObj(kMessageBoxWindowId), nullptr);
  Manager().Release();
  EXPECT_FALSE(Manager().IsCreated());
  CreateManager();
  EXPECT_TRUE(Manager().IsCreated()) << "Create may run again";
}

// The window system's teardown hides its windows, the box manager among
// them, before it releases the manager: made again, the manager draws and
// raises the next box over the windows.
TEST_F(MessageBoxManagerTest, MadeAgainAfterTheWindowsWereHiddenItRaisesTheNextBox) {
  CreateManager();
  windows.SetAllVisible(false);
  Manager().Release();
  CreateManager();
  RecordingBox* box = Raise("next");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(windows.RaisedWindow(), &Manager());
  windows.RenderRaised();
  EXPECT_EQ(box->renders, 1);
}

TEST_F(MessageBoxManagerTest, TheSampleFolderHoldsEveryBoxPictureAndReleaseGivesThemBack) {
  test::TempGameFolder folder;
  test::WriteKitPictures(folder.Path());
  test::WriteMessageBoxPictures(folder.Path());
  client::data::ClearPathCache();
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  CreateManager();
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  for (const MsgBoxPicture& picture : kMsgBoxPictures) EXPECT_NE(table.FindTexture(picture.index), nullptr) << picture.file;
  const assets::BitmapEntry* ok = table.FindTexture(kMsgBoxPictureOk);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->ImageHeight, 90) << "three 30-row frames";
  Manager().Release();
  for (const MsgBoxPicture& picture : kMsgBoxPictures) EXPECT_EQ(table.FindTexture(picture.index), nullptr) << picture.file;
  ClientLogClose();
  EXPECT_EQ(folder.ReadText("QxError.log").find("LoadBitmap Failed"), std::string::npos);
}

// Each case raises boxes, binds callbacks, posts events and runs frames; the
// log of callback calls and what stays open are checked.
struct DispatchCase {
  std::string name;
  void (*script)(MessageBoxFixture& fixture, RecordingBox* first, RecordingBox* second);
  int frames;
  Log expectedCalls;
  std::vector<std::string> expectedOpen;
};

class DispatchTest : public MessageBoxManagerTest, public ::testing::WithParamInterface<DispatchCase> {
 public:
  void Run(const DispatchCase& c) {
    CreateManager();
    RecordingBox* first = Raise("first");
    RecordingBox* second = Raise("second");
    c.script(*this, first, second);
    for (int i = 0; i < c.frames; ++i) Manager().Update();
    std::vector<std::string> open;
    for (CNewUIMessageBoxBase* box : Manager().OpenBoxes()) open.push_back(NameOf(box));
    EXPECT_EQ(CallbackLog(), c.expectedCalls);
    EXPECT_EQ(open, c.expectedOpen);
  }
};

TEST_P(DispatchTest, DeliversOnlyTheTopBoxsEvents) { Run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchTest,
    ::testing::Values(
        // Event 4 posts OK and stops; OK posts the close and stops; the close
        // has no callback and deletes the box, all in three frames.
        DispatchCase{"ClickThenButtonThenCloseTakesThreeFrames",
                     [](MessageBoxFixture&, RecordingBox* first, RecordingBox*) {
                       first->AddCallback(RecordAndAnswer<1, kMsgBoxEventOk>, kMsgBoxEventLeftClick);
                       first->AddCallback(RecordAndAnswer<1, kMsgBoxEventClose>, kMsgBoxEventOk);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(first, kMsgBoxEventLeftClick);
                     },
                     2,
                     {"first:1/3841", "first:1/1"},
                     {"first", "second"}},
        DispatchCase{"TheThirdFrameClosesIt",
                     [](MessageBoxFixture&, RecordingBox* first, RecordingBox*) {
                       first->AddCallback(RecordAndAnswer<1, kMsgBoxEventOk>, kMsgBoxEventLeftClick);
                       first->AddCallback(RecordAndAnswer<1, kMsgBoxEventClose>, kMsgBoxEventOk);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(first, kMsgBoxEventLeftClick);
                     },
                     3,
                     {"first:1/3841", "first:1/1"},
                     {"second"}},
        // Result 3 flushes the queue, the close it has just posted too.
        DispatchCase{"FlushDiscardsAJustPostedClose",
                     [](MessageBoxFixture&, RecordingBox* first, RecordingBox*) {
                       first->AddCallback(RecordAndAnswer<3, kMsgBoxEventClose>, kMsgBoxEventOk);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(first, kMsgBoxEventOk);
                     },
                     3,
                     {"first:3/1"},
                     {"first", "second"}},
        // Result 0 goes on: what the callback posted runs in the same frame.
        DispatchCase{"GoOnDispatchesPostedEventsInTheSameFrame",
                     [](MessageBoxFixture&, RecordingBox* first, RecordingBox*) {
                       first->AddCallback(RecordAndAnswer<0, kMsgBoxEventOk>, kMsgBoxEventEnter);
                       first->AddCallback(RecordAndAnswer<0>, kMsgBoxEventOk);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(first, kMsgBoxEventEnter);
                     },
                     1,
                     {"first:0/3841", "first:0/0"},
                     {"first", "second"}},
        DispatchCase{"EventsOfABoxNotOnTopAreDropped",
                     [](MessageBoxFixture&, RecordingBox*, RecordingBox* second) {
                       second->AddCallback(RecordAndAnswer<0>, kMsgBoxEventOk);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(second, kMsgBoxEventOk);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(second, kMsgBoxEventClose);
                     },
                     2,
                     {},
                     {"first", "second"}},
        // Closing the top box empties the queue, the next box's events too.
        DispatchCase{"ClosingTheTopBoxDiscardsTheNextBoxsEvents",
                     [](MessageBoxFixture&, RecordingBox* first, RecordingBox* second) {
                       second->AddCallback(RecordAndAnswer<0>, kMsgBoxEventOk);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(first, kMsgBoxEventClose);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(second, kMsgBoxEventOk);
                     },
                     2,
                     {},
                     {"second"}},
        DispatchCase{"EventsOfAPoppedBoxNeverReachTheNextBox",
                     [](MessageBoxFixture&, RecordingBox* first, RecordingBox* second) {
                       first->AddCallback(RecordAndAnswer<0>, kMsgBoxEventOk);
                       second->AddCallback(RecordAndAnswer<0>, kMsgBoxEventOk);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(first, kMsgBoxEventOk);
                       CNewUIMessageBoxMng::GetInstance().PopMsgBox();
                       CNewUIMessageBoxMng::GetInstance().PostMsg(second, kMsgBoxEventOk);
                     },
                     1,
                     {"second:0/0"},
                     {"second"}},
        DispatchCase{"DeleteAllLeavesNothingToDeliver",
                     [](MessageBoxFixture&, RecordingBox* first, RecordingBox*) {
                       first->AddCallback(RecordAndAnswer<0>, kMsgBoxEventOk);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(first, kMsgBoxEventOk);
                       CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
                     },
                     1,
                     {},
                     {}},
        // A callback for the close event that goes on still lets it close.
        DispatchCase{"ACloseCallbackThatGoesOnStillCloses",
                     [](MessageBoxFixture&, RecordingBox* first, RecordingBox*) {
                       first->AddCallback(RecordAndAnswer<0>, kMsgBoxEventClose);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(first, kMsgBoxEventClose);
                     },
                     1,
                     {"first:0/0"},
                     {"second"}},
        // Once a box has asked to close it gives no further answer: the
        // Enter queued behind Esc is dropped before the close.
        DispatchCase{"EscAndEnterInOneFrameAnswerOnce",
                     [](MessageBoxFixture&, RecordingBox* first, RecordingBox*) {
                       first->AddCallback(RecordAndAnswer<1, kMsgBoxEventClose>, kMsgBoxEventEscape);
                       first->AddCallback(RecordAndAnswer<1, kMsgBoxEventOk>, kMsgBoxEventEnter);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(first, kMsgBoxEventEscape);
                       CNewUIMessageBoxMng::GetInstance().PostMsg(first, kMsgBoxEventEnter);
                     },
                     3,
                     {"first:1/1"},
                     {"second"}}),
    test::CaseName());

TEST_F(MessageBoxManagerTest, PayloadIsCopiedWholeAndReadFromItsStart) {
  CreateManager();
  RecordingBox* box = Raise("box");
  box->AddCallback(RecordAndAnswer<0>, kMsgBoxEventOk);
  sprig::xstreambuf payload;
  payload.Write("abcd", 4);
  Manager().PostMsg(box, kMsgBoxEventOk, payload);
  payload.Write("zz", 2);
  Manager().Update();
  EXPECT_EQ(CallbackLog(), Log{"box:0/0+abcd"});
}

TEST_F(MessageBoxManagerTest, OnlyTheOldestBoxIsDrawnAndUpdated) {
  CreateManager();
  RecordingBox* first = Raise("first");
  RecordingBox* second = Raise("second");
  first->updateResult = false;
  EXPECT_FALSE(Manager().Update()) << "the top box's update result is the manager's";
  Manager().Render();
  EXPECT_EQ(first->renders, 1);
  EXPECT_EQ(second->renders, 0);
  EXPECT_EQ(second->updates, 0);
  Manager().PopMsgBox();
  Manager().Render();
  EXPECT_EQ(second->renders, 1);
}

// ---- Mouse ---------------------------------------------------------------------------------------

// A frame of the buttons the manager reads: held (from the press to the
// release), released in that frame, and pressed in that frame.
struct MouseStep {
  bool inside;
  uint8_t leftHeld, leftReleased, rightHeld, rightReleased;
  int expectedEvent;  // 0 = none
  int expectedState;
  bool expectedResult;
  uint8_t leftPressed = 0, rightPressed = 0;
};
struct MouseCase {
  std::string name;
  int startState;
  bool passThrough;
  std::vector<MouseStep> steps;
};

class MouseTest : public MessageBoxManagerTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseTest, StateMachineFollowsTheTopBox) {
  const MouseCase& c = GetParam();
  CreateManager();
  RecordingBox* box = Raise("box");
  box->Create(0, 0, 200, 100, 3.0f);  // centred at (412, 308) on 1024 x 768
  box->SetMousePassThrough(c.passThrough);
  int step = 0;
  for (const MouseStep& s : c.steps) {
    MoveMouse(s.inside ? 450.0f : 10.0f, s.inside ? 350.0f : 10.0f);
    client::LeftButtonDown = s.leftHeld;
    client::LeftButtonReleased = s.leftReleased;
    client::RightButtonDown = s.rightHeld;
    client::RightButtonReleased = s.rightReleased;
    client::LeftButtonPressed = s.leftPressed;
    client::RightButtonPressed = s.rightPressed;
    const size_t before = Manager().QueuedCount();
    EXPECT_EQ(Manager().UpdateMouseEvent(), s.expectedResult) << "step " << step;
    EXPECT_EQ(Manager().MouseState(), s.expectedState) << "step " << step;
    if (s.expectedEvent == 0) {
      EXPECT_EQ(Manager().QueuedCount(), before) << "step " << step;
    } else {
      box->AddCallback(RecordAndAnswer<0>, static_cast<uint32_t>(s.expectedEvent));
      CallbackLog().clear();
      Manager().Update();
      EXPECT_EQ(CallbackLog(), Log{"box:0/0"}) << "step " << step << " event " << s.expectedEvent;
      box->RemoveCallback(static_cast<uint32_t>(s.expectedEvent));
    }
    ++step;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MouseTest,
    ::testing::Values(
        MouseCase{"EnterPressReleaseIsAClick",
                  0,
                  false,
                  {{true, 0, 0, 0, 0, 2, 1, false}, {true, 1, 0, 0, 0, 3, 2, false}, {true, 0, 1, 0, 0, 4, 0, false}}},
        MouseCase{"ReleaseOutsideAfterAPressGivesNoClick",
                  0,
                  false,
                  {{true, 0, 0, 0, 0, 2, 1, false}, {true, 1, 0, 0, 0, 3, 2, false}, {false, 0, 1, 0, 0, 0, 0, false}}},
        MouseCase{"APressThatBeganOutsideNeverClicks",
                  0,
                  false,
                  {{false, 1, 0, 0, 0, 0, 0, false}, {true, 1, 0, 0, 0, 0, 0, false}, {true, 0, 1, 0, 0, 2, 1, false}}},
        // The pointer reaches the box in the frame that takes the press:
        // the press is judged where it happened, and the release clicks.
        MouseCase{"APressArrivingWithThePointerIsAClick",
                  0,
                  false,
                  {{false, 0, 0, 0, 0, 0, 0, false},
                   {true, 1, 0, 0, 0, 3, 2, false, 1, 0},
                   {true, 0, 1, 0, 0, 4, 0, false}}},
        MouseCase{"ARightPressArrivingWithThePointerIsARightClick",
                  0,
                  false,
                  {{false, 0, 0, 0, 0, 0, 0, false},
                   {true, 0, 0, 1, 0, 5, 3, false, 0, 1},
                   {true, 0, 0, 0, 1, 6, 0, false}}},
        MouseCase{"RightPressAndReleaseOnTheBox",
                  0,
                  false,
                  {{true, 0, 0, 0, 0, 2, 1, false}, {true, 0, 0, 1, 0, 5, 3, false}, {true, 0, 0, 0, 1, 6, 0, false}}},
        MouseCase{"LeavingTheBoxGoesBackToOutside", 0, false, {{true, 0, 0, 0, 0, 2, 1, false}, {false, 0, 0, 0, 0, 0, 0, false}}},
        // A held button whose release flag is already set is a lost release.
        MouseCase{"HeldWithAReleaseFlagResets",
                  0,
                  false,
                  {{true, 0, 0, 0, 0, 2, 1, false}, {true, 1, 0, 0, 0, 3, 2, false}, {true, 1, 1, 0, 0, 0, 0, false}}},
        // A pass-through box lets hovering and outside input through but
        // still takes presses and clicks on itself.
        MouseCase{"PassThroughBoxTakesOnlyItsOwnPressesAndClicks",
                  0,
                  true,
                  {{false, 1, 0, 0, 0, 0, 0, true},
                   {true, 0, 0, 0, 0, 2, 1, true},
                   {true, 1, 0, 0, 0, 3, 2, false},
                   {true, 1, 0, 0, 0, 0, 2, true},
                   {true, 0, 1, 0, 0, 4, 0, false}}}),
    test::CaseName());

// ---- Keys ----------------------------------------------------------------------------------------

TEST_F(MessageBoxManagerTest, KeysArePostedInOrderAndTakenWhileABoxIsOpen) {
  CreateManager();
  RecordingBox* box = Raise("box");
  for (uint32_t id : {kMsgBoxEventEscape, kMsgBoxEventEnter, kMsgBoxEventKeyY}) box->AddCallback(RecordAndAnswer<0>, id);
  PressKeys({27, 13, 89});
  EXPECT_FALSE(Manager().UpdateKeyEvent()) << "keys never reach the windows after the manager";
  EXPECT_EQ(Manager().QueuedCount(), 3u);
  Manager().Update();
  EXPECT_EQ(CallbackLog(), (Log{"box:0/0", "box:0/0", "box:0/0"}));
  // Held keys are no new presses.
  UpdateKeyStates();
  EXPECT_FALSE(Manager().UpdateKeyEvent());
  EXPECT_EQ(Manager().QueuedCount(), 0u);
}

// While a box takes the keyboard the item keys still work (a potion is
// drunk with the jeweller's box open); without a box the main frame reads
// them itself, and keys the box never saw go on to the windows.
TEST_F(MessageBoxManagerTest, TheItemKeysWorkWhileABoxTakesTheKeyboard) {
  int uses = 0;
  SetBoxItemHotKeys([&uses] { ++uses; });
  CreateManager();
  PressKeys({'Q'});
  EXPECT_TRUE(Manager().UpdateKeyEvent());
  EXPECT_EQ(uses, 0) << "no box: the main frame's own pass reads the key";
  ReleaseKeys({'Q'});
  Raise("box");
  Manager().Render();
  Manager().Render();
  PressKeys({'Q'});
  EXPECT_FALSE(Manager().UpdateKeyEvent()) << "the box still keeps the key from the windows";
  EXPECT_EQ(uses, 1);
  ReleaseKeys({'Q'});
  SetBoxItemHotKeys(nullptr);
}

// A box answers only the keys pressed while the player saw it: in the frame
// it opened in (before its first draw) and the frame of that draw, the keys
// pass on to the windows they were pressed for; the next press answers it.
// A box that takes a closed one's place starts unseen again.
TEST_F(MessageBoxManagerTest, KeysPressedBeforeTheBoxWasDrawnGoOnToTheWindows) {
  CreateManager();
  const auto pressNotSeen = [&](RecordingBox* box) {
    for (uint32_t id : {kMsgBoxEventEscape, kMsgBoxEventEnter, kMsgBoxEventKeyY}) box->AddCallback(RecordAndAnswer<0>, id);
    client::GetInputState().SetKey(13, true);
    client::EnterCharArrived = true;
    UpdateKeyStates();
    EXPECT_TRUE(Manager().UpdateKeyEvent()) << "the Enter goes on to the chat";
    EXPECT_EQ(Manager().QueuedCount(), 0u);
    Manager().Render();  // the box's first draw, after this frame's keys
    ReleaseKeys({13});
  };
  RecordingBox* box = Raise("box");
  pressNotSeen(box);
  PressKeys({13});
  EXPECT_FALSE(Manager().UpdateKeyEvent());
  Manager().Update();
  EXPECT_EQ(CallbackLog(), (Log{"box:0/0"})) << "the Enter pressed on the shown box answers it";
  ReleaseKeys({13});

  Manager().PopMsgBox();
  CallbackLog().clear();
  RecordingBox* next = Raise("next");
  pressNotSeen(next);
  Manager().Update();
  EXPECT_TRUE(CallbackLog().empty()) << "the new box never saw the Enter";
}

// Escape reaches a box's own Escape answer; a box without one takes Escape
// as its cancel button; a box with neither stays open.
TEST_F(MessageBoxManagerTest, EscapeIsTheBoxsOwnAnswerElseItsCancel) {
  struct Case {
    const char* box;
    bool escape, cancel;
    Log answers;
    bool closes;
  };
  const Case cases[] = {
      {"own Escape", true, true, {"box:1/1"}, true},
      {"cancel only", false, true, {"box:0/1"}, true},
      {"neither", false, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    CreateManager();
    RecordingBox* box = Raise("box");
    if (c.escape) box->AddCallback(RecordAndAnswer<1, kMsgBoxEventClose>, kMsgBoxEventEscape);
    if (c.cancel) box->AddCallback(RecordAndAnswer<0, kMsgBoxEventClose>, kMsgBoxEventCancel);
    PressKeys({27});
    EXPECT_FALSE(Manager().UpdateKeyEvent());
    ReleaseKeys({27});
    Manager().Update();
    Manager().Update();
    EXPECT_EQ(CallbackLog(), c.answers);
    EXPECT_EQ(Manager().GetTopBox() == nullptr, c.closes);
    Manager().Release();
    CallbackLog().clear();
  }
}

// The first box takes the keyboard from the text box of the window below, so
// its keys reach the box; a box queued behind it changes nothing, and the
// text box gets the keyboard back once the last box has closed.
TEST_F(MessageBoxManagerTest, TheFirstBoxTakesTheKeyboardAndTheLastOneGivesItBack) {
  CreateManager();
  CUITextInputBox field;
  field.InitOnMainWindow(120, 14, 10, 0);
  field.SetState(kTextBoxStateNormal);
  field.GiveFocus(false);
  ASSERT_TRUE(field.HaveFocus());
  Raise("first");
  EXPECT_FALSE(field.HaveFocus()) << "the opening box takes the keyboard";
  field.GiveFocus(false);
  Raise("queued");
  EXPECT_TRUE(field.HaveFocus()) << "a box queued behind an open one changes nothing";
  client::platform::FocusMainWindow();
  Manager().PopMsgBox();
  EXPECT_FALSE(field.HaveFocus()) << "a box is still open";
  Manager().PopMsgBox();
  EXPECT_TRUE(field.HaveFocus()) << "the last box gave it back";
  field.SetState(kTextBoxStateHidden);
}

// The scene ends while a box whose field holds the keys is open: the field
// goes with the manager. The next box, once the manager is made again, hears
// its keys through the main window.
TEST_F(MessageBoxManagerTest, AfterAReleaseWithAFieldsBoxOpenTheNextBoxHearsTheKeys) {
  CreateManager();
  {
    CUITextInputBox field;
    field.InitOnMainWindow(120, 14, 10, 0);
    ASSERT_NE(Raise("field box"), nullptr);
    // As a text-entry box gives its field the keys.
    Manager().SetFocusWindow(field.GetHandle());
    Manager().Release();
  }
  CreateManager();
  RecordingBox* box = Raise("next");
  ASSERT_NE(box, nullptr);
  box->AddCallback(RecordAndAnswer<0>, kMsgBoxEventEnter);
  PressKeys({13});
  EXPECT_FALSE(windows.UpdateKeyEvent()) << "the box took Enter";
  ReleaseKeys({13});
  Manager().Update();
  EXPECT_EQ(CallbackLog(), Log{"next:0/0"});
}

}  // namespace message_box_manager_test
}  // namespace qx::ui::msgboxtest
