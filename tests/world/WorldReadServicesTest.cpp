/*
 * Checks what drawing code gets when it asks about the world through the graphics-side interface.
 * The scoped readers put the world's answers behind that interface, and each test then changes the
 * world's own globals (active world, terrain grid, scene source, hero pointer) and reads the
 * result back through Reads. The fixture's destructor resets those globals, so a test can change
 * them freely.
 */
#include "world/WorldReadServiceRegistration.h"

#include <gtest/gtest.h>

#include "graphics/WorldReadServices.h"
#include "tests/support/ScopedWorldReaders.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
namespace world_read_services_test {

namespace gfx = client::graphics;

// What drawing reads of the world as the world registers it: the map
// manager's active world, the terrain's height and the hero's record.
class WorldReadServicesTest : public ::testing::Test {
 protected:
  // This body runs before readers_ is destroyed, so the world state is reset while the readers are
  // still registered.
  ~WorldReadServicesTest() override {
    Hero = nullptr;
    GetMapManager().WorldActive = -1;
    ResetTerrainGrid();
    SetTerrainSceneSource(nullptr);
  }
  static gfx::IWorldReadServices& Reads() { return gfx::WorldReadServices(); }

  test::ScopedWorldReaders readers_;
};

// The sea worlds are 24 to 29 and 36. The cases take both ends of the run, the world just past it
// and the separate one, which catches a wrong bound.
TEST_F(WorldReadServicesTest, TheActiveWorldAndTheSeaWorldsAreTheMapManagers) {
  const struct {
    const char* name;
    int world;
    bool sea;
  } cases[] = {
      {"no world", -1, false}, {"a land world", 3, false}, {"the first sea world", 24, true},
      {"the last of the sea run", 29, true}, {"just past the run", 30, false}, {"the sea world apart", 36, true},
  };
  EXPECT_TRUE(gfx::WorldReadServicesRegistered());
  for (const auto& c : cases) {
    GetMapManager().WorldActive = c.world;
    EXPECT_EQ(Reads().ActiveWorld(), c.world) << c.name;
    EXPECT_EQ(Reads().InRuzoruWorld(), c.sea) << c.name;
  }
}

TEST_F(WorldReadServicesTest, TheGroundIsTheTerrainsHeightOnlyInATerrainScene) {
  // A uniform height gives 40 wherever the point falls in a cell, so the check doesn't depend on
  // interpolation.
  Terrain().TerrainHeights.fill(40.0f);
  SetTerrainSceneSource([] { return 5; });
  EXPECT_FLOAT_EQ(Reads().TerrainHeight(5100.0f, 7.0f), 40.0f);
  SetTerrainSceneSource([] { return 3; });
  EXPECT_FLOAT_EQ(Reads().TerrainHeight(5100.0f, 7.0f), 0.0f) << "the loading scene has no ground";
}

// Without a hero the call returns false and leaves its outputs alone, which the starting values -1
// and 7 reveal. With one, the cell and the position are both handed over from the record.
TEST_F(WorldReadServicesTest, TheHerosPlaceIsItsRecordsCellAndPosition) {
  int cellX = -1;
  int cellY = -1;
  float position[3] = {7.0f, 7.0f, 7.0f};
  EXPECT_FALSE(Reads().HeroPlace(cellX, cellY, position));
  EXPECT_EQ(cellX, -1) << "nothing is written without a hero";
  EXPECT_EQ(position[0], 7.0f);

  CHARACTER hero;
  hero.PositionX = 64;
  hero.PositionY = 65;
  hero.Object.Position[0] = 6400.0f;
  hero.Object.Position[1] = 6500.0f;
  hero.Object.Position[2] = 120.0f;
  Hero = &hero;
  ASSERT_TRUE(Reads().HeroPlace(cellX, cellY, position));
  EXPECT_EQ(cellX, 64);
  EXPECT_EQ(cellY, 65);
  EXPECT_EQ(position[0], 6400.0f);
  EXPECT_EQ(position[1], 6500.0f);
  EXPECT_EQ(position[2], 120.0f);
  // The record is a local variable, so the global pointer must be dropped before it goes out of
  // scope.
  Hero = nullptr;
}

}  // namespace world_read_services_test
}  // namespace qx::world
