// Attack effects by monster type: marks of the attack timer fire once at any
// frame rate, map hooks take over, and beams aim through the checked pool.
#include <gtest/gtest.h>

#include "tests/world/character/CharacterEffectTestSupport.h"
#include "world/character/MonsterAttackEffects.h"

namespace qx::test {
namespace monster_attack_effects_test {

using world::CHARACTER;
using world::UpdateMonsterAttackEffects;
using Kind = SpawnRecord::Kind;

class MonsterAttackEffectsTest : public EffectScene {
 protected:
  // Runs one attack of 15 ticks with frames of `ms`; paced spawns count only
  // on frames whose logic tick fired.
  void RunAttack(CHARACTER& c, int skill, double ms) {
    // Counting paced spawns on tick frames only lets the 7 ms run be compared with the 40 ms run;
    // otherwise the many short frames in between would add to the count.
    spawner_.pacedOnTicksOnly = true;
    StartAttack(c, skill);
    // Effects are updated before the timer is stepped, so the starting value of the attack is seen
    // too. The loop ends once 15 is reached, without an update at that value.
    while (c.AttackTimer.current < 15.0) {
      UpdateMonsterAttackEffects(c);
      Frame(ms);
      StepTimer(c);
    }
  }
};

TEST_F(MonsterAttackEffectsTest, MarksFireOnceAtFortyAndSevenMillisecondFrames) {
  struct Case {
    const char* why;
    int monster;
    int skill;
    int action;
    Kind what;
    int type;
    int expected;
  };
  // The expected count is the total over the whole attack. Type 77 spawns 40 joints at each of two
  // marks, which makes 80, and type 49 spawns once every five ticks, which makes 3.
  const Case cases[] = {
      {"type 61: effect 411 at mark 1", 61, 0, 3, Kind::kEffect, 411, 1},
      {"type 54: effect 391 at mark 1", 54, 0, 3, Kind::kEffect, 391, 1},
      {"type 57: three effects 391 at mark 1", 57, 0, 3, Kind::kEffect, 391, 3},
      {"type 71 in action 3: ring at mark 5", 71, 0, 3, Kind::kBurstRing, 0, 1},
      {"type 73 in action 3: five meteors at mark 11", 73, 0, 3, Kind::kEffect, 431, 5},
      {"type 73 in action 4: one meteor at mark 13", 73, 0, 4, Kind::kEffect, 431, 1},
      {"type 72 with skill 50: 36 joints at mark 14", 72, 50, 3, Kind::kJoint, 32220, 36},
      {"type 77 with skill 50: 40 joints at marks 2 and 6 each", 77, 50, 3, Kind::kJoint, 32220, 80},
      {"type 59 with skill 50: 18 effects at mark 14", 59, 50, 3, Kind::kEffect, 3872, 18},
      {"type 35 with skill 50: 18 effects at mark 1", 35, 50, 3, Kind::kEffect, 347, 18},
      {"type 49: periodic effect at ticks 1, 6 and 11", 49, 0, 3, Kind::kEffect, 32090, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    int counts[2] = {};
    for (int run = 0; run < 2; ++run) {
      // Both runs must start alike: the records are emptied and slot 1 is placed anew, or the
      // second count would include the first run.
      spawner_.records.clear();
      CHARACTER& c = Place(1, 820, 70);
      c.MonsterIndex = static_cast<int16_t>(k.monster);
      c.Object.CurrentAction = static_cast<uint16_t>(k.action);
      RunAttack(c, k.skill, run == 0 ? 40.0 : 7.0);
      counts[run] = spawner_.Count(k.what, k.type);
    }
    EXPECT_EQ(counts[0], k.expected);
    EXPECT_EQ(counts[1], k.expected);
  }
}

TEST_F(MonsterAttackEffectsTest, OneFrameThatJumpsOverSeveralMarksFiresEachOnce) {
  CHARACTER& c = Place(1, 820, 70);
  c.MonsterIndex = 73;
  c.Object.CurrentAction = 3;
  c.Skill = 0;
  // One frame carries the timer from 0.5 to 14.2. A mark has to fire when it lies between the two
  // values; comparing only with the current value would miss mark 11.
  c.AttackTimer = {14.2, 0.5};
  UpdateMonsterAttackEffects(c);
  EXPECT_EQ(spawner_.Count(Kind::kBurstRing, 0), 1) << "mark 11 once";
  EXPECT_EQ(spawner_.Count(Kind::kEffect, 431), 5);
  // The meteor start is kept in the trail origin.
  EXPECT_EQ(c.Object.TrailOrigin[2], c.Object.Position[2] + 500.0f);

  spawner_.records.clear();
  CHARACTER& d = Place(2, 820, 70);
  // The same jump also passes mark 14, where type 72 with skill 50 spawns its 36 joints.
  d.MonsterIndex = 72;
  d.Skill = 50;
  d.AttackTimer = {14.2, 0.5};
  UpdateMonsterAttackEffects(d);
  EXPECT_EQ(spawner_.Count(Kind::kJoint, 32220), 36);
}

TEST_F(MonsterAttackEffectsTest, AHandlingModuleHookSuppressesCasesAndBeamsButTheMapsAnswerIsNotUsed) {
  CHARACTER& target = Place(5, 820, 70);
  target.Object.Position[0] = 900.0f;
  CHARACTER& c = Place(1, 820, 70);
  c.MonsterIndex = 61;
  c.TargetIndex = 5;
  StartAttack(c, 17);
  int asked = 0;
  // The hook holds the local counter by reference and sits in a shared list, so it must be removed
  // before this test returns. Answering true means the attack is taken over.
  world::GetMonsterHookChains().attackEffect.push_back([&](CHARACTER&, world::OBJECT&, assets::BMD&) {
    ++asked;
    return true;
  });
  UpdateMonsterAttackEffects(c);
  EXPECT_EQ(asked, 1);
  // Type 61 would otherwise spawn its effect at mark 1, so an empty list shows that the hook
  // stopped it.
  EXPECT_TRUE(spawner_.records.empty());
  EXPECT_EQ(mapProcess_->attacks, 0) << "the current map is asked only when no module took it";

  // Every map is asked and its answer decides nothing: the case still runs.
  world::GetMonsterHookChains().attackEffect.clear();
  // The timer has not moved since the first call, so the mark at 1 is still due. The map now
  // answers true, which would silence the effect if the answer counted.
  mapProcess_->attackAnswer = true;
  UpdateMonsterAttackEffects(c);
  EXPECT_EQ(mapProcess_->attacks, 1);
  EXPECT_FALSE(spawner_.records.empty());
}

TEST_F(MonsterAttackEffectsTest, BeamsAimAtTheTargetOnlyForTheBeamSkills) {
  CHARACTER& target = Place(5, 820, 70);
  target.Object.Position[0] = 900.0f;
  CHARACTER& c = Place(1, 820, 70);
  c.MonsterIndex = 84;  // no case of its own
  c.Weapon[0].LinkBone = 12;
  c.TargetIndex = 5;
  // The target is valid throughout, so only the skill can be the reason that no beam appears.
  for (int skill : {17, 0, 50}) {
    StartAttack(c, skill);
    UpdateMonsterAttackEffects(c);
    EXPECT_TRUE(spawner_.records.empty()) << "skill " << skill;
  }
  StartAttack(c, 3);
  UpdateMonsterAttackEffects(c);
  // One attack update makes two joints on the same line, a wide one of scale 50 and then a thin
  // one of scale 10, and a single particle. The order of the records matters for the checks below.
  ASSERT_EQ(spawner_.Count(Kind::kJoint, 32134), 2);
  const SpawnRecord& beam = spawner_.records[0];
  EXPECT_EQ(beam.owner, &target.Object);
  EXPECT_EQ(beam.target[0], 900.0f);
  // In this scene the x of a bone position equals the bone's number, so 12 proves that the link
  // bone was used.
  EXPECT_EQ(beam.position[0], 12.0f) << "from the link bone";
  EXPECT_EQ(beam.position[1], -130.0f) << "130 down the bone of a monster model";
  EXPECT_EQ(beam.scale, 50.0f);
  EXPECT_EQ(spawner_.records[1].scale, 10.0f);
  EXPECT_EQ(spawner_.Count(Kind::kParticle, 32054), 1);
}

TEST_F(MonsterAttackEffectsTest, TargetsComeOnlyFromThePool) {
  CHARACTER& c = Place(1, 820, 70);
  c.MonsterIndex = 84;
  c.Weapon[0].LinkBone = 12;
  // -1 is below the pool, 400 and 401 lie just past its end, and the last two are the limits of
  // the 16-bit index. They have to be rejected before a slot is looked up.
  for (int index : {-1, 400, 401, 32767, -32768}) {
    c.TargetIndex = static_cast<int16_t>(index);
    StartAttack(c, 3);
    UpdateMonsterAttackEffects(c);
    EXPECT_TRUE(spawner_.records.empty()) << index;
  }
  // A slot without a live character still takes the aim at its last position.
  c.TargetIndex = 9;
  // Slot 9 was not placed by this test, yet its position can be written and read. Skill 3 and the
  // attack timer still stand from the last pass of the loop.
  world::GetCharacter(9)->Object.Position[1] = 777.0f;
  UpdateMonsterAttackEffects(c);
  ASSERT_FALSE(spawner_.records.empty());
  EXPECT_EQ(spawner_.records[0].target[1], 777.0f);
}

TEST_F(MonsterAttackEffectsTest, FixedBonesBeyondTheModelSpawnNothing) {
  CHARACTER& target = Place(5, 820, 70);
  (void)target;
  struct Case {
    const char* why;
    int monster;
    int skill;
    int action;
    double timer;
  };
  // The model below has bones 0 and 1 only. Type 45 asks for bone 2, the first one missing; the
  // others reach further out, up to 63.
  const Case cases[] = {
      {"type 42 at bone 11", 42, 50, 3, 1.0},
      {"type 45 at bone 2", 45, 0, 3, 1.0},
      {"type 49 at bone 63", 49, 0, 3, 1.0},
      {"type 73 in action 4 at bone 11", 73, 0, 4, 13.0},
      {"type 87 with skill 17 at bone 6", 87, 17, 3, 13.0},
      {"type 89 with skill 17 at bone 33", 89, 17, 3, 14.0},
      {"type 386 with skill 3 at bones 17 and 41", 386, 3, 3, 5.0},
      {"any type with skill 3 at a link bone beyond the model", 84, 3, 3, 5.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    CHARACTER& c = Place(1, 821, 2);  // two bones only
    c.MonsterIndex = static_cast<int16_t>(k.monster);
    c.Object.CurrentAction = static_cast<uint16_t>(k.action);
    c.Weapon[0].LinkBone = 40;
    // The target is a placed character, so an empty result cannot come from a missing target.
    c.TargetIndex = 5;
    c.Skill = static_cast<uint16_t>(k.skill);
    c.AttackTimer = {k.timer, k.timer};
    UpdateMonsterAttackEffects(c);
    // An effect of type 347 with subtype 0 at height 0 is let through because it needs no bone and
    // depends on chance. Anything else would have been placed from a bone the model lacks.
    for (const SpawnRecord& r : spawner_.records)
      EXPECT_TRUE(r.what == Kind::kEffect && r.type == 347 && r.position[2] == 0.0f && r.subType == 0)
          << "only the random strike at the ground may spawn, got type " << r.type;
  }
}

TEST_F(MonsterAttackEffectsTest, Monster77BeamsStartAtItsKeptBonePoints) {
  CHARACTER& target = Place(5, 820, 70);
  target.Object.Position[0] = 500.0f;
  CHARACTER& c = Place(1, 854, 70);
  c.MonsterIndex = 77;
  c.TargetIndex = 5;
  // The points are global, not part of the character. Different rows and axes get different
  // values, so the checks can tell which point a spawn started from: row 2 for skill 17, row 0 for
  // the first beam of skill 3.
  world::Monster77Bones[0][0] = 11.0f;
  world::Monster77Bones[2][1] = 22.0f;
  c.Skill = 17;
  c.AttackTimer = {14.0, 13.5};
  UpdateMonsterAttackEffects(c);
  ASSERT_EQ(spawner_.Count(Kind::kEffect, 431), 1);
  EXPECT_EQ(spawner_.records[0].position[1], 22.0f);

  spawner_.records.clear();
  c.Skill = 3;
  // The limit is strict: at exactly 8.0 nothing is spawned, at 8.5 all four joints are.
  c.AttackTimer = {8.0, 7.5};
  UpdateMonsterAttackEffects(c);
  EXPECT_TRUE(spawner_.records.empty()) << "not before the timer is above 8";
  c.AttackTimer = {8.5, 8.0};
  UpdateMonsterAttackEffects(c);
  ASSERT_EQ(spawner_.Count(Kind::kJoint, 32134), 4);
  EXPECT_EQ(spawner_.records[0].position[0], 11.0f);
  // The first beam of this type has scale 80, where the general beam of skill 3 has 50.
  EXPECT_EQ(spawner_.records[0].scale, 80.0f);
  // Set back to zero because the points outlive the test and other tests would start from them.
  world::Monster77Bones[0][0] = world::Monster77Bones[2][1] = 0.0f;
}

}  // namespace monster_attack_effects_test
}  // namespace qx::test
