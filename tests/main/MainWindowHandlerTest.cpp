/*
 * Drives the client's window message handler with made-up messages and checks both its answer and
 * what it changed. Send hands a message straight to the handler, past the queue, so the answer
 * comes back at once and anything the handler posts stays queued for the test to count. The
 * handler works on process-wide state (quit flags, window mode, input, message queue, socket
 * events, log), which the fixture sets before each test and largely resets afterwards. Window,
 * tray and display are fakes that record calls, so no real window or mode change is involved.
 */
#include "main/MainWindowHandler.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/ExitPaths.h"
#include "app/FrameProfiler.h"
#include "app/InputState.h"
#include "app/StartupServices.h"
#include "net/SocketEvents.h"
#include "platform/DisplayModes.h"
#include "platform/ClientLogFile.h"
#include "platform/MessageQueue.h"
#include "platform/NativeWindowTypes.h"
#include "platform/PlatformEvent.h"
#include "platform/PlatformServices.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "scenes/SceneState.h"
#include "scenes/SceneTick.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/support/RecordingSceneSteps.h"
#include "ui/NewUISystem.h"
#include "ui/ScriptWindowManager.h"
#include "ui/kit/KeyStates.h"
#include "world/RuntimeSystems.h"

namespace qx::client {
namespace {

namespace pf = platform;

using test::FakePlatformApp;
using test::FakeTray;

// Answers like a display that offers 1280x720 at 32 bits and starts at 1920x1080.
class FakeHandlerDisplay final : public pf::IDisplayService {
 public:
  // Set and cleared by the mode calls below and read by CurrentMode, so code that asks for the
  // mode after a switch sees the switch.
  bool fullscreen = false;
  int restores = 0;

  bool CurrentMode(pf::DisplayMode& mode) override {
    mode = fullscreen ? pf::DisplayMode{1280, 720, 32, 60} : pf::DisplayMode{1920, 1080, 32, 60};
    return true;
  }
  bool ModeAt(int index, pf::DisplayMode& mode) override {
    // Offers a single mode; false for any other index ends a search through the list.
    if (index != 0) return false;
    mode = pf::DisplayMode{1280, 720, 32, 60};
    return true;
  }
  // The assignment is also the return value: the switch is noted and always succeeds.
  bool EnterFullscreen(pf::NativeWindowHandle, const pf::DisplayMode&) override { return fullscreen = true; }
  void RestoreDesktopMode(pf::NativeWindowHandle) override {
    fullscreen = false;
    ++restores;
  }
  pf::ScreenRect PrimaryMonitorRect() override { return {0, 0, 1920, 1080}; }
  pf::ScreenRect WorkArea() override { return {0, 0, 1920, 1040}; }
  pf::WindowSize CaptionFrameSize(pf::NativeWindowHandle) override { return {}; }
  bool IsBordered(pf::NativeWindowHandle) override { return true; }
  void SetBordered(pf::NativeWindowHandle, bool) override {}
  void PlaceWindow(pf::NativeWindowHandle, int, int, int, int) override {}
  bool IsMinimized(pf::NativeWindowHandle) override { return false; }
};

// Notes the timer ids that reach the buff system. It returns false, so it never claims a message
// and the handler's own answer stays visible to the test.
class RecordingBuffSystem final : public world::BuffStateSystem {
 public:
  std::vector<uintptr_t> timers;
  bool HandleWindowMessage(unsigned message, uintptr_t wParam, intptr_t) override {
    if (message == pf::WM_TIMER) timers.push_back(wParam);
    return false;
  }
};

// Stands for a focused text field that takes every character it is offered, so the handler must
// not use that character for anything else.
class TakingField final : public ui::IScriptTextField {
 public:
  bool TakeChar(uintptr_t character) override {
    taken.push_back(character);
    return true;
  }
  std::vector<uintptr_t> taken;
};

class MainWindowHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    pf::SetDisplayService(&display_);
    WindowMode = 1;
    DisplayModeChanged = false;
    // The tray service is set before the app is attached, because attaching adds the icon through
    // it.
    context().SetServices(nullptr, &tray_);
    context().AttachApp(&app_);
    // Lifts the shutdown state of an earlier test; with it still on, the handler would swallow
    // keys, timers and sockets.
    handler().ResetForLoop();
    ClientQuitting = false;
    CloseBySysCommand = false;
    SystemCursorVisible = false;
    SetEnterCharArrived(false);
    // The origin of a close is logged once, so without this reset an earlier close would leave
    // later tests without that line.
    ResetCloseOriginLog();
    pf::MainMessageQueue().Clear();
    // The result is dropped on purpose: taking the events empties the queue, so leftovers cannot
    // be counted by the next test.
    network::TakeSocketEvents();
    // Owned by the fixture and by the world's global pointer together; TearDown resets the global
    // one, and the test can read the recorded timers until then.
    buffs_ = std::make_shared<RecordingBuffSystem>();
    world::g_BuffStateSystem = buffs_;
  }
  void TearDown() override {
    // The modifier state belongs to SDL, not to the fixture, and a test that held Ctrl would
    // otherwise change what F12 does in the next one.
    SDL_SetModState(KMOD_NONE);
    world::g_BuffStateSystem.reset();
    ui::CNewUISystem::Destroy();
    scenes::CurrentSceneId = scenes::kSceneNone;
    // The context holds pointers to app_ and tray_, which are destroyed right after TearDown, so
    // both must be let go here.
    context().Detach();
    context().SetServices(nullptr, nullptr);
    pf::SetDisplayService(nullptr);
    handler().ResetForLoop();
    ClientQuitting = false;
    WindowMode = 1;
    DisplayModeChanged = false;
    pf::MainMessageQueue().Clear();
    // Closed before folder_ is destroyed, as the log file lies inside it.
    ClientLogClose();
  }

  static ClientWindowContext& context() { return ClientWindowContext::Instance(); }
  static MainWindowHandler& handler() { return GetMainWindowHandler(); }
  // Calls the handler directly with the fake window's handle. Nothing is queued and no default
  // procedure runs, so an unhandled message simply comes back with handled set to false.
  pf::PlatformEventResult Send(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) {
    return handler().HandleMessage(pf::MakePlatformEvent(app_.window.NativeHandle(), message, wParam, lParam));
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  static size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    // Searching on from at + 1 also counts overlapping matches: "aa" is found twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
  }
  // Empties the queue while counting, so a second call gives 0 and any other waiting message is
  // lost. Call it once, after the last Send.
  static size_t QueuedQuits() {
    size_t quits = 0;
    pf::WindowMessage message;
    while (pf::MainMessageQueue().Take(message)) quits += message.message == pf::WM_QUIT ? 1 : 0;
    return quits;
  }

  test::TempGameFolder folder_;
  FakePlatformApp app_;
  FakeTray tray_;
  FakeHandlerDisplay display_;
  std::shared_ptr<RecordingBuffSystem> buffs_;
};

// ---- Answers of the message table ---------------------------------------------

struct AnswerCase {
  std::string name;
  unsigned message;
  uintptr_t wParam;
  intptr_t lParam;
  // False means that the message goes on to the default procedure. The result is then not
  // compared, so the 0 in those rows has no meaning.
  bool handled;
  intptr_t result;
};

class MainWindowHandlerAnswerTest : public MainWindowHandlerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MainWindowHandlerAnswerTest, MessageGetsTheTablesAnswer) {
  const AnswerCase& c = GetParam();
  const pf::PlatformEventResult answer = Send(c.message, c.wParam, c.lParam);
  EXPECT_EQ(answer.handled, c.handled);
  if (c.handled) {
    EXPECT_EQ(answer.result, c.result);
  }
}

// The rows rely on the state from SetUp: the cursor row is passed on only because no dialog needs
// the pointer. An answer of 1 to the erase message tells the system that the background is already
// done. The close command carries extra low bits, since the system may use the lowest four bits of
// a system command itself.
INSTANTIATE_TEST_SUITE_P(
    Messages, MainWindowHandlerAnswerTest,
    ::testing::Values(
        AnswerCase{"SysKeyDownIsSwallowedSoAltF4CannotClose", pf::WM_SYSKEYDOWN, pf::VK_F4, 0, true, 0},
        AnswerCase{"EraseBackgroundAnswersOneSoNothingIsCleared", pf::WM_ERASEBKGND, 0, 0, true, 1},
        AnswerCase{"PaintDrawsNothing", pf::WM_PAINT, 0, 0, true, 0},
        AnswerCase{"KeyMenuCommandIsSwallowed", pf::WM_SYSCOMMAND, pf::SC_KEYMENU, 0, true, 0},
        AnswerCase{"ScreenSaverCommandIsSwallowed", pf::WM_SYSCOMMAND, pf::SC_SCREENSAVE, 0, true, 0},
        AnswerCase{"CloseCommandGoesOnToBecomeWmClose", pf::WM_SYSCOMMAND, pf::SC_CLOSE | 2, 0, false, 0},
        AnswerCase{"SetCursorWithoutDialogIsPassedOn", pf::WM_SETCURSOR, 0, 0, false, 0},
        AnswerCase{"KeyDownIsPassedOn", pf::WM_KEYDOWN, 'A', 0, false, 0},
        AnswerCase{"SocketMessageIsHandled", pf::WM_USER, 0, pf::FD_READ, true, 0},
        AnswerCase{"UnknownMessageIsPassedOn", pf::WM_MOVE, 0, 0, false, 0}),
    test::CaseName());

TEST_F(MainWindowHandlerTest, SetCursorWhileADialogNeedsThePointerIsHandledWithOne) {
  // A result of 1 ends the cursor handling, so the default procedure does not set a cursor of its
  // own. SetUp clears the flag again for the next test.
  SystemCursorVisible = true;
  const pf::PlatformEventResult answer = Send(pf::WM_SETCURSOR);
  EXPECT_TRUE(answer.handled);
  EXPECT_EQ(answer.result, 1);
}

TEST_F(MainWindowHandlerTest, WindowProcedureReturnsTheHandlersResult) {
  // A handled message returns the handler's result. The other one falls through to the default
  // procedure.
  EXPECT_EQ(MainWindowProc(app_.window.NativeHandle(), pf::WM_ERASEBKGND, 0, 0), 1);
  EXPECT_EQ(MainWindowProc(app_.window.NativeHandle(), pf::WM_MOVE, 0, 0), 0) << "default procedure answers 0";
}

// ---- Close and shutdown ----------------------------------------------------------

TEST_F(MainWindowHandlerTest, AfterACloseRequestKeysTimersAndSocketsAreAnsweredWithoutEffect) {
  ASSERT_TRUE(Send(pf::WM_CLOSE).handled);
  ASSERT_TRUE(handler().IsShuttingDown());
  EXPECT_TRUE(ClientQuitting);

  const pf::PlatformEventResult key = Send(pf::WM_KEYDOWN, pf::VK_F12);
  // Handled here means swallowed: before the close, timers are passed on and reach the buff
  // system, while now they are answered and nothing follows.
  EXPECT_TRUE(key.handled);
  EXPECT_TRUE(app_.window.visible) << "F12 must not hide the window any more";
  const pf::PlatformEventResult timer = Send(pf::WM_TIMER, 1010);
  EXPECT_TRUE(timer.handled);
  EXPECT_TRUE(buffs_->timers.empty());
  const pf::PlatformEventResult socket = Send(pf::WM_USER, 0, pf::FD_READ);
  EXPECT_TRUE(socket.handled);
  EXPECT_TRUE(network::TakeSocketEvents().empty());
  Send(pf::WM_CHAR, 13);
  // The same Enter raises the flag when no shutdown is running, so this shows that characters are
  // stopped too.
  EXPECT_FALSE(GetEnterCharArrived());
}

TEST_F(MainWindowHandlerTest, SecondCloseLogsTheOriginOnceButPostsQuitAgain) {
  Send(pf::WM_CLOSE);
  Send(pf::WM_CLOSE);
  Send(pf::WM_DESTROY);
  const std::string log = Log();
  EXPECT_EQ(Count(log, "recebido na janela (hwnd="), 1u);
  EXPECT_EQ(Count(log, "[EXIT] RequestShutdown \r\n"), 1u);
  // Each of the three messages posts its own quit, two closes and one destroy, while the log lines
  // above are written only for the first.
  EXPECT_EQ(QueuedQuits(), 3u);
}

TEST_F(MainWindowHandlerTest, CloseRemovesTheTrayIcon) {
  ASSERT_TRUE(tray_.shown) << "attaching added the icon";
  Send(pf::WM_CLOSE);
  EXPECT_FALSE(tray_.shown);
}

TEST_F(MainWindowHandlerTest, CloseCommandIsRememberedAndLogged) {
  Send(pf::WM_SYSCOMMAND, pf::SC_CLOSE);
  EXPECT_TRUE(CloseBySysCommand);
  // The space before the line end is part of the logged text, so the search has to carry it.
  EXPECT_NE(Log().find("[EXIT] SC_CLOSE (usuario clicou no X ou Alt+F4) \r\n"), std::string::npos);
}

TEST_F(MainWindowHandlerTest, AfterFastExitEvenCloseIsIgnored) {
  // A terminator that does nothing lets FastExit return, where it would otherwise end the test
  // process.
  SetProcessTerminator([](int) {});
  handler().FastExit(0);
  SetProcessTerminator(nullptr);
  // The log is opened again so that a close line would have a place to go; with a closed log, its
  // absence would prove nothing.
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  const pf::PlatformEventResult answer = Send(pf::WM_CLOSE);
  EXPECT_TRUE(answer.handled);
  EXPECT_EQ(Log().find("recebido na janela"), std::string::npos);
}

// ---- Window visibility ------------------------------------------------------------

TEST_F(MainWindowHandlerTest, F12TogglesTheWindowButControlF12DoesNot) {
  Send(pf::WM_KEYDOWN, pf::VK_F12);
  EXPECT_FALSE(app_.window.visible);
  Send(pf::WM_KEYDOWN, pf::VK_F12);
  EXPECT_TRUE(app_.window.visible) << "a hidden window that still gets the key shows again";

  // The Ctrl key is read from SDL's modifier state, not from the message, so it has to be set
  // there.
  SDL_SetModState(KMOD_LCTRL);
  Send(pf::WM_KEYDOWN, pf::VK_F12);
  EXPECT_TRUE(app_.window.visible);
}

TEST_F(MainWindowHandlerTest, LeftClickOnTheTrayIconShowsTheWindow) {
  app_.window.visible = false;
  // wParam carries the icon's id and lParam the mouse message. The first two sends each get one of
  // them wrong, and the window must stay hidden.
  Send(kTrayCallbackMessage, kTrayIconId, pf::WM_RBUTTONDOWN);
  EXPECT_FALSE(app_.window.visible) << "only the left button";
  Send(kTrayCallbackMessage, kTrayIconId + 1, pf::WM_LBUTTONDOWN);
  EXPECT_FALSE(app_.window.visible) << "only our icon";
  Send(kTrayCallbackMessage, kTrayIconId, pf::WM_LBUTTONDOWN);
  EXPECT_TRUE(app_.window.visible);
}

TEST_F(MainWindowHandlerTest, ShowAndActivateMessagesUpdateTheContext) {
  Send(pf::WM_SHOWWINDOW, 1);
  EXPECT_TRUE(context().IsShown());
  Send(pf::WM_SHOWWINDOW, 0);
  EXPECT_FALSE(context().IsShown());
  Send(pf::WM_ACTIVATE, pf::WA_CLICKACTIVE);
  EXPECT_TRUE(context().IsActive());
  Send(pf::WM_ACTIVATE, pf::WA_INACTIVE);
  EXPECT_FALSE(context().IsActive());
}

TEST_F(MainWindowHandlerTest, DeactivationReleasesEveryHeldKey) {
  Send(pf::WM_KEYDOWN, 'W');
  ASSERT_EQ(GetInputState().IsKeyDown('W'), 1);
  Send(pf::WM_ACTIVATE, pf::WA_INACTIVE);
  EXPECT_EQ(GetInputState().IsKeyDown('W'), 0);
  // The key's release goes to whichever window has the focus next, so a key still held here would
  // stay down for good. The press is dropped too, so that it does not count as a fresh one later.
  EXPECT_EQ(GetInputState().WasKeyPressed('W'), 0);
}

TEST_F(MainWindowHandlerTest, ThePointerLeavingTheWindowRestsPastItsFarCornerUnlessAButtonIsHeld) {
  // Packs a position as mouse messages carry it, y in the upper 16 bits and x in the lower: (100,
  // 200) becomes 200 * 65536 + 100 = 13107300.
  const auto at = [](int x, int y) { return static_cast<intptr_t>((y << 16) | x); };
  Send(pf::WM_MOUSEMOVE, 0, at(100, 200));
  Send(pf::WM_MOUSELEAVE);
  // Pixels run from 0 to the width minus 1, so the width itself is the first place outside.
  // Resting at the last position instead would keep whatever lies there hovered.
  EXPECT_EQ(PointerPixelX, static_cast<float>(WindowPixelWidth));
  EXPECT_EQ(PointerPixelY, static_cast<float>(WindowPixelHeight));
  EXPECT_FALSE(ui::CheckMouseIn(0, 0, GetScreenWidth(), GetScreenHeight())) << "a window as large as the screen";
  // Back inside, the pointer is where it moved; leaving with a button held (a drag) keeps it there.
  Send(pf::WM_MOUSEMOVE, 0, at(100, 200));
  Send(pf::WM_LBUTTONDOWN, 1, at(100, 200));
  Send(pf::WM_MOUSELEAVE);
  EXPECT_EQ(PointerPixelX, 100.0f);
  // Lets the button go, so that the held state does not reach the next test.
  Send(pf::WM_LBUTTONUP, 0, at(100, 200));
}

TEST_F(MainWindowHandlerTest, ExclusiveFullscreenGivesTheDesktopBackOnDeactivationAndReturnsOnActivation) {
  WindowMode = 2;
  // Goes through the fake display, whose only mode is 1280x720, the size asked for here.
  ASSERT_TRUE(ApplyFullscreenDisplayMode(1280, 720));
  ASSERT_TRUE(DisplayModeChanged);

  Send(pf::WM_ACTIVATE, pf::WA_INACTIVE);
  EXPECT_FALSE(DisplayModeChanged);
  EXPECT_EQ(display_.restores, 1);
  // Fatal if nothing was recorded, because back() on an empty vector is undefined.
  ASSERT_FALSE(app_.window.shows.empty());
  EXPECT_EQ(app_.window.shows.back(), pf::SW_MINIMIZE);

  Send(pf::WM_ACTIVATE, pf::WA_ACTIVE);
  EXPECT_TRUE(DisplayModeChanged);
  EXPECT_TRUE(display_.fullscreen);
}

TEST_F(MainWindowHandlerTest, WindowedModeDeactivationLeavesTheDisplayAlone) {
  Send(pf::WM_ACTIVATE, pf::WA_INACTIVE);
  // The fixture's window mode of 1 is the only difference from the fullscreen test: the same
  // message must neither restore a mode nor minimise the window.
  EXPECT_EQ(display_.restores, 0);
  EXPECT_TRUE(app_.window.shows.empty());
}

// ---- Timers and sockets ---------------------------------------------------------------

struct TimerCase {
  std::string name;
  uintptr_t timer;
  // The stage name under which the profiler must book the time spent on this timer.
  const char* label;
};

class MainWindowHandlerTimerTest : public MainWindowHandlerTest, public ::testing::WithParamInterface<TimerCase> {
 protected:
  void SetUp() override {
    MainWindowHandlerTest::SetUp();
    GetFrameProfilerConfig().enabled = true;
    // Two cases share the label "tm_other", so an entry left from one would let the other pass
    // without having been timed.
    ClearFrameStageTable();
  }
  void TearDown() override {
    ClearFrameStageTable();
    MainWindowHandlerTest::TearDown();
  }
  static bool StageTimed(const char* label) {
    for (const FrameStageEntry& entry : GetFrameStageTable()) {
      // Empty entries have no label, and building a string from a null pointer is undefined, so
      // the null check comes first. An entry counts only when it is also marked as used.
      if (entry.label != nullptr && std::string(entry.label) == label && entry.used) return true;
    }
    return false;
  }
};

TEST_P(MainWindowHandlerTimerTest, TimerIsTimedUnderItsLabelAndPassedOnToTheBuffSystem) {
  const TimerCase& c = GetParam();
  const pf::PlatformEventResult answer = Send(pf::WM_TIMER, c.timer);
  EXPECT_FALSE(answer.handled) << "timer messages go on to the default procedure";
  EXPECT_TRUE(StageTimed(c.label));
  ASSERT_EQ(buffs_->timers.size(), 1u) << "every timer reaches the buff system's hook";
  EXPECT_EQ(buffs_->timers[0], c.timer);
}

// The ids 1005 and 1006 lie on either side of a limit: the first has a label of its own, and the
// next falls under the common one.
INSTANTIATE_TEST_SUITE_P(Timers, MainWindowHandlerTimerTest,
                         ::testing::Values(TimerCase{"KeepAliveIsHack", 1000, "tm_hack"},
                                           TimerCase{"FriendRefreshIsChat", 1002, "tm_chat"},
                                           TimerCase{"SlideNoticeIsOther", 1003, "tm_other"},
                                           TimerCase{"HeartbeatIsExitDiag", 1005, "tm_exitdiag"},
                                           TimerCase{"BuffTimerAbove1005IsOther", 1006, "tm_other"}),
                         test::CaseName());

TEST_F(MainWindowHandlerTest, SocketMessagesQueueTheirConnectionEventAndError) {
  Send(pf::WM_USER, 0, pf::MakeLParam(pf::FD_CONNECT, 0));
  // The event goes in the low half of lParam and the error in the high half. 10054 is the socket
  // error for a connection reset by the other side.
  Send(pf::kChatSocketMessageFirst + 5, 0, pf::MakeLParam(pf::FD_CLOSE, 10054));
  const std::vector<network::SocketEvent> events = network::TakeSocketEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].connectionId, 0);
  EXPECT_EQ(events[0].eventBits, pf::FD_CONNECT);
  // Chat connections are numbered from 256, so the message 5 past the first chat message belongs
  // to 256 + 5 = 261. The plain socket message stands for connection 0.
  EXPECT_EQ(events[1].connectionId, 261);
  EXPECT_EQ(events[1].eventBits, pf::FD_CLOSE);
  EXPECT_EQ(events[1].error, 10054u);
}

// ---- Characters -----------------------------------------------------------------------

TEST_F(MainWindowHandlerTest, EnterThatNoTextFieldTakesRaisesEnterCharArrived) {
  const pf::PlatformEventResult answer = Send(pf::WM_CHAR, 13);
  // The flag is only a side effect: the character is still passed on.
  EXPECT_FALSE(answer.handled);
  EXPECT_TRUE(GetEnterCharArrived());
}

TEST_F(MainWindowHandlerTest, OtherCharactersDoNotRaiseEnterCharArrived) {
  Send(pf::WM_CHAR, 'a');
  // 10 is the line feed. Only the carriage return, 13, counts as Enter.
  Send(pf::WM_CHAR, 10);
  EXPECT_FALSE(GetEnterCharArrived());
}

TEST_F(MainWindowHandlerTest, EnterTakenByAScriptTextFieldNeverRaisesEnterCharArrived) {
  // The script window manager comes with the UI system, so it has to exist before a field can take
  // the focus. TearDown destroys it.
  ui::CNewUISystem::Create();
  TakingField field;
  ui::GetScriptWindowManager()->SetFocusedField(&field);
  const pf::PlatformEventResult answer = Send(pf::WM_CHAR, 13);
  // The manager holds a pointer to a local field, so the focus is cleared before the checks and
  // before the field goes out of scope.
  ui::GetScriptWindowManager()->SetFocusedField(nullptr);
  EXPECT_TRUE(answer.handled);
  EXPECT_EQ(answer.result, 0);
  EXPECT_FALSE(GetEnterCharArrived());
  EXPECT_EQ(field.taken, (std::vector<uintptr_t>{13}));
}

// ---- The frame ----------------------------------------------------------------------

int g_sceneSteps = 0;
void CountingStep() { ++g_sceneSteps; }
// Throws in the middle of a scene step, as a cancelled start-up does.
void CancelingStep() { throw qx::startup::Canceled{}; }

TEST_F(MainWindowHandlerTest, FrameRunsTheSceneOnlyWhileNobodyQuits) {
  // A global counter, because the step functions are plain functions without access to the
  // fixture; it is cleared here so that the counts start from zero.
  g_sceneSteps = 0;
  test::RecordingSceneSteps steps;
  steps.onStep = [](const std::string&) { CountingStep(); };
  scenes::CurrentSceneId = scenes::kSceneTitle;
  handler().RunFrame();
  EXPECT_EQ(g_sceneSteps, 1);
  // Only the flag is set and no close message is sent, so the frame itself must check it before
  // running the scene.
  ClientQuitting = true;
  handler().RunFrame();
  EXPECT_EQ(g_sceneSteps, 1);
}

TEST_F(MainWindowHandlerTest, CanceledSceneTurnsIntoAShutdownRequest) {
  test::RecordingSceneSteps steps;
  steps.onStep = [](const std::string&) { CancelingStep(); };
  scenes::CurrentSceneId = scenes::kSceneTitle;
  // The exception must end inside RunFrame. It becomes a normal shutdown with exactly one quit in
  // the queue, which the message loop can then act on.
  EXPECT_NO_THROW(handler().RunFrame());
  EXPECT_TRUE(handler().IsShuttingDown());
  EXPECT_EQ(QueuedQuits(), 1u);
}

}  // namespace
}  // namespace qx::client
