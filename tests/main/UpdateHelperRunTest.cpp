// The built client run as the update helper in a temporary game folder: the
// staged candidates replace the live files (the executable last, backups
// kept, the exec bit kept) and the game is started again with its own
// arguments; a plan that does not check out leaves every live file as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempGameFolder.h"
#include "tools/writers/ChildProcess.h"
#include "tools/writers/SignedFileListWriter.h"
#include "TestPaths.h"

namespace qx::test {
namespace {

using namespace std::chrono_literals;

// The game the helper starts again: it writes the arguments it got, and
// whether the process its first argument names is still there.
const std::string kNewClient =
    "#!/bin/sh\necho \"$@\" > relaunched.txt\n[ -e \"/proc/$1\" ] && echo \"old game still there\" >> relaunched.txt\n";
const std::string kOldClient = "#!/bin/sh\nexit 3\n";

class UpdateHelperRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteStagedFolder();
    // A parent that has ended already, as the game has once it handed over.
    ChildProcess ended("/bin/true", {}, folder_.Path());
    EXPECT_TRUE(ended.WaitFor(60s));
    parent_ = std::to_string(ended.Pid());
  }
  // The live files, their candidates and the staged plan of a data update.
  void WriteStagedFolder() {
    const UpdateKeyPair& pair = TestUpdateKeyPair();
    folder_.WriteText("Data/Custom/deployment.ini", "[Updater]\nVerifyKey=" + VerifyKeyEntry(pair.publicBlob) + "\n");
    folder_.WriteText("Qxclient.exe", kOldClient);
    ::chmod(folder_.PathOf("Qxclient.exe").c_str(), 0755);
    folder_.WriteText("Qxclient.exe.new", kNewClient);
    folder_.WriteText("Data/Local/Text.txt", "old text");
    folder_.WriteText("Data/Local/Text.txt.new", "new text");
    // The executable is listed first; the helper replaces it last.
    const std::string list = FileListLine(Bytes(kNewClient.begin(), kNewClient.end()), "Qxclient.exe") +
                             FileListLine(Bytes{'n', 'e', 'w', ' ', 't', 'e', 'x', 't'}, "Data\\Local\\Text.txt");
    list_ = Bytes(list.begin(), list.end());
    folder_.WriteFile(".qx-update/manifest.txt", list_);
    folder_.WriteFile(".qx-update/manifest.sig", SignWithUpdateKey(list_, pair.privateKey));
    folder_.WriteFile(".qx-update/qxclient.sig", SignWithUpdateKey(Bytes(kNewClient.begin(), kNewClient.end()),
                                                                   pair.privateKey));
    folder_.WriteText(".qx-update/mode", "data");
    std::filesystem::copy_file(QX_CLIENT_EXECUTABLE, folder_.PathOf(".qx-update/UpdateHelper.exe"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Runs the helper copy with the switch, the parent id and the game's
  // arguments; its message goes to helper-message.txt. The exit code.
  // With withoutCapabilities, the helper runs with none (no capability to
  // pass over a file's mode), whoever the test runs as.
  int RunHelper(const std::string& helper, const std::string& parent, bool withoutCapabilities = false) {
    const std::string prefix =
        withoutCapabilities ? "exec setpriv --inh-caps=-all --bounding-set=-all" : "exec";
    ChildProcess run("/bin/sh",
                     {"-c", prefix + " \"$0\" \"$@\" 2>helper-message.txt", helper, "--qx-update-helper", parent,
                      "a", "c d"},
                     folder_.Path(), {{"QX_HEADLESS_DIALOGS", "1"}});
    EXPECT_TRUE(run.WaitFor(120s)) << "the helper did not end";
    return run.ExitCode();
  }
  std::string Helper() const { return folder_.PathOf(".qx-update/UpdateHelper.exe"); }
  // Starts the program as the game is started, by a shell that waits for it
  // and so collects it once it ends; the game's process id.
  std::string StartGame(const std::string& program, const std::string& argument,
                        std::unique_ptr<ChildProcess>& shell) {
    std::filesystem::remove(folder_.PathOf("game.pid"));
    shell = std::make_unique<ChildProcess>(
        "/bin/sh", std::vector<std::string>{"-c", "\"$0\" \"$1\" & echo $! > game.pid.part; mv game.pid.part game.pid; wait",
                                            program, argument},
        folder_.Path());
    for (int look = 0; look < 6000 && !folder_.Exists("game.pid"); ++look) std::this_thread::sleep_for(10ms);
    if (!folder_.Exists("game.pid")) return "";
    std::string pid = folder_.ReadText("game.pid");
    while (!pid.empty() && pid.back() == '\n') pid.pop_back();
    return pid;
  }
  void ExpectLiveFilesUnchanged() const {
    EXPECT_EQ(folder_.ReadText("Qxclient.exe"), kOldClient);
    EXPECT_EQ(folder_.ReadText("Data/Local/Text.txt"), "old text");
    EXPECT_EQ(folder_.ReadText("Data/Local/Text.txt.new"), "new text");
    EXPECT_FALSE(folder_.Exists("relaunched.txt"));
  }

  TempGameFolder folder_;
  Bytes list_;
  std::string parent_;
};

TEST_F(UpdateHelperRunTest, TheStagedFilesAreInstalledAndTheGameStartsAgainWithItsArguments) {
  ASSERT_EQ(RunHelper(Helper(), parent_), 0) << folder_.ReadText("helper-message.txt");
  EXPECT_EQ(folder_.ReadText("Data/Local/Text.txt"), "new text");
  EXPECT_EQ(folder_.ReadText("Qxclient.exe"), kNewClient);
  EXPECT_FALSE(folder_.Exists("Qxclient.exe.new"));
  struct stat info {};
  ASSERT_EQ(::stat(folder_.PathOf("Qxclient.exe").c_str(), &info), 0);
  EXPECT_TRUE(info.st_mode & S_IXUSR) << "the executable keeps its exec bit";
  // Each replaced file is kept by its own path below the rollback folder.
  std::vector<std::string> backups;
  for (const auto& folder : std::filesystem::directory_iterator(folder_.PathOf(".qx-update"))) {
    if (folder.path().filename().string().rfind("rollback-", 0) != 0) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      if (entry.is_regular_file()) {
        backups.push_back(entry.path().lexically_relative(folder.path()).string() + ": " +
                          folder_.ReadText(std::filesystem::relative(entry.path(), folder_.Path()).string()));
      }
    }
  }
  std::sort(backups.begin(), backups.end());
  EXPECT_EQ(backups, (std::vector<std::string>{"Data/Local/Text.txt: old text", "Qxclient.exe: " + kOldClient}));
  // The game started again writes its arguments; wait for it as it runs on its own.
  for (int wait = 0; wait < 600 && !folder_.Exists("relaunched.txt"); ++wait) std::this_thread::sleep_for(100ms);
  EXPECT_EQ(folder_.ReadText("relaunched.txt"), "a c d\n");
}

TEST_F(UpdateHelperRunTest, TheHelperWaitsForTheGameWhereverItsExecutableLies) {
  // A game still ending, of this folder or started from another one: the
  // helper waits for it, then installs.
  TempGameFolder elsewhere;
  for (const std::string& image : {folder_.PathOf("game-ending"), elsewhere.PathOf("game-ending")}) {
    SCOPED_TRACE(image);
    WriteStagedFolder();
    folder_.WriteText("Data/Local/Text.txt", "old text");
    std::filesystem::copy_file("/bin/sleep", image, std::filesystem::copy_options::overwrite_existing);
    std::unique_ptr<ChildProcess> shell;
    const std::string game = StartGame(image, "1", shell);
    ASSERT_FALSE(game.empty());
    EXPECT_EQ(RunHelper(Helper(), game), 0) << folder_.ReadText("helper-message.txt");
    EXPECT_EQ(folder_.ReadText("Data/Local/Text.txt"), "new text");
    EXPECT_TRUE(shell->WaitFor(60s));
  }

  // A process that still runs at the limit: nothing is installed, and the
  // helper's log says it gave up.
  WriteStagedFolder();
  folder_.WriteText("Data/Local/Text.txt", "old text");
  ChildProcess other("/bin/sleep", {"90"}, folder_.Path());
  ASSERT_TRUE(other.Started());
  EXPECT_EQ(RunHelper(Helper(), std::to_string(other.Pid())), 1);
  EXPECT_EQ(folder_.ReadText("helper-message.txt"), "QX Varnel - Atualizacao: Game process did not exit\n");
  EXPECT_EQ(folder_.ReadText("Data/Local/Text.txt"), "old text");
  EXPECT_NE(folder_.ReadText(".qx-update/helper.log")
                .find("[UpdateHelper] game process " + std::to_string(other.Pid()) + " still runs after 30000 ms; giving up"),
            std::string::npos)
      << folder_.ReadText(".qx-update/helper.log");
  other.Signal(SIGKILL);
  EXPECT_TRUE(other.WaitFor(60s));
}

TEST_F(UpdateHelperRunTest, TheGameStartsAgainOnlyOnceTheOldOneIsGone) {
  // The old game has ended but its parent has not collected it yet: its id
  // is still taken. The helper waits until it is collected.
  ChildProcess old("/bin/true", {}, folder_.Path());
  ASSERT_TRUE(old.Started());
  const std::string oldPid = std::to_string(old.Pid());
  const auto state = [&oldPid] {
    const std::string stat = [&] {
      std::ifstream file("/proc/" + oldPid + "/stat");
      return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    const size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
  };
  for (int look = 0; look < 6000 && state() != 'Z'; ++look) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(state(), 'Z') << "the old game never ended";

  ChildProcess helper("/bin/sh", {"-c", "exec \"$0\" \"$@\" 2>helper-message.txt", Helper(), "--qx-update-helper",
                                  oldPid, oldPid},
                      folder_.Path(), {{"QX_HEADLESS_DIALOGS", "1"}});
  ASSERT_TRUE(helper.Started());
  const std::string waiting = "[UpdateHelper] game process " + oldPid + " ended; waiting for it to be collected";
  const auto logged = [this, &waiting] {
    return folder_.Exists(".qx-update/helper.log") &&
           folder_.ReadText(".qx-update/helper.log").find(waiting) != std::string::npos;
  };
  for (int look = 0; look < 2000 && !logged() && !folder_.Exists("relaunched.txt"); ++look)
    std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(logged()) << (folder_.Exists(".qx-update/helper.log") ? folder_.ReadText(".qx-update/helper.log") : "");
  EXPECT_TRUE(old.WaitFor(60s));
  ASSERT_TRUE(helper.WaitFor(120s));
  EXPECT_EQ(helper.ExitCode(), 0) << folder_.ReadText("helper-message.txt");
  for (int wait = 0; wait < 600 && !folder_.Exists("relaunched.txt"); ++wait) std::this_thread::sleep_for(100ms);
  EXPECT_EQ(folder_.ReadText("relaunched.txt"), oldPid + "\n") << "started before the old game was gone";
}

TEST_F(UpdateHelperRunTest, AParentCaughtInItsExitIsWaitedFor) {
  // The game that hands over may be met after its first thread has ended and
  // its memory is gone (its image can no longer be read) while its other
  // threads still end: a process kept in that state for a second.
  if (::access("/usr/bin/python3", X_OK) != 0) GTEST_FAIL() << "python3 is not installed";
  folder_.WriteText("ending.py",
                    "import ctypes, os, threading, time\n"
                    "def finish():\n"
                    "    while not os.path.exists('ended-first'):\n"
                    "        time.sleep(0.01)\n"
                    "    time.sleep(2)\n"
                    "    os._exit(0)\n"
                    "threading.Thread(target=finish).start()\n"
                    "open('ended-first', 'w').close()\n"
                    "ctypes.CDLL(None).pthread_exit(None)\n");
  std::unique_ptr<ChildProcess> shell;
  const std::string ending = StartGame("/usr/bin/python3", "ending.py", shell);
  ASSERT_FALSE(ending.empty());
  const std::string link = "/proc/" + ending + "/exe";
  char image[256];
  for (int wait = 0; wait < 600 && ::readlink(link.c_str(), image, sizeof(image)) >= 0; ++wait)
    std::this_thread::sleep_for(10ms);
  ASSERT_LT(::readlink(link.c_str(), image, sizeof(image)), 0) << "the first thread never ended";
  EXPECT_EQ(RunHelper(Helper(), ending), 0) << folder_.ReadText("helper-message.txt");
  EXPECT_EQ(folder_.ReadText("Data/Local/Text.txt"), "new text");
  EXPECT_TRUE(shell->WaitFor(60s));
}

TEST_F(UpdateHelperRunTest, ANonWritableTargetEndsWithExitCode1AndTheLiveFilesAsTheyWere) {
  // A second data file in a writable folder is installed first and must be put back.
  folder_.WriteText("Data/Engine/shader.glsl", "old shader");
  folder_.WriteText("Data/Engine/shader.glsl.new", "new shader");
  const std::string list =
      FileListLine(Bytes{'n', 'e', 'w', ' ', 's', 'h', 'a', 'd', 'e', 'r'}, "Data\\Engine\\shader.glsl") +
      std::string(list_.begin(), list_.end());
  folder_.WriteText(".qx-update/manifest.txt", list);
  folder_.WriteFile(".qx-update/manifest.sig",
                    SignWithUpdateKey(Bytes(list.begin(), list.end()), TestUpdateKeyPair().privateKey));
  // Data/Local is not writable for the helper: its mode lets no one write,
  // and a test that may write past a mode all the same (the superuser, also
  // in a user namespace) runs the helper without capabilities. No file
  // changes its owner, which a user namespace may not map.
  ASSERT_EQ(::chmod(folder_.PathOf("Data/Local").c_str(), 0555), 0);
  const std::string probe = folder_.PathOf("Data/Local/probe");
  const bool passesModes = ::mkdir(probe.c_str(), 0755) == 0;
  if (passesModes) ::rmdir(probe.c_str());
  const int code = RunHelper(Helper(), parent_, passesModes);
  ::chmod(folder_.PathOf("Data/Local").c_str(), 0755);
  EXPECT_EQ(folder_.ReadText("Data/Engine/shader.glsl"), "old shader");
  EXPECT_EQ(folder_.ReadText("Data/Engine/shader.glsl.new"), "new shader");
  EXPECT_EQ(code, 1);
  EXPECT_EQ(folder_.ReadText("helper-message.txt"), "QX Varnel - Atualizacao: cannot install candidate\n");
  ExpectLiveFilesUnchanged();
}

TEST_F(UpdateHelperRunTest, APlanThatDoesNotCheckOutEndsWithItsMessageAndLeavesTheLiveFiles) {
  const struct {
    const char* name;
    std::function<void(TempGameFolder&)> spoil;
    std::string helper;
    std::string parent;
    std::string message;
  } cases[] = {
      {"a helper outside the staging folder", [](TempGameFolder& f) {
         std::filesystem::copy_file(QX_CLIENT_EXECUTABLE, f.PathOf("Helper.exe"),
                                    std::filesystem::copy_options::overwrite_existing);
       }, "Helper.exe", "", "Invalid helper location"},
      {"a parent id of 0", nullptr, "", "0", "Invalid parent process"},
      {"a parent id followed by letters", nullptr, "", "12ab", "Invalid parent process"},
      {"a mode with a line end", [](TempGameFolder& f) { f.WriteText(".qx-update/mode", "data\n"); }, "", "",
       "Invalid update mode"},
      {"a list changed after it was signed",
       [](TempGameFolder& f) {
         Bytes list = f.ReadFile(".qx-update/manifest.txt");
         list[0] = list[0] == 'a' ? 'b' : 'a';
         f.WriteFile(".qx-update/manifest.txt", list);
       },
       "", "", "invalid RSA signature"},
      {"an executable candidate under another signature",
       [](TempGameFolder& f) { f.WriteFile(".qx-update/qxclient.sig", Bytes(256, 1)); }, "", "",
       "Invalid Qxclient signature in data update"},
      {"a candidate that is not the listed one",
       [](TempGameFolder& f) { f.WriteText("Data/Local/Text.txt.new", "new texT"); }, "", "",
       "missing/invalid candidate: Data\\Local\\Text.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteStagedFolder();
    if (c.spoil) c.spoil(folder_);
    const std::string helper = c.helper.empty() ? Helper() : folder_.PathOf(c.helper);
    EXPECT_EQ(RunHelper(helper, c.parent.empty() ? parent_ : c.parent), 1);
    EXPECT_EQ(folder_.ReadText("helper-message.txt"), "QX Varnel - Atualizacao: " + c.message + "\n");
    if (c.message != "missing/invalid candidate: Data\\Local\\Text.txt") ExpectLiveFilesUnchanged();
  }
}

}  // namespace
}  // namespace qx::test
