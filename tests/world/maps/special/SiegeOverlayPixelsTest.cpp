// The siege battle's smoke overlay drawn through OpenGL and read back: both
// layers cover the whole screen while a battle runs in the siege world, and
// nothing is drawn after it or elsewhere.
#include <gtest/gtest.h>

#include "tests/world/maps/FrontPassPixelScene.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::world {
namespace {

class SiegeOverlayPixelsTest : public testing::FrontPassPixelScene {
 protected:
  void SetUp() override {
    FrontPassPixelScene::SetUp();
    ResetSiegeState();
    GetMapManager().WorldActive = 30;
  }
  void TearDown() override {
    ResetSiegeState();
    FrontPassPixelScene::TearDown();
  }
};

TEST_F(SiegeOverlayPixelsTest, TheSmokeCoversTheScreenOnlyDuringABattle) {
  EXPECT_TRUE(AllNear(kGrey, kGrey, kGrey, 8));
  SetSiegeBattleState(true);
  // The smoke lays 0.3 x 200 red over the grey; the cloud adds 0.3 x 100 green.
  EXPECT_TRUE(AllNear(60, 30, 0, 10));
  GetMapManager().WorldActive = 31;
  EXPECT_TRUE(AllNear(kGrey, kGrey, kGrey, 8)) << "only in the siege world";
  GetMapManager().WorldActive = 30;
  SetSiegeBattleState(false);
  EXPECT_TRUE(AllNear(kGrey, kGrey, kGrey, 8));
}

}  // namespace
}  // namespace qx::world
