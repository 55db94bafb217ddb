/*
 * Checks how a program name is cut out of a command line and how a version is read from a file.
 * Both functions fill storage owned by the caller, so the tests put known values there first to
 * tell a written result from an untouched one.
 */
#include "app/ExecutableIdentity.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ExecutablePath.h"

namespace qx::client {
namespace {

TEST(ExecutableNameFromCommandLineTest, TakesTheFileNameOfTheCommandLine) {
  struct Case {
    const char* name;
    const char* commandLine;
    const char* expected;
  };
  // A backslash at the very start does not count as a folder separator, and that line gives an
  // empty name.
  const Case cases[] = {
      {"QuotedFullPathWithArguments", "\"C:\\Game\\Qxclient.exe\" /connect", "Qxclient.exe"},
      {"PlainFullPath", "C:\\Game\\Qxclient.exe", "Qxclient.exe"},
      {"NoBackslashGivesTheFirstWord", "za2client --window", "za2client"},
      {"LeadingBackslashIsNotCounted", "\\Qxclient.exe", ""},
      {"EmptyLine", "", ""},
  };
  for (const Case& c : cases) {
    char out[kExecutableNameSize] = "untouched";
    EXPECT_EQ(ExecutableNameFromCommandLine(out, c.commandLine), 1);
    EXPECT_STREQ(out, c.expected) << c.name;
  }
}

TEST(ExecutableNameFromCommandLineTest, NullLineLeavesTheBufferAndLongNamesAreCut) {
  char out[kExecutableNameSize] = "untouched";
  EXPECT_EQ(ExecutableNameFromCommandLine(out, nullptr), 1);
  EXPECT_STREQ(out, "untouched");
  // The folder part goes first, then 259 of the 400 letters are kept.
  const std::string longName = "C:\\" + std::string(400, 'x');
  ExecutableNameFromCommandLine(out, longName.c_str());
  EXPECT_EQ(std::string(out), std::string(259, 'x'));
}

TEST(ReadFileVersionTest, RunningExecutableHasOurVersionAndOtherFilesHaveNone) {
  FileVersion version;
  ASSERT_EQ(ReadFileVersion(platform::ExecutablePath(), version), 1);
  EXPECT_EQ(version.major, 1);
  FileVersion untouched{9, 8, 7, 6};
  // A file without a version returns 0 and must leave the caller's values alone.
  EXPECT_EQ(ReadFileVersion("/etc/hostname", untouched), 0);
  EXPECT_EQ(untouched.major, 9);
  EXPECT_EQ(untouched.revision, 6);
}

}  // namespace
}  // namespace qx::client
