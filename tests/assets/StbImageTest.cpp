/*
 * Encodes small pattern images in memory, decodes them and checks the result code together with
 * the image left behind. The cases cover component conversion, the size limit, undecodable input
 * and JPEG files whose markers have been altered by hand.
 */
#include "assets/StbImage.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/WrappedImageWriter.h"

namespace qx::assets {
namespace {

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
  // The source has four bytes a texel and the result three, so the same channel moves from 1 * 4 +
  // 1 = 5 to 1 * 3 + 1 = 4. PNG is lossless, which allows an exact comparison.
  EXPECT_EQ(image.pixels[4], PatternPixels(3, 2, 4)[5]);  // texel 1, channel 1
}

TEST(StbImageTest, RefusesImagesAboveTheLimitAndLeavesTheImageEmpty) {
  const std::vector<uint8_t> jpeg = EncodeJpeg(17, 1, 3, PatternPixels(17, 1, 3));
  DecodedImage image;
  // A stale width shows that a refusal resets the image. The limit is inclusive: 17 texels fail
  // against 16 and pass against 17.
  image.width = 9;
  EXPECT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 16, image), ImageDecodeResult::kTooLarge);
  EXPECT_EQ(image.width, 0);
  EXPECT_TRUE(image.pixels.empty());
  EXPECT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 17, image), ImageDecodeResult::kOk);
}

TEST(StbImageTest, GarbageAndEmptyInputAreUndecodable) {
  const std::vector<uint8_t> junk = {0xFF, 0xD8, 0xFF, 0x00, 1, 2};
  DecodedImage image;
  EXPECT_EQ(DecodeImage(junk.data(), junk.size(), 4, 4096, image), ImageDecodeResult::kUndecodable);
  EXPECT_EQ(DecodeImage(nullptr, 0, 4, 4096, image), ImageDecodeResult::kUndecodable);
  EXPECT_EQ(DecodeImage(junk.data(), 0, 4, 4096, image), ImageDecodeResult::kUndecodable);
}

// More than 256 codes in one table would make the decoder write past its
// table arrays (seen under AddressSanitizer); such a file is refused first.
TEST(StbImageTest, AJpegHuffmanTableOfMoreThan256CodesIsRefused) {
  std::vector<uint8_t> jpeg = EncodeJpeg(8, 8, 3, PatternPixels(8, 8, 3));
  size_t dht = 0;
  for (size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC4) {
      dht = i;
      break;
    }
  }
  // Zero means no table marker was found, as a JPEG begins with a different marker.
  ASSERT_NE(dht, 0u);
  // The 16 counts, one per code length, follow two marker bytes, two length bytes and one table
  // id, hence the 5.
  for (size_t k = 0; k < 16; ++k) jpeg[dht + 5 + k] = 0x20;  // 512 codes
  DecodedImage image;
  EXPECT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 4096, image), ImageDecodeResult::kUndecodable);
  // The decoder also takes the file behind 0xFF fill bytes.
  jpeg.insert(jpeg.begin(), 3, 0xFF);
  EXPECT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 4096, image), ImageDecodeResult::kUndecodable);
}

// Counterpart to the refusal above: fill bytes alone must not get a sound file rejected.
TEST(StbImageTest, AJpegBehindFillBytesStillDecodes) {
  std::vector<uint8_t> jpeg = EncodeJpeg(8, 8, 3, PatternPixels(8, 8, 3));
  jpeg.insert(jpeg.begin(), 2, 0xFF);
  DecodedImage image;
  EXPECT_EQ(DecodeImage(jpeg.data(), jpeg.size(), 3, 4096, image), ImageDecodeResult::kOk);
  EXPECT_EQ(image.width, 8);
}

}  // namespace
}  // namespace qx::assets
