/*
 * Checks how one CHARACTER and the OBJECT inside it behave by themselves, without the character
 * pool. The tests mostly build a record on the stack, set the few fields that matter and compare
 * the answers derived from them. Two need outside state: the bone test fills a model in the shared
 * model table, and the skill test puts a fake clock in place. Several choose their numbers on both
 * sides of a limit, so an off-by-one in a range or a time window shows up here.
 */
#include "world/character/CharacterRecords.h"

#include <gtest/gtest.h>

#include "tests/support/FakeClockSource.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"

namespace qx::world {
namespace character_records_test {

// Worn slots start at -1, while the helper slots start at 0. A test that needs no helper at all
// therefore has to write -1 itself, as the riding test does.
TEST(CharacterRecordTest, FreshRecordHasEmptyWornSlotsAndUntouchedHelperSlots) {
  CHARACTER c;
  for (const _PART_t& part : c.BodyPart) EXPECT_EQ(part.Type, -1);
  EXPECT_EQ(c.Weapon[0].Type, -1);
  EXPECT_EQ(c.Weapon[1].Type, -1);
  EXPECT_EQ(c.Wing.Type, -1);
  EXPECT_EQ(c.ExtraPart11.Type, -1);
  EXPECT_EQ(c.Helper.Type, 0);
  EXPECT_EQ(c.ExtraPart[0].Type, 0);
  EXPECT_EQ(c.ExtraPart[1].Type, 0);
  EXPECT_EQ(c.ExtraPart12.Type, 0);
  EXPECT_EQ(c.PetInfo[0].PetType, -1);
  EXPECT_EQ(c.PetInfo[1].PetType, -1);
  EXPECT_DOUBLE_EQ(c.HelperEffectTimer[0], 4000.0);
  EXPECT_DOUBLE_EQ(c.WeaponBuffTimer[0], 1600.0);
  EXPECT_EQ(c.Object.MountKind, -1);
  // The buff set keeps a pointer back to the object that embeds it, so it has to be the address of
  // this very record.
  EXPECT_EQ(c.Object.Buffs.Owner(), &c.Object);
}

// Initialize is a partial reset. Each field gets a value other than its default first, so a field
// that survives can be told from one that was set back.
TEST(CharacterRecordTest, InitializeKeepsHelperPathGsAndLinkedTarget) {
  CHARACTER c;
  c.Helper.Type = 7962;
  c.ExtraPart12.Type = 9000;
  c.Path.Count = 4;
  c.GsValue = 77;
  c.Key = 12;
  c.Object.LinkedTargetIndex = 9;
  c.Object.Live = 1;
  c.Object.AllocateBoneTransform(4);
  c.StartRepeatShots(3);
  c.Initialize();
  EXPECT_EQ(c.Helper.Type, 7962);
  EXPECT_EQ(c.ExtraPart12.Type, 9000);
  EXPECT_EQ(c.Path.Count, 4);
  EXPECT_EQ(c.GsValue, 77);
  EXPECT_EQ(c.Key, 0);
  EXPECT_EQ(c.Object.LinkedTargetIndex, 9);
  EXPECT_EQ(c.Object.Live, 0);
  EXPECT_EQ(c.Object.GetBoneBuffer(), nullptr);
  EXPECT_FALSE(c.HasRepeatShots());
}

// A bone is read only below both the model's bone count and the buffer's.
TEST(CharacterRecordTest, BoneMatrixNeedsTheBoneBelowModelAndBufferCounts) {
  // Ten bones make 0 to 9 the valid range.
  test::ScopedModel model(900, 1, 10);
  OBJECT o;
  o.Type = 900;
  EXPECT_EQ(o.GetBoneTransform(0), nullptr) << "no buffer";
  o.AllocateBoneTransform(10);
  EXPECT_NE(o.GetBoneTransform(9), nullptr);
  EXPECT_EQ(o.GetBoneTransform(10), nullptr) << "bone equal to the model's bone count";
  EXPECT_EQ(o.GetBoneTransform(-1), nullptr);
  // The model still has ten bones, so bone 3 passes both limits and bone 4 passes only the
  // model's.
  o.AllocateBoneTransform(4);
  EXPECT_NE(o.GetBoneTransform(3), nullptr);
  EXPECT_EQ(o.GetBoneTransform(4), nullptr) << "the model has more bones than the buffer holds";
  // The four-bone buffer is still there, so only the model side can turn bone 0 down.
  o.Type = 901;
  EXPECT_EQ(o.GetBoneTransform(0), nullptr) << "model without bones";
}

TEST(CharacterRecordTest, RepeatShotsRunOutAfterTheirCount) {
  CHARACTER c;
  EXPECT_FALSE(c.ConsumeRepeatShot());
  c.StartRepeatShots(2);
  EXPECT_TRUE(c.ConsumeRepeatShot());
  EXPECT_TRUE(c.ConsumeRepeatShot());
  EXPECT_FALSE(c.ConsumeRepeatShot());
  EXPECT_FALSE(c.HasRepeatShots());
}

TEST(CharacterRecordTest, RidingTestsTakeTheHelperOrTheMountKind) {
  CHARACTER c;
  // The helper is taken away first, so the mount kind alone has to carry the two answers below.
  c.Helper.Type = -1;
  c.Object.MountKind = 5;
  EXPECT_TRUE(c.IsRidingHelper37());
  EXPECT_TRUE(c.IsRidingHelper());
  c.Object.MountKind = -1;
  EXPECT_FALSE(c.IsRidingHelper());
  c.Helper.Type = 7963;
  EXPECT_TRUE(c.IsRidingHelper3());
  EXPECT_FALSE(c.IsRidingHelper2());
}

TEST(CharacterRecordTest, NameColours) {
  CHARACTER c;
  c.PKLevel = 5;
  EXPECT_EQ(c.GetPKColor(), 0xFF0044FFu);
  // PKLevel is still 5 here, so the changed colour shows that the kind outranks the level. Kind 1
  // below brings the level back into play.
  c.Object.Kind = 4;
  EXPECT_EQ(c.GetPKColor(), 0xFF00FF96u) << "an NPC takes the level-0 colour";
  c.Object.Kind = 1;
  c.PKLevel = 9;
  EXPECT_EQ(c.GetPKColor(), 0xFF0000FFu);
  c.GuildRelationship = 8;
  EXPECT_EQ(c.GetGuildColor(), 0xFF0000FFu);
  EXPECT_EQ(GetGuildPlateBackColor(2), 0x96000000u);
  EXPECT_EQ(GetGuildPlateTextColor(0), 0xFFFFE6E6u);
  EXPECT_EQ(GetGuildPlateTextColor(5), 0xFF00FFC8u);
}

TEST(CharacterRecordTest, RecentSkillUseFollowsTheInjectableClock) {
  test::FakeClockSource clock(10'000.0);
  OBJECT player;
  player.Type = MODEL_PLAYER;
  clock.Advance(5'000.0);
  EXPECT_FALSE(player.UsedSkillRecently());
  player.MarkSkillUse(230);
  EXPECT_FALSE(player.UsedSkillRecently()) << "skill 230 is never marked";
  player.MarkSkillUse(47);
  EXPECT_FALSE(player.UsedSkillRecently()) << "skill 47 counts only on a mount";
  player.MountKind = 6;
  player.MarkSkillUse(47);
  EXPECT_TRUE(player.UsedSkillRecently());
  // The mark was made at 15000 ms. At 16999 ms it still counts and at 17000 ms it no longer does,
  // so the window is 2000 ms with its end excluded.
  clock.Advance(1'999.0);
  EXPECT_TRUE(player.UsedSkillRecently());
  clock.Advance(1.0);
  EXPECT_FALSE(player.UsedSkillRecently());
  player.MarkSkillUse(336);
  EXPECT_TRUE(player.UsedSkillRecently());

  OBJECT monster;
  monster.Type = 800;
  // The time is written directly instead of through MarkSkillUse, so a mark as fresh as possible
  // exists and only the type can make the answer false.
  monster.LastSkillTime = SteadyClockNow();
  EXPECT_FALSE(monster.UsedSkillRecently());
}

struct ActionTestCase {
  int action;
  bool free;
  bool move;
  bool interruptible;
};

TEST(CharacterRecordTest, PlayerActionTestsByAction) {
  // Neighbouring numbers mark the range edges: 129 is not free but 130 is, and 261 is free but 262
  // is not. Actions 86 and 89 differ only in being interruptible.
  const ActionTestCase cases[] = {
      {1, true, true, true},    {90, false, true, true},  {129, false, true, true}, {130, true, true, true},
      {58, true, false, false}, {86, true, false, false}, {89, true, false, true},  {13, true, true, false},
      {155, true, true, false}, {261, true, true, false}, {262, false, true, true}, {282, false, true, true},
  };
  OBJECT o;
  o.Type = MODEL_PLAYER;
  for (const ActionTestCase& c : cases) {
    o.CurrentAction = static_cast<uint16_t>(c.action);
    EXPECT_EQ(o.IsPlayerFreeAction(), c.free) << c.action;
    EXPECT_EQ(o.IsPlayerMoveAction(), c.move) << c.action;
    EXPECT_EQ(o.IsPlayerInterruptibleAction(), c.interruptible) << c.action;
  }
  o.Type = 800;
  // For a player the table above expects action 90 not to be free; any other type skips that test.
  o.CurrentAction = 90;
  EXPECT_TRUE(o.IsPlayerFreeAction()) << "not a player";
  o.CurrentAction = 267;
  EXPECT_TRUE(o.IsFlyRideWalkAction());
  o.CurrentAction = 271;
  EXPECT_TRUE(o.IsFlyRideRunAction());
}

TEST(CharacterRecordTest, CurvesSampleTheFirstKeyHoldingTheTime) {
  // The keys overlap from 5 to 10. At time 5 the first key is half way, giving 0 + 10 * 0.5 = 5
  // and 30 * 0.5 = 15, while the second would give 100, so the earlier key wins.
  VectorCurve curve = {{0.0f, 10.0f, {0, 0, 0}, {10, 20, 30}}, {5.0f, 20.0f, {100, 100, 100}, {100, 100, 100}}};
  float out[3] = {-1, -1, -1};
  SampleVectorCurve(out, 5.0f, curve);
  EXPECT_FLOAT_EQ(out[0], 5.0f);
  EXPECT_FLOAT_EQ(out[2], 15.0f);
  SampleVectorCurve(out, 25.0f, curve);
  EXPECT_FLOAT_EQ(out[0], 5.0f) << "no key: nothing written";
  // Time 2 is half way between 1 and 3, so the value is half way from 2 to 4.
  FloatCurve f = {{1.0f, 3.0f, 2.0f, 4.0f}};
  float v = 0.0f;
  SampleFloatCurve(&v, 2.0f, f);
  EXPECT_FLOAT_EQ(v, 3.0f);
}

TEST(CharacterRecordTest, BoundingRadiusAndClassAccessors) {
  CHARACTER c;
  // With the other bounds at zero the box measures 6 by 8. Its diagonal is 10, and the radius is
  // half of that.
  c.Object.BoundingBoxMin[0] = -3.0f;
  c.Object.BoundingBoxMax[0] = 3.0f;
  c.Object.BoundingBoxMax[1] = 8.0f;
  EXPECT_FLOAT_EQ(c.Object.GetBoundingRadius(), 5.0f);
  c.Class = 0x23;
  EXPECT_EQ(c.GetBaseClass(), 3);
  EXPECT_TRUE(c.IsHighEvolution());
  EXPECT_FALSE(c.IsFirstEvolved());
  EXPECT_EQ(c.GetBodyArmorModel(2), MODEL_BODY_ARMOR + 30 + 3);
}

}  // namespace character_records_test
}  // namespace qx::world
