// The monsters of the three Reravor modules as the creation entry makes them
// in a recording pool: model, scale, bone links, built-in names, the joints
// of the boss world's creatures and the worlds each roster answers in; the
// attack choice each module makes; and the float copy they share.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "assets/GameDataTables.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMonsterLoads.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/BoneLinks.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/CopyFloatArray.h"
#include "world/maps/event/Reravor2ndMap.h"
#include "world/maps/event/Reravor3rdMap.h"
#include "world/maps/event/ReravorEntryServices.h"
#include "world/maps/event/ReravorEventState.h"

namespace qx::world {
namespace {

// Creates monsters through the real CreateMonster entry in chosen worlds and compares the
// resulting characters, the files asked for and the joints spawned with fixed tables. A second
// group of rows feeds skills to ChainMonsterActionStart and checks the attack it picks. The active
// world decides which roster or module answers, so each case sets it first. The recorders and the
// event state outlive a single case and are cleared where a count or a comparison depends on them.
// CopyFloatArray is tested alone, against memmove.
class ReravorRostersTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    assets::ClearGameDataTables();
    client::SeedRandom(3);
    for (int model : {777, 883, 884, 885, 886, 887, 888, 889, 890, 891, 892, 893, 895, 896, 898, 974, 975, 976, 977,
                      assets::MODEL_RERAVOR2ND_ENTER_NPC, assets::MODEL_TRAP_CANON})
      models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 100));
  }
  void TearDown() override {
    ClearBoneLinks();
    // A test registers a window that lives on its own stack, so the pointer must be dropped once
    // that test is over.
    SetReravorEntryServices(nullptr);
    Reravor3rdMap::ResetState();
    assets::ClearGameDataTables();
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  // A missing link yields -1, so it shows up as a wrong bone number in the comparison and not as a
  // null access.
  static int LinkBone(const CHARACTER& c, const char* name) {
    const BoneLink* link = BoneLinkRegistry::GetInstance().Find(c.Object, name);
    return link != nullptr ? link->Bone : -1;
  }
  // Keeps the spawn order, which the tests compare too. The scale picks out one creature's joints;
  // exact float equality works because 10 and 15 are represented exactly.
  std::vector<int> JointSubTypes(float scale) const {
    std::vector<int> subs;
    for (const test::SpawnRecord& r : spawner_.records)
      if (r.what == test::SpawnRecord::kJoint && r.type == 32223 && r.scale == scale) subs.push_back(r.subType);
    return subs;
  }

  test::RecordingMonsterLoads loads_;
  test::RecordingEffectSpawner spawner_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

// The names the modules write, in code page 949.
const std::string kSplinterWolf = "\xBD\xBA\xC7\xC3\xB8\xB0\xC5\xCD\x20\xBF\xEF\xC7\xC1";
const std::string kBladeHunter = "\xBA\xED\xB7\xB9\xC0\xCC\xB5\xE5\x20\xC7\xE5\xC5\xCD";
const std::string kKentaurosWarrior = "\xC4\xCB\xC5\xB8\xBF\xEC\xB7\xCE\xBD\xBA\xBF\xF6\xB8\xAE\xBE\xEE";
const std::string kEntryDevice = "\xC3\xE2\xC0\xD4\x20\xB0\xFC\xB8\xAE\x20\xC0\xE5\xC4\xA1";

TEST_F(ReravorRostersTest, EachRosterMakesItsMonstersWithModelScaleLinksAndName) {
  struct Link {
    const char* name;
    int bone;
  };
  // In each row the file number is the model minus 777: model 883 loads file 106, and model 777
  // loads file 0. Keep that relation when adding a row.
  const struct Case {
    int type, world, model;
    float scale;
    std::vector<Link> links;
    std::string name;
    int loadedFile;
  } kCases[] = {
      {350, 0, 883, 0.95f, {{"BERSERK_MOUTH", 9}}, "", 106},
      {435, 37, 883, 0.95f, {{"BERSERK_MOUTH", 9}}, "", 106},
      {351, 37, 884, 0.8f, {{"SPL_WOLF_EYE_26", 16}, {"SPL_WOLF_EYE_25", 17}}, kSplinterWolf, 107},
      {354, 39, 887, 1.3f, {{"BLADE_L_HAND", 12}, {"BOX2", 55}}, kBladeHunter, 110},
      {554, 37, 975, 1.3f, {{"KENTAUROS_BIP_18", 34}, {"KENTAUROS_BIP_TAIL", 81}, {"KENTAUROS_BIP_SPAIN_3", 6}},
       kKentaurosWarrior, 198},
      {555, 40, 976, 1.5f, {}, "", 199},
      {556, 37, 977, 1.35f, {{"GENO_WP", 47}}, "", 200},
      {438, 39, 891, 1.0f, {{"PRSona_Tail1", 77}}, "", 114},
      {359, 38, 892, 1.3f, {{"Twintail_Hair24", 16}, {"Twintail_Hair32", 24}}, "", 115},
      {439, 38, 893, 1.3f, {{"Dreadfear_Wing53", 47}, {"Dreadfear_Eye54", 10}}, "", 116},
      {361, 39, 898, 1.6f, {{"LHand_Bone", 14}, {"Sword_Bone2", 40}, {"Eye_Bone1", 9}, {"Windmill_Bone1", 47}}, "",
       121},
      {362, 39, 895, 2.28f, {{"L_Hand01", 7}, {"L_Hand25", 6}}, "", 118},
      {363, 39, 896, 2.28f, {{"R_Hand14", 6}, {"R_Hand25", 31}}, "", 119},
      {364, 39, 777, 0.2f, {}, "", 0},
  };
  // Every row gets its own key, so no case asks for a character that an earlier one already made.
  int key = 100;
  for (const Case& k : kCases) {
    SCOPED_TRACE(std::to_string(k.type) + " in world " + std::to_string(k.world));
    GetMapManager().WorldActive = k.world;
    // Emptied before each creation, so the comparison below proves exactly one load, that of the
    // expected file.
    loads_.monsterFiles.clear();
    CHARACTER* c = CreateMonster(k.type, 10, 20, key++);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Object.Type, k.model);
    EXPECT_FLOAT_EQ(c->Object.Scale, k.scale);
    EXPECT_EQ(c->Weapon[0].Type, -1);
    EXPECT_EQ(c->Weapon[1].Type, -1);
    // The name is compared byte for byte in the modules' code page, so the constants above must
    // not be converted to UTF-8.
    EXPECT_EQ(std::string(c->Name), k.name);
    EXPECT_EQ(c->MonsterIndex, k.type);
    EXPECT_EQ(loads_.monsterFiles, std::vector<int>{k.loadedFile});
    // Only the links listed in the row are checked; further links on the monster do not fail the
    // test.
    for (const Link& link : k.links) EXPECT_EQ(LinkBone(*c, link.name), link.bone) << link.name;
  }
}

TEST_F(ReravorRostersTest, CreationSetsUpJointsPhasesAndTheBossWorldsOwnCreatures) {
  GetMapManager().WorldActive = 39;
  CreateMonster(351, 1, 1, 1);
  // The list is compared in order, so swapping the two eyes in the creation code would fail here.
  EXPECT_EQ(JointSubTypes(10.0f), (std::vector<int>{24, 25})) << "the wolf's eye trails";
  EXPECT_FLOAT_EQ(spawner_.records[0].light[0], 1.5f) << "in their red";
  // Each creature's joints must be counted alone; the wolf and the next one both use scale 10 and
  // would otherwise mix.
  spawner_.records.clear();
  CreateMonster(361, 1, 1, 2);
  EXPECT_EQ(JointSubTypes(10.0f), (std::vector<int>{20, 21, 18, 19})) << "sword trails, then eye trails";
  spawner_.records.clear();
  CHARACTER* left = CreateMonster(362, 1, 1, 3);
  EXPECT_EQ(JointSubTypes(15.0f), (std::vector<int>{18, 19, 20, 21, 27}));
  // Every record made while creating the left hand must hang on it, whatever its type, which is
  // why this loop does not filter.
  for (const test::SpawnRecord& r : spawner_.records) EXPECT_EQ(r.owner, &left->Object);
  spawner_.records.clear();
  CreateMonster(363, 1, 1, 4);
  EXPECT_EQ(JointSubTypes(15.0f), (std::vector<int>{28, 29, 30, 31, 33}));
  EXPECT_EQ(CreateMonster(364, 1, 1, 5)->Object.HiddenMesh, -2) << "Maya's character never shows";

  CHARACTER* blade = CreateMonster(354, 1, 1, 6);
  EXPECT_FLOAT_EQ(blade->Object.Angle[0], 0.0f);
  // The starting phase is random, so only its range from 0 to 1.9 can be checked.
  EXPECT_GE(blade->Object.PhaseOffset, 0.0f);
  EXPECT_LE(blade->Object.PhaseOffset, 1.9f);

  // Outside world 39 the boss creatures are not this module's.
  GetMapManager().WorldActive = 38;
  // The call still yields a character in world 38, but not one with the Nightmare's model 898.
  EXPECT_NE(CreateMonster(361, 1, 1, 7)->Object.Type, 898);

  // The relic world's machines.
  IReravorEntryServices window;
  // The window must be registered before the device is created, because creation hands it the
  // device's object.
  SetReravorEntryServices(&window);
  CHARACTER* device = CreateMonster(367, 10, 20, 8);
  EXPECT_EQ(device->Object.Type, assets::MODEL_RERAVOR2ND_ENTER_NPC);
  EXPECT_EQ(loads_.npcModels, std::vector<int>{assets::MODEL_RERAVOR2ND_ENTER_NPC});
  EXPECT_FLOAT_EQ(device->Object.Scale, 4.76f);
  EXPECT_EQ(std::string(device->Name), kEntryDevice);
  EXPECT_EQ(LinkBone(*device, "RERAVOR2ND_ENTER_NPC_14"), 10);
  EXPECT_EQ(window.Device(), &device->Object);
  EXPECT_EQ(device->Object.CastShadow, 0);
  CHARACTER* cannon = CreateMonster(105, 10, 20, 9);
  EXPECT_EQ(cannon->Object.Type, assets::MODEL_TRAP_CANON);
  // The cannon's attack timer must start at zero and not at whatever the pooled slot held before.
  EXPECT_EQ(cannon->AttackTimer.current, 0.0);
}

TEST_F(ReravorRostersTest, EachModuleChoosesItsMonstersAttackInItsOwnWorlds) {
  // Works as a marker because it is not an action number; such rows accept either attack.
  constexpr int kEitherAttack = -1;  // action 3 or 4 at random
  // The flag named chosen is the chain's return value, not whether an action was set. The
  // Kentauros with skill 14 gets action 4 and yet returns false, so a caller cannot take false to
  // mean untouched.
  const struct Case {
    int world, type;
    uint16_t skill;
    bool chosen;
    int action;
    bool skillCleared;
    const char* why;
  } kCases[] = {
      {37, 350, 0xFFFF, true, kEitherAttack, false, "a plain fighter attacks at random"},
      {37, 555, 0xFFFF, true, kEitherAttack, false, "the type-555 giant too"},
      {40, 350, 0xFFFF, false, 0, false, "world 40 borrows only the scenery"},
      {37, 355, 14, false, 4, true, "the skill Kentauros takes its skill and forgets it"},
      {37, 554, 5, false, 3, false, "another skill: the plain attack"},
      {37, 553, 70, false, 4, true, "the type-553 berserk's skill"},
      {37, 556, 71, false, 4, true, "the type-556 geno's skill"},
      {38, 358, 0xFFFF, true, 3, true, "the relics take their attack from the skill table"},
      {39, 360, 0xFFFF, true, 3, true, "in the boss world as well"},
      {37, 359, 0xFFFF, false, 0, false, "but not in the ruins"},
      {39, 361, 0xFFFF, true, 3, true, "Nightmare"},
  };
  int key = 300;
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.why);
    GetMapManager().WorldActive = k.world;
    CHARACTER* c = CreateMonster(k.type, 1, 1, key++);
    // Starting from 0 makes the rows that expect 0 meaningful: the module left the action alone.
    c->Object.CurrentAction = 0;
    c->MonsterSkill = k.skill;
    EXPECT_EQ(ChainMonsterActionStart(*c, c->Object), k.chosen);
    if (k.action == kEitherAttack) {
      EXPECT_TRUE(c->Object.CurrentAction == 3 || c->Object.CurrentAction == 4) << c->Object.CurrentAction;
    } else {
      EXPECT_EQ(c->Object.CurrentAction, k.action);
    }
    // Where the flag is false the row makes no claim about the skill.
    if (k.skillCleared) {
      EXPECT_EQ(c->MonsterSkill, 0xFFFF);
    }
  }

  // Maya's skill is her effect stage.
  GetMapManager().WorldActive = 39;
  CHARACTER* maya = CreateMonster(364, 1, 1, key++);
  // 0x0100 does not fit in one byte, and the stage expected from it is 0, the same as its low
  // byte.
  maya->MonsterSkill = 0x0100;
  EXPECT_TRUE(ChainMonsterActionStart(*maya, maya->Object));
  EXPECT_EQ(GetReravorEventState().MayaEffectStage, 0);
}

// Each case shifts a stretch of one ten-float array onto the same array. For 0 to 2 with six
// floats the result must be 1 2 1 2 3 4 5 6 9 10; a plain copy from the front would overwrite its
// own source and give 1 2 1 2 1 2 1 2 9 10. Moving down, from 2 to 0, is the opposite case and
// needs copying from the front.
TEST(CopyFloatArrayTest, CopiesAsMemmoveDoesOverEveryOverlap) {
  const struct {
    int from, to, count;
  } kCases[] = {{0, 5, 5}, {0, 2, 6}, {2, 0, 6}, {0, 1, 9}, {1, 0, 9}, {3, 3, 4}, {0, 4, 3}, {4, 0, 2}, {0, 2, 0},
                {0, 2, -3}};
  for (const auto& c : kCases) {
    std::array<float, 10> ours{};
    std::array<float, 10> expected{};
    for (int i = 0; i < 10; ++i) ours[static_cast<size_t>(i)] = expected[static_cast<size_t>(i)] = static_cast<float>(i + 1);
    CopyFloatArray(ours.data() + c.from, ours.data() + c.to, c.count);
    // A negative count cast to size_t would become huge, so memmove is skipped and the expected
    // array stays as it was, just as CopyFloatArray must leave its own.
    if (c.count > 0)
      std::memmove(expected.data() + c.to, expected.data() + c.from, static_cast<size_t>(c.count) * sizeof(float));
    EXPECT_EQ(ours, expected) << c.from << " -> " << c.to << " x " << c.count;
  }
  std::array<float, 3> kept{1, 2, 3};
  // A null source or a null destination makes the copy do nothing, even with a positive count.
  CopyFloatArray(nullptr, kept.data(), 3);
  CopyFloatArray(kept.data(), nullptr, 3);
  EXPECT_EQ(kept, (std::array<float, 3>{1, 2, 3}));
}

}  // namespace
}  // namespace qx::world
