#include "graphics/Yuv420ToRgba.h"

#include <gtest/gtest.h>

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

  auto blueOf = [](uint8_t u) {
    const uint8_t y = 100;
    const uint8_t v = 128;
    std::array<uint8_t, 4> px{};
    ConvertYuv420ToRgba(&y, 1, &u, 1, &v, 1, 1, 1, px.data());
    return px[2];
  };
  const uint8_t expectedCb[3][3] = {{60, 60, 100}, {60, 60, 100}, {140, 140, 180}};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(out[static_cast<size_t>((i * 3 + j) * 4 + 2)], blueOf(expectedCb[i][j])) << "row " << i << " col " << j;
    }
  }
}

}  // namespace
}  // namespace qx::client::graphics
