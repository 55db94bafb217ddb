/*
 * Runs the real boot sequence against a temporary game folder, with recorded services in place of
 * the window, audio and main loop and a headless graphics device. A test first damages a file or
 * changes a service's result, then calls Boot() once and reads what is left behind: the exit code,
 * the recorded calls, steps and message boxes, the log file and the list of opened data files.
 * Damage must come before Boot(), and after a file is deleted or deployment.ini rewritten the
 * tests also clear the path cache. The failure tests pin down how far the start-up got, and
 * several check that Shutdown still came last.
 */
#include "main/BootClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/BootObjects.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/HeadlessGraphicsContext.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/NativeWindowTypes.h"
#include "platform/TextConversion.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PacketKeyFileWriter.h"
#include "tests/support/ScopedWindowSize.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::startup {
namespace {

// Carries the exit code out of RequestImmediateExit. That method is declared noreturn and so may
// not return; throwing meets this without ending the test process.
struct ImmediateExit {
  int code;
};

// Records every start-up operation in the order the boot calls it.
class RecordingStartupServices final : public ClientStartupServices {
 public:
  // The full sequence, in which a step appears as "Step:" plus its name, so operations and steps
  // can be ordered against each other. The steps list below holds the bare names alone.
  std::vector<std::string> calls;
  std::vector<std::string> steps;
  std::vector<std::pair<std::string, std::string>> boxes;
  // Results a test may change before Boot() to steer the sequence: a window that fails, or the
  // code the main loop returns.
  bool createWindowResult = true;
  int mainLoopResult = 0;

  void InitProcess() override { calls.push_back("InitProcess"); }
  bool PreStartCheck() override {
    calls.push_back("PreStartCheck");
    return true;
  }
  void Shutdown() override { calls.push_back("Shutdown"); }
  [[noreturn]] void RequestImmediateExit(int exitCode) override {
    calls.push_back("RequestImmediateExit");
    throw ImmediateExit{exitCode};
  }
  int RunMainLoop() override {
    calls.push_back("RunMainLoop");
    return mainLoopResult;
  }
  void LogStartBanner() override { calls.push_back("LogStartBanner"); }
  void LogGlInitSuccess() override { calls.push_back("LogGlInitSuccess"); }
  void ShowMessageBox(const std::u16string& text, const std::u16string& caption) override {
    calls.push_back("ShowMessageBox");
    // Stored as UTF-8 so that tests can compare the box texts with ordinary string literals.
    boxes.emplace_back(client::platform::WideToUtf8(text), client::platform::WideToUtf8(caption));
  }
  void Step(const char* name) override {
    calls.push_back(std::string("Step:") + name);
    steps.emplace_back(name);
  }
  void ShowSwitchFpsDialog(const StartupArgs&) override { calls.push_back("ShowSwitchFpsDialog"); }
  void ShowCursor(bool show) override { calls.push_back(show ? "ShowCursor(true)" : "ShowCursor(false)"); }
  bool CreateMainWindow(const StartupArgs&) override {
    calls.push_back("CreateMainWindow");
    return createWindowResult;
  }
  // The recorder's own address stands in for the main window's handles.
  client::platform::NativeWindowHandle Handle() { return reinterpret_cast<client::platform::NativeWindowHandle>(this); }
  // The handle and window mode queries leave no entry in calls, so how often the boot asks for
  // them does not affect the order checks.
  client::platform::NativeWindowHandle MainWindowHandle() override { return Handle(); }
  client::platform::NativeInstanceHandle MainInstanceHandle() override { return nullptr; }
  client::platform::NativeWindowHandle MainSurfaceHandle() override { return Handle(); }
  bool IsWindowed() override { return true; }
  void ShowAndFocusMainWindow() override { calls.push_back("ShowAndFocusMainWindow"); }
  void ShowMainWindow(int) override { calls.push_back("ShowMainWindow"); }
  // The HTML interface reports failure here, and the boot is still expected to carry on: the order
  // test wants LogGlInitSuccess and the later operations after this call.
  bool InitHtmlUi(int, int) override {
    calls.push_back("InitHtmlUi");
    return false;
  }
  bool InitInput(int, int) override {
    calls.push_back("InitInput");
    return true;
  }
  bool InitAudio(bool, bool) override {
    calls.push_back("InitAudio");
    return true;
  }
  void StartTimers() override { calls.push_back("StartTimers"); }
  void InitImeAndLoginInputs() override { calls.push_back("InitImeAndLoginInputs"); }
  void DisableScreenSaver() override { calls.push_back("DisableScreenSaver"); }
  void PostInit() override { calls.push_back("PostInit"); }

  // Matches the whole entry, so a step needs its "Step:" prefix and the cursor call its argument,
  // as in "ShowCursor(false)".
  bool Called(const std::string& name) const { return std::find(calls.begin(), calls.end(), name) != calls.end(); }
};

// Prepares the complete folder, log, file reporter and graphics factory that an undisturbed boot
// needs. The last three are process-wide and are undone in TearDown.
class BootClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteMinimalGameFolder(folder_.Path());
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // The callback holds this fixture's address, so TearDown has to remove it before the fixture
    // is destroyed.
    client::data::SetLoadingFileReporter([this](const std::string& path) { opened_.push_back(path); });
    client::graphics::GraphicsPresenter::SetDeviceFactory(
        [] { return std::make_unique<client::graphics::HeadlessGraphicsContext>(); });
  }
  void TearDown() override {
    client::data::SetLoadingFileReporter(nullptr);
    // The device the boot made outlives Boot(), so it is destroyed here and the next test starts
    // by creating its own.
    client::graphics::GraphicsPresenter::DestroyDevice();
    client::graphics::GraphicsPresenter::SetDeviceFactory(nullptr);
    ClientLogClose();
  }

  // Read while the log is still open, since TearDown closes it later; the checks depend on lines
  // having reached the disk by then.
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  int Boot() { return BootClient(StartupArgs{}, services_); }

  // The boot applies the stored resolution to the process's window size.
  test::ScopedWindowSize windowSize_;
  test::TempGameFolder folder_;
  RecordingStartupServices services_;
  std::vector<std::string> opened_;
};

TEST_F(BootClientTest, GoodFolderAnnouncesEveryStepInOrderAndEndsWithTheLoopsCode) {
  services_.mainLoopResult = 0;
  EXPECT_EQ(Boot(), 0);
  // Compared as a whole list: a step added, renamed or moved in the boot needs the same change
  // here. The order test below is looser and lets other calls come in between.
  const std::vector<std::string> expected = {
      "read configuration",    "configuration read",     "load preferences",   "create language services",
      "initialize graphics and runtime", "create input and interfaces", "initialize audio",
      "allocate game objects", "create UI services",     "create runtime systems", "helper system",
      "buff system",           "map systems",            "pet system",         "scene UI manager",
      "runtime initialized"};
  EXPECT_EQ(services_.steps, expected);
  EXPECT_TRUE(services_.boxes.empty());
  EXPECT_NE(Log().find("[NETKEY] Chaves de conexao carregadas.\r\n"), std::string::npos);
  EXPECT_EQ(services_.calls.back(), "Shutdown");
}

TEST_F(BootClientTest, OperationsRunInBootOrder) {
  Boot();
  const std::vector<std::string> order = {"Step:configuration read", "InitProcess", "LogStartBanner",
                                          "PreStartCheck", "Step:load preferences", "ShowSwitchFpsDialog",
                                          "ShowCursor(false)", "CreateMainWindow", "ShowAndFocusMainWindow",
                                          "InitHtmlUi", "LogGlInitSuccess", "ShowMainWindow", "InitInput",
                                          "InitAudio", "StartTimers", "InitImeAndLoginInputs",
                                          "DisableScreenSaver", "PostInit", "RunMainLoop", "Shutdown"};
  auto at = services_.calls.begin();
  // Walks the recording once, searching onward from the last match. Unlisted entries such as
  // "Step:create language services" are passed over, while a call that comes too early is no
  // longer found. The search starts on the match itself, so a name listed twice in a row would
  // match one call twice.
  for (const std::string& call : order) {
    at = std::find(at, services_.calls.end(), call);
    ASSERT_NE(at, services_.calls.end()) << call << " missing or out of order";
  }
}

TEST_F(BootClientTest, RandomAnglesStayWithinAFullTurn) {
  // -1 lies outside the allowed 0 to 359, so an element the boot fails to fill shows up in the
  // loop.
  client::g_BootObjects.randomAngles.fill(-1);
  Boot();
  ASSERT_FALSE(client::g_BootObjects.randomAngles.empty());
  for (int angle : client::g_BootObjects.randomAngles) {
    EXPECT_GE(angle, 0) << "every angle is drawn at the boot";
    EXPECT_LT(angle, 360);
  }
}

// One damaged key file. The name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores.
struct BadKeyFileCase {
  const char* name;
  const char* file;  // which file is damaged
  std::vector<uint8_t> bytes;
};

// An intact sending file is 54 bytes long; the cases below shorten it to 53, lengthen it to 55 or
// alter one field.
std::vector<uint8_t> GoodSendFile() {
  return test::WritePacketKeyFile(test::TestPacketKeys(), true, test::TestPacketKeyMask());
}

// Departs from a good file in one respect per case, so a refusal can be traced to one check. Good
// files carry the header word 0x1112 and the declared size 54. The raw writer takes both as
// arguments, which lets a case state a wrong size while the rest stays as usual.
std::vector<BadKeyFileCase> BadKeyFiles() {
  std::vector<uint8_t> shortFile = GoodSendFile();
  shortFile.pop_back();
  std::vector<uint8_t> longFile = GoodSendFile();
  longFile.push_back(0);
  const test::PacketKeySet& keys = test::TestPacketKeys();
  const test::KeyWords4& mask = test::TestPacketKeyMask();
  test::KeyWords4 zeroModulus = keys.moduli;
  // One zero among the four moduli must be enough for the file to be refused.
  zeroModulus[2] = 0;
  return {
      {"Send53Bytes", "Data/Enc1.dat", shortFile},
      {"Send55Bytes", "Data/Enc1.dat", longFile},
      {"SendHeaderWord0x1211", "Data/Enc1.dat",
       test::WritePacketKeyFileRaw(0x1211, 54, keys.moduli, keys.encrypt, keys.xorKeys, mask)},
      {"SendDeclaredSize53", "Data/Enc1.dat",
       test::WritePacketKeyFileRaw(0x1112, 53, keys.moduli, keys.encrypt, keys.xorKeys, mask)},
      {"SendZeroModulus", "Data/Enc1.dat",
       test::WritePacketKeyFileRaw(0x1112, 54, zeroModulus, keys.encrypt, keys.xorKeys, mask)},
      {"ReceiveHeaderWord0x1211", "Data/Dec2.dat",
       test::WritePacketKeyFileRaw(0x1211, 54, keys.moduli, keys.decrypt, keys.xorKeys, mask)},
  };
}

class BadKeyFileTest : public BootClientTest, public ::testing::WithParamInterface<BadKeyFileCase> {};

TEST_P(BadKeyFileTest, StopsTheStartUpWithTheNetkeyLineAndBox) {
  const BadKeyFileCase& bad = GetParam();
  // Replaces the good file that SetUp wrote, at the same path.
  folder_.WriteFile(bad.file, bad.bytes);
  EXPECT_EQ(Boot(), kExitStartupFailed);
  EXPECT_NE(Log().find("[NETKEY] Arquivos de conexao invalidos ou ausentes.\r\n"), std::string::npos);
  ASSERT_EQ(services_.boxes.size(), 1u);
  EXPECT_EQ(services_.boxes[0].first,
            "Não foi possível carregar os arquivos de conexão. Atualize o jogo pelo launcher.");
  EXPECT_EQ(services_.boxes[0].second, "QX Varnel");
  // The key files are checked before there is a window, so the message box is the player's sole
  // sign of the failure.
  EXPECT_FALSE(services_.Called("CreateMainWindow"));
  EXPECT_EQ(services_.calls.back(), "Shutdown");
  // The reporter receives paths with backslashes, unlike the case's own path. For a damaged
  // sending file Dec2.dat must not have been opened at all; for the damaged receiving file it must
  // have been.
  const bool receiveOpened = std::find(opened_.begin(), opened_.end(), "Data\\Dec2.dat") != opened_.end();
  EXPECT_EQ(receiveOpened, std::string(bad.file) == "Data/Dec2.dat") << "the receiving file is read only after the sending file was accepted";
}

// The cases are built when the tests are registered, before a fixture exists, so BadKeyFiles can't
// use the game folder.
INSTANTIATE_TEST_SUITE_P(KeyFiles, BadKeyFileTest, ::testing::ValuesIn(BadKeyFiles()),
                         test::CaseName());

TEST_F(BootClientTest, MissingKeyFileStopsTheStartUp) {
  std::remove(folder_.PathOf("Data/Dec2.dat").c_str());
  // Without this, a lookup remembered from before the deletion could still answer for the file.
  client::data::ClearPathCache();
  EXPECT_EQ(Boot(), kExitStartupFailed);
  EXPECT_NE(Log().find("[NETKEY] Arquivos de conexao invalidos ou ausentes."), std::string::npos);
}

TEST_F(BootClientTest, MissingDeploymentSettingsStopBeforeProcessTuning) {
  std::remove(folder_.PathOf("Data/Custom/deployment.ini").c_str());
  client::data::ClearPathCache();
  EXPECT_EQ(Boot(), kExitStartupFailed);
  // InitProcess normally follows the "configuration read" step directly, so its absence places the
  // stop inside the configuration phase.
  EXPECT_FALSE(services_.Called("InitProcess"));
  ASSERT_EQ(services_.boxes.size(), 1u);
  EXPECT_NE(services_.boxes[0].first.find("deployment.ini"), std::string::npos);
  EXPECT_NE(Log().find("[DEPLOY] Data\\Custom\\deployment.ini: the file is missing\r\n"), std::string::npos);
}

TEST_F(BootClientTest, DeploymentFileWithoutModelKeysStopsBeforeProcessTuning) {
  std::string text = test::DeploymentIniText();
  // Removes the section and whatever follows it. Were the header absent from the sample text,
  // erase would throw and the test would fail rather than run on an intact file.
  text.erase(text.find("[Model]"));
  folder_.WriteText("Data/Custom/deployment.ini", text);
  client::data::ClearPathCache();
  EXPECT_EQ(Boot(), kExitStartupFailed);
  EXPECT_FALSE(services_.Called("InitProcess"));
  ASSERT_EQ(services_.boxes.size(), 1u);
  EXPECT_NE(Log().find("[DEPLOY] Data\\Custom\\deployment.ini: [Model]"), std::string::npos);
}

TEST_F(BootClientTest, DeploymentFileWithoutWorldKeysStopsBeforeProcessTuning) {
  std::string text = test::DeploymentIniText();
  text.erase(text.find("[World]"));
  folder_.WriteText("Data/Custom/deployment.ini", text);
  client::data::ClearPathCache();
  EXPECT_EQ(Boot(), 1);
  EXPECT_FALSE(services_.Called("InitProcess"));
  ASSERT_EQ(services_.boxes.size(), 1u);
  // The line has to name the key as well as the section, so that a deployment can be corrected
  // from the log.
  EXPECT_NE(Log().find("[DEPLOY] Data\\Custom\\deployment.ini: [World] TerrainScrambleKey is missing"),
            std::string::npos);
}

TEST_F(BootClientTest, WindowThatCannotBeCreatedEndsTheStartUpWithoutGraphics) {
  services_.createWindowResult = false;
  EXPECT_EQ(Boot(), kExitStartupFailed);
  EXPECT_FALSE(services_.Called("InitAudio"));
  EXPECT_FALSE(services_.Called("RunMainLoop"));
  // Shutdown also runs when no window, audio or main loop ever came up, so it has to cope with a
  // partly started client.
  EXPECT_EQ(services_.calls.back(), "Shutdown");
}

}  // namespace
}  // namespace qx::startup
