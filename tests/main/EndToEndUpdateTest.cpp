// The README's update run, end to end: the sample folder with its update
// publisher, a sample file changed beforehand, the demo server publishing
// its signed list and the client started in the game folder, as its
// Qxclient.exe or by the build's executable's absolute path (the README's
// `../main/za2client`), which stages, installs and keeps its backups in the
// game folder all the same and leaves nothing beside the executable. The
// client checks its files, fetches the changed one, hands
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
  explicit EndToEndUpdate(bool fromBuild = false) : EndToEndRun("update-"), fromBuild_(fromBuild) {
    heldWalkAnswers_ = true;
  }
  void SetUp() override {
    EndToEndRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "qx-publisher-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    publisher_ = pattern;
    sampleFolderOptions_ = {"--publisher", publisher_.string()};
    clientProgram_ = fromBuild_ ? std::string(QX_CLIENT_EXECUTABLE) : folder_.PathOf("Qxclient.exe");
    prepareFolder_ = [this](qx::test::TempGameFolder& folder) {
      if (!fromBuild_) std::filesystem::copy_file(QX_CLIENT_EXECUTABLE, folder.PathOf("Qxclient.exe"));
      folder.WriteText("Data/Local/UpdateNotes.txt", "changed by the player\n");
    };
  }
  void TearDown() override {
    // The game the helper started again is no child of the test: found by its executable.
    for (pid_t pid : ProcessesOf(clientProgram_, folder_.Path())) ::kill(pid, SIGKILL);
    EndToEndRun::TearDown();
    std::error_code ignored;
    if (!publisher_.empty()) std::filesystem::remove_all(publisher_, ignored);
  }
  // The processes of that executable running in that folder.
  static std::vector<pid_t> ProcessesOf(const std::string& executable, const std::string& folder) {
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
      const std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::error_code linkError;
      if (std::filesystem::read_symlink(entry.path() / "exe", linkError).string() == executable &&
          std::filesystem::equivalent(std::filesystem::read_symlink(entry.path() / "cwd", linkError), folder,
                                      linkError)) {
        found.push_back(static_cast<pid_t>(std::stol(name)));
      }
    }
    return found;
  }

  void ChangedFileIsInstalledAndTheGameComesBack();

  const bool fromBuild_;
  std::filesystem::path publisher_;
};

class EndToEndUpdateFromBuild : public EndToEndUpdate {
 protected:
  EndToEndUpdateFromBuild() : EndToEndUpdate(true) {}
};

TEST_F(EndToEndUpdate, AChangedSampleFileIsFetchedInstalledByTheHelperAndTheGameComesBackToTheServerList) {
  ChangedFileIsInstalledAndTheGameComesBack();
}

TEST_F(EndToEndUpdateFromBuild, StartedByItsPathFromTheGameFolderTheUpdateWorksInTheGameFolder) {
  const std::filesystem::path beside = std::filesystem::path(QX_CLIENT_EXECUTABLE).parent_path();
  const bool stagedBefore = std::filesystem::exists(beside / ".qx-update");
  ChangedFileIsInstalledAndTheGameComesBack();
  if (!stagedBefore) {
    EXPECT_FALSE(std::filesystem::exists(beside / ".qx-update")) << "nothing staged beside the executable";
  }
  EXPECT_FALSE(std::filesystem::exists(beside / "Data/Local/UpdateNotes.txt.new"));
  EXPECT_FALSE(folder_.Exists("Qxclient.exe")) << "the game the helper started again is the one that handed over";
  EXPECT_NE(folder_.ReadText(".qx-update/helper.log").find("[UpdateHelper] starting " + std::string(QX_CLIENT_EXECUTABLE)),
            std::string::npos)
      << folder_.ReadText(".qx-update/helper.log");
}

TEST_F(EndToEndUpdate, AListUnderASpoiledSignatureIsRefusedWithItsCauseAndTheMessageWindowsOkEndsTheGame) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--publish-updates", publisher_.string(), "--tamper-updates", "on",
                                                "--log-file", ServerLogPath()}));
  ASSERT_TRUE(WaitForServerLog("under a spoiled signature")) << ServerLog();
  // Each shape of a person's click on the message window's OK, in a game of its own.
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "a press held a quarter second" : "a press and release in one frame");
    if (held) {
      // The first game's log goes, so each wait below is on the second game's lines.
      std::filesystem::rename(folder_.PathOf("QxError.log"), folder_.PathOf("QxError.first.log"));
      ASSERT_NO_FATAL_FAILURE(StartClient());
    }
    ASSERT_TRUE(WaitForLog("> Login Scene init success.", kStepLimit)) << Log();
    ASSERT_NO_FATAL_FAILURE(FindClientWindow());
    ASSERT_TRUE(WaitForLog("[MSGWIN] PopUp code=112", kStepLimit)) << Log();
    EXPECT_NE(Log().find("[DATACHECK] lista recusada: invalid RSA signature\r\n"), std::string::npos) << Log();
    EXPECT_NE(Log().find("[QXCLIENTCHECK/DATACHECK] Lista de arquivos recusada: assinatura digital ou formato "
                         "INVALIDO."),
              std::string::npos);
    // The message window's red box (352 x 113 less its text and button) over
    // the status line. The second game's screen is the first's again.
    last_ = qx::test::ScreenPicture();
    ASSERT_NO_FATAL_FAILURE(
        CaptureStep(held ? "2-refused-again" : "1-refused-list", [](const qx::test::ScreenPicture& p) {
          return qx::test::CountPixels(p, [](const uint8_t* rgba) {
                   return rgba[0] > 140 && rgba[1] < 100 && rgba[2] < 120;
                 }) > 20000;
        }));
    // The message window in the middle of the client area, its OK 54 x 30 at (149, 72) in it.
    const int dialogX = (windowWidth_ - 352) / 2, dialogY = (windowHeight_ - 113) / 2;
    const int okX = windowX_ + dialogX + 149 + 27, okY = windowY_ + dialogY + 72 + 15;
    if (held)
      driver_->ClickHeld(okX, okY);
    else
      driver_->ClickInOneFrame(okX, okY);
    ASSERT_TRUE(client_->WaitFor(kStepLimit)) << "OK did not end the game\n" << Log();
    EXPECT_EQ(client_->ExitCode(), 0);
    client_.reset();
  }
  EXPECT_EQ(ServerLogCount("update file"), 0u) << "no file was asked for under the refused list\n" << ServerLog();
  EXPECT_FALSE(folder_.Exists("Data/Local/UpdateNotes.txt.new"));
}

void EndToEndUpdate::ChangedFileIsInstalledAndTheGameComesBack() {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--publish-updates", publisher_.string(), "--log-file",
                                                ServerLogPath()}));
  // The first game fetches the file and hands over to the helper, then ends.
  ASSERT_TRUE(client_->WaitFor(kStepLimit)) << "the client did not hand over\n" << Log();
  EXPECT_EQ(client_->ExitCode(), 0);
  client_.reset();
  ASSERT_TRUE(WaitForServerLog("update file 1 asked for"));

  // The game started again logs afresh; the first run's log is kept beside it.
  ASSERT_TRUE(WaitForLog("[DATACHECK] 2 arquivos conferidos, 0 downloads", kStepLimit)) << Log();
  EXPECT_EQ(Log().find("pertence a outra instancia"), std::string::npos)
      << "the game started again while the old one was still there\n" << Log();
  const std::string firstRun = FileText(folder_.PathOf("QxError.prev.log"));
  EXPECT_NE(firstRun.find("[DATACHECK] 2 arquivos conferidos, 1 downloads"), std::string::npos) << firstRun;
  EXPECT_NE(firstRun.find("[QXCLIENTCHECK/DATACHECK] Arquivos conferidos. Reiniciando o jogo..."),
            std::string::npos);
  EXPECT_EQ(folder_.ReadText("Data/Local/UpdateNotes.txt"),
            FileText(publisher_ / "files/Data/Local/UpdateNotes.txt"));
  EXPECT_FALSE(folder_.Exists("Data/Local/UpdateNotes.txt.new"));
  bool backedUp = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.PathOf(".qx-update"))) {
    if (entry.path().filename().string().rfind("rollback-", 0) != 0) continue;
    backedUp = FileText(entry.path() / "Data/Local/UpdateNotes.txt") == "changed by the player\n";
  }
  EXPECT_TRUE(backedUp) << "the replaced file is kept by its path in the rollback folder";

  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  EXPECT_TRUE(WaitForServerLog("update files confirmed"));
  // The hand-over was an orderly end: the game started again reports no killed session.
  EXPECT_EQ(Log().find("[EXITDIAG] A SESSAO ANTERIOR FOI ENCERRADA DE FORMA ABRUPTA"), std::string::npos) << Log();
  EXPECT_NE(firstRun.find("[EXITDIAG] encerramento concluido (atualizacao: jogo entregue ao UpdateHelper)"),
            std::string::npos)
      << firstRun;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.PathOf("Crash"), error))
    EXPECT_NE(entry.path().filename().string().rfind("Killed_", 0), 0u) << entry.path();
}

}  // namespace end_to_end_update_test
