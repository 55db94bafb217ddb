// The helper's install: candidates renamed over their targets with backups
// in the rollback folder, the executable last, and every installed step put
// back when a later one fails.
#include "updater/UpdateInstall.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TempGameFolder.h"
#include "tools/writers/SignedFileListWriter.h"

namespace qx::updater {
namespace {

using qx::test::Bytes;

// Reads a backup by its full path, since the rollback folder's name is known only once the install
// has run. A file that cannot be opened gives an empty string, which fails the comparison with any
// expected text.
std::string InstallFileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The content is what the list asks for, not what is on disk: a live file with these bytes needs
// no step, otherwise the candidate must have them.
UpdateManifestEntry InstallEntry(const std::string& path, const std::string& content) {
  UpdateManifestEntry entry;
  entry.path = path;
  entry.size = static_cast<uint32_t>(content.size());
  const Bytes digest = qx::test::Md5Bytes(Bytes(content.begin(), content.end()));
  std::copy(digest.begin(), digest.end(), entry.md5.begin());
  entry.pathClass = IsUpdatablePath(path);
  return entry;
}

// Sets up one game folder with each kind of entry: live files with a candidate, a candidate
// without a live file, and a file that is already right. Each test then installs the same list and
// looks at what became of the live files and candidates.
class UpdateInstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.WriteText("Qxclient.exe", "old client");
    ::chmod(folder_.PathOf("Qxclient.exe").c_str(), 0755);
    folder_.WriteText("Qxclient.exe.new", "new client");
    folder_.WriteText("Data/Local/a.txt", "old a");
    folder_.WriteText("Data/Local/a.txt.new", "new a");
    folder_.WriteText("Data/Local/b.txt.new", "new b");  // no live file yet
    folder_.WriteText("Data/Local/c.txt", "old c");
    folder_.WriteText("Data/Local/c.txt.new", "new c");
    folder_.WriteText("Data/Local/same.txt", "same");
    // The executable stands first in the list although it is installed last, so the order the
    // tests see comes from the install and not from the list.
    entries_ = {InstallEntry("Qxclient.exe", "new client"), InstallEntry("Data\\Local\\a.txt", "new a"),
                InstallEntry("data\\local\\b.txt", "new b"), InstallEntry("Data\\Local\\c.txt", "new c"),
                InstallEntry("Data\\Local\\same.txt", "same")};
  }
  // Picks the entries whose names start with "rollback-". The staging folder must exist, as the
  // iterator throws otherwise, so this is called only after an install.
  std::vector<std::filesystem::path> RollbackFolders() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.PathOf(".qx-update"))) {
      if (entry.path().filename().string().rfind("rollback-", 0) == 0) found.push_back(entry.path());
    }
    return found;
  }
  std::string Base() const { return folder_.Path() + "/"; }

  qx::test::TempGameFolder folder_;
  std::vector<UpdateManifestEntry> entries_;
};

TEST_F(UpdateInstallTest, CandidatesReplaceTheirTargetsWithTheExecutableLastAndBackupsKept) {
  std::vector<std::string> order;
  std::string error;
  // The callback is asked about each step and lets it go ahead by returning true; here it also
  // writes down the order.
  ASSERT_TRUE(ApplyStagedUpdate(Base(), entries_, error, [&order](const InstallStep& step) {
    order.push_back(step.target);
    return true;
  })) << error;
  // The list order is kept except for the executable, which moves to the end. The entry same.txt
  // yields no step, because its live file already has the listed digest.
  EXPECT_EQ(order, (std::vector<std::string>{"Data\\Local\\a.txt", "data\\local\\b.txt", "Data\\Local\\c.txt",
                                             "Qxclient.exe"}));
  EXPECT_EQ(folder_.ReadText("Qxclient.exe"), "new client");
  EXPECT_EQ(folder_.ReadText("Data/Local/a.txt"), "new a");
  EXPECT_EQ(folder_.ReadText("Data/Local/b.txt"), "new b");
  EXPECT_FALSE(folder_.Exists("Data/Local/a.txt.new"));
  struct stat info {};
  ASSERT_EQ(::stat(folder_.PathOf("Qxclient.exe").c_str(), &info), 0);
  // A rename brings along the candidate's own mode, so the 0755 that SetUp gave the old executable
  // has to be carried over to the new one.
  EXPECT_EQ(info.st_mode & 0777, 0755u) << "the executable keeps its exec bit";
  const auto rollbacks = RollbackFolders();
  ASSERT_EQ(rollbacks.size(), 1u);
  // Each kept file under its own path below the rollback folder (b had no
  // live file), nothing else in it.
  EXPECT_EQ(InstallFileText((rollbacks[0] / "Qxclient.exe").string()), "old client");
  EXPECT_EQ(InstallFileText((rollbacks[0] / "Data/Local/a.txt").string()), "old a");
  EXPECT_EQ(InstallFileText((rollbacks[0] / "Data/Local/c.txt").string()), "old c");
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(rollbacks[0])) {
    if (entry.is_regular_file()) kept.push_back(entry.path().lexically_relative(rollbacks[0]).string());
  }
  // A directory iterator promises no order, so the names are sorted before they are compared.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"Data/Local/a.txt", "Data/Local/c.txt", "Qxclient.exe"}));
}

TEST_F(UpdateInstallTest, AFailedStepPutsEveryEarlierStepBack) {
  std::string error;
  // The callback refuses c.txt, the third step. By then a.txt and b.txt are installed and the
  // executable has not had its turn, so the test covers steps to be undone as well as one not
  // reached.
  EXPECT_FALSE(ApplyStagedUpdate(Base(), entries_, error,
                                 [](const InstallStep& step) { return step.target != "Data\\Local\\c.txt"; }));
  EXPECT_EQ(error, "cannot install candidate");
  const struct {
    const char* live;
    // For b.txt, putting back means removing the installed file, since there was no earlier one to
    // restore.
    const char* content;  // nullptr: no live file
    const char* candidate;
  } expected[] = {{"Qxclient.exe", "old client", "new client"},
                  {"Data/Local/a.txt", "old a", "new a"},
                  {"Data/Local/b.txt", nullptr, "new b"},
                  {"Data/Local/c.txt", "old c", "new c"}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.live);
    if (e.content == nullptr) {
      EXPECT_FALSE(folder_.Exists(e.live));
    } else {
      EXPECT_EQ(folder_.ReadText(e.live), e.content);
    }
    // The candidates are back under their ".new" names, so the same update can be tried again.
    EXPECT_EQ(folder_.ReadText(std::string(e.live) + ".new"), e.candidate);
  }
}

TEST_F(UpdateInstallTest, AMissingCandidateOrAnUnsafeTargetInstallsNothing) {
  // The candidate of the third step is missing, yet a.txt, the first, must stay as it was.
  // Candidates are therefore checked before the first rename, not one by one during the install.
  std::filesystem::remove(folder_.PathOf("Data/Local/c.txt.new"));
  std::string error;
  EXPECT_FALSE(ApplyStagedUpdate(Base(), entries_, error));
  EXPECT_EQ(error, "missing/invalid candidate: Data\\Local\\c.txt");
  EXPECT_EQ(folder_.ReadText("Data/Local/a.txt"), "old a");

  // A folder on the way swapped for a symlink is never written through.
  qx::test::TempGameFolder elsewhere;
  // This candidate has the listed size and digest, so the link on the way is the only reason for
  // the refusal.
  elsewhere.WriteText("a.txt.new", "new a");
  // The real folder is moved aside so that the link can take its name.
  std::filesystem::rename(folder_.PathOf("Data/Local"), folder_.PathOf("Data/Moved"));
  std::filesystem::create_directory_symlink(elsewhere.Path(), folder_.PathOf("Data/Local"));
  EXPECT_FALSE(ApplyStagedUpdate(Base(), {InstallEntry("Data\\Local\\a.txt", "new a")}, error));
  EXPECT_EQ(error, "missing/invalid candidate: Data\\Local\\a.txt");
  EXPECT_FALSE(elsewhere.Exists("a.txt"));

  std::string none;
  // The live executable already has the listed content, so the install succeeds without a step,
  // and the differing Qxclient.exe.new beside it does not matter.
  EXPECT_TRUE(ApplyStagedUpdate(Base(), {InstallEntry("Qxclient.exe", "old client")}, none)) << "nothing to do";
}

}  // namespace
}  // namespace qx::updater
