// The attack timeline of skills: attack time, forced attack moments, the
// wind-up marks at any frame rate, and the three stages of the attack moment.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/world/character/CharacterEffectTestSupport.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterUpdate.h"
#include "world/character/MonsterAttackEffects.h"
#include "world/character/SkillAttackEffects.h"

namespace qx::test {
namespace skill_attack_effects_test {

using world::AttackTime;
using world::CHARACTER;
using world::MODEL_PLAYER;
using Kind = SpawnRecord::Kind;

// Plays the attack part of the frame loop on top of the scene, so a test can either run a whole
// attack with RunToMoment or call a single stage of the world code directly.
class SkillAttackEffectsTest : public EffectScene {
 protected:
  // The attack part of one character update: the wind-up, the monster
  // effects, the timer step and, once the timer reached AttackTime, the
  // attack moment. Answers whether the moment came in this frame.
  bool UpdateAttack(CHARACTER& c, float workingLight[3]) {
    // A timer below 1 counts as no attack: nothing is stepped and no moment can come.
    if (c.AttackTimer.current < 1.0) return false;
    const bool bow = c.Object.Type == MODEL_PLAYER && world::IsPlayerBowAction(c.Object.CurrentAction);
    // Set again on each frame of a bow action and before the wind-up, so the flag is up when the
    // moment reads it below.
    if (bow) c.BowAttackPending = 1;
    world::UpdateSkillAttackEffects(c, c.Object);
    world::UpdateMonsterAttackEffects(c);
    StepTimer(c);
    // AttackTime is shared state that the wind-up may change, from 15 to 2 for the class rule, so
    // it is compared only after the wind-up has run.
    if (c.AttackTimer.current < AttackTime) return false;
    // Copied before the reset below, because the attack moment still has to be told that a bow
    // shot was pending.
    const bool pending = c.BowAttackPending != 0;
    // With the timer back at 0 the next call returns at the top, so one attack gives one moment.
    c.AttackTimer = {0.0, 0.0};
    c.BowAttackPending = 0;
    world::RunAttackMoment(c, c.Object, pending, workingLight);
    // Cleared only after the moment, which picks its effects by this skill.
    c.Skill = 0;
    return true;
  }
  // Frames of `ms` until the attack moment; answers the number of frames.
  int RunToMoment(CHARACTER& c, double ms, int limit = 2000) {
    // Frames count from 1, so an answer of 1 means the moment came in the very first frame. An
    // attack that has not got there after `limit` frames answers -1.
    for (int frame = 1; frame <= limit; ++frame) {
      Frame(ms);
      // A new white light for each frame, so no colour set in one frame leaks into the next.
      float light[3] = {1.0f, 1.0f, 1.0f};
      if (UpdateAttack(c, light)) return frame;
    }
    return -1;
  }
  // Index 5 is the TargetIndex the tests give their attackers. The x of 600 sets the target apart
  // from the cell positions, and ShowsHitBlood is set for the tests that count blood.
  CHARACTER& Target(int index = 5) {
    CHARACTER& t = Place(index, 820, 30);
    t.Object.Position[0] = 600.0f;
    t.ShowsHitBlood = 1;
    return t;
  }
};

// Runs each attack twice, in frames of 40 ms and of 7 ms, and wants the same number of spawns. A
// mark that fired once per frame, not once per crossing, would give more at 7 ms.
TEST_F(SkillAttackEffectsTest, AttackRunsFireEquallyOftenAtFortyAndSevenMilliseconds) {
  struct Case {
    const char* why;
    int model;
    int action;
    int monster;
    int skill;
    Kind what;
    int type;
    int expected;
  };
  const Case cases[] = {
      {"a bow shot creates its arrows once", MODEL_PLAYER, 50, 0, 0, Kind::kArrows, 0, 1},
      {"skill 5 at the cell and under the target", MODEL_PLAYER, 20, 0, 5, Kind::kEffect, 32077, 2},
      {"skill 47 at mark 4", MODEL_PLAYER, 20, 0, 47, Kind::kEffect, 2841, 1},
      {"skill 47 at mark 8", MODEL_PLAYER, 20, 0, 47, Kind::kEffect, 2840, 2},
      {"skill 9 fan of joints", MODEL_PLAYER, 20, 0, 9, Kind::kJoint, 32220, 8},
      {"monster 73 meteors at mark 11", 820, 3, 73, 0, Kind::kEffect, 431, 5},
      {"monster 70 at mark 5 on the target", 820, 3, 70, 0, Kind::kEffect, 32149, 20},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    int counts[2] = {};
    for (int run = 0; run < 2; ++run) {
      // Cleared for each run, so that the second count does not include the first run's spawns.
      spawner_.records.clear();
      spawner_.pacedOnTicksOnly = true;
      Target();
      CHARACTER& c = Place(1, k.model, 30, 200);
      c.Object.CurrentAction = static_cast<uint16_t>(k.action);
      c.MonsterIndex = static_cast<int16_t>(k.monster);
      c.Weapon[0].LinkBone = 10;
      c.TargetIndex = 5;
      StartAttack(c, k.skill);
      // An attack that never reaches its moment ends the test here, before its partial count could
      // be compared.
      ASSERT_GT(RunToMoment(c, run == 0 ? 40.0 : 7.0), 0);
      counts[run] = spawner_.Count(k.what, k.type);
    }
    // Both runs are held against the fixed number, not just against each other, so two equally
    // wrong counts fail too.
    EXPECT_EQ(counts[0], k.expected);
    EXPECT_EQ(counts[1], k.expected);
  }
}

// The frame numbers fit a timer that starts at 1 and gains 1 per 40 ms: 1 + 14 reaches the attack
// time of 15, and with attack time 2 the first frame is enough. Other rows with 1 come from a
// forced moment.
TEST_F(SkillAttackEffectsTest, WhenTheAttackMomentComes) {
  struct Case {
    const char* why;
    int action;
    float frame;
    int skill;
    bool fastClass;  // the class data gives the hero's class attack time 2
    int frames;      // of 40 ms until the moment; -1 never
  };
  const Case cases[] = {
      {"a plain attack in action 40 is forced at frame 5", 40, 5.0f, 0, false, 1},
      {"a plain attack in action 20 waits for the attack time", 20, 5.0f, 0, false, 14},
      {"action 66 is forced from frame 1", 66, 1.0f, 0, false, 1},
      {"skill 65 before frame 5.5 waits with attack time 15", 85, 5.0f, 65, false, -1},
      {"skill 65 before frame 5.5 comes at once with attack time 2", 85, 5.0f, 65, true, 1},
      {"skill 65 from frame 5.5 in action 85", 85, 5.5f, 65, false, 1},
      {"skill 265 never reaches its moment", 20, 9.0f, 265, false, -1},
      {"skill 47 never forces", 40, 9.0f, 47, false, 14},
      {"skill 68 is forced on the first frame", 20, 0.0f, 68, false, 1},
      {"class rule: attack time 2", 20, 0.0f, 0, true, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    // 2 matches the class given to the hero below; -1 matches no class used here, so the full
    // attack time holds.
    frameServices_.fastClass = k.fastClass ? 2 : -1;
    CHARACTER& c = Place(0, MODEL_PLAYER, 30, 200);  // the hero: the class rule applies
    c.Class = 2;
    c.Object.CurrentAction = static_cast<uint16_t>(k.action);
    c.Object.AnimationFrame = k.frame;
    StartAttack(c, k.skill);
    // Sixty frames are far more than the longest finite row, 14, so -1 can be read as never.
    EXPECT_EQ(RunToMoment(c, 40.0, 60), k.frames);
  }
}

TEST_F(SkillAttackEffectsTest, ClassAttackTimeRule) {
  // The base-class table itself belongs to the client custom data; here the
  // wind-up decides who it applies to.
  frameServices_.fastClass = 2;
  CHARACTER& hero = Place(0, MODEL_PLAYER, 30, 200);
  hero.Class = 2;
  StartAttack(hero, 0);
  world::UpdateSkillAttackEffects(hero, hero.Object);
  EXPECT_EQ(AttackTime, 2);
  // The same hero right after an attack time of 2: getting 15 shows that the wind-up sets the
  // value anew for each attack and does not leave the last one standing.
  StartAttack(hero, 57);
  world::UpdateSkillAttackEffects(hero, hero.Object);
  EXPECT_EQ(AttackTime, 15) << "skill 57 keeps the full attack time";
  // Monsters keep 15 whatever the class data says.
  CHARACTER& m = Place(1, 820, 30);
  // The same class number as the hero, so the class alone does not bring the short attack time.
  m.Class = 2;
  StartAttack(m, 0);
  world::UpdateSkillAttackEffects(m, m.Object);
  EXPECT_EQ(AttackTime, 15);
}

// An index of -1 means no target and is a valid state: the moment still answers true, but leaves
// no spawn and no sound for skill 2.
TEST_F(SkillAttackEffectsTest, AMomentWithoutATargetSkipsBloodTargetEffectsAndTheHitSound) {
  CHARACTER& c = Place(1, MODEL_PLAYER, 30, 200);
  c.Skill = 2;
  c.TargetIndex = -1;
  float light[3] = {1.0f, 1.0f, 1.0f};
  EXPECT_TRUE(world::RunAttackMoment(c, c.Object, false, light));
  EXPECT_TRUE(spawner_.records.empty());
  EXPECT_TRUE(sounds_.Ids().empty());

  // A player of kind 1 of another model shoots without a target.
  CHARACTER& archer = Place(2, 820, 30);
  // Kind 1 is what matters here, as the model is 820 and not MODEL_PLAYER. The one arrow request
  // is this character's, since the records were still empty above.
  archer.Object.Kind = 1;
  archer.TargetIndex = -1;
  EXPECT_TRUE(world::RunAttackMoment(archer, archer.Object, false, light));
  EXPECT_EQ(spawner_.Count(Kind::kArrows, 0), 1);
}

TEST_F(SkillAttackEffectsTest, ATargetIndexBeyondThePoolEndsTheUpdate) {
  CHARACTER& c = Place(1, MODEL_PLAYER, 30, 200);
  float light[3] = {1.0f, 1.0f, 1.0f};
  // Index 400 is the first one past the pool, and 32767 and -32768 are the ends of int16_t. -1 is
  // left out because it means no target, which answers true.
  for (int index : {400, 401, 32767, -2, -32768}) {
    c.Skill = 2;
    c.TargetIndex = static_cast<int16_t>(index);
    EXPECT_FALSE(world::RunAttackMoment(c, c.Object, false, light)) << index;
  }
  EXPECT_TRUE(sounds_.Ids().empty());
}

// The light array goes in with the update's colour, stage one may replace it, and the blood is
// drawn with what is left. Skill 38 turns white into 0.8, 0.5, 0.1, while skill 0 passes 0.3, 0.5,
// 1.0 through unchanged.
TEST_F(SkillAttackEffectsTest, TheWorkingLightCarriesFromStageOneToTheBlood) {
  struct Case {
    const char* why;
    int skill;
    float start[3];
    float blood[3];
  };
  const Case cases[] = {
      {"a plain attack bleeds white", 0, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}},
      {"skill 38 lights the blood with its own light", 38, {1.0f, 1.0f, 1.0f}, {0.8f, 0.5f, 0.1f}},
      {"a light of the update carries over when the skill sets none", 0, {0.3f, 0.5f, 1.0f}, {0.3f, 0.5f, 1.0f}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    Target();
    CHARACTER& c = Place(1, MODEL_PLAYER, 30, 200);
    c.Skill = static_cast<uint16_t>(k.skill);
    c.TargetIndex = 5;
    // A writable copy, because the moment takes a non-const light and the table row is const.
    float light[3] = {k.start[0], k.start[1], k.start[2]};
    ASSERT_TRUE(world::RunAttackMoment(c, c.Object, false, light));
    int blood = 0;
    for (const SpawnRecord& r : spawner_.records) {
      // Only particles of type 32084 are the blood; the skill's own spawns may have other lights
      // and are passed over.
      if (r.what != Kind::kParticle || r.type != 32084) continue;
      ++blood;
      EXPECT_FLOAT_EQ(r.light[0], k.blood[0]);
      EXPECT_FLOAT_EQ(r.light[1], k.blood[1]);
      EXPECT_FLOAT_EQ(r.light[2], k.blood[2]);
    }
    // Without this count the light checks in the loop would also pass when there was no blood at
    // all.
    EXPECT_EQ(blood, 10);
  }
}

// Items 2048 to 2559 run from 4 * 512 to 4 * 512 + 511, so the first row tests both ends of the
// mace range. 1304 lies outside it, which makes the second row a single mace.
TEST_F(SkillAttackEffectsTest, TheHitSoundFollowsTheHerosWeapons) {
  struct Case {
    const char* why;
    int right;
    int left;
    int skill;
    int monster;
    int low;  // -1 no sound
  };
  const Case cases[] = {
      {"two maces", 2048, 2559, 0, 0, 75},
      {"one mace", 2048, 1304, 0, 0, 70},
      {"no weapons", -1, -1, 0, 0, 70},
      {"a quiet skill", 2048, 2048, 16, 0, -1},
      {"a quiet monster", -1, -1, 0, 70, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    // Cleared for each row, because the size check below expects this row's sound alone.
    sounds_.Clear();
    attribute_.equipment[0].Type = static_cast<int16_t>(k.right);
    attribute_.equipment[1].Type = static_cast<int16_t>(k.left);
    Target();
    // Another character attacks; the hero's weapons still choose the sound.
    CHARACTER& c = Place(2, 820, 30);
    c.Skill = static_cast<uint16_t>(k.skill);
    c.MonsterIndex = static_cast<int16_t>(k.monster);
    c.TargetIndex = 5;
    world::PlayAttackMomentHitSound(c);
    const std::vector<int> ids = sounds_.Ids();
    if (k.low < 0) {
      EXPECT_TRUE(ids.empty());
      continue;
    }
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_GE(ids[0], k.low);
    // The sound is one of four ids in a row: 75 to 78 for two maces, 70 to 73 otherwise. The two
    // ranges do not overlap, so a wrong choice cannot pass by chance.
    EXPECT_LE(ids[0], k.low + 3);
  }
}

// Calls stage one by itself, so that neither the blood nor the hit sound of the later stages gets
// into the counts.
TEST_F(SkillAttackEffectsTest, StageOneEffectsAndSoundsBySkill) {
  struct Case {
    const char* why;
    int skill;
    Kind what;
    int type;
    int count;
    int sound;
  };
  const Case cases[] = {
      {"skill 8", 8, Kind::kEffect, 360, 1, 116},
      {"skill 13: two effects at the cell", 13, Kind::kEffect, 410, 2, -1},
      {"skill 14: ring and effect", 14, Kind::kBurstRing, 0, 1, -1},
      {"skill 39: ten effects at the cell", 39, Kind::kEffect, 433, 10, 144},
      {"skill 48: 36 joints", 48, Kind::kJoint, 32220, 36, 127},
      {"skill 53: four joints", 53, Kind::kJoint, 32224, 4, 127},
      {"skill 72: six joints", 72, Kind::kJoint, 440, 6, 682},
      {"skill 221: red burst", 221, Kind::kEffect, 32378, 5, 812},
      {"skill 237: five effects", 237, Kind::kEffect, 32134, 5, 838},
      {"skill 78: three pairs", 78, Kind::kEffect, 533, 3, 736},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    spawner_.records.clear();
    sounds_.Clear();
    CHARACTER& c = Place(1, MODEL_PLAYER, 30, 200);
    c.Skill = static_cast<uint16_t>(k.skill);
    float light[3] = {1.0f, 1.0f, 1.0f};
    world::RunAttackMomentSkillEffects(c, c.Object, light);
    EXPECT_EQ(spawner_.Count(k.what, k.type), k.count);
    const std::vector<int> ids = sounds_.Ids();
    if (k.sound >= 0) {
      // Compares the whole list, so a second sound, or the right one played twice, fails as well.
      EXPECT_EQ(ids, std::vector<int>{k.sound});
    } else {
      EXPECT_TRUE(ids.empty());
    }
  }
}

// Hero and other character run the same seven skills. Without skill 8 that leaves six for the
// hero; if the other character counted too, it would be twelve.
TEST_F(SkillAttackEffectsTest, AreaSkillsCountForTheHeroOnly) {
  CHARACTER& hero = Place(0, MODEL_PLAYER, 30, 200);
  CHARACTER& other = Place(1, MODEL_PLAYER, 30, 200);
  float light[3] = {1.0f, 1.0f, 1.0f};
  for (int skill : {5, 9, 13, 14, 38, 39, 8}) {
    hero.Skill = other.Skill = static_cast<uint16_t>(skill);
    world::RunAttackMomentSkillEffects(hero, hero.Object, light);
    world::RunAttackMomentSkillEffects(other, other.Object, light);
  }
  EXPECT_EQ(attribute_.effect_cast_count, 6) << "skill 8 is not an area skill";
}

// The cell position is the middle of the cell: 3 gives (3 + 0.5) * 100 = 350 and 4 gives 450. Both
// effects take their height from the ground, here 42.
TEST_F(SkillAttackEffectsTest, Skill5WithALiveTargetSpawnsAtTheCellAndUnderTheTarget) {
  Target();
  ground_.height = 42.0f;
  CHARACTER& c = Place(1, MODEL_PLAYER, 30, 200);
  c.Skill = 5;
  c.SkillTargetX = 3;
  c.SkillTargetY = 4;
  c.TargetIndex = 5;
  // An arbitrary value that is easy to find again: the effect at the cell must carry it as its
  // targetKey.
  c.Object.EventState = 99;
  float light[3] = {1.0f, 1.0f, 1.0f};
  ASSERT_TRUE(world::RunAttackMoment(c, c.Object, false, light));
  std::vector<SpawnRecord> effects;
  for (const SpawnRecord& r : spawner_.records)
    if (r.what == Kind::kEffect && r.type == 32077) effects.push_back(r);
  // Has to stop the test on failure, because both entries are indexed next. The order counts too:
  // the cell's effect comes first, the target's second.
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].subType, 0);
  EXPECT_FLOAT_EQ(effects[0].position[0], 350.0f);
  EXPECT_FLOAT_EQ(effects[0].position[1], 450.0f);
  EXPECT_FLOAT_EQ(effects[0].position[2], 42.0f);
  EXPECT_EQ(effects[0].targetKey, 99) << "keyed";
  EXPECT_EQ(effects[1].subType, 5);
  EXPECT_FLOAT_EQ(effects[1].position[0], 600.0f);
  EXPECT_FLOAT_EQ(effects[1].position[2], 42.0f);
}

// The caster holds just an index, and each skill has to find the target object through it: skill 7
// puts buff 56 on it, and skill 214 makes it the Owner of the caster's object.
TEST_F(SkillAttackEffectsTest, SkillsOnTheTargetGoThroughThePool) {
  CHARACTER& t = Target();
  CHARACTER& c = Place(1, MODEL_PLAYER, 30, 200);
  float light[3] = {1.0f, 1.0f, 1.0f};
  c.Skill = 7;
  c.SkillBuffFlag = 1;
  c.TargetIndex = 5;
  ASSERT_TRUE(world::RunAttackMoment(c, c.Object, false, light));
  EXPECT_TRUE(t.Object.Buffs.HasBuff(56));
  EXPECT_EQ(spawner_.Count(Kind::kEffect, 355), 5);

  c.Skill = 214;
  c.TargetIndex = 5;
  ASSERT_TRUE(world::RunAttackMoment(c, c.Object, false, light));
  EXPECT_EQ(c.Object.Owner, &t.Object);

  // Skill 68 aims from above only at a target that is not the caster.
  spawner_.records.clear();
  c.Skill = 68;
  // Index 1 is the caster's own slot, so the skill is aimed at itself and must make no joint
  // 32236.
  c.TargetIndex = 1;
  world::RunAttackMomentSkillEffects(c, c.Object, light);
  EXPECT_EQ(spawner_.Count(Kind::kJoint, 32236), 0);
  // Only the target changes between the two calls and the records are not cleared, so the step
  // from 0 to 1 belongs to the second call.
  c.TargetIndex = 5;
  world::RunAttackMomentSkillEffects(c, c.Object, light);
  EXPECT_EQ(spawner_.Count(Kind::kJoint, 32236), 1);
}

}  // namespace skill_attack_effects_test
}  // namespace qx::test
