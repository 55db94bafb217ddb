/*
 * Checks the chain dash of CMonkSystem at two levels. The first test calls the step function alone
 * on a fresh object, with a time and a look-ahead time. The fixture tests then draw whole frames:
 * each raises the shared frame serial once and draws three parts, so work meant to happen once a
 * frame shows up if it is repeated for each part. Chain targets are set by character key before
 * the first frame, and the recorded spawns and the monk's counters are read afterwards.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "app/FrameClock.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/items/MonkSystem.h"

namespace qx::world {
namespace monk_chain_dash_test {

using test::SpawnRecord;

TEST(MonkChainDashStepTest, TheDashGrowsWithTimeSquaredStopsAtTheTargetAndMarksTheArrival) {
  struct Case {
    const char* name;
    // Both are times on the same clock: lookAhead is the later moment used to foresee the arrival,
    // not a distance.
    float time, lookAhead;
    float x;  // where the object ends, starting at 0 with the target at 100
    bool arrived;
  };
  // The rows fit x = 0.05 * time * time: 10 gives 5, 40 gives 80, and 60 would give 180 but is
  // held at 100. Arrival is reported when the current time falls short of the target and the
  // look-ahead time passes it, so at time 60, already past, the answer is false.
  const Case cases[] = {
      {"EarlyStepNoArrival", 10.0f, 11.0f, 5.0f, false},
      {"LookAheadWouldReach", 40.0f, 50.0f, 80.0f, true},  // 80 < 100 < 125
      {"NeverPastTheTarget", 60.0f, 61.0f, 100.0f, false},
      {"NoLookAheadNoArrival", 40.0f, 0.0f, 80.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMonkSystem monk;
    OBJECT o;
    const float target[3] = {100.0f, 0.0f, 0.0f};
    EXPECT_EQ(monk.StepTowardTarget(o, target, c.time, c.lookAhead), c.arrived);
    EXPECT_NEAR(o.Position[0], c.x, 1e-3f);
    EXPECT_FLOAT_EQ(o.Angle[2], 90.0f) << "facing the target";
  }
}

class MonkChainDashTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    Hero->Object.Live = 1;
    Hero->Key = 7;
    // The keys come out as 303 and 304, which must match the first two entries given to
    // SetChainTargets below.
    for (int slot : {3, 4}) {
      CHARACTER* t = GetCharacter(slot);
      t->Object.Live = 1;
      t->Key = static_cast<uint16_t>(300 + slot);
      t->Object.Position[0] = 1000.0f * static_cast<float>(slot - 2);  // 1000 and 2000 along x
    }
    caster_ = Hero;
    caster_->Object.CurrentAction = 250;
    monk_.ResetChainTargets();
    // The three 10000 entries match no key set up here, so the chain has two real targets.
    monk_.SetChainTargets({303, 304, 10000, 10000, 10000});
    part_.Type = -1;
  }
  // One drawn frame of a caster with three parts.
  void DrawFrame() {
    // Raised once for all three parts; the monk can tell a new frame from another part of the same
    // frame by it.
    ++client::FrameSerial;
    for (int i = 0; i < 3; ++i) monk_.DrawChainDash(*caster_, part_, true, 0);
  }
  int Trails(int subType) const {
    int n = 0;
    for (const SpawnRecord& r : spawner_.records) n += r.type == 743 && r.subType == subType ? 1 : 0;
    return n;
  }

  test::RecordingEffectSpawner spawner_;
  CMonkSystem monk_;
  CHARACTER* caster_ = nullptr;
  _PART_t part_;
};

TEST_F(MonkChainDashTest, TheCasterDashesOnceAFrameLeavesItsTrailOnceAndStaysWhereItStands) {
  // The limit of 200 frames makes a dash that never leaves a trail fail at the next check instead
  // of looping forever.
  for (int frame = 0; frame < 200 && Trails(3) == 0; ++frame) DrawFrame();
  ASSERT_EQ(Trails(3), 1) << "the trail starts once the dash is 30 units out";
  // The loop stops on the very frame that spawned the trail, so the trail is expected to be the
  // last record.
  const SpawnRecord& trail = spawner_.records.back();
  EXPECT_GT(trail.position[0], 30.0f) << "drawn out along the dash";
  EXPECT_FLOAT_EQ(trail.angle[2], 90.0f - 180.0f);
  EXPECT_FLOAT_EQ(caster_->Object.Position[0], 0.0f) << "the caster itself is put back";
  EXPECT_EQ(caster_->Object.CurrentAction, 250);
  for (int frame = 0; frame < 5; ++frame) DrawFrame();
  EXPECT_EQ(Trails(3), 1) << "one trail for the stretch";
  EXPECT_EQ(monk_.DashTarget(), 0) << "no hit sent: the dash stays on its first target";
}

TEST_F(MonkChainDashTest, ASentHitMovesTheDashOnAndBringsAfterImagesUpToFive) {
  // The hit is reported before any frame is drawn, so a single frame is enough to move the dash
  // from target 0 to target 1.
  monk_.AdvanceChainHit();
  caster_->Object.AnimationFrame = 9.5f;
  DrawFrame();
  EXPECT_EQ(monk_.DashTarget(), 1) << "past the hit, on to the second target";
  EXPECT_EQ(monk_.AfterImageCount(), 1u) << "one after-image a frame, not one a part";
  for (int frame = 0; frame < 10; ++frame) DrawFrame();
  EXPECT_EQ(monk_.AfterImageCount(), 5u);
  EXPECT_FLOAT_EQ(caster_->Object.Alpha, 0.0f) << "the caster's alpha is put back";

  // The chain skill's own effect clears them.
  OBJECT& o = caster_->Object;
  // Slot 3 is live, which gives the skill a target to work on.
  o.LinkedTargetIndex = 3;
  monk_.CreateSkillEffect(o, 263);
  EXPECT_EQ(monk_.AfterImageCount(), 0u);
}

}  // namespace monk_chain_dash_test
}  // namespace qx::world
