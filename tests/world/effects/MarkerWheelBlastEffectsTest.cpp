// The walk marker, the wheel and the blast at 25 and 100 frames a second:
// a second marker clears the first one's pieces before it makes its own and
// pulses alike at both rates; the hero's blast asks for the characters within
// 150 once, with its stones made in the frame it ends, and anyone else's
// asks for nothing; the wheel takes a serial, counts on its owner and leaves
// one afterimage per tick.
#include "world/effects/MarkerWheelBlastEffects.h"

#include <gtest/gtest.h>

#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/effects/DebrisFragments.h"

namespace qx::world::effects {
namespace marker_wheel_blast_test {

class MarkerWheelBlast : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    RegisterMarkerWheelBlastEffects();
    RegisterDebrisFragments();
  }
};

TEST_P(MarkerWheelBlast, ASecondMarkerClearsTheFirstOnesPiecesBeforeMakingItsOwn) {
  OBJECT* first = Make(342, 0);
  EXPECT_EQ(Live(32140, 11), 1);
  EXPECT_EQ(Live(32382, 0), 1);
  EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 440, 16), 4);
  Ticks(3);
  EXPECT_TRUE(first->Live);
  spawner_.records.clear();
  const float there[3] = {6000.0f, 6000.0f, 0.0f};
  Make(342, 0, nullptr, there);
  EXPECT_EQ(Live(32140, 11), 1) << "the first ring went";
  EXPECT_EQ(Live(32382, 0), 1);
  ASSERT_GE(spawner_.records.size(), 5u);
  EXPECT_EQ(spawner_.records[0].what, test::SpawnRecord::kRemoveJoints) << "the old joints go before the new ones come";
  EXPECT_EQ(spawner_.records[0].type, 440);
  EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 440, 16), 4);
}

TEST_P(MarkerWheelBlast, TheMarkerLivesThirtyTicksAndPulsesAlikeAtEveryRate) {
  OBJECT* marker = Make(342, 0);
  int ticks = 0;
  while (marker->Live && ticks < 40) {
    Ticks(1);
    ++ticks;
  }
  EXPECT_EQ(ticks, 30);
  EXPECT_EQ(Recorded(test::SpawnRecord::kParticle, 32049, 24), 30) << "one spark a tick";
}

TEST_P(MarkerWheelBlast, TheHerosBlastAsksOnceForTheCharactersWithin150) {
  HeroSkillInSlot3(14);
  const float at[3] = {5050.0f, 5050.0f, 0.0f};
  OBJECT* blast = Make(410, 0, &Hero->Object, at);
  blast->Skill = 3;
  // Straight down, so the point it lands on is known.
  blast->Angle[1] = 0.0f;
  const float fell[3] = {blast->Position[0], blast->Position[1], 0.0f};
  MonsterNear(20, 120, fell, 140.0f);
  MonsterNear(21, 121, fell, 160.0f);
  int stonesWhenItEnded = -1;
  for (int i = 0; i < 60 * GetParam().framesPerTick && stonesWhenItEnded < 0; ++i) {
    OneFrame();
    if (!blast->Live) stonesWhenItEnded = Live(353) + Live(354);
  }
  EXPECT_EQ(stonesWhenItEnded, 6) << "the stones are made in the frame it ends, ticking or not";
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_EQ(hits_[0].skill, 14);
  EXPECT_EQ(hits_[0].keys, std::vector<uint16_t>{120});
  Ticks(5);
  EXPECT_EQ(hits_.size(), 1u);
}

TEST_P(MarkerWheelBlast, AnotherOwnersBlastAsksForNothing) {
  HeroSkillInSlot3(14);
  OBJECT other;
  other.Live = 1;
  OBJECT* blast = Make(410, 0, &other);
  blast->Skill = 3;
  const float fell[3] = {blast->Position[0], blast->Position[1], 0.0f};
  MonsterNear(20, 120, fell, 10.0f);
  Ticks(40);
  EXPECT_FALSE(blast->Live);
  EXPECT_TRUE(hits_.empty());
}

TEST_P(MarkerWheelBlast, TheWheelTakesASerialCountsOnItsOwnerAndLeavesAnAfterimageATick) {
  attribute_.ShotCounter = 255;
  OBJECT* wheel = Make(408, 0, &Hero->Object);
  EXPECT_EQ(attribute_.ShotCounter, 0) << "the counter wraps";
  EXPECT_EQ(Hero->Object.WheelCount, 1);
  Ticks(6);
  EXPECT_FALSE(wheel->Live);
  EXPECT_EQ(Hero->Object.WheelCount, 0);
  EXPECT_EQ(Live(409), 5);
  for (int i = 0; i < kMaxEffects; ++i)
    if (EffectSlot(i).Live && EffectSlot(i).Type == 409) {
      EXPECT_EQ(EffectSlot(i).Owner, &Hero->Object);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MarkerWheelBlast, test::kBothRates, test::RateName);

}  // namespace marker_wheel_blast_test
}  // namespace qx::world::effects
