/*
 * Pins exact inputs and outputs for three stateless helpers: which worlds count as wide-height,
 * which attribute bit marks a safe zone, and how far a floating helper raises its rider's ground
 * height.
 */
#include "world/WorldHeightHelpers.h"

#include <gtest/gtest.h>

namespace qx::world {
namespace {

TEST(WorldHeightHelpersTest, WideHeightWorlds) {
  for (int world : {42, 63, 66, 100, 101, 110, 111, 112, 122, 127, 133, 135, 136, 137}) {
    EXPECT_TRUE(IsWideHeightWorld(world, false)) << world;
  }
  for (int world : {0, 41, 81, 99, 102, 113, 121, 134, 138}) EXPECT_FALSE(IsWideHeightWorld(world, false)) << world;
  EXPECT_FALSE(IsWideHeightWorld(81, true));
  EXPECT_TRUE(IsWideHeightWorld(82, true));
  EXPECT_TRUE(IsWideHeightWorld(134, true));
  EXPECT_TRUE(IsWideHeightWorld(200, true));
}

TEST(WorldHeightHelpersTest, SafeZoneIsBitZero) {
  EXPECT_TRUE(IsSafeZoneAttribute(0x01));
  EXPECT_TRUE(IsSafeZoneAttribute(0x2005));
  EXPECT_FALSE(IsSafeZoneAttribute(0x2004));
}

TEST(WorldHeightHelpersTest, FloatingHelperLiftsItsRiderOutsideSafeZones) {
  EXPECT_FLOAT_EQ(GetCharacterGroundHeight({8, kFloatingHelperModel, 0, 100.0f}), 190.0f);
  EXPECT_FLOAT_EQ(GetCharacterGroundHeight({10, kFloatingHelperModel, 0, 100.0f}), 190.0f);
  // With the same helper and terrain height, world 9 adds 30 to 100, while worlds 8 and 10 add 90.
  // Attribute bit zero, another helper model or world -1 leaves the terrain height as it is.
  EXPECT_FLOAT_EQ(GetCharacterGroundHeight({9, kFloatingHelperModel, 0, 100.0f}), 130.0f);
  EXPECT_FLOAT_EQ(GetCharacterGroundHeight({8, kFloatingHelperModel, 1, 100.0f}), 100.0f);
  EXPECT_FLOAT_EQ(GetCharacterGroundHeight({8, 7962, 0, 100.0f}), 100.0f);
  EXPECT_FLOAT_EQ(GetCharacterGroundHeight({-1, kFloatingHelperModel, 0, 100.0f}), 100.0f);
}

}  // namespace
}  // namespace qx::world
