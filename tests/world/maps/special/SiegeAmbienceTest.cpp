// The siege battle around the hero: distant stones and arrows keep to the
// rows of the fighting and out of the hero's own band, and embers blow only
// inside the castle grounds during a battle.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/maps/special/SiegeTestWorld.h"
#include "world/CharacterLookup.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/special/SiegeDistantBattle.h"

namespace qx::world {
namespace {

// Runs the spawners many times over fixed seeds and judges the spread of what they made, because
// each single result is random. The distant battle depends on the hero's x, the row and the frame
// number passed in, so it needs no world set up; the embers read the active world, the battle
// state and the hero's position, which must all be in place before the weather call. A row is 100
// units deep, so this x lies at column 90.
constexpr float kHeroX = 9000.0f;

class SiegeDistantBattleTest : public ::testing::Test {
 protected:
  test::RecordingEffectSpawner spawner_;
};

TEST_F(SiegeDistantBattleTest, EachKindKeepsToItsRows) {
  const struct {
    int row;
    bool nearStones, farStones, arrows;
  } kCases[] = {
      {45, false, false, false}, {53, true, false, false}, {75, true, true, true},
      {115, true, true, true},   {170, false, true, false}, {180, false, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    spawner_.records.clear();
    client::SeedRandom(7);
    // The kinds come at different frame intervals. Steps of 10 up to 1190 make 120 calls, 20 of
    // them on multiples of 60, where volleys are due.
    for (uint32_t frame = 0; frame < 1200; frame += 10) SpawnSiegeDistantBattle(kHeroX, c.row, frame);
    size_t near = 0, far = 0, arrows = 0;
    for (const test::SpawnRecord& r : spawner_.records) {
      near += r.type == 468 ? 1 : 0;
      far += r.type == 469 ? 1 : 0;
      arrows += r.type == 384 ? 1 : 0;
    }
    EXPECT_EQ(near > 0, c.nearStones);
    EXPECT_EQ(far > 0, c.farStones);
    EXPECT_EQ(arrows > 0, c.arrows);
  }
}

TEST_F(SiegeDistantBattleTest, SingleArrowsFlyOutsideTheHerosBandFromTheNearerSide) {
  const struct {
    int row;
    bool turned;
    // The arrows start 970 to 1230 units from the hero's row. Row 70 lies at y 7000 and they start
    // below it, at 5770 to 6030; row 140 lies at 14000 and they start beyond it, at 14971 to
    // 15230.
    float yFrom, yTo;
  } kCases[] = {{70, true, 5770.0f, 6030.0f}, {140, false, 14971.0f, 15230.0f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    spawner_.records.clear();
    for (uint32_t seed = 1; seed < 200; ++seed) {
      client::SeedRandom(seed);
      // Frame 10 brings single arrows without a volley or stones, which is why every record can be
      // required to be an arrow.
      SpawnSiegeDistantBattle(kHeroX, c.row, 10);
    }
    ASSERT_FALSE(spawner_.records.empty());
    for (const test::SpawnRecord& r : spawner_.records) {
      ASSERT_EQ(r.type, 384);
      EXPECT_GE(std::fabs(r.position[0] - kHeroX), 100.0f);
      EXPECT_FLOAT_EQ(r.angle[2], c.turned ? 180.0f : 0.0f);
      EXPECT_GE(r.position[1], c.yFrom);
      EXPECT_LE(r.position[1], c.yTo);
      EXPECT_TRUE(r.subType == 3 || r.subType == 4);
    }
  }
}

TEST_F(SiegeDistantBattleTest, AVolleyIsAnEvenRowOfArrowsSixtyApart) {
  for (uint32_t seed = 1; seed < 50; ++seed) {
    spawner_.records.clear();
    client::SeedRandom(seed);
    SpawnSiegeDistantBattle(kHeroX, 100, 60);
    // These point into the recorder's list, so nothing may be spawned or cleared until the checks
    // of this seed are done.
    std::vector<const test::SpawnRecord*> arrows;
    for (const test::SpawnRecord& r : spawner_.records)
      if (r.type == 384) arrows.push_back(&r);
    ASSERT_FALSE(arrows.empty());
    arrows.pop_back();  // the frame's single arrow comes after the volley
    ASSERT_TRUE(arrows.size() == 2 || arrows.size() == 4) << seed;
    for (size_t i = 0; i < arrows.size(); ++i) {
      // Row 100 lies at y 10000; ten rows less is row 90, at 9000.
      EXPECT_FLOAT_EQ(arrows[i]->position[1], 9000.0f) << "ten rows nearer the castle";
      EXPECT_FLOAT_EQ(arrows[i]->angle[2], 180.0f);
      EXPECT_EQ(arrows[i]->subType, 4);
      if (i > 0) {
        EXPECT_FLOAT_EQ(arrows[i]->position[0] - arrows[i - 1]->position[0], 60.0f);
      }
    }
  }
}

class SiegeEmbersTest : public test::FreshPool {
 protected:
  void HeroAt(float x, float y) {
    Hero->Object.Position[0] = x;
    Hero->Object.Position[1] = y;
    Hero->Object.Position[2] = 100.0f;
  }
  test::SiegeWorldScope siege_;
};

TEST_F(SiegeEmbersTest, EmbersBlowOnlyInsideTheCastleGroundsDuringABattle) {
  // Each refused row in world 30 breaks one condition: no battle, x too small, or y too large.
  // World 55 needs neither a battle nor the castle grounds, and world 31 gets no embers even with
  // both.
  const struct {
    int world;
    bool battle;
    float x, y;
    bool embers;
  } kCases[] = {
      {30, true, 9000.0f, 12000.0f, true},  {30, false, 9000.0f, 12000.0f, false},
      {30, true, 4000.0f, 12000.0f, false}, {30, true, 9000.0f, 24500.0f, false},
      {55, false, 1000.0f, 1000.0f, true},  {31, true, 9000.0f, 12000.0f, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.world << " " << c.battle << " " << c.x << "," << c.y);
    GetMapManager().WorldActive = c.world;
    SetSiegeBattleState(c.battle);
    HeroAt(c.x, c.y);
    WeatherParticle p;
    // A claim alone is not enough, as the chain could have made some other weather particle.
    const bool made = ChainCreateWeather(p, 0) && p.Type == 32239;
    EXPECT_EQ(made, c.embers);
    if (!made) continue;
    EXPECT_FLOAT_EQ(p.Light[1], 0.0f) << "a red ember";
    EXPECT_GE(p.Position[2], 150.0f);
    // Heights are measured from the hero's 100: embers start 50 to 350 above it, or up to 1050
    // above it in world 55.
    EXPECT_LT(p.Position[2], c.world == 55 ? 1150.0f : 450.0f);
    EXPECT_GE(p.Scale, 0.5f);
  }
}

}  // namespace
}  // namespace qx::world
