// The newer bows' arrows on the effect pool and the recording spawner: the
// table values each type starts with, which carry a flare, the piercing
// child, the blood-angel fire trail and the silver-heart rings.
#include "world/effects/EditionArrows.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/CharacterAttribute.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects {
namespace edition_arrows_test {

using test::SpawnRecord;

// Fires single arrows with no owner at a fixed point and compares the new slot, the pool and the
// spawner's records with the expected values. Child effects are counted in the pool by Live, while
// joints and particles are read from spawner_.records. The character attribute is a global pointer
// that SetUp aims at the fixture's own member, so TearDown must clear it before the fixture goes
// away.
class EditionArrowsTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    RegisterEditionArrows();
    assets::CharacterAttr = &attribute_;
  }
  void TearDown() override {
    for (int type = 761; type <= 775; ++type) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    assets::CharacterAttr = nullptr;
    test::EffectTest::TearDown();
  }
  static OBJECT* Shoot(int type, int subType = 0) {
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    SpawnEffect(type, at, angle, nullptr, subType, nullptr);
    return LastSpawnedEffect();
  }
  static int Live(int type) {
    int n = 0;
    for (int i = 0; i < kMaxEffects; ++i) n += EffectSlot(i).Live && EffectSlot(i).Type == type ? 1 : 0;
    return n;
  }
  assets::CharacterAttribute attribute_;
};

// The speed is the start value of Direction[1], negative because the arrow flies along -y at zero
// angle; flares counts the recorded joints of type 32132.
struct RowCase {
  int type;
  float scale;
  double life;
  float speed;
  int flares;
};

class EditionRows : public EditionArrowsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(EditionRows, StartFromTheirTableRow) {
  const RowCase& c = GetParam();
  // Set before the shot because the arrow takes its SkillSerial from this counter as it starts.
  attribute_.ShotCounter = 9;
  OBJECT* e = Shoot(c.type);
  ASSERT_NE(e, nullptr);
  EXPECT_FLOAT_EQ(e->Scale, c.scale);
  EXPECT_DOUBLE_EQ(e->LifeTime.current, c.life);
  EXPECT_FLOAT_EQ(e->Direction[1], c.speed);
  EXPECT_EQ(spawner_.Count(SpawnRecord::kJoint, 32132), c.flares);
  for (const SpawnRecord& r : spawner_.records)
    if (r.what == SpawnRecord::kJoint && r.type == 32132) {
      EXPECT_EQ(r.targetKey, 40) << "the flare's first value";
    }
  EXPECT_EQ(e->SkillSerial, 9);
  // These shots have subtype 0, which makes no piercing child; subtype 2 is tried below.
  EXPECT_EQ(Live(430), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, EditionRows,
                         ::testing::Values(RowCase{761, 1.15f, 24.0, -70.0f, 0}, RowCase{762, 0.7f, 50.0, -40.0f, 1},
                                           RowCase{764, 0.2f, 30.0, -70.0f, 1}, RowCase{768, 1.4f, 30.0, -70.0f, 0},
                                           RowCase{773, 0.55f, 30.0, -70.0f, 1}));

TEST_F(EditionArrowsTest, APiercingShotMakesOneChildAndTheCrossbowBoltStartsFurtherOut) {
  OBJECT* e = Shoot(766, 2);
  EXPECT_EQ(Live(430), 1);
  EXPECT_EQ(e->Flag, 1);
  OBJECT* bolt = Shoot(762);
  // The bolt starts 90 units along -y from the shot point, at y = 910.
  EXPECT_FLOAT_EQ(bolt->Position[1], 1000.0f - 60.0f - 30.0f);
}

TEST_F(EditionArrowsTest, TheBloodAngelFireTrailRisesAndFadesWithTheLife) {
  Shoot(761);
  float peak = 0.0f;
  int lastFrameWithFire = -1;
  for (int f = 0; f < 24; ++f) {
    // Cleared each frame so that a fire record found below belongs to frame f and not to an
    // earlier one.
    spawner_.records.clear();
    Frame(40.0);
    UpdateEffects();
    for (const SpawnRecord& r : spawner_.records) {
      if (r.what != SpawnRecord::kParticle || r.type != 32393) continue;
      peak = std::max(peak, r.scale);
      lastFrameWithFire = f;
    }
  }
  EXPECT_NEAR(peak, 6.0f * 0.22f, 0.05f) << "1.32 at its highest";
  // Each 40 ms frame takes one tick off the life of 24: frame 8 still has 16, above the limit of
  // 15.84, and frame 9 has 15.
  EXPECT_EQ(lastFrameWithFire, 8) << "none once the life fell to 15.84 ticks";
}

TEST_F(EditionArrowsTest, TheSilverHeartMakesARingEverySecondFrameAt25) {
  Shoot(767);
  // Nine frames: rings on the first, third, ... ninth, each living ten ticks.
  for (int f = 0; f < 9; ++f) {
    Frame(40.0);
    UpdateEffects();
  }
  // The first ring is only eight ticks old here, so none of the five has run out; with more frames
  // the oldest would start to drop out of the count.
  EXPECT_EQ(Live(775), 5);
}

}  // namespace edition_arrows_test
}  // namespace qx::world::effects
