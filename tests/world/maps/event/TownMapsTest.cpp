// The winter village (world 62) and the trading town (world 79) as the
// registry makes them: the village figures, the snow and rain records, the
// rain dying below the ground with one splash, the drifting records, the
// town's 500-unit sound rule and the village track left playing on leaving.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/GameDataTables.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "platform/TextConversion.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/maps/event/FortMonsterLoads.h"
#include "world/TerrainHeight.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/SantaTownMap.h"
#include "world/maps/event/UnitedMarketPlaceMap.h"

namespace qx::world {
namespace {

// Runs the two town maps with a recording spawner in place of real effects, so that each answer
// and each spawned record can be checked. SetUp builds a fresh map process and puts the hero at
// (5000, 6000, 100), the point from which the snow and sound checks measure. A test picks the
// active world by writing WorldActive. It then calls either the process or a weather chain, to see
// which map answers, or one map taken with GetMap, to see that map's own answer.
class TownMapsTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    assets::ClearGameDataTables();
    // The fixed seed makes the random draws repeat from run to run, so the bounds on flake counts
    // below cannot fail by chance.
    client::SeedRandom(5);
    g_MapProcess = CreateMapProcess();
    Hero->Object.Live = 1;
    Hero->Object.Position[0] = 5000.0f;
    Hero->Object.Position[1] = 6000.0f;
    Hero->Object.Position[2] = 100.0f;
  }
  void TearDown() override {
    g_MapProcess.reset();
    // WorldActive lives in the shared map manager and would otherwise carry a town over into the
    // next test.
    GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }

  test::FortMonsterLoads loads_;
  // Collects the spawned effects in order. Tests clear it between steps so that a size check
  // counts only the last call.
  test::RecordingEffectSpawner spawner_;
};

TEST_F(TownMapsTest, TheRegistryMakesBothTownsAndTheVillageFiguresComeInAnyWorld) {
  // The cast gives null for a missing map and for one of another class, so one check covers both.
  EXPECT_NE(dynamic_cast<CGMSantaTown*>(g_MapProcess->GetMap(62)), nullptr);
  EXPECT_NE(dynamic_cast<GMUnitedMarketPlace*>(g_MapProcess->GetMap(79)), nullptr);
  const struct {
    int type, model;
    float scale;
    const char* name;
  } kCases[] = {{465, 1278, 1.7f, "산타클로스"}, {467, 1277, 1.3f, "눈사람"}};
  int key = 100;
  for (const auto& c : kCases) {
    // World 3 is neither town, so a figure made here shows that creation does not look at the
    // active world.
    GetMapManager().WorldActive = 3;
    CHARACTER* made = g_MapProcess->CreateMonster(c.type, 10, 20, key++);
    ASSERT_NE(made, nullptr) << c.type;
    EXPECT_EQ(made->Object.Type, c.model);
    EXPECT_FLOAT_EQ(made->Object.Scale, c.scale);
    // Names are held as code page 949 bytes, so they go through wide characters to UTF-8 before
    // they can match the literals in the table.
    EXPECT_EQ(client::platform::WideToUtf8(client::platform::MultiByteToWideString(made->Name, 949)), c.name);
  }
  // 466 lies between the two known types and must be refused: the village takes two single types,
  // not a range.
  EXPECT_EQ(g_MapProcess->CreateMonster(466, 10, 20, key++), nullptr);
  // The town is asked directly, because the process as a whole does make a figure for 465.
  EXPECT_EQ(g_MapProcess->GetMap(79)->CreateMonster(465, 10, 20, key++), nullptr) << "the town has no monsters";
}

TEST_F(TownMapsTest, SnowFallsAroundTheHeroInTwoSizesOnlyInTheVillage) {
  GetMapManager().WorldActive = 62;
  int large = 0;
  for (int i = 0; i < 400; ++i) {
    WeatherParticle p;
    ASSERT_TRUE(ChainCreateWeather(p, 0));
    if (p.Type == 30378) {
      ++large;
      EXPECT_FLOAT_EQ(p.Scale, 12.0f);
    } else {
      ASSERT_EQ(p.Type, 30377);
      EXPECT_GE(p.Scale, 5.0f);
      EXPECT_LE(p.Scale, 14.0f);
    }
    // The box is measured from the hero: x 5000 - 800 to 5000 + 800, y 6000 - 500 to 6000 + 900, z
    // 100 + 200 to 100 + 400. The upper ends are exclusive.
    EXPECT_GE(p.Position[0], 4200.0f);
    EXPECT_LT(p.Position[0], 5800.0f);
    EXPECT_GE(p.Position[1], 5500.0f);
    EXPECT_LT(p.Position[1], 6900.0f);
    EXPECT_GE(p.Position[2], 300.0f);
    EXPECT_LT(p.Position[2], 500.0f);
    EXPECT_FLOAT_EQ(p.Angle[0], -20.0f);
    EXPECT_LT(p.Velocity[2], 0.0f) << "falling";
  }
  // Between 11 and 79 large flakes in 400 pass. The band is wide enough for another random
  // sequence, yet fails if either size stops appearing or the large one becomes common.
  EXPECT_GT(large, 10);
  EXPECT_LT(large, 80);
  GetMapManager().WorldActive = 61;
  WeatherParticle p;
  // Asked directly in world 61, the village map must refuse by itself, without a chain choosing
  // the map for it.
  EXPECT_FALSE(g_MapProcess->GetMap(62)->CreateWeatherParticle(p));
}

TEST_F(TownMapsTest, RainDiesOnlyBelowTheGroundWithOneSplash) {
  GetMapManager().WorldActive = 79;
  WeatherParticle p;
  ASSERT_TRUE(ChainCreateWeather(p, 0));
  EXPECT_EQ(p.Type, 30379);
  EXPECT_FLOAT_EQ(p.Angle[0], -30.0f);
  // Set by hand, so that the later check for a dead record can only pass if a move cleared it.
  p.Live = true;
  // Ground height at the record's own spot. The sideways velocity is zeroed below, so this height
  // holds for both steps.
  const float ground = GetTerrainHeight(p.Position[0], p.Position[1]);
  // A step that lands exactly on the ground keeps it.
  p.Velocity[0] = p.Velocity[1] = 0.0f;
  // One move adds the whole velocity: a record 300 above the ground gets -300 and ends exactly on
  // it.
  p.Velocity[2] = -(p.Position[2] - ground);
  ASSERT_TRUE(ChainMoveWeather(p));
  EXPECT_TRUE(p.Live);
  EXPECT_TRUE(spawner_.records.empty());
  p.Velocity[2] = -1.0f;
  ASSERT_TRUE(ChainMoveWeather(p));
  EXPECT_FALSE(p.Live);
  // The second step reaches one unit under the ground, but the dying record is left 10 units above
  // it.
  EXPECT_FLOAT_EQ(p.Position[2], ground + 10.0f);
  ASSERT_EQ(spawner_.records.size(), 1u);
  EXPECT_TRUE(spawner_.records[0].type == 30374 || spawner_.records[0].type == 30375);
  EXPECT_EQ(spawner_.records[0].subType, 2);

  // Other records drift until they are far from their anchor.
  WeatherParticle leaf;
  leaf.Live = true;
  leaf.Type = 30377;
  leaf.Velocity[0] = 100.0f;
  int steps = 0;
  // The cap ends the loop for a record that never dies, and the check on Live after it then fails.
  while (leaf.Live && steps < 100) {
    ASSERT_TRUE(ChainMoveWeather(leaf));
    ++steps;
  }
  EXPECT_FALSE(leaf.Live);
  // Rules out a record that dies on its very first move, which the check above would accept.
  EXPECT_GT(steps, 1);

  GetMapManager().WorldActive = 62;
  EXPECT_FALSE(ChainMoveWeather(p)) << "only the town moves its records";
}

TEST_F(TownMapsTest, TheTownSilencesFarNpcsAndLetsNearOnesThrough) {
  BaseMap* town = g_MapProcess->GetMap(79);
  OBJECT o;
  // Sides of 300 and 400 give exactly 500, so 400.5 and 399.5 fall just outside and just inside
  // the limit.
  o.Position[0] = Hero->Object.Position[0] + 300.0f;
  o.Position[1] = Hero->Object.Position[1] + 400.5f;
  GetMapManager().WorldActive = 79;
  // True means the town has dealt with the sound, which ends the search, so a far figure stays
  // silent.
  EXPECT_TRUE(town->PlayMonsterSound(&o)) << "500.3 away";
  o.Position[1] = Hero->Object.Position[1] + 399.5f;
  EXPECT_FALSE(town->PlayMonsterSound(&o)) << "499.7 away: the next map is asked";
  GetMapManager().WorldActive = 62;
  // Now far beyond the limit, so only the other active world can explain the false answer.
  o.Position[1] += 5000.0f;
  EXPECT_FALSE(town->PlayMonsterSound(&o));
}

TEST_F(TownMapsTest, TheVillageTrackPlaysInTheVillageAndIsNotStoppedOnLeaving) {
  test::RecordingSounds sounds(true);
  sounds.AddFile("data/music/Santa_Village.mp3");
  GetMapManager().WorldActive = 62;
  CGMSantaTown::PlayBackgroundMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "data\\music\\Santa_Village.mp3");
  GetMapManager().WorldActive = 3;
  CGMSantaTown::PlayBackgroundMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "data\\music\\Santa_Village.mp3");
}

TEST_F(TownMapsTest, VillageLampsAreHiddenAndGlowInTheirColours) {
  BaseMap* village = g_MapProcess->GetMap(62);
  GetMapManager().WorldActive = 62;
  OBJECT o;
  o.Scale = 1.0f;
  for (int type : {26, 27, 28}) {
    o.Type = type;
    // Reset on each pass, so the -2 below must come from this update and not from the lamp before.
    o.HiddenMesh = 0;
    EXPECT_TRUE(village->UpdateObject(&o));
    EXPECT_EQ(o.HiddenMesh, -2);
    spawner_.records.clear();
    EXPECT_TRUE(village->RenderObjectVisual(&o, nullptr));
    ASSERT_EQ(spawner_.records.size(), 1u);
    const auto& light = spawner_.records[0].light;
    // Comparing two truth values checks both directions: the colour is there for its own type and
    // missing for the other two.
    EXPECT_EQ(light[0] > 0.0f, type == 26) << "red only in 26";
    EXPECT_EQ(light[1] > 0.5f, type == 28) << "green strong only in 28";
    EXPECT_EQ(light[2] > 0.7f, type == 27) << "blue strong only in 27";
    EXPECT_FLOAT_EQ(spawner_.records[0].scale, 8.0f);
  }
  o.Type = 12;
  EXPECT_TRUE(village->SetupObject(&o));
  EXPECT_FLOAT_EQ(o.CullRadius, -300.0f);
  o.Type = 14;
  EXPECT_FALSE(village->UpdateObject(&o));
}

// The smoking pipe and the lamp of the trading town's figure follow it:
// every particle and sprite it makes is owned by it, in any world.
TEST_F(TownMapsTest, TheTownsSmokerOwnsAllHisEffects) {
  test::ScopedModel smoker(1287, 2, 90);
  BaseMap* town = g_MapProcess->GetMap(79);
  GetMapManager().WorldActive = 3;
  OBJECT o;
  o.Type = 1287;
  o.Scale = 1.0f;
  o.AllocateBoneTransform(90);
  EXPECT_TRUE(town->RenderMonsterVisual(nullptr, &o, &smoker.Model()));
  EXPECT_EQ(spawner_.Count(test::SpawnRecord::kParticle, 32260), 1);
  EXPECT_EQ(spawner_.Count(test::SpawnRecord::kSprite, 32231), 2);
  // The total is pinned as well as the two counts above, so an extra effect of another type would
  // fail here.
  ASSERT_EQ(spawner_.records.size(), 8u) << "two smokes and six lights";
  for (const test::SpawnRecord& r : spawner_.records) EXPECT_EQ(r.owner, &o) << r.type;

  spawner_.records.clear();
  o.Type = 1286;
  // 1286 is handled but makes nothing, while 1288 is not handled at all. The single check for
  // empty records at the end covers both calls.
  EXPECT_TRUE(town->RenderMonsterVisual(nullptr, &o, &smoker.Model()));
  o.Type = 1288;
  EXPECT_FALSE(town->RenderMonsterVisual(nullptr, &o, &smoker.Model()));
  EXPECT_TRUE(spawner_.records.empty());
}

}  // namespace
}  // namespace qx::world
