#include "tools/sample/SampleHealthBars.h"

#include <cmath>
#include <string>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tools/sample/SampleFigures.h"

namespace qx::sample {

namespace {

// Bands of the picture, 16 rows each: the dark plate, the hero's life, the
// trailing segment and the shield.
constexpr Palette kBarBands = {{{18, 16, 22}, {70, 205, 90}, {240, 160, 90}, {80, 150, 245}}};

// The bar hangs 80 pixels wide above the anchor: a plate, the trailing
// segment, the life and a thin shield line under it.
constexpr const char* kSkinFile = R"({
  "elements": {
    "plate":  {"texture": "Interface\\HealthBar\\bars.jpg", "src": [2, 2, 60, 12]},
    "life":   {"texture": "Interface\\HealthBar\\bars.jpg", "src": [2, 18, 60, 12]},
    "before": {"texture": "Interface\\HealthBar\\bars.jpg", "src": [2, 34, 60, 12]},
    "shield": {"texture": "Interface\\HealthBar\\bars.jpg", "src": [2, 50, 60, 12]}
  },
  "player": {
    "life": [
      {"element": "plate", "layout": [-41, -1, 82, 11]},
      {"element": "before", "layout": [-40, 0, 80, 6], "source": "@before-life"},
      {"element": "life", "layout": [-40, 0, 80, 6], "source": "@life", "skins": {"Party": "life"}}
    ],
    "shield": [
      {"element": "shield", "layout": [-40, 7, 80, 2], "source": "@shield"}
    ]
  }
}
)";

// The blood screen: clear in the middle, red towards the edges.
std::vector<uint8_t> HitPicturePixels(int side) {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(side) * side * 4);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float dx = (x + 0.5f) / side * 2 - 1, dy = (y + 0.5f) / side * 2 - 1;
      const float edge = std::fmin(1.0f, std::fmax(0.0f, (std::sqrt(dx * dx + dy * dy) - 0.45f) / 0.6f));
      const uint8_t px[4] = {170, 8, 12, static_cast<uint8_t>(edge * 210)};
      pixels.insert(pixels.end(), px, px + 4);
    }
  }
  return pixels;
}

}  // namespace

void WriteSampleHealthBars(const std::filesystem::path& root) {
  const std::string json = kSkinFile;
  test::WriteTextUnder(root, "Data/Engine/healthbar.json", json);
  test::WriteFileUnder(root, test::WrappedTexturePath(std::string("Data/") + kSampleHealthBarPicture),
                       PalettePicture(kBarBands));
  test::WriteFileUnder(root, "Data/Engine/HUD/lol_ingame_hit.OZT",
                       test::WrapImage(test::EncodeTga(128, 128, 4, HitPicturePixels(128), true), test::kOztPrefix));
}

}  // namespace qx::sample
