/*
 * Checks how the client ends: a quit request, a close or destroy message, a shutdown request and
 * the fast exit. The fixture puts fakes behind the process-wide services, so a test calls an exit
 * path directly and then reads what is left in the log file, the fakes and the main message queue.
 * Ending the process is replaced by a recorder that returns, which lets a test look at the state
 * after FastExit. Several exit steps act once until they are reset, so SetUp has to clear that
 * shared state before each test.
 */
#include "app/ExitPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/ExitDiagnostics.h"
#include "main/MainWindowHandler.h"
#include "app/RegistryKeys.h"
#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "platform/DisplayModes.h"
#include "platform/ClientLogFile.h"
#include "platform/MessageQueue.h"
#include "platform/PlatformEvent.h"
#include "platform/PlatformServices.h"
#include "platform/RegistryStore.h"
#include "platform/TextConversion.h"
#include "platform/WindowMessages.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/support/TempRegistry.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"

namespace qx::client {
namespace {

namespace pf = platform;

using test::FakeDialogs;
using test::FakePlatformApp;
using test::FakeTimers;
using test::FakeTray;

// RecordTermination has no object to write to, so its list is global to the file and SetUp must
// empty it, or one test would see the codes of another.
std::vector<int> g_terminations;
void RecordTermination(int exitCode) { g_terminations.push_back(exitCode); }

class ExitPathsTest : public ::testing::Test {
 protected:
  // Declared first, so it is constructed before the other members and destroyed after them.
  qx::test::TempRegistry registry_;
  void SetUp() override {
    OpenLog();
    g_terminations.clear();
    SetProcessTerminator(RecordTermination);
    context().SetServices(&dialogs_, &tray_);
    context().AttachApp(&app_);
    pf::SetTimerService(&timers_);
    // The handler is shared by the whole process and remembers a shutdown. Without this reset,
    // FastExit would do nothing in a test that runs after another shutdown.
    GetMainWindowHandler().ResetForLoop();
    ClientQuitting = false;
    CloseBySysCommand = false;
    // The origin block is written once until this reset, so a close in an earlier test would
    // silence the one under test.
    ResetCloseOriginLog();
    // A WM_QUIT left over from another test would be counted by the shutdown test.
    pf::MainMessageQueue().Clear();
  }
  // The services hold pointers to members of this fixture, so they are detached here, before those
  // members are destroyed.
  void TearDown() override {
    SetProcessTerminator(nullptr);
    // The closer set by the fast exit test refers to a local of the test body, which is gone by
    // now; it must not be called again.
    SetExecutableHandleCloser(nullptr);
    ui::CNewUISystem::Destroy();
    pf::SetTimerService(nullptr);
    context().Detach();
    context().SetServices(nullptr, nullptr);
    GetMainWindowHandler().ResetForLoop();
    ClientQuitting = false;
    CloseBySysCommand = false;
    pf::MainMessageQueue().Clear();
    ClientLogClose();
  }

  static ClientWindowContext& context() { return ClientWindowContext::Instance(); }
  // Kept apart from SetUp because FastExit closes the log, and a test that goes on afterwards has
  // to open it again.
  void OpenLog() { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  bool Logged(const std::string& line) const { return Log().find(line) != std::string::npos; }
  void Send(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) {
    // The event goes straight to the handler, not through the main queue, so its effects can be
    // read as soon as Send returns.
    GetMainWindowHandler().HandleMessage(pf::MakePlatformEvent(app_.window.NativeHandle(), message, wParam, lParam));
  }

  test::TempGameFolder folder_;
  FakePlatformApp app_;
  FakeTray tray_;
  FakeDialogs dialogs_;
  FakeTimers timers_;
};

// ---- Quit requests --------------------------------------------------------------

TEST_F(ExitPathsTest, QuitRequestLogsItsCodeMarksACleanExitAndAsksTheLoopToEndWithIt) {
  RequestQuit(5);
  EXPECT_TRUE(Logged("[EXIT] requestquit(5) \r\n"));
  EXPECT_EQ(app_.quitRequests, (std::vector<int>{5}));
  EXPECT_EQ(LastExitReason(), "requestquit (menu sair, versao, login falhou, conexao perdida...)");
}

// A quit request has no once-only guard, unlike FastExit: both codes arrive, in order.
TEST_F(ExitPathsTest, TwoQuitRequestsAskTwice) {
  RequestQuit(0);
  RequestQuit(2);
  EXPECT_EQ(app_.quitRequests, (std::vector<int>{0, 2}));
}

struct QuitMessageCase {
  std::string name;
  unsigned kind;
  unsigned shownKind;
};

// ExitPathsTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ExitPathsMessageKindTest : public ExitPathsTest, public ::testing::WithParamInterface<QuitMessageCase> {};

TEST_P(ExitPathsMessageKindTest, MessageIsShownWithItsKindBeforeTheQuit) {
  // The byte E3 must come out as the UTF-8 pair C3 A3. The escape ends at the "o" because that is
  // no hex digit; a letter from a to f there would be read as part of it.
  RequestQuitWithMessage("Data\\Item.bmd - Arquivo n\xE3o encontrado.", nullptr, GetParam().kind, 0);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(pf::WideToUtf8(dialogs_.boxes[0].text), "Data\\Item.bmd - Arquivo n\xC3\xA3o encontrado.")
      << "the narrow text is in the system code page";
  EXPECT_EQ(pf::WideToUtf8(dialogs_.boxes[0].caption), "");
  EXPECT_EQ(dialogs_.boxes[0].kind, GetParam().shownKind);
  EXPECT_EQ(app_.quitRequests, (std::vector<int>{0}));
}

// Kinds 0 to 3 pass through unchanged; 16 lies outside that range and is shown as 0.
INSTANTIATE_TEST_SUITE_P(Kinds, ExitPathsMessageKindTest,
                         ::testing::Values(QuitMessageCase{"PlainStaysPlain", 0, 0},
                                           QuitMessageCase{"Information", 1, 1},
                                           QuitMessageCase{"Warning", 2, 2},
                                           QuitMessageCase{"Error", 3, 3},
                                           QuitMessageCase{"UnknownKindShowsPlain", 16, 0}),
                         test::CaseName());

TEST_F(ExitPathsTest, WideAndStringFormsShowTheirTextAndCaption) {
  // Kind and exit code differ in both calls (2 and 1, then 1 and 4), so mixing them up would give
  // the quit list 2, 1 instead of 1, 4.
  RequestQuitWithMessageW(u"w\u00e9", u"Aviso", 2, 1);
  RequestQuitWithMessageS(std::string("s\xE9"), nullptr, 1, 4);
  ASSERT_EQ(dialogs_.boxes.size(), 2u);
  EXPECT_EQ(pf::WideToUtf8(dialogs_.boxes[0].text), "w\xC3\xA9");
  EXPECT_EQ(pf::WideToUtf8(dialogs_.boxes[0].caption), "Aviso");
  EXPECT_EQ(pf::WideToUtf8(dialogs_.boxes[1].text), "s\xC3\xA9");
  EXPECT_EQ(app_.quitRequests, (std::vector<int>{1, 4}));
}

// ---- Window close ---------------------------------------------------------------

TEST_F(ExitPathsTest, CloseButtonGivesTheUserReason) {
  // The command has to come before WM_CLOSE: the handler remembers it and the close then names the
  // user as its cause.
  Send(pf::WM_SYSCOMMAND, pf::SC_CLOSE);
  Send(pf::WM_CLOSE);
  EXPECT_EQ(LastExitReason(), "WM_CLOSE recebido na janela (usuario: X/Alt+F4)");
  const std::string log = Log();
  const size_t command = log.find("[EXIT] SC_CLOSE (usuario clicou no X ou Alt+F4) \r\n");
  const size_t origin = log.find("[EXIT] origem: SC_CLOSE antes=SIM (botao X/Alt+F4)  Alt+F4 pressionado agora=NAO"
                                 "  InSendMessage=NAO (enviada por outra thread/processo)\r\n");
  ASSERT_NE(command, std::string::npos);
  ASSERT_NE(origin, std::string::npos);
  EXPECT_LT(command, origin);
}

TEST_F(ExitPathsTest, CloseWithoutTheCloseCommandPointsAtAnotherProcess) {
  Send(pf::WM_CLOSE);
  EXPECT_EQ(LastExitReason(), "WM_CLOSE recebido na janela (postado sem SC_CLOSE: provavel processo externo)");
  // The search text stops before the handle, whose value changes from run to run.
  EXPECT_TRUE(Logged("[EXIT] WM_CLOSE recebido na janela (hwnd="));
  EXPECT_TRUE(Logged("[EXIT] origem: SC_CLOSE antes=NAO"));
}

TEST_F(ExitPathsTest, DestroyAfterCloseWritesNoSecondOriginBlock) {
  Send(pf::WM_CLOSE);
  // WM_CLOSE has already used up the one origin block, so the destroy leaves both the log and the
  // reason alone.
  Send(pf::WM_DESTROY);
  EXPECT_EQ(Log().find("WM_DESTROY"), std::string::npos);
  EXPECT_EQ(LastExitReason(), "WM_CLOSE recebido na janela (postado sem SC_CLOSE: provavel processo externo)");
}

TEST_F(ExitPathsTest, DestroyAloneIsNamedAsSuch) {
  Send(pf::WM_DESTROY);
  EXPECT_TRUE(Logged("[EXIT] WM_DESTROY recebido na janela (hwnd="));
}

TEST_F(ExitPathsTest, ForegroundLineSaysOnlyWhetherTheGameIsInFront) {
  LogWindowCloseOrigin(app_.window.NativeHandle(), pf::WM_CLOSE, 0, 0);
  EXPECT_TRUE(Logged("\"\" processo= (o proprio jogo)\r\n"));
  // Without this reset the second call would write nothing. The log still holds the first block,
  // so the next check looks for text which that block lacks.
  ResetCloseOriginLog();
  app_.window.foreground = false;
  LogWindowCloseOrigin(app_.window.NativeHandle(), pf::WM_CLOSE, 0, 0);
  EXPECT_TRUE(Logged("[EXIT] janela em primeiro plano: hwnd=(nil) \"\" processo= (OUTRA janela)\r\n"));
  EXPECT_FALSE(Logged("DLLs no processo")) << "the process's module list is not logged";
}

TEST_F(ExitPathsTest, ShutdownRequestLogsOnceClosesDownAndAlwaysPostsQuitZero) {
  // Makes the later check on the tray mean something: the icon has to be there before it can be
  // removed.
  ASSERT_TRUE(tray_.shown);
  GetMainWindowHandler().RequestShutdown(nullptr);
  GetMainWindowHandler().RequestShutdown(nullptr);
  const std::string log = Log();
  // First and last position agree when the line stands there at most once; the next check rules
  // out that it is absent.
  EXPECT_EQ(log.find("[EXIT] RequestShutdown \r\n"), log.rfind("[EXIT] RequestShutdown \r\n"));
  EXPECT_NE(log.find("[EXIT] RequestShutdown \r\n"), std::string::npos);
  EXPECT_TRUE(ClientQuitting);
  EXPECT_FALSE(tray_.shown);
  std::vector<uintptr_t> quitCodes;
  pf::WindowMessage message;
  while (pf::MainMessageQueue().Take(message)) {
    // Other messages may be queued as well; they are taken out and ignored. Two requests must
    // leave two zeros, although the log line is written once.
    if (message.message == pf::WM_QUIT) quitCodes.push_back(message.wParam);
  }
  EXPECT_EQ(quitCodes, (std::vector<uintptr_t>{0, 0}));
}

// ---- Fast exit ------------------------------------------------------------------

TEST_F(ExitPathsTest, FastExitEndsWithTheLoopsExitCodeAfterPuttingEverythingAway) {
  ui::CNewUISystem::Create();
  // Gives the option window a value that FastExit must save; it is read back from the registry
  // below.
  ui::CNewUISystem::GetInstance()->GetOptionWindow()->SetVolumeLevel(7);
  int closedExecutable = 0;
  SetExecutableHandleCloser([&closedExecutable] { ++closedExecutable; });
  test::RecordingAudioBackend::Shared audio;
  // Must be set before InitSound, which creates the backend through it. It refers to the local
  // recorder, so it is removed again before the test ends.
  qx::audio::SetAudioBackendFactory([&audio] { return std::make_unique<test::RecordingAudioBackend>(audio); });
  ASSERT_TRUE(qx::audio::InitSound(true, true));

  GetMainWindowHandler().FastExit(3);
  qx::audio::SetAudioBackendFactory(nullptr);
  EXPECT_EQ(audio.calls.back(), "Shutdown") << "the audio device is closed on the way out";
  EXPECT_EQ(audio.destroyed, 1);
  EXPECT_TRUE(Logged("[Audio] Audio shut down.\r\n"));

  EXPECT_EQ(g_terminations, (std::vector<int>{3})) << "the exit code reaches the process end";
  EXPECT_EQ(timers_.killed, (std::vector<unsigned>{1000, 1005, 1002, 1003}));
  EXPECT_FALSE(tray_.shown);
  EXPECT_EQ(app_.window.shows, (std::vector<int>{pf::SW_HIDE}));
  EXPECT_EQ(closedExecutable, 1);
  EXPECT_TRUE(ClientQuitting);
  EXPECT_TRUE(GetMainWindowHandler().IsShuttingDown());
  // Starts at 0, so the 7 can come only from the registry.
  uint32_t volume = 0;
  ASSERT_TRUE(pf::GetRegistry().ReadDword(kConfigSection, "VolumeLevel", volume));
  EXPECT_EQ(volume, 7u);
  EXPECT_FALSE(ClientLogIsOpen()) << "the log is closed before the process ends";
  EXPECT_TRUE(Logged("[EXIT] [FASTEXIT] encerramento direto \r\n"));
}

TEST_F(ExitPathsTest, FastExitRunsOnce) {
  GetMainWindowHandler().FastExit(0);
  // The first FastExit closed the log; it is opened again so that a second run would have
  // somewhere to write its line.
  OpenLog();
  GetMainWindowHandler().FastExit(0);
  EXPECT_EQ(g_terminations, (std::vector<int>{0}));
  EXPECT_EQ(timers_.killed.size(), 4u);
  const std::string log = Log();
  EXPECT_EQ(log.find("[FASTEXIT]"), log.rfind("[FASTEXIT]"));
}

}  // namespace
}  // namespace qx::client
