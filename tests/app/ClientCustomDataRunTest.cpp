// Starts the real client in game folders with and without the custom data files.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "tests/support/ChildProcess.h"
#include "tests/support/CustomDataPackWriter.h"
#include "tests/support/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"

namespace {

using namespace std::chrono_literals;

constexpr char kMissingOrInvalid[] = " - não encontrado ou inválido!";

class ClientCustomDataRunTest : public ::testing::Test {
 protected:
  std::map<std::string, std::string> Environment() const {
    return {{"QX_HEADLESS_DIALOGS", "1"}, {"QX_REGISTRY_FILE", folder_.PathOf("registry.ini")},
            {"SDL_AUDIODRIVER", "dummy"}};
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  bool WaitForLog(const std::string& text, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (Log().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  qx::test::TempGameFolder folder_;
};

TEST_F(ClientCustomDataRunTest, FolderWithoutTheConnectionRecordEndsWithBothMessagesAndExitCodeOne) {
  qx::test::WriteMinimalGameFolder(folder_.Path());
  std::remove(folder_.PathOf("Data/Local/Connect.msil").c_str());
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), Environment());
  ASSERT_TRUE(client.WaitFor(20s));
  EXPECT_EQ(client.ExitCode(), 1);
  const std::string log = Log();
  const std::string customDataBox =
      "[MessageBox] : " + folder_.PathOf("Data/Local/Connect.msil") + kMissingOrInvalid + "\r\n";
  const size_t first = log.find(customDataBox);
  ASSERT_NE(first, std::string::npos) << log;
  const size_t second = log.find("[MessageBox] Erro: ", first);
  ASSERT_NE(second, std::string::npos) << log;
  const std::string bootLine = log.substr(second, log.find("\r\n", second) - second);
  EXPECT_NE(bootLine.find(std::string("Data/Local/Connect.msil") + kMissingOrInvalid), std::string::npos)
      << bootLine;
  EXPECT_EQ(log.find("> To read config.ini."), std::string::npos) << "the start ends before the preferences";
}

TEST_F(ClientCustomDataRunTest, SampleFolderPassesTheCustomDataToThePreferences) {
  qx::test::WriteMinimalGameFolder(folder_.Path());
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), Environment());
  ASSERT_TRUE(client.Started());
  const bool reached = WaitForLog("> To read config.ini.", 20s);
  client.Signal(SIGTERM);
  ASSERT_TRUE(client.WaitFor(20s));
  EXPECT_TRUE(reached) << Log();
  EXPECT_EQ(Log().find(kMissingOrInvalid), std::string::npos) << Log();
}

}  // namespace
