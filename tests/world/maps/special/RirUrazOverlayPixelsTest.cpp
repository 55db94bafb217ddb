// The fortress's drifting cloud overlay drawn through OpenGL and read back:
// a frame on which the overlay object asked for it shows both layers over
// the whole screen, the next frame shows nothing until it asks again.
#include <gtest/gtest.h>

#include <array>

#include "assets/ModelManager.h"
#include "tests/world/maps/FrontPassPixelScene.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/special/RirUrazModule.h"

namespace qx::world {
namespace riruraz_overlay_pixels_test {

class RirUrazOverlayPixelsTest : public testing::FrontPassPixelScene {
 protected:
  void SetUp() override {
    FrontPassPixelScene::SetUp();
    GetMapManager().WorldActive = kRirUrazWorld;
    SetRirUrazWeather(0);
  }
  void TearDown() override {
    SetRirUrazWeather(1);
    FrontPassPixelScene::TearDown();
  }
};

TEST_F(RirUrazOverlayPixelsTest, TheOverlayCoversTheScreenOnTheFramesItsObjectAskedFor) {
  OBJECT asker;
  asker.Type = 73;
  ASSERT_TRUE(ChainRenderObjectMesh(asker, *assets::GetModel(73), 0));
  // The far layer lays 0.4 × 200 red over the grey; the near one adds its green.
  for (const std::array<int, 4>& pixel : Draw()) EXPECT_TRUE(test::PixelNear(pixel, 80, 100, 0, 10));
  for (const std::array<int, 4>& pixel : Draw()) EXPECT_TRUE(test::PixelNear(pixel, kGrey, kGrey, kGrey, 8));

  // A cloudy sky: the object asks for nothing.
  SetRirUrazWeather(2);
  ChainRenderObjectMesh(asker, *assets::GetModel(73), 0);
  for (const std::array<int, 4>& pixel : Draw()) EXPECT_TRUE(test::PixelNear(pixel, kGrey, kGrey, kGrey, 8));
}

}  // namespace riruraz_overlay_pixels_test
}  // namespace qx::world
