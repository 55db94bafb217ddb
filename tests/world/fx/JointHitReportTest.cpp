/*
 * Counts the area hits that hunting spirits (type 32220) and force rotors (type 32215) report
 * while they live. A capturing service takes the place of the real one, and the fixture makes
 * character record 0 the hero, so ownership by the hero can be told from ownership by another
 * object. RunToTheEnd plays whole lifetimes at a chosen frame rate, feeding the fake clock
 * fractional ticks. The siege test sets global battle state and terrain bits, which TearDown
 * clears again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "assets/BitmapIdsLoading.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointHitServices.h"
#include "world/fx/JointUpdate.h"
#include "world/maps/SiegeState.h"

namespace qx::world::fx {
namespace joint_hit_report_test {

constexpr float kAt[3] = {5000.0f, 5000.0f, 300.0f};

struct Report {
  int skill;
  float range;
  int key;
};

// Keeps the skill, range and key of each call in order and answers true. The point, counter and
// flag are ignored, so these tests say nothing about them.
class CapturedHits final : public IJointHitServices {
 public:
  bool SendAreaSkillHit(int skill, const float /*point*/[3], float range, int /*counter*/, int key,
                        int /*flag*/) override {
    reports.push_back({skill, range, key});
    return true;
  }
  std::vector<Report> reports;
};

class JointHitReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
    OverrideJointSettings(0, 1, 1);
    SetJointHitServices(&hits_);
    client::SeedRandom(3);
    // Hero is a global pointer, so the old value is kept for TearDown to put back.
    savedHero_ = Hero;
    Hero = GetCharacter(0);
    Hero->Object.Live = 1;
    Hero->Object.Position[0] = kAt[0] + 400.0f;
    Hero->Object.Position[1] = kAt[1];
    // The other player's object shares the hero's position, so only ownership can explain a
    // difference in reports.
    other_.Live = 1;
    std::copy(Hero->Object.Position, Hero->Object.Position + 3, other_.Position);
  }
  void TearDown() override {
    ClearJoints();
    // The services pointer refers to a fixture member and must be dropped before that member is
    // destroyed.
    SetJointHitServices(nullptr);
    OverrideJointSettings(-1, -1, -1);
    SetSiegeBattleState(false);
    Terrain().TerrainAttributes.fill(0);
    Hero->Object.Live = 0;
    Hero = savedHero_;
  }
  // Frames until every joint is gone (at most a bound), at the given rate.
  void RunToTheEnd(double fps) {
    // A tick is a 25th of a second. At 60 frames a second each frame is worth about 0.417 ticks
    // and lasts about 16.7 ms.
    clock_.tickFactor = 25.0 / fps;
    clock_.frameMs = 1000.0 / fps;
    double ticks = 0.0;
    for (int frame = 0; frame < 20000; ++frame) {
      ticks += clock_.tickFactor;
      // A logic tick on the frame that completes a whole tick.
      clock_.logicTick = ticks >= 1.0;
      // Only the whole tick is removed and the rest carries over. At 60 the sum goes 0.417, 0.833,
      // 1.25, so the third frame ticks and 0.25 remains; resetting to zero would lose ticks and
      // change the hit counts.
      if (ticks >= 1.0) ticks -= 1.0;
      UpdateJoints();
      bool any = false;
      // Thunder joints are left out, so they don't keep the run going once the others have ended.
      for (int i = 0; i < kMaxJoints; ++i) any = any || (Joint(i).Live && Joint(i).Type != assets::BITMAP_JOINT_THUNDER);
      if (!any) return;
    }
  }
  int Reports() const { return static_cast<int>(hits_.reports.size()); }

  test::FakeClockService clock_;
  CapturedHits hits_;
  OBJECT other_;
  CHARACTER* savedHero_ = nullptr;
};

TEST_F(JointHitReportTest, TheHerosHuntingSpiritReportsOnItsPaceAndAnotherPlayersNever) {
  struct Case {
    OBJECT* owner;
    float scale;
    bool reports;
  };
  // A null owner stands for the hero's object. Scales 80 and 79 sit on either side of the limit
  // for reporting.
  for (const Case& c : {Case{nullptr, 80.0f, true}, Case{&other_, 80.0f, false}, Case{nullptr, 79.0f, false}}) {
    ClearJoints();
    hits_.reports.clear();
    OBJECT* owner = c.owner ? c.owner : &Hero->Object;
    SpawnJoint(32220, kAt, kAt, nullptr, 0, owner, c.scale, 7, 42);
    RunToTheEnd(25.0);
    if (!c.reports) {
      EXPECT_EQ(Reports(), 0) << c.scale;
      continue;
    }
    // Every fifteen ticks of its 49: at 45, 30, 15 and 0 frames left.
    EXPECT_EQ(Reports(), 4);
    for (const Report& r : hits_.reports) {
      EXPECT_EQ(r.skill, 42) << "paramB is the skill";
      EXPECT_EQ(r.key, 7) << "paramA the key";
      EXPECT_EQ(r.range, 150.0f);
    }
  }
}

TEST_F(JointHitReportTest, AForceRotorSendsAsManyHitsAtAnyFrameRate) {
  for (int subType : {0, 10}) {
    std::vector<int> counts;
    for (double fps : {25.0, 60.0, 144.0}) {
      ClearJoints();
      hits_.reports.clear();
      SpawnJoint(32215, kAt, kAt, nullptr, subType, &Hero->Object, 30.0f, 3, 55);
      RunToTheEnd(fps);
      counts.push_back(Reports());
      // Subtype 10 reaches half as far again as subtype 0: 225 against 150.
      for (const Report& r : hits_.reports) EXPECT_EQ(r.range, subType == 10 ? 225.0f : 150.0f);
    }
    EXPECT_EQ(counts[0], 4) << subType << ": two a tick over its first two ticks";
    EXPECT_EQ(counts[1], counts[0]) << subType;
    EXPECT_EQ(counts[2], counts[0]) << subType;
  }
  ClearJoints();
  hits_.reports.clear();
  SpawnJoint(32215, kAt, kAt, nullptr, 10, &other_, 30.0f, 3, 55);
  RunToTheEnd(25.0);
  EXPECT_EQ(Reports(), 0) << "another player's rotor reports nothing";
}

TEST_F(JointHitReportTest, ASiegeBattleOnABlockedCellStopsSpiritsAndRotors) {
  SetSiegeBattleState(true);
  // Every cell carries the siege bit (a high bit: the cell setters only change the low byte).
  Terrain().TerrainAttributes.fill(0x100);
  SpawnJoint(32220, kAt, kAt, nullptr, 0, &Hero->Object, 80.0f, 7, 42);
  SpawnJoint(32215, kAt, kAt, nullptr, 0, &Hero->Object, 30.0f, 3, 55);
  UpdateJoints();
  EXPECT_EQ(Reports(), 0);
  EXPECT_EQ(Joint(0).Speed, 0.0f) << "the spirit stops";
  // A life of 49 has to fall below 9.8 in this single update. Taking five off would leave 44 and
  // fail, so the remaining life itself must shrink to a fifth.
  EXPECT_LT(Joint(0).Life, 49.0 / 5.0) << "and ages five times faster";
  RunToTheEnd(25.0);
  EXPECT_EQ(Reports(), 0);
  SetSiegeBattleState(false);
}

}  // namespace joint_hit_report_test
}  // namespace qx::world::fx
