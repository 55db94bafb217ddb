// The sea families of the Ruzoru module in a fresh pool: what creation makes
// of each family, the weapon bones, the attack choice by skill, the attack
// effects with the shield skills firing once per attack, and the shield
// break the skill-end answer leaves for the drawing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::world {
namespace {

// Takes the place of the model loading during a test: it registers itself on construction and
// withdraws on destruction. Withdrawing sets the service to null and does not restore an earlier
// one, so two of these should not overlap.
class RecordingMonsterLoads final : public IMonsterCreationServices {
 public:
  RecordingMonsterLoads() { SetMonsterCreationServices(this); }
  ~RecordingMonsterLoads() override { SetMonsterCreationServices(nullptr); }
  // Keeps the numbers in call order, so the last entry belongs to the monster created last.
  void OpenMonsterModel(int n) override { files.push_back(n); }
  std::vector<int> files;
};

// Monsters are created through the world chain and attacks are called on the module directly, with
// timers set by hand.
class RuzoruMonstersTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::SeedRandom(5);
    // The models are stored in order from 840, so an index is the model number minus 840:
    // models_[1] is the Vorado's 841, models_[5] is 845 and models_[6] the knights' 846. A change
    // to this range shifts those indexes.
    for (int model = 840; model <= 846; ++model) models_.push_back(std::make_unique<test::ScopedModel>(model, 8, 70));
    GetMapManager().WorldActive = 24;
  }
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    // The models are released while the pool still exists.
    models_.clear();
    FreshPool::TearDown();
  }
  int CountOf(int type) const {
    int n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type ? 1 : 0;
    return n;
  }
  // Goes through the chain, so it also proves that the module answers for the type in world 24.
  // The growing key keeps two monsters of one test from sharing a key.
  CHARACTER* Make(int type) { return ChainCreateMonster(type, 10, 12, key_++); }

  RecordingMonsterLoads loads_;
  test::RecordingEffectSpawner spawner_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
  int key_ = 100;
};

TEST_F(RuzoruMonstersTest, EachFamilyGetsItsModelScaleBlendMeshWeaponsAndName) {
  const struct Case {
    const char* why;
    int type, model;
    float scale;
    int blendMesh;  // -9: left as the character set-up made it
    int weapon0, level0, weapon1, level1, subType;
  } kCases[] = {
      {"family A's first type", 144, 840, 1.2f, 1, -1, 0, -1, 0, 0},
      {"family B carries a level-7 weapon and the red look", 336, 844, 1.5f, 0, 2850, 7, -1, 0, 9},
      {"family C keeps its blend mesh", 146, 842, 0.8f, -9, -1, 0, -1, 0, 0},
      {"family D", 331, 843, 1.4f, 1, -1, 0, -1, 0, 0},
      {"family E shares B's model without the red look", 148, 844, 1.0f, 0, 2850, 7, -1, 0, 0},
      {"family F", 335, 845, 1.2f, 3, -1, 7, -1, 0, 0},
      {"family G holds two weapons", 274, 846, 1.2f, -9, 1317, 0, 1317, 0, 0},
      {"family H is G's model in red", 338, 846, 1.5f, -9, 1317, 0, 1317, 0, 9},
      {"the Vorado holds its sword in the second hand", 275, 841, 2.0f, -9, -1, 0, 3875, 0, 0},
  };
  // Each row is created anew and its fields compared one by one. Family B, for example, must give
  // model 844 at scale 1.5 with a level 7 weapon in the first hand, an empty second hand and
  // SubType 9.
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.why);
    CHARACTER* c = Make(k.type);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Object.Type, k.model);
    // The file number asked for is the model number less 777, so model 840 opens file 63 and 846
    // opens 69.
    EXPECT_EQ(loads_.files.back(), k.model - 777);
    EXPECT_FLOAT_EQ(c->Object.Scale, k.scale);
    if (k.blendMesh != -9) {
      EXPECT_EQ(c->Object.BlendMesh, k.blendMesh);
    }
    EXPECT_EQ(c->Weapon[0].Type, k.weapon0);
    EXPECT_EQ(c->Weapon[0].Level, k.level0);
    EXPECT_EQ(c->Weapon[1].Type, k.weapon1);
    EXPECT_EQ(c->Weapon[1].Level, k.level1);
    EXPECT_EQ(c->Object.SubType, k.subType);
    EXPECT_GT(std::strlen(c->Name), 0u);
  }
  CHARACTER* vorado = Make(275);
  // The death sequence counts down from this value, so creation has to set it.
  EXPECT_EQ(vorado->Object.AuxTimer.current, 100.0);
  // Names must differ by type, which a mere check for a non-empty name would not show.
  EXPECT_STRNE(Make(144)->Name, vorado->Name);
  // Types 276..281 have attack effects only; other types are not the module's.
  for (int type : {276, 281, 143, 290}) EXPECT_EQ(RuzoruMap::CreateMonster(type, 1, 1, key_++), nullptr) << type;
}

TEST_F(RuzoruMonstersTest, LinkBonesAreSetForTheirModelsOnly) {
  const struct {
    int model, bone0, bone1;
    bool set;
  } kCases[] = {{841, 29, 49, true}, {843, 13, 14, true}, {844, 56, 42, true}, {845, 60, 60, true},
                {846, 41, 51, true}, {840, 7, 8, false},  {842, 7, 8, false}};
  for (const auto& k : kCases) {
    CHARACTER& c = *GetCharacter(5);
    // The same character serves all rows. Putting 7 and 8 back each time shows that a refused
    // model, such as 840, leaves the bones untouched, and that no row passes on the values of the
    // one before.
    c.Weapon[0].LinkBone = 7;
    c.Weapon[1].LinkBone = 8;
    EXPECT_EQ(RuzoruMap::SetupMonsterLinkBones(c, k.model), k.set) << k.model;
    EXPECT_EQ(c.Weapon[0].LinkBone, k.bone0) << k.model;
    EXPECT_EQ(c.Weapon[1].LinkBone, k.bone1) << k.model;
  }
}

// Two results are checked apart: whether the module answers for the monster, and which action it
// sets. Family F with skill 55 answers true yet leaves the action at 0, while family A answers
// false and leaves the choice to the caller.
TEST_F(RuzoruMonstersTest, AttackActionFollowsTheSkill) {
  constexpr int kEither = -1;
  constexpr int kUnset = 0;
  const struct {
    const char* why;
    int type, skill;
    bool chosen;
    int action;
  } kCases[] = {
      {"family B's skill list attacks with action 4", 145, 490, true, 4},
      {"family B's plain attack", 145, 0, true, 3},
      {"family D's skill 17", 147, 17, true, 4},
      {"family E's other skill", 148, 1, true, 3},
      {"family F's skill 1", 149, 1, true, 4},
      {"family F's skill 17", 149, 17, true, 3},
      {"family F's other skill sets nothing yet answers", 149, 55, true, kUnset},
      {"the knights choose at random", 161, 0, true, kEither},
      {"the Vorado chooses at random", 275, 0, true, kEither},
      {"family A is left to the caller", 144, 1, false, kUnset},
      {"created here, no choice here", 331, 17, false, kUnset},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.why);
    CHARACTER& c = *GetCharacter(6);
    c.Object.Type = 844;  // a model with attack actions
    c.MonsterIndex = static_cast<int16_t>(k.type);
    c.Skill = static_cast<uint16_t>(k.skill);
    // Zero is neither of the attack actions 3 and 4, so a value still at 0 means nothing was set.
    c.Object.CurrentAction = kUnset;
    EXPECT_EQ(RuzoruMap::MonsterActionStart(c, c.Object), k.chosen);
    // The knights and the Vorado may take either attack, so the test accepts both and does not
    // rely on the seed.
    if (k.action == kEither)
      EXPECT_TRUE(c.Object.CurrentAction == 3 || c.Object.CurrentAction == 4) << c.Object.CurrentAction;
    else
      EXPECT_EQ(c.Object.CurrentAction, k.action);
  }
}

TEST_F(RuzoruMonstersTest, ShieldAndSkullSkillsFireOncePerAttack) {
  for (int skill : {201, 202}) {
    CHARACTER& c = *Make(275);
    c.MonsterIndex = 275;
    CHARACTER& target = *GetCharacter(0);
    c.Skill = static_cast<uint16_t>(skill);
    assets::BMD& model = models_[1]->Model();
    // The timer runs 10 -> 13.4 -> (finished) -> on.
    int registered = 0;
    // The timer advances by 3.4, 2.5 and 0.9, as on uneven frames. The total of one below means
    // that just one of these ranges sets off the skill.
    for (double t : {10.0, 13.4, 15.9, 16.8}) {
      // The range holds the current value first and the previous one second. Passing the old
      // current value on joins the steps without a gap, so a mark between two frames is neither
      // missed nor passed twice.
      c.AttackTimer = {t, c.AttackTimer.current};
      // The first step has no frame before it, so its start is given by hand.
      if (t == 10.0) c.AttackTimer.previous = 9.0;
      // Cleared before each step. A buff left from an earlier step would otherwise be counted
      // again as a new firing.
      c.Object.Buffs.ClearBuffs();
      EXPECT_TRUE(RuzoruMap::AttackEffect(c, target, c.Object, target.Object, model));
      registered += c.Object.Buffs.HasBuff(skill == 201 ? 4 : 2) ? 1 : 0;
    }
    EXPECT_EQ(registered, 1) << skill;
    // Skill 201 gives buff 4 and skill 202 gives buff 2, and neither may bring the other's.
    EXPECT_FALSE(c.Object.Buffs.HasBuff(skill == 201 ? 2 : 4)) << skill;
  }

  CHARACTER& knight = *Make(161);
  knight.MonsterIndex = 161;
  knight.Skill = 55;
  knight.Object.CurrentAction = 4;
  for (double t : {12.0, 13.0, 14.0, 15.0, 16.0}) {
    knight.AttackTimer = {t, t - 1.0};
    RuzoruMap::AttackEffect(knight, *GetCharacter(0), knight.Object, GetCharacter(0)->Object, models_[6]->Model());
  }
  // Five steps of one unit give three spawns, so this skill fires on several marks of one attack,
  // unlike the shield skills.
  EXPECT_EQ(CountOf(452), 3);
}

// The return value says whether the type has an entry in the attack table, not whether something
// was spawned. At timer 2 nothing is due, yet the listed types answer true. Types 331 and 338 can
// be created by the module but have no entry, so they answer false.
TEST_F(RuzoruMonstersTest, AttackTableAnswersForItsTypesEvenWithoutAnEffectDue) {
  CHARACTER& target = *GetCharacter(0);
  target.Object.Position[2] = 50.0f;
  for (int type : {144, 276, 145, 147, 148, 149, 160, 161, 275, 281}) {
    CHARACTER& c = *GetCharacter(7);
    c.MonsterIndex = static_cast<int16_t>(type);
    c.AttackTimer = {2.0, 1.0};
    EXPECT_TRUE(RuzoruMap::AttackEffect(c, target, c.Object, target.Object, models_[0]->Model())) << type;
  }
  for (int type : {331, 338, 290}) {
    CHARACTER& c = *GetCharacter(7);
    c.MonsterIndex = static_cast<int16_t>(type);
    EXPECT_FALSE(RuzoruMap::AttackEffect(c, target, c.Object, target.Object, models_[0]->Model())) << type;
  }
  // One check covers the thirteen calls above, and it leaves the recorder empty for the spark
  // below.
  EXPECT_TRUE(spawner_.records.empty());

  // At mark 14 family A sparks over the target.
  CHARACTER& c = *GetCharacter(7);
  c.MonsterIndex = 144;
  c.AttackTimer = {14.0, 13.0};
  RuzoruMap::AttackEffect(c, target, c.Object, target.Object, models_[0]->Model());
  ASSERT_EQ(spawner_.records.size(), 1u);
  EXPECT_EQ(spawner_.records[0].type, 32117);
  // The target stands at height 50, so the spark appears 150 above it.
  EXPECT_FLOAT_EQ(spawner_.records[0].position[2], 200.0f);
}

TEST_F(RuzoruMonstersTest, FireRainFallsAroundTheHeroNotTheTarget) {
  CHARACTER& c = *GetCharacter(8);
  CHARACTER& target = *GetCharacter(9);
  // Hero and target are placed thousands of units apart, so a drop around the wrong one falls far
  // outside the tolerance of 100.
  Hero->Object.Position[0] = 5000.0f;
  Hero->Object.Position[1] = 6000.0f;
  target.Object.Position[0] = 100.0f;
  c.MonsterIndex = 149;
  c.Skill = 1;
  // The timer moves from 13.5 to 14.0 and so reaches the mark in half a step.
  c.AttackTimer = {14.0, 13.5};
  RuzoruMap::AttackEffect(c, target, c.Object, target.Object, models_[5]->Model());
  ASSERT_EQ(CountOf(347), 3);
  // Runs over the whole record, not just type 347, so anything else spawned by the call would have
  // to meet the same place and subtype.
  for (const test::SpawnRecord& r : spawner_.records) {
    EXPECT_NEAR(r.position[0], 5000.0f, 100.0f);
    EXPECT_NEAR(r.position[1], 6000.0f, 100.0f);
    EXPECT_EQ(r.subType, 7);
  }
}

// One call breaks one shield. With buffs 4 and 2 both held, buff 4 goes, mark 33 is set and buff 2
// stays. A player's model keeps its buff and gets no mark.
TEST_F(RuzoruMonstersTest, ShieldBreakMarksTheBuffThatWasHeldAndRemovesIt) {
  const struct {
    const char* why;
    int model;
    std::vector<int> buffs;
    int mark;
    bool buffALeft, buffBLeft;
  } kCases[] = {
      {"buff 4 breaks first", 846, {4, 2}, 33, false, true},
      {"buff 2 alone", 844, {2}, 34, false, false},
      {"no shield, no mark", 844, {}, 0, false, false},
      {"players never break", 1296, {4}, 0, true, false},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.why);
    OBJECT& o = GetCharacter(10)->Object;
    o.Type = k.model;
    // The same object serves each row, so an old mark would pass for a new one in the rows that
    // expect 0.
    o.ShieldBreakMark = 0;
    o.Buffs.ClearBuffs();
    for (int b : k.buffs) o.Buffs.RegisterBuff(b);
    RuzoruMap::BreakMonsterShield(o);
    EXPECT_EQ(o.ShieldBreakMark, k.mark);
    EXPECT_EQ(o.Buffs.HasBuff(4), k.buffALeft);
    EXPECT_EQ(o.Buffs.HasBuff(2), k.buffBLeft);
  }
}

}  // namespace
}  // namespace qx::world
