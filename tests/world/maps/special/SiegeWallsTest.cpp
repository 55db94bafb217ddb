// The siege world's map objects at their set-up, and the castle walls the
// catapult stones strike: damage gathers until the wall is destroyed, a
// stone in flight stops in an intact wall, and a destroyed wall falls once.
#include <gtest/gtest.h>

#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/maps/special/SiegeTestWorld.h"
#include "world/ObjectBlocks.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/special/SiegeWalls.h"

namespace qx::world {
namespace {

// Map objects are placed in the global object blocks, then struck through the catapult hit search
// or advanced through the ambient chain. A wall keeps its own breakable mark, damage and damage
// state, and the tests read and write these through accessors that return references. Strikes only
// move a wall to the destroyed state; the fall itself comes later, from an ambient update during a
// battle.
class SiegeWallsTest : public ::testing::Test {
 protected:
  // The blocks are global, so objects left by another test would be found by the hit search.
  SiegeWallsTest() { ClearObjectBlocks(); }
  // This body runs before the members are destroyed, so the objects go while the siege world is
  // still current and the recorders still exist.
  ~SiegeWallsTest() override { ClearObjectBlocks(); }
  OBJECT& Place(int type, float x, float y, float z) {
    const float at[3] = {x, y, z};
    const float noTurn[3] = {0.0f, 0.0f, 0.0f};
    OBJECT* o = CreateObject(type, at, noTurn, 1.0f);
    EXPECT_NE(o, nullptr);
    // Only a wall at -1 can be struck, so the helper forces that value whatever the set-up chose.
    o->HiddenMesh = -1;
    return *o;
  }
  test::SiegeWorldScope siege_;
  test::RecordingEffectSpawner spawner_;
  test::RecordingSounds sounds_;
};

struct Stone {
  OBJECT object;
  Stone(float x, float y, float z) {
    object.Position[0] = x;
    object.Position[1] = y;
    object.Position[2] = z;
    // Both values differ from 15, so the later check proves that a hit overwrites the current and
    // the previous one.
    object.LifeTime = {200.0, 201.0};
  }
};

TEST_F(SiegeWallsTest, TheSetUpMarksTheWallsAndRegistersTheUsableObjects) {
  OBJECT& wall = Place(62, 3000.0f, 3000.0f, 0.0f);
  OBJECT& gateSide = Place(8, 3000.0f, 3000.0f, 0.0f);
  OBJECT& seat = Place(77, 3000.0f, 3000.0f, 0.0f);
  OBJECT& tower = Place(79, 3000.0f, 3000.0f, 0.0f);
  EXPECT_EQ(WallBreakable(wall), 1);
  EXPECT_EQ(WallBreakable(gateSide), 0) << "a gate side only starts intact";
  bool registered = false;
  for (const InteractiveObjectSlot& slot : InteractiveObjects) registered |= slot.Object == &seat;
  EXPECT_TRUE(registered);
  size_t planes = 0;
  // The owner is compared too, so an effect spawned for one of the other placed objects would not
  // count.
  for (const test::SpawnRecord& r : spawner_.records) planes += r.type == 478 && r.owner == &tower ? 1 : 0;
  EXPECT_EQ(planes, 1u);
}

TEST_F(SiegeWallsTest, StonesDamageAWallUntilItIsDestroyed) {
  OBJECT& wall = Place(61, 3000.0f, 3000.0f, 100.0f);
  // The stone is 100 away on the ground, inside the 200 range, but 800 above the wall with a
  // height range of 250, so height alone rejects it.
  Stone high(3100.0f, 3000.0f, 900.0f);
  EXPECT_FALSE(CatapultHitObjects(high.object, 200.0f, 250.0f, false)) << "above the height range";
  EXPECT_EQ(high.object.SubType, 0);
  // Five hits add up to 5.0 damage. After the fourth the wall must still be intact, and the fifth
  // destroys it.
  for (int i = 1; i <= 5; ++i) {
    Stone flying(3100.0f, 3000.0f, 150.0f);
    ASSERT_TRUE(CatapultHitObjects(flying.object, 200.0f, 250.0f, false));
    EXPECT_EQ(flying.object.SubType, 99) << "the stone stops in the wall";
    EXPECT_EQ(flying.object.HiddenMesh, 99);
    EXPECT_DOUBLE_EQ(flying.object.LifeTime.current, 15.0);
    EXPECT_DOUBLE_EQ(flying.object.LifeTime.previous, 15.0);
    EXPECT_EQ(WallDamageState(wall), i < 5 ? kWallIntact : kWallDestroyed) << i;
  }
  Stone landing(3100.0f, 3000.0f, 0.0f);
  // A destroyed wall still reports the hit; only its damage stands still.
  EXPECT_TRUE(CatapultHitObjects(landing.object, 350.0f, 250.0f, true));
  EXPECT_FLOAT_EQ(WallDamage(wall), 5.0f) << "a destroyed wall takes no more damage";
}

TEST_F(SiegeWallsTest, AnImpactAddsLittleAndOnlyShownBreakableWallsAreStruck) {
  OBJECT& wall = Place(63, 2500.0f, 2500.0f, 100.0f);
  // The stone is 800 from the wall and the range is 900, so distance cannot be the reason for the
  // miss.
  Stone nextBlock(2500.0f, 3300.0f, 0.0f);
  EXPECT_FALSE(CatapultHitObjects(nextBlock.object, 900.0f, 250.0f, true)) << "only the stone's block is searched";
  // At 300 from the wall this stone is inside the 350 range and outside the 200 one used further
  // down.
  Stone landing(2500.0f, 2800.0f, 0.0f);
  EXPECT_TRUE(CatapultHitObjects(landing.object, 350.0f, 250.0f, true));
  EXPECT_FLOAT_EQ(WallDamage(wall), 0.3f);
  EXPECT_EQ(landing.object.SubType, 0) << "an impact leaves the stone as it is";
  EXPECT_FALSE(CatapultHitObjects(landing.object, 200.0f, 250.0f, true)) << "out of the range";
  wall.HiddenMesh = 0;
  EXPECT_FALSE(CatapultHitObjects(landing.object, 350.0f, 250.0f, true)) << "not wholly shown";
  wall.HiddenMesh = -1;
  WallBreakable(wall) = 0;
  EXPECT_FALSE(CatapultHitObjects(landing.object, 350.0f, 250.0f, true));
  Stone outside(-5000.0f, 3000.0f, 0.0f);
  EXPECT_FALSE(CatapultHitObjects(outside.object, 350.0f, 250.0f, true)) << "no block under the stone";
}

TEST_F(SiegeWallsTest, ADestroyedWallFallsOnceInABattle) {
  OBJECT& wall = Place(64, 3000.0f, 3000.0f, 100.0f);
  wall.Visible = 1;
  // The state is set directly, without any damage, so the fall depends on the state and not on the
  // damage sum.
  WallDamageState(wall) = kWallDestroyed;
  int32_t trigger = 0, counter = 0;
  ChainUpdateObjectAmbient(wall, trigger, counter);
  EXPECT_EQ(wall.HiddenMesh, -1) << "nothing falls outside a battle";
  SetSiegeBattleState(true);
  // Whatever the placing and the peace-time frame recorded is dropped, so the counts below belong
  // to the battle frames.
  sounds_.Clear();
  spawner_.records.clear();
  // Three frames must yield one falling piece and one sound; a fall started anew on each frame
  // would give three of both.
  for (int frame = 0; frame < 3; ++frame) ChainUpdateObjectAmbient(wall, trigger, counter);
  EXPECT_EQ(wall.HiddenMesh, 0);
  ASSERT_EQ(spawner_.records.size(), 1u);
  EXPECT_EQ(spawner_.records[0].type, 64);
  EXPECT_EQ(spawner_.records[0].subType, 1);
  EXPECT_EQ(sounds_.Ids(), std::vector<int>{492});
  OBJECT& rebuilt = Place(61, 3000.0f, 3000.0f, 100.0f);
  // The wall starts away from -1, so the value read afterwards must have been written by the
  // update.
  rebuilt.HiddenMesh = 0;
  ChainUpdateObjectAmbient(rebuilt, trigger, counter);
  EXPECT_EQ(rebuilt.HiddenMesh, -1) << "an intact wall shows in a battle";
}

}  // namespace
}  // namespace qx::world
