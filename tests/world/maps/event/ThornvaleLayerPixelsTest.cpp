// Thornvale's drifting layer drawn through the front-pass chain and read
// back: in worlds 57, 58 and 65 both layers are added over the whole screen
// in the layer's colour; another world keeps its screen.
#include <gtest/gtest.h>

#include <array>

#include "tests/world/maps/FrontPassPixelScene.h"
#include "world/maps/MapManager.h"

namespace qx::world {
namespace {

using ThornvaleLayerPixelsTest = testing::FrontPassPixelScene;

TEST_F(ThornvaleLayerPixelsTest, BothLayersAreAddedOverTheScreenInItsWorlds) {
  for (int world : {57, 58, 65}) {
    SCOPED_TRACE(world);
    GetMapManager().WorldActive = world;
    // Grey plus 0.4 × 200 red and 0.4 × 100 green.
    for (const std::array<int, 4>& pixel : Draw()) EXPECT_TRUE(test::PixelNear(pixel, 120, 80, kGrey, 10));
  }
  GetMapManager().WorldActive = 66;
  for (const std::array<int, 4>& pixel : Draw()) EXPECT_TRUE(test::PixelNear(pixel, kGrey, kGrey, kGrey, 8));
}

}  // namespace
}  // namespace qx::world
