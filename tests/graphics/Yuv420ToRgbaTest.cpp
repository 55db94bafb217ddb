/*
 * Checks the conversion of YUV 4:2:0 pictures, with luma, Cb and Cr in separate buffers of their
 * own pitch, to tightly packed RGBA. Known colours first fix the arithmetic on single pixels. A 1
 * x 1 conversion then serves as the reference for larger pictures, which shows both wrong sample
 * addressing and wide rows that compute differently.
 */
#include "graphics/Yuv420ToRgba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

struct YuvColourCase {
  std::string name;
  uint8_t y;
  uint8_t u;
  uint8_t v;
  std::array<uint8_t, 4> rgba;
};

class YuvColourTest : public ::testing::TestWithParam<YuvColourCase> {};

TEST_P(YuvColourTest, ConvertsLimitedRangeBt601) {
  const YuvColourCase& c = GetParam();
  std::array<uint8_t, 4> out{};
  ConvertYuv420ToRgba(&c.y, 1, &c.u, 1, &c.v, 1, 1, 1, out.data());
  EXPECT_EQ(out, c.rgba);
}

// Limited range puts black at luma 16 and white at 235, with chroma neutral at 128. MidGrey is
// (126 - 16) * 255 / 219, about 128.1, so 128; luma 255 would come to about 278 and is held at
// 255.
INSTANTIATE_TEST_SUITE_P(Colours, YuvColourTest,
                         ::testing::ValuesIn(std::vector<YuvColourCase>{
                             {"NominalWhite", 235, 128, 128, {255, 255, 255, 255}},
                             {"NominalBlack", 16, 128, 128, {0, 0, 0, 255}},
                             {"LumaBelowSixteenIsBlack", 0, 128, 128, {0, 0, 0, 255}},
                             {"LumaAboveNominalClampsAt255", 255, 128, 128, {255, 255, 255, 255}},
                             {"MidGrey", 126, 128, 128, {128, 128, 128, 255}},
                             {"PureRed", 81, 90, 240, {255, 0, 0, 255}},
                             {"PureBlueClampsGreenAtZero", 41, 240, 110, {0, 0, 255, 255}},
                         }),
                         qx::test::CaseName());

// The chroma is off neutral on purpose. With neutral chroma a luma below 16 ends at black anyway
// through the final clamp; here red stays well above 0, so the test passes only if luma is raised
// to 16 before chroma is added.
TEST(YuvLumaFloorTest, EveryLumaUpToSixteenGivesTheSameColour) {
  const uint8_t u = 100;
  const uint8_t v = 170;
  std::array<uint8_t, 4> at16{};
  const uint8_t sixteen = 16;
  ConvertYuv420ToRgba(&sixteen, 1, &u, 1, &v, 1, 1, 1, at16.data());
  for (int y = 0; y <= 16; ++y) {
    const auto luma = static_cast<uint8_t>(y);
    std::array<uint8_t, 4> out{};
    ConvertYuv420ToRgba(&luma, 1, &u, 1, &v, 1, 1, 1, out.data());
    EXPECT_EQ(out, at16) << "luma " << y;
  }
}

TEST(YuvChromaLayoutTest, EachChromaSampleCoversATwoByTwoBlockAndPitchesAreHonoured) {
  // 3 x 3 luma; 2 x 2 chroma with padded rows. A distinct Cb per chroma
  // sample shows which one each pixel read.
  const std::vector<uint8_t> luma = {100, 100, 100, 0, 100, 100, 100, 0, 100, 100, 100, 0};
  const std::vector<uint8_t> cb = {60, 100, 9, 140, 180, 9};
  const std::vector<uint8_t> cr = {128, 128, 9, 128, 128, 9};
  std::vector<uint8_t> out(3 * 3 * 4, 0);
  ConvertYuv420ToRgba(luma.data(), 4, cb.data(), 3, cr.data(), 3, 3, 3, out.data());

  // Blue depends only on luma and Cb, so with luma fixed it identifies the Cb sample. The four
  // samples 60, 100, 140 and 180 give clearly different blues, the first clamped at 0.
  auto blueOf = [](uint8_t u) {
    const uint8_t y = 100;
    const uint8_t v = 128;
    std::array<uint8_t, 4> px{};
    ConvertYuv420ToRgba(&y, 1, &u, 1, &v, 1, 1, 1, px.data());
    return px[2];
  };
  // Pixel (i, j) reads chroma (i / 2, j / 2), so the third row and column, which have no partner,
  // still get samples of their own. The padding value 9 must not turn up.
  const uint8_t expectedCb[3][3] = {{60, 60, 100}, {60, 60, 100}, {140, 140, 180}};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(out[static_cast<size_t>((i * 3 + j) * 4 + 2)], blueOf(expectedCb[i][j])) << "row " << i << " col " << j;
    }
  }
}


// A single pixel is always converted on its own; wider rows go eight pixels
// at a time where the processor allows. Both must give the same bytes.
std::array<uint8_t, 4> OnePixel(uint8_t y, uint8_t u, uint8_t v) {
  std::array<uint8_t, 4> px{};
  ConvertYuv420ToRgba(&y, 1, &u, 1, &v, 1, 1, 1, px.data());
  return px;
}

TEST(YuvRowTest, EveryLumaAndChromaGivesInAWideRowWhatItGivesAlone) {
  // Each row holds all 256 luma values under one chroma pair (both rows of the
  // 2 x 2 blocks read the same chroma row).
  std::vector<uint8_t> luma(256);
  for (int y = 0; y < 256; ++y) luma[static_cast<size_t>(y)] = static_cast<uint8_t>(y);
  std::vector<uint8_t> cb(128);
  std::vector<uint8_t> cr(128);
  std::vector<uint8_t> out(256 * 4);
  std::array<std::array<uint8_t, 4>, 256> alone{};
  int mismatches = 0;
  // The limit of five keeps a broken conversion from flooding the log. It is tested between rows,
  // so the row that reaches it is still reported to its end.
  for (int u = 0; u < 256 && mismatches < 5; ++u) {
    for (int v = 0; v < 256 && mismatches < 5; ++v) {
      std::fill(cb.begin(), cb.end(), static_cast<uint8_t>(u));
      std::fill(cr.begin(), cr.end(), static_cast<uint8_t>(v));
      ConvertYuv420ToRgba(luma.data(), 256, cb.data(), 128, cr.data(), 128, 256, 1, out.data());
      for (int y = 0; y < 256; ++y) {
        alone[static_cast<size_t>(y)] = OnePixel(static_cast<uint8_t>(y), static_cast<uint8_t>(u), static_cast<uint8_t>(v));
        const std::array<uint8_t, 4> wide = {out[static_cast<size_t>(4 * y)], out[static_cast<size_t>(4 * y + 1)],
                                             out[static_cast<size_t>(4 * y + 2)], out[static_cast<size_t>(4 * y + 3)]};
        if (wide != alone[static_cast<size_t>(y)]) {
          ADD_FAILURE() << "y " << y << " u " << u << " v " << v;
          ++mismatches;
        }
      }
    }
  }
}

TEST(YuvRowTest, RowsOfAnyWidthReadTheirOwnChromaAndPitches) {
  // Widths around the eight-pixel steps, odd heights, padded pitches, and
  // chroma that differs per sample.
  uint32_t seed = 20261217u;
  // The unsigned arithmetic wraps at 32 bits, so a fixed seed gives the same bytes on every run.
  // The top byte is taken because the low bits of such a generator repeat after short periods.
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<uint8_t>(seed >> 24);
  };
  for (int width : {2, 7, 8, 9, 15, 16, 17, 31, 33}) {
    const int height = 5;
    const int lumaPitch = width + 3;
    // Rounded up so that an odd last column has its chroma: width 7 needs 4 samples.
    const int chromaWidth = (width + 1) / 2;
    const int chromaPitch = chromaWidth + 2;
    std::vector<uint8_t> luma(static_cast<size_t>(lumaPitch * height));
    // Three chroma rows serve the five luma rows, (5 + 1) / 2; this number must follow height if
    // that changes.
    std::vector<uint8_t> cb(static_cast<size_t>(chromaPitch * 3));
    std::vector<uint8_t> cr(cb.size());
    // Padding is filled with these bytes too, so a read past the row's end is likely to show as a
    // wrong colour.
    for (uint8_t& b : luma) b = next();
    for (size_t k = 0; k < cb.size(); ++k) {
      cb[k] = next();
      cr[k] = next();
    }
    std::vector<uint8_t> out(static_cast<size_t>(width * height * 4), 0);
    ConvertYuv420ToRgba(luma.data(), lumaPitch, cb.data(), chromaPitch, cr.data(), chromaPitch, width, height,
                        out.data());
    for (int i = 0; i < height; ++i) {
      for (int j = 0; j < width; ++j) {
        // For width 7 the chroma pitch is 6, so row 3, column 6 reads 1 * 6 + 3 = 9, the last real
        // sample of the second chroma row.
        const size_t chroma = static_cast<size_t>((i / 2) * chromaPitch + j / 2);
        const std::array<uint8_t, 4> expected =
            OnePixel(luma[static_cast<size_t>(i * lumaPitch + j)], cb[chroma], cr[chroma]);
        // Output rows have no padding, so the step here is width, not lumaPitch.
        const size_t at = static_cast<size_t>((i * width + j) * 4);
        const std::array<uint8_t, 4> got = {out[at], out[at + 1], out[at + 2], out[at + 3]};
        EXPECT_EQ(got, expected) << "width " << width << " row " << i << " col " << j;
      }
    }
  }
}

}  // namespace
}  // namespace qx::client::graphics
