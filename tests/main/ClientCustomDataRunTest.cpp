// Starts the real client in game folders with and without the custom data files.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "tools/writers/ChildProcess.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "TestPaths.h"

namespace {

using namespace std::chrono_literals;

// The tail of the message box text, which follows the full path of the file. The log is searched
// byte for byte, so the accented letters need the same encoding here as in the client's output.
constexpr char kMissingOrInvalid[] = " - não encontrado ou inválido!";

// GoogleTest builds a new instance for each test, and with it a separate game folder, so a file
// spoiled in one case can't reach the next.
class ClientCustomDataRunTest : public ::testing::Test {
 protected:
  std::map<std::string, std::string> Environment() const { return qx::test::ClientRunEnvironment(folder_); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  bool WaitForLog(const std::string& text, std::chrono::milliseconds limit) const {
    return qx::test::WaitForClientLog(folder_, text, limit);
  }

  qx::test::TempGameFolder folder_;
};

// Counts matches that don't overlap, because the search resumes behind the last match: "aa" is
// found twice in "aaaa". The needle must hold at least one character, since an empty one would
// never move the position on.
size_t CountOf(const std::string& text, const std::string& needle) {
  size_t count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++count;
  return count;
}

// A broken edition file ends the start with exit code 1 and one message box
// naming it: the player has to click each box away, so repeats only annoy.
struct BrokenFileCase {
  const char* name;
  const char* file;
  bool removed;  // removed, else cut to four bytes
};

class BrokenCustomDataRunTest : public ClientCustomDataRunTest,
                                public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(BrokenCustomDataRunTest, EndsWithOneMessageNamingTheFileAndExitCodeOne) {
  const BrokenFileCase& c = GetParam();
  // The folder is filled first and one file is spoiled afterwards, so the outcome can be put down
  // to that file.
  qx::test::WriteMinimalGameFolder(folder_.Path());
  if (c.removed)
    std::remove(folder_.PathOf(c.file).c_str());
  else
    folder_.WriteText(c.file, "abcd");
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), Environment());
  // The exit code and the finished log exist once the process has ended, so a timeout stops the
  // test here.
  ASSERT_TRUE(client.WaitFor(20s));
  EXPECT_EQ(client.ExitCode(), 1);
  const std::string log = Log();
  EXPECT_EQ(CountOf(log, "[MessageBox]"), 1u) << log;
  EXPECT_NE(log.find("[MessageBox] : " + folder_.PathOf(c.file) + kMissingOrInvalid + "\r\n"), std::string::npos)
      << log;
  EXPECT_EQ(log.find("> To read config.ini."), std::string::npos) << "the start ends before the preferences";
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenCustomDataRunTest,
                         ::testing::Values(BrokenFileCase{"MissingConnectionRecord", "Data/Local/Connect.msil", true},
                                           BrokenFileCase{"MissingPack", "Data/av-code45.pak", true},
                                           BrokenFileCase{"CutPack", "Data/av-code45.pak", false}),
                         qx::test::CaseName());

TEST_F(ClientCustomDataRunTest, SampleFolderPassesTheCustomDataToThePreferences) {
  qx::test::WriteMinimalGameFolder(folder_.Path());
  qx::test::ChildProcess client(QX_CLIENT_EXECUTABLE, {}, folder_.Path(), Environment());
  ASSERT_TRUE(client.Started());
  const bool reached = WaitForLog("> To read config.ini.", 20s);
  // The client keeps running after a good start, so it is told to end whether or not the line
  // came. The result is judged afterwards, when the log is finished.
  client.Signal(SIGTERM);
  ASSERT_TRUE(client.WaitFor(20s));
  EXPECT_TRUE(reached) << Log();
  EXPECT_EQ(Log().find(kMissingOrInvalid), std::string::npos) << Log();
}

}  // namespace
