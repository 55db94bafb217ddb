// The screen layers of the lake and dust maps drawn through OpenGL and read
// back: a hero standing on a fog or dust cell sees them over the whole
// screen, a hero elsewhere sees nothing of them.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/world/maps/FrontPassPixelScene.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/NixiesLakeMap.h"
#include "world/maps/ZoneZorathMap.h"

namespace qx::world {
namespace custom_map_screen_layers_test {

constexpr int kCellX = 10;
constexpr int kCellY = 12;

class CustomMapScreenLayersPixelsTest : public testing::FrontPassPixelScene {
 protected:
  // The fine dust: green 200, no alpha channel; the dust layer: opaque red.
  CustomMapScreenLayersPixelsTest() : FrontPassPixelScene(200) {}
  void SetUp() override {
    FrontPassPixelScene::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    savedHero_ = Hero;
    hero_.Object.Position[0] = kCellX * 100.0f + 50.0f;
    hero_.Object.Position[1] = kCellY * 100.0f + 50.0f;
    Hero = &hero_;
    client::WorldTimeMs = 123456.0;
  }
  void TearDown() override {
    if (context_ && context_->Ready()) {
      HeroCell() = 0;
      Hero = savedHero_;
    }
    FrontPassPixelScene::TearDown();
  }
  // The map's own front pass over a grey screen.
  std::array<std::array<int, 4>, 2> Draw(BaseMap& map) {
    return DrawWith([&] { map.RenderFrontPass(); });
  }

  static uint16_t& HeroCell() {
    return Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(kCellX, kCellY))];
  }

  CHARACTER hero_;
  CHARACTER* savedHero_ = nullptr;
};

TEST_F(CustomMapScreenLayersPixelsTest, TheLayersCoverTheScreenOnlyWhileTheHeroStandsInTheirZone) {
  CGMNixiesLake lake;
  CGMZoneZorath dust;
  // The smoke adds 0.4 × 200 green; the dust layer lays 0.4 × 200 red over
  // the grey and the fine dust adds its green on top.
  const std::array<int, 3> kGreyPixel = {kGrey, kGrey, kGrey};
  const std::array<int, 3> kSmoke = {kGrey, kGrey + 80, kGrey};
  const std::array<int, 3> kDust = {80, 80, 0};
  const struct {
    const char* name;
    BaseMap* map;
    uint16_t bits;
    std::array<int, 3> seen;
  } kCases[] = {
      {"lake, dust cell", &lake, 0x1000, kSmoke},   {"lake, fog cell", &lake, 0x0800, kSmoke},
      {"lake, plain cell", &lake, 0x0004, kGreyPixel}, {"dust, dust cell", &dust, 0x1000, kDust},
      {"dust, fog cell", &dust, 0x0800, kGreyPixel}, {"dust, plain cell", &dust, 0, kGreyPixel},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HeroCell() = c.bits;
    for (const std::array<int, 4>& pixel : Draw(*c.map))
      EXPECT_TRUE(test::PixelNear(pixel, c.seen[0], c.seen[1], c.seen[2], 8));
  }
  // The hero elsewhere: nothing.
  HeroCell() = 0x1000;
  hero_.Object.Position[0] += 300.0f;
  for (const std::array<int, 4>& pixel : Draw(dust)) EXPECT_TRUE(test::PixelNear(pixel, kGrey, kGrey, kGrey, 8));
}

// Laid out on an interface wider than 640 units (800 × 600 on this window),
// the layer still reaches the window's far corner: it spans the whole
// window, not the 640 × 480 units of the classic screen.
TEST_F(CustomMapScreenLayersPixelsTest, UnderAWiderInterfaceTheSmokeStillReachesTheFarCorner) {
  client::UiScaleX = kWidth / 800.0f;
  client::UiScaleY = kHeight / 600.0f;
  HeroCell() = 0x0800;
  CGMNixiesLake lake;
  Draw(lake);
  // Read-back rows run from the bottom: the window's bottom right.
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(kWidth - 2, 1), kGrey, kGrey + 80, kGrey, 8));
}

TEST_F(CustomMapScreenLayersPixelsTest, TheLakeSmokeScrollsAcrossItsTextureWithTheWorldClock) {
  // Green texels on the left half, blue on the right: the layer shows the
  // left at first and the right seven seconds later.
  std::vector<uint8_t> halves;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const uint8_t left = x < 2 ? 200 : 0;
      halves.insert(halves.end(), {0, left, static_cast<uint8_t>(200 - left), 255});
    }
  ASSERT_TRUE(test::LoadTestTexture(folder_, 32044, 4, 4, 4, halves));
  HeroCell() = 0x0800;
  CGMNixiesLake lake;
  client::WorldTimeMs = 0.0;
  for (const std::array<int, 4>& pixel : Draw(lake)) EXPECT_TRUE(test::PixelNear(pixel, kGrey, kGrey + 80, kGrey, 8));
  client::WorldTimeMs = 7000.0;
  // Blue takes 0.45 of the layer colour.
  for (const std::array<int, 4>& pixel : Draw(lake)) EXPECT_TRUE(test::PixelNear(pixel, kGrey, kGrey, kGrey + 90, 8));
}

}  // namespace custom_map_screen_layers_test
}  // namespace qx::world
