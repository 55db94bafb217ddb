/*
 * Covers converting image files to their wrapped form and the alpha keying of certain wing
 * textures. A wrapped file is the whole source behind a prefix copied from its own start, 24 bytes
 * for JPEG and 4 for TGA and BMP, and the image reader is used to check that the prefix comes off
 * again. The wing tests take the path check, the alpha formula and the pixel conversion
 * separately.
 */
#include "assets/WrappedImageFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/WrappedImageFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::assets {
namespace {

class ConvertImageTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test works with its own folder object.
  qx::test::TempGameFolder folder_;
};

TEST_F(ConvertImageTest, WritesTheSourceBehindACopyOfItsFirstBytes) {
  const std::vector<uint8_t> jpeg = qx::test::EncodeJpeg(5, 4, 3, qx::test::PatternPixels(5, 4, 3));
  folder_.WriteFile("Shop/banner.JPG", jpeg);
  ASSERT_TRUE(ConvertImageToOzFormat("Shop\\banner.JPG"));
  const std::vector<uint8_t> wrapped = folder_.ReadFile("Shop/banner.OZJ");
  ASSERT_EQ(wrapped.size(), jpeg.size() + 24);
  EXPECT_TRUE(std::equal(jpeg.begin(), jpeg.begin() + 24, wrapped.begin()));
  EXPECT_TRUE(std::equal(jpeg.begin(), jpeg.end(), wrapped.begin() + 24));
  // The reader gives the image back by its own name.
  std::vector<uint8_t> read;
  ASSERT_TRUE(client::graphics::ReadImageFile("Shop\\banner.jpg", read));
  EXPECT_EQ(read, jpeg);
}

TEST_F(ConvertImageTest, TgaAndBmpGetFourBytePrefixes) {
  folder_.WriteFile("a.tga", {1, 2, 3, 4, 5, 6});
  folder_.WriteFile("b.Bmp", {7, 8, 9, 10, 11});
  ASSERT_TRUE(ConvertImageToOzFormat("a.tga"));
  ASSERT_TRUE(ConvertImageToOzFormat("b.Bmp"));
  // Six source bytes become ten: the first four, then all six again.
  EXPECT_EQ(folder_.ReadFile("a.OZT"), (std::vector<uint8_t>{1, 2, 3, 4, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(folder_.ReadFile("b.OZB"), (std::vector<uint8_t>{7, 8, 9, 10, 7, 8, 9, 10, 11}));
}

TEST_F(ConvertImageTest, AShortSourceStillReadsBackWhole) {
  folder_.WriteFile("tiny.jpg", {1, 2, 3});
  ASSERT_TRUE(ConvertImageToOzFormat("tiny.jpg"));
  // The prefix keeps its full 24 bytes even when the source has only three to copy, giving 27. The
  // reader depends on that fixed length to find where the image starts.
  EXPECT_EQ(folder_.ReadFile("tiny.OZJ").size(), 27u);
  std::vector<uint8_t> read;
  ASSERT_TRUE(client::graphics::ReadImageFile("tiny.jpg", read));
  EXPECT_EQ(read, (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(ConvertImageTest, RefusesOtherExtensionsAndMissingSources) {
  folder_.WriteFile("a.PNG", {1, 2, 3});
  // The only period is in the folder name, so the file itself has no extension and must be
  // refused.
  folder_.WriteFile("dir.jpg/file", {1, 2, 3});
  EXPECT_FALSE(ConvertImageToOzFormat("a.PNG"));
  EXPECT_FALSE(ConvertImageToOzFormat("dir.jpg\\file"));
  EXPECT_FALSE(ConvertImageToOzFormat("missing.jpg"));
  // A failed conversion must not leave an output file behind.
  EXPECT_FALSE(folder_.Exists("missing.OZJ"));
}

struct WingCase {
  std::string name;
  std::string texture;
  bool keyed;
};

class WingTextureTest : public ::testing::TestWithParam<WingCase> {};

TEST_P(WingTextureTest, RecognisesTheThreeWingFilesOfTheCustomFolder) {
  EXPECT_EQ(IsAlphaKeyedWingTexture(GetParam().texture), GetParam().keyed);
}

// Case and slash direction are ignored, and the folder may stand anywhere in the path, with other
// folders before or after it. The file name has to match in full, extension included.
INSTANTIATE_TEST_SUITE_P(
    Names, WingTextureTest,
    ::testing::Values(WingCase{"AnyCaseAndSlashes", "DATA/Custom/Talven21/Fifth_Elf_Wing_02.JPG", true},
                      WingCase{"KnightWingFive", "Data\\Custom\\Talven21\\fifth_mknight_wing_05.jpg", true},
                      WingCase{"KnightWingSix", "x\\data\\custom\\talven21\\fifth_mknight_wing_06.jpg", true},
                      WingCase{"OtherFolder", "Data\\Custom\\Other\\fifth_elf_wing_02.jpg", false},
                      WingCase{"SubFolderStillHoldsTheCustomFolder",
                               "Data\\Custom\\Talven21\\x\\fifth_elf_wing_02.jpg", true},
                      WingCase{"OtherFile", "Data\\Custom\\Talven21\\fifth_elf_wing_03.jpg", false},
                      WingCase{"TgaOfTheSameStem", "Data\\Custom\\Talven21\\fifth_elf_wing_02.tga", false},
                      WingCase{"Empty", "", false}),
    qx::test::CaseName());

// Alpha rises from 0 at a brightest channel of 8 to 255 at 24, rounded down. For 16 that is 8 *
// 255 / 16 = 127.5, so 127; for 9 it is 15.9, so 15.
TEST(WingAlphaTest, BrightestChannelGivesTheAlpha) {
  EXPECT_EQ(WingAlphaFromColour(16, 8, 4), 127);
  EXPECT_EQ(WingAlphaFromColour(8, 8, 8), 0);
  EXPECT_EQ(WingAlphaFromColour(24, 0, 0), 255);
  EXPECT_EQ(WingAlphaFromColour(0, 9, 0), 15);
  EXPECT_EQ(WingAlphaFromColour(0, 0, 23), 239);
}

TEST(WingAlphaTest, KeysWholeTriplesOnly) {
  std::vector<uint8_t> pixels = {16, 8, 4, 200, 100, 50};
  ASSERT_TRUE(ApplyWingAlphaKey(pixels));
  // Each triple grows to four bytes, so the buffer goes from 6 to 8. The brightest channel of the
  // second texel, 200, lies beyond the ramp and its alpha stays at 255.
  EXPECT_EQ(pixels, (std::vector<uint8_t>{16, 8, 4, 127, 200, 100, 50, 255}));
  std::vector<uint8_t> ragged = {1, 2, 3, 4};
  // Four bytes are no whole number of triples, so the buffer is refused and keeps its size.
  EXPECT_FALSE(ApplyWingAlphaKey(ragged));
  EXPECT_EQ(ragged.size(), 4u);
  std::vector<uint8_t> empty;
  EXPECT_FALSE(ApplyWingAlphaKey(empty));
}

}  // namespace
}  // namespace qx::assets
