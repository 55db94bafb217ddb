/*
 * Checks how an image name becomes the name of its wrapped file and how many leading bytes are
 * skipped when it is read. The name functions run on plain strings; the read and existence
 * functions run against files written into a temporary folder. Both follow one path: the extension
 * is mapped, the mapped extension picks a prefix of 24, 4 or 0 bytes, and a read returns what
 * follows the prefix.
 */
#include "graphics/WrappedImageFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::client::graphics {
namespace {

struct NameCase {
  std::string name;
  std::string input;
  std::string mapped;
  int prefix;  // of the mapped name
};

class WrappedImageNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(WrappedImageNameTest, MapsTheNameAndChoosesThePrefix) {
  const NameCase& c = GetParam();
  // The prefix is asked of the mapped name, not of the input: a.JPG first becomes a.OZJ, and that
  // extension gives 24.
  const std::string mapped = GetWrappedImageName(c.input);
  EXPECT_EQ(mapped, c.mapped);
  EXPECT_EQ(WrappedImagePrefixSize(mapped), c.prefix);
}

// The last dot is looked for in the whole path, folders included, so dir.old\file has the
// extension old\file, which matches no image type: the name stays and the prefix is 0.
INSTANTIATE_TEST_SUITE_P(
    Names, WrappedImageNameTest,
    ::testing::Values(NameCase{"UpperJpgBecomesOzj", "a.JPG", "a.OZJ", 24},
                      NameCase{"WrappedNameIsWrittenInUpperCase", "a.ozj", "a.OZJ", 24},
                      NameCase{"FolderAndStemKeepTheirCase", "Interface\\Back.Jpg", "Interface\\Back.OZJ", 24},
                      NameCase{"TgaBecomesOzt", "Data\\x.tga", "Data\\x.OZT", 4},
                      NameCase{"OztStaysOzt", "a.OZT", "a.OZT", 4},
                      NameCase{"BmpBecomesOzb", "b.BmP", "b.OZB", 4},
                      NameCase{"PngStaysAndReadsFromZero", "a.png", "a.png", 0},
                      NameCase{"NoDotStays", "texture", "texture", 0},
                      NameCase{"DotInFolderMakesAnExtensionWithASlash", "dir.old\\file", "dir.old\\file", 0},
                      NameCase{"TrailingDotIsEmptyExtension", "a.", "a.", 0},
                      NameCase{"EmptyNameStays", "", "", 0},
                      NameCase{"OnlyTheLastDotCounts", "a.jpg.tga", "a.jpg.OZT", 4},
                      NameCase{"JpegSpelledOutIsNotJpg", "a.jpeg", "a.jpeg", 0}),
    qx::test::CaseName());

TEST(WrappedImageFileTest, LowerCasesOnlyAsciiCapitals) {
  // In ASCII, @ comes just before A and [ just after Z, so a range check off by one at either end
  // would change them.
  EXPECT_EQ(ToLowerAscii("AbZ@[`{"), "abz@[`{");
  // Bytes of 128 and above (code-page letters) stay as they are.
  EXPECT_EQ(ToLowerAscii("\xC0\xC9\xFF"), "\xC0\xC9\xFF");
}

TEST(WrappedImageFileTest, ReplacesTheTextAfterTheLastDot) {
  EXPECT_EQ(ReplaceFileExtension("a.b.jpg", "OZJ"), "a.b.OZJ");
  EXPECT_EQ(ReplaceFileExtension("noext", "OZJ"), "noext");
  EXPECT_EQ(ReplaceFileExtension("a.", "dds"), "a.dds");
}

class WrappedImageReadTest : public ::testing::Test {
 protected:
  qx::test::TempGameFolder folder_;
};

TEST_F(WrappedImageReadTest, SkipsThePrefixOfTheWrappedFile) {
  folder_.WriteFile("Data/Interface/Back.OZJ", qx::test::WrapImage({1, 2, 3}, qx::test::kOzjPrefix, 0xEE));
  // Old content must be replaced, not appended to: 9, 1, 2, 3 would fail.
  std::vector<uint8_t> bytes = {9};
  std::string resolved = "stale";
  ASSERT_TRUE(ReadImageFile("Data\\Interface\\back.jpg", bytes, &resolved));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
  // The file on disk is Back.OZJ, but the resolved name keeps the caller's spelling and changes
  // only the extension.
  EXPECT_EQ(resolved, "Data\\Interface\\back.OZJ");
}

TEST_F(WrappedImageReadTest, TgaAndBmpSkipFourBytesAndOtherFilesNone) {
  folder_.WriteFile("a.OZT", {0, 0, 0, 0, 7});
  folder_.WriteFile("b.OZB", {0, 0, 0, 0, 8, 9});
  folder_.WriteFile("c.png", {5, 6});
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadImageFile("a.tga", bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{7}));
  ASSERT_TRUE(ReadImageFile("b.OZB", bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{8, 9}));
  ASSERT_TRUE(ReadImageFile("c.png", bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{5, 6}));
}

// Empty bytes alone do not mean failure: 24 bytes less the prefix of 24 is a valid image of length
// 0, while 23 bytes cannot hold the prefix.
TEST_F(WrappedImageReadTest, AFileOfExactlyThePrefixIsAnEmptyImageAndOneByteLessFails) {
  folder_.WriteFile("full.OZJ", std::vector<uint8_t>(24, 1));
  folder_.WriteFile("short.OZJ", std::vector<uint8_t>(23, 1));
  std::vector<uint8_t> bytes = {1};
  EXPECT_TRUE(ReadImageFile("full.jpg", bytes));
  EXPECT_TRUE(bytes.empty());

  // Filled again because the read above emptied it; otherwise the check for clearing on failure
  // would prove nothing.
  bytes = {1};
  std::string resolved = "stale";
  EXPECT_FALSE(ReadImageFile("short.jpg", bytes, &resolved));
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(resolved.empty());
}

TEST_F(WrappedImageReadTest, AMissingFileIsNotReadNorFound) {
  std::vector<uint8_t> bytes = {1};
  std::string resolved = "stale";
  EXPECT_FALSE(ReadImageFile("missing.jpg", bytes, &resolved));
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(resolved.empty());

  resolved = "stale";
  EXPECT_FALSE(WrappedImageFileExists("missing.jpg", &resolved));
  EXPECT_TRUE(resolved.empty());
  // The plain file does not stand in for its wrapped form.
  folder_.WriteFile("plain.jpg", {1, 2});
  EXPECT_FALSE(WrappedImageFileExists("plain.jpg"));
}

TEST_F(WrappedImageReadTest, ExistsNamesTheWrappedFile) {
  // Four bytes are the bare OZT prefix, which is enough to count as existing.
  folder_.WriteFile("Data/Tile.OZT", {0, 0, 0, 0});
  std::string resolved;
  EXPECT_TRUE(WrappedImageFileExists("Data\\tile.TGA", &resolved));
  EXPECT_EQ(resolved, "Data\\tile.OZT");
  EXPECT_TRUE(WrappedImageFileExists("Data\\tile.tga"));
}

}  // namespace
}  // namespace qx::client::graphics
