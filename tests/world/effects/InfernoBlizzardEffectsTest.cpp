// The inferno, the blizzard and the ground stones at 25 and 100 frames a
// second: the hero's inferno asks once, at creation, for the characters
// within 400 (reading the serial, not raising it), a monster's asks nothing;
// a blizzard volley's shards splash on the ground with one sound for the
// volley; a ground stone is not made on cells of the blocking bits.
#include "world/effects/InfernoBlizzardEffects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/RecordingSounds.h"
#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/effects/DebrisFragments.h"

namespace qx::world::effects {
namespace inferno_blizzard_test {

class InfernoBlizzard : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    RegisterInfernoBlizzardEffects();
    RegisterDebrisFragments();
    HeroSkillInSlot3(14);
  }
};

TEST_P(InfernoBlizzard, TheHerosInfernoAsksOnceForTheCharactersWithin400) {
  const float at[3] = {5050.0f, 5050.0f, 0.0f};
  MonsterNear(20, 120, at, 390.0f);
  MonsterNear(21, 121, at, 410.0f);
  attribute_.ShotCounter = 33;
  SpawnEffect(411, at, nullptr, nullptr, 0, &Hero->Object, -1, 3);
  EXPECT_EQ(attribute_.ShotCounter, 33) << "read, not raised";
  Ticks(20);
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_EQ(hits_[0].keys, std::vector<uint16_t>{120});
  EXPECT_EQ(hits_[0].perTarget, 33);
  EXPECT_EQ(Live(411), 0);
  OBJECT monster;
  monster.Live = 1;
  SpawnEffect(411, at, nullptr, nullptr, 0, &monster, -1, 3);
  SpawnEffect(411, at, nullptr, nullptr, 1, &monster, -1, 3);
  Ticks(40);
  EXPECT_EQ(hits_.size(), 1u) << "a monster's inferno asks nothing";
}

TEST_P(InfernoBlizzard, AVolleysShardsSplashOnTheGroundWithOneSound) {
  test::RecordingSounds sounds;
  const float at[3] = {5050.0f, 5050.0f, 0.0f};
  for (int16_t i = 1; i <= 10; ++i) SpawnEffect(433, at, nullptr, nullptr, 0, nullptr, i);
  int splashes = 0;
  for (int i = 0; i < 40 * GetParam().framesPerTick; ++i) {
    OneFrame();
    splashes = std::max(splashes, Live(433, 1));
  }
  EXPECT_EQ(Live(433, 0), 0) << "every shard reached the ground";
  EXPECT_GE(splashes, 5);
  const std::vector<int> ids = sounds.Ids();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 145), 1);
}

TEST_P(InfernoBlizzard, AGroundStoneIsNotMadeOnBlockedCells) {
  CellBits(50, 50, 1, 1, 0x0004);
  OBJECT* blocked = Make(449, 0);
  EXPECT_FALSE(blocked->Live);
  const float open[3] = {5250.0f, 5050.0f, 0.0f};
  OBJECT* stone = Make(450, 0, nullptr, open);
  ASSERT_TRUE(stone->Live);
  EXPECT_GE(stone->Scale, 1.0f);
  EXPECT_LT(stone->Scale, 1.3f);
  Ticks(10);
  EXPECT_GT(Live(353, 10) + Live(354, 10), 0) << "it throws stones while it rises";
}

INSTANTIATE_TEST_SUITE_P(Table, InfernoBlizzard, test::kBothRates, test::RateName);

}  // namespace inferno_blizzard_test
}  // namespace qx::world::effects
