/*
 * Checks the registry replacement that keeps typed values in an ini-like text file. The tests run
 * a store on a file in a temporary folder and compare both what it reads back and the exact text
 * on disk. The first access loads the file, cleaning up leftovers and damage on the way; later
 * reads come from memory, and each write puts the file out again. Further suites cover the
 * escaping of strings, the default file path, section names, and the log lines for damaged files
 * and failed writes.
 */
#include "platform/RegistryStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::platform {
namespace {

// Only the last component, Config, names the section in the file.
constexpr const char* kConfigKey = "SOFTWARE\\Halvor\\Za2\\Config";

class RegistryStoreTest : public ::testing::Test {
 protected:
  // This must stay the same path that store_ is built with, or the text checks would look at a
  // different file.
  std::string RelativeFile() const { return "cfg/Halvor/Za2/registry.ini"; }
  std::string FileText() const { return folder_.ReadText(RelativeFile()); }

  // Declared before store_ because members are built in this order and store_ needs the folder's
  // path.
  qx::test::TempGameFolder folder_;
  RegistryStore store_{folder_.PathOf("cfg/Halvor/Za2/registry.ini")};
};

// Gives the permission bits without the file type, or 0 if the path cannot be examined, so a
// missing file fails a comparison with 0600 or 0700.
unsigned ModeOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

TEST_F(RegistryStoreTest, ThreeTypesRoundTripAndTypesDoNotMix) {
  ASSERT_TRUE(store_.WriteDword(kConfigKey, "Width", 1024));
  // 4294967295 is the largest 32-bit value and would turn into -1 if it passed through a signed
  // int.
  ASSERT_TRUE(store_.WriteDword(kConfigKey, "Max", 4294967295u));
  ASSERT_TRUE(store_.WriteString(kConfigKey, "Name", "Jo\xC3\xA3o"));
  ASSERT_TRUE(store_.WriteBinary(kConfigKey, "Blob", {0x00, 0x7F, 0xFF}));
  ASSERT_TRUE(store_.WriteBinary(kConfigKey, "Empty", {}));

  uint32_t dword = 0;
  std::string text;
  // Starts with one byte so that the read of the empty value has something to clear.
  std::vector<uint8_t> bytes{1};
  EXPECT_TRUE(store_.ReadDword(kConfigKey, "Width", dword));
  EXPECT_EQ(dword, 1024u);
  EXPECT_TRUE(store_.ReadDword(kConfigKey, "Max", dword));
  EXPECT_EQ(dword, 4294967295u);
  EXPECT_TRUE(store_.ReadString(kConfigKey, "Name", text));
  EXPECT_EQ(text, "Jo\xC3\xA3o");
  EXPECT_TRUE(store_.ReadBinary(kConfigKey, "Blob", bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0x7F, 0xFF}));
  EXPECT_TRUE(store_.ReadBinary(kConfigKey, "Empty", bytes));
  EXPECT_TRUE(bytes.empty());

  // A read of the wrong type fails instead of converting, even though the name exists.
  EXPECT_FALSE(store_.ReadDword(kConfigKey, "Name", dword)) << "a string is not a DWORD";
  EXPECT_FALSE(store_.ReadString(kConfigKey, "Width", text)) << "a DWORD is not a string";
  EXPECT_FALSE(store_.ReadBinary(kConfigKey, "Width", bytes));
  EXPECT_EQ(store_.ValueNames("Config"), (std::vector<std::string>{"Width", "Max", "Name", "Blob", "Empty"}))
      << "a key path and its last component name the same section";
  // Values stand in the order they were first written. DWORDs are decimal, binary is two lowercase
  // hex digits a byte, and an empty value still keeps its line.
  EXPECT_EQ(FileText(),
            "[Config]\nWidth=dword:1024\nMax=dword:4294967295\nName=sz:Jo\xC3\xA3o\nBlob=hex:007fff\nEmpty=hex:\n");
}

TEST_F(RegistryStoreTest, MultiStringsKeepTheirNamesUpToTheFirstEmptyOne) {
  // The format ends a list at its first empty string, so an empty name stored in the middle would
  // hide cd.
  ASSERT_TRUE(store_.WriteMultiString("Access", "Accounts", {"ab", "", "cd"}));
  ASSERT_TRUE(store_.WriteMultiString("Access", "None", {}));
  // The stale entry shows whether a read replaces the list or adds to it.
  std::vector<std::string> names{"stale"};
  EXPECT_TRUE(store_.ReadMultiString("Access", "Accounts", names));
  EXPECT_EQ(names, (std::vector<std::string>{"ab", "cd"})) << "empty names are skipped when written";
  EXPECT_TRUE(store_.ReadMultiString("Access", "None", names));
  EXPECT_TRUE(names.empty());
  // Each name is followed by a zero byte and the list by one more: ab, 00, cd, 00, 00. An empty
  // list is the closing zero byte alone.
  EXPECT_EQ(FileText(), "[Access]\nAccounts=multi_sz:ab\\x00cd\\x00\\x00\nNone=multi_sz:\\x00\n");
  std::string text;
  EXPECT_FALSE(store_.ReadString("Access", "Accounts", text)) << "a multi-string is not a string";
  EXPECT_FALSE(store_.ReadMultiString("Access", "Missing", names));
}

TEST_F(RegistryStoreTest, NamesCompareCaseInsensitivelyAndKeepFirstSpelling) {
  ASSERT_TRUE(store_.WriteDword("Config", "ScreenWidth", 1));
  // A different spelling and a full key path still reach the value written above, so it is
  // overwritten and not added a second time.
  ASSERT_TRUE(store_.WriteDword("SOFTWARE\\Halvor\\Za2\\CONFIG", "SCREENWIDTH", 2));
  uint32_t value = 0;
  EXPECT_TRUE(store_.ReadDword("config", "screenwidth", value));
  EXPECT_EQ(value, 2u);
  EXPECT_EQ(store_.ValueNames("CONFIG"), std::vector<std::string>{"ScreenWidth"});
  EXPECT_EQ(FileText(), "[Config]\nScreenWidth=dword:2\n");
}

struct EscapeCase {
  const char* name;
  std::string value;
  // Written as a C++ literal, so each backslash in the file appears here as two.
  const char* stored;  // what the file holds after "Value=sz:"
};

// Joins the store fixture with a parameter, so each case starts with an empty folder and a new
// store.
class RegistryEscapeTest : public RegistryStoreTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(RegistryEscapeTest, StringSurvivesOnOneLine) {
  const EscapeCase& c = GetParam();
  ASSERT_TRUE(store_.WriteString("Config", "Value", c.value));
  // Comparing the whole file proves that the value stayed on its one line and brought no other
  // lines with it.
  EXPECT_EQ(FileText(), std::string("[Config]\nValue=sz:") + c.stored + "\n");
  std::string read;
  EXPECT_TRUE(store_.ReadString("Config", "Value", read));
  EXPECT_EQ(read, c.value);
}

// A backslash is doubled so that a real one followed by n cannot be read back as a newline.
// Control bytes without a short form become \x and two lowercase hex digits, while bytes from 0x80
// up stay as they are. The embedded zero needs the length of 3, since a string built from the bare
// literal would stop after a.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryEscapeTest,
    ::testing::Values(EscapeCase{"Plain", "hello world", "hello world"},
                      EscapeCase{"EmptyString", "", ""},
                      EscapeCase{"NewlineWouldSplitLine", "line1\nline2", "line1\\nline2"},
                      EscapeCase{"CarriageReturnAndTab", "a\r\tb", "a\\r\\tb"},
                      EscapeCase{"BackslashDoubled", "C:\\Games\\", "C:\\\\Games\\\\"},
                      EscapeCase{"EqualsSignsKeptAfterFirst", "a=b=c", "a=b=c"},
                      EscapeCase{"OtherControlBytesAsHex", "\x01x\x1F", "\\x01x\\x1f"},
                      EscapeCase{"EmbeddedNul", std::string("a\0b", 3), "a\\x00b"},
                      EscapeCase{"HighBytesVerbatim", "S\xE3o", "S\xE3o"}),
    qx::test::CaseName());

TEST_F(RegistryStoreTest, MalformedLinesAreSkipped) {
  // The file is written before the store's first read, so the bad lines go through the loading
  // code. Line ends are mixed on purpose, with and without a carriage return.
  folder_.WriteText(RelativeFile(),
                    "stray=dword:1\n"
                    "[Config]\r\n"
                    "Good=dword:7\r\n"
                    "garbage line\n"
                    "=sz:unnamed\n"
                    "Bad=dword:12x\n"
                    "Negative=dword:-1\n"
                    "Big=dword:4294967296\n"
                    "Unknown=qword:5\n"
                    "BadHex=hex:0g\n"
                    "OddHex=hex:abc\n"
                    "Good=dword:99\n"
                    "Loose=sz:abc\\qdef\\\n"
                    "[\n"
                    "Kept=dword:8\n"
                    "[]\n"
                    "Orphan=dword:3\n");
  uint32_t dword = 0;
  std::string text;
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(store_.ReadDword("Config", "Good", dword));
  // The file gives Good as 7 and later as 99.
  EXPECT_EQ(dword, 7u) << "the first of repeated values wins";
  // The line =sz:unnamed has nothing before its equals sign, which makes it a value with an empty
  // name and not a malformed line.
  EXPECT_TRUE(store_.ReadString("Config", "", text));
  EXPECT_EQ(text, "unnamed");
  EXPECT_TRUE(store_.ReadString("Config", "Loose", text));
  // \q is no known escape and the last backslash has nothing after it, so both are taken
  // literally.
  EXPECT_EQ(text, "abc\\qdef\\") << "escapes never written are kept as they stand";
  EXPECT_TRUE(store_.ReadDword("Config", "Kept", dword)) << "a lone '[' line does not end the section";
  EXPECT_EQ(dword, 8u);

  // 12x starts with a number, but the whole text has to be one.
  EXPECT_FALSE(store_.ReadDword("Config", "Bad", dword));
  EXPECT_FALSE(store_.ReadDword("Config", "Negative", dword));
  // 4294967296 is one more than a DWORD can hold; it is refused, not wrapped to 0.
  EXPECT_FALSE(store_.ReadDword("Config", "Big", dword));
  // A line with an unknown type answers no read at all, whichever type is asked for.
  EXPECT_FALSE(store_.ReadDword("Config", "Unknown", dword));
  EXPECT_FALSE(store_.ReadString("Config", "Unknown", text));
  EXPECT_FALSE(store_.ReadBinary("Config", "Unknown", bytes));
  // 0g has a character that is no hex digit, and abc leaves half a byte over.
  EXPECT_FALSE(store_.ReadBinary("Config", "BadHex", bytes));
  EXPECT_FALSE(store_.ReadBinary("Config", "OddHex", bytes));
  // A value above the first section must not slip into the section that follows it.
  EXPECT_FALSE(store_.ReadDword("Config", "stray", dword)) << "values before any section belong nowhere";
  EXPECT_FALSE(store_.ReadDword("Config", "Orphan", dword)) << "values after a nameless section belong nowhere";
}

TEST_F(RegistryStoreTest, MissingFileReadsAsMissingAndFirstWriteCreatesPrivateFile) {
  uint32_t dword = 0;
  EXPECT_FALSE(store_.ReadDword("Config", "Width", dword));
  EXPECT_TRUE(store_.ValueNames("Config").empty());
  EXPECT_FALSE(store_.DeleteValue("Config", "Width"));
  // Checked on the top folder, so it also rules out that a read made the folders but not the file.
  EXPECT_FALSE(folder_.Exists("cfg")) << "reads and failed deletes create nothing";

  ASSERT_TRUE(store_.WriteDword("Config", "Width", 800));
  // The file may hold account data, so only its owner may read or write it, and the folders
  // created for it are closed to others as well.
  EXPECT_EQ(ModeOf(store_.FilePath()), 0600u);
  EXPECT_EQ(ModeOf(folder_.PathOf("cfg")), 0700u);
  EXPECT_EQ(ModeOf(folder_.PathOf("cfg/Halvor/Za2")), 0700u);
  std::vector<std::string> entries;
  // Listing the folder finds leftovers under whatever name a temporary file had.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.PathOf("cfg/Halvor/Za2"))) {
    entries.push_back(entry.path().filename());
  }
  EXPECT_EQ(entries, std::vector<std::string>{"registry.ini"}) << "no temporary file is left behind";
  EXPECT_TRUE(store_.ReadDword("Config", "Width", dword));
  EXPECT_EQ(dword, 800u);
}

TEST_F(RegistryStoreTest, WriteAndDeleteLeaveOtherSectionsUntouched) {
  // The store has no qword type, but the line must survive a rewrite as it stands.
  const std::string access = "[Access]\nToken=sz:abc\nFuture=qword:5\n";
  folder_.WriteText(RelativeFile(), access + "\n[Config]\nWidth=dword:640\nHeight=dword:480\n");
  // An existing value changes in place, so Width stays above Height, while the new Lang goes to
  // the end of its section. The blank line between the sections is kept too.
  ASSERT_TRUE(store_.WriteDword("Config", "Width", 1280));
  ASSERT_TRUE(store_.WriteString("Config", "Lang", "pt"));
  EXPECT_EQ(FileText(), access + "\n[Config]\nWidth=dword:1280\nHeight=dword:480\nLang=sz:pt\n");

  EXPECT_TRUE(store_.DeleteValue("config", "HEIGHT"));
  // The result tells whether something was removed, so deleting the same value twice fails the
  // second time.
  EXPECT_FALSE(store_.DeleteValue("Config", "Height")) << "already gone";
  EXPECT_EQ(FileText(), access + "\n[Config]\nWidth=dword:1280\nLang=sz:pt\n");
}

TEST_F(RegistryStoreTest, StrayCarriageReturnsAtLineEndsDoNotChangeValuesOnRewrite) {
  // These lines end in two and three carriage returns. If only one were dropped, ID would read as
  // player plus a carriage return, and a rewrite would then store that as part of the value.
  folder_.WriteText(RelativeFile(), "[Config]\r\nID=sz:player\r\r\nLang=sz:pt\r\r\r\n");
  std::string before;
  ASSERT_TRUE(store_.ReadString("Config", "ID", before));
  // Writing some other value forces the whole file out again, including ID and Lang.
  ASSERT_TRUE(store_.WriteDword("Config", "Width", 640));
  std::string after;
  ASSERT_TRUE(store_.ReadString("Config", "ID", after));
  EXPECT_EQ(after, before);
  EXPECT_EQ(after, "player");
  ASSERT_TRUE(store_.ReadString("Config", "Lang", after));
  EXPECT_EQ(after, "pt");
}

TEST_F(RegistryStoreTest, NamesTheFormatCannotHoldAreRefused) {
  // An equals sign would end the name early on the next load, a newline would split the line, and
  // a leading bracket would read as a section header. Refusing the write keeps such a name from
  // damaging its neighbours.
  EXPECT_FALSE(store_.WriteDword("Config", "a=b", 1));
  EXPECT_FALSE(store_.WriteDword("Config", "two\nlines", 1));
  EXPECT_FALSE(store_.WriteDword("Config", "[Section]", 1));
  // Values need a section, since those outside one are not found again.
  EXPECT_FALSE(store_.WriteDword("", "Width", 1));
  EXPECT_FALSE(store_.WriteDword("Con\nfig", "Width", 1));
  // A refused write must not leave an empty file behind either.
  EXPECT_FALSE(folder_.Exists(RelativeFile()));
}

TEST_F(RegistryStoreTest, FileIsReadOnceAndLaterReadsAnswerFromMemory) {
  folder_.WriteText(RelativeFile(), "[Config]\nWidth=dword:640\nHeight=dword:480\n");
  uint32_t dword = 0;
  ASSERT_TRUE(store_.ReadDword("Config", "Width", dword));
  // With the file gone, a right answer below can come only from what the first read loaded.
  std::filesystem::remove(store_.FilePath());
  EXPECT_TRUE(store_.ReadDword("Config", "Height", dword));
  EXPECT_EQ(dword, 480u);
  EXPECT_EQ(store_.ValueNames("Config"), (std::vector<std::string>{"Width", "Height"}));
  ASSERT_TRUE(store_.WriteDword("Config", "Depth", 32));
  // The write puts back the whole file from memory, not just the new value, so changes made to the
  // file by others after the first read are not picked up.
  EXPECT_EQ(FileText(), "[Config]\nWidth=dword:640\nHeight=dword:480\nDepth=dword:32\n")
      << "a write keeps every value read at the start";
}

// The store's log lines go to a client log of the test's own.
class RegistryDamageTest : public RegistryStoreTest {
 protected:
  // The base fixture is built first, so folder_ is ready here. The log must be open before the
  // store's first access, which is when damage is reported.
  RegistryDamageTest() { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  // Runs before the base members are destroyed, so the log is closed while its folder still
  // exists.
  ~RegistryDamageTest() override { ClientLogClose(); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
};

TEST_F(RegistryDamageTest, DamagedFileIsKeptAsBadAndItsReadableValuesStay) {
  const std::string damaged = "[Config]\nWidth=dword:640\n\x01\x7f\xfe garbage\nHeight=dword:480\n";
  folder_.WriteText(RelativeFile(), damaged);
  uint32_t dword = 0;
  // This first read is what finds the damage, keeps the copy and rewrites the file; the checks
  // below depend on it.
  EXPECT_TRUE(store_.ReadDword("Config", "Height", dword));
  EXPECT_EQ(dword, 480u);
  EXPECT_EQ(folder_.ReadText(RelativeFile() + ".bad"), damaged) << "the file as it was, for recovery by hand";
  // The readable values from both sides of the damaged line stay, and only the line itself is
  // dropped.
  EXPECT_EQ(FileText(), "[Config]\nWidth=dword:640\nHeight=dword:480\n");
  EXPECT_NE(Log().find("[REGISTRY] " + store_.FilePath() + " is damaged from line 3 on; kept as " +
                       store_.FilePath() + ".bad"),
            std::string::npos)
      << Log();

  // The file was repaired by the read, so this write has no damage to set aside and must not
  // replace the kept copy with the repaired text.
  ASSERT_TRUE(store_.WriteDword("Config", "Depth", 32));
  EXPECT_EQ(folder_.ReadText(RelativeFile() + ".bad"), damaged) << "later writes leave the kept file alone";
}

TEST_F(RegistryDamageTest, FileThatCannotBeReadIsMovedAsideBeforeAWriteReplacesIt) {
  // A folder where the file should be: opening succeeds, reading fails.
  std::filesystem::create_directories(folder_.PathOf(RelativeFile() + "/inside"));
  uint32_t dword = 0;
  EXPECT_FALSE(store_.ReadDword("Config", "Width", dword));
  // The whole folder was renamed, its content included, so nothing is lost although nothing could
  // be read.
  EXPECT_TRUE(std::filesystem::is_directory(folder_.PathOf(RelativeFile() + ".bad/inside")));
  // The match stops at the bracket because the reason after it is the system's own text.
  EXPECT_NE(Log().find("[REGISTRY] " + store_.FilePath() + " cannot be read ("), std::string::npos) << Log();
  // The write works because the read has already cleared the path; a folder still standing there
  // could not be replaced by a file.
  EXPECT_TRUE(store_.WriteDword("Config", "Width", 800));
}

TEST_F(RegistryDamageTest, WellFormedFileIsNeitherMovedNorLogged) {
  // Carriage returns and blank lines are ordinary and must not count as damage.
  folder_.WriteText(RelativeFile(), "[Config]\r\nWidth=dword:640\r\n\r\n[Access]\r\nToken=sz:a\r\n");
  uint32_t dword = 0;
  EXPECT_TRUE(store_.ReadDword("Config", "Width", dword));
  EXPECT_FALSE(folder_.Exists(RelativeFile() + ".bad"));
  EXPECT_EQ(Log().find("[REGISTRY]"), std::string::npos) << Log();
}

TEST_F(RegistryDamageTest, TemporaryFilesOfAKilledWriteAreRemovedAtTheFirstRead) {
  folder_.WriteText(RelativeFile(), "[Config]\nWidth=dword:640\n");
  // The shortened content shows what a write cut off midway leaves: the real file is still whole,
  // and only the temporary one is partial.
  folder_.WriteText(RelativeFile() + ".tmp-Ab12Cd", "[Config]\nWid");
  folder_.WriteText(RelativeFile() + ".bad", "kept by hand");
  // This name and .bad also begin with the store's file name, so the cleanup must match the .tmp-
  // part and not just the beginning.
  folder_.WriteText(RelativeFile() + ".backup", "someone else's");
  // A temporary file in the same folder that belongs to another file has to stay.
  folder_.WriteText("cfg/Halvor/Za2/other.ini.tmp-Ab12Cd", "not ours");
  uint32_t dword = 0;
  EXPECT_TRUE(store_.ReadDword("Config", "Width", dword));
  EXPECT_FALSE(folder_.Exists(RelativeFile() + ".tmp-Ab12Cd"));
  EXPECT_TRUE(folder_.Exists(RelativeFile() + ".bad"));
  EXPECT_TRUE(folder_.Exists(RelativeFile() + ".backup"));
  EXPECT_TRUE(folder_.Exists("cfg/Halvor/Za2/other.ini.tmp-Ab12Cd"));
  EXPECT_NE(Log().find("[REGISTRY] removed " + store_.FilePath() + ".tmp-Ab12Cd, left by an interrupted write"),
            std::string::npos)
      << Log();
}

TEST_F(RegistryStoreTest, CreatedFoldersArePrivateAndAFileInTheWayIsRefused) {
  // The folders can be created without writing a value, and each level gets the private mode, not
  // only the last.
  ASSERT_TRUE(store_.CreateFolders());
  EXPECT_EQ(ModeOf(folder_.PathOf("cfg/Halvor")), 0700u);
  EXPECT_EQ(ModeOf(folder_.PathOf("cfg/Halvor/Za2")), 0700u);
  folder_.WriteText("blocker", "a file where a folder should be");
  // The parent of the wanted file exists but is no folder, so creation reports failure instead of
  // replacing it.
  EXPECT_FALSE(RegistryStore(folder_.PathOf("blocker/registry.ini")).CreateFolders());
}

TEST_F(RegistryStoreTest, UnwritableLocationFailsWrites) {
  folder_.WriteText("blocker", "a file where a folder should be");
  RegistryStore blocked(folder_.PathOf("blocker/registry.ini"));
  // The failure comes back as the result of the write, so a caller that ignores it would lose the
  // value unnoticed.
  EXPECT_FALSE(blocked.WriteDword("Config", "Width", 1));
}

using ::qx::test::ScopedEnvironment;

// The three variables that decide the path, listed from the strongest to the weakest.
struct DefaultPathCase {
  const char* name;
  const char* registryFile;
  const char* configHome;
  const char* home;
  const char* expected;
};

class RegistryDefaultPathTest : public ::testing::TestWithParam<DefaultPathCase> {};

TEST_P(RegistryDefaultPathTest, FollowsEnvironment) {
  const DefaultPathCase& c = GetParam();
  ScopedEnvironment environment;
  // Each case sets all three variables, so the values of the machine running the test cannot
  // decide the outcome.
  environment.Set("QX_REGISTRY_FILE", c.registryFile);
  environment.Set("XDG_CONFIG_HOME", c.configHome);
  environment.Set("HOME", c.home);
  EXPECT_EQ(RegistryStore::DefaultPath(), c.expected);
}

// QX_REGISTRY_FILE is taken as the full file path, while the other two only give a base folder to
// which Halvor/Za2/registry.ini is added. An empty override falls through just like a null one. A
// relative XDG_CONFIG_HOME is passed over for HOME, because its meaning would change with the
// working directory.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryDefaultPathTest,
    ::testing::Values(
        DefaultPathCase{"OverrideWins", "/tmp/test-registry.ini", "/xdg", "/home/u", "/tmp/test-registry.ini"},
        DefaultPathCase{"ConfigHome", nullptr, "/xdg", "/home/u", "/xdg/Halvor/Za2/registry.ini"},
        DefaultPathCase{"HomeConfigWithoutConfigHome", nullptr, nullptr, "/home/u",
                        "/home/u/.config/Halvor/Za2/registry.ini"},
        DefaultPathCase{"EmptyOverrideIgnored", "", "/xdg", "/home/u", "/xdg/Halvor/Za2/registry.ini"},
        DefaultPathCase{"RelativeConfigHomeIgnored", nullptr, "relative", "/home/u",
                        "/home/u/.config/Halvor/Za2/registry.ini"}),
    qx::test::CaseName());

struct SectionCase {
  const char* name;
  const char* keyPath;
  const char* section;
};

class RegistrySectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(RegistrySectionTest, TakesLastComponent) {
  EXPECT_EQ(RegistrySection(GetParam().keyPath), GetParam().section);
}

// A trailing backslash does not produce an empty last component: the path ending in Access and a
// separator still gives Access. An empty path gives an empty section, which writes refuse.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistrySectionTest,
    ::testing::Values(SectionCase{"FullKeyPath", "SOFTWARE\\Halvor\\Za2\\Config", "Config"},
                      SectionCase{"BareSection", "Access", "Access"},
                      SectionCase{"TrailingSeparatorIgnored", "SOFTWARE\\Halvor\\Za2\\Access\\", "Access"},
                      SectionCase{"Empty", "", ""}),
    qx::test::CaseName());

}  // namespace
namespace {

// Uses two stores side by side, one that cannot write and one that can, so that a single log shows
// both the message and its absence.
TEST(RegistryWriteOrLogTest, AFailedPreferenceWriteKeepsTheFileAndNamesTheValue) {
  qx::test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  folder.WriteText("plain-file", "x");
  // Its folder is a file: nothing can be written beneath it.
  RegistryStore blocked(folder.PathOf("plain-file/registry.ini"));
  // Its folder does not exist yet; the write creates it.
  RegistryStore fine(folder.PathOf("cfg/registry.ini"));
  const bool blockedWritten = WriteDwordOrLog(blocked, kConfigKey, "VolumeLevel", 7);
  const bool fineWritten = WriteDwordOrLog(fine, kConfigKey, "VolumeLevel", 7);
  // Closed before the file is read back and before the checks, so a failed check cannot leave the
  // log open.
  ClientLogClose();
  EXPECT_FALSE(blockedWritten);
  EXPECT_TRUE(fineWritten);
  const std::string log = folder.ReadText("QxError.log");
  // The line gives the full key path, the value's name, the number and the file, enough to set the
  // value by hand.
  EXPECT_NE(log.find("[Registry] SOFTWARE\\Halvor\\Za2\\Config\\VolumeLevel = 7 could not be written to " +
                     folder.PathOf("plain-file/registry.ini")),
            std::string::npos)
      << log;
  // The two paths differ in their folder, so this text can come only from the store whose write
  // succeeded.
  EXPECT_EQ(log.find("cfg/registry.ini"), std::string::npos) << "a write that succeeds says nothing";
}

}  // namespace

}  // namespace qx::client::platform
