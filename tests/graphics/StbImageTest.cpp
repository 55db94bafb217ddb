#include "graphics/StbImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/writers/WrappedImageWriter.h"

namespace qx::client::graphics {
namespace {

using qx::test::EncodeBmp;
using qx::test::EncodeJpeg;
using qx::test::EncodePng;
using qx::test::PatternPixels;

TEST(StbImageTest, DecodesToTheRequestedComponents) {
  const std::vector<uint8_t> png = EncodePng(3, 2, 4, PatternPixels(3, 2, 4));
  DecodedImage image;
  ASSERT_EQ(DecodeImage(png.data(), png.size(), 3, 4096, image), ImageDecodeResult::kOk);
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.components, 3);
  EXPECT_EQ(image.pixels.size(), 3u * 2u * 3u);
  EXPECT_EQ(image.pixels[4], PatternPixels(3, 2, 4)[5]);  // texel 1, channel 1
}

// The fixtures' PNG writer against the decoder, for every colour type it
// writes, over more rows than one deflate window holds.
TEST(StbImageTest, WrittenPngsDecodeToTheSameTexelsForEachComponentCount) {
  constexpr int kPngWidth = 300, kPngHeight = 70;
  for (int components = 1; components <= 4; ++components) {
    const std::vector<uint8_t> pixels = PatternPixels(kPngWidth, kPngHeight, components);
    const std::vector<uint8_t> png = EncodePng(kPngWidth, kPngHeight, components, pixels);
    DecodedImage image;
    ASSERT_EQ(DecodeImage(png.data(), png.size(), components, 4096, image), ImageDecodeResult::kOk) << components;
    EXPECT_EQ(image.width, kPngWidth);
    EXPECT_EQ(image.height, kPngHeight);
    EXPECT_EQ(image.components, components);
    EXPECT_EQ(image.pixels, pixels) << components << " components";
  }
}

TEST(StbImageTest, RefusesImagesAboveTheLimitAndLeavesTheImageEmpty) {
  const std::vector<uint8_t> jpeg = EncodeJpeg(17, 1, 3, PatternPixels(17, 1, 3));
  DecodedImage image;
  image.width = 9;
  EXPECT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 16, image), ImageDecodeResult::kTooLarge);
  EXPECT_EQ(image.width, 0);
  EXPECT_TRUE(image.pixels.empty());
  EXPECT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 17, image), ImageDecodeResult::kOk);
}

// An empty data chunk (CRC of "IDAT" alone: 35 AF 06 1E) before the first
// one made the decoder copy into a null buffer; it adds nothing to the image.
TEST(StbImageTest, EmptyPngDataChunksAreSkipped) {
  const std::vector<uint8_t> pixels = PatternPixels(3, 2, 4);
  const std::vector<uint8_t> png = EncodePng(3, 2, 4, pixels);
  const std::vector<uint8_t> emptyData = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
  ASSERT_EQ(std::memcmp(png.data() + 12, "IHDR", 4), 0);
  const size_t afterHeader = 8 + 12 + 13;
  std::vector<uint8_t> withEmpty(png.begin(), png.begin() + afterHeader);
  withEmpty.insert(withEmpty.end(), emptyData.begin(), emptyData.end());
  withEmpty.insert(withEmpty.end(), emptyData.begin(), emptyData.end());
  withEmpty.insert(withEmpty.end(), png.begin() + afterHeader, png.end());
  DecodedImage image;
  ASSERT_EQ(DecodeImage(withEmpty.data(), withEmpty.size(), 4, 4096, image), ImageDecodeResult::kOk);
  EXPECT_EQ(image.pixels, pixels);
  // With no data but the empty chunk there is nothing to decode.
  std::vector<uint8_t> onlyEmpty(png.begin(), png.begin() + afterHeader);
  onlyEmpty.insert(onlyEmpty.end(), emptyData.begin(), emptyData.end());
  onlyEmpty.insert(onlyEmpty.end(), png.end() - 12, png.end());  // IEND
  EXPECT_EQ(DecodeImage(onlyEmpty.data(), onlyEmpty.size(), 4, 4096, image), ImageDecodeResult::kUndecodable);
}

TEST(StbImageTest, GarbageAndEmptyInputAreUndecodable) {
  const std::vector<uint8_t> junk = {0xFF, 0xD8, 0xFF, 0x00, 1, 2};
  DecodedImage image;
  EXPECT_EQ(DecodeImage(junk.data(), junk.size(), 4, 4096, image), ImageDecodeResult::kUndecodable);
  EXPECT_EQ(DecodeImage(nullptr, 0, 4, 4096, image), ImageDecodeResult::kUndecodable);
  EXPECT_EQ(DecodeImage(junk.data(), 0, 4, 4096, image), ImageDecodeResult::kUndecodable);
}

// The offset of the first segment with this marker, or 0.
size_t JpegSegment(const std::vector<uint8_t>& jpeg, uint8_t marker) {
  for (size_t i = 2; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == marker) return i;
  }
  return 0;
}

// More than 256 codes in one table would make the decoder write past its
// table arrays (seen under AddressSanitizer); such a file is refused first.
TEST(StbImageTest, AJpegHuffmanTableOfMoreThan256CodesIsRefused) {
  std::vector<uint8_t> jpeg = EncodeJpeg(8, 8, 3, PatternPixels(8, 8, 3));
  const size_t dht = JpegSegment(jpeg, 0xC4);
  ASSERT_NE(dht, 0u);
  for (size_t k = 0; k < 16; ++k) jpeg[dht + 5 + k] = 0x20;  // 512 codes
  DecodedImage image;
  EXPECT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 4096, image), ImageDecodeResult::kUndecodable);
  // The decoder also takes the file behind 0xFF fill bytes.
  jpeg.insert(jpeg.begin(), 3, 0xFF);
  EXPECT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 4096, image), ImageDecodeResult::kUndecodable);
}

TEST(StbImageTest, AJpegBehindFillBytesStillDecodes) {
  std::vector<uint8_t> jpeg = EncodeJpeg(8, 8, 3, PatternPixels(8, 8, 3));
  jpeg.insert(jpeg.begin(), 2, 0xFF);
  DecodedImage image;
  EXPECT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 4096, image), ImageDecodeResult::kOk);
  EXPECT_EQ(image.width, 8);
}

// An 8-wide 24-bit BMP of storedRows rows (8 rows: 246 bytes) whose width
// and height fields say otherwise.
std::vector<uint8_t> BmpClaiming(int32_t width, int32_t height, int storedRows = 8) {
  std::vector<uint8_t> bmp = EncodeBmp(8, storedRows, 3, PatternPixels(8, storedRows, 3));
  for (int i = 0; i < 4; ++i) {
    bmp[18 + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (8 * i));
    bmp[22 + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (8 * i));
  }
  return bmp;
}

struct BmpSizeCase {
  std::string name;
  int32_t width;
  int32_t height;
  int storedRows;
  ImageDecodeResult result;
};

// A negative height means rows stored top-down; its magnitude is the height.
// A 246-byte header claiming millions of rows once slipped past the limit and
// made the decoder allocate and fill gigabytes, and one claiming more rows
// than it stores made the decoder fill the rest from nothing.
TEST(StbImageTest, BmpSizesAreCheckedAsMagnitudesAgainstTheBytesBeforeAnyPixelIsAllocated) {
  const std::vector<BmpSizeCase> cases = {
      {"TopDownEightRowsDecodes", 8, -8, 8, ImageDecodeResult::kOk},
      {"TopDownAtTheLimitDecodes", 8, -16, 16, ImageDecodeResult::kOk},
      {"TopDownOneRowAboveTheLimit", 8, -17, 17, ImageDecodeResult::kTooLarge},
      {"TopDownAMillionRows", 8, -(1 << 20), 8, ImageDecodeResult::kTooLarge},
      {"TopDownMostNegativeHeight", 8, INT32_MIN, 8, ImageDecodeResult::kTooLarge},
      {"BottomUpAMillionRows", 8, 1 << 20, 8, ImageDecodeResult::kTooLarge},
      {"MoreRowsThanStored", 8, -16, 8, ImageDecodeResult::kUndecodable},
      {"WiderThanStored", 16, 8, 8, ImageDecodeResult::kUndecodable},
  };
  for (const BmpSizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bmp = BmpClaiming(c.width, c.height, c.storedRows);
    DecodedImage image;
    ResetLargestDecodeAllocation();
    EXPECT_EQ(DecodeImage(bmp.data(), bmp.size(), 4, 16, image), c.result);
    // The decoder's own bookkeeping (about 18 KB) and at most 16x16 RGBA texels.
    EXPECT_LE(LargestDecodeAllocation(), 64u * 1024u);
    if (c.result == ImageDecodeResult::kOk) {
      EXPECT_EQ(image.height, -c.height);
    } else {
      EXPECT_TRUE(image.pixels.empty());
    }
  }
}

// A TGA header claiming far more texels than its bytes hold, stored plainly
// or run-length coded, is truncated; the decoder would make them up.
TEST(StbImageTest, TgaClaimingMoreTexelsThanItStoresIsRefused) {
  for (const bool runLength : {false, true}) {
    SCOPED_TRACE(runLength ? "run-length" : "plain");
    std::vector<uint8_t> tga = qx::test::EncodeTga(4, 4, 4, PatternPixels(4, 4, 4), runLength);
    DecodedImage image;
    ASSERT_EQ(DecodeImage(tga.data(), tga.size(), 4, 4096, image), ImageDecodeResult::kOk) << "intact it decodes";
    tga[12] = 0x00;
    tga[13] = 0x10;  // 4096 wide
    tga[14] = 0x00;
    tga[15] = 0x10;  // 4096 high
    ResetLargestDecodeAllocation();
    EXPECT_EQ(DecodeImage(tga.data(), tga.size(), 4, 4096, image), ImageDecodeResult::kUndecodable);
    EXPECT_LE(LargestDecodeAllocation(), 64u * 1024u);
  }
}

// A scan naming Huffman table 2, which no table segment defines: the decoder
// would decode with an uninitialised table and index far outside it. The file
// is refused before the decoder allocates its 256 x 256 component planes.
TEST(StbImageTest, JpegScanWithAnUndefinedHuffmanTableIsRefused) {
  std::vector<uint8_t> jpeg = EncodeJpeg(256, 256, 3, PatternPixels(256, 256, 3));
  DecodedImage image;
  ASSERT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 4096, image), ImageDecodeResult::kOk) << "intact it decodes";
  const size_t sos = JpegSegment(jpeg, 0xDA);
  ASSERT_NE(sos, 0u);
  jpeg[sos + 6] = 0x22;  // first component: DC table 2, AC table 2
  ResetLargestDecodeAllocation();
  EXPECT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 4096, image), ImageDecodeResult::kUndecodable);
  EXPECT_LT(LargestDecodeAllocation(), 256u * 256u);
}

// Moves the Huffman tables numbered 0 to number 2 and points the scan's
// components that used them there: the same image, decoded with tables 2.
void MoveJpegTablesZeroToTwo(std::vector<uint8_t>& jpeg) {
  const size_t dht = JpegSegment(jpeg, 0xC4);
  const size_t end = dht + 2 + ((static_cast<size_t>(jpeg[dht + 2]) << 8) | jpeg[dht + 3]);
  for (size_t p = dht + 4; p + 17 <= end;) {
    if ((jpeg[p] & 15) == 0) jpeg[p] = static_cast<uint8_t>(jpeg[p] | 2);
    size_t codes = 0;
    for (size_t k = 1; k <= 16; ++k) codes += jpeg[p + k];
    p += 17 + codes;
  }
  const size_t sos = JpegSegment(jpeg, 0xDA);
  for (size_t c = 0; c < jpeg[sos + 4]; ++c) {
    uint8_t& tables = jpeg[sos + 6 + 2 * c];
    if ((tables >> 4) == 0) tables = static_cast<uint8_t>(tables | 0x20);
    if ((tables & 15) == 0) tables = static_cast<uint8_t>(tables | 0x02);
  }
}

// A scan naming tables 2 that its file never defines, behind a stray byte
// between two segments (which the decoder skips), right after a file that did
// define tables 2: the table check walks past the stray byte, and the
// decoder's fresh state holds no table of the earlier file.
TEST(StbImageTest, JpegScanWithAnUndefinedHuffmanTableBehindAStrayByteIsRefused) {
  const std::vector<uint8_t> intact = EncodeJpeg(16, 16, 3, PatternPixels(16, 16, 3));
  std::vector<uint8_t> tablesTwo = intact;
  MoveJpegTablesZeroToTwo(tablesTwo);
  DecodedImage image;
  ASSERT_EQ(DecodeImage(tablesTwo.data(), tablesTwo.size(), 3, 4096, image), ImageDecodeResult::kOk)
      << "tables 2 decode like tables 0";

  std::vector<uint8_t> stray = intact;
  const size_t afterFirstSegment = 4 + ((static_cast<size_t>(stray[4]) << 8) | stray[5]);
  stray.insert(stray.begin() + static_cast<std::ptrdiff_t>(afterFirstSegment), 0x00);
  ASSERT_EQ(DecodeImage(stray.data(), stray.size(), 3, 4096, image), ImageDecodeResult::kOk)
      << "the decoder skips the stray byte";
  const size_t sos = JpegSegment(stray, 0xDA);
  ASSERT_NE(sos, 0u);
  stray[sos + 6] = 0x22;  // first component: DC table 2, AC table 2

  ASSERT_EQ(DecodeImage(tablesTwo.data(), tablesTwo.size(), 3, 4096, image), ImageDecodeResult::kOk);
  EXPECT_EQ(DecodeImage(stray.data(), stray.size(), 3, 4096, image), ImageDecodeResult::kUndecodable);
}

// A 4x4 PNG whose data chunk claims about 2 GB: the decoder would allocate
// that much before finding the file short.
TEST(StbImageTest, PngChunkLongerThanTheFileIsRefusedBeforeAllocating) {
  std::vector<uint8_t> png = EncodePng(4, 4, 4, PatternPixels(4, 4, 4));
  size_t idat = 0;
  for (size_t i = 8; i + 4 <= png.size(); ++i) {
    if (std::memcmp(png.data() + i, "IDAT", 4) == 0) {
      idat = i - 4;
      break;
    }
  }
  ASSERT_NE(idat, 0u);
  DecodedImage image;
  ASSERT_EQ(DecodeImage(png.data(), png.size(), 4, 4096, image), ImageDecodeResult::kOk) << "intact it decodes";
  const uint8_t claimed[4] = {0x7E, 0x00, 0x00, 0x9E};
  std::memcpy(png.data() + idat, claimed, 4);
  ResetLargestDecodeAllocation();
  EXPECT_EQ(DecodeImage(png.data(), png.size(), 4, 4096, image), ImageDecodeResult::kUndecodable);
  EXPECT_LE(LargestDecodeAllocation(), 64u * 1024u);
}

TEST(StbImageTest, TopDownBmpKeepsItsFirstStoredRowAtTheTop) {
  // The writer stores rows bottom-up; negating the height reads them top-down,
  // so the image comes out flipped.
  const std::vector<uint8_t> pixels = PatternPixels(8, 8, 3);
  const std::vector<uint8_t> bmp = BmpClaiming(8, -8);
  DecodedImage image;
  ASSERT_EQ(DecodeImage(bmp.data(), bmp.size(), 3, 4096, image), ImageDecodeResult::kOk);
  EXPECT_EQ(std::memcmp(image.pixels.data(), pixels.data() + 7 * 8 * 3, 8 * 3), 0) << "last row first";
}

}  // namespace
}  // namespace qx::client::graphics
