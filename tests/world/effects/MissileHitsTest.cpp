// Missile hits on a fresh character pool with a recording report sender:
// the hero's self-reporting missiles report at most five keys in pool order
// with the serial or the extra value, other shooters and the no-report
// skills send nothing, and a siege cell stops the missile without a report.
#include "world/effects/MissileHits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::world::effects {
namespace missile_hits_test {

// Drives UpdateMissileHit and SendSkillHitTargets directly and checks what reaches the installed
// report sender. The fixture places characters around one fixed point and prepares a single
// missile there, and its sender appends each call to reports_ as a SentReport. Skills are named
// indirectly: a missile or a direct call carries a slot, and attribute_.skills maps that slot to
// the skill, so a test must fill the slot before it flies or sends. The sender and the attribute
// pointer are globals that refer into the fixture, so they have to be taken back before it goes.
struct SentReport {
  int skill, x, y;
  std::vector<uint16_t> keys;
  int perTarget;
};

constexpr float kAt = 2550.0f;  // cell 25

class MissileHitsTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    assets::CharacterAttr = &attribute_;
    // Copies the keys into a vector of their own, so a report can still be checked after the call
    // that passed the array has returned.
    SetSkillHitSender([this](int skill, int x, int y, int count, const uint16_t* keys, uint8_t perTarget) {
      reports_.push_back({skill, x, y, std::vector<uint16_t>(keys, keys + count), perTarget});
    });
    Hero->Object.Position[0] = Hero->Object.Position[1] = kAt;
  }
  void TearDown() override {
    // Both globals still refer to this fixture, the sender through its captured this, so they are
    // cleared before its members are destroyed.
    SetSkillHitSender(nullptr);
    assets::CharacterAttr = nullptr;
    test::EffectTest::TearDown();
  }
  // A live, seen character of the kind near the missile's point.
  CHARACTER& Around(int slot, int kind, uint16_t key, float offset = 20.0f) {
    // The offset runs along x alone, so it is also the distance from the missile's point. In these
    // tests kind 2 is hit without being aimed at, while kind 1 counts only when its key is the
    // aimed one.
    CHARACTER& c = *GetCharacter(slot);
    c.Object.Live = 1;
    c.Object.Targetable = 1;
    c.Object.Kind = static_cast<uint8_t>(kind);
    c.Key = key;
    c.Object.Position[0] = kAt + offset;
    c.Object.Position[1] = kAt;
    return c;
  }
  // Overwrites slot 3 with the skill and reuses the one missile_, so a second call changes the
  // missile an earlier reference points to. Tests that need another slot, type or lifetime set it
  // on the returned object afterwards.
  OBJECT& Missile(int skill, OBJECT* owner, int flag = 1) {
    attribute_.skills[3] = skill;
    missile_.Live = 1;
    missile_.Type = 385;
    missile_.SubType = 0;
    missile_.Flag = static_cast<uint8_t>(flag);
    missile_.Skill = 3;
    missile_.SkillSerial = 77;
    missile_.CharacterIndex = 0;
    missile_.Owner = owner;
    missile_.Position[0] = missile_.Position[1] = kAt;
    return missile_;
  }
  // Frames of the hit test until the missile ends (each frame has an even chance to test).
  void FlyUntilItEnds(OBJECT& m) {
    // The bound keeps a missile that never ends from looping for ever. With an even chance a
    // frame, missing all 64 tests has a probability of 2 to the power of -64.
    for (int i = 0; i < 64 && m.Live; ++i) UpdateMissileHit(m);
  }
  assets::CharacterAttribute attribute_;
  OBJECT missile_;
  std::vector<SentReport> reports_;
};

TEST_F(MissileHitsTest, TheHerosMissileReportsFiveKeysInPoolOrderAndEnds) {
  // The offsets fall as the slots rise: slot 20 stands 70 away and slot 26 only 10. Picking by
  // distance would start with key 126, so the expected 120 to 124 can come only from pool order.
  for (int slot = 20; slot < 27; ++slot) Around(slot, 2, static_cast<uint16_t>(100 + slot), 10.0f * (27 - slot));
  Around(28, 2, 999, 150.0f);  // beyond the reach
  Around(29, 1, 500);          // a player not aimed at
  OBJECT& m = Missile(24, &Hero->Object);
  FlyUntilItEnds(m);
  EXPECT_FALSE(m.Live);
  ASSERT_EQ(reports_.size(), 1u);
  const SentReport& r = reports_[0];
  EXPECT_EQ(r.skill, 24);
  EXPECT_EQ(r.x, 25);
  EXPECT_EQ(r.y, 25);
  EXPECT_EQ(r.perTarget, 77) << "the missile's serial";
  EXPECT_EQ(r.keys, (std::vector<uint16_t>{120, 121, 122, 123, 124})) << "pool order, not distance";
}

// The last field tells whether the missile must be dead after its flight; silence alone would not
// separate a missile that ended without a report from one that flew on.
struct QuietCase {
  std::string name;
  int skill;
  bool heroOwned;
  int slot;
  bool ends;
};

class QuietMissiles : public MissileHitsTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietMissiles, SendNothing) {
  const QuietCase& c = GetParam();
  Around(20, 2, 120);
  OBJECT other;
  OBJECT& m = Missile(c.skill, c.heroOwned ? &Hero->Object : &other);
  // Replaces the slot 3 that Missile set. With 650 the skill 24 stored in slot 3 is no longer what
  // the missile refers to.
  m.Skill = static_cast<uint16_t>(c.slot);
  FlyUntilItEnds(m);
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(m.Live == 0, c.ends);
}

INSTANTIATE_TEST_SUITE_P(Table, QuietMissiles,
                         ::testing::Values(QuietCase{"NoReportSkill", 235, true, 3, true},
                                           QuietCase{"AnotherShootersMissile", 24, false, 3, false},
                                           QuietCase{"SlotOutsideTheList", 24, true, 650, false}),
                         [](const auto& entry) { return entry.param.name; });

// Both calls pass the same serial, 77, and the same extra value, 9, so only the skill in the slot
// can decide the result: 78 reports 9 and 24 reports 77.
TEST_F(MissileHitsTest, TheReplacedSerialSkillsReportTheExtraValue) {
  Around(20, 2, 120);
  attribute_.skills[4] = 78;
  attribute_.skills[5] = 24;
  const float at[3] = {kAt, kAt, 0.0f};
  EXPECT_TRUE(SendSkillHitTargets(4, at, 100.0f, 77, 0, 9));
  EXPECT_TRUE(SendSkillHitTargets(5, at, 100.0f, 77, 0, 9));
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_EQ(reports_[0].perTarget, 9);
  EXPECT_EQ(reports_[1].perTarget, 77);
}

TEST_F(MissileHitsTest, AnAimedPlayerIsATargetAndTheSpinningSkillsSpinThem) {
  CHARACTER& aimed = Around(20, 1, 300);
  attribute_.skills[4] = 8;
  const float at[3] = {kAt, kAt, 0.0f};
  // The fifth argument is the aimed key. The only character in reach is a player with key 300, so
  // aiming at 301 leaves no target and the call returns false.
  EXPECT_FALSE(SendSkillHitTargets(4, at, 100.0f, 1, 301, 0)) << "another player";
  EXPECT_TRUE(SendSkillHitTargets(4, at, 100.0f, 1, 300, 0));
  EXPECT_EQ(aimed.SpinTicks, 10);
}

struct ScreamCase {
  std::string name;
  double frameMs;
  size_t reports;  // over 8 frames
};

class ScreamReports : public MissileHitsTest, public ::testing::WithParamInterface<ScreamCase> {};

TEST_P(ScreamReports, AreMadeOncePerTickWithTheHerosSlotAndTheLowBitsOfTheHitDelay) {
  const ScreamCase& c = GetParam();
  // Advances the clock at the tested frame length before the missile exists, so these frames add
  // no reports.
  for (int i = 0; i < 8; ++i) Frame(c.frameMs);
  Around(20, 2, 120);
  attribute_.skills[6] = 330;
  // The reported skill comes from here: the hero's current slot 6 holds 330, whereas the missile's
  // own slot is set to 650 below.
  Hero->CurrentSkillSlot = 6;
  Hero->SkillSerial = 12;
  OBJECT& m = Missile(0, &Hero->Object, 0);
  m.Type = 533;
  m.Skill = 650;  // its own hit test finds no skill
  m.HitDelay = 0x10005;
  // Eight frames of 40 ms are eight ticks, but eight of 10 ms last 80 ms, which is two ticks,
  // hence the 8 and 2 expected reports.
  for (int i = 0; i < 8; ++i) {
    Frame(c.frameMs);
    UpdateMissileHit(m);
  }
  ASSERT_EQ(reports_.size(), c.reports);
  EXPECT_EQ(reports_[0].skill, 330);
  // The hero's own serial, not the 77 that Missile gave the missile.
  EXPECT_EQ(reports_[0].perTarget, 12);
  EXPECT_TRUE(m.Live);
}

INSTANTIATE_TEST_SUITE_P(Table, ScreamReports,
                         ::testing::Values(ScreamCase{"At25", 40.0, 8}, ScreamCase{"At100", 10.0, 2}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(MissileHitsTest, AnotherPlayersScreamReportsNothing) {
  Around(20, 2, 120);
  attribute_.skills[6] = 330;
  Hero->CurrentSkillSlot = 6;
  // The hero has the same skill and slot as in the reporting case; what differs is the owner, the
  // character in slot 5.
  OBJECT& m = Missile(0, &GetCharacter(5)->Object, 0);
  m.Type = 533;
  m.Skill = 650;
  for (int i = 0; i < 8; ++i) {
    Frame(40.0);
    UpdateMissileHit(m);
  }
  EXPECT_TRUE(reports_.empty());
}

TEST_F(MissileHitsTest, ASiegeCellStopsTheMissileWithoutAReport) {
  Around(20, 2, 120);
  const int world = GetMapManager().WorldActive;
  // The siege state is switched on while the world is -1, and the end of the test switches it off
  // the same way before the saved world returns. Keep this order when changing either half.
  GetMapManager().WorldActive = -1;
  SetSiegeBattleState(true);
  GetMapManager().WorldActive = 30;
  // A reference into the shared terrain grid. Setting and later clearing just the 0x100 bit leaves
  // the cell's other bits as they were for the tests that follow.
  uint16_t& cell = Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(25, 25))];
  cell |= 0x100;
  OBJECT& m = Missile(24, &Hero->Object);
  m.LifeTime = {20.0, 21.0};
  m.LifeFrames = 41;
  m.Direction[1] = -70.0f;
  // One call is enough, so the siege stop does not wait for the even chance of the hit test. Both
  // lifetimes come out halved, 20.0 to 10.0 and 41 to 20 in whole numbers, and the forward speed
  // of -70 becomes 0.
  UpdateMissileHit(m);
  EXPECT_DOUBLE_EQ(m.LifeTime.current, 10.0);
  EXPECT_EQ(m.LifeFrames, 20);
  EXPECT_FLOAT_EQ(m.Direction[1], 0.0f);
  const float at[3] = {kAt, kAt, 0.0f};
  // Slot 3 holds skill 24 and a target stands 20 away, which would otherwise give a report; the
  // cell alone makes the direct call return false.
  EXPECT_FALSE(SendSkillHitTargets(3, at, 100.0f, 1, 0, 0));
  EXPECT_TRUE(reports_.empty());
  cell &= static_cast<uint16_t>(~0x100);
  GetMapManager().WorldActive = -1;
  SetSiegeBattleState(false);
  GetMapManager().WorldActive = world;
}

}  // namespace missile_hits_test
}  // namespace qx::world::effects
