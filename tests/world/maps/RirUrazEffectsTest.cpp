// What the Riruraz module makes in the fortress: the dark clouds its weather
// entry places around the hero (the spot chosen by the game's generator,
// ahead of a walking hero) and the tanker strike the server announces, both
// read off a recording effect spawner.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tools/writers/RirUrazMessageWriter.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"

namespace qx::world {
namespace {


class RirUrazEffectsTest : public ::testing::Test {
 protected:
  RirUrazEffectsTest() : savedHero_(Hero) {
    hero_.Object.Position[0] = 5000.0f;
    hero_.Object.Position[1] = 6000.0f;
    hero_.Object.Light[0] = 0.5f;
    hero_.MoveSpeed = 10.0f;
    Hero = &hero_;
    GetMapManager().WorldActive = 34;
    particle_.Live = true;
  }
  ~RirUrazEffectsTest() override {
    client::GameRandom().Release();
    Hero = savedHero_;
    GetMapManager().WorldActive = -1;
  }

  CHARACTER* savedHero_;
  CHARACTER hero_;
  WeatherParticle particle_;
  test::RecordingEffectSpawner spawner_;
};

TEST_F(RirUrazEffectsTest, CloudsGatherOnTheSpotTheGeneratorChooses) {
  // One forced value answers every draw: the 1-in-30 test passes for
  // multiples of 30, whose remainder by 8 picks the spot and by 250 the spread.
  const struct {
    int forced;
    float x, y;
  } cases[] = {
      {0, 5100, 6100},    // spot 0: spread 0 both ways, plus 100
      {90, 4910, 6090},   // spot 2: back by the spread, up by the spread
      {60, 5260, 6000},   // spot 4: ahead by the spread plus 200
      {30, 5000, 6230},   // spot 6: up by the spread plus 200
  };
  for (const auto& c : cases) {
    spawner_.records.clear();
    particle_.Live = true;
    client::GameRandom().Force(c.forced);
    EXPECT_TRUE(CreateRirUrazWeather(particle_)) << c.forced;
    EXPECT_FALSE(particle_.Live) << "the record is given back";
    ASSERT_EQ(spawner_.records.size(), 1u) << c.forced;
    const test::SpawnRecord& cloud = spawner_.records[0];
    EXPECT_EQ(cloud.type, assets::BITMAP_CLOUD);
    EXPECT_EQ(cloud.subType, 8);
    EXPECT_FLOAT_EQ(cloud.scale, 0.4f);
    EXPECT_EQ(cloud.position, (std::array<float, 3>{c.x, c.y, 400.0f})) << c.forced;
    EXPECT_EQ(cloud.light, (std::array<float, 3>{0.07f, 0.07f, 0.07f}));
  }
}

TEST_F(RirUrazEffectsTest, NoCloudOutsideTheFortressOrOnTheOtherCalls) {
  const struct {
    std::string name;
    int world;
    int forced;
  } cases[] = {{"another world", 33, 0}, {"not the call in 30", 34, 1}, {"nor in 30", 34, 29}};
  for (const auto& c : cases) {
    particle_.Live = true;
    GetMapManager().WorldActive = c.world;
    client::GameRandom().Force(c.forced);
    EXPECT_FALSE(CreateRirUrazWeather(particle_)) << c.name;
    EXPECT_TRUE(particle_.Live) << c.name;
  }
  EXPECT_TRUE(spawner_.records.empty());
}

TEST_F(RirUrazEffectsTest, OneCallIn30IsTakenAndAStandingHeroGetsACloudOnHalfOfThem) {
  const auto run = [this](bool walking) {
    hero_.Movement = walking ? 1 : 0;
    spawner_.records.clear();
    client::SeedRandom(7);
    int taken = 0;
    for (int call = 0; call < 6000; ++call) {
      particle_.Live = true;
      if (CreateRirUrazWeather(particle_)) ++taken;
    }
    return std::pair<int, int>(taken, static_cast<int>(spawner_.records.size()));
  };
  const auto [standingTaken, standingClouds] = run(false);
  EXPECT_GT(standingTaken, 140);
  EXPECT_LT(standingTaken, 260);
  EXPECT_GT(standingClouds, standingTaken * 3 / 10);
  EXPECT_LT(standingClouds, standingTaken * 7 / 10);
  const auto [walkingTaken, walkingClouds] = run(true);
  EXPECT_EQ(walkingClouds, walkingTaken) << "a walking hero gets a cloud every time";
}

TEST_F(RirUrazEffectsTest, AWalkingHerosCloudsAppearAheadOfIt) {
  hero_.Movement = 1;
  hero_.Object.Angle[2] = 90.0f;
  const float speed = GetCharacterMoveSpeed(hero_);
  ASSERT_GT(speed, 0.0f);
  client::GameRandom().Force(30);  // spot 6, spread 30
  EXPECT_TRUE(CreateRirUrazWeather(particle_));
  ASSERT_EQ(spawner_.records.size(), 1u);
  // Then 45 x speed along the hero's turned -y axis.
  const std::array<float, 3>& at = spawner_.records[0].position;
  EXPECT_NEAR(at[0], 5000.0f + 45.0f * speed, 0.01f);
  EXPECT_NEAR(at[1], 6000.0f + 30.0f + 200.0f, 0.01f);
  EXPECT_FLOAT_EQ(at[2], 400.0f);
}

TEST_F(RirUrazEffectsTest, TheStrikeFliesFromTheSideAtTheTargetCell) {
  const std::vector<uint8_t> strike = test::RirUrazStrikeMessage(183, 10, 20);
  ReadRirUrazMessage(strike.data(), strike.size());
  ASSERT_EQ(spawner_.records.size(), 1u);
  const test::SpawnRecord& hit = spawner_.records[0];
  EXPECT_EQ(hit.type, 403);
  EXPECT_EQ(hit.subType, 1);
  EXPECT_EQ(hit.position, (std::array<float, 3>{1800.0f, 2000.0f, 800.0f}));
  EXPECT_EQ(hit.angle, (std::array<float, 3>{1000.0f, 2000.0f, 100.0f})) << "the target rides in the angle";
  EXPECT_EQ(hit.light, (std::array<float, 3>{0.5f, hero_.Object.Light[1], hero_.Object.Light[2]}));
  EXPECT_EQ(hit.owner, &hero_.Object);
}

}  // namespace
}  // namespace qx::world
