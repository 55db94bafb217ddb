// The weather step on a clock that moves only when told, over flat ground:
// the target the answer and the world set, the density's one step per
// ticking frame and the rain slots that follow it, the slot counts per
// world, slots nobody fills staying free, the arena streak over a void cell,
// the leaves' end by distance and the landed leaf's fade.
#include "world/effects/Weather.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/BitmapIdsEffects.h"
#include "graphics/RendererCamera.h"
#include "tests/support/TestCaseName.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/TerrainGrid.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::world::effects {
namespace weather_test {

// Serves as both x and y of the hero, and as the point the camera and the loose leaf are placed
// from.
constexpr float kHeroAt = 12800.0f;

// The density, the slots, the module hooks and the active world are all global, so a test would
// pass its weather on to the next one. That is why both SetUp and TearDown reset them.
class WeatherTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    ResetWeather();
    HeroObject().Position[0] = HeroObject().Position[1] = kHeroAt;
    HeroObject().Position[2] = 0.0f;
    // Gives each module an empty set of hooks, so no module's own createWeather entry fills slots
    // unless a test installs one.
    for (size_t m = 0; m < static_cast<size_t>(WorldModule::kCount); ++m)
      SetWorldModuleHooks(static_cast<WorldModule>(m), {});
    SetRirUrazWeather(0);
  }
  // The hooks go first, because one of them may still hold a reference to a local of the test body
  // that has just ended.
  void TearDown() override {
    ResetWorldModuleHooks();
    ResetWeather();
    GetMapManager().WorldActive = -1;
    test::EffectTest::TearDown();
  }
  // Only switches the world index. Slots and density carry over from the world before, so a test
  // that needs free slots has to call ClearWeatherParticles itself.
  void Enter(int world) { GetMapManager().WorldActive = world; }
  // Moves the clock and then updates the slots, n times. At the default 40 ms each frame is one
  // tick, while shorter frames add up: eight of 10 ms make two ticks.
  void Frames(int n, double ms = 40.0) {
    for (int i = 0; i < n; ++i) {
      Frame(ms);
      UpdateLeaves();
    }
  }
  // Counts live slots in the half-open range from..to, so Live(80) looks at slot 80 up to the end
  // of the pool and Live(0, 80) at the ones before it.
  static int Live(int from = 0, int to = kMaxWeatherParticles) {
    int n = 0;
    for (int i = from; i < to; ++i) n += WeatherSlot(i).Live ? 1 : 0;
    return n;
  }
};

TEST_F(WeatherTest, TheAnswerSetsTheTargetByItsHighNibbleAndWorldsTenAnd132ForceItTo100) {
  // A high nibble of 1 sets the target to six times the low nibble: 0x1F gives 15 * 6 = 90, 0x15
  // gives 30 and 0x10 gives 0. A high nibble of 0 sets 0 whatever the low one holds, and 2 or 15
  // leaves the old target alone.
  const struct {
    uint8_t value;
    int before;
    int after;
  } cases[] = {{0x00, 40, 0}, {0x07, 40, 0}, {0x10, 40, 0}, {0x1F, 0, 90}, {0x15, 0, 30}, {0x25, 12, 12}, {0xF1, 12, 12}};
  for (const auto& c : cases) {
    Weather().WeatherTarget = c.before;
    ApplyWeatherAnswer(c.value);
    EXPECT_EQ(Weather().WeatherTarget, c.after) << static_cast<int>(c.value);
  }
  // Worlds 18 and 53 force the target as well. It is overwritten by the frame, not by entering, so
  // one frame has to run before the check.
  for (int world : {10, 132, 18, 53}) {
    Weather().WeatherTarget = 6;
    Enter(world);
    Frames(1);
    EXPECT_EQ(Weather().WeatherTarget, 100) << "world " << world;
  }
  Weather().WeatherTarget = 6;
  Enter(0);
  Frames(1);
  EXPECT_EQ(Weather().WeatherTarget, 6) << "world 0 keeps the answer's target";
}

TEST_F(WeatherTest, InWorldTenTheDensityClimbsOneStepPerTickingFrameAndTheRainSlotsFollowIt) {
  Enter(10);
  Frames(3);
  EXPECT_EQ(Weather().WeatherDensity, 3);
  EXPECT_EQ(Live(), 6) << "two slots per density step";
  // Frames of 10 ms tick one in four.
  Frames(8, 10.0);
  EXPECT_EQ(Weather().WeatherDensity, 5);
  // From 5 the target is 95 steps away; the frames beyond that prove that the density does not
  // overshoot 100.
  Frames(200);
  EXPECT_EQ(Weather().WeatherDensity, 100) << "it stops at the target";
  // The bound stays below 80 so that slots which are free between two drops do not fail the test.
  EXPECT_GT(Live(0, 80), 60) << "at full density every walked slot rains";
  EXPECT_EQ(Live(80), 0) << "slots from 80 on are not walked";
  for (int i = 0; i < 80; ++i)
    if (WeatherSlot(i).Live) {
      EXPECT_EQ(WeatherSlot(i).Type, BITMAP_RAIN_01);
    }
  // Down again toward an answer's target once the world forces it no more.
  Enter(0);
  Weather().WeatherTarget = 0;
  // The way down also takes one step per ticking frame: 100 - 4 = 96.
  Frames(4);
  EXPECT_EQ(Weather().WeatherDensity, 96);
}

TEST_F(WeatherTest, ASlotThatNoRuleOrEntryFillsStaysFree) {
  // Old contents from a world with weather.
  WeatherSlot(3).Type = BITMAP_LEAF1;
  // Type and position are filled in but Live is not, so leftover contents alone must not bring the
  // slot to life.
  WeatherSlot(3).Position[2] = 300.0f;
  Enter(1);
  Frames(2);
  EXPECT_EQ(Live(), 0) << "a world without weather keeps every slot free";
  Enter(10);
  Frames(1);
  // One frame brings the density to 1, which allows slots 0 and 1; counting therefore starts at
  // slot 2.
  EXPECT_EQ(Live(2), 0) << "above the density no slot is live";
  int asked = 0;
  WorldModuleHooks siege;
  // An entry that returns true has taken the slot, and the update then marks it live; the entry
  // itself never sets Live. The counter is captured by reference, so the hook must not run after
  // this test's body.
  siege.createWeather = [&asked](WeatherParticle& p) {
    ++asked;
    p.Type = BITMAP_FIRE_SNUFF;
    return true;
  };
  SetWorldModuleHooks(WorldModule::kSiege, siege);
  Enter(57);
  // Frees what world 10 left behind, so that all 80 walked slots are open when the entry is asked
  // and the count comes out exact.
  ClearWeatherParticles();
  Frames(1);
  EXPECT_EQ(asked, 80);
  EXPECT_EQ(Live(), 80) << "what an entry takes is live";
}

// The name becomes part of the test's name through CaseName. The field ririrazWeather changes the
// result only in the rows of world 34.
struct SlotCountCase {
  std::string name;
  int world;
  int ririrazWeather;
  int slots;
};

class WeatherSlotCounts : public WeatherTest, public ::testing::WithParamInterface<SlotCountCase> {};

TEST_P(WeatherSlotCounts, EachWorldWalksItsOwnNumberOfSlots) {
  const SlotCountCase& c = GetParam();
  SetRirUrazWeather(c.ririrazWeather);
  Enter(c.world);
  EXPECT_EQ(WeatherUpdateSlotCount(), c.slots);
}

// World 34 is the one world here with several counts: 80 when its weather is 0, 60 when it is 1
// and 50 when it is 2.
INSTANTIATE_TEST_SUITE_P(
    Worlds, WeatherSlotCounts,
    ::testing::Values(SlotCountCase{"DevilSquare", 9, 0, 200}, SlotCountCase{"Leaves", 0, 0, 80},
                      SlotCountCase{"Arena", 20, 0, 80}, SlotCountCase{"Siege", 30, 0, 40},
                      SlotCountCase{"Embers", 55, 0, 80}, SlotCountCase{"RirUrazRain", 34, 1, 60},
                      SlotCountCase{"RirUrazClouds", 34, 2, 50}, SlotCountCase{"RirUrazCalm", 34, 0, 80}),
    qx::test::CaseName());

TEST_F(WeatherTest, TheDrawnSlotsFollowTheHeroCellsBitsInWorlds100To122) {
  // The number drawn is chosen apart from the number updated: world 0 updates 80 slots but draws
  // up to 200. From 100 to 122 the bits 0x0800 and 0x1000 of the hero's cell decide, and the same
  // bits mean different counts per world. With no bit set, world 101 draws nothing while world 122
  // draws 100. Worlds 133 and 0 lie outside that range and have fixed rows.
  const struct {
    int world;
    uint16_t cell;
    int slots;
  } cases[] = {{100, 0x0800, 80},  {100, 0x1800, 80}, {101, 0x1000, 100}, {101, 0x0000, 0},  {110, 0x0800, 200},
               {111, 0x1000, 0},   {122, 0x0800, 80}, {122, 0x0000, 100}, {133, 0x0000, 80}, {0, 0x0000, 200}};
  for (const auto& c : cases)
    EXPECT_EQ(WeatherDrawSlotCount(c.world, c.cell), c.slots) << "world " << c.world << " cell " << c.cell;
}

TEST_F(WeatherTest, AnArenaStreakSplashesOnGroundAndEndsBelowTheGroundOverAVoidCell) {
  Enter(18);
  Frames(1);
  // This world fills all its slots on the first frame instead of following the density up from 0.
  ASSERT_EQ(Live(), 80);
  for (int i = 0; i < 80; ++i) {
    EXPECT_FLOAT_EQ(WeatherSlot(i).Spin[0], 1.0f);
    EXPECT_GE(WeatherSlot(i).Spin[1], 30.0f);
    EXPECT_LT(WeatherSlot(i).Spin[1], 40.0f);
  }
  // Every cell a void from here on: no drop splashes, and none falls forever.
  for (uint16_t& word : Terrain().TerrainAttributes) word = 0x08;
  // Drops whatever was recorded while the ground was still solid, so the later check sees only the
  // fall over void cells.
  spawner_.records.clear();
  WeatherParticle& drop = WeatherSlot(0);
  // Holds the last height seen while the drop was live, since a slot that has ended no longer
  // tells where it was.
  float lowest = drop.Position[2];
  // The limit of 200 frames, eight seconds of clock, lets a drop that never ends fail the test
  // instead of hanging it.
  for (int i = 0; i < 200 && drop.Live; ++i) {
    Frame(40.0);
    UpdateLeaves();
    if (drop.Live) lowest = drop.Position[2];
    // Slot 0 is spawned again on the frame after it ends: stop there.
    if (!drop.Live) break;
  }
  EXPECT_FALSE(drop.Live) << "it ends";
  EXPECT_LT(lowest, -400.0f) << "after falling past the ground";
  EXPECT_TRUE(spawner_.records.empty()) << "no splash over a void";
  for (uint16_t& word : Terrain().TerrainAttributes) word = 0;
  // With the ground back, the slots that respawn must hit it; this also shows that the empty list
  // above was due to the void and not to a recorder that hears nothing.
  Frames(30);
  EXPECT_FALSE(spawner_.records.empty()) << "drops over ground splash";
  for (const auto& r : spawner_.records) EXPECT_TRUE(r.type == BITMAP_RAIN_02 || r.type == BITMAP_RAIN_03);
}

TEST_F(WeatherTest, WorldZeroLeavesEndByDistanceNotByTheGround) {
  Enter(0);
  // The camera's place decides which way new leaves blow, so it has to be set before the frame
  // that creates them.
  client::graphics::CameraPosition[1] = kHeroAt - 5000.0f;
  Frames(1);
  ASSERT_EQ(Live(), 80);
  for (int i = 0; i < 80; ++i) {
    const WeatherParticle& p = WeatherSlot(i);
    EXPECT_EQ(p.Type, BITMAP_LEAF1);
    EXPECT_LE(p.Velocity[0], -6.4f) << "the leaves blow toward -x with the camera behind them";
  }
  const WeatherParticle& leaf = WeatherSlot(5);
  float start[3] = {leaf.StartPosition[0], leaf.StartPosition[1], leaf.StartPosition[2]};
  float lastDistance = 0.0f;
  for (int i = 0; i < 400 && leaf.Live; ++i) {
    Frame(40.0);
    UpdateLeaves();
    if (!leaf.Live) break;
    float d2 = 0.0f;
    for (int k = 0; k < 3; ++k) d2 += (leaf.Position[k] - start[k]) * (leaf.Position[k] - start[k]);
    // The squared distance of the last live frame. The limits below are squared too: 150000 is
    // about 387 units and 200000 about 447.
    lastDistance = d2;
  }
  EXPECT_FALSE(leaf.Live);
  EXPECT_LT(lastDistance, 200000.0f);
  EXPECT_GT(lastDistance, 150000.0f) << "it lived until it had nearly drifted 447 units";
}

TEST_F(WeatherTest, ALandedLeafOfAMapFadesOutInTwentyTicks) {
  // A record of its own, outside the pool, so nothing respawns it and only MoveFallingLeaf changes
  // it.
  WeatherParticle leaf;
  leaf.Live = true;
  leaf.Position[0] = leaf.Position[1] = kHeroAt;
  // Starts below the flat ground at height 0, so the first call already counts as landed: it lifts
  // the leaf to 0 and begins the fade. The leaf is still live after tick 19 and gone after tick
  // 20.
  leaf.Position[2] = -5.0f;
  for (int tick = 1; tick <= 20; ++tick) {
    Frame(40.0);
    MoveFallingLeaf(leaf);
    EXPECT_EQ(leaf.Position[2], 0.0f);
    EXPECT_EQ(leaf.Live, tick < 20) << "tick " << tick;
  }
}

TEST_F(WeatherTest, RainSpeedAndTiltStayInTheirBands) {
  Enter(1);
  for (int i = 0; i < 400; ++i) {
    // A step of 97 ms shares no factor with 40 or 1000, so the 400 frames, 38.8 seconds in all,
    // fall on many different moments of the clock. Speed must stay within 30 plus or minus 9, tilt
    // within 19 either way.
    Frames(1, 97.0);
    EXPECT_GE(Weather().RainSpeed, 21);
    EXPECT_LE(Weather().RainSpeed, 39);
    EXPECT_GE(Weather().RainTilt, -19);
    EXPECT_LE(Weather().RainTilt, 19);
  }
}

TEST_F(WeatherTest, TheMainSceneRunsTheWeatherInTheWorldsThatHaveIt) {
  // The tile matters in some worlds: tile 4 stops the weather in world 0, tiles 3 and 10 stop it
  // in world 2.
  const struct {
    int world;
    int tile;
    bool runs;
  } cases[] = {{0, 0, true},  {0, 4, false}, {2, 2, true},   {2, 3, false}, {2, 10, false}, {1, 0, false},
               {10, 0, true}, {9, 0, true},  {20, 0, true},  {42, 0, true}, {71, 0, true},  {80, 0, false}};
  for (const auto& c : cases)
    EXPECT_EQ(WorldRunsWeather(c.world, c.tile), c.runs) << "world " << c.world << " tile " << c.tile;
}

// The leaves of worlds 0, 3 and 7 stand in world units and are drawn once,
// before the camera-space effects; the sprite and streak worlds are drawn
// over the effects as well.
TEST_F(WeatherTest, OnlyTheSpriteAndStreakWorldsDrawTheirWeatherOverTheEffects) {
  // Running weather and drawing it over the effects are separate answers: worlds 0 and 10 run
  // theirs but are false here. World 2 again depends on the tile.
  const struct {
    int world;
    int tile;
    bool over;
  } cases[] = {{0, 0, false},  {3, 0, false},  {7, 0, false},  {10, 0, false}, {2, 2, true},  {2, 3, false},
               {2, 10, false}, {57, 0, true},  {65, 0, true},  {62, 0, true},  {63, 0, true}, {66, 0, true},
               {67, 0, false}, {69, 0, true},  {74, 0, true},  {75, 0, false}, {79, 0, true}, {132, 0, false}};
  for (const auto& c : cases)
    EXPECT_EQ(WorldDrawsWeatherOverEffects(c.world, c.tile), c.over) << "world " << c.world << " tile " << c.tile;
}

// Only the slots are cleared. The density of 5 stays, so rain in the next world goes on from there
// and does not climb from 0 again.
TEST_F(WeatherTest, AWorldChangeFreesTheRecordsAndKeepsTheDensity) {
  Enter(10);
  Frames(5);
  ASSERT_GT(Live(), 0);
  ClearWeatherParticles();
  EXPECT_EQ(Live(), 0);
  EXPECT_EQ(Weather().WeatherDensity, 5);
}

}  // namespace weather_test
}  // namespace qx::world::effects
