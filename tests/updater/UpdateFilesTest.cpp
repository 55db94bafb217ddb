/*
 * Checks the file helpers of the updater on a real temporary folder: the walk that approves a
 * target path, the test whether a listed file is in place, whole-file reads, MD5 digests and the
 * cutting of a path to its folder. List paths use backslashes below a base that ends in a slash,
 * while the tests build the same files with forward slashes. Expected digests come from the test
 * tools, so the code under test is not compared only with itself.
 */
#include "updater/UpdateFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/TempGameFolder.h"
#include "tools/writers/SignedFileListWriter.h"

namespace {

using qx::test::Bytes;
using namespace qx::updater;
namespace fs = std::filesystem;

class UpdateFilesTest : public ::testing::Test {
 protected:
  bool IsDir(const std::string& relative) const { return fs::is_directory(folder_.PathOf(relative)); }
  // Builds an entry for the given content, so that a file on disk matches it only with the same
  // size and MD5.
  UpdateManifestEntry EntryFor(const std::string& path, const Bytes& content) const {
    UpdateManifestEntry entry;
    entry.path = path;
    entry.size = static_cast<uint32_t>(content.size());
    const Bytes digest = qx::test::Md5Bytes(content);
    std::copy(digest.begin(), digest.end(), entry.md5.begin());
    entry.pathClass = IsUpdatablePath(path);
    return entry;
  }
  // The base ends in a slash because the relative path is appended to it.
  std::string Base() const { return folder_.PathOf("") + "/"; }

  qx::test::TempGameFolder folder_;
};

TEST_F(UpdateFilesTest, TheWalkCreatesFoldersOnlyWhenAskedAndRefusesBadParts) {
  // The order matters: the first call must fail and create nothing, the second creates a/b, and
  // the third passes only because those folders now exist. The file c.txt itself need not exist.
  EXPECT_FALSE(IsSafeTargetPath(Base(), "a\\b\\c.txt", false));
  EXPECT_FALSE(IsDir("a"));
  EXPECT_TRUE(IsSafeTargetPath(Base(), "a\\b\\c.txt", true));
  EXPECT_TRUE(IsDir("a/b"));
  EXPECT_TRUE(IsSafeTargetPath(Base(), "a\\b\\c.txt", false));
  folder_.WriteText("f.txt", "x");
  // Creation is allowed for all of these, so none is refused merely for a missing folder. "a\b"
  // fails because it names a folder that exists by now, and "f.txt\c.txt" because a plain file
  // stands where a folder is needed.
  const char* refused[] = {"a\\b\\", "a\\b", "\\a\\c.txt", "a\\..\\c.txt", "a\\.\\c.txt", "a\\\\c.txt", "c:x",
                           "f.txt\\c.txt", "a/../../c.txt", ""};
  for (const char* relative : refused) {
    SCOPED_TRACE(relative);
    EXPECT_FALSE(IsSafeTargetPath(Base(), relative, true));
  }
  EXPECT_FALSE(IsSafeTargetPath("", "c.txt", true));
  // Folders are created below the base only; a missing base is refused even when creation is
  // allowed.
  EXPECT_FALSE(IsSafeTargetPath(folder_.PathOf("missing") + "/", "c.txt", true));
}

TEST_F(UpdateFilesTest, ASymlinkAnywhereOnTheWayIsRefused) {
  // Lies beside the game folder, with the process id in its name so that parallel runs do not
  // meet.
  const fs::path outside = folder_.PathOf("../outside-" + std::to_string(::getpid()));
  fs::create_directories(outside);
  fs::create_directories(folder_.PathOf("data"));
  fs::create_directory_symlink(outside, folder_.PathOf("data/local"));
  // The link's target is never created, so a dangling link has to be refused as well.
  fs::create_symlink(outside / "t.txt", folder_.PathOf("data/link.txt"));
  EXPECT_FALSE(IsSafeTargetPath(Base(), "data\\local\\text.txt", true));
  EXPECT_FALSE(IsSafeTargetPath(Base(), "data\\link.txt", true));
  EXPECT_FALSE(IsSafeTargetPath(Base(), "data\\local", false));
  // Creation was allowed above, so an empty folder shows that nothing was made through the link.
  EXPECT_TRUE(fs::is_empty(outside));
  // The base itself is reached through a link here, and that alone is enough for a refusal.
  fs::create_directory_symlink(folder_.PathOf(""), folder_.PathOf("../game-link-" + std::to_string(::getpid())));
  EXPECT_FALSE(IsSafeTargetPath(folder_.PathOf("../game-link-" + std::to_string(::getpid())) + "/", "x.txt", true));
  // Removes the link and leaves the game folder it points to.
  fs::remove(folder_.PathOf("../game-link-" + std::to_string(::getpid())));
  fs::remove_all(outside);
}

TEST_F(UpdateFilesTest, AFileIsInPlaceOnlyWithTheListedSizeAndDigest) {
  const Bytes content = {'h', 'e', 'l', 'l', 'o'};
  folder_.WriteFile("Data/Local/Text.txt", content);
  const UpdateManifestEntry entry = EntryFor("data\\local\\text.txt", content);
  EXPECT_TRUE(IsFileInPlace(Base(), entry, false)) << "parts match without letter case";
  EXPECT_FALSE(IsFileInPlace(Base(), entry, true)) << "no candidate yet";
  folder_.WriteFile("Data/Local/Text.txt.new", content);
  EXPECT_TRUE(IsFileInPlace(Base(), entry, true));

  // The matching candidate is still there, but with the last argument false only the live file
  // counts.
  folder_.WriteFile("Data/Local/Text.txt", {'h', 'e', 'l', 'l', 'O'});
  EXPECT_FALSE(IsFileInPlace(Base(), entry, false)) << "same size, other bytes";
  folder_.WriteFile("Data/Local/Text.txt", {'h', 'e', 'l', 'l', 'o', '!'});
  EXPECT_FALSE(IsFileInPlace(Base(), entry, false)) << "other size";
  EXPECT_FALSE(IsFileInPlace(Base(), EntryFor("data\\local\\missing.txt", content), false));

  folder_.WriteFile("Data/Local/empty.txt", {});
  // An empty file is in place when it exists with size 0, unlike the missing file above.
  EXPECT_TRUE(IsFileInPlace(Base(), EntryFor("data\\local\\empty.txt", {}), false));
}

TEST_F(UpdateFilesTest, WholeFileReadsKeepTheirLimitAndDigestsMatch) {
  folder_.WriteFile("nine.bin", Bytes(9, 7));
  folder_.WriteFile("empty.bin", {});
  // Starts with one byte so that the failed read is seen to empty it.
  std::vector<uint8_t> out = {1};
  EXPECT_FALSE(ReadWholeFile(folder_.PathOf("nine.bin"), out, 8));
  EXPECT_TRUE(out.empty());
  // The limit is inclusive: nine bytes pass at 9 and fail at 8.
  EXPECT_TRUE(ReadWholeFile(folder_.PathOf("nine.bin"), out, 9));
  EXPECT_EQ(out, Bytes(9, 7));
  // An empty file and a failed read both leave no bytes; only the return value tells them apart.
  EXPECT_TRUE(ReadWholeFile(folder_.PathOf("empty.bin"), out, 8));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(ReadWholeFile(folder_.PathOf("missing.bin"), out, 8));

  const Bytes big(200000, 0x5A);  // more than one read block
  folder_.WriteFile("big.bin", big);
  Md5Digest fromFile{}, fromBytes{};
  EXPECT_TRUE(ComputeFileMd5(folder_.PathOf("big.bin"), fromFile));
  EXPECT_TRUE(ComputeMd5(big, fromBytes));
  EXPECT_EQ(fromFile, fromBytes);
  EXPECT_EQ(Bytes(fromBytes.begin(), fromBytes.end()), qx::test::Md5Bytes(big));
  EXPECT_FALSE(ComputeFileMd5(folder_.PathOf("missing.bin"), fromFile));
  // The variable held the digest of big.bin, so a failed call must reset it to zeros and not leave
  // the old value.
  EXPECT_EQ(fromFile, Md5Digest{});

  // The separator stays at the end, for either kind of slash, so a file name can be appended
  // directly; a bare name gives an empty folder.
  EXPECT_EQ(DirectoryOfPath("/game/qxclient"), "/game/");
  EXPECT_EQ(DirectoryOfPath("data\\local\\a.txt"), "data\\local\\");
  EXPECT_EQ(DirectoryOfPath("a.txt"), "");
}

}  // namespace
