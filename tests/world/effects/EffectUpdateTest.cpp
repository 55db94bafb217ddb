/*
 * Drives effects through the per-frame update and checks how they age, move, animate, run their
 * steps and get released. Most tests register a life and perhaps a step for a type, spawn one
 * effect, then call Frame before UpdateEffects, since the update measures by the clock that Frame
 * advances. A step's return value decides whether the tail that moves and ages the effect follows.
 * DrawFlicker and BounceOnTerrain are called directly on local objects instead.
 */
#include "world/effects/EffectUpdate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/world/effects/EffectTestSupport.h"

namespace qx::world::effects {
namespace effect_update_test {

class EffectUpdateTest : public test::EffectTest {};

// framesLived is 30 ticks of 40 ms, 1200 ms, divided by frameMs: 30 frames at 40 ms and 120 at 10
// ms.
struct RateCase {
  std::string name;
  double frameMs;
  int framesLived;  // of a life of 30 ticks
};

class FrameRates : public EffectUpdateTest, public ::testing::WithParamInterface<RateCase> {};

// Life, movement, timed marks and the logic-tick countdown are the same per
// 40 ms whatever the frame rate.
TEST_P(FrameRates, LifeMovementAndMarksKeepToTheTicks) {
  const RateCase& c = GetParam();
  GiveLife(343, 30.0);
  int marks = 0;
  Step(343, [&marks](OBJECT& e, int, EffectFrame&) {
    // At 10 ms the life drops by 0.25 a frame, so several frames lie close to 15; the mark must
    // still count once.
    if (e.LifeTime.Passes(15)) ++marks;
    return true;
  });
  // These frames come before the spawn, so the clock has already run at this rate when counting
  // starts.
  Frame(c.frameMs);
  Frame(c.frameMs);
  OBJECT* e = Spawn(343);
  e->Direction[1] = -10.0f;
  e->TickCount = 100;
  const float startY = e->Position[1];
  int frames = 0;
  double elapsed = 0.0;
  float yAfter40 = 0.0f;
  // The limit of 1000 ends the loop if the effect never dies.
  while (e->Live != 0 && frames < 1000) {
    Frame(c.frameMs);
    UpdateEffects();
    ++frames;
    elapsed += c.frameMs;
    // True after one frame of 40 ms or four of 10 ms; the margin allows for rounding in the sum.
    if (std::fabs(elapsed - 40.0) < 1e-9) yAfter40 = e->Position[1];
  }
  EXPECT_EQ(frames, c.framesLived);
  EXPECT_NEAR(startY - yAfter40, 10.0f, 1e-3f) << "10 units per 40 ms";
  EXPECT_EQ(marks, 1) << "a mark fires once";
  // The count ends at 70 at both rates, although 120 frames ran at 10 ms. It can still be read
  // after the effect has ended.
  EXPECT_EQ(e->TickCount, 100 - 30) << "one count per logic tick";
}

INSTANTIATE_TEST_SUITE_P(Table, FrameRates,
                         ::testing::Values(RateCase{"TwentyFive", 40.0, 30}, RateCase{"Hundred", 10.0, 120}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(EffectUpdateTest, TheFlickerFadesOverTheLastFiveTicks) {
  OBJECT e;
  for (int i = 0; i < 200; ++i) {
    // The bands fit a loss of 0.2 for each tick below five: a life of 4.5 lowers the range by 0.1,
    // and a life of 1.0 lowers it by 0.8, where the result must stop at 0. The value is random,
    // hence 200 rounds.
    e.LifeTime = {20.0, 20.0};
    const float full = DrawFlicker(e);
    EXPECT_TRUE(full > 0.65f && full < 1.05f) << full;
    e.LifeTime = {4.5, 4.5};
    const float fading = DrawFlicker(e);
    EXPECT_TRUE(fading > 0.55f && fading < 0.95f) << fading;
    e.LifeTime = {1.0, 1.0};
    const float last = DrawFlicker(e);
    EXPECT_GE(last, 0.0f);
    EXPECT_LE(last, 0.2f + 1e-6f);
  }
}

struct MoveCase {
  int type;
  float dx, dy;  // after one 40 ms frame, Angle (0, 0, 90), Direction (0, -5, 0)
};

class Movement : public EffectUpdateTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Movement, FollowsTheDirectionTurnedOrNotByType) {
  const MoveCase& c = GetParam();
  GiveLife(c.type, 10.0);
  OBJECT* e = Spawn(c.type);
  e->Angle[2] = 90.0f;
  e->Direction[1] = -5.0f;
  const float x = e->Position[0], y = e->Position[1];
  Frame(40.0);
  UpdateEffects();
  EXPECT_NEAR(e->Position[0] - x, c.dx, 1e-3f);
  EXPECT_NEAR(e->Position[1] - y, c.dy, 1e-3f);
  EXPECT_DOUBLE_EQ(e->LifeTime.current, 9.0) << "every type ages";
}

// Turned by 90 degrees, (0, -5) becomes (5, 0), as for 343, while 377 moves by the direction as it
// stands. The other three do not move, yet their life still drops from 10 to 9.
INSTANTIATE_TEST_SUITE_P(Table, Movement,
                         ::testing::Values(MoveCase{377, 0.0f, -5.0f}, MoveCase{343, 5.0f, 0.0f},
                                           MoveCase{32089, 0.0f, 0.0f}, MoveCase{468, 0.0f, 0.0f},
                                           MoveCase{408, 0.0f, 0.0f}));

TEST_F(EffectUpdateTest, AnimationRunsOutAndHoldsItsLastKey) {
  test::InstallFakeEffectModel(343, 2, -1, 10);
  GiveLife(343, 100.0);
  OBJECT* e = Spawn(343);
  e->PlaySpeed = 4.0f;
  // CurrentAction becomes 255 once the animation has run out; the limit of five frames keeps the
  // loop finite.
  for (int i = 0; i < 5 && e->CurrentAction != 255; ++i) {
    Frame(40.0);
    UpdateEffects();
  }
  EXPECT_EQ(e->CurrentAction, 255);
  EXPECT_FLOAT_EQ(e->AnimationFrame, 10.0f);
  e->Direction[0] = 1.0f;
  const float x = e->Position[0];
  Frame(40.0);
  UpdateEffects();
  EXPECT_FLOAT_EQ(e->AnimationFrame, 10.0f) << "held, not animated";
  EXPECT_FLOAT_EQ(e->Position[0], x + 1.0f) << "but it still moves";
  test::ReleaseFakeEffectModel(343);
}

TEST_F(EffectUpdateTest, AFireOfSubTypeThreeRunsTwiceOnOddFrames) {
  GiveLife(347, 100.0);
  int runs = 0;
  Step(347, [&runs](OBJECT&, int, EffectFrame&) {
    ++runs;
    return true;
  });
  OBJECT* fire = Spawn(347, nullptr, 3);
  // An even count, set by hand, picks a frame on which subtype 3 runs its step twice.
  fire->LifeFrames = 10;
  Frame(40.0);
  UpdateEffects();
  EXPECT_EQ(runs, 2) << "even before: the update ran twice";
  runs = 0;
  OBJECT* plain = Spawn(347, nullptr, 2);
  plain->LifeFrames = 10;
  // Both effects share the step and its counter, so the first must end before the second is
  // measured.
  fire->Live = 0;
  Frame(40.0);
  UpdateEffects();
  EXPECT_EQ(runs, 1);
}

TEST_F(EffectUpdateTest, AStepThatEndsItsEffectReleasesItWithTheCleanUp) {
  GiveLife(343, 50.0);
  // The step returns true, so the tail still runs; the owner given at the spawn lets the test see
  // it cleared.
  Step(343, [](OBJECT& e, int, EffectFrame&) {
    e.Live = 0;
    return true;
  });
  OBJECT* e = Spawn(343, &HeroObject());
  Frame(40.0);
  UpdateEffects();
  EXPECT_EQ(e->Live, 0);
  EXPECT_EQ(e->Owner, nullptr);
  EXPECT_EQ(e->LifeTime.current, 0.0);
}

TEST_F(EffectUpdateTest, AStepThatSkipsTheTailNeitherMovesNorAges) {
  GiveLife(343, 20.0);
  Step(343, [](OBJECT&, int, EffectFrame&) { return false; });
  OBJECT* e = Spawn(343);
  e->Direction[0] = 3.0f;
  const float x = e->Position[0];
  Frame(40.0);
  UpdateEffects();
  EXPECT_EQ(e->Position[0], x);
  EXPECT_DOUBLE_EQ(e->LifeTime.current, 20.0);
}

TEST_F(EffectUpdateTest, TheManagersEffectsRunTheSameUpdate) {
  GiveLife(410, 2.0);
  OBJECT* e = Spawn(410, &HeroObject());
  // Type 410 is kept in the draw slot just past the plain pool, which a walk over EffectSlot would
  // not reach.
  ASSERT_EQ(e, &EffectDrawSlot(kMaxEffects));
  Frame(40.0);
  UpdateEffects();
  EXPECT_DOUBLE_EQ(e->LifeTime.current, 1.0);
  Frame(40.0);
  UpdateEffects();
  EXPECT_EQ(e->Live, 0);
}

TEST_F(EffectUpdateTest, BouncingLosesSpeedAndMeetsTheGround) {
  OBJECT e;
  e.Position[2] = 5.0f;
  e.VerticalSpeed = -10.0f;
  e.Direction[1] = 10.0f;
  Frame(40.0);
  EXPECT_TRUE(BounceOnTerrain(e));
  EXPECT_FLOAT_EQ(e.Position[2], 0.0f);
  // 5 - 10 falls below the ground at 0, so the height is set to 0. The new speed fits a pull of 1
  // and a reversal at 0.4: -11 becomes 4.4. The sideways speed drops from 10 to 4.
  EXPECT_FLOAT_EQ(e.VerticalSpeed, 4.4f);
  EXPECT_FLOAT_EQ(e.Direction[1], 4.0f);
  EXPECT_FALSE(BounceOnTerrain(e));
  // The second call rises by the full 4.4, so the height changes before the pull takes effect.
  EXPECT_FLOAT_EQ(e.Position[2], 4.4f);
}

}  // namespace effect_update_test
}  // namespace qx::world::effects
