// The hand-over's pure parts: the helper's command-line quoting and its
// inverse, the relaunch counter of the environment, and the staging files.
#include "updater/UpdateStaging.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/TempGameFolder.h"

namespace qx::updater {
namespace {

TEST(UpdateStagingTest, QuotingWrapsEachArgumentSoThatTheSplitterGivesItBack) {
  const struct {
    const char* name;
    std::string argument;
    std::string quoted;
  } cases[] = {
      {"a plain word", "a", "\"a\""},
      {"a blank stays inside the quotes", "c d", "\"c d\""},
      {"the empty argument", "", "\"\""},
      {"a backslash at the end is doubled", "dir\\", "\"dir\\\\\""},
      {"a quote gets one backslash", "say \"hi\"", "\"say \\\"hi\\\"\""},
      {"backslashes before a quote are doubled plus one", "a\\\"b", "\"a\\\\\\\"b\""},
      {"backslashes elsewhere stay as they are", "C:\\x\\y", "\"C:\\x\\y\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuoteCommandLineArgument(c.argument), c.quoted);
    EXPECT_EQ(SplitCommandLineArguments(c.quoted), std::vector<std::string>{c.argument});
  }
  std::string text = std::string(kHelperSwitch) + " 42";
  const std::vector<std::string> arguments = {"a", "b", "c d", "e\\", "f\"g"};
  for (const std::string& argument : arguments) text += " " + QuoteCommandLineArgument(argument);
  std::vector<std::string> expected = {kHelperSwitch, "42"};
  expected.insert(expected.end(), arguments.begin(), arguments.end());
  EXPECT_EQ(SplitCommandLineArguments(text), expected);
}

TEST(UpdateStagingTest, TheRelaunchCounterReadsItsLeadingDigitsAndCountsTheRestAsZero) {
  const struct {
    const char* value;
    long count;
  } cases[] = {{nullptr, 0}, {"", 0}, {"1", 1}, {"2x", 2}, {"x2", 0}, {"-3", -3},
               {"123456789012345", 123456789012345}, {"1234567890123456", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value == nullptr ? "absent" : c.value);
    if (c.value == nullptr) {
      ::unsetenv(kRelaunchVariable);
    } else {
      ::setenv(kRelaunchVariable, c.value, 1);
    }
    EXPECT_EQ(ReadRelaunchCount(), c.count);
  }
  StoreRelaunchCount(-1 + 1);
  EXPECT_STREQ(std::getenv(kRelaunchVariable), "0");
  StoreRelaunchCount(-4);
  EXPECT_STREQ(std::getenv(kRelaunchVariable), "-4");
  ::unsetenv(kRelaunchVariable);
}

TEST(UpdateStagingTest, StagingFilesAreOverwrittenAndTheHelperCopyIsExecutable) {
  qx::test::TempGameFolder folder;
  const std::string base = folder.Path() + "/";
  ASSERT_TRUE(WriteStagingFile(base, "mode", {'q', 'x', 'c', 'l', 'i', 'e', 'n', 't'}));
  ASSERT_TRUE(WriteStagingFile(base, "mode", {'d', 'a', 't', 'a'}));
  EXPECT_EQ(folder.ReadText(".qx-update/mode"), "data");
  folder.WriteText("client.bin", "first");
  ASSERT_TRUE(CopyExecutableToStaging(base, kHelperFileName, folder.PathOf("client.bin")));
  folder.WriteText("client.bin", "second");
  ASSERT_TRUE(CopyExecutableToStaging(base, kHelperFileName, folder.PathOf("client.bin")));
  EXPECT_EQ(folder.ReadText(".qx-update/UpdateHelper.exe"), "second");
  struct stat info {};
  ASSERT_EQ(::stat(folder.PathOf(".qx-update/UpdateHelper.exe").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
  EXPECT_FALSE(folder.Exists(".qx-update/UpdateHelper.exe.part"));
  EXPECT_FALSE(CopyExecutableToStaging(base, kHelperFileName, folder.PathOf("missing.bin")));
}

}  // namespace
}  // namespace qx::updater
