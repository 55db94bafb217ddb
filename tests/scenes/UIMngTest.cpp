#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenes/UIMng.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/RecordingLoginFlowWindows.h"

namespace qx::scenes {
namespace uimng_test {

using test::RecordingLoginFlowWindows;
using winkittest::WinKitFixture;
using W = LoginFlowWindow;

class UIMngTest : public WinKitFixture {
 protected:
  UIMngTest() : manager(CUIMng::GetInstance()) {
    manager.ReleaseAll();
    manager.ResetState();
    windows.Take();
  }
  ~UIMngTest() override {
    manager.ReleaseAll();
    manager.ResetState();
  }
  CWin& Win(W which) { return windows.Win(which); }
  // One manager frame with the cursor at (x, y).
  void Tick(int x, int y, bool leftDown) {
    Frame(x, y, leftDown);
    manager.Update(16.0);
  }
  std::vector<CWin*> Listed() { return manager.ListedWindows(); }

  RecordingLoginFlowWindows windows;
  CUIMng& manager;
};

TEST_F(UIMngTest, LoginWindowsAreCreatedPlacedAndListedWithTheLoginWindowInFront) {
  manager.CreateLoginWindows();
  EXPECT_EQ(manager.Mode(), kUIModeLogin);
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"RatingMarksVisible 0", "ReleaseInfoBalloons", "Create SysMenu",
                                                      "Create Option", "Create LoginMain", "Create ServerSel",
                                                      "Create Login"}));
  EXPECT_EQ(Listed(), (std::vector<CWin*>{&Win(W::kLogin), &Win(W::kServerSel), &Win(W::kLoginMain), &Win(W::kOption),
                                          &Win(W::kSysMenu), &manager.MsgWin()}));
  // 800 x 600: login main at (30, 567 - 40 - 11), server selection centred,
  // login window at ((800 - 320) / 2, (600 - 180) * 2 / 3), message dialog centred.
  EXPECT_EQ(Win(W::kLoginMain).X(), 30);
  EXPECT_EQ(Win(W::kLoginMain).Y(), 516);
  EXPECT_EQ(Win(W::kServerSel).X(), 200);
  EXPECT_EQ(Win(W::kServerSel).Y(), 150);
  EXPECT_EQ(Win(W::kLogin).X(), 240);
  EXPECT_EQ(Win(W::kLogin).Y(), 280);
  EXPECT_FLOAT_EQ(manager.MsgWin().Dialog().Left(), 224.0f);
  EXPECT_FLOAT_EQ(manager.MsgWin().Dialog().Top(), 243.0f);
  for (CWin* window : Listed()) EXPECT_FALSE(window->IsShown());
}

TEST_F(UIMngTest, CharacterWindowsShowTheSelectionWindowWhichBecomesActiveAtTheNextUpdate) {
  windows.pvpKind = 2;
  windows.refreshAnswer = false;
  manager.CreateCharacterWindows();
  EXPECT_EQ(manager.Mode(), kUIModeCharacter);
  EXPECT_EQ(windows.Take(),
            (std::vector<std::string>{"RatingMarksState 2", "CreateInfoBalloons", "Create ServerMsg", "Create SysMenu",
                                      "Create Option", "Create CharSelMain", "Create CharMake",
                                      "RefreshSelectionButtons", "RefreshInfoBalloons 0"}));
  EXPECT_EQ(Listed().front(), &Win(W::kCharSelMain));
  EXPECT_EQ(Win(W::kServerMsg).Y(), 10 + 31);
  EXPECT_EQ(Win(W::kCharSelMain).X(), 22);
  EXPECT_EQ(Win(W::kCharMake).X(), 173);
  EXPECT_TRUE(Win(W::kCharSelMain).IsShown());
  EXPECT_FALSE(Win(W::kCharSelMain).IsActive());
  Tick(0, 0, false);
  EXPECT_TRUE(Win(W::kCharSelMain).IsActive());
}

// Two shown, overlapping windows of the login set: server selection (200,
// 150)-(600, 450) in front of login main moved under it.
class UIMngTwoWindowsTest : public UIMngTest {
 protected:
  void SetUp() override {
    manager.CreateLoginWindows();
    Win(W::kLoginMain).SetPosition(150, 120);
    manager.ShowWin(&Win(W::kLoginMain));
    manager.ShowWin(&Win(W::kServerSel));
    Tick(0, 0, false);
    ASSERT_TRUE(Win(W::kServerSel).IsActive());
  }
};

TEST_F(UIMngTwoWindowsTest, ClickingTheBackWindowBringsItToTheFrontAndActivatesItOneFrameLater) {
  Tick(160, 130, true);  // inside login main only
  EXPECT_EQ(Listed().front(), &Win(W::kLoginMain));
  EXPECT_FALSE(Win(W::kServerSel).IsActive()) << "the old front loses its flag in the same frame";
  EXPECT_FALSE(Win(W::kLoginMain).IsActive());
  EXPECT_TRUE(manager.CursorOnWindow());
  Tick(160, 130, true);
  EXPECT_TRUE(Win(W::kLoginMain).IsActive());
}

TEST_F(UIMngTwoWindowsTest, AClickOnNoWindowDeactivatesTheFrontWindow) {
  Tick(5, 5, true);
  EXPECT_FALSE(Win(W::kServerSel).IsActive());
  EXPECT_EQ(Listed().front(), &Win(W::kServerSel));
  EXPECT_FALSE(manager.CursorOnWindow());
}

TEST_F(UIMngTwoWindowsTest, OnlyTheButtonsOfTheWindowUnderTheCursorAreActive) {
  CButton front;
  CButton back;
  Win(W::kServerSel).AddButton(&front);
  Win(W::kLoginMain).AddButton(&back);
  Tick(300, 140, false);  // login main only (its rectangle reaches y 160)
  EXPECT_EQ(back.active, 1);
  EXPECT_EQ(front.active, 0);
  Tick(300, 300, false);
  EXPECT_EQ(back.active, 0);
  EXPECT_EQ(front.active, 1);
  manager.ReleaseAll();
}

// A hidden window's buttons are cleared once and then passed by at a frame's
// start; the window shows with them inactive, a button made again while it
// was hidden (which sets itself active) too.
TEST_F(UIMngTwoWindowsTest, AWindowShownAgainHasItsButtonsInactiveUntilTheCursorIsOverIt) {
  CButton back;
  Win(W::kLoginMain).AddButton(&back);
  Tick(300, 140, false);  // login main only
  ASSERT_EQ(back.active, 1);
  manager.HideWin(&Win(W::kLoginMain));
  Tick(300, 300, false);  // the server window
  EXPECT_EQ(back.active, 0);
  back.active = 1;  // as a button made again sets itself
  Tick(300, 300, false);
  Win(W::kLoginMain).Show(true);
  EXPECT_EQ(back.active, 0) << "a window that shows starts with its buttons inactive";
  Tick(300, 300, false);  // the server window, in front of login main
  EXPECT_EQ(back.active, 0);
  Tick(300, 140, false);
  EXPECT_EQ(back.active, 1);
  manager.ReleaseAll();
}

// A shown window's buttons, set alike at one frame, are not walked again
// while they stand so; a button made again meanwhile (which sets itself
// active) or one added is set as the others all the same, at the cursor's
// frames over no window and over the window alike.
TEST_F(UIMngTwoWindowsTest, AButtonMadeOrAddedWhileAShownWindowsButtonsStandAlikeIsSetAsTheOthers) {
  CButton made;
  Win(W::kLoginMain).AddButton(&made);
  struct Step {
    const char* name;
    int x, y;          // the cursor
    bool make, add;    // before the frame: the first button made again, a button added
    uint8_t expected;  // what every button holds after it
  };
  const Step steps[] = {
      {"over no window", 5, 5, false, false, 0},
      {"over no window again", 5, 5, false, false, 0},
      {"made again over no window", 5, 5, true, false, 0},
      {"added over no window", 5, 5, false, true, 0},
      {"over login main", 300, 140, false, false, 1},
      {"over login main again", 300, 140, false, false, 1},
      {"made again over login main", 300, 140, true, false, 1},
      {"back over no window", 5, 5, false, false, 0},
  };
  std::vector<std::unique_ptr<CButton>> added;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.make) {
      made.Create(20, 20, 0);
      ASSERT_EQ(made.active, 1) << "a button made sets itself active";
    }
    if (step.add) {
      added.push_back(std::make_unique<CButton>());
      Win(W::kLoginMain).AddButton(added.back().get());
    }
    Tick(step.x, step.y, false);
    EXPECT_EQ(made.active, step.expected);
    for (const auto& button : added) EXPECT_EQ(button->active, step.expected);
  }
  manager.ReleaseAll();
}

TEST_F(UIMngTwoWindowsTest, PressingTheActiveFrontWindowsTitleStartsADrag) {
  Tick(300, 160, true);
  EXPECT_TRUE(Win(W::kServerSel).IsActive());
  EXPECT_EQ(Win(W::kServerSel).State(), kWinTitleDrag);
  Tick(320, 170, true);
  EXPECT_EQ(Win(W::kServerSel).X(), 220);
  EXPECT_EQ(Win(W::kServerSel).Y(), 160);
}

TEST_F(UIMngTwoWindowsTest, HidingTheFrontWindowMovesItToTheTailAndActivatesTheNextAtTheNextUpdate) {
  EXPECT_EQ(manager.HideWin(&Win(W::kServerSel)), 1);
  EXPECT_EQ(Listed().back(), &Win(W::kServerSel));
  EXPECT_FALSE(Win(W::kServerSel).IsShown());
  ASSERT_EQ(Listed().front(), &Win(W::kLoginMain));
  EXPECT_TRUE(manager.ActivationPending());
  EXPECT_FALSE(Win(W::kLoginMain).IsActive());
  Tick(0, 0, false);
  EXPECT_TRUE(Win(W::kLoginMain).IsActive());
}

TEST_F(UIMngTest, TheFrontWindowShownAgainBecomesActiveAtTheNextUpdate) {
  // The login window is created in front; the join answer shows it while nothing is listed above it.
  manager.CreateLoginWindows();
  ASSERT_EQ(Listed().front(), &Win(W::kLogin));
  manager.ShowWin(&Win(W::kLogin));
  EXPECT_FALSE(Win(W::kLogin).IsActive());
  Tick(0, 0, false);
  EXPECT_TRUE(Win(W::kLogin).IsActive());
}

TEST_F(UIMngTest, AWindowThatIsNotListedIsNeitherBroughtToTheFrontNorHidden) {
  manager.CreateLoginWindows();
  CWin stray;
  stray.Create(10, 10, kWinNoBackground);
  EXPECT_EQ(manager.HideWin(&stray), 0);
  manager.ShowWin(&stray);
  EXPECT_TRUE(stray.IsShown());
  EXPECT_EQ(Listed().size(), 6u);
  EXPECT_EQ(Listed().front(), &Win(W::kLogin));
}

// Dragging the server selection window (400 x 300) by its title.
class UIMngSnapTest : public UIMngTwoWindowsTest {
 protected:
  // Grabs the title at x; the cursor stays on the client area, which bounds the drag positions.
  void StartDrag(int grabX = 300) {
    Win(W::kLoginMain).SetPosition(0, 700);  // out of the way
    grabX_ = grabX;
    grabY_ = 160;
    Tick(grabX_, grabY_, true);
    ASSERT_EQ(Win(W::kServerSel).State(), kWinTitleDrag);
  }
  // Moves the cursor so that the drag position becomes (x, y).
  void DragTo(int x, int y) { Tick(grabX_ + x - 200, grabY_ + y - 150, true); }

  int grabX_ = 0;
  int grabY_ = 0;
};

TEST_F(UIMngSnapTest, TheLeftScreenEdgePinsTheWindowWhileTheDragStaysInItsBand) {
  StartDrag();
  DragTo(50, 150);
  EXPECT_EQ(Win(W::kServerSel).X(), 50);
  DragTo(8, 150);
  EXPECT_EQ(Win(W::kServerSel).X(), 0);
  EXPECT_TRUE(Win(W::kServerSel).IsLocked());
  DragTo(-7, 150);
  EXPECT_EQ(Win(W::kServerSel).X(), 0);
  DragTo(12, 150);  // out of the band: the window follows the drag again
  DragTo(14, 150);
  EXPECT_EQ(Win(W::kServerSel).X(), 14);
}

TEST_F(UIMngSnapTest, AScreenCornerWinsOverTheEdges) {
  StartDrag();
  DragTo(405, 296);  // bottom-right square holds (800, 600)
  EXPECT_EQ(Win(W::kServerSel).X(), 400);
  EXPECT_EQ(Win(W::kServerSel).Y(), 300);
}

TEST_F(UIMngSnapTest, ItsTopRightCornerNearAnotherWindowsTopLeftPlacesItFlushToTheLeft) {
  CWin& other = Win(W::kLoginMain);
  StartDrag();
  other.SetPosition(500, 200);  // 300 x 40
  DragTo(95, 205);  // top right (495, 205) is within 10 of (500, 200)
  EXPECT_EQ(Win(W::kServerSel).X(), 100);
  EXPECT_EQ(Win(W::kServerSel).Y(), 200);
}

TEST_F(UIMngSnapTest, ItsTopEdgeSnapsUnderAnOverlappingWindowsBottom) {
  CWin& other = Win(W::kLoginMain);
  StartDrag();
  other.SetPosition(250, 100);  // bottom at 140
  DragTo(150, 146);
  EXPECT_EQ(Win(W::kServerSel).Y(), 140);
  EXPECT_EQ(Win(W::kServerSel).X(), 150);
}

TEST_F(UIMngSnapTest, ASnapThatWouldLeaveTheScreenIsRefused) {
  CWin& other = Win(W::kLoginMain);
  StartDrag(599);
  other.SetPosition(-705, 300);  // right edge at -405
  // Flush to the other window's right would put the window at -405..-5, off the client area.
  DragTo(-399, 150);
  EXPECT_FALSE(Win(W::kServerSel).IsLocked());
  EXPECT_EQ(Win(W::kServerSel).X(), -399);
  other.SetPosition(-709, 300);  // right edge at -409: flush gives -409..-9
  DragTo(-395, 150);
  EXPECT_EQ(Win(W::kServerSel).X(), -395);
  other.SetPosition(-700, 300);  // right edge at -400: flush gives -400..0, still off (right edge excluded)
  DragTo(-392, 150);
  EXPECT_EQ(Win(W::kServerSel).X(), -392);
  other.SetPosition(-699, 300);  // right edge at -399: -399..1 reaches the first column
  DragTo(-392, 150);
  EXPECT_EQ(Win(W::kServerSel).X(), -399);
  EXPECT_TRUE(Win(W::kServerSel).IsLocked());
}

TEST_F(UIMngTest, EscapeFlipsTheParityUnlessATextBoxHasTheFocus) {
  manager.CreateLoginWindows();
  manager.ShowWin(&Win(W::kLoginMain));
  manager.ShowWin(&Win(W::kServerSel));
  Tick(0, 0, false);
  PressKey(27);
  manager.Update(16);
  EXPECT_TRUE(manager.EscapeParity());
  EXPECT_TRUE(manager.CanOpenSysMenu());
  ReleaseKey(27);
  world::CInput::GetInstance().textInputFocus = 1;
  PressKey(27);
  manager.Update(16);
  EXPECT_TRUE(manager.EscapeParity());
  ReleaseKey(27);
  world::CInput::GetInstance().textInputFocus = 0;
  PressKey(27);
  manager.Update(16);
  EXPECT_FALSE(manager.EscapeParity());
  EXPECT_FALSE(manager.CanOpenSysMenu());
  PressKey(27);  // held: not a new press
  manager.Update(16);
  EXPECT_FALSE(manager.EscapeParity());
}

TEST_F(UIMngTest, TheSystemMenuOpensOnlyWithBothLoginScreensShownAndNoDialog) {
  manager.CreateLoginWindows();
  manager.ShowWin(&Win(W::kLoginMain));
  manager.ShowWin(&Win(W::kServerSel));
  Tick(0, 0, false);
  PressKey(27);
  manager.Update(16);
  ASSERT_TRUE(manager.CanOpenSysMenu());
  manager.ShowWin(&Win(W::kLogin));
  EXPECT_FALSE(manager.CanOpenSysMenu());
  manager.HideWin(&Win(W::kLogin));
  manager.ShowWin(&Win(W::kOption));
  EXPECT_FALSE(manager.CanOpenSysMenu());
  EXPECT_TRUE(manager.IsDialogShown());
}

TEST_F(UIMngTest, PopupsAreRefusedOutsideTheLoginAndCharacterModes) {
  auto expectRefused = [&](int mode, const char* name) {
    EXPECT_EQ(manager.PopUpMsgWin(112), mode) << name;
    EXPECT_FALSE(manager.MsgWin().IsShown()) << name;
  };
  manager.ReleaseAll();
  expectRefused(0, "none");
  manager.CreateTitleImages();
  expectRefused(1, "title");
  manager.ReleaseForMainScene();
  expectRefused(5, "main game");
  manager.ReleaseTitleImages();
  manager.CreateLoginWindows();
  EXPECT_EQ(manager.PopUpMsgWin(112), 0);
  EXPECT_TRUE(manager.MsgWin().IsShown());
  EXPECT_EQ(Listed().front(), &manager.MsgWin());
  manager.CreateCharacterWindows();
  EXPECT_EQ(manager.PopUpMsgWin(112), 0);
  EXPECT_TRUE(manager.MsgWin().IsShown());
}

TEST_F(UIMngTest, ServerMessagesReachTheServerWindowOnlyInTheCharacterMode) {
  manager.CreateLoginWindows();
  windows.Take();
  manager.ShowServerMsg("hello");
  EXPECT_TRUE(windows.Take().empty());
  manager.CreateCharacterWindows();
  windows.Take();
  manager.ShowServerMsg("hello");
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"AddServerMessage hello"}));
  // A notice longer than the window's 83-byte line keeps 82 bytes and its end.
  manager.ShowServerMsg(std::string(100, 'n'));
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"AddServerMessage " + std::string(82, 'n')}));
}

TEST_F(UIMngTest, TheTitleImagesFollowTheirTableAndTheGaugeItsScale) {
  manager.CreateTitleImages();
  EXPECT_EQ(manager.Mode(), kUIModeTitle);
  EXPECT_EQ(windows.Take(), (std::vector<std::string>{"RatingMarksVisible 0", "RatingMarksState 0",
                                                      "RatingMarksVisible 1"}));
  const CSprite* back = manager.LoadingImage(1);
  ASSERT_NE(back, nullptr);
  EXPECT_FLOAT_EQ(back->Left(), 400.0f);
  EXPECT_FLOAT_EQ(back->ScaleX(), 1.0f);  // 800 / 800
  const CSprite* title = manager.LoadingImage(2);
  // C = 600 / 1024: ((trunc(800 / C) - 216) / 2, trunc(500 / C) - 138).
  const float c = 600.0f / 1024.0f;
  EXPECT_FLOAT_EQ(title->Left(), static_cast<float>((static_cast<int>(800 / c) - 216) / 2));
  EXPECT_FLOAT_EQ(title->Top(), static_cast<float>(static_cast<int>(500.0f * 1.0f / c) - 138));
  EXPECT_FLOAT_EQ(manager.LoadingImage(9)->ScaleX(), 800.0f / 1280.0f);
  EXPECT_FALSE(manager.LoadingImage(3)->IsShown());
  EXPECT_TRUE(manager.LoadingImage(12)->IsShown());
  ASSERT_NE(manager.LoadingGauge(), nullptr);
  EXPECT_EQ(manager.LoadingGauge()->FullWidth(), 656);
  EXPECT_FLOAT_EQ(manager.LoadingGauge()->Bar().Left(), 72.0f);
  manager.ReleaseTitleImages();
  EXPECT_EQ(manager.Mode(), kUIModeNone);
  EXPECT_EQ(manager.LoadingImage(0), nullptr);
}

}  // namespace uimng_test
}  // namespace qx::scenes
