/*
 * Checks the fixed tables that give monster and NPC models their animation speeds, head bones,
 * sounds, textures and file names. Each table is tested in two ways: its rows as a whole for
 * count, unique keys and valid ranges, and a few sample rows for exact content. The Find functions
 * return null for a number without a row, and the tests pin some of these gaps too. A deliberate
 * table change therefore needs the matching counts and samples changed here.
 */
#include "world/MonsterModelTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/ModelIdsAssets.h"
#include "world/NpcModelTables.h"

namespace qx::world {
namespace monster_model_tables_test {

// Works for any row that has a type member. NPC rows are keyed by model instead, so their test
// collects the keys itself.
template <typename Rows>
std::vector<int> TypesOf(const Rows& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r.type);
  return out;
}

// A set drops repeated values, so the sizes differ as soon as one key occurs twice.
bool Unique(const std::vector<int>& v) { return std::set<int>(v.begin(), v.end()).size() == v.size(); }

// Joins id and name into one string, such as "282 mGoblin1.wav", so one comparison covers ids,
// names and order and a failure prints them readably.
std::vector<std::string> FilesOf(const MonsterSoundRow& row) {
  std::vector<std::string> out;
  for (const SoundFile& f : row.files) out.push_back(std::to_string(f.id) + " " + f.file);
  return out;
}

TEST(MonsterModelTablesTest, SpeedRowsOnePerTypeWithinTheRange) {
  const auto rows = MonsterSpeedRows();
  EXPECT_EQ(rows.size(), 136u);
  EXPECT_TRUE(Unique(TypesOf(rows)));
  for (const MonsterSpeedRow& r : rows) {
    EXPECT_TRUE(r.type >= 0 && r.type < kMonsterTypeCount) << r.type;
    EXPECT_FALSE(r.speeds.empty()) << r.type;
    for (const ActionSpeed& s : r.speeds) {
      EXPECT_TRUE(s.action >= 0 && s.action <= 10) << r.type;
      // Zero is excluded as well as negative values: an action without a special speed has no
      // entry instead of an entry of zero.
      EXPECT_TRUE(s.speed > 0.0f && s.speed <= 1.2f) << r.type;
    }
  }
}

TEST(MonsterModelTablesTest, SpeedSampleRows) {
  struct Sample {
    int type;
    std::vector<std::pair<int, float>> speeds;
  };
  const Sample samples[] = {
      {31, {{1, 0.8f}, {3, 0.5f}, {4, 0.7f}, {7, 0.8f}}},
      {32, {{7, 0.4f}, {8, 0.4f}, {9, 0.4f}, {10, 0.4f}}},
      {49, {{6, 0.22f}}},
      {56, {{6, 0.22f}}},
      {127, {{0, 0.4f}, {1, 0.4f}, {2, 0.4f}, {5, 0.4f}, {6, 0.5f}}},
      {175, {{0, 0.6f}, {1, 0.6f}, {2, 0.8f}, {3, 0.96f}, {4, 0.96f}, {5, 1.0f}, {6, 0.3f}}},
      {216, {{3, 0.75f}, {4, 0.75f}}},
  };
  for (const Sample& s : samples) {
    const MonsterSpeedRow* row = FindMonsterSpeedRow(s.type);
    ASSERT_NE(row, nullptr) << s.type;
    std::vector<std::pair<int, float>> got;
    for (const ActionSpeed& a : row->speeds) got.emplace_back(a.action, a.speed);
    // Compares floats exactly and in order, so the table must hold the same values, with the
    // actions in the same sequence.
    EXPECT_EQ(got, s.speeds) << s.type;
  }
  EXPECT_EQ(FindMonsterSpeedRow(0), nullptr);
  // 217 is just past the last sampled type 216, and 0 is the lowest possible type; both must give
  // null, not a neighbouring row.
  EXPECT_EQ(FindMonsterSpeedRow(217), nullptr);
  // Rows shared by several types in one line are copies of each other.
  EXPECT_EQ(FindMonsterSpeedRow(101)->speeds.size(), FindMonsterSpeedRow(194)->speeds.size());
}

TEST(MonsterModelTablesTest, FactorsStopsAndHeadBones) {
  EXPECT_FLOAT_EQ(MonsterSpeedFactor(3), 1.2f);
  for (int t : {5, 25}) EXPECT_FLOAT_EQ(MonsterSpeedFactor(t), 0.7f);
  for (int t : {37, 42}) EXPECT_FLOAT_EQ(MonsterSpeedFactor(t), 0.4f);
  // A type without a factor of its own gets 1.0, so the result can be multiplied in without a
  // check.
  EXPECT_FLOAT_EQ(MonsterSpeedFactor(4), 1.0f);
  const auto stops = MonsterStopOnActionOneTypes();
  EXPECT_EQ(std::vector<int16_t>(stops.begin(), stops.end()), (std::vector<int16_t>{14, 31, 39, 40}));

  const auto heads = MonsterHeadBoneRows();
  EXPECT_EQ(heads.size(), 43u);
  EXPECT_TRUE(Unique(TypesOf(heads)));
  const std::pair<int, int> samples[] = {{41, 3},  {1, 5},   {27, 6},  {46, 7}, {24, 16},
                                         {39, 19}, {12, 20}, {13, 20}, {72, 20}};
  for (const auto& [type, bone] : samples) {
    ASSERT_NE(FindMonsterHeadBone(type), nullptr) << type;
    EXPECT_EQ(FindMonsterHeadBone(type)->bone, bone) << type;
  }
  // Type 6 has no head bone row. Callers get null, not bone 0, and must test for it.
  EXPECT_EQ(FindMonsterHeadBone(6), nullptr);
}

TEST(MonsterModelTablesTest, SoundRowsOnePerType) {
  const auto rows = MonsterSoundRows();
  EXPECT_EQ(rows.size(), 113u);  // 93 listed and 20 of the five-sound pattern
  EXPECT_TRUE(Unique(TypesOf(rows)));
  for (const MonsterSoundRow& r : rows) {
    for (const SoundFile& f : r.files) {
      // The length test comes first for a reason: with fewer than four characters, size() - 4
      // would wrap around and compare would throw.
      EXPECT_TRUE(f.file.size() > 4 && f.file.compare(f.file.size() - 4, 4, ".wav") == 0) << r.type << " " << f.file;
      // rfind with position 0 looks only at the start of the name, so "Data" further inside a path
      // would be allowed.
      EXPECT_NE(f.file.rfind("Data", 0), 0u) << "files are relative to Data\\Sound\\";
    }
    // Types that store slots register two voices with flag 1; the later ones
    // register one or four voices and store none.
    if (r.type < 128) {
      EXPECT_TRUE(r.setsSlots) << r.type;
    }
    if (r.setsSlots) {
      EXPECT_EQ(r.voices, 2) << r.type;
      EXPECT_EQ(r.flag, 1) << r.type;
      EXPECT_TRUE(r.setsSlots) << r.type;
    } else {
      EXPECT_TRUE(r.voices == 1 || r.voices == 4) << r.type;
      EXPECT_EQ(r.flag, 0) << r.type;
    }
  }
}

TEST(MonsterModelTablesTest, SoundSampleRowsAndSharedFiles) {
  const MonsterSoundRow* goblin = FindMonsterSoundRow(156);
  ASSERT_NE(goblin, nullptr);
  EXPECT_EQ(FilesOf(*goblin),
            (std::vector<std::string>{"282 mGoblin1.wav", "283 mGoblin2.wav", "284 mGoblinAttack1.wav",
                                      "285 mGoblinAttack2.wav", "286 mGoblinDie.wav"}));
  // Slots hold numbers of their own, 72 to 76 here against file ids 282 to 286. -1 marks an unused
  // slot.
  EXPECT_EQ(goblin->slots, (SoundSlots{72, 73, 74, 75, 76, -1, -1, -1, -1, -1}));
  EXPECT_EQ(FilesOf(*FindMonsterSoundRow(36)), FilesOf(*FindMonsterSoundRow(40)));
  EXPECT_EQ(FilesOf(*FindMonsterSoundRow(0)), FilesOf(*FindMonsterSoundRow(30)));
  // The link between the two types is stored in both rows, so a change to one side needs the other
  // changed too.
  EXPECT_EQ(FindMonsterSoundRow(12)->alsoType, 13);
  EXPECT_EQ(FindMonsterSoundRow(13)->alsoType, 12);
  // A row with no files is not the same as no row: type 86 is found and loads nothing, while type
  // 300 below gives null.
  EXPECT_EQ(FindMonsterSoundRow(86)->files.size(), 0u);
  EXPECT_EQ(FindMonsterSoundRow(73)->slots[4], 232);
  EXPECT_EQ(FilesOf(*FindMonsterSoundRow(73)), (std::vector<std::string>{"442 BattleCastle\\oCDoorDis.wav"}));
  EXPECT_EQ(FilesOf(*FindMonsterSoundRow(148)),
            (std::vector<std::string>{"821 w58w59\\Coolertin_attack.wav", "822 w58w59\\Coolertin_move.wav"}))
      << "id 244 stays with type 8's death sound";
  EXPECT_EQ(FindMonsterSoundRow(216)->files.size(), 4u);
  EXPECT_EQ(FindMonsterSoundRow(6)->voices, 2);
  EXPECT_EQ(FindMonsterSoundRow(300), nullptr);

  const auto extras = MonsterExtraTextures();
  ASSERT_EQ(extras.size(), 4u);
  EXPECT_EQ(extras[0].index, 32172);
  EXPECT_FALSE(extras[0].beforeSounds);
  EXPECT_EQ(extras[3].index, 30872);
  EXPECT_TRUE(extras[3].beforeSounds);
}

TEST(NpcModelTablesTest, RowsOnePerNumberInTheNpcRange) {
  const auto rows = NpcModelRows();
  EXPECT_EQ(rows.size(), 86u);
  std::vector<int> models;
  for (const NpcModelRow& r : rows) {
    models.push_back(r.model);
    EXPECT_TRUE(r.model >= kFirstNpcModel && r.model <= assets::MODEL_LUCKYITEM_NPC) << r.model;
    EXPECT_NE(std::string(r.baseName), "") << r.model;
    // Sound id and sound file go together: a row has both, or a negative id and a null file.
    EXPECT_EQ(r.soundId >= 0, r.soundFile != nullptr) << r.model;
  }
  EXPECT_TRUE(Unique(models));
  // Opened through another number, or without a step of their own.
  for (int m : {1193, 1199, 1200, 1216, 1222, 1226, 1236, 1237, 1245, 1275, 1276})
    EXPECT_EQ(FindNpcModelRow(m), nullptr) << m;
  const NpcModelRow* raul = FindNpcModelRow(1287);
  ASSERT_NE(raul, nullptr);
  // The prefix is spelt Marked in this row and Market in row 1292. Both spellings are pinned, so
  // making them alike in the table fails here.
  EXPECT_STREQ(raul->baseName, "UnitedMarkedPlace_raul");
  EXPECT_STREQ(FindNpcModelRow(1292)->baseName, "UnitedMarketPlace_christine");
  EXPECT_STREQ(FindNpcModelRow(1291)->baseName, "gambler_moss");
  EXPECT_EQ(FindNpcModelRow(1219)->number, 2);
  EXPECT_EQ(FindNpcModelRow(1279)->soundId, 858);
  EXPECT_EQ(FindNpcModelRow(1243)->step, NpcStep::kMapFolder);
}

TEST(NpcModelTablesTest, BodySetsSpeedsAndSnowmanSounds) {
  ASSERT_EQ(NpcBodySets().size(), 3u);
  EXPECT_EQ(FindNpcBodySet(1178)->parts.size(), 4u);
  EXPECT_EQ(MODEL_MERCHANT_FEMALE_HEAD, 1193);
  EXPECT_EQ(FindNpcBodySet(MODEL_MERCHANT_FEMALE)->parts[0].firstModel, MODEL_MERCHANT_FEMALE_HEAD);
  // The fourth part starts at 1201, skipping two numbers, so part numbers cannot be worked out by
  // counting on from the head at 1193.
  EXPECT_EQ(FindNpcBodySet(MODEL_MERCHANT_FEMALE)->parts[3].firstModel, 1201) << "the gloves 1199 and 1200 stay empty";
  EXPECT_EQ(FindNpcBodySet(1179)->parts[2].firstModel, 1207);
  // Sets differ in length, three parts here and four for 1178, so code walking them must use the
  // size of the set.
  EXPECT_EQ(FindNpcBodySet(1180)->parts.size(), 3u);
  EXPECT_EQ(NpcSpeedRows().size(), 11u);
  EXPECT_FLOAT_EQ(FindNpcSpeedRow(1285)->speeds[1].speed, 1.2f);
  EXPECT_EQ(SnowmanSounds().size(), 5u);
  EXPECT_EQ(SnowmanSounds()[0].id, 853);
}

}  // namespace monster_model_tables_test
}  // namespace qx::world
