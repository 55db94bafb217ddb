// The sample folder is written again on every start of the README's run:
// the [Debug] lines a player added to its config.ini must still be there
// for the client to read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/IniFile.h"
#include "tests/support/TempGameFolder.h"
#include "tools/sample/SampleDebugSettings.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {
namespace {

std::string ConfigText(const test::TempGameFolder& folder) {
  std::ifstream file(folder.PathOf("Data/Custom/config.ini"), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteConfig(const test::TempGameFolder& folder, const std::string& text) {
  std::ofstream(folder.PathOf("Data/Custom/config.ini"), std::ios::binary | std::ios::trunc) << text;
}

TEST(SampleDebugSettingsTest, DebugLinesAPlayerAddedOutliveTheFolderRewrite) {
  const std::string sample = test::SampleConfigIniText();
  struct Case {
    const char* name;
    std::string written;
    const char* layoutCheck;  // as the client reads the rewritten file
    const char* itemStateLog;
  } cases[] = {
      {"a new section at the end", sample + "\r\n[Debug]\r\nLayoutCheck=1\r\n", "1", ""},
      {"a section of its own first, lower case, no line end", "[debug]\nItemStateLog=1\n" + sample + "[Debug]\nlayoutcheck = 1",
       "1", "1"},
      {"two sections: the first line of a key wins", "[Debug]\r\nLayoutCheck=0\r\n" + sample + "[Debug]\r\nLayoutCheck=1\r\n",
       "0", ""},
      {"no [Debug] section", sample, "", ""},
  };
  for (const Case& c : cases) {
    test::TempGameFolder folder;
    test::WriteMinimalGameFolder(folder.Path());
    WriteConfig(folder, c.written);
    const DebugSettings kept = ReadSampleDebugSettings(folder.Path());
    test::WriteMinimalGameFolder(folder.Path());
    WriteSampleDebugSettings(folder.Path(), kept);
    const std::string text = ConfigText(folder);
    EXPECT_EQ(clientconfig::LookupIniValueInText(text, "Debug", "LayoutCheck", ""), c.layoutCheck) << c.name << "\n" << text;
    EXPECT_EQ(clientconfig::LookupIniValueInText(text, "Debug", "ItemStateLog", ""), c.itemStateLog) << c.name;
    // The sample's own settings stay as written.
    EXPECT_EQ(clientconfig::LookupIniValueInText(text, "FPS", "Limit", ""), "60") << c.name << "\n" << text;
  }
}

TEST(SampleDebugSettingsTest, AFolderWithoutConfigKeepsNothing) {
  test::TempGameFolder folder;
  EXPECT_TRUE(ReadSampleDebugSettings(std::filesystem::path(folder.Path()) / "missing").empty());
}

}  // namespace
}  // namespace qx::sample
