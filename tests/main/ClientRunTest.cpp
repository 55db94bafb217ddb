// Starts the real client in a game folder and ends it as a user or the system would.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/main/DisplayCheck.h"
#include "tools/writers/ChildProcess.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "TestPaths.h"

namespace {

using namespace std::chrono_literals;

// Owns the temporary game folder that the client works in. The environment and the log look-ups
// are both tied to this folder, so a test must start its client with folder_.Path() for the waits
// to see anything.
class ClientRunTest : public ::testing::Test {
 protected:
  std::map<std::string, std::string> Environment() const { return qx::test::ClientRunEnvironment(folder_); }
  // Waits until the client log holds the text.
  bool WaitForLog(const std::string& text, std::chrono::milliseconds limit) const {
    return qx::test::WaitForClientLog(folder_, text, limit);
  }

  // Skips the test when no display can be opened at all.
  void RequireDisplay() {
    std::string why;
    if (!qx::test::CanOpenDisplay(&why)) GTEST_FAIL() << "no display: " << why;
  }

  qx::test::TempGameFolder folder_;
};

// The folder is left unfilled on purpose. The start has to end by itself, without a signal, and
// the log has to name the deployment settings as the missing file.
TEST_F(ClientRunTest, EmptyFolderEndsTheStartUpWithExitCodeOne) {
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), Environment());
  ASSERT_TRUE(client.WaitFor(20s));
  EXPECT_EQ(client.ExitCode(), 1);
  EXPECT_NE(folder_.ReadText("QxError.log").find("[DEPLOY] Data\\Custom\\deployment.ini: the file is missing"),
            std::string::npos);
}

TEST_F(ClientRunTest, SampleFolderPassesTheStartUpAssetLoadWithoutAFailureBox) {
  RequireDisplay();
  if (IsSkipped()) return;
  qx::test::WriteMinimalGameFolder(folder_.Path());
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), Environment());
  ASSERT_TRUE(client.Started());
  const bool firstFiles = WaitForLog("> First Load Files OK.", 30s);
  // The rest of the load runs behind that line; the window stays open after it.
  const bool loaded = firstFiles && WaitForLog("> Loading ok.", 60s);
  // The signal goes out before loaded is checked, so that a failed load also leaves a finished
  // client and a log that can be printed whole.
  client.Signal(SIGTERM);
  ASSERT_TRUE(client.WaitFor(20s));
  const std::string log = folder_.ReadText("QxError.log");
  ASSERT_TRUE(loaded) << log;
  EXPECT_EQ(log.find("LoadBitmap Failed"), std::string::npos) << log;
  EXPECT_EQ(log.find("Player.bmd file error"), std::string::npos) << log;
  // Just the beginning of the message is searched for, so it is found whatever file it names and
  // however it ends.
  EXPECT_EQ(log.find("arquivo n"), std::string::npos) << log;
  // The settings are .\Data\Custom\config.ini; the working folder has no
  // config.ini of its own (it would only carry a [LOGIN] version), and that
  // is no fault for the log to report.
  EXPECT_EQ(log.find("[INI] config.ini "), std::string::npos) << log;
  EXPECT_EQ(log.find("[INI] .\\Data\\Custom\\config.ini "), std::string::npos) << log;
  EXPECT_EQ(client.ExitCode(), 0) << log;
}

// Another program (or the terminal) asking the client to end: the clean
// shutdown runs, and the log tells it apart from the player closing the window.
struct EndSignalCase {
  // The name is more than a label: it is put into the expected log line, so it must be spelled as
  // the client writes the signal, for example "[EXIT] SIGTERM received: ...".
  const char* name;
  int signal;
};

class ClientEndSignalTest : public ClientRunTest, public ::testing::WithParamInterface<EndSignalCase> {};

// Sends the signal once the window is open and the load is through, then checks the exit code and
// the traces of the shutdown. The early variant further down sends it during the start instead.
TEST_P(ClientEndSignalTest, EndsThroughTheCleanShutdownLoggedAsAnOutsideRequest) {
  const EndSignalCase& c = GetParam();
  RequireDisplay();
  if (IsSkipped()) return;
  qx::test::WriteMinimalGameFolder(folder_.Path());
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), Environment());
  ASSERT_TRUE(client.Started());
  if (!WaitForLog("> Start window success.", 20s)) {
    // A client that is about to fail gets five more seconds to end, so that the log printed below
    // holds its last lines as well.
    client.WaitFor(5s);
    FAIL() << "the client did not open its window:\n" << folder_.ReadText("QxError.log");
  }
  // The window is up and its loop runs once the start-up load is through.
  ASSERT_TRUE(WaitForLog("> Loading ok.", 60s)) << folder_.ReadText("QxError.log");
  client.Signal(c.signal);
  ASSERT_TRUE(client.WaitFor(20s)) << "the client did not end after the signal";
  EXPECT_EQ(client.ExitCode(), 0);
  const std::string log = folder_.ReadText("QxError.log");
  // Each line is searched for from the beginning of the log, so all of them must be present but
  // their order is not checked.
  for (const std::string& line :
       {std::string("[EXIT] ") + c.name + " received: an outside request to end \r\n",
        std::string("[EXIT] WM_CLOSE recebido na janela"), std::string("[EXIT] RequestShutdown \r\n"),
        std::string("[EXIT] [FASTEXIT] encerramento direto \r\n")}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
  // The outside request also passes through the window's close message, so this line is what
  // separates it from a click on the close button.
  EXPECT_EQ(log.find("SC_CLOSE (usuario clicou no X"), std::string::npos) << "nobody clicked the close button";
}

INSTANTIATE_TEST_SUITE_P(Signals, ClientEndSignalTest,
                         ::testing::Values(EndSignalCase{"SIGTERM", SIGTERM}, EndSignalCase{"SIGHUP", SIGHUP},
                                           EndSignalCase{"SIGINT", SIGINT}),
                         qx::test::CaseName());

// The same request while the client is still starting (its log has begun,
// its window is not up yet) is held until the window is there to close.
class ClientEarlyEndSignalTest : public ClientRunTest, public ::testing::WithParamInterface<EndSignalCase> {};

// The signal is sent as soon as the client reports reading its preferences, with no wait for the
// window. The expected exit code and log lines are the same as for a client that is fully up, so
// an early request must not be lost or kill the process outright.
TEST_P(ClientEarlyEndSignalTest, EndsTheStartUpThroughTheCleanShutdown) {
  const EndSignalCase& c = GetParam();
  RequireDisplay();
  if (IsSkipped()) return;
  qx::test::WriteMinimalGameFolder(folder_.Path());
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), Environment());
  ASSERT_TRUE(client.Started());
  if (!WaitForLog("> To read config.ini.", 20s)) {
    client.WaitFor(5s);
    FAIL() << "the client did not start:\n" << folder_.ReadText("QxError.log");
  }
  client.Signal(c.signal);
  // This wait spans the remaining start as well as the shutdown, since the request is acted on
  // only when there is a window to close.
  ASSERT_TRUE(client.WaitFor(30s)) << "the client did not end after the signal";
  const std::string log = folder_.ReadText("QxError.log");
  EXPECT_EQ(client.ExitCode(), 0) << log;
  for (const std::string& line :
       {std::string("[EXIT] ") + c.name + " received: an outside request to end \r\n",
        std::string("[EXIT] WM_CLOSE recebido na janela"), std::string("[EXIT] RequestShutdown \r\n"),
        std::string("[EXIT] [FASTEXIT] encerramento direto \r\n")}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, ClientEarlyEndSignalTest,
                         ::testing::Values(EndSignalCase{"SIGHUP", SIGHUP}, EndSignalCase{"SIGTERM", SIGTERM}),
                         qx::test::CaseName());

// The harmony option table is read once at start-up; without all of it the
// client would show refined items as plain ones, so it ends, with its message
// and a failure code (not 0), whether the file is missing or cut short.
TEST_F(ClientRunTest, AMissingOrShortHarmonyTableEndsTheStartUpWithItsMessageAndExitCodeOne) {
  RequireDisplay();
  if (IsSkipped()) return;
  const std::string table = "Data/Local/Por/JewelOfHarmonyOption.bmd";
  // Both rounds use the same folder, first with the table removed and then with it one byte short,
  // so each round has to restore what the last one left behind.
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut to 5,399 bytes" : "missing");
    // Writing the folder again brings back the table that the first round removed; without it the
    // second round would have nothing to cut.
    qx::test::WriteMinimalGameFolder(folder_.Path());
    // The log is emptied because the message box of the first round would otherwise satisfy the
    // searches of the second.
    folder_.WriteText("QxError.log", "");
    if (cut) {
      std::vector<uint8_t> bytes = folder_.ReadFile(table);
      // Confirms the full size before the cut, so that 5,399 bytes really is the table less its
      // last byte. If the sample table changes size, the test stops here instead of checking a
      // different case.
      ASSERT_EQ(bytes.size(), 5400u);
      bytes.resize(5399);
      folder_.WriteFile(table, bytes);
    } else {
      std::filesystem::remove(folder_.PathOf(table));
    }
    qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), Environment());
    ASSERT_TRUE(client.WaitFor(60s)) << "the client runs on without the table";
    EXPECT_EQ(client.ExitCode(), 1);
    const std::string log = folder_.ReadText("QxError.log");
    const size_t box = log.find("[MessageBox] ");
    ASSERT_NE(box, std::string::npos) << log;
    // The search begins at the first message box, so a mention of the table earlier in the log
    // does not count.
    EXPECT_NE(log.find("JewelOfHarmonyOption.bmd - arquivo n", box), std::string::npos) << log;
    EXPECT_EQ(log.find("> First Load Files OK."), std::string::npos) << log;
  }
}

TEST_F(ClientRunTest, WithoutAnyDisplayTheStartEndsWithExitCodeOne) {
  qx::test::WriteMinimalGameFolder(folder_.Path());
  std::map<std::string, std::string> environment = Environment();
  // The variables are set to empty text in a copy of the usual environment, which replaces any
  // display or driver named there. The start then has to look for a display and find none.
  environment["DISPLAY"] = "";
  environment["WAYLAND_DISPLAY"] = "";
  environment["SDL_VIDEODRIVER"] = "";
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), environment);
  ASSERT_TRUE(client.WaitFor(20s)) << "the client runs on without a display";
  EXPECT_EQ(client.ExitCode(), 1);
  const std::string log = folder_.ReadText("QxError.log");
  EXPECT_NE(log.find("[SDL] no display was found (neither X nor Wayland)"), std::string::npos) << log;
  EXPECT_NE(log.find("[MessageBox] Erro: Nenhuma tela foi encontrada"), std::string::npos) << log;
  // Shows that the start ended before a window was opened, and not after one had failed.
  EXPECT_EQ(log.find("> Start window success."), std::string::npos) << log;
}

// The counterpart to the test without a display: both display variables are empty again, but SDL
// is told to use its offscreen driver. Naming the driver has to be enough to get a window, so the
// missing display must not be treated as an error here.
TEST_F(ClientRunTest, OffscreenDriverAskedForOnPurposeStillStarts) {
  qx::test::WriteMinimalGameFolder(folder_.Path());
  std::map<std::string, std::string> environment = Environment();
  environment["DISPLAY"] = "";
  environment["WAYLAND_DISPLAY"] = "";
  environment["SDL_VIDEODRIVER"] = "offscreen";
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), environment);
  ASSERT_TRUE(client.Started());
  EXPECT_TRUE(WaitForLog("> Start window success.", 20s)) << folder_.ReadText("QxError.log");
  client.Signal(SIGTERM);
  ASSERT_TRUE(client.WaitFor(20s));
}

TEST_F(ClientRunTest, LosingTheDisplayEndsWithALogLineAndExitCodeOne) {
  // A separate X server is used because the test shuts it down, which must not touch the display
  // that other programs use. It is declared before the client, so the client object is destroyed
  // first.
  qx::test::PrivateXServer server;
  if (!server.Running()) GTEST_FAIL() << "no Xvfb to start";
  qx::test::WriteMinimalGameFolder(folder_.Path());
  std::map<std::string, std::string> environment = Environment();
  environment["DISPLAY"] = server.Display();
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), environment);
  ASSERT_TRUE(WaitForLog("> OpenGL init success.", 20s)) << folder_.ReadText("QxError.log");
  // The server is stopped only after the load, so the loss hits a running client and not one that
  // is still starting.
  ASSERT_TRUE(WaitForLog("> Loading ok.", 60s)) << folder_.ReadText("QxError.log");
  ASSERT_TRUE(server.Stop());
  ASSERT_TRUE(client.WaitFor(20s)) << "the client did not end without its display";
  // A lost display counts as a failure and gives 1, although the log shows a completed shutdown; a
  // requested end gives 0.
  EXPECT_EQ(client.ExitCode(), 1);
  const std::string log = folder_.ReadText("QxError.log");
  EXPECT_NE(log.find("[SDL] the connection to the display was lost; the client ends\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("[EXITDIAG] encerramento concluido (display connection lost)"), std::string::npos) << log;
}

struct RenderPathCase {
  const char* name;
  int renderState;
  // Pieces of text that must each occur somewhere in the log. They may be the beginning or the
  // middle of a longer line.
  std::vector<std::string> expectedLines;
};

class ClientRenderPathTest : public ClientRunTest, public ::testing::WithParamInterface<RenderPathCase> {};

// Writes the preference, starts the client and ends it once graphics are up, then compares the log
// with the lines for that render state.
TEST_P(ClientRenderPathTest, RenderStatePreferenceChoosesTheContextAndSwitches) {
  RequireDisplay();
  if (IsSkipped()) return;
  const RenderPathCase& c = GetParam();
  qx::test::WriteMinimalGameFolder(folder_.Path());
  // The preference has to be on disk before the client starts. A render state of 1 gives the line
  // "RenderState=dword:1" under [Config].
  folder_.WriteText("registry.ini", "[Config]\r\nRenderState=dword:" + std::to_string(c.renderState) + "\r\n");
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), Environment());
  ASSERT_TRUE(client.Started());
  // The context is what is tested, so the rest of the load is not awaited. The signal below may
  // therefore arrive during the start, and the exit code must still be 0.
  if (!WaitForLog("> OpenGL init success.", 20s)) {
    client.WaitFor(5s);
    FAIL() << "the client did not bring up graphics:\n" << folder_.ReadText("QxError.log");
  }
  client.Signal(SIGTERM);
  ASSERT_TRUE(client.WaitFor(20s));
  EXPECT_EQ(client.ExitCode(), 0);
  const std::string log = folder_.ReadText("QxError.log");
  for (const std::string& line : c.expectedLines) EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

// The two cases check the same switches in opposite positions, so a client that ignored the
// preference would fail one of them.
INSTANTIATE_TEST_SUITE_P(
    RenderPaths, ClientRenderPathTest,
    ::testing::Values(
        RenderPathCase{"ModernRequestedGivesA33ContextWithEverySwitchOn",
                       1,
                       {"OpenGL Make Current : [MODERM]", "OpenGL context mode: modern",
                        "[GraphicsBackendServices] backend=OpenGL modernRender=enabled modelBatch=enabled",
                        "compatibilityBatch=enabled terrainBufferCache=enabled"}},
        RenderPathCase{"LegacyKeepsThePlainContextWithEverySwitchOff",
                       0,
                       {"OpenGL context mode: legacy", "[GraphicsBackendServices] backend=OpenGL modernRender=disabled",
                        "compatibilityBatch=disabled terrainBufferCache=disabled"}}),
    qx::test::CaseName());

}  // namespace
