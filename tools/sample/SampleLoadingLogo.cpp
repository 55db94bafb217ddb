/*
 * Draws a small logo pixel by pixel and writes it into a game folder together with the JSON that
 * places it on the loading screen. The JSON is a fixed string, while the picture is computed on
 * each call and then encoded as TGA and wrapped. The two outputs are tied together by the texture
 * path in the JSON, so the folder and file stem have to change in both places.
 */
#include "tools/sample/SampleLoadingLogo.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

namespace {

// The raw string keeps both backslashes of each pair, and JSON parsing turns each pair into one,
// so the path reads Interface\Loading\logo.tga. The picture itself is written as logo.OZT under
// Data/Interface/Loading.
constexpr const char* kLoadingFile = R"({
  "enable": true,
  "logo": {"texture": "Interface\\Loading\\logo.tga", "center_y": 0.44, "height": 0.4},
  "bar": {"y": 0.84, "size": [480, 10]},
  "resolution": [1024, 768]
}
)";

// A gold ring around a blue diamond on a clear ground: the logo's pixels.
std::vector<uint8_t> LogoPixels() {
  std::vector<uint8_t> pixels;
  pixels.reserve(kSampleLogoWidth * kSampleLogoHeight * 4);
  const float cx = kSampleLogoWidth / 2.0f, cy = kSampleLogoHeight / 2.0f;
  for (int y = 0; y < kSampleLogoHeight; ++y) {
    for (int x = 0; x < kSampleLogoWidth; ++x) {
      // Both axes are divided by half the height so that the ring stays round on a 2:1 picture.
      // With 256 x 128, dx runs from about -1.99 to 1.99 and dy from about -0.99 to 0.99; the 0.5
      // samples the pixel's middle.
      const float dx = (x + 0.5f - cx) / cy, dy = (y + 0.5f - cy) / cy;
      const float r = std::sqrt(dx * dx + dy * dy);
      // The ring lies roughly 50 to 61 pixels from the centre. The diamond reaches at most 0.6 and
      // the wings start beyond 1.0, so the three shapes never overlap and the order of the tests
      // below does not matter.
      const bool ring = r > 0.78f && r < 0.95f;
      const bool diamond = std::fabs(dx) + std::fabs(dy) < 0.6f;
      const bool wings = std::fabs(dy) < 0.12f && std::fabs(dx) > 1.0f && std::fabs(dx) < 1.9f;
      // A pixel outside the shapes keeps alpha 0, which leaves the ground clear.
      uint8_t px[4] = {0, 0, 0, 0};
      if (ring || wings) {
        px[0] = 232, px[1] = 186, px[2] = 84, px[3] = 255;
      } else if (diamond) {
        px[0] = 70, px[1] = 130, px[2] = 235, px[3] = 255;
      }
      pixels.insert(pixels.end(), px, px + 4);
    }
  }
  return pixels;
}

}  // namespace

void WriteSampleLoadingLogo(const std::filesystem::path& root) {
  const std::string json = kLoadingFile;
  test::WriteTextUnder(root, "Data/Engine/loading.json", json);
  // The encoder gets the same width, height and 4 channels that the pixel loop used: 256 * 128 * 4
  // = 131072 bytes.
  test::WriteFileUnder(root, "Data/Interface/Loading/logo.OZT",
                       test::WrapImage(test::EncodeTga(kSampleLogoWidth, kSampleLogoHeight, 4, LogoPixels(), true),
                                       test::kOztPrefix));
}

}  // namespace qx::sample
