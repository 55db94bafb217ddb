// The login flow's system menu, option window and server message window
// under the window manager, driven by scripted mouse and key frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/requests/LoginRequests.h"
#include "platform/ClientLogFile.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "scenes/winkit/OptionWin.h"
#include "scenes/winkit/ServerMsgWin.h"
#include "scenes/winkit/SysMenuWin.h"
#include "scenes/winkit/SystemWindowParts.h"
#include "scenes/winkit/SystemWindows.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"

namespace qx::scenes {
namespace system_windows_test {

constexpr int kSysEscape = 27;
// The tests look for this number among the recorded sounds when a window is closed.
constexpr int kSysClickSound = 25;

// These tests draw no real pictures; the textures matter for their sizes, from which the windows
// work out their layout. The 213, 108, 64, 65 and 43 in the expectations below are sizes from this
// table.
struct PieceSize {
  int number, width, height;
};
// The frame, button, check and slider pictures at the sizes the windows are drawn from.
constexpr PieceSize kSysPictures[] = {
    {31139, 128, 128}, {31140, 213, 64}, {31141, 213, 43}, {31142, 5, 8},   {31143, 5, 8},
    {31769, 108, 120}, {31770, 213, 65}, {31771, 16, 32},  {32207, 13, 13}, {32208, 4, 7},
    {32209, 98, 13},   {31013, 4, 4},    {31014, 512, 12}, {31015, 6, 4},
};

// Tests drive the window manager with pairs of Frame, which scripts the mouse, and manager.Update,
// which lets the windows react to it. Results are read from the windows, the game options, the
// log-out flag and the calls recorded in sounds and text. The constructor enters the login scene,
// and a test that needs another scene or other start values calls Enter again.
class SystemWindowsTest : public winkittest::WinKitFixture {
 protected:
  // The textures are loaded once for the suite, before the first constructor runs Enter and places
  // the windows by their sizes.
  static void SetUpTestSuite() {
    for (const PieceSize& p : kSysPictures) ASSERT_TRUE(ui::kittest::LoadTestTexture(p.number, p.width, p.height));
  }
  SystemWindowsTest() : manager(CUIMng::GetInstance()) {
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // Each text is "T" and its number, so a test can tell exactly which entry a caption came from.
    // They are set before Enter creates the windows that show them.
    for (int id : {381, 382, 385, 386, 387, 388, 389, 919, 1840})
      text::MainTextTable().Replace(id, "T" + std::to_string(id));
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
    // The flag outlives a test, so it is cleared at both ends.
    network::ClearLogOutRequested();
    Enter(kSceneLogin);
  }
  ~SystemWindowsTest() override {
    // The scene windows go before the UI system, whose option window they read and write.
    manager.ReleaseAll();
    manager.ResetState();
    CurrentSceneId = kSceneNone;
    ui::CNewUISystem::Destroy();
    network::ClearLogOutRequested();
    text::MainTextTable().Clear();
    ::ClientLogClose();
  }
  // The scene's window set, as the scene's set-up creates it.
  void Enter(int scene) {
    // Calling this again is allowed: the old set is released first, and the new one reads the game
    // options afresh.
    manager.ReleaseAll();
    manager.ResetState();
    CurrentSceneId = scene;
    if (scene == kSceneCharacterSelect) manager.CreateCharacterWindows();
    else manager.CreateLoginWindows();
    // Only the windows under test: the character scene's selection strip and
    // the creation window its empty roster opens would take the clicks the
    // tests send past them.
    for (LoginFlowWindow other : {LoginFlowWindow::kCharSelMain, LoginFlowWindow::kCharMake})
      if (CWin* window = GetLoginFlowWindows().Window(other)) manager.HideWin(window);
  }
  static CSysMenuWin& Menu() { return SysMenuWindow(); }
  static COptionWin& Options() { return OptionWindow(); }
  // The option values themselves. Options() is the login flow's window, which shows and changes
  // them, so tests set values here and check here what a click stored.
  static ui::CNewUIOptionWindow& GameOptions() { return *ui::CNewUISystem::GetInstance()->GetOptionWindow(); }
  // Shown and activated by the manager's next frame, as a window the player opened.
  void Open(CWin& window) {
    // Showing alone is not enough for a click to work; the window becomes active in the Update
    // that Idle runs.
    manager.ShowWin(&window);
    Idle();
  }
  void Idle() {
    Frame(0, 0, false);
    manager.Update(16.0);
  }
  // Press and release need an Update each, otherwise the windows would not see the button change
  // twice.
  void Click(int x, int y) {
    Frame(x, y, true);
    manager.Update(16.0);
    Frame(x, y, false);
    manager.Update(16.0);
  }
  // Aims 3 pixels inside the top left corner. The login menu's exit button lies at (345, 255), so
  // the click goes to (348, 258). A target whose corner is covered needs the other overload.
  void Click(const CSprite& target) {
    Click(static_cast<int>(target.Left()) + 3, static_cast<int>(target.Top()) + 3);
  }
  // One frame with Escape going down; the key is released before the next.
  void EscapeFrame() {
    // The key goes down between Frame and Update so that this one Update sees it. Releasing it
    // afterwards makes the next call count as a new press.
    Frame(0, 0, false);
    PressKey(kSysEscape);
    manager.Update(16.0);
    ReleaseKey(kSysEscape);
  }

  test::TempGameFolder folder_;
  // The one manager shared by all tests, which is why Enter and the destructor reset it.
  CUIMng& manager;
};

// ---- System menu ------------------------------------------------------------------------

TEST_F(SystemWindowsTest, TheMenuHasNoServerListRowInTheLoginSceneAndAllFourInTheCharacterScene) {
  struct Case {
    const char* name;
    int scene;
    int lines;
    bool serverListEnabled;
  };
  // The character scene's frame is four lines taller, 4 * 8 = 32 pixels, which makes room for the
  // server list row.
  const Case cases[] = {{"login scene", kSceneLogin, 6, false}, {"character scene", kSceneCharacterSelect, 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.scene);
    CWinEx& frame = Menu().Frame();
    EXPECT_EQ(frame.Lines(), c.lines);
    // Top and bottom pieces plus 8 pixels per line: 48 + 64 + 43 = 155 for six lines and 80 + 64 +
    // 43 = 187 for ten. The positions below build on this value, hence the assertion.
    const int fh = c.lines * 8 + 64 + 43;
    ASSERT_EQ(frame.GetHeight(), fh);
    ASSERT_EQ(frame.GetWidth(), 213);
    // Centred in the 800 x 600 client; the window itself is the full-screen veil.
    EXPECT_EQ(frame.X(), (800 - 213) / 2);
    // Whole-number division drops the half pixel: 222 for the login frame and 206 for the
    // character scene's.
    EXPECT_EQ(frame.Y(), (600 - fh) / 2);
    EXPECT_EQ(Menu().GetWidth(), 800);
    EXPECT_EQ(Menu().GetHeight(), 600);
    const int bx = frame.X() + (213 - 108) / 2;
    const int fy = frame.Y();
    // The first two buttons hang from the frame's top and the last two from its bottom. At 187
    // high they sit at 33, 67, 101 and 135, evenly 34 apart. At 155 high the third moves up to 69
    // and covers nearly all of the second at 67.
    const int expectedY[kSysMenuButtons] = {fy + 33, fy + 67, fy + fh - 52 - 34, fy + fh - 52};
    const int texts[kSysMenuButtons] = {381, 382, 385, 388};
    for (int i = 0; i < kSysMenuButtons; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Menu().Button(i).Left(), bx);
      EXPECT_EQ(Menu().Button(i).Top(), expectedY[i]);
      ASSERT_NE(Menu().Button(i).Text(), nullptr);
      EXPECT_EQ(*Menu().Button(i).Text(), "T" + std::to_string(texts[i]));
    }
    // The row is still placed and captioned in the login scene; being disabled is what sets it
    // apart.
    EXPECT_EQ(Menu().Button(kSysMenuServerList).enabled != 0, c.serverListEnabled);
    // Hidden until opened.
    EXPECT_FALSE(Menu().IsShown());
  }
}

TEST_F(SystemWindowsTest, TheShownMenuIsModalAndCannotBeDragged) {
  Open(Menu());
  const int titleX = Menu().Frame().X() + 100;
  const int titleY = Menu().Frame().Y() + 5;
  // The menu reports no title area even while shown, and a drag would need one.
  EXPECT_FALSE(Menu().CursorInWin(kWinAreaTitle));
  // A whole drag: press near the frame's top, move 40 pixels with the button held, then release. A
  // movable frame would end 40 pixels away.
  Frame(titleX, titleY, true);
  manager.Update(16.0);
  Frame(titleX + 40, titleY + 40, true);
  manager.Update(16.0);
  Frame(titleX + 40, titleY + 40, false);
  manager.Update(16.0);
  EXPECT_EQ(Menu().Frame().X(), (800 - 213) / 2) << "the frame stays where it was placed";
  // A click far from the frame still lands on the veil, so nothing under it takes it.
  Frame(5, 5, false);
  manager.Update(16.0);
  EXPECT_TRUE(manager.CursorOnWindow());
}

// Each case starts with a new window set, clicks one button and checks all the possible effects,
// so a button that does something extra fails as well.
TEST_F(SystemWindowsTest, EachMenuButtonDoesItsOneThing) {
  struct Case {
    const char* name;
    int scene;
    int button;
    bool popupShown;
    bool loggedOut;
    bool menuShown;
    bool optionsShown;
  };
  // The server list case needs the character scene, since its button is disabled at login. Exit is
  // the one case that leaves the menu shown, with the countdown popup beside it.
  const Case cases[] = {
      {"exit opens the exit countdown", kSceneLogin, kSysMenuExit, true, false, true, false},
      {"server list logs out", kSceneCharacterSelect, kSysMenuServerList, false, true, false, false},
      {"options swaps the menu for the option window", kSceneLogin, kSysMenuOptions, false, false, false, true},
      {"close hides the menu", kSceneLogin, kSysMenuClose, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.scene);
    // Without this, the log-out requested by the server list case would still be set in the cases
    // after it.
    network::ClearLogOutRequested();
    // The parity starts as set so that the close case can show that it gets cleared.
    manager.SetEscapeParity(true);
    Open(Menu());
    Click(Menu().Button(c.button));
    EXPECT_EQ(manager.MsgWin().IsShown(), c.popupShown);
    if (c.popupShown) {
      EXPECT_EQ(manager.MsgWin().Code(), kPopupExitCountdown);
    }
    EXPECT_EQ(network::IsLogOutRequested(), c.loggedOut);
    EXPECT_EQ(Menu().IsShown(), c.menuShown);
    EXPECT_EQ(Options().IsShown(), c.optionsShown);
    if (c.button == kSysMenuClose) {
      EXPECT_FALSE(manager.EscapeParity()) << "close clears the Escape parity";
    }
  }
}

TEST_F(SystemWindowsTest, TheDisabledServerListRowOfTheLoginSceneTakesNoClick) {
  Open(Menu());
  // The row starts at 67 in the frame and the options button at 69. One pixel down is row 68,
  // still on the disabled button. The usual 3 pixels of Click would land on row 70 and open the
  // options instead.
  const CButton& serverList = Menu().Button(kSysMenuServerList);
  // Its top three pixels are above the options button it overlaps.
  Click(static_cast<int>(serverList.Left()) + 3, static_cast<int>(serverList.Top()) + 1);
  EXPECT_FALSE(network::IsLogOutRequested());
  EXPECT_TRUE(Menu().IsShown());
}

TEST_F(SystemWindowsTest, EscapeOpensTheMenuTheNextEscapeClosesItAndAThirdOpensItAgain) {
  // Sounds from setting up are dropped, so the count at the end covers these four presses alone.
  sounds.Clear();
  // The login scene opens the menu on an Escape when the manager's parity is
  // set; the manager flips the parity on every Escape before the windows update.
  auto sceneFrame = [&] {
    // The first step flips the parity and lets a shown menu close itself. The line after it plays
    // the scene's part, and Idle activates a menu that was just shown. After the second Escape the
    // menu is hidden but the parity is off, so it is not reopened in the same frame.
    EscapeFrame();
    if (!Menu().IsShown() && manager.EscapeParity()) manager.ShowWin(&Menu());
    Idle();
  };
  const bool shownAfter[] = {true, false, true, false};
  for (size_t i = 0; i < std::size(shownAfter); ++i) {
    sceneFrame();
    EXPECT_EQ(Menu().IsShown(), shownAfter[i]) << "Escape " << i + 1;
  }
  // Closing with Escape plays the click; opening is the scene's own sound.
  std::vector<int> clicks;
  for (int id : sounds.Ids())
    if (id == kSysClickSound) clicks.push_back(id);
  // Four presses close the menu twice, at the second and the fourth.
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(SystemWindowsTest, EscapeWhileTypingLeavesTheMenuOpen) {
  manager.SetEscapeParity(true);
  Open(Menu());
  // Stands for a text field that has the keyboard. The input object is shared, so the focus is
  // taken back right after the frame, before the expectation.
  world::CInput::GetInstance().textInputFocus = 1;
  EscapeFrame();
  world::CInput::GetInstance().textInputFocus = 0;
  EXPECT_TRUE(Menu().IsShown());
}

// ---- Option window ----------------------------------------------------------------------

TEST_F(SystemWindowsTest, TheOptionWindowIsLaidOutInItsFrameAndStartsFromTheGameOptions) {
  // The values alternate between off and on, and the two levels differ, so a control wired to the
  // wrong option would show.
  GameOptions().SetAutoAttack(false);
  GameOptions().SetWhisperSound(true);
  GameOptions().SetHelpSlide(false);
  GameOptions().SetVolumeLevel(7);
  GameOptions().SetRenderLevel(2);
  // The constructor has already created the windows with older values; entering again makes them
  // read these.
  Enter(kSceneLogin);
  COptionWin& w = Options();
  const CWinEx& frame = w.Frame();
  ASSERT_EQ(frame.Lines(), kOptionFrameLines);
  // The option window's top piece is 65 high, one more than the menu's. The frame comes to 240 +
  // 65 + 43 = 348, and its top to (600 - 348) / 2 = 126.
  const int fh = 30 * 8 + 65 + 43;
  ASSERT_EQ(frame.GetHeight(), fh);
  const int fx = (800 - 213) / 2;
  const int fy = (600 - fh) / 2;
  EXPECT_EQ(frame.X(), fx);
  EXPECT_EQ(frame.Y(), fy);
  // The boxes stand 41 pixels apart, at 52, 93 and 134 below the frame's top.
  for (int i = 0; i < kOptionChecks; ++i) {
    EXPECT_EQ(w.Check(i).Left(), fx + 52) << i;
    EXPECT_EQ(w.Check(i).Top(), fy + 52 + i * 41) << i;
  }
  EXPECT_EQ(w.CloseButton().Left(), fx + (213 - 108) / 2);
  EXPECT_EQ(w.CloseButton().Top(), fy + 301);
  EXPECT_EQ(w.Slider(kOptionVolume).X(), fx + 52);
  // Measured from the third check: its top at 134, its height of 16 and a gap of 48 give 198. The
  // second slider follows after the 13 pixel track and the same gap, at 259.
  EXPECT_EQ(w.Slider(kOptionVolume).Y(), fy + 134 + 16 + 48);
  EXPECT_EQ(w.Slider(kOptionRenderLevel).Y(), w.Slider(kOptionVolume).Y() + 13 + 48);

  EXPECT_EQ(w.Check(kOptionAutoAttack).checked, 0);
  EXPECT_EQ(w.Check(kOptionWhisperSound).checked, 1);
  EXPECT_EQ(w.Check(kOptionHelpTips).checked, 0);
  EXPECT_EQ(w.Slider(kOptionVolume).Range(), 9);
  EXPECT_EQ(w.Slider(kOptionVolume).Value(), 7);
  EXPECT_EQ(w.Slider(kOptionRenderLevel).Range(), 4);
  EXPECT_EQ(w.Slider(kOptionRenderLevel).Value(), 2);
}

TEST_F(SystemWindowsTest, EachCheckClickStoresItsOptionAtOnce) {
  struct Case {
    const char* name;
    int check;
    // A pointer to the option's getter, so that one loop can test three different options.
    bool (ui::CNewUIOptionWindow::*read)() const;
  };
  const Case cases[] = {{"automatic attack", kOptionAutoAttack, &ui::CNewUIOptionWindow::IsAutoAttackOn},
                        {"whisper sound", kOptionWhisperSound, &ui::CNewUIOptionWindow::IsWhisperSoundOn},
                        {"help tips", kOptionHelpTips, &ui::CNewUIOptionWindow::IsHelpSlideOn}};
  Open(Options());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The start value is read, not assumed, so the test holds whatever the defaults are.
    const bool before = (GameOptions().*c.read)();
    Click(Options().Check(c.check));
    // The option has to change with the click itself, while the window stays open. Box and option
    // are both checked, as either could change without the other.
    EXPECT_EQ((GameOptions().*c.read)(), !before);
    EXPECT_EQ(Options().Check(c.check).checked != 0, !before);
    Click(Options().Check(c.check));
    EXPECT_EQ((GameOptions().*c.read)(), before);
  }
  EXPECT_TRUE(Options().IsShown());
}

TEST_F(SystemWindowsTest, DraggingTheVolumeThumbSetsTheMasterVolumeOncePerChangedStep) {
  GameOptions().SetVolumeLevel(0);
  Enter(kSceneLogin);
  Open(Options());
  sounds.Clear();
  CSlider& volume = Options().Slider(kOptionVolume);
  ASSERT_EQ(volume.Value(), 0);
  // Pixels per level, rounded down. It has to exceed 1, or no pixel move would leave the level
  // unchanged and the test could not tell calls per frame from calls per change.
  const int step = volume.Travel() / volume.Range();
  ASSERT_GT(step, 1);
  const int y = volume.Y() + 6;
  // Six pixels in is the middle of the 13 pixel thumb.
  int x = static_cast<int>(volume.Thumb().Left()) + 6;
  Frame(x, y, true);
  manager.Update(16.0);
  // Three steps in small moves: each pixel move is a frame, and only the
  // frames whose rounded value changed reach the audio.
  std::vector<int> levels;
  // Rounding makes up for the shortened step. With a travel of 85 and a range of 9 a step is 9
  // pixels, and 27 moves give 27 * 9 / 85, about 2.86, which rounds to level 3.
  for (int i = 0; i < 3 * step; ++i) {
    Frame(++x, y, true);
    manager.Update(16.0);
    levels.push_back(GameOptions().GetVolumeLevel());
  }
  Frame(x, y, false);
  manager.Update(16.0);
  EXPECT_EQ(GameOptions().GetVolumeLevel(), 3);
  EXPECT_EQ(volume.Value(), 3);
  // The master level reaches the audio facade as the gain of the sounds group: a tenth per level.
  std::vector<double> gains;
  // "Sounds " is seven characters long, so the rest of such a call is the gain as a number.
  for (const std::string& call : sounds.Calls())
    if (call.rfind("Sounds ", 0) == 0) gains.push_back(std::stod(call.substr(7)));
  ASSERT_EQ(gains.size(), 3u) << "one master volume per level 1, 2 and 3";
  for (size_t i = 0; i < gains.size(); ++i) EXPECT_NEAR(gains[i], 0.1 * static_cast<double>(i + 1), 0.002) << i;
  // The last level was already stored while the button was held, not first on release.
  EXPECT_EQ(levels.back(), 3);
}

TEST_F(SystemWindowsTest, PressingTheRenderTrackStepsTheRenderLevelWithoutTouchingTheVolume) {
  GameOptions().SetRenderLevel(0);
  GameOptions().SetVolumeLevel(4);
  Enter(kSceneLogin);
  Open(Options());
  sounds.Clear();
  CSlider& render = Options().Slider(kOptionRenderLevel);
  // A press on the track after the thumb steps it up one.
  Click(render.X() + render.Width() - 3, render.Y() + 6);
  // One step, although the press was near the track's far end: the thumb does not jump to the
  // cursor.
  EXPECT_EQ(GameOptions().GetRenderLevel(), 1);
  EXPECT_EQ(GameOptions().GetVolumeLevel(), 4);
  // rfind from position 0 gives 0 just when the call begins with "Sounds ", so this fails on any
  // master volume sent.
  for (const std::string& call : sounds.Calls()) EXPECT_NE(call.rfind("Sounds ", 0), 0u) << call;
}

TEST_F(SystemWindowsTest, CloseAndEscapeHideTheOptionWindowAndClearTheParity) {
  struct Case {
    const char* name;
    bool escape;
  };
  for (const Case& c : {Case{"close button", false}, Case{"escape", true}}) {
    SCOPED_TRACE(c.name);
    Open(Options());
    // Set after opening, so that a cleared parity afterwards comes from the way the window was
    // closed.
    manager.SetEscapeParity(true);
    sounds.Clear();
    if (c.escape) EscapeFrame();
    else Click(Options().CloseButton());
    EXPECT_FALSE(Options().IsShown());
    EXPECT_FALSE(manager.EscapeParity());
    // Comparing the whole list also catches a second click or some other sound.
    EXPECT_EQ(sounds.Ids(), std::vector<int>{kSysClickSound}) << "the button's click or Escape's, once";
  }
}

TEST_F(SystemWindowsTest, TheOptionWindowWritesItsTitleLabelsAndLevels) {
  GameOptions().SetVolumeLevel(6);
  GameOptions().SetRenderLevel(3);
  Enter(kSceneLogin);
  Open(Options());
  // Drawing the controls directly after clearing keeps text from other windows and earlier frames
  // out of the record.
  text.calls.clear();
  Options().RenderControls();
  const int fx = Options().Frame().X();
  const int fy = Options().Frame().Y();
  struct Expected {
    std::string text;
    int x, y;
  };
  const CSlider& volume = Options().Slider(kOptionVolume);
  const CSlider& render = Options().Slider(kOptionRenderLevel);
  // A check's label stands 24 right of and 4 below its box. A slider's label is 18 above its
  // track, with the level 85 further right. The levels 6 and 3 print as different strings, so the
  // two cannot be mixed up.
  const Expected expected[] = {
      {"T385", fx, fy + 10},
      {"T386", fx + 52 + 24, fy + 52 + 4},
      {"T387", fx + 52 + 24, fy + 93 + 4},
      {"T919", fx + 52 + 24, fy + 134 + 4},
      {"T389", volume.X(), volume.Y() - 18},
      {"6", volume.X() + 85, volume.Y() - 18},
      {"T1840", render.X(), render.Y() - 18},
      {"11", render.X() + 85, render.Y() - 18},  // level 3 reads as 2 x 3 + 5
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.text);
    // Without the flag a string that was not drawn at all would pass, since the checks inside the
    // loop would not run.
    bool found = false;
    for (const ui::kittest::TextCall& call : text.calls)
      if (call.text == e.text) {
        found = true;
        EXPECT_EQ(call.x, e.x);
        EXPECT_EQ(call.y, e.y);
        EXPECT_EQ(call.textColor, 0xFFFFFFFFu);
      }
    EXPECT_TRUE(found);
  }
}

// ---- Server message window --------------------------------------------------------------

TEST_F(SystemWindowsTest, NoticesFillFiveLinesAndTheSixthDropsTheOldest) {
  Enter(kSceneCharacterSelect);
  CServerMsgWin& w = ServerMsgWindow();
  EXPECT_FALSE(w.IsShown()) << "hidden until the first notice";
  EXPECT_EQ(w.X(), 10);
  // The product is just above 31 and the cast cuts it to 31, so the window's top is at 41.
  EXPECT_EQ(w.Y(), 10 + static_cast<int>(0.0516667 * 600));
  struct Step {
    int count;
    int frameLines;
    const char* first;
    const char* last;
  };
  // The frame grows by five lines per notice up to 25. From the sixth notice on the count stays at
  // 5 and the first line moves on, to n2 and then n3.
  const Step steps[] = {{1, 5, "n1", "n1"},   {2, 10, "n1", "n2"}, {3, 15, "n1", "n3"},
                        {4, 20, "n1", "n4"},  {5, 25, "n1", "n5"}, {5, 25, "n2", "n6"},
                        {5, 25, "n3", "n7"}};
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n + 1);
    manager.ShowServerMsg("n" + std::to_string(++n));
    EXPECT_TRUE(w.IsShown());
    EXPECT_EQ(w.MessageCount(), s.count);
    EXPECT_EQ(w.Lines(), s.frameLines);
    EXPECT_STREQ(w.Line(0), s.first);
    EXPECT_STREQ(w.Line(s.count - 1), s.last);
  }
}

TEST_F(SystemWindowsTest, ALongNoticeKeepsItsFirstEightyTwoBytes) {
  Enter(kSceneCharacterSelect);
  // Goes to the window directly, past the manager, to test the cut alone: 120 letters go in and 82
  // come out.
  ServerMsgWindow().AddMessage(std::string(120, 'a'));
  EXPECT_EQ(std::string(ServerMsgWindow().Line(0)), std::string(82, 'a'));
}

TEST_F(SystemWindowsTest, TheServerMessageWindowTakesNoClickAndDrawsItsLinesTwentyPixelsApart) {
  Enter(kSceneCharacterSelect);
  CServerMsgWin& w = ServerMsgWindow();
  manager.ShowServerMsg("first");
  manager.ShowServerMsg("second");
  // A point well inside the window, so a window that took clicks would report the cursor, as the
  // menu does even far from its frame.
  const int x = w.X() + 20;
  const int y = w.Y() + 20;
  Frame(x, y, true);
  manager.Update(16.0);
  EXPECT_FALSE(manager.CursorOnWindow()) << "the click reaches the scene";
  EXPECT_FALSE(w.IsActive());
  Frame(x, y, false);
  manager.Update(16.0);

  text.calls.clear();
  w.RenderControls();
  // Asserted because the entries are read by index next. The two lines start at 12 and 32 below
  // the window's top.
  ASSERT_EQ(text.calls.size(), 2u);
  EXPECT_EQ(text.calls[0].text, "first");
  EXPECT_EQ(text.calls[0].x, w.X() + 11);
  EXPECT_EQ(text.calls[0].y, w.Y() + 12);
  EXPECT_EQ(text.calls[1].text, "second");
  EXPECT_EQ(text.calls[1].y, w.Y() + 32);
}

TEST_F(SystemWindowsTest, NoticesOutsideTheCharacterSceneAreNotShown) {
  Enter(kSceneLogin);
  // Compared with the count from before, so notices left in the window from earlier would not
  // matter.
  const int before = ServerMsgWindow().MessageCount();
  manager.ShowServerMsg("ignored");
  EXPECT_EQ(ServerMsgWindow().MessageCount(), before);
}

}  // namespace system_windows_test
}  // namespace qx::scenes
