/*
 * Drives the login flow's message window through the window manager and compares its code, layout,
 * text, buttons, sounds and drawing with expected values. A shared fixture rebuilds the
 * process-wide manager for its tests, gives the popups predictable texts and records what they ask
 * of the other windows. One parameterized test runs a row per popup code: it opens the popup,
 * takes the recorded calls, answers OK and checks what follows. The remaining tests cover
 * resizing, keys, mouse, the countdown and how long lines are cut. A popup that is to react to
 * input needs an update first, which makes it active.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/winkit/MsgWin.h"
#include "scenes/winkit/MsgWinPopups.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/RecordingLoginFlowWindows.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "text/GlobalText.h"
#include "ui/kit/KeyStates.h"

namespace qx::scenes {
namespace msgwin_test {

using test::RecordingLoginFlowWindows;
using winkittest::WinKitFixture;
using W = LoginFlowWindow;

// Every text the popups use reads "T<id>", the formatted ones keep their placeholder.
void FillPopupTexts() {
  size_t count = 0;
  const MsgPopup* popups = MsgPopups(count);
  for (size_t i = 0; i < count; ++i) {
    // An id of 0 means the row has no such text, so nothing is stored for it.
    for (int id : {popups[i].text, popups[i].text2})
      if (id != 0) text::MainTextTable().Replace(id, "T" + std::to_string(id));
  }
  // These come after the loop because a plain "T<id>" stored later would wipe out the placeholder.
  // With this order code 92 reads "closing in 5" and not "T380".
  text::MainTextTable().Replace(380, "closing in %d");
  text::MainTextTable().Replace(1711, "wait %d s");
  text::MainTextTable().Replace(1712, "delete %s?");
}

class MsgWinFixture : public WinKitFixture {
 protected:
  // The log is opened first so that the PopUp lines the tests search for end up in this test's own
  // folder. The manager is a singleton, so windows and state left by an earlier test are dropped
  // before the character windows are created.
  MsgWinFixture() : manager(CUIMng::GetInstance()) {
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    FillPopupTexts();
    manager.ReleaseAll();
    manager.ResetState();
    manager.CreateCharacterWindows();
    // Take hands over the recorded calls and empties the list, so calls made during setup don't
    // show up in a test's expectations.
    windows.Take();
    // Starting from 0 makes the later check for 2 prove that answering OK set the value.
    LoginWaitCode() = 0;
  }
  // The manager and the text table outlive the fixture, so both are emptied here. The body runs
  // before the members are destroyed, which means the recorder and the folder still exist while
  // the windows are released.
  ~MsgWinFixture() override {
    manager.ReleaseAll();
    manager.ResetState();
    text::MainTextTable().Clear();
  }
  CMsgWin& Msg() { return manager.MsgWin(); }
  std::string Log() { return folder_.ReadText("QxError.log"); }
  // A frame with a key going down while the message window is in front and active.
  void PressAndUpdate(int vk) {
    Frame(0, 0, false);
    PressKey(vk);
    manager.Update(16.0);
    // Read after the update and before the key is released: at this point a false value means the
    // window used up the press.
    pressLeft = ui::IsKeyPress(vk);
    ReleaseKey(vk);
  }
  // Whether the last press was still there for what runs after the window in its frame.
  bool pressLeft = false;
  void Activate() {
    Frame(0, 0, false);
    // An update of 0 ms lets the window become active without moving a countdown on.
    manager.Update(0.0);
    // A fatal assertion in a helper leaves only the helper; the calling test carries on.
    ASSERT_TRUE(Msg().IsActive());
  }

  test::TempGameFolder folder_;
  RecordingLoginFlowWindows windows;
  CUIMng& manager;
};

// One row of the table test. The test compares each opening call in order, and an ok value that is
// none of the four words is read as a number.
struct PopupCase {
  std::string name;
  int code;
  std::string line1;
  std::string line2;  // empty: one line
  int layout;
  std::vector<std::string> opening;  // what opening asks of the other windows
  std::string ok;                     // "-", "account", "password", "quit" or the next popup's code
};

class MsgWinPopupTableTest : public MsgWinFixture, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(MsgWinPopupTableTest, OpensWithItsTextLayoutAndEffectAndAnswersOk) {
  const PopupCase& c = GetParam();
  // Code 94 puts this name into its text, giving "delete Hero?"; the other rows don't depend on
  // it.
  windows.selectedName = "Hero";
  ASSERT_EQ(manager.PopUpMsgWin(c.code), 0);
  EXPECT_NE(Log().find("[MSGWIN] PopUp code=" + std::to_string(c.code) + " \r\n"), std::string::npos);
  EXPECT_EQ(Msg().Code(), c.code);
  EXPECT_TRUE(Msg().IsShown());
  EXPECT_EQ(manager.ListedWindows().front(), &Msg());
  EXPECT_EQ(Msg().Layout(), c.layout);
  EXPECT_EQ(Msg().Line1(), c.line1);
  EXPECT_EQ(Msg().LineCount(), c.line2.empty() ? 1 : 2);
  EXPECT_EQ(Msg().Line2(), c.line2);
  // The three checks spell out the layouts: 0 has no buttons, 1 only Cancel, 2 only OK, 3 both,
  // and 4 both plus the input field.
  EXPECT_EQ(Msg().OkButton().IsShown(), c.layout >= 2);
  EXPECT_EQ(Msg().CancelButton().IsShown(), c.layout == 1 || c.layout >= 3);
  EXPECT_EQ(Msg().InputField().IsShown(), c.layout == 4);
  // Taking the calls here also separates them from those OK makes below. Code 95, for example, has
  // BeginDeletionInput in this list and nothing from the answer.
  EXPECT_EQ(windows.Take(), c.opening);

  Msg().OnOK();
  const std::vector<std::string> after = windows.Take();
  const std::vector<int> quits = App().quitRequests;
  if (c.ok == "account" || c.ok == "password") {
    EXPECT_EQ(after, (std::vector<std::string>{"FocusLoginBox " + c.ok}));
    EXPECT_TRUE(windows.Win(W::kLogin).IsShown());
    EXPECT_EQ(LoginWaitCode(), 2);
    EXPECT_FALSE(Msg().IsShown());
  } else if (c.ok == "quit") {
    EXPECT_EQ(quits, (std::vector<int>{0}));
  } else if (c.ok == "-") {
    EXPECT_TRUE(after.empty());
    EXPECT_TRUE(quits.empty());
    EXPECT_FALSE(Msg().IsShown());
  } else {
    // The answer leads straight to another popup in the same window: OK on 94 gives 95, and OK on
    // 95 gives 93, so the window has to stay shown.
    EXPECT_EQ(Msg().Code(), std::stoi(c.ok));
    EXPECT_TRUE(Msg().IsShown());
  }
}

std::vector<PopupCase> PopupCases() {
  const std::vector<std::string> none;
  std::vector<PopupCase> cases = {
      {"ServerListFailure", 1, "T416", "", 2, none, "-"},
      {"WrongPassword", 21, "T407", "", 2, none, "password"},
      {"VersionMismatchTwoLines", 26, "T405", "T406", 2, none, "quit"},
      {"ServerFull", 28, "T409", "", 2, none, "quit"},
      {"CreationRefused", 54, "T1716", "", 2, {"ResetCharMakeForOpen 0"}, "-"},
      {"NoMoreCharacters", 55, "T396", "", 2, {"ResetCharMakeForOpen 0"}, "-"},
      {"ExitCountdown", 92, "closing in 5", "", 0, none, "-"},
      {"PleaseWait", 93, "T471", "", 0, none, "-"},
      {"DeleteAsks", 94, "delete Hero?", "", 3, none, "95"},
      {"DeletionCode", 95, "T1713", "", 4, {"BeginDeletionInput"}, "93"},
      {"Deleted", 96, "T1714", "", 2, {"DropSelectedCharacter", "RefreshSelectionButtons", "RefreshInfoBalloons 1"}, "-"},
      {"NoAccount", 100, "T403", "", 2, none, "account"},
      {"NoPassword", 101, "T404", "", 2, none, "password"},
      {"ExitTwoLines", 111, "T405", "T406", 2, none, "quit"},
      {"ConnectFailed", 112, "T402", "", 2, none, "quit"},
      {"WaitBeforeReentering", 131, "wait 300 s", "", 2, none, "-"},
      {"Blocked", 146, "T1654", "", 2, none, "-"},
  };
  // The remaining codes that go back to the login window's account box or do nothing more.
  for (int code : {22, 23, 24, 25, 27, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39})
    cases.push_back({"AccountBox" + std::to_string(code), code, "T" + std::to_string(FindMsgPopup(code)->text), "", 2,
                     none, "account"});
  // The expected text is built from the table's own id, so these rows check that the window shows
  // the table's text, not which id the table holds.
  for (int code : {97, 98, 99, 114, 121, 122, 132, 137})
    cases.push_back({"Plain" + std::to_string(code), code, "T" + std::to_string(FindMsgPopup(code)->text), "", 2,
                     none, "-"});
  return cases;
}

// GoogleTest evaluates the case list while registering tests, before a fixture exists. PopupCases
// may therefore read the popup table but not the texts the fixture fills in.
INSTANTIATE_TEST_SUITE_P(Codes, MsgWinPopupTableTest, ::testing::ValuesIn(PopupCases()), test::CaseName());

// The veil darkens the whole client area and the dialog stands at its centre
// at the size the scene listed its windows with and after the window took a
// new size (a resolution picked in the settings), the mouse bounded by it.
TEST_F(MsgWinFixture, TheVeilCoversTheWholeWindowAndTheDialogIsCentredAfterEachResize) {
  const auto expectCovered = [&](int width, int height) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    compat.fans.clear();
    manager.Render();
    ASSERT_FALSE(compat.fans.empty());
    // The first fan drawn has to be the veil, since whatever is drawn later lies on top of it.
    const auto& veil = compat.fans.front();
    ASSERT_EQ(veil.vertices.size(), 4u);
    float left = 1e9f, top = 1e9f, right = 0.0f, bottom = 0.0f;
    for (const auto& v : veil.vertices) {
      left = std::min(left, v.x);
      top = std::min(top, v.y);
      right = std::max(right, v.x);
      bottom = std::max(bottom, v.y);
    }
    EXPECT_FLOAT_EQ(left, 0.0f);
    EXPECT_FLOAT_EQ(top, 0.0f);
    EXPECT_FLOAT_EQ(right, static_cast<float>(width));
    EXPECT_FLOAT_EQ(bottom, static_cast<float>(height));
    // The halving is done in integers before the cast, so the dialog lands on whole pixels. For a
    // height of 113 on 600 rows, 487 / 2 gives 243, not 243.5.
    EXPECT_FLOAT_EQ(Msg().Dialog().Left(), static_cast<float>((width - kMsgDialogWidth) / 2));
    EXPECT_FLOAT_EQ(Msg().Dialog().Top(), static_cast<float>((height - kMsgDialogHeight) / 2));
    // The mouse is sent 50 pixels past both edges and must stop at the last pixel, (799, 599) at
    // 800 x 600.
    Frame(width + 50, height + 50, false);
    EXPECT_EQ(world::CInput::GetInstance().x, width - 1);
    EXPECT_EQ(world::CInput::GetInstance().y, height - 1);
  };
  windows.selectedName = "Hero";
  // The popup is opened once and stays open through both resizes, so the veil and dialog must
  // follow the new size without being opened again.
  ASSERT_EQ(manager.PopUpMsgWin(94), 0);
  expectCovered(800, 600);
  manager.ResizeClientArea(1024, 768);
  expectCovered(1024, 768);
  manager.ResizeClientArea(800, 600);
  expectCovered(800, 600);
}

// Guards the case list against the table: 17 rows written out, 15 account rows and 8 plain rows
// make 40, and code 91 brings it to 41. A code added to the table needs a case here and a new
// count.
TEST(MsgWinPopupRows, EveryTableCodeHasACaseAndTheTableMatchesItsLayouts) {
  size_t count = 0;
  const MsgPopup* popups = MsgPopups(count);
  EXPECT_EQ(count, 41u);
  std::vector<int> covered = {91};  // the passed-text popup has its own test
  for (const PopupCase& c : PopupCases()) covered.push_back(c.code);
  for (size_t i = 0; i < count; ++i) {
    EXPECT_NE(std::find(covered.begin(), covered.end(), popups[i].code), covered.end()) << popups[i].code;
    EXPECT_GE(popups[i].code, 1);
    EXPECT_LE(popups[i].code, 146);
    if (i > 0) {
      // Strictly ascending order also rules out duplicate codes.
      EXPECT_LT(popups[i - 1].code, popups[i].code);
    }
  }
}

// The codes lie below the range, in gaps inside it and just past its end. The request is still
// logged, while -1 stands for no current popup.
TEST_F(MsgWinFixture, ACodeOutsideTheTableShowsNothingAndForgetsTheCode) {
  for (int code : {0, 2, 90, 147, -1}) {
    manager.PopUpMsgWin(code);
    EXPECT_EQ(Msg().Code(), -1) << code;
    EXPECT_FALSE(Msg().IsShown()) << code;
    EXPECT_NE(Log().find("[MSGWIN] PopUp code=" + std::to_string(code) + " \r\n"), std::string::npos);
  }
}

TEST_F(MsgWinFixture, APassedTextReplacesTheCodesOwnAndOkStillReturnsToTheAccountBox) {
  const std::string passed =
      "The account is being used from another place right now; try again in a few minutes please.";
  // The text is 90 characters and a row holds at most 51 bytes, so it has to wrap. Comparing with
  // a prefix of the same length requires that the rows join without losing or repeating a
  // character.
  manager.PopUpMsgWin(22, passed.c_str());
  EXPECT_EQ(Msg().Layout(), 2);
  EXPECT_EQ(Msg().LineCount(), 2);
  EXPECT_LE(std::string(Msg().Line1()).size(), 51u);
  EXPECT_EQ(std::string(Msg().Line1()) + Msg().Line2(),
            passed.substr(0, std::string(Msg().Line1()).size() + std::string(Msg().Line2()).size()));
  Msg().OnOK();
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"FocusLoginBox account"}));
}

TEST_F(MsgWinFixture, Popup91ShowsThePassedTextWithoutButtons) {
  manager.PopUpMsgWin(91, "Server notice");
  EXPECT_TRUE(Msg().IsShown());
  EXPECT_EQ(Msg().Layout(), 0);
  EXPECT_STREQ(Msg().Line1(), "Server notice");
  EXPECT_FALSE(Msg().OkButton().IsShown());
  EXPECT_FALSE(Msg().CancelButton().IsShown());
}

TEST_F(MsgWinFixture, Popup94WithoutASelectedCharacterShowsTheWindowAsItLastWas) {
  // Code 112 leaves layout 2 and "T402" in the window, and hiding it keeps them. With no name to
  // fill in, code 94 then shows exactly these leftovers.
  manager.PopUpMsgWin(112);
  manager.HideWin(&Msg());
  windows.selectedName.clear();
  manager.PopUpMsgWin(94);
  EXPECT_TRUE(Msg().IsShown());
  EXPECT_EQ(Msg().Layout(), 2);
  EXPECT_STREQ(Msg().Line1(), "T402");
}

TEST_F(MsgWinFixture, EnterAndEscapeAnswerByLayout) {
  const struct {
    const char* name;
    int code;      // 0: layout 1 set directly
    int key;
    const char* result;  // "ok", "cancel" or "stays"
  } cases[] = {
      {"layout 2 Enter", 137, 13, "ok"},   {"layout 2 Escape", 137, 27, "ok"},
      {"layout 3 Enter", 94, 13, "ok"},    {"layout 3 Escape", 94, 27, "cancel"},
      {"layout 4 Enter", 95, 13, "ok"},    {"layout 4 Escape", 95, 27, "cancel"},
      {"layout 0 Enter", 93, 13, "stays"}, {"layout 0 Escape", 93, 27, "stays"},
      {"layout 1 Enter", 0, 13, "cancel"}, {"layout 1 Escape", 0, 27, "cancel"},
  };
  windows.selectedName = "Hero";
  for (const auto& c : cases) {
    sounds.Clear();
    if (c.code != 0) {
      manager.PopUpMsgWin(c.code);
    } else {
      // No row of the case list has layout 1, so a plain popup is opened and its layout is changed
      // through SetText.
      manager.PopUpMsgWin(137);
      Msg().SetText(1, "one button");
    }
    Activate();
    // Kept from before the key press, because OK may already have switched the window to the next
    // code.
    const int before = Msg().Code();
    PressAndUpdate(c.key);
    if (std::string(c.result) == "stays") {
      EXPECT_TRUE(Msg().IsShown()) << c.name;
      EXPECT_TRUE(sounds.Ids().empty()) << c.name;
    } else {
      // Exactly one sound per answer; a key that is ignored must stay silent.
      EXPECT_EQ(sounds.Ids(), (std::vector<int>{25})) << c.name;
      // The roster under the window would take the same Enter and enter the game.
      EXPECT_FALSE(pressLeft) << c.name << ": the answering key is the window's alone";
      if (std::string(c.result) == "cancel") {
        EXPECT_FALSE(Msg().IsShown()) << c.name;
        EXPECT_EQ(Msg().Code(), -1) << c.name;
      } else if (before == 94) {
        EXPECT_EQ(Msg().Code(), 95) << c.name;
      } else if (before == 95) {
        EXPECT_EQ(Msg().Code(), 93) << c.name;
      } else {
        EXPECT_FALSE(Msg().IsShown()) << c.name;
      }
    }
    EXPECT_FALSE(manager.EscapeParity()) << c.name;
    // Ignored keys and the 94 and 95 chain leave the window open, so it is hidden before the next
    // row.
    if (Msg().IsShown()) manager.HideWin(&Msg());
  }
}

TEST_F(MsgWinFixture, WhileATextBoxHasTheFocusEnterIsLeftToItButTheButtonsStillWork) {
  manager.PopUpMsgWin(137);
  Activate();
  world::CInput::GetInstance().textInputFocus = 1;
  PressAndUpdate(13);
  EXPECT_TRUE(Msg().IsShown());
  const int x = static_cast<int>(Msg().OkButton().Left()) + 5;
  const int y = static_cast<int>(Msg().OkButton().Top()) + 5;
  // A click takes two frames, button down and then up at the same spot, each with its own update.
  // The 5 pixel offset puts the mouse inside the button.
  Frame(x, y, true);
  manager.Update(16.0);
  Frame(x, y, false);
  manager.Update(16.0);
  EXPECT_FALSE(Msg().IsShown());
}

TEST_F(MsgWinFixture, TheExitCountdownShowsFiveToOneAtOneSecondStepsThenQuitsWithZero) {
  manager.PopUpMsgWin(92);
  Activate();
  EXPECT_STREQ(Msg().Line1(), "closing in 5");
  PressAndUpdate(13);  // layout 0: Enter and Escape do nothing
  PressAndUpdate(27);
  EXPECT_TRUE(Msg().IsShown());
  for (int shown = 4; shown >= 1; --shown) {
    // The two key presses above used 32 ms, so 600 more still fall short of a second and the
    // number stays. Another 401 make at least 1001 ms since the last step, which moves it down by
    // one.
    manager.Update(600.0);
    EXPECT_EQ(Msg().Countdown(), shown + 1);
    manager.Update(401.0);
    EXPECT_EQ(Msg().Line1(), "closing in " + std::to_string(shown));
  }
  EXPECT_TRUE(App().quitRequests.empty());
  manager.Update(1001.0);
  EXPECT_EQ(App().quitRequests, (std::vector<int>{0}));
  EXPECT_NE(Log().find("> Menu - Exit game.\r\n"), std::string::npos);
  // Time running on after the quit request must not send a second one.
  manager.Update(5000.0);
  EXPECT_EQ(App().quitRequests.size(), 1u) << "one request only";
}

TEST_F(MsgWinFixture, LinesCopiedIntoTheWindowAreCutBetweenCharacters) {
  std::string accented;
  for (int i = 0; i < 30; ++i) accented += "\xC3\xA9";  // 60 bytes of UTF-8
  Msg().SetText(2, accented.c_str(), accented.c_str());
  // Each letter takes two bytes, so the 51 bytes that fit would split the 26th; the cut goes back
  // to 50 bytes, or 25 whole letters.
  EXPECT_EQ(std::string(Msg().Line1()).size(), 50u);
  EXPECT_EQ(std::string(Msg().Line2()), accented.substr(0, 50));
  // Wrapped, the first row ends between two characters and the second goes on from there.
  Msg().SetText(2, accented.c_str());
  EXPECT_EQ(Msg().LineCount(), 2);
  EXPECT_EQ(std::string(Msg().Line1()) + Msg().Line2(), accented);
  EXPECT_EQ(std::string(Msg().Line1()).size() % 2, 0u);

  const std::string longAscii(80, 'x');
  char line[kMsgLineBytes];
  CopyMsgLine(line, longAscii.c_str());
  // Single-byte text has no letter to split, so all 51 bytes are used, followed by the terminator.
  EXPECT_EQ(std::string(line), longAscii.substr(0, 51));
  // A null source gives an empty line.
  CopyMsgLine(line, nullptr);
  EXPECT_STREQ(line, "");
}

TEST_F(MsgWinFixture, TheDialogTextIsDrawnInTheFixedFontCentredOrLeftByLineCount) {
  manager.PopUpMsgWin(137);
  Msg().RenderControls();
  ASSERT_EQ(text.calls.size(), 1u);
  // Dialog at (224, 243) on the 800 x 600 client.
  EXPECT_EQ(text.calls[0].x, 224);
  EXPECT_EQ(text.calls[0].y, 243 + 38);
  EXPECT_EQ(text.calls[0].w, kMsgDialogWidth);
  EXPECT_EQ(text.calls[0].alignment, 3);
  EXPECT_EQ(text.calls[0].font, ui::kKitFontFixed);
  EXPECT_EQ(text.calls[0].textColor, 0xFFFFFFFFu);
  // The recorder keeps adding calls, so the first popup's line is removed before the two-line
  // popup is counted.
  text.calls.clear();
  manager.PopUpMsgWin(111);
  Msg().RenderControls();
  ASSERT_EQ(text.calls.size(), 2u);
  // Two lines start 25 pixels in from the dialog's left, at 32 and 51 below its top, 19 pixels
  // apart.
  EXPECT_EQ(text.calls[0].x, 224 + 25);
  EXPECT_EQ(text.calls[0].y, 243 + 32);
  EXPECT_EQ(text.calls[1].y, 243 + 51);
}

}  // namespace msgwin_test
}  // namespace qx::scenes
