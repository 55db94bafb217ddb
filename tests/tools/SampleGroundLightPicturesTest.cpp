// The sample folder's pictures of the lights laid on the ground or rising
// from it (the walk marker's turning rings, the chosen character's rings and
// the light and the sparks round it in the character scene) are glows on black: drawn
// additively, each lights a ring or a soft spot and never the square it is
// laid on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/StbImage.h"
#include "tests/support/TempGameFolder.h"
#include "tools/sample/SampleRingPictures.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {
namespace {

TEST(SampleGroundLightPictures, EachIsAGlowOnBlack) {
  TempGameFolder folder;
  sample::WriteSampleRingPictures(folder.Path());
  for (const char* file : {"Effect/empact01", "Skill/gmmzine", "Logo/chasellight", "Effect/Impack03", "Effect/cursorpin01",
                           "Effect/cursorpin02"}) {
    const std::string relative = std::string("Data/") + file + ".OZJ";
    ASSERT_TRUE(folder.Exists(relative)) << relative << " is not written: the start-up set's placeholder stays";
    const std::vector<uint8_t> wrapped = folder.ReadFile(relative);
    client::graphics::DecodedImage image;
    ASSERT_EQ(client::graphics::DecodeImage(wrapped.data() + kOzjPrefix, wrapped.size() - kOzjPrefix, 3, 4096, image),
              client::graphics::ImageDecodeResult::kOk)
        << relative;
    ASSERT_GE(image.width, 32) << relative;
    const auto brightness = [&](int x, int y) {
      const uint8_t* c = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 3];
      return static_cast<int>(std::max({c[0], c[1], c[2]}));
    };
    int brightest = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) brightest = std::max(brightest, brightness(x, y));
    EXPECT_GT(brightest, 120) << relative << " lights nothing";
    const int w = image.width - 1, h = image.height - 1;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {w, 0}, {0, h}, {w, h}, {w / 2, 0}, {0, h / 2}})
      EXPECT_LT(brightness(x, y), 12) << relative << " at " << x << "," << y << ": the square it is laid on shows";
  }
}

}  // namespace
}  // namespace qx::test
