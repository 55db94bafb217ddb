// The minimal game folder a test starts from: each copy shares the pictures
// and sounds of the one written for the process, so a fixture that replaces
// one of them in its copy must leave every other copy as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TempGameFolder.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ReplacedFile.h"
#include "tools/writers/SignedFileListWriter.h"

namespace qx::test {
namespace {

// The first file of a folder of the copy, as a path below the copy.
std::string FirstFileIn(const TempGameFolder& folder, const std::string& relative) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.PathOf(relative))) {
    if (entry.is_regular_file()) return relative + "/" + entry.path().filename().string();
  }
  return {};
}

TEST(MinimalGameFolderTest, AFileReplacedInOneCopyStaysAsWrittenInTheNext) {
  TempGameFolder first;
  WriteMinimalGameFolder(first.Path());
  const std::string sound = FirstFileIn(first, "Data/Sound");
  const std::string picture = FirstFileIn(first, "Data/Interface");
  ASSERT_FALSE(sound.empty());
  ASSERT_FALSE(picture.empty());
  const std::vector<uint8_t> written = first.ReadFile(sound);
  const std::vector<uint8_t> drawn = first.ReadFile(picture);

  // Both ways a fixture writes into a folder.
  first.WriteFile(sound, {'R', 'I', 'F', 'F'});
  WriteFileUnder(first.Path(), picture, {1, 2, 3});

  TempGameFolder second;
  WriteMinimalGameFolder(second.Path());
  EXPECT_EQ(second.ReadFile(sound), written);
  EXPECT_EQ(second.ReadFile(picture), drawn);
  EXPECT_EQ(first.ReadFile(sound), (std::vector<uint8_t>{'R', 'I', 'F', 'F'}));

  // A copy made over a folder that holds files replaces them too.
  WriteMinimalGameFolder(first.Path());
  EXPECT_EQ(first.ReadFile(sound), written);
  EXPECT_EQ(second.ReadFile(sound), written);
}

// Without the assets a copy still holds the settings and keys, and no
// folder of pictures, sounds, models or worlds.
TEST(MinimalGameFolderTest, ACopyWithoutAssetsKeepsTheSettingsAndLeavesOutTheAssetFolders) {
  TempGameFolder full;
  WriteMinimalGameFolder(full.Path());
  TempGameFolder bare;
  WriteMinimalGameFolder(bare.Path(), MinimalFolderAssets::kNone);
  EXPECT_EQ(bare.ReadText("Data/Custom/deployment.ini"), full.ReadText("Data/Custom/deployment.ini"));
  for (const char* folder : {"Data/Interface", "Data/Sound", "Data/Player"}) {
    EXPECT_TRUE(std::filesystem::is_directory(full.PathOf(folder))) << folder;
    EXPECT_FALSE(std::filesystem::exists(bare.PathOf(folder))) << folder;
  }
  size_t fullFiles = 0, bareFiles = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(full.Path())) fullFiles += entry.is_regular_file();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(bare.Path())) bareFiles += entry.is_regular_file();
  EXPECT_GT(bareFiles, 0u);
  EXPECT_LT(bareFiles * 4, fullFiles) << "the assets are most of the folder";
}

// The template may have been written by another process of the executable,
// whose update key pair was another: a copy names this process's key, which
// the file lists a test signs are checked against.
TEST(MinimalGameFolderTest, ACopyNamesThisProcesssUpdateKeyWhicheverProcessWroteTheTemplate) {
  const std::filesystem::path deployment = MinimalGameFolderTemplate() / "Data/Custom/deployment.ini";
  std::ifstream in(deployment, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const size_t at = written.find("\nVerifyKey=");
  ASSERT_NE(at, std::string::npos) << written;
  const size_t value = at + std::string("\nVerifyKey=").size();
  const size_t length = written.find('\r', value) - value;
  std::string another = written, expected = written;
  another.replace(value, length, "0x06,0x02");
  expected.replace(value, length, VerifyKeyEntry(TestUpdateKeyPair().publicBlob));
  ASSERT_TRUE(ReplaceFileBytes(deployment, std::vector<uint8_t>(another.begin(), another.end())));
  TempGameFolder copy;
  WriteMinimalGameFolder(copy.Path());
  ASSERT_TRUE(ReplaceFileBytes(deployment, std::vector<uint8_t>(written.begin(), written.end())));
  // Everything else of the file (the entries other writers add) is kept.
  EXPECT_EQ(copy.ReadText("Data/Custom/deployment.ini"), expected);
}

}  // namespace
}  // namespace qx::test
