#include "tools/sample/SampleHealthBars.h"

#include <string>

#include "tests/support/GameFolderWriter.h"
#include "tests/support/MonsterModelFixtures.h"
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

}  // namespace

void WriteSampleHealthBars(const std::filesystem::path& root) {
  const std::string json = kSkinFile;
  test::WriteFileUnder(root, "Data/Engine/healthbar.json", std::vector<uint8_t>(json.begin(), json.end()));
  test::WriteFileUnder(root, test::WrappedTexturePath(std::string("Data/") + kSampleHealthBarPicture),
                       PalettePicture(kBarBands));
}

}  // namespace qx::sample
