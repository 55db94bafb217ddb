/*
 * Drives the functions that choose and play character actions, with fixed expectations for players
 * and monsters. Most table tests follow one path: Apply writes a Setup into the pooled player and
 * the map manager, one chooser runs, and the resulting CurrentAction is compared. Clock, ground,
 * sounds and neighbour requests are replaced by test doubles, and the random seed is fixed, so
 * results repeat. Play speeds belong to the shared model rather than to a character, so the speed
 * checks read them from there.
 */
#include "world/character/CharacterActions.h"

#include <gtest/gtest.h>

#include "app/FrameClock.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsBases.h"
#include "assets/MonsterSkillTable.h"
#include "platform/Random.h"
#include "tests/support/FakeClockSource.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/character/RecordingSpawner.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {
namespace character_actions_test {

// Item model types. Subtracting 1304 gives the index into the item attributes, so 1310 has its
// attributes at 6.
constexpr int kTwoHandBlade = 1310;  // two-handed blade
constexpr int kGreatBlade = 1325;
constexpr int kCrossbow = 3360;
constexpr int kSpear = 2850;
constexpr int kSpecialStaff = 3880;

// Prepares item attributes and a player in slot 3 for each test; monsters use other slots. The
// item table and the active world are shared, so TearDown clears them before the pool is torn
// down.
class ActionsTest : public test::FreshPool {
 protected:
  void SetUp() override {
    test::FreshPool::SetUp();
    client::SeedRandom(7);
    CGMItemMng& items = CGMItemMng::GetInstance();
    items.Clear();
    // These three count as two-handed because of the attribute written here. Kinds 8 and 9 below
    // mark the bow and the crossbow in the same way.
    for (int type : {kTwoHandBlade, kGreatBlade, kSpear}) items.GetItemAttribute(type - 1304).TwoHand = 1;
    items.GetItemAttribute(assets::MODEL_BOW - 1304).Kind = 8;
    items.GetItemAttribute(kCrossbow - 1304).Kind = 9;
    GetMapManager().WorldActive = 0;
    SetupCharacter(*Player(), MODEL_PLAYER, 10, 10, 0.0f);
  }
  void TearDown() override {
    CGMItemMng::GetInstance().Clear();
    GetMapManager().WorldActive = -1;
    test::FreshPool::TearDown();
  }
  static CHARACTER* Player() { return GetCharacter(3); }

  // 300 actions, numbered 0 to 299. The monster model has 12, so its highest valid action is 11.
  test::ScopedModel player_{MODEL_PLAYER, 300, 2};
  test::ScopedModel monster_{800, 12, 2};
  test::RecordingNeighbours neighbours_;
  test::RecordingGround ground_;
  test::RecordingSounds sounds_;
  test::FakeClockSource clock_{100'000.0};
};

// One character state to choose an action for. A type or kind of -1 means nothing is there, so a
// case names just what it changes, in the order of the members.
struct Setup {
  int baseClass = 0;
  int right = -1;
  int left = -1;
  int mountKind = -1;
  int helper = -1;
  int wing = -1;
  int world = 0;
  bool safeZone = false;
  bool recentSkill = false;
};

// Overwrites the fields listed in Setup and sets the action back to 0, so a case can't pass on the
// previous one's result. Buffs, SwingCount, RunCounter and Movement are left alone; tests that
// depend on them set them separately.
void Apply(CHARACTER& c, const Setup& s) {
  c.Class = static_cast<uint8_t>(s.baseClass);
  c.Weapon[0].Type = static_cast<int16_t>(s.right);
  c.Weapon[1].Type = static_cast<int16_t>(s.left);
  c.Object.MountKind = s.mountKind;
  c.Helper.Type = static_cast<int16_t>(s.helper);
  c.Wing.Type = static_cast<int16_t>(s.wing);
  c.SafeZone = s.safeZone ? 1 : 0;
  GetMapManager().WorldActive = s.world;
  // 0 counts as long ago against the fake clock, which starts at 100,000.
  c.Object.LastSkillTime = s.recentSkill ? SteadyClockNow() : 0;
  c.Object.CurrentAction = 0;
}

struct ChooserCase {
  const char* why;
  Setup setup;
  int action;
};

// Several rules override the weapon. The safe zone gives the unarmed stand even with a weapon, a
// wing or mount 5, but world 11 keeps the armed one. A recent skill suppresses the pose of mount
// 5, and world 18 gives class 5 the plain stand 1 in place of 3.
TEST_F(ActionsTest, StandActionsByClassWeaponsMountAndWorld) {
  const ChooserCase cases[] = {
      {"unarmed", {}, 1},
      {"unarmed class 2", {.baseClass = 2}, 2},
      {"unarmed class 5", {.baseClass = 5}, 3},
      {"unarmed class 5 in chaos castle", {.baseClass = 5, .world = 18}, 1},
      {"unarmed class 6", {.baseClass = 6}, 283},
      {"one-handed blade", {.right = assets::MODEL_SWORD}, 4},
      {"two-handed blade", {.right = kTwoHandBlade}, 5},
      {"great blade", {.right = kGreatBlade}, 142},
      {"weapon 2841", {.right = 2841}, 6},
      {"two-handed spear", {.right = kSpear}, 7},
      {"special staff", {.right = kSpecialStaff}, 10},
      {"bow", {.right = assets::MODEL_BOW}, 8},
      {"crossbow", {.right = kCrossbow}, 9},
      {"armed in the safe zone stands unarmed", {.right = assets::MODEL_SWORD, .safeZone = true}, 1},
      {"armed in the safe zone of blood castle", {.right = assets::MODEL_SWORD, .world = 11, .safeZone = true}, 4},
      {"mount 5 with both weapons, class 6", {.baseClass = 6, .right = assets::MODEL_SWORD, .left = assets::MODEL_SHIELD, .mountKind = 5}, 275},
      {"mount 5 without weapons", {.mountKind = 5}, 122},
      {"mount 5 with the left hand only", {.left = assets::MODEL_SHIELD, .mountKind = 5}, 125},
      {"mount 5 after a recent skill", {.mountKind = 5, .recentSkill = true}, 1},
      {"mount 5 in the safe zone", {.mountKind = 5, .safeZone = true}, 1},
      {"mount 6", {.mountKind = 6}, 78},
      {"mount 7 unarmed", {.mountKind = 7}, 13},
      {"mount 11 armed", {.right = assets::MODEL_SWORD, .mountKind = 11}, 14},
      {"mount 11 armed class 6", {.baseClass = 6, .right = assets::MODEL_SWORD, .mountKind = 11}, 261},
      {"wing outside", {.wing = 7452}, 11},
      {"wing with a bow", {.right = assets::MODEL_BOW, .wing = 7452}, 285},
      {"wing with a crossbow", {.right = kCrossbow, .wing = 7452}, 12},
      {"wing in the safe zone", {.wing = 7452, .safeZone = true}, 1},
  };
  CHARACTER& c = *Player();
  for (const ChooserCase& k : cases) {
    Apply(c, k.setup);
    SetCharacterStandAction(c);
    EXPECT_EQ(c.Object.CurrentAction, k.action) << k.why;
  }
}

// Starting from action 3 proves that the stand is really set. The only change between the two
// calls is that the monster's cell (4, 4) becomes safe, which turns stand 0 into 7.
TEST_F(ActionsTest, MonstersStandInZeroOrSeven) {
  CHARACTER& m = *GetCharacter(5);
  test::ScopedModel guard(809, 12, 2);
  SetupCharacter(m, 809, 4, 4, 0.0f);
  m.Object.CurrentAction = 3;
  SetCharacterStandAction(m);
  EXPECT_EQ(m.Object.CurrentAction, 0);
  ground_.safeCells = {{4, 4}};
  SetCharacterStandAction(m);
  EXPECT_EQ(m.Object.CurrentAction, 7);
}

// Buff 26 seats both characters in action 238, but a request goes out for the hero alone. The
// second call finds the hero already in that action and must not send another, or standing still
// would repeat the request.
TEST_F(ActionsTest, SeatedPoseSendsItsRequestOnlyForTheHero) {
  CHARACTER& other = *Player();
  other.Object.Buffs.RegisterBuff(26);
  other.Object.Angle[2] = 90.0f;
  SetCharacterStandAction(other);
  EXPECT_EQ(other.Object.CurrentAction, 238);
  EXPECT_TRUE(neighbours_.requests.empty()) << "another player's seat is the server's news";

  SetupCharacter(*Hero, MODEL_PLAYER, 10, 10, 90.0f);
  Hero->Object.Buffs.RegisterBuff(26);
  SetCharacterStandAction(*Hero);
  EXPECT_EQ(Hero->Object.CurrentAction, 238);
  ASSERT_EQ(neighbours_.requests.size(), 1u);
  EXPECT_EQ(neighbours_.requests[0], std::make_pair(130, 3));
  SetCharacterStandAction(*Hero);
  EXPECT_EQ(neighbours_.requests.size(), 1u) << "already seated";
}

TEST_F(ActionsTest, AttackActionsByWeaponsAndMount) {
  const ChooserCase cases[] = {
      {"unarmed", {}, 38},
      {"two-handed blade", {.right = kTwoHandBlade}, 43},
      {"great blade", {.right = kGreatBlade}, 145},
      {"weapon 2841", {.right = 2841}, 46},
      {"spear", {.right = kSpear}, 47},
      {"bow with wing", {.right = assets::MODEL_BOW, .wing = 7452}, 52},
      {"bow without wing", {.right = assets::MODEL_BOW}, 50},
      {"crossbow", {.right = kCrossbow}, 51},
      {"R37 class 4", {.baseClass = 4, .helper = 7997}, 93},
      {"R37 spear 2840", {.right = 2840, .helper = 7997}, 99},
      {"R37 both hands", {.right = assets::MODEL_SWORD, .left = assets::MODEL_SHIELD, .helper = 7997}, 96},
      {"R37 in the safe zone attacks on foot", {.helper = 7997, .safeZone = true}, 38},
      {"R2 spear", {.right = 2840, .helper = 7962}, 56},
      {"R2 two-handed", {.right = kTwoHandBlade, .helper = 7962}, 55},
      {"R3 unarmed class 6", {.baseClass = 6, .helper = 7963}, 257},
      {"R4 crossbow", {.right = kCrossbow, .helper = 7964}, 59},
      {"R4 sword", {.right = assets::MODEL_SWORD, .helper = 7964}, 84},
  };
  CHARACTER& c = *Player();
  for (const ChooserCase& k : cases) {
    Apply(c, k.setup);
    // The swing count selects between attack variants, so every case starts from the first one.
    // The check below also pins that an attack raises the count by exactly one.
    c.SwingCount = 0;
    SetCharacterAttackAction(c);
    EXPECT_EQ(c.Object.CurrentAction, k.action) << k.why;
    EXPECT_EQ(c.SwingCount, 1) << k.why;
  }
}

// With a shield in the left hand the swings alternate between 39 and 40. With a second blade they
// run through a cycle of four, 39, 41, 40, 42, switching hands each time.
TEST_F(ActionsTest, AttacksAlternateWithTheSwingCount) {
  CHARACTER& c = *Player();
  const struct {
    int left;
    int expected[4];
  } rows[] = {{assets::MODEL_SHIELD, {39, 40, 39, 40}}, {assets::MODEL_SWORD, {39, 41, 40, 42}}};
  for (const auto& row : rows) {
    Apply(c, {.right = assets::MODEL_SWORD, .left = row.left});
    c.SwingCount = 0;
    for (int expected : row.expected) {
      SetCharacterAttackAction(c);
      EXPECT_EQ(c.Object.CurrentAction, expected);
    }
  }
}

TEST_F(ActionsTest, WalkRunsAfterFortyTicksOnlyWithARunUp) {
  // One call then counts as one whole tick, which the exact total of 40 below depends on.
  ASSERT_DOUBLE_EQ(client::GetTickFactor(), 1.0);
  CHARACTER& c = *Player();
  Apply(c, {});
  // With these basic body parts for boots and gloves the run never builds up: after 100 calls the
  // counter is still below 40 and the player still walks.
  c.BodyPart[5].Type = static_cast<int16_t>(MODEL_BODY_BOOTS);
  c.BodyPart[4].Type = static_cast<int16_t>(MODEL_BODY_GLOVES);
  for (int i = 0; i < 100; ++i) SetCharacterWalkAction(c);
  EXPECT_LT(c.RunCounter.current, 40.0);
  EXPECT_EQ(c.Object.CurrentAction, 15);

  // Boots of another type at level 5 let the counter climb. The action is 15 while it is below 40
  // and becomes 25 on the call that reaches it.
  c.BodyPart[5].Type = 6936 + 3;
  c.BodyPart[5].Level = 5;
  int ticks = 0;
  // The limit of 100 ends the loop if the counter stops rising, so a failure shows up in the tick
  // check instead of hanging the test.
  while (c.RunCounter.current < 40.0 && ticks < 100) {
    SetCharacterWalkAction(c);
    ++ticks;
    if (c.RunCounter.current <= 40.0) {
      EXPECT_EQ(c.Object.CurrentAction, c.RunCounter.current < 40.0 ? 15 : 25);
    }
  }
  EXPECT_EQ(ticks, 40);
  SetCharacterWalkAction(c);
  EXPECT_EQ(c.Object.CurrentAction, 25);
  // Walking also writes play speeds into the shared player model, including that of action 32,
  // which this character isn't playing.
  EXPECT_FLOAT_EQ(assets::GetModel(MODEL_PLAYER)->GetAction(15)->PlaySpeed, 0.33f);
  EXPECT_FLOAT_EQ(assets::GetModel(MODEL_PLAYER)->GetAction(32)->PlaySpeed, 0.76f);
}

TEST_F(ActionsTest, WalkActionsByWeaponsAndPlace) {
  const ChooserCase cases[] = {
      {"wing outside", {.wing = 7452}, 34},
      {"wing with a crossbow", {.right = kCrossbow, .wing = 7452}, 35},
      {"water world", {.world = 7}, 24},
      {"one-handed blade walking", {.right = assets::MODEL_SWORD, .world = 3}, 17},
      {"great blade walking", {.right = kGreatBlade, .world = 3}, 143},
      {"bow walking", {.right = assets::MODEL_BOW, .world = 3}, 21},
      {"R4 outside", {.helper = 7964}, 79},
      {"R2 armed", {.right = assets::MODEL_SWORD, .helper = 7962}, 37},
      {"R3 in world 8 keeps its action", {.helper = 7963, .world = 8}, 0},
  };
  CHARACTER& c = *Player();
  for (const ChooserCase& k : cases) {
    Apply(c, k.setup);
    // Clears the run-up, so that one case can't push the next over the running threshold.
    c.RunCounter = {};
    SetCharacterWalkAction(c);
    // The 0 expected for helper 7963 in world 8 is the value Apply wrote: the chooser leaves the
    // action untouched there.
    EXPECT_EQ(c.Object.CurrentAction, k.action) << k.why;
  }
}

// The speeds grow with the character's attack and magic speed. Action 38 plays at 1.0 for attack
// speed 100 and at 0.8 for 50. Since they are stored in the one player model, the character
// handled last decides the speed for the others too; the hero's call below overwrites the values
// checked just before.
TEST_F(ActionsTest, AttackSpeedWritesThePlayerModelSpeeds) {
  CHARACTER& c = *Player();
  c.AttackSpeed = 100;
  c.MagicSpeed = 200;
  SetCharacterAttackSpeed(c);
  assets::BMD& m = player_.Model();
  const struct {
    int action;
    float speed;
  } expected[] = {{38, 1.0f},   {45, 0.65f},  {135, 0.7f},  {62, 0.67f},  {64, 0.64f}, {138, 0.6f},
                  {150, 1.05f}, {183, 1.35f}, {146, 0.67f}, {86, 0.68f},  {95, 0.78f}, {153, 0.98f},
                  {72, 0.88f},  {97, 0.75f},  {167, 0.63f}, {162, 0.53f}, {184, 1.07f}, {185, 0.73f},
                  {248, 0.6f},  {251, 0.5f},  {282, 0.45f}, {174, 0.25f}, {94, 0.3f},  {246, 0.33f},
                  {177, 0.2f},  {66, 0.38f},  {67, 0.34f},  {139, 0.28f}, {256, 0.35f}, {254, 0.74f}};
  for (const auto& e : expected) EXPECT_NEAR(m.GetAction(e.action)->PlaySpeed, e.speed, 1e-5f) << e.action;

  assets::CharacterAttribute attributes;
  attributes.attack_speed = 50;
  assets::CharacterAttr = &attributes;
  Hero->Object.Type = MODEL_PLAYER;
  SetCharacterAttackSpeed(*Hero);
  // The attributes are a local variable, so the global pointer is cleared before the function
  // ends.
  assets::CharacterAttr = nullptr;
  EXPECT_NEAR(m.GetAction(38)->PlaySpeed, 0.8f, 1e-5f) << "the hero's speeds come from its attributes";
}

// Covers sounds tied to a weapon, to helper 7997 and to a monster's model. Recorded ids pile up in
// order, so the list is cleared between parts.
TEST_F(ActionsTest, SoundsReachTheFacadeById) {
  CHARACTER& c = *Player();
  Apply(c, {.right = assets::MODEL_BOW});
  SetCharacterAttackAction(c);
  EXPECT_EQ(sounds_.Ids(), std::vector<int>{85});
  sounds_.Clear();
  Apply(c, {.helper = 7997});
  c.Object.AnimationFrame = 0.0f;
  SetCharacterDieAction(c);
  EXPECT_EQ(c.Object.CurrentAction, 231);
  EXPECT_EQ(sounds_.Ids(), (std::vector<int>{108, 695}));

  sounds_.Clear();
  CHARACTER& m = *GetCharacter(6);
  SetupCharacter(m, 800, 1, 1, 0.0f);
  // The death sound comes from slot 4 of the model: a 5 there is heard as sound 215. The second
  // death differs by SubType 9 and gives 220.
  monster_.Model().Sounds[4] = 5;
  SetCharacterDieAction(m);
  m.Object.AnimationFrame = 0.0f;
  m.Object.SubType = 9;
  SetCharacterDieAction(m);
  EXPECT_EQ(sounds_.Ids(), (std::vector<int>{215, 220}));
  EXPECT_EQ(m.Object.CurrentAction, 6);
}

// The action doesn't depend on the size of the damage beyond its being above zero: the same 5
// gives the monster action 5 and the player 230. A hit also stops a walking player by clearing
// Movement. Attacking monsters, riders of helper 7962 and the dying keep their current action.
TEST_F(ActionsTest, DamageReactions) {
  CHARACTER& m = *GetCharacter(6);
  SetupCharacter(m, 800, 1, 1, 0.0f);
  SetCharacterDamageAction(m, 0);
  EXPECT_EQ(m.Object.CurrentAction, 0) << "no damage, no reaction";
  SetCharacterDamageAction(m, 5);
  EXPECT_EQ(m.Object.CurrentAction, 5);
  m.Object.CurrentAction = 3;
  SetCharacterDamageAction(m, 5);
  EXPECT_EQ(m.Object.CurrentAction, 3) << "attacking monsters keep attacking";
  CHARACTER& c = *Player();
  Apply(c, {.helper = 7962});
  SetCharacterDamageAction(c, 5);
  EXPECT_EQ(c.Object.CurrentAction, 0) << "riding R2 ignores hits";
  Apply(c, {});
  c.Movement = 1;
  SetCharacterDamageAction(c, 5);
  EXPECT_EQ(c.Object.CurrentAction, 230);
  EXPECT_EQ(c.Movement, 0);
  c.DieTimer = {5.0, 4.0};
  c.Object.CurrentAction = 0;
  SetCharacterDamageAction(c, 5);
  EXPECT_EQ(c.Object.CurrentAction, 0) << "the dying take no hits";
}

// The action follows from where the skill stands in the monster's row, not from its number. The
// row holds 100 to 109, so 107 is at position 7 and picks action 11, while 102 is at position 2
// and picks 8. Skill 5 isn't in the row and falls back to attack action 3.
TEST_F(ActionsTest, MonsterSkillPositionsPickActions) {
  CHARACTER& m = *GetCharacter(6);
  SetupCharacter(m, 800, 1, 1, 0.0f);
  m.MonsterIndex = 40;
  assets::MonsterSkillRow* row = assets::GetMonsterSkillRow(40);
  for (int i = 0; i < 10; ++i) row->Skills[i] = 100 + i;
  m.MonsterSkill = 107;
  EXPECT_FALSE(SetMonsterSkillAction(m, m.Object));
  EXPECT_EQ(m.Object.CurrentAction, 11);
  // A used skill is set back to 0xFFFF, so every further call in this test needs a new one.
  EXPECT_EQ(m.MonsterSkill, 0xFFFF);
  m.MonsterSkill = 102;
  EXPECT_TRUE(SetMonsterSkillAction(m, m.Object));
  EXPECT_EQ(m.Object.CurrentAction, 8);
  m.MonsterSkill = 5;
  EXPECT_TRUE(SetMonsterSkillAction(m, m.Object));
  EXPECT_EQ(m.Object.CurrentAction, 3);
  // The table is shared, so the row filled here must not reach other tests.
  assets::ClearMonsterSkillTable();
}

// Asking for the running action changes nothing; otherwise a repeated call would restart the
// animation each time. A real change moves action 4 and frame 2.5 into the prior fields and starts
// the new action at frame 0. The model's last action is 299, so 300 is refused.
TEST_F(ActionsTest, SetObjectActionIgnoresTheCurrentAndMissingActions) {
  OBJECT& o = Player()->Object;
  o.CurrentAction = 4;
  o.AnimationFrame = 2.5f;
  o.PriorAnimationFrame = 1.0f;
  SetObjectAction(o, 4, 0);
  EXPECT_FLOAT_EQ(o.AnimationFrame, 2.5f);
  EXPECT_FLOAT_EQ(o.PriorAnimationFrame, 1.0f);
  SetObjectAction(o, 300, 0);
  EXPECT_EQ(o.CurrentAction, 4) << "beyond the model's actions";
  SetObjectAction(o, 7, 1);
  EXPECT_EQ(o.CurrentAction, 7);
  EXPECT_EQ(o.PriorAction, 4);
  EXPECT_FLOAT_EQ(o.PriorAnimationFrame, 2.5f);
  EXPECT_FLOAT_EQ(o.AnimationFrame, 0.0f);
}

// Buff 61 holds the frame at 0 and makes the call return false. Once the buffs are cleared, the
// same call advances the frame by 0.25, so it was the buff that stopped it. A character without a
// loaded model also answers false.
TEST_F(ActionsTest, AnimationStopsUnderFreezingBuffs) {
  CHARACTER& m = *GetCharacter(6);
  SetupCharacter(m, 800, 1, 1, 0.0f);
  m.Object.Buffs.RegisterBuff(61);
  EXPECT_FALSE(AnimateCharacterObject(m, m.Object));
  EXPECT_FLOAT_EQ(m.Object.AnimationFrame, 0.0f);
  m.Object.Buffs.ClearBuffs();
  EXPECT_TRUE(AnimateCharacterObject(m, m.Object));
  EXPECT_FLOAT_EQ(m.Object.AnimationFrame, 0.25f);
  CHARACTER& unloaded = *GetCharacter(7);
  unloaded.Object.Type = 805;
  EXPECT_FALSE(AnimateCharacterObject(unloaded, unloaded.Object)) << "no model loaded";
}

// In action 6 the death burst is spawned once; DeathEffectDone keeps the second call from
// repeating it. Action 4 returns to stand 0, while 7, the stand monsters take in a safe zone, is
// left as it is.
TEST_F(ActionsTest, IdleVariationOfMonsters) {
  test::RecordingSpawner spawner;
  CHARACTER& m = *GetCharacter(6);
  SetupCharacter(m, 800, 1, 1, 0.0f);
  m.Object.CurrentAction = 6;
  PlayIdleVariation(m, m.Object);
  PlayIdleVariation(m, m.Object);
  EXPECT_EQ(spawner.Count("death burst", 0), 1);
  EXPECT_EQ(m.DeathEffectDone, 1);
  m.Object.CurrentAction = 4;
  PlayIdleVariation(m, m.Object);
  EXPECT_EQ(m.Object.CurrentAction, 0);
  m.Object.CurrentAction = 7;
  PlayIdleVariation(m, m.Object);
  EXPECT_EQ(m.Object.CurrentAction, 7);
}

TEST_F(ActionsTest, MoveSpeedByRules) {
  CHARACTER& c = *Player();
  Apply(c, {});
  EXPECT_FLOAT_EQ(GetCharacterMoveSpeed(c), 12.0f);
  Apply(c, {.safeZone = true});
  EXPECT_FLOAT_EQ(GetCharacterMoveSpeed(c), 12.0f);
  Apply(c, {.helper = 7964});
  EXPECT_FLOAT_EQ(GetCharacterMoveSpeed(c), 17.0f);
  // Riding helper 7964 fills the run counter at once, without the run-up of forty ticks. Apply
  // doesn't reset it, so the wing case below starts with a full counter.
  EXPECT_DOUBLE_EQ(c.RunCounter.current, 40.0);
  Apply(c, {.wing = 7453});
  EXPECT_FLOAT_EQ(GetCharacterMoveSpeed(c), 16.0f);
  // Buffs stack up from here on. Buff 56 halves the winged speed from 16 to 8, and buff 32, added
  // while 56 is still active, takes precedence and gives 20.
  c.Object.Buffs.RegisterBuff(56);
  EXPECT_FLOAT_EQ(GetCharacterMoveSpeed(c), 8.0f);
  c.Object.Buffs.RegisterBuff(32);
  EXPECT_FLOAT_EQ(GetCharacterMoveSpeed(c), 20.0f);
}

}  // namespace character_actions_test
}  // namespace qx::world
