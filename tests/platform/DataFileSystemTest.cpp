/*
 * Checks how game paths, with backslashes and any letter case, are mapped to files on disk and how
 * those files are read, written and cleaned up. Most cases lay out files in a temporary game
 * folder and then go through the helper functions, the reader or the standard file system itself.
 * Folder listings, the registered file system and the loading reporter are shared state, so the
 * fixture resets them around each test. Later cases swap in a fake file system and a throwing
 * reporter to check that the helpers pass through them.
 */
#include "platform/DataFileSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::data {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Gives bare names in whatever order the folder lists them, so comparing with a longer list would
// need sorting first.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

class DataFileSystemTest : public ::testing::Test {
 protected:
  // The cache outlives a test while each test has its own folder, so listings kept from the last
  // one would be wrong here.
  void SetUp() override { ClearPathCache(); }
  void TearDown() override {
    // Tests register local objects and lambdas that refer to locals; both must be let go before
    // the next test opens a file.
    SetDataFileSystem(nullptr);
    SetLoadingFileReporter(nullptr);
  }

  qx::test::TempGameFolder folder_;
};

// ---- Path resolution ----

struct ResolveCase {
  const char* name;
  const char* gamePath;
  bool accepted;
  // Compared only when the path is accepted.
  const char* diskPath;
};

class ResolveGamePathTest : public DataFileSystemTest, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(ResolveGamePathTest, MapsGamePathToDisk) {
  folder_.WriteText("DATA/Local/Connect.msil", "c");
  folder_.WriteText("DATA/Local/x", "x");
  // Two names that differ only in case: README.txt finds its exact match, while readme.TXT fits
  // both and is kept as written. This needs a disk that tells case apart.
  folder_.WriteText("DATA/Readme.txt", "1");
  folder_.WriteText("DATA/README.txt", "2");
  const ResolveCase& c = GetParam();
  // A value that must be replaced, so a call that leaves the output alone cannot pass as an
  // accepted case.
  std::string diskPath = "stale";
  EXPECT_EQ(ResolveGamePath(c.gamePath, diskPath), c.accepted);
  if (c.accepted) {
    EXPECT_EQ(diskPath, c.diskPath);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveGamePathTest,
    ::testing::Values(
        ResolveCase{"MixedCaseFoldersFound", "Data\\local\\x", true, "DATA/Local/x"},
        ResolveCase{"DotBackslashPrefixDropped", ".\\data\\LOCAL\\connect.MSIL", true, "DATA/Local/Connect.msil"},
        ResolveCase{"DotSlashPrefixDropped", "./DATA/Local/x", true, "DATA/Local/x"},
        ResolveCase{"EmptyAndDotComponentsSkipped", "Data\\\\Local\\.\\x", true, "DATA/Local/x"},
        ResolveCase{"MissingFileKeptAsWrittenForCreation", "data\\local\\New.txt", true, "DATA/Local/New.txt"},
        ResolveCase{"MissingFolderAndBelowKeptAsWritten", "Data\\Missing\\Deeper\\f", true, "DATA/Missing/Deeper/f"},
        ResolveCase{"ExactNameWinsOverCaseMatches", "Data\\README.txt", true, "DATA/README.txt"},
        ResolveCase{"AmbiguousCaseMatchKeptAsWritten", "Data\\readme.TXT", true, "DATA/readme.TXT"},
        ResolveCase{"EmptyPathIsGameFolder", "", true, "."},
        ResolveCase{"ParentAtStartRefused", "..\\x", false, ""},
        ResolveCase{"ParentInsideRefused", "Data\\..\\..\\x", false, ""},
        ResolveCase{"SlashAbsoluteRefused", "/etc/passwd", false, ""},
        ResolveCase{"BackslashAbsoluteRefused", "\\Data\\x", false, ""},
        ResolveCase{"DriveLetterRefused", "C:\\Data\\x", false, ""},
        ResolveCase{"DriveRelativeRefused", "c:Data", false, ""}),
    qx::test::CaseName());

// The strings are built with explicit lengths, 7 and 12, because a plain literal would end at the
// NUL byte and the test would ask for an ordinary path.
TEST_F(DataFileSystemTest, PathWithANulByteIsRefused) {
  folder_.WriteText("DATA/Local/x", "x");
  std::string diskPath = "stale";
  // The file system would see "DATA" and "DATA/Local": another file than named.
  EXPECT_FALSE(ResolveGamePath(std::string("Data\0\\x", 7), diskPath));
  EXPECT_FALSE(ResolveGamePath(std::string("Data\\Local\0x", 12), diskPath));
  // A refusal clears the output, so the stale value cannot be taken for a result.
  EXPECT_TRUE(diskPath.empty());
}

TEST_F(DataFileSystemTest, FileWrittenThroughFileSystemIsFoundInCachedFolder) {
  folder_.WriteText("DATA/Local/old.bin", "o");
  ASSERT_TRUE(DataFileExists("data\\local\\old.bin"));  // caches the folder's listing
  // The listing cached above lacks this name, so the write has to bring the cache up to date for
  // the next lookup to succeed.
  ASSERT_TRUE(WriteDataFile("Data\\Local\\New.bin", Bytes("n")));
  EXPECT_TRUE(DataFileExists("data\\LOCAL\\new.BIN"));
}

TEST_F(DataFileSystemTest, ClearPathCacheSeesFilesCreatedBehindItsBack) {
  folder_.WriteText("DATA/a.txt", "a");
  ASSERT_TRUE(DataFileExists("data\\a.txt"));
  // Written past the data file system, so the cached listing does not learn of it until the cache
  // is cleared.
  folder_.WriteText("DATA/Late.txt", "l");
  ClearPathCache();
  EXPECT_TRUE(DataFileExists("data\\late.TXT"));
}

// ---- Plain files ----

TEST_F(DataFileSystemTest, OpenReadSeekTellFollowTheStream) {
  folder_.WriteText("Data/ten.bin", "0123456789");
  std::unique_ptr<IDataFile> file = GetDataFileSystem().Open("data\\TEN.bin");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->IsOpen());
  EXPECT_EQ(file->Size(), 10);
  EXPECT_EQ(file->Tell(), 0);

  char buffer[16] = {};
  EXPECT_EQ(file->Read(buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), "0123");
  EXPECT_EQ(file->Tell(), 4);
  // The origin is 0 for the start, 1 for the current position and 2 for the end, as for fseek on
  // common platforms. Here 4 + 2 gives 6, and below 10 - 3 gives 7.
  EXPECT_TRUE(file->Seek(2, 1));
  EXPECT_EQ(file->Tell(), 6);
  EXPECT_TRUE(file->Seek(-3, 2));
  EXPECT_EQ(file->Tell(), 7);
  EXPECT_FALSE(file->Seek(0, 3)) << "unknown origin";
  EXPECT_EQ(file->Tell(), 7) << "a refused seek leaves the position";
  EXPECT_EQ(file->Read(buffer, 16), 3) << "a read stops at the end";
  EXPECT_EQ(std::string(buffer, 3), "789");
  EXPECT_TRUE(file->Seek(1, 0));
  // A null buffer, a zero count and a negative count all read nothing and leave the position at 1.
  EXPECT_EQ(file->Read(nullptr, 4), 0);
  EXPECT_EQ(file->Read(buffer, 0), 0);
  EXPECT_EQ(file->Read(buffer, -5), 0);
  EXPECT_EQ(file->Tell(), 1);

  // A closed file answers with fixed values, size 0 and position -1, and refuses reads and seeks.
  file->Close();
  EXPECT_FALSE(file->IsOpen());
  EXPECT_EQ(file->Size(), 0);
  EXPECT_EQ(file->Tell(), -1);
  EXPECT_EQ(file->Read(buffer, 4), 0);
  EXPECT_FALSE(file->Seek(0, 0));
}

TEST_F(DataFileSystemTest, OnlyRegularFilesInsideTheGameFolderOpen) {
  folder_.WriteText("Data/Sub/file.txt", "f");
  StdioDataFileSystem files;
  EXPECT_TRUE(files.Exists("data\\sub\\FILE.txt"));
  EXPECT_FALSE(files.Exists("Data\\Sub")) << "a folder is not a data file";
  EXPECT_EQ(files.Open("Data\\Sub"), nullptr);
  EXPECT_FALSE(files.Exists("Data\\missing.txt"));
  EXPECT_EQ(files.Open("Data\\missing.txt"), nullptr);
  // The path would end inside the game folder, yet any parent component is refused, wherever it
  // leads.
  EXPECT_FALSE(files.Exists("Data\\..\\Data\\Sub\\file.txt"));
  EXPECT_EQ(files.Open(folder_.PathOf("Data/Sub/file.txt")), nullptr) << "absolute paths are refused";
  EXPECT_FALSE(files.WriteAll("..\\escape.txt", "x", 1));
}

TEST_F(DataFileSystemTest, RewrittenFileKeepsItsPermissions) {
  folder_.WriteText("Data/Custom/config.ini", "[FPS]\nLimit=60\n");
  const std::string path = folder_.PathOf("Data/Custom/config.ini");
  // 0640 differs from the 0644 that a new file gets under the common umask 022, so a rewrite that
  // forgot the old mode would show.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  StdioDataFileSystem files;
  // 15 is the text's length without its final NUL: 6 for the first line and 9 for the second.
  ASSERT_TRUE(files.WriteAll("Data\\Custom\\config.ini", "[FPS]\nLimit=30\n", 15));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask drops the file type bits, which st_mode holds beside the permissions.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(folder_.ReadText("Data/Custom/config.ini"), "[FPS]\nLimit=30\n");
}

struct OffsetCase {
  const char* name;
  int offset;
  bool ok;
  const char* content;
};

class ReadDataFileOffsetTest : public DataFileSystemTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(ReadDataFileOffsetTest, ReadsFromOffsetToEnd) {
  folder_.WriteText("Data/ten.bin", "0123456789");
  const OffsetCase& c = GetParam();
  // Old content in the output shows that a failed read clears it and a good one replaces it
  // instead of appending.
  std::vector<uint8_t> out = Bytes("previous");
  EXPECT_EQ(ReadDataFile("Data\\ten.bin", out, c.offset), c.ok);
  EXPECT_EQ(std::string(out.begin(), out.end()), c.content);
}

// An offset equal to the size of 10 is valid and reads nothing; 11 is the first that fails.
INSTANTIATE_TEST_SUITE_P(Cases, ReadDataFileOffsetTest,
                         ::testing::Values(OffsetCase{"WholeFile", 0, true, "0123456789"},
                                           OffsetCase{"Tail", 4, true, "456789"},
                                           OffsetCase{"OffsetAtEndGivesEmpty", 10, true, ""},
                                           OffsetCase{"OffsetBeyondEndFails", 11, false, ""},
                                           OffsetCase{"NegativeOffsetFails", -1, false, ""}),
                         qx::test::CaseName());

TEST_F(DataFileSystemTest, ReadDataFileOfMissingFileFailsAndClearsOutput) {
  std::vector<uint8_t> out = Bytes("previous");
  EXPECT_FALSE(ReadDataFile("Data\\missing.bin", out));
  EXPECT_TRUE(out.empty());
}

TEST_F(DataFileSystemTest, WriteEmptyVectorCreatesEmptyFile) {
  // Only there to make the Data folder exist, since writing a file does not create folders.
  folder_.WriteText("Data/.keep", "");
  ASSERT_TRUE(WriteDataFile("data\\empty.bin", std::vector<uint8_t>()));
  ASSERT_TRUE(folder_.Exists("Data/empty.bin"));
  EXPECT_TRUE(folder_.ReadFile("Data/empty.bin").empty());
}

TEST_F(DataFileSystemTest, WriteReplacesContentAndLeavesNoTemporaryFile) {
  folder_.WriteText("Data/Config.ini", "old content that is longer");
  ASSERT_TRUE(WriteDataFile("data\\config.ini", Bytes("new")));
  EXPECT_EQ(folder_.ReadText("Data/Config.ini"), "new") << "the existing file's own name is replaced";
  // A single entry shows both that no temporary file stayed behind and that no second file was
  // made under the lower-case name.
  EXPECT_EQ(FolderEntries(folder_.PathOf("Data")), std::vector<std::string>{"Config.ini"});
}

TEST_F(DataFileSystemTest, WhatAWriterThatEndedLeftIsRemovedAndARunningWritersFileStays) {
  // A pid that no process has any more: a child that has ended and been reaped.
  const pid_t ended = fork();
  // _exit ends the child at once, without running the test program's exit handlers or flushing its
  // copied output buffers.
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  // An ended child keeps its pid until it is waited for, so without this step the pid would still
  // count as a process.
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string endedPid = std::to_string(ended);
  // The parent process serves as a running writer that is not the test itself.
  const std::string runningPid = std::to_string(getppid());
  struct Case {
    std::string file;
    bool removed;
  };
  // A file goes only if it has a name before ".tmp-" and the pid after it belongs to no process.
  // So "notes.tmp-draft", whose ending is no number, and ".tmp-" with nothing before it both stay.
  const Case cases[] = {
      {"Data/Custom/config.ini.tmp-" + endedPid, true},
      {"Data/Cache/loading_profile.txt.tmp-" + endedPid, true},
      {"Data/Custom/config.ini.tmp-" + runningPid, false},
      {"Data/Custom/config.ini", false},
      {"Data/notes.tmp-draft", false},
      {"Data/.tmp-" + endedPid, false},
  };
  for (const Case& c : cases) folder_.WriteText(c.file, "x");
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  RemoveInterruptedWrites(folder_.Path());
  // The log is closed before it is read back.
  ClientLogClose();
  const std::string log = folder_.ReadText("QxError.log");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(folder_.Exists(c.file), !c.removed);
    // Each removal must be logged with the file's path, and a file that stays must not be
    // mentioned that way.
    EXPECT_EQ(log.find(c.file + ", left by an interrupted write") != std::string::npos, c.removed) << log;
  }
}

TEST_F(DataFileSystemTest, WriteRefusesNullDataWithCountAndMissingFolder) {
  // Null data is refused only because the count is 3; an empty vector, with nothing to write,
  // makes an empty file.
  EXPECT_FALSE(WriteDataFile("null.bin", nullptr, 3));
  EXPECT_FALSE(folder_.Exists("null.bin"));
  EXPECT_FALSE(WriteDataFile("NoFolder\\file.bin", "abc", 3)) << "folders are not created";
  // Neither refusal may leave anything in the folder, not even a temporary file.
  EXPECT_TRUE(FolderEntries(folder_.Path()).empty());
}

// ---- Reader, slot and loading report ----

TEST_F(DataFileSystemTest, ReaderWithoutFileReportsNothingOwned) {
  DataFileReader reader;
  char buffer[4];
  EXPECT_FALSE(reader.Open("Data\\missing.bin"));
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_EQ(reader.Size(), 0);
  EXPECT_EQ(reader.Tell(), -1);
  EXPECT_EQ(reader.Read(buffer, 4), 0);
  // Reading 0 bytes succeeds on an open reader, so this false comes from the missing file alone.
  EXPECT_FALSE(reader.ReadExact(buffer, 0)) << "no file owned";
  EXPECT_FALSE(reader.Seek(0, 0));
}

TEST_F(DataFileSystemTest, ReaderReadsExactCountsAndMovesOwnership) {
  folder_.WriteText("Data/ten.bin", "0123456789");
  DataFileReader reader;
  ASSERT_TRUE(reader.Open("DATA\\ten.bin"));
  char buffer[16];
  EXPECT_TRUE(reader.ReadExact(buffer, 0)) << "0 asked, 0 read";
  EXPECT_TRUE(reader.ReadExact(buffer, 6));
  EXPECT_FALSE(reader.ReadExact(buffer, 6)) << "only 4 bytes remain";

  // The file passes to the new reader, and the old one must then behave as if it had never opened
  // one.
  DataFileReader moved(std::move(reader));
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_TRUE(moved.IsOpen());
  EXPECT_EQ(moved.Size(), 10);
  EXPECT_TRUE(moved.Seek(0, 0));
  moved.Close();
  EXPECT_FALSE(moved.IsOpen());
  EXPECT_EQ(moved.Tell(), -1);
}

TEST_F(DataFileSystemTest, WholeFileViewHoldsTheFilesBytesAndOutlivesTheReader) {
  folder_.WriteText("Data/ten.bin", "0123456789");
  folder_.WriteText("Data/empty.bin", "");
  // Declared outside the block so that it is used after the reader that made it has been
  // destroyed.
  std::unique_ptr<DataFileView> view;
  {
    DataFileReader reader;
    ASSERT_TRUE(reader.Open("Data\\ten.bin"));
    view = reader.ViewWhole();
  }
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->Size(), 10u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(view->Data()), view->Size()), "0123456789");

  DataFileReader empty;
  ASSERT_TRUE(empty.Open("Data\\empty.bin"));
  EXPECT_EQ(empty.ViewWhole(), nullptr) << "an empty file has no bytes to view";
  EXPECT_EQ(DataFileReader().ViewWhole(), nullptr) << "no file owned";
}

// Hands out files whose reads deliver fewer bytes than asked.
class ShortReadFileSystem : public IDataFileSystem {
 public:
  class ShortFile : public IDataFile {
   public:
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    int Size() const override { return open_ ? 8 : 0; }
    int Tell() const override { return open_ ? 0 : -1; }
    bool Seek(int, int) override { return open_; }
    // Delivers two bytes fewer than asked, and none for a count of 2 or less. For the reported
    // size of 8 that makes 6, so a caller that wants the whole file must notice the gap.
    int Read(void* buffer, int count) override {
      const int n = count > 2 ? count - 2 : 0;
      if (buffer != nullptr && n > 0) std::memset(buffer, 'z', static_cast<size_t>(n));
      return n;
    }

   private:
    bool open_ = true;
  };

  bool Exists(const std::string&) override { return true; }
  std::unique_ptr<IDataFile> Open(const std::string& path) override {
    opened.push_back(path);
    return std::make_unique<ShortFile>();
  }
  bool WriteAll(const std::string&, const void*, int) override { return false; }

  // Paths in the order they were opened, as the caller wrote them.
  std::vector<std::string> opened;
};

TEST_F(DataFileSystemTest, RegisteredFileSystemServesHelpersUntilReset) {
  EXPECT_NE(dynamic_cast<StdioDataFileSystem*>(&GetDataFileSystem()), nullptr);
  ShortReadFileSystem fake;
  // Only the address is registered, so the fake must stay alive until the reset further down.
  SetDataFileSystem(&fake);
  EXPECT_EQ(&GetDataFileSystem(), &fake);

  std::vector<uint8_t> out;
  EXPECT_FALSE(ReadDataFile("Data\\a.bin", out)) << "a short read fails";
  // The bytes that did arrive are thrown away too, so a caller never sees part of a file.
  EXPECT_TRUE(out.empty());
  DataFileReader reader;
  EXPECT_TRUE(reader.Open("Data\\b.bin"));
  EXPECT_EQ(fake.opened, (std::vector<std::string>{"Data\\a.bin", "Data\\b.bin"})) << "paths pass through unchanged";

  SetDataFileSystem(nullptr);
  EXPECT_NE(dynamic_cast<StdioDataFileSystem*>(&GetDataFileSystem()), nullptr);
}

// A type of its own, so EXPECT_THROW cannot be met by some other exception.
struct LoadCanceled {};

TEST_F(DataFileSystemTest, LoadingReporterSeesPathsAndItsExceptionsPassThrough) {
  folder_.WriteText("Data/ten.bin", "0123456789");
  std::vector<std::string> reported;
  SetLoadingFileReporter([&](const std::string& path) { reported.push_back(path); });
  DataFileReader reader;
  EXPECT_TRUE(reader.Open("Data\\ten.bin"));
  std::vector<uint8_t> out;
  EXPECT_FALSE(ReadDataFile("Data\\missing.bin", out));
  // The missing file is in the list as well, so a path is reported whether or not its file can be
  // opened.
  EXPECT_EQ(reported, (std::vector<std::string>{"Data\\ten.bin", "Data\\missing.bin"}));

  // Takes the place of the first reporter. Its exception must reach the caller of both the reader
  // and the helper, which lets a reporter stop a load midway.
  SetLoadingFileReporter([](const std::string&) { throw LoadCanceled{}; });
  EXPECT_THROW(reader.Open("Data\\ten.bin"), LoadCanceled);
  EXPECT_THROW(ReadDataFile("Data\\ten.bin", out), LoadCanceled);
}

}  // namespace
}  // namespace qx::client::data
