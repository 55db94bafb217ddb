/*
 * Checks the services through which character code reaches the world: spark bursts, the report of
 * the standing cell, ground attributes and cloth queries. Bursts are captured by a recording
 * spawner and compared with a table. The cell sender and the terrain grid are shared state, so
 * their tests set them up first and clear them again at the end.
 */
#include "world/character/WorldCharacterServices.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/RecordingEffectSpawner.h"
#include "world/TerrainGrid.h"

namespace qx::world {
namespace world_character_services_test {

using test::SpawnRecord;

TEST(WorldCharacterServicesTest, SparkBurstsFollowTheirKindAboveThePoint) {
  struct Case {
    int kind;
    int flag;
    int sparks;
    float light;  // red channel of the sparks
    int subType;
    int flash;    // 0 none
    float flashScale;
  };
  // A flash needs both a type in the row and a nonzero flag. Kind 5 gives a flash without sparks,
  // kinds 1 and 6 sparks without a flash.
  const Case cases[] = {
      {0, 1, 12, 1.0f, 2, 32095, 1.0f},
      {1, 0, 12, 1.0f, 2, 0, 0.0f},
      {2, 1, 12, 0.7f, 8, 32358, 1.0f},
      {4, 1, 5, 1.0f, 8, 32358, 0.5f},
      {5, 1, 0, 0.0f, 0, 32358, 1.0f},
      {6, 0, 12, 0.3f, 10, 0, 0.0f},
  };
  WorldCharacterFrameServices services;
  const float point[3] = {100.0f, 200.0f, 30.0f};
  for (const Case& c : cases) {
    // The burst is not handed a spawner, so the recorder must exist before the call. A new one per
    // row starts with no records.
    test::RecordingEffectSpawner spawner;
    services.SpawnSparkBurst(point, c.kind, c.flag);
    int sparks = 0;
    int flashes = 0;
    for (const SpawnRecord& r : spawner.records) {
      ASSERT_EQ(r.what, SpawnRecord::kParticle) << "kind " << c.kind;
      EXPECT_FLOAT_EQ(r.position[2], 110.0f) << "80 units above the point";
      if (r.type == 32048) {
        ++sparks;
        EXPECT_FLOAT_EQ(r.light[0], c.light) << "kind " << c.kind;
        EXPECT_EQ(r.subType, c.subType) << "kind " << c.kind;
      } else {
        ++flashes;
        EXPECT_EQ(r.type, c.flash) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(r.scale, c.flashScale) << "kind " << c.kind;
      }
    }
    EXPECT_EQ(sparks, c.sparks) << "kind " << c.kind;
    EXPECT_EQ(flashes, c.flash != 0 && c.flag != 0 ? 1 : 0) << "kind " << c.kind;
  }
}

// The sender lambda captures nothing and reaches its results through this static list, which
// outlives a test and so is cleared first.
std::vector<std::pair<int, int>>& SentCells() {
  static std::vector<std::pair<int, int>> cells;
  return cells;
}

// Cells sent while no sender is set are dropped, not queued: 1, 2 does not turn up once a sender
// is registered.
TEST(WorldCharacterServicesTest, StandingCellGoesToTheRegisteredSenderOnly) {
  WorldCharacterFrameServices services;
  SentCells().clear();
  SetStandingCellSender(nullptr);
  services.SendStandingCell(1, 2);
  SetStandingCellSender([](int x, int y) { SentCells().emplace_back(x, y); });
  services.SendStandingCell(120, 35);
  SetStandingCellSender(nullptr);
  services.SendStandingCell(3, 4);
  EXPECT_EQ(SentCells(), (std::vector<std::pair<int, int>>{{120, 35}}));
}

TEST(WorldCharacterServicesTest, GroundReadsTheTerrainAttributesWrapped) {
  ResetTerrainGrid();
  Terrain().TerrainAttributes[GetTerrainIndexWrapped(3, 4)] = kTerrainSafeZone | kTerrainWall;
  TerrainCharacterGround ground;
  EXPECT_EQ(ground.CellAttribute(3, 4), kTerrainSafeZone | kTerrainWall);
  // The grid wraps at 256 both ways: 259 becomes 3 and -252 becomes 4.
  EXPECT_EQ(ground.CellAttribute(3 + 256, 4 - 256), kTerrainSafeZone | kTerrainWall);
  EXPECT_EQ(ground.CellAttribute(4, 4), 0);
  ResetTerrainGrid();
}

TEST(WorldCharacterServicesTest, ObjectsWithoutClothsRunNoCape) {
  WorldCharacterAttachmentServices services;
  OBJECT owner;
  EXPECT_FALSE(services.HasAttachedPhysics(owner));
  EXPECT_FALSE(services.HasClothFor(5 * 512 + 30, owner));
  owner.m_byNumCloth = 1;
  EXPECT_FALSE(services.HasAttachedPhysics(owner)) << "a count without cloth objects";
}

}  // namespace world_character_services_test
}  // namespace qx::world
