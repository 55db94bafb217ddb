/*
 * Checks a DDS reader against files built in memory. A spec describes the header fields and the
 * image, WriteDds turns it into bytes, and the tests compare either the format, level sizes and
 * level bytes read back or the reason for a refusal. Valid files must yield the bytes of each
 * level; refused ones must leave an empty texture even if it held levels before.
 */
#include "graphics/DdsReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/writers/DdsWriter.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

using qx::test::DdsSpec;
using qx::test::PatternLevel;
using qx::test::WriteDds;

// size is the byte count of the block-compressed level: blocks across times blocks down times
// bytes per block, with each side rounded up to whole 4-pixel blocks. BC1 at 8x8 is 2 * 2 * 8 =
// 32; its 2x2 level still takes one block, 8 bytes.
struct Level {
  uint32_t width;
  uint32_t height;
  size_t size;
};

struct ValidCase {
  std::string name;
  DdsSpec spec;
  DdsFormat format;
  std::vector<Level> levels;
};

// blockBytes must match the format: 8 for BC1, 16 for BC2, BC3, BC5 and BC7. dxgi carries the
// format when the fourCC is DX10.
DdsSpec Spec(const char* fourCC, uint32_t width, uint32_t height, uint32_t mips, uint32_t blockBytes,
             uint32_t dxgi = 0) {
  DdsSpec spec;
  spec.fourCC = fourCC;
  spec.width = width;
  spec.height = height;
  spec.mipCount = mips;
  spec.blockBytes = blockBytes;
  spec.dxgiFormat = dxgi;
  return spec;
}

std::vector<ValidCase> ValidCases() {
  DdsSpec countWithoutFlag = Spec("DXT1", 8, 8, 4, 8);
  // mipCount stays 4, but without the flag the reader has to ignore it, so a single 8x8 level of
  // 32 bytes is expected.
  countWithoutFlag.mipCountFlag = false;
  DdsSpec trailing = Spec("DXT5", 4, 4, 1, 16);
  trailing.trailingBytes = 7;
  // A chain halves each side and stops it at 1: 8x2 is followed by 4x1, 2x1 and 1x1. A 5x3 image
  // rounds up to 2 by 1 blocks of 16 bytes, 32 in all.
  return {
      {"Dxt1FullMipChainDownToOnePixel", Spec("DXT1", 8, 8, 4, 8), DdsFormat::kBc1,
       {{8, 8, 32}, {4, 4, 8}, {2, 2, 8}, {1, 1, 8}}},
      {"Dxt5SingleLevelHasSixteenByteBlocks", Spec("DXT5", 16, 16, 1, 16), DdsFormat::kBc3, {{16, 16, 256}}},
      {"Dxt3IsBc2", Spec("DXT3", 4, 4, 1, 16), DdsFormat::kBc2, {{4, 4, 16}}},
      {"Ati2IsBc5", Spec("ATI2", 4, 4, 1, 16), DdsFormat::kBc5, {{4, 4, 16}}},
      {"Bc7ThroughDx10Header", Spec("DX10", 16, 8, 3, 16, 98), DdsFormat::kBc7,
       {{16, 8, 128}, {8, 4, 32}, {4, 2, 16}}},
      {"Bc1SrgbThroughDx10Header", Spec("DX10", 4, 4, 1, 8, 72), DdsFormat::kBc1Srgb, {{4, 4, 8}}},
      {"NonRectangularChainKeepsOnePixelSide", Spec("DXT1", 8, 2, 4, 8), DdsFormat::kBc1,
       {{8, 2, 16}, {4, 1, 8}, {2, 1, 8}, {1, 1, 8}}},
      {"SizeNotAMultipleOfFourRoundsBlocksUp", Spec("DXT5", 5, 3, 1, 16), DdsFormat::kBc3, {{5, 3, 32}}},
      {"MipCountWithoutItsFlagMeansOneLevel", countWithoutFlag, DdsFormat::kBc1, {{8, 8, 32}}},
      {"BytesAfterTheLastLevelAreIgnored", trailing, DdsFormat::kBc3, {{4, 4, 16}}},
  };
}

class DdsValidTest : public ::testing::TestWithParam<ValidCase> {};

TEST_P(DdsValidTest, ReadsFormatLevelsAndTheirBytes) {
  const ValidCase& c = GetParam();
  const std::vector<uint8_t> file = WriteDds(c.spec);
  DdsTexture texture;
  ASSERT_EQ(ReadDds(file, texture), DdsResult::kOk);
  EXPECT_EQ(texture.format, c.format);
  // Stops here on a mismatch, since the loop indexes both vectors by the expected count.
  ASSERT_EQ(texture.levels.size(), c.levels.size());
  for (size_t i = 0; i < c.levels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i));
    EXPECT_EQ(texture.levels[i].width, c.levels[i].width);
    EXPECT_EQ(texture.levels[i].height, c.levels[i].height);
    ASSERT_EQ(texture.levels[i].size, c.levels[i].size);
    const std::vector<uint8_t> expected = PatternLevel(static_cast<uint32_t>(i), static_cast<uint32_t>(c.levels[i].size));
    const std::vector<uint8_t> actual(texture.LevelData(i), texture.LevelData(i) + texture.levels[i].size);
    EXPECT_EQ(actual, expected) << "each level is read from its own offset";
  }
  EXPECT_EQ(texture.Width(), c.levels[0].width);
  EXPECT_EQ(texture.Height(), c.levels[0].height);
}

INSTANTIATE_TEST_SUITE_P(Files, DdsValidTest, ::testing::ValuesIn(ValidCases()), qx::test::CaseName());

struct RefusedDdsCase {
  std::string name;
  std::vector<uint8_t> file;
  DdsResult result;
};

// drop must not exceed the size: the subtraction is unsigned and would wrap to a huge length.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

std::vector<RefusedDdsCase> RefusedCases() {
  DdsSpec cube = Spec("DXT1", 4, 4, 1, 8);
  cube.caps2 = 0x200 | 0xFC00;
  DdsSpec volume = Spec("DXT1", 4, 4, 1, 8);
  volume.caps2 = 0x200000;
  DdsSpec array = Spec("DX10", 4, 4, 1, 16, 98);
  array.dx10ArraySize = 2;
  DdsSpec texture3D = Spec("DX10", 4, 4, 1, 16, 98);
  texture3D.dx10Dimension = 4;
  DdsSpec dx10Cube = Spec("DX10", 4, 4, 1, 16, 98);
  dx10Cube.dx10MiscFlag = 0x4;
  DdsSpec uncompressed = Spec("", 4, 4, 1, 16);
  uncompressed.pixelFormatFlags = 0x41;  // RGB with alpha
  DdsSpec badHeaderSize = Spec("DXT1", 4, 4, 1, 8);
  badHeaderSize.headerSize = 100;
  DdsSpec badPixelFormatSize = Spec("DXT1", 4, 4, 1, 8);
  badPixelFormatSize.pixelFormatSize = 0;
  // An 8x8 image has at most 4 levels (8, 4, 2, 1), so a count of 5 contradicts the size.
  DdsSpec tooManyLevels = Spec("DXT1", 8, 8, 5, 8);
  DdsSpec zeroWidth = Spec("DXT1", 0, 4, 1, 8);
  DdsSpec huge = Spec("DXT1", 70000, 4, 1, 8);
  huge.levels = {{}};
  std::vector<uint8_t> notDds = WriteDds(Spec("DXT1", 4, 4, 1, 8));
  // Changes the last of the four magic bytes, so a check of only the first three would miss it.
  notDds[3] = 'X';
  const std::vector<uint8_t> dx10 = WriteDds(Spec("DX10", 4, 4, 1, 16, 98));
  // A DX10 file has 4 magic bytes, a 124-byte header and a 20-byte extension, 148 bytes before the
  // pixels, so keeping 138 ends inside the extension. Dropping 1 byte from the chain of 32 + 8 + 8
  // + 8 leaves the last level with 7 of its 8 bytes.
  return {
      {"EmptyInput", {}, DdsResult::kTooShort},
      {"HeaderCutShort", Cut(WriteDds(Spec("DXT1", 4, 4, 1, 8)), 90), DdsResult::kTooShort},
      {"Dx10HeaderCutShort", std::vector<uint8_t>(dx10.begin(), dx10.begin() + 138), DdsResult::kTooShort},
      {"WrongMagic", notDds, DdsResult::kNotDds},
      {"LastMipLevelOneByteShort", Cut(WriteDds(Spec("DXT1", 8, 8, 4, 8)), 1), DdsResult::kTruncated},
      {"NoLevelDataAtAll", Cut(WriteDds(Spec("DXT5", 4, 4, 1, 16)), 16), DdsResult::kTruncated},
      {"CubeMap", WriteDds(cube), DdsResult::kNotTexture2D},
      {"VolumeTexture", WriteDds(volume), DdsResult::kNotTexture2D},
      {"Dx10TextureArray", WriteDds(array), DdsResult::kNotTexture2D},
      {"Dx10Texture3D", WriteDds(texture3D), DdsResult::kNotTexture2D},
      {"Dx10CubeFlag", WriteDds(dx10Cube), DdsResult::kNotTexture2D},
      {"UncompressedRgba", WriteDds(uncompressed), DdsResult::kUnsupportedFormat},
      {"UnknownFourCC", WriteDds(Spec("ABCD", 4, 4, 1, 8)), DdsResult::kUnsupportedFormat},
      {"Dx10TypelessBc7", WriteDds(Spec("DX10", 4, 4, 1, 16, 97)), DdsResult::kUnsupportedFormat},
      {"Dx10UncompressedRgba8", WriteDds(Spec("DX10", 4, 4, 1, 16, 28)), DdsResult::kUnsupportedFormat},
      {"WrongHeaderSize", WriteDds(badHeaderSize), DdsResult::kBadHeader},
      {"WrongPixelFormatSize", WriteDds(badPixelFormatSize), DdsResult::kBadHeader},
      {"MoreLevelsThanTheSizeAllows", WriteDds(tooManyLevels), DdsResult::kBadHeader},
      {"ZeroWidth", WriteDds(zeroWidth), DdsResult::kBadHeader},
      {"WidthBeyondTheLimit", WriteDds(huge), DdsResult::kBadHeader},
  };
}

class DdsRefusedTest : public ::testing::TestWithParam<RefusedDdsCase> {};

TEST_P(DdsRefusedTest, GivesItsResultAndAnEmptyTexture) {
  const RefusedDdsCase& c = GetParam();
  DdsTexture texture;
  texture.levels.push_back({});  // left over from an earlier read
  // The second read happens only on failure, since GoogleTest evaluates the streamed message only
  // then.
  EXPECT_EQ(ReadDds(c.file, texture), c.result) << DdsResultText(ReadDds(c.file, texture));
  EXPECT_TRUE(texture.Empty());
  EXPECT_TRUE(texture.data.empty());
  EXPECT_STRNE(DdsResultText(c.result), "unknown result");
}

INSTANTIATE_TEST_SUITE_P(Files, DdsRefusedTest, ::testing::ValuesIn(RefusedCases()), qx::test::CaseName());

}  // namespace
}  // namespace qx::client::graphics
