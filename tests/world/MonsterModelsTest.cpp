/*
 * Opens monster models by type number from a temporary game folder and checks what the load leaves
 * in the model table, the texture table, the sound back end and the log. Monster type t lives in
 * model record 777 + t. A test writes the files it needs, opens the type, then reads the result
 * back through the fixture's helpers. The model, bitmap and sound tables are process-wide, so the
 * tests rely on the fixture's destructor to reset them.
 */
#include "world/MonsterModels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestCaseName.h"
#include "tests/world/MonsterNpcModelScene.h"
#include "world/NpcModels.h"

namespace qx::world {
namespace monster_models_test {

using qx::test::MonsterModelPath;
using Slots = std::vector<int16_t>;

class MonsterModelsTest : public qx::test::MonsterNpcModelScene {
 protected:
  // Gives one speed per action the model really has, so comparing the length also checks the
  // action count.
  static std::vector<float> Speeds(int n) {
    std::vector<float> out;
    for (const assets::ModelAction& a : Model(n).Actions) out.push_back(a.PlaySpeed);
    return out;
  }
  static std::vector<int> Stops(int n) {
    std::vector<int> out;
    const auto& actions = Model(n).Actions;
    for (size_t a = 0; a < actions.size(); ++a)
      if (actions[a].HoldLastKey != 0) out.push_back(static_cast<int>(a));
    return out;
  }
  static Slots SlotsOf(int n) { return Slots(std::begin(Model(n).Sounds), std::end(Model(n).Sounds)); }
};

// An empty sound slot, the same -1 that ResetModel writes.
constexpr int16_t N = -1;

// ---- One type opened: speeds, stops, head bone, sounds, slots -----------------

struct TypeCase {
  const char* name;
  int type;
  int actions;
  std::vector<float> speeds;
  std::vector<int> stops;
  int headBone;
  // Slot values are not sound ids. In the rows that fill slots, the registered id is the slot
  // value plus 210: slot 15 goes with id 225 and slot 216 with id 426.
  Slots slots;
  std::vector<std::string> registrations;
};

class OpenMonsterTypeTest : public MonsterModelsTest, public ::testing::WithParamInterface<TypeCase> {};

// Runs once per TypeCase with a fresh fixture. The sounds released after one row can be registered
// again by the next, which the two rows of type 3 need.
TEST_P(OpenMonsterTypeTest, TunesTheModelAndRegistersItsSounds) {
  const TypeCase& c = GetParam();
  WriteMonster(c.type, c.actions);
  OpenMonsterModel(c.type);
  const int m = 777 + c.type;
  ASSERT_TRUE(Model(m).Loaded);
  const std::vector<float> speeds = Speeds(m);
  // Has to stop the test on a mismatch, because the loop below indexes c.speeds by the model's own
  // action count.
  ASSERT_EQ(speeds.size(), c.speeds.size());
  for (size_t a = 0; a < speeds.size(); ++a) EXPECT_FLOAT_EQ(speeds[a], c.speeds[a]) << "action " << a;
  EXPECT_EQ(Stops(m), c.stops);
  EXPECT_EQ(Model(m).HeadBone, c.headBone);
  EXPECT_EQ(SlotsOf(m), c.slots);
  EXPECT_EQ(Registrations(), c.registrations);
  EXPECT_EQ(TextureFile(m), "Data\\Monster\\skin.jpg");
  EXPECT_EQ(FilterOf(m), 0x2600);
  char line[64];
  std::snprintf(line, sizeof(line), "OpenMonsterModel(%d)\r\n", c.type);
  EXPECT_EQ(Count(Log(), line), 1u);
}

// The type 300 row shows the default speeds of actions 0 to 6. Type 3 multiplies actions 0 to 5 by
// 1.2, so 0.34 becomes 0.408, while action 6 stays at 0.55. Type 37 scales by 0.4 and then takes
// its own values for some actions: action 3 would be 0.33 * 0.4 = 0.132, but 0.15 is expected. An
// eighth action stays at 0.0 for type 0 and gets 0.8 for type 31. With three actions no stop is
// expected, since there is no action 6 to flag.
INSTANTIATE_TEST_SUITE_P(
    Types, OpenMonsterTypeTest,
    ::testing::Values(
        TypeCase{"BullFollowsTheFiveSoundPattern", 0, 8, {0.25f, 0.2f, 0.34f, 0.33f, 0.33f, 0.5f, 0.55f, 0.0f},
                 {6}, 20, {0, 1, 2, 3, 4, N, N, N, N, N},
                 {"210 Data\\Sound\\mBull1.wav 2 1", "211 Data\\Sound\\mBull2.wav 2 1",
                  "212 Data\\Sound\\mBullAttack1.wav 2 1", "213 Data\\Sound\\mBullAttack2.wav 2 1",
                  "214 Data\\Sound\\mBullDie.wav 2 1"}},
        TypeCase{"DarkKnightDefaultsTimesOnePointTwo", 3, 7, {0.3f, 0.24f, 0.408f, 0.396f, 0.396f, 0.6f, 0.55f},
                 {6}, 16, {15, 16, 17, 18, 19, N, N, N, N, N},
                 {"225 Data\\Sound\\mDarkKnight1.wav 2 1", "226 Data\\Sound\\mDarkKnight2.wav 2 1",
                  "227 Data\\Sound\\mDarkKnightAttack1.wav 2 1", "228 Data\\Sound\\mDarkKnightAttack2.wav 2 1",
                  "229 Data\\Sound\\mDarkKnightDie.wav 2 1"}},
        TypeCase{"ShortActionArrayGetsOnlyItsOwnSpeeds", 3, 3, {0.3f, 0.24f, 0.408f}, {}, 16,
                 {15, 16, 17, 18, 19, N, N, N, N, N},
                 {"225 Data\\Sound\\mDarkKnight1.wav 2 1", "226 Data\\Sound\\mDarkKnight2.wav 2 1",
                  "227 Data\\Sound\\mDarkKnightAttack1.wav 2 1", "228 Data\\Sound\\mDarkKnightAttack2.wav 2 1",
                  "229 Data\\Sound\\mDarkKnightDie.wav 2 1"}},
        TypeCase{"HydraFactorThenItsOwnRow", 37, 7, {0.1f, 0.08f, 0.136f, 0.15f, 0.15f, 0.2f, 0.2f}, {6}, -1,
                 {141, 141, 142, 142, 141, N, N, N, N, N},
                 {"351 Data\\Sound\\mHydra1.wav 2 1", "352 Data\\Sound\\mHydraAttack1.wav 2 1"}},
        TypeCase{"ActionOneStopsAndActionSevenTuned", 31, 8, {0.25f, 0.8f, 0.34f, 0.5f, 0.7f, 0.5f, 0.55f, 0.8f},
                 {1, 6}, -1, {123, 123, 124, 124, 125, N, N, N, N, N},
                 {"333 Data\\Sound\\mYeti1.wav 2 1", "334 Data\\Sound\\mBullAttack1.wav 2 1",
                  "335 Data\\Sound\\mYetiDie.wav 2 1"}},
        TypeCase{"SecondSoundSetFillsAllTenSlots", 67, 7, {0.25f, 0.2f, 0.34f, 0.2f, 0.3f, 0.5f, 0.55f}, {6}, -1,
                 {207, 208, 209, 210, 211, 212, 213, 214, 215, 216},
                 {"417 Data\\Sound\\mDsIdle1.wav 2 1", "418 Data\\Sound\\mDsIdle2.wav 2 1",
                  "419 Data\\Sound\\mDsAttack1.wav 2 1", "420 Data\\Sound\\mDsAttack2.wav 2 1",
                  "421 Data\\Sound\\mDsDeath.wav 2 1", "422 Data\\Sound\\mLsIdle1.wav 2 1",
                  "423 Data\\Sound\\mLsIdle2.wav 2 1", "424 Data\\Sound\\mLsAttack1.wav 2 1",
                  "425 Data\\Sound\\mLsAttack2.wav 2 1", "426 Data\\Sound\\mLsDeath.wav 2 1"}},
        TypeCase{"OneVoiceSoundsWithoutSlots", 128, 7, {0.25f, 0.28f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {6}, -1,
                 {N, N, N, N, N, N, N, N, N, N},
                 {"758 Data\\Sound\\w52\\SE_Mon_rabbitstrange_attack01.wav 1 0",
                  "759 Data\\Sound\\w52\\SE_Mon_rabbitstrange_death01.wav 1 0"}},
        TypeCase{"TypeWithoutRowsTakesTheDefaults", 300, 7, {0.25f, 0.2f, 0.34f, 0.33f, 0.33f, 0.5f, 0.55f},
                 {6}, -1, {N, N, N, N, N, N, N, N, N, N}, {}}),
    qx::test::CaseName());

// 255 is what ResetModel puts in StreamMesh, so type 28 shows a load that leaves the field alone
// while type 27 sets it to 1.
TEST_F(MonsterModelsTest, BalrogStreamsAMeshAndOthersDoNot) {
  WriteMonster(27, 7);
  WriteMonster(28, 7);
  OpenMonsterModel(27);
  OpenMonsterModel(28);
  EXPECT_EQ(Model(777 + 27).StreamMesh, 1);
  EXPECT_EQ(Model(777 + 27).HeadBone, 6);
  EXPECT_EQ(Model(777 + 28).StreamMesh, 255);
}

// Model 789 belongs to type 12 and 790 to type 13. Opening type 12 also fills the slots and head
// bone of 790, which has no model loaded yet. The two slot rows differ in their second entry, 68
// against 69, so a plain copy would fail.
TEST_F(MonsterModelsTest, YetiSetsTheOtherYetiModelToo) {
  WriteMonster(12, 7);
  OpenMonsterModel(12);
  EXPECT_EQ(SlotsOf(789), (Slots{68, 68, 70, 70, 71, N, N, N, N, N}));
  EXPECT_EQ(SlotsOf(790), (Slots{68, 69, 70, 70, 71, N, N, N, N, N}));
  EXPECT_EQ(Model(789).HeadBone, 20);
  EXPECT_EQ(Model(790).HeadBone, 20);
  EXPECT_FALSE(Model(790).Loaded);

  WriteMonster(13, 7);
  OpenMonsterModel(13);
  EXPECT_TRUE(Model(790).Loaded) << "type 13 still reads its own file";
  // File numbers run one ahead of the type. A count of 1 also shows that opening type 12 did not
  // read this file.
  EXPECT_EQ(files_.opens["Data\\Monster\\Monster14.bmd"], 1);
  EXPECT_EQ(SlotsOf(790), (Slots{68, 69, 70, 70, 71, N, N, N, N, N}));
}

// Types 46 and 0 share sound id 214. The back end must receive it once, from the type opened
// first, while both opens still finish and log.
TEST_F(MonsterModelsTest, IdRegisteredTwiceKeepsItsFirstFile) {
  WriteMonster(46, 7);
  WriteMonster(0, 7);
  OpenMonsterModel(46);  // registers 214 "mBullDie.wav" first, then 372
  OpenMonsterModel(0);   // asks for 210..214 again
  EXPECT_EQ(Count(Log(), "OpenMonsterModel("), 2u);
  const auto regs = Registrations();
  size_t with214 = 0;
  for (const std::string& r : regs) with214 += r.rfind("214 ", 0) == 0;
  EXPECT_EQ(with214, 1u);
  EXPECT_EQ(audio::SoundEffectPath(214), "Data\\Sound\\mBullDie.wav");

  WriteMonster(30, 7);
  OpenMonsterModel(30);  // the second bull type registers nothing new
  // Type 30 uses the same five slots as type 0, so ids 210 to 214 are already registered; the
  // slots must still be written to its own record.
  EXPECT_EQ(Registrations().size(), regs.size());
  EXPECT_EQ(SlotsOf(777 + 30), (Slots{0, 1, 2, 3, 4, N, N, N, N, N}));
}

// ---- Texture folders and the ice giant ----------------------------------------

struct FolderCase {
  const char* name;
  int type;
  int world;
  bool mapsLayout;
  const char* textureFolder;  // '/' form under the game folder
  const char* expectedFile;
  int filter;
};

class MonsterTextureFolderTest : public MonsterModelsTest, public ::testing::WithParamInterface<FolderCase> {};

// The texture is written to the expected folder alone, while the model file stays at its usual
// monster path. A loader that picked another folder would find no texture there.
TEST_P(MonsterTextureFolderTest, TakesTheFolderOfTypeAndWorld) {
  const FolderCase& c = GetParam();
  if (c.mapsLayout) folder_.WriteText("Data/Maps/Object31/keep.txt", "");
  world::GetMapManager().WorldActive = c.world;
  WriteModel(MonsterModelPath(c.type), 7, "skin.jpg", c.textureFolder);
  OpenMonsterModel(c.type);
  EXPECT_EQ(TextureFile(777 + c.type), c.expectedFile);
  EXPECT_EQ(FilterOf(777 + c.type), c.filter);
}

// Type and world decide together: type 70 takes Npc in world 18 but Monster in world 0, and type
// 74 takes Object31 in world 30 but Monster in world 0. The Object31 rows expect filter 0x2601
// where the others expect 0x2600, with or without the Maps folder.
INSTANTIATE_TEST_SUITE_P(
    Rules, MonsterTextureFolderTest,
    ::testing::Values(
        FolderCase{"OrcInAMatchWorldUsesNpc", 70, 18, false, "Data/Npc/", "Data\\Npc\\skin.jpg", 0x2600},
        FolderCase{"OrcInWorld190UsesNpc", 72, 190, false, "Data/Npc/", "Data\\Npc\\skin.jpg", 0x2600},
        FolderCase{"OrcElsewhereUsesMonster", 70, 0, false, "Data/Monster/", "Data\\Monster\\skin.jpg", 0x2600},
        FolderCase{"GateInTheSiegeWorldUsesTheMapsFolder", 74, 30, true, "Data/Maps/Object31/",
                   "Data\\Maps\\Object31\\skin.jpg", 0x2601},
        FolderCase{"GateInTheSiegeWorldWithoutMaps", 74, 30, false, "Data/Object31/", "Data\\Object31\\skin.jpg",
                   0x2601},
        FolderCase{"GateElsewhereUsesMonster", 74, 0, false, "Data/Monster/", "Data\\Monster\\skin.jpg", 0x2600}),
    qx::test::CaseName());

// One open of type 147 loads its own record, 924, and the parts 597 to 602. The parts lie below
// the range that ReleaseRanges resets, so the fixture's destructor resets them by number.
TEST_F(MonsterModelsTest, IceGiantOpensItsSixParts) {
  WriteMonster(147, 7);
  for (int k = 1; k <= 6; ++k)
    WriteModel("Data/Monster/icegiantpart_" + std::to_string(k) + ".bmd", 1, "part" + std::to_string(k) + ".jpg");
  OpenMonsterModel(147);
  for (int k = 1; k <= 6; ++k) {
    const int part = 596 + k;
    ASSERT_TRUE(Model(part).Loaded) << part;
    EXPECT_STREQ(Model(part).FileName, ("icegiantpart_" + std::to_string(k) + ".bmd").c_str());
    EXPECT_EQ(TextureFile(part), "Data\\Monster\\part" + std::to_string(k) + ".jpg");
  }
  EXPECT_FLOAT_EQ(Model(924).Actions[6].PlaySpeed, 0.13f);
}

// These four textures are not named by a mesh of the written models. They are found by fixed index
// instead of through TextureIds, and the indices have a gap: 30870 is followed by 30872.
TEST_F(MonsterModelsTest, ExtraTexturesGoToTheirFixedNumbers) {
  WriteMonster(42, 7);
  WriteMonster(52, 7);
  for (const char* f : {"Data/Monster/bv01_2.jpg", "Data/Monster/bv02_2.jpg", "Data/Monster/iui02.tga",
                        "Data/Monster/iui03.tga"})
    WriteTexture(f);
  OpenMonsterModel(42);
  OpenMonsterModel(52);
  auto& bitmaps = assets::CGlobalBitmap::GetInstance();
  struct Expect {
    int index;
    const char* file;
  };
  for (const Expect& e : {Expect{32172, "Data\\Monster\\bv01_2.jpg"}, Expect{32173, "Data\\Monster\\bv02_2.jpg"},
                          Expect{30870, "Data\\Monster\\iui02.tga"}, Expect{30872, "Data\\Monster\\iui03.tga"}}) {
    const assets::BitmapEntry* entry = bitmaps.FindTexture(e.index);
    ASSERT_NE(entry, nullptr) << e.index;
    EXPECT_EQ(entry->FullName, e.file);
  }
  EXPECT_EQ(Model(777 + 42).HeadBone, 20);
}

// ---- Once per type, release, refusals and failures -----------------------------

TEST_F(MonsterModelsTest, SecondCallOpensNothingUntilTheRangesAreReleased) {
  WriteMonster(0, 7);
  OpenMonsterModel(0);
  const int opens = files_.total;
  const size_t regs = Registrations().size();
  EXPECT_EQ(files_.opens["Data\\Monster\\Monster01.bmd"], 1);

  OpenMonsterModel(0);
  EXPECT_EQ(files_.total, opens) << "no file access";
  EXPECT_EQ(Registrations().size(), regs) << "no sound registration";
  EXPECT_EQ(Count(Log(), "OpenMonsterModel(0)"), 1u) << "no log line";

  ReleaseRanges();
  OpenMonsterModel(0);
  EXPECT_EQ(files_.opens["Data\\Monster\\Monster01.bmd"], 2);
  // The recorded calls pile up over the whole test, so five from the first open and five from the
  // second make ten.
  EXPECT_EQ(Registrations().size(), 2 * regs) << "registers again after the release";
  EXPECT_EQ(SlotsOf(777), (Slots{0, 1, 2, 3, 4, N, N, N, N, N}));
  EXPECT_EQ(Count(Log(), "OpenMonsterModel(0)"), 2u);
}

// The types just past each end matter most: -1 would land on record 776, and 400 on 1177, the
// first NPC model. A refusal logs its own line but touches no file, sound or quit request.
TEST_F(MonsterModelsTest, TypesOutsideTheMonsterRangeAreRefused) {
  for (int type : {-1, -777, 400, 12000}) OpenMonsterModel(type);
  EXPECT_EQ(files_.total, 0);
  EXPECT_TRUE(Registrations().empty());
  EXPECT_TRUE(app_.quitRequests.empty());
  const std::string log = Log();
  for (int type : {-1, -777, 400, 12000}) {
    const std::string line = "OpenMonsterModel: monster type " + std::to_string(type) + " is outside 0 to 399, refused";
    EXPECT_EQ(Count(log, line), 1u) << type;
  }
  EXPECT_FALSE(Model(776).Loaded);
  EXPECT_FALSE(Model(1177).Loaded);
}

// Type 4 maps to Monster05.bmd, which is not written here. The sounds and the log line of a good
// open must not appear after the failed load.
TEST_F(MonsterModelsTest, MissingMonsterFileEndsTheClient) {
  OpenMonsterModel(4);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, u"[Data\\Monster\\][Monster05.bmd] arquivo n\u00e3o existe.");
  EXPECT_EQ(app_.quitRequests, (std::vector<int>{assets::kMissingModelExitCode}));
  EXPECT_EQ(Count(Log(), "OpenMonsterModel("), 0u);
  EXPECT_TRUE(Registrations().empty());
}

// A file without meshes does not count as opened: the second call reads it again, where a type
// with meshes would return without a file access.
TEST_F(MonsterModelsTest, ModelWithoutMeshesGetsNothingAndIsReadAgain) {
  qx::test::ModelSpec none = qx::test::SampleModelSpec(0, 2, 0, 3);
  Write(MonsterModelPath(5), qx::test::WritePlainModelFile(none));
  OpenMonsterModel(5);
  OpenMonsterModel(5);
  EXPECT_EQ(files_.opens["Data\\Monster\\Monster06.bmd"], 2);
  EXPECT_EQ(Count(Log(), "OpenMonsterModel("), 0u);
  EXPECT_TRUE(Registrations().empty());
}

// The last five arguments default to -1 and are written like the others, so the second call
// empties the slots that the first had filled with 6 to 10.
TEST_F(MonsterModelsTest, SetModelSoundsWritesTenSlotsAndIgnoresMissingRecords) {
  SetModelSounds(1000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
  EXPECT_EQ(SlotsOf(1000), (Slots{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  SetModelSounds(1000, 9, 8, 7, 6, 5);
  EXPECT_EQ(SlotsOf(1000), (Slots{9, 8, 7, 6, 5, N, N, N, N, N}));
  SetModelSounds(-1, 1, 1, 1, 1, 1);
  SetModelSounds(20000, 1, 1, 1, 1, 1);
}

TEST_F(MonsterModelsTest, SampleFolderModelsOpenWithTheirTextures) {
  qx::test::WriteSampleMonsterAndNpcModels(folder_.Path());
  // The sample files go straight into the folder and not through the fixture's Write, so the path
  // cache has to be cleared here before the open.
  client::data::ClearPathCache();
  OpenMonsterModel(qx::test::kSampleMonsterType);
  const int m = 777 + qx::test::kSampleMonsterType;
  ASSERT_TRUE(Model(m).Loaded);
  EXPECT_GE(Model(m).NumActions, 7);
  EXPECT_EQ(TextureFile(m), "Data\\Monster\\bull.jpg");
  OpenNpcModel(1181);
  ASSERT_TRUE(Model(1181).Loaded);
  EXPECT_EQ(TextureFile(1181), "Data\\Npc\\smith.jpg");
}

}  // namespace monster_models_test
}  // namespace qx::world
