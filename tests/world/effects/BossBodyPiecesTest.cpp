// The great boss's pieces and skill at 25 and 100 frames a second: the body
// pieces fall one after another by their skill value, splash once each into
// the water and sink; the skill makes its heads, phoenixes and ghost in the
// numbers it should, and a ghost whose skill effect is gone ends.
#include "world/effects/BossBodyPieces.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/effects/WaterDisturbance.h"

namespace qx::world::effects {
namespace boss_body_pieces_test {

class BossBodyPieces : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    RegisterBossBodyPieces();
    SetWaterDisturber([this](int x, int y, int radius, float strength) { splashes_.push_back({x, y, radius, strength}); });
  }
  void TearDown() override {
    SetWaterDisturber(nullptr);
    SetEffectSetup(841, nullptr);
    SetEffectStep(841, nullptr);
    test::ClassicEffectTest::TearDown();
  }
  OBJECT* Piece(int type, int subType, uint16_t skill, float x) {
    const float at[3] = {x, 5050.0f, 900.0f};
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    SpawnEffect(type, at, angle, nullptr, subType, nullptr, -130, skill);
    return LastSpawnedEffect();
  }
  struct Splash {
    int x, y, radius;
    float strength;
  };
  std::vector<Splash> splashes_;
};

TEST_P(BossBodyPieces, PiecesFallByTheirSkillValueAndSplashOnceEach) {
  std::map<OBJECT*, double> fellAt;
  std::vector<OBJECT*> pieces;
  for (uint16_t skill = 1; skill <= 6; ++skill)
    pieces.push_back(Piece(skill % 2 ? 454 : 841, skill % 2 ? 2 : 3, skill, 1000.0f * skill));
  for (int tick = 0; tick < 200; ++tick)
    Ticks(1, [&] {
      for (OBJECT* p : pieces)
        if (!fellAt.count(p) && p->Position[2] < 900.0f) fellAt[p] = p->LifeTime.current;
    });
  ASSERT_EQ(fellAt.size(), pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    const double mark = 470.0 - 5.0 * (i + 1);
    // It starts on the frame whose life drops below the mark; the tail has
    // taken that frame's step off since.
    EXPECT_LT(fellAt[pieces[i]], mark) << "skill " << i + 1;
    EXPECT_GE(fellAt[pieces[i]], mark - 2.0) << "skill " << i + 1;
    EXPECT_LE(pieces[i]->Position[2], 350.0f);
    EXPECT_FLOAT_EQ(pieces[i]->Direction[2], -3.0f) << "it sinks slowly";
  }
  ASSERT_EQ(splashes_.size(), pieces.size()) << "one splash each";
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(splashes_[i].radius, 2);
    EXPECT_FLOAT_EQ(splashes_[i].strength, -1000.0f);
  }
  // Every splash threw its whole spray, ticking frame or not.
  EXPECT_EQ(Recorded(test::SpawnRecord::kParticle, 32291, 2), 100 * static_cast<int>(pieces.size()));
  Ticks(320);
  for (OBJECT* p : pieces) EXPECT_FALSE(p->Live && p->Type == 454) << "ended by its life of 500";
}

TEST_P(BossBodyPieces, TheSkillMakesItsHeadsAndPhoenixes) {
  // The heads take the skill's counter as their heading: -1 on the first
  // update makes twenty at -30, the counters 6 to 9 one more each.
  OBJECT* heads = Make(465, 1, nullptr, nullptr, 0.0f, -1);
  OBJECT* phoenixes = Make(465, 0);
  for (int frame = 0; frame < 14; ++frame) OneFrame();
  EXPECT_TRUE(heads->Live);
  EXPECT_EQ(Live(462), 24);
  EXPECT_EQ(Live(463), 10);
  std::map<int, int> headings;
  for (const test::SpawnRecord& r : spawner_.records)
    if (r.what == test::SpawnRecord::kJoint && r.type == 32285 && r.subType == 18) ++headings[static_cast<int>(r.angle[2])];
  EXPECT_EQ(headings, (std::map<int, int>{{-30, 20}, {180, 1}, {210, 1}, {240, 1}, {270, 1}}));
  EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 32220, 15), 10) << "one spirit joint per phoenix";
  (void)phoenixes;
}

TEST_P(BossBodyPieces, TheGhostIsHeldUntilItsSkillLetsItGo) {
  OBJECT* skill = Make(465, 2);
  ASSERT_EQ(Live(464), 1);
  OBJECT* ghost = nullptr;
  for (int i = 0; i < kEffectDrawSlots; ++i)
    if (EffectDrawSlot(i).Live && EffectDrawSlot(i).Type == 464) ghost = &EffectDrawSlot(i);
  ASSERT_EQ(ghost->Owner, skill);
  const float x = ghost->Position[0];
  Ticks(25);
  EXPECT_EQ(ghost->Owner, skill) << "held while its skill lives above 10";
  EXPECT_FLOAT_EQ(ghost->Position[0], x);
  Ticks(10);
  EXPECT_EQ(ghost->Owner, nullptr);
  EXPECT_NE(ghost->Position[0], x) << "released, it sweeps toward the hero's side";
  EXPECT_TRUE(ghost->Live);

  // A ghost whose skill effect ended early cannot be let go: it ends.
  ClearEffects();
  OBJECT* early = Make(465, 2);
  OneFrame();
  OBJECT* held = nullptr;
  for (int i = 0; i < kEffectDrawSlots; ++i)
    if (EffectDrawSlot(i).Live && EffectDrawSlot(i).Type == 464) held = &EffectDrawSlot(i);
  ASSERT_NE(held, nullptr);
  FreeEffect(*early);
  OneFrame();
  EXPECT_EQ(Live(464), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BossBodyPieces, test::kBothRates, test::RateName);

}  // namespace boss_body_pieces_test
}  // namespace qx::world::effects
