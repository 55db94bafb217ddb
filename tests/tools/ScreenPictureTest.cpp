// The road harness's screen pictures: the share of a picture away from its
// most common colour, which every captured step checks (a blank screen is
// not a step), held against a plain count of every seventh pixel's colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/support/XDisplayDriver.h"

namespace qx::test {
namespace screen_picture_test {

ScreenPicture Filled(int width, int height, uint32_t rgb) {
  ScreenPicture picture;
  picture.width = width;
  picture.height = height;
  for (int i = 0; i < width * height; ++i)
    picture.rgba.insert(picture.rgba.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
  return picture;
}

void Put(ScreenPicture& picture, int x, int y, uint32_t rgb) {
  uint8_t* p = &picture.rgba[(size_t(y) * size_t(picture.width) + size_t(x)) * 4];
  p[0] = uint8_t(rgb >> 16), p[1] = uint8_t(rgb >> 8), p[2] = uint8_t(rgb);
}

// The share as a reading of its definition: the colours of every seventh
// pixel counted in colour order, the first of the most counted taken.
double PlainShare(const ScreenPicture& picture, int tolerance) {
  if (picture.Empty()) return 0.0;
  std::map<uint32_t, size_t> counts;
  const size_t pixels = picture.rgba.size() / 4;
  for (size_t i = 0; i < pixels; i += 7) {
    const uint8_t* p = &picture.rgba[i * 4];
    ++counts[uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]];
  }
  const uint32_t common = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                          })->first;
  size_t other = 0;
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = &picture.rgba[i * 4];
    bool near = true;
    for (int c = 0; c < 3; ++c)
      near = near && std::abs(int(p[c]) - int((common >> (16 - 8 * c)) & 0xFF)) <= tolerance;
    other += near ? 0 : 1;
  }
  return double(other) / double(pixels);
}

TEST(ScreenPictureTest, TheShareAwayFromTheMostCommonColourIsThePlainCountsShare) {
  struct Case {
    std::string what;
    ScreenPicture picture;
    int tolerance;
    double share;  // < 0: only against the plain count
  };
  std::vector<Case> cases;
  cases.push_back({"one colour", Filled(64, 48, 0x203040), 8, 0.0});
  cases.push_back({"empty", ScreenPicture{}, 8, 0.0});
  // A window of noise on the bare black root, as a road's screen shows it.
  ScreenPicture screen = Filled(320, 256, 0x000000);
  uint32_t seed = 12345;
  for (int y = 40; y < 190; ++y)
    for (int x = 60; x < 260; ++x) {
      seed = seed * 1103515245u + 12345u;
      Put(screen, x, y, (seed >> 8) & 0xFFFFFF);
    }
  cases.push_back({"noise window on black", screen, 8, -1.0});
  cases.push_back({"noise window, wide tolerance", screen, 40, -1.0});
  // Two colours in runs counted as often (the sampled pixels alternate
  // between them run by run): the lower colour is the background.
  ScreenPicture tie = Filled(14, 2, 0x00FF00);
  for (int x = 0; x < 14; ++x) Put(tie, x, 1, 0x0000FF);
  cases.push_back({"a tie goes to the lower colour", tie, 8, 0.5});
  // Mostly one colour in many short runs broken by another.
  ScreenPicture stripes = Filled(70, 30, 0x808080);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 70; x += 3) Put(stripes, x, y, 0x101010);
  cases.push_back({"stripes", stripes, 8, -1.0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(c.picture.NonBackgroundShare(c.tolerance), PlainShare(c.picture, c.tolerance));
    if (c.share >= 0.0) {
      EXPECT_DOUBLE_EQ(c.picture.NonBackgroundShare(c.tolerance), c.share);
    }
  }
}

}  // namespace screen_picture_test
}  // namespace qx::test
