/*
 * Checks the name lookup offered to plug-ins and the loader that takes a shared library out of the
 * game folder and runs its entry. The loader tests work in a temporary folder with a log of their
 * own, and judge a load by its return value, its error text and that log. The notice table is
 * shared by the whole process and serves as the witness: the test plug-in posts a notice when its
 * entry runs, so an empty table means that no entry ran.
 */
#include "app/PluginModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/PluginExports.h"
#include "game/Notices.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "TestPaths.h"

namespace qx::client {
namespace {

TEST(GetFunctionOffsetTest, AnswersTheTwoNamesExactly) {
  // The operand of sizeof is not evaluated, so this checks the width of the return type without
  // making a call.
  static_assert(sizeof(GetFunctionOffset(nullptr)) == sizeof(void*), "addresses are pointer-sized");
  EXPECT_NE(GetFunctionOffset("GethWnd"), 0u);
  EXPECT_NE(GetFunctionOffset("CreateNotice"), 0u);
  EXPECT_NE(GetFunctionOffset("GethWnd"), GetFunctionOffset("CreateNotice"));
  // Near misses give 0: another letter case, an empty name, a trailing space, and EntryProc, which
  // is the plug-in's side of the exchange and not a function of the client.
  for (const char* name : {"gethwnd", "GETHWND", "", "CreateNotice ", "EntryProc"})
    EXPECT_EQ(GetFunctionOffset(name), 0u) << '"' << name << '"';
  EXPECT_EQ(GetFunctionOffset(nullptr), 0u);
}

TEST(GetFunctionOffsetTest, CreateNoticeAnswersWithTheClientsNotices) {
  game::ClearNoticeTable();
  using CreateNoticeFn = int32_t (*)(const char*, int32_t);
  // The lookup returns the address as a plain integer, so nothing checks this signature; it has to
  // agree with the real function or the call is undefined.
  const auto createNotice = reinterpret_cast<CreateNoticeFn>(GetFunctionOffset("CreateNotice"));
  EXPECT_EQ(createNotice("hello", 3), 1);
  ASSERT_EQ(game::PendingNotices().size(), 1u);
  EXPECT_EQ(game::PendingNotices()[0].text, "hello");
  EXPECT_EQ(game::PendingNotices()[0].style, 3);
  game::ClearNoticeTable();
}

// Opens the log inside the test's own folder, so Log() sees this test's lines. Notices outlive a
// test, which is why they are cleared at both ends. The destructor body runs before folder_ is
// destroyed, so the log is closed while its folder still exists.
class PluginModuleTest : public ::testing::Test {
 protected:
  PluginModuleTest() {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    game::ClearNoticeTable();
  }
  ~PluginModuleTest() override {
    ClientLogClose();
    game::ClearNoticeTable();
  }
  void CopyIntoGameFolder(const char* built, const char* name) {
    std::filesystem::copy_file(built, folder_.PathOf(name));
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  std::string error_;
};

TEST_F(PluginModuleTest, PluginOfTheGameFolderIsLoadedAndItsEntryRunsOnceWithTheLookup) {
  CopyIntoGameFolder(QX_TEST_PLUGIN, "QxHelper.so");
  EXPECT_TRUE(LoadPluginModule(std::string("QxHelper.so"), error_)) << error_ << Log();
  // Exactly one notice proves both that the entry ran and that it ran once; its text and style
  // come from the test plug-in, which can reach CreateNotice only through the lookup it is given.
  ASSERT_EQ(game::PendingNotices().size(), 1u);
  EXPECT_EQ(game::PendingNotices()[0].text, "test plug-in ran");
  EXPECT_EQ(game::PendingNotices()[0].style, 7);
  const std::string log = Log();
  EXPECT_NE(log.find("[PLUGIN] Loading " + folder_.PathOf("QxHelper.so")), std::string::npos) << log;
  EXPECT_NE(log.find("[PLUGIN] Loaded QxHelper.so, EntryProc ran"), std::string::npos) << log;
}

// The file is stored in lower case and asked for in upper case, so on a case-sensitive file system
// opening the name as given would fail.
TEST_F(PluginModuleTest, NameIsMatchedCaseInsensitivelyInTheGameFolder) {
  CopyIntoGameFolder(QX_TEST_PLUGIN, "qxhelper2.so");
  EXPECT_TRUE(LoadPluginModule("QXHELPER2.so", error_)) << error_ << Log();
}

// A missing entry is no failure: the load still returns true, and only the log line tells the two
// outcomes apart.
TEST_F(PluginModuleTest, LibraryWithoutEntryStillLoads) {
  CopyIntoGameFolder(QX_TEST_PLUGIN_NO_ENTRY, "NoEntry.so");
  EXPECT_TRUE(LoadPluginModule("NoEntry.so", error_)) << error_;
  EXPECT_TRUE(game::PendingNotices().empty());
  EXPECT_NE(Log().find("[PLUGIN] Loaded NoEntry.so without EntryProc"), std::string::npos) << Log();
}

// One refused name: file is what the loader is asked for, and logText is the fragment that shows
// at which step it was turned down.
struct RefusedPlugin {
  const char* name;
  const char* file;
  const char* logText;
};

class RefusedPluginTest : public PluginModuleTest, public ::testing::WithParamInterface<RefusedPlugin> {};

TEST_P(RefusedPluginTest, IsNotLoaded) {
  folder_.WriteText("Plugins/Inner.so", "not a library");
  folder_.WriteText("Broken.so", "not a library");
  CopyIntoGameFolder(QX_TEST_PLUGIN, "Helper.so.1");
  EXPECT_FALSE(LoadPluginModule(GetParam().file, error_));
  // The error text is the same for each reason; the reason itself is found only in the log.
  EXPECT_EQ(error_, std::string("[LOADLIBRARY] Plugin No Fount error!!: ") + GetParam().file);
  EXPECT_NE(Log().find(GetParam().logText), std::string::npos) << Log();
  EXPECT_TRUE(game::PendingNotices().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedPluginTest,
    ::testing::Values(RefusedPlugin{"PathInsideTheFolder", "Plugins/Inner.so", "Refused"},
                      RefusedPlugin{"BackslashPath", "Plugins\\Inner.so", "Refused"},
                      RefusedPlugin{"AbsolutePath", QX_TEST_PLUGIN, "Refused"},
                      RefusedPlugin{"ClimbingOut", "..so", "Refused"},
                      RefusedPlugin{"NotASharedObjectName", "Helper.so.1", "Refused"},
                      RefusedPlugin{"BareExtension", ".so", "Refused"},
                      RefusedPlugin{"MissingFile", "Missing.so", "is not in the game folder"},
                      RefusedPlugin{"FileThatIsNoLibrary", "Broken.so", "[PLUGIN] Load failed:"}),
    test::CaseName());

TEST_F(PluginModuleTest, NullOrEmptyNameGivesTheNullText) {
  EXPECT_FALSE(LoadPluginModule(static_cast<const char*>(nullptr), error_));
  EXPECT_EQ(error_, "[LOADLIBRARY] Plugin No Fount error!!: (null)");
  // Cleared so that the second check cannot pass on the text left by the first.
  error_.clear();
  EXPECT_FALSE(LoadPluginModule(std::string(), error_));
  EXPECT_EQ(error_, "[LOADLIBRARY] Plugin No Fount error!!: (null)");
}

}  // namespace
}  // namespace qx::client
