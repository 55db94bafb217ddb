// The effects thrown back at their maker, at 25 and 100 frames a second:
// within reach of a live, seen owner each ends within a tick and bursts by
// its type exactly once (never once per frame at the higher rate); the
// stone keeps flying while it stays between 30 and 100 of its owner; an
// owner out of reach, unseen or gone leaves the effect its natural life.
#include <gtest/gtest.h>

#include <string>

#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/effects/ElementalHitEffects.h"
#include "world/effects/MagicCircleStormEffects.h"
#include "world/effects/MissileHits.h"

namespace qx::world::effects {
namespace returning_missiles_test {

using test::SpawnRecord;

class ReturningMissiles : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    RegisterMagicCircleStormEffects();
    RegisterElementalHitEffects();
    owner_ = &GetCharacter(20)->Object;
    owner_->Live = 1;
    owner_->Targetable = 1;
    owner_->Kind = 2;
  }
  // The effect of the type with the owner at a horizontal distance; it
  // keeps its place (only its arc falls), so the distance stays.
  OBJECT* Thrown(int type, int subType, float distance) {
    OBJECT* e = Make(type, subType, owner_);
    e->Direction[0] = e->Direction[1] = 0.0f;
    std::copy(e->Position, e->Position + 3, owner_->Position);
    owner_->Position[0] += distance;
    return e;
  }
  int Effects(int type, int subType = -1) const { return Recorded(SpawnRecord::kEffect, type, subType); }
  int Particles(int type) const { return Recorded(SpawnRecord::kParticle, type); }

  OBJECT* owner_ = nullptr;
};

struct Burst {
  std::string name;
  int type, subType;
  float distance;
  int firstChild, secondChild, children;  // effects of either type
  int particle, particles;
};

TEST_P(ReturningMissiles, NearTheirOwnerEndWithinATickAndBurstOnce) {
  const Burst bursts[] = {
      {"Snowball", 380, 0, 80.0f, 381, 382, 2, 32101, 2},
      {"Stone", 376, 0, 20.0f, 376, 376, 20, 32071, 20},
      {"Fire", 347, 1, 90.0f, 353, 354, 2, 0, 0},
  };
  for (const Burst& b : bursts) {
    SCOPED_TRACE(b.name);
    spawner_.records.clear();
    OBJECT* e = Thrown(b.type, b.subType, b.distance);
    Ticks(1);
    EXPECT_FALSE(e->Live);
    Ticks(3);
    const int children = b.firstChild == b.secondChild
                             ? Effects(b.firstChild, 1)
                             : Effects(b.firstChild, 0) + Effects(b.secondChild, 0);
    EXPECT_EQ(children, b.children);
    if (b.particle != 0) {
      EXPECT_EQ(Particles(b.particle), b.particles);
    }
  }
}

TEST_P(ReturningMissiles, TheStoneFliesOnBetween30And100OfItsOwner) {
  OBJECT* stone = Thrown(376, 0, 60.0f);
  Ticks(60);  // three times its own life
  EXPECT_TRUE(stone->Live);
  EXPECT_EQ(Effects(376, 1), 0);
  owner_->Position[0] += 500.0f;
  Ticks(98);
  EXPECT_TRUE(stone->Live) << "the life set back to 100 ticks runs out";
  Ticks(3);
  EXPECT_FALSE(stone->Live);
  EXPECT_EQ(Effects(376, 1), 0);
}

struct Unreached {
  std::string name;
  float distance;
  bool targetable;
  bool owned;
};

TEST_P(ReturningMissiles, WithoutAReachableOwnerTheSnowballLivesItsLife) {
  for (const Unreached& u : {Unreached{"OutOfReach", 101.0f, true, true}, Unreached{"Unseen", 10.0f, false, true},
                             Unreached{"NoOwner", 10.0f, true, false}}) {
    SCOPED_TRACE(u.name);
    spawner_.records.clear();
    owner_->Targetable = u.targetable ? 1 : 0;
    OBJECT* ball = Thrown(380, 0, u.distance);
    if (!u.owned) ball->Owner = nullptr;
    Ticks(19);
    EXPECT_TRUE(ball->Live);
    Ticks(2);
    EXPECT_FALSE(ball->Live);
    EXPECT_EQ(Effects(381) + Effects(382), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ReturningMissiles, test::kBothRates, test::RateName);

}  // namespace returning_missiles_test
}  // namespace qx::world::effects
