/*
 * Creates monsters through CreateMonster and checks the character record that comes back, along
 * with what the call asked of its surroundings. The fixture swaps in recorders for model loads,
 * world objects, spawns and neighbour calls, so a test reads lists of numbers instead of touching
 * files. Each test starts in world 0 with empty game-data tables, random seed 1 and a live hero.
 * Name rows and map creators have to be in place before CreateMonster runs, because the finishing
 * steps read them during that call. Several tests reuse one key, so they delete the character or
 * clear the recorders between creations.
 */
#include "world/character/MonsterCreation.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ClientCustomData.h"
#include "app/DataFileHelpers.h"
#include "assets/GameDataTables.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "platform/Random.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/RuntimeSystems.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterTypeTable.h"

namespace qx::world {
namespace monster_creation_test {

// Records the model loads and the neighbours' calls instead of reading files.
class RecordingCreationServices final : public IMonsterCreationServices {
 public:
  // Registers itself as the process-wide service on construction and withdraws in the destructor.
  // As a fixture member it is built before SetUp and destroyed after TearDown, so the registered
  // pointer stays valid for the whole test.
  RecordingCreationServices() { SetMonsterCreationServices(this); }
  ~RecordingCreationServices() override { SetMonsterCreationServices(nullptr); }
  void OpenMonsterModel(int n) override { monsterFiles.push_back(n); }
  void OpenNpcModel(int model) override { npcModels.push_back(model); }
  void OpenAngelModel() override { ++angelLoads; }
  void ApplyNpc247Config(CHARACTER&, int world, int x, int y) override { npc247.push_back({world, x, y}); }
  // The scale is cut to a whole number so that a record compares as a plain list of ints. A scale
  // of 1.0 is stored as 1, and 1.9 would be stored as 1 too.
  void CreateWorldObject(int type, const float*, const float*, float scale) override {
    worldObjects.push_back({type, static_cast<int>(scale)});
  }
  std::vector<int> monsterFiles;
  std::vector<int> npcModels;
  int angelLoads = 0;
  std::vector<std::vector<int>> npc247;
  std::vector<std::vector<int>> worldObjects;
};

class MonsterCreationTest : public test::FreshPool {
 protected:
  // The fixed seed makes the types with a random look repeat from run to run. The hero's key 60000
  // differs from the keys these tests pass to CreateMonster, so no creation lands on the hero's
  // record.
  void SetUp() override {
    FreshPool::SetUp();
    GetMapManager().WorldActive = 0;
    assets::ClearGameDataTables();
    client::SeedRandom(1);
    Hero->Object.Live = 1;
    Hero->Key = 60000;
  }
  // Map creators are global and may hold lambdas that capture a test's locals by reference, so
  // they must be gone before another test creates a monster.
  void TearDown() override {
    ClearMapMonsterCreators();
    assets::ClearGameDataTables();
    GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }
  // Appends one row to the table SetUp emptied. The type is narrowed to 16 bits, and at most
  // sizeof Name - 1 characters are copied, which leaves the row's last byte as it was.
  static void AddMonsterName(int type, const char* name) {
    assets::MonsterNames& t = assets::MonsterNameTable();
    assets::MONSTER_NAME_ENTRY& row = t.Rows[t.Count++];
    row.Type = static_cast<uint16_t>(type);
    std::strncpy(row.Name, name, sizeof row.Name - 1);
  }

  RecordingCreationServices services_;
  test::RecordingEffectSpawner spawner_;
  test::RecordingNeighbours neighbours_;
};

TEST_F(MonsterCreationTest, BuiltInRowsHoldEachTypeOnceAndAnswerTheirModels) {
  size_t count = 0;
  const MonsterTypeRow* rows = MonsterTypeRows(count);
  ASSERT_GT(count, 150u);
  int claimed = 0;
  // Counts for each type the rows that claim it, independently of FindMonsterTypeRow, and then
  // requires the lookup to find a row exactly when one row claims the type.
  for (int type = 0; type < 580; ++type) {
    int holders = 0;
    for (size_t i = 0; i < count; ++i) {
      const MonsterTypeRow& row = rows[i];
      // A row names its types in one of two ways. With a nonzero last it covers the range types[0]
      // to last; otherwise it lists up to eight single types. A 0 in slots 1 to 7 marks an unused
      // slot, while slot 0 is compared as it stands because type 0 is a real type.
      bool holds = row.last != 0 ? type >= row.types[0] && type <= row.last : row.types[0] == type;
      for (size_t k = 1; row.last == 0 && k < 8; ++k) holds = holds || (row.types[k] != 0 && row.types[k] == type);
      holders += holds ? 1 : 0;
    }
    EXPECT_LE(holders, 1) << "type " << type << " is held by more than one row";
    claimed += holders;
    EXPECT_EQ(FindMonsterTypeRow(type) != nullptr, holders == 1) << type;
  }
  // Every type of 0..579 either has a row or takes the default row.
  EXPECT_GT(claimed, 250);
  for (int type : {76, 104, 105, 144, 201, 252, 290, 380, 465, 480, 504, 576}) {
    EXPECT_EQ(FindMonsterTypeRow(type), nullptr) << type << " takes the default row";
  }
  struct ModelCase {
    int type;
    int model;
  };
  const ModelCase models[] = {{0, 777},     {67, 804},    {153, 350},   {207, 1241}, {300, 822},
                              {428, 824},   {470, 1268},  {544, 1285},  {577, 1292}, {579, 1294}};
  for (const ModelCase& m : models) {
    const MonsterTypeRow* row = FindMonsterTypeRow(m.type);
    ASSERT_NE(row, nullptr) << m.type;
    EXPECT_EQ(MonsterRowModel(*row, m.type), m.model) << m.type;
  }
}

TEST_F(MonsterCreationTest, TypesGetTheirModelScaleKindPartsAndName) {
  AddMonsterName(18, "Gorgon");
  AddMonsterName(700, "Far Type");
  struct Case {
    const char* why;
    int type;
    int world;
    int model;
    float scale;
    int kind;
    int rightType;
    int rightLevel;
    int lookVariant;
    const char* name;
  };
  // A rightType of -1 means an empty right hand, and a null name skips the name check.
  // Neighbouring rows differ in one input to isolate a rule: type 84 has scale 1.2 in world 15 but
  // 1.1 in world 11, and type 88 holds its weapon at level 8 in world 11 but at level 0, with 0.05
  // more scale, in world 14. Type 904 takes model, scale and weapon from type 18 and puts "Golden
  // " before its name.
  const Case cases[] = {
      {"RowWithBlendMeshAndWeapon", 18, 0, 788, 1.5f, 2, 3868, 0, 0, "Gorgon"},
      {"GoldenVariantKeepsBaseRow", 904, 0, 788, 1.5f, 2, 3868, 0, 0, "Golden Gorgon"},
      {"Vurir Arozuz bonus in world 15", 84, 15, 824, 1.2f, 2, -1, 0, 0, nullptr},
      {"NoBonusInWorld11", 84, 11, 824, 1.1f, 2, -1, 0, 0, nullptr},
      {"WeaponLevel8InWorld11", 88, 11, 834, 1.19f, 2, 2334, 8, 0, nullptr},
      {"WeaponLevel0InWorld14", 88, 14, 834, 1.19f + 0.05f, 2, 2334, 0, 0, nullptr},
      {"TrapKind", 103, 0, 25, 0.9f, 8, -1, 0, 0, nullptr},
      {"BallIsAMonster", 200, 0, 406, 1.8f, 2, -1, 0, 1, nullptr},
      {"NpcKind", 240, 0, 1189, 0.9f, 4, -1, 0, 0, nullptr},
      {"Type451Kind128", 451, 0, 1263, 1.0f, 128, -1, 0, 0, nullptr},
      {"Type485IsAMonster", 485, 0, 777, 0.9f, 2, -1, 0, 0, nullptr},
      {"NoRowNoCreatorNamedByTable", 700, 0, 777, 0.9f, 2, -1, 0, 0, "Far Type"},
      {"FallbackNameKeptWithoutTableRow", 2, 0, 779, 0.5f, 2, -1, 0, 0, "Unknown2"},
      {"RowWithExcellentWeapon", 80, 0, 813, 1.4f, 2, 3871, 0, 0, nullptr},
      {"Rarav Overar scale of type 34", 34, 9, 1296, 1.0f, 2, 3869, 0, 0, nullptr},
      {"Type34ElsewhereKeepsScale", 34, 0, 1296, 0.9f, 2, 3869, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    GetMapManager().WorldActive = c.world;
    CHARACTER* m = CreateMonster(c.type, 10, 20, 100);
    ASSERT_NE(m, nullptr) << c.why;
    EXPECT_EQ(m->Object.Type, c.model) << c.why;
    EXPECT_FLOAT_EQ(m->Object.Scale, c.scale) << c.why;
    EXPECT_EQ(m->Object.Kind, c.kind) << c.why;
    EXPECT_EQ(m->Weapon[0].Type, c.rightType) << c.why;
    EXPECT_EQ(m->Weapon[0].Level, c.rightLevel) << c.why;
    EXPECT_EQ(m->LookVariant, c.lookVariant) << c.why;
    EXPECT_EQ(m->MonsterIndex, c.type) << c.why;
    EXPECT_EQ(m->TargetIndex, 0) << c.why << ": the hero's pool index";
    if (c.name != nullptr) {
      EXPECT_STREQ(m->Name, c.name) << c.why;
    }
    // Frees key 100 so that the next case does not start from this monster's record.
    DeleteCharacter(100);
  }
  // The last deletion must have taken the key out of the pool as well.
  EXPECT_EQ(FindCharacterIndex(100), kNoCharacter);
}

// Sweeps types 0 to 599 and 900 to 915, with or without a row, so a type whose creation fails
// shows up here even if no other test mentions it.
TEST_F(MonsterCreationTest, EveryTypeIsCreatedAndOnlyTrailRowsSpawnTheTrailPair) {
  const std::set<int> trailTypes = {53, 57, 58, 59, 60, 61, 62, 63, 82, 83, 300};
  std::vector<int> types;
  for (int t = 0; t < 600; ++t) types.push_back(t);
  for (int t = 900; t <= 915; ++t) types.push_back(t);
  for (int type : types) {
    spawner_.records.clear();
    CHARACTER* m = CreateMonster(type, 30, 40, 77);
    int pair = 0;
    for (const test::SpawnRecord& r : spawner_.records)
      pair += (r.type == 32223 && r.owner == &m->Object && r.scale == 30.0f) ? 1 : 0;
    // A golden type behaves as its base type for the trail and the kind, so the expectations use
    // the base type. MonsterIndex still has to keep the golden number itself.
    const GoldenMonster* base = FindGoldenMonster(type);
    const int rowType = base != nullptr ? base->baseType : type;
    EXPECT_EQ(pair, trailTypes.count(rowType) != 0 ? 2 : 0) << type;
    EXPECT_EQ(m->MonsterIndex, static_cast<int16_t>(type)) << type;
    EXPECT_EQ(m->Object.Kind, MonsterKindOfType(rowType)) << type;
    EXPECT_EQ(m->Object.Live, type == 204 ? 0 : 1) << type << ": only the statue is created hidden";
    // From 580 on the built-in rows claim nothing, so apart from golden types the model must come
    // from the default row.
    if (type >= 580 && base == nullptr) {
      EXPECT_EQ(m->Object.Type, kDefaultMonsterRowModel) << type;
    }
    DeleteCharacter(77);
    // Deleting the character is followed by emptying the bone link registry, so links made for one
    // type do not pile up over the sweep of more than 600 creations.
    ClearBoneLinks();
  }
}

TEST_F(MonsterCreationTest, KindClassesFollowTheTypeRanges) {
  struct Case {
    int type;
    int kind;
  };
  // The cases sit on both sides of the range edges. For example 99 and 111 are kind 2 while 100
  // and 110 are kind 8, and 201 and 259 are kind 4 while 200 and 260 are kind 2.
  const Case cases[] = {{0, 2},   {99, 2},   {100, 8},  {110, 8},  {111, 2},  {199, 2},  {200, 2},
                        {201, 4}, {259, 4},  {260, 2},  {367, 4},  {386, 2},  {451, 128}, {480, 2},
                        {491, 2}, {492, 4},  {522, 4},  {584, 4},  {585, 2},  {651, 4},  {900, 2}};
  for (const Case& c : cases) EXPECT_EQ(MonsterKindOfType(c.type), c.kind) << c.type;
}

// Monster models are opened by file number, which is the model number less 777: model 788 opens
// file 11. The two lists are compared in creation order, so a load that is added, dropped or moved
// fails the test.
TEST_F(MonsterCreationTest, ModelLoadsFollowTheModelRanges) {
  CreateMonster(18, 1, 1, 1);    // monster model 788: file 11
  CreateMonster(240, 1, 1, 2);   // NPC model 1189
  CreateMonster(14, 1, 1, 3);    // the player body: no load
  CreateMonster(103, 1, 1, 4);   // an object model: no load
  CreateMonster(236, 1, 1, 5);   // the player body, opened as an NPC model first
  CreateMonster(77, 1, 1, 6);    // both of its files
  EXPECT_EQ(services_.monsterFiles, (std::vector<int>{11, 55, 56}));
  EXPECT_EQ(services_.npcModels, (std::vector<int>{1189, 1296}));
}

TEST_F(MonsterCreationTest, AngelCompanionIsAPlayerModelWithoutFinishing) {
  // The name row is stored under the low 16 bits of the type, the form the table can hold. If the
  // finishing steps ran for the angel, the lookup could find this row, and the inequality below
  // would fail.
  AddMonsterName(kAngelMonsterType & 0xFFFF, "Not Used");
  CHARACTER* angel = CreateMonster(kAngelMonsterType, 3, 4, 9);
  EXPECT_EQ(services_.angelLoads, 1);
  EXPECT_EQ(angel->Object.Type, MODEL_PLAYER);
  EXPECT_EQ(angel->Object.Kind, 1);
  EXPECT_EQ(angel->MonsterIndex, static_cast<int16_t>(kAngelMonsterType));
  EXPECT_STRNE(angel->Name, "Not Used");
}

// Type 368 is placed one cell further in x and one less in y, and the result is kept as a byte. So
// 255 + 1 becomes 0 and 0 - 1 becomes 255. Type 18 is not shifted but wraps alike: 263 becomes 7
// and -1 becomes 255.
TEST_F(MonsterCreationTest, CellPlacementWrapsAsBytes) {
  struct Case {
    int type;
    int x, y;
    int cellX, cellY;
  };
  const Case cases[] = {{368, 10, 20, 11, 19}, {368, 255, 0, 0, 255}, {18, 256 + 7, -1, 7, 255}};
  int key = 1;
  for (const Case& c : cases) {
    CHARACTER* m = CreateMonster(c.type, c.x, c.y, key++);
    EXPECT_EQ(m->PositionX, c.cellX) << c.type << " at " << c.x;
    EXPECT_EQ(m->PositionY, c.cellY) << c.type << " at " << c.y;
    // A cell is 100 units wide and the character stands in its middle, so cell 11 gives 1150. The
    // position is derived from the wrapped cell, not from the argument.
    EXPECT_FLOAT_EQ(m->Object.Position[0], (c.cellX + 0.5f) * 100.0f);
  }
}

// Model and weapon have to come from one random pick: 848 goes with weapon 3371 and 849 with 3869.
// Two separate picks would sooner or later pair them wrongly within the 40 creations.
TEST_F(MonsterCreationTest, RandomLookOfType163NeverMixesModelAndWeapon) {
  std::set<int> models;
  for (int i = 0; i < 40; ++i) {
    CHARACTER* m = CreateMonster(163, 5, 5, 7);
    models.insert(m->Object.Type);
    EXPECT_EQ(m->Weapon[0].Type, m->Object.Type == 848 ? 3371 : 3869);
    EXPECT_EQ(m->Weapon[1].Type, -1);
  }
  EXPECT_EQ(models, (std::set<int>{848, 849}));
  // One load for each creation, of the file that belongs to the picked model: 848 - 777 = 71 and
  // 849 - 777 = 72.
  EXPECT_EQ(services_.monsterFiles.size(), 40u);
  for (int file : services_.monsterFiles) EXPECT_TRUE(file == 71 || file == 72);
}

TEST_F(MonsterCreationTest, ExtrasSpawnJointsLinksAndWorldObjects) {
  test::ScopedModel rabbit(904, 3, 20);
  CreateMonster(53, 1, 1, 1);
  int trail = 0;
  for (const test::SpawnRecord& r : spawner_.records)
    trail += (r.what == test::SpawnRecord::kJoint && r.type == 32223 && r.scale == 30.0f) ? 1 : 0;
  EXPECT_EQ(trail, 2) << "the trail pair, subtypes 2 and 3";

  // Drops the trail records of type 53, so that the exact count of 1 below speaks for type 257
  // alone.
  spawner_.records.clear();
  CHARACTER* special = CreateMonster(257, 1, 1, 2);
  ASSERT_EQ(spawner_.records.size(), 1u);
  EXPECT_EQ(spawner_.records[0].type, 32131);
  EXPECT_EQ(spawner_.records[0].subType, 42);
  EXPECT_EQ(special->Wing.Type, 7451);
  EXPECT_EQ(special->BodyPart[1].Level, 13);
  EXPECT_EQ(special->Class, 2);

  CHARACTER* bunny = CreateMonster(413, 1, 1, 3);
  float p[3];
  EXPECT_EQ(BoneLinkRegistry::GetInstance().Count(), 4u);
  EXPECT_FALSE(GetBoneLinkPosition(bunny->Object, "Rabbit_9", p));
  EXPECT_LT(bunny->Object.SubType, 3);

  CreateMonster(377, 1, 1, 4);
  // The pair holds the object type 1226 and the scale as cut to an int by the recorder.
  EXPECT_EQ(services_.worldObjects, (std::vector<std::vector<int>>{{1226, 1}}));
  CreateMonster(247, 6, 7, 5);
  EXPECT_EQ(services_.npc247, (std::vector<std::vector<int>>{{0, 6, 7}}));
}

// Both monsters share the one model 1280, so the speed has to be set to a fixed value. A tweak
// that multiplied or added would change the speed again on the second creation.
TEST_F(MonsterCreationTest, ModelTweaksAreIdempotent) {
  test::ScopedModel gamble(1280, 7, 2);
  CreateMonster(492, 1, 1, 1);
  CreateMonster(492, 2, 2, 2);
  for (int a = 0; a < 6; ++a) EXPECT_FLOAT_EQ(gamble.Model().Actions[a].PlaySpeed, 0.33f) << a;
  EXPECT_FLOAT_EQ(gamble.Model().Actions[6].PlaySpeed, 0.25f) << "actions past 5 keep their speed";
}

// The creators are registered as 3, 1, 7 but must be asked by ascending number, and the first one
// that answers a character ends the search. Creator 1 answers null, 3 answers the character, and 7
// is not reached.
TEST_F(MonsterCreationTest, MapCreatorsAreAskedInOrderAndTheirAnswerIsFinished) {
  AddMonsterName(5, "Named By Table");
  std::vector<int> asked;
  SetMapMonsterCreator(3, [&](int type, int x, int y, int key) -> CHARACTER* {
    asked.push_back(3);
    return type == 5 ? CreateCharacter(key, 900, x, y, 0.0f) : nullptr;
  });
  SetMapMonsterCreator(1, [&](int, int, int, int) -> CHARACTER* {
    asked.push_back(1);
    return nullptr;
  });
  SetMapMonsterCreator(7, [&](int, int x, int y, int key) -> CHARACTER* {
    asked.push_back(7);
    return CreateCharacter(key, 901, x, y, 0.0f);
  });
  CHARACTER* m = CreateMonster(5, 300, 2, 11);
  EXPECT_EQ(asked, (std::vector<int>{1, 3}));
  EXPECT_EQ(m->Object.Type, 900);
  // The x of 300 wraps to 300 - 256 = 44 before the creator sees it.
  EXPECT_EQ(m->PositionX, 44) << "the creator gets the cell as a byte";
  EXPECT_STREQ(m->Name, "Named By Table");
  // Creator 3 sets neither kind nor index nor the table name. All three come from the finishing
  // steps that run on its answer.
  EXPECT_EQ(m->Object.Kind, 2);
  EXPECT_EQ(m->MonsterIndex, 5);
  // Numbers 0 and 17 fall outside the accepted slots. Nothing is asserted here beyond both calls
  // returning normally.
  SetMapMonsterCreator(0, [](int, int, int, int) -> CHARACTER* { return nullptr; });  // ignored
  SetMapMonsterCreator(17, [](int, int, int, int) -> CHARACTER* { return nullptr; });  // ignored
}

// An unfilled row has type 0 and an empty name, so it would match monster type 0. The second
// creation uses the same key, and the name written in between must survive it.
TEST_F(MonsterCreationTest, UnfilledNameRowsDoNotNameTypeZero) {
  CHARACTER* m = CreateMonster(0, 1, 1, 1);
  std::strcpy(m->Name, "Kept");
  CreateMonster(0, 1, 1, 1);
  EXPECT_STREQ(m->Name, "Kept") << "an empty table row is no name";
}

// The neighbours hand back the name as a format, and %d is filled with the first argument, 2.
// Everything else comes from type 18, as with a plain CreateMonster.
TEST_F(MonsterCreationTest, NamedSummonsAreCreatedByType) {
  neighbours_.monsterName = "Summon %d";
  CHARACTER* s = CreateNamedSummon(2, 70, 18, 4, 4, false);
  EXPECT_EQ(s->Object.Type, 788) << "the row of the type";
  EXPECT_FLOAT_EQ(s->Object.Scale, 1.5f);
  EXPECT_EQ(s->MonsterIndex, 18);
  EXPECT_STREQ(s->Name, "Summon 2");
}

// The keys from 1000 up are all different, so each call asks for a new slot until none is left.
// Key 5000 has to lie outside that run, or CreateMonster could find an existing character. The
// spare record is still finished, as its MonsterIndex shows.
TEST_F(MonsterCreationTest, FullPoolAnswersTheSpareRecord) {
  for (int i = 0; i < kMaxCharacters; ++i) CreateCharacter(1000 + i, 777, 1, 1, 0.0f);
  CHARACTER* m = CreateMonster(18, 1, 1, 5000);
  EXPECT_EQ(m, CGMCharacter::GetInstance().GetSpareCharacter());
  EXPECT_EQ(m->MonsterIndex, 18);
}

}  // namespace monster_creation_test
}  // namespace qx::world
