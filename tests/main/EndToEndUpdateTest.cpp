// The README's update run, end to end: the sample folder with its update
// publisher, a sample file changed beforehand, the demo server publishing
// its signed list and the client started from the game folder as
// Qxclient.exe. The client checks its files, fetches the changed one, hands
// over to the update helper and ends; the helper installs the file and
// starts the game again, whose check finds every file in place and reaches
// the server list.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "TestPaths.h"

namespace end_to_end_update_test {

using namespace std::chrono_literals;

std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class EndToEndUpdate : public qx::test::EndToEndRun {
 protected:
  // The update list is held as the road was made with: the first game takes
  // it once its start is done, then hands over to the helper and ends.
  EndToEndUpdate() : EndToEndRun("update-") { heldWalkAnswers_ = true; }
  void SetUp() override {
    EndToEndRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "qx-publisher-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    publisher_ = pattern;
    sampleFolderOptions_ = {"--publisher", publisher_.string()};
    clientProgram_ = folder_.PathOf("Qxclient.exe");
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      std::filesystem::copy_file(QX_CLIENT_EXECUTABLE, folder.PathOf("Qxclient.exe"));
      folder.WriteText("Data/Local/UpdateNotes.txt", "changed by the player\n");
    };
  }
  void TearDown() override {
    // The game the helper started again is no child of the test: found by its executable.
    for (pid_t pid : ProcessesOf(folder_.PathOf("Qxclient.exe"))) ::kill(pid, SIGKILL);
    EndToEndRun::TearDown();
    std::error_code ignored;
    if (!publisher_.empty()) std::filesystem::remove_all(publisher_, ignored);
  }
  static std::vector<pid_t> ProcessesOf(const std::string& executable) {
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
      const std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::error_code linkError;
      if (std::filesystem::read_symlink(entry.path() / "exe", linkError).string() == executable) {
        found.push_back(static_cast<pid_t>(std::stol(name)));
      }
    }
    return found;
  }

  std::filesystem::path publisher_;
};

TEST_F(EndToEndUpdate, AChangedSampleFileIsFetchedInstalledByTheHelperAndTheGameComesBackToTheServerList) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--publish-updates", publisher_.string(), "--log-file",
                                                ServerLogPath()}));
  // The first game fetches the file and hands over to the helper, then ends.
  ASSERT_TRUE(client_->WaitFor(kStepLimit)) << "the client did not hand over\n" << Log();
  EXPECT_EQ(client_->ExitCode(), 0);
  client_.reset();
  ASSERT_TRUE(WaitForServerLog("update file 1 asked for"));

  // The game started again logs afresh; the first run's log is kept beside it.
  ASSERT_TRUE(WaitForLog("[DATACHECK] 2 arquivos conferidos, 0 downloads", kStepLimit)) << Log();
  const std::string firstRun = FileText(folder_.PathOf("QxError.prev.log"));
  EXPECT_NE(firstRun.find("[DATACHECK] 2 arquivos conferidos, 1 downloads"), std::string::npos) << firstRun;
  EXPECT_NE(firstRun.find("[QXCLIENTCHECK/DATACHECK] Arquivos conferidos. Reiniciando o jogo..."),
            std::string::npos);
  EXPECT_EQ(folder_.ReadText("Data/Local/UpdateNotes.txt"),
            FileText(publisher_ / "files/Data/Local/UpdateNotes.txt"));
  EXPECT_FALSE(folder_.Exists("Data/Local/UpdateNotes.txt.new"));
  bool backedUp = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.PathOf(".qx-update"))) {
    if (entry.path().filename() == "0.old") backedUp = FileText(entry.path()) == "changed by the player\n";
  }
  EXPECT_TRUE(backedUp) << "the replaced file is kept in the rollback folder";

  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  EXPECT_TRUE(WaitForServerLog("update files confirmed"));
}

}  // namespace end_to_end_update_test
