/*
 * Drives OpenNpcModel against model and texture files that the tests write themselves, then reads
 * back the loaded models, their texture paths, the number of file opens and the registered sounds.
 * Files are written before the call that reads them, and counts are taken from the scene's shared
 * file record. One parameterised suite checks single model numbers; the plain tests cover numbers
 * that open several models, repeated opening and missing files. A last suite feeds strings
 * straight to NumberSantaTextureName, without the scene.
 */
#include "world/NpcModels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/ModelIdsBases.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TestCaseName.h"
#include "tests/world/MonsterNpcModelScene.h"

namespace qx::world {
namespace npc_models_test {

class NpcModelsTest : public qx::test::MonsterNpcModelScene {};

// ---- One model number opened: its file, its textures and its speeds -----------

struct NpcCase {
  const char* name;
  // Written as a plain number, not a named constant, so a constant that moves cannot move the
  // expectation with it.
  int model;
  const char* file;           // '/' form
  const char* textureFolder;  // where its texture lies, '/' form
  std::vector<float> speeds;  // of a model with three actions
  // The complete expected list in order, each entry starting with the sound number and its path.
  // An empty list requires that the model registers no sound.
  std::vector<std::string> registrations;
};

class OpenNpcNumberTest : public NpcModelsTest, public ::testing::WithParamInterface<NpcCase> {};

// The model is written with three actions because each case lists three speeds. The model keeps
// the bare file name while opens are counted by full path, so both are checked:
// "Data/Npc/LuckyItem/npc_burial.bmd" gives "npc_burial.bmd" for the first.
TEST_P(OpenNpcNumberTest, ReadsItsFileAndTexturesFromNpc) {
  const NpcCase& c = GetParam();
  const std::string file = c.file;
  WriteModel(file, 3, "skin.jpg", c.textureFolder);
  OpenNpcModel(c.model);
  const assets::BMD& m = Model(c.model);
  ASSERT_TRUE(m.Loaded);
  EXPECT_STREQ(m.FileName, file.substr(file.rfind('/') + 1).c_str());
  std::string gamePath = file;
  std::string expectedTexture = std::string(c.textureFolder) + "skin.jpg";
  // Cases are written with '/', but opens and texture paths are recorded with '\\'. Without the
  // conversion the lookup would use a key that no open was counted under.
  for (std::string* path : {&gamePath, &expectedTexture})
    for (char& ch : *path)
      if (ch == '/') ch = '\\';
  EXPECT_EQ(files_.opens[gamePath], 1);
  EXPECT_EQ(TextureFile(c.model), expectedTexture);
  // Fatal on purpose: the loop below indexes Actions by the length of the speed list.
  ASSERT_EQ(m.Actions.size(), c.speeds.size());
  for (size_t a = 0; a < c.speeds.size(); ++a) EXPECT_FLOAT_EQ(m.Actions[a].PlaySpeed, c.speeds[a]) << a;
  EXPECT_EQ(Registrations(), c.registrations);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, OpenNpcNumberTest,
    ::testing::Values(
        NpcCase{"SmithWithItsSound", 1181, "Data/Npc/Smith01.bmd", "Data/Npc/", {0.25f, 0.25f, 0.25f},
                {"160 Data\\Sound\\nBlackSmith.wav 1 0"}},
        NpcCase{"MessengerReadsFileNumberTwo", 1219, "Data/Npc/BloodCastle02.bmd", "Data/Npc/",
                {0.25f, 0.25f, 0.25f}, {}},
        NpcCase{"MarketNameSpelledAsTheData", 1287, "Data/Npc/UnitedMarkedPlace_raul.bmd", "Data/Npc/",
                {0.5f, 0.5f, 0.5f}, {}},
        NpcCase{"ReinaReadsTheChristineFile", 1292, "Data/Npc/UnitedMarketPlace_christine.bmd", "Data/Npc/",
                {0.5f, 0.6f, 0.25f}, {}},
        NpcCase{"ZairoReadsTheMossFile", 1291, "Data/Npc/gambler_moss.bmd", "Data/Npc/", {0.25f, 0.25f, 0.25f}, {}},
        NpcCase{"DuprianSpeeds", 1284, "Data/Npc/duprian.bmd", "Data/Npc/", {0.6f, 0.6f, 1.4f}, {}},
        NpcCase{"CherryBlossomSubfolder", 1262, "Data/Npc/cherryblossom/cherry_blossom.bmd",
                "Data/Npc/cherryblossom/", {0.25f, 0.25f, 0.25f}, {}},
        NpcCase{"LuckyItemSubfolder", 1294, "Data/Npc/LuckyItem/npc_burial.bmd", "Data/Npc/LuckyItem/",
                {0.25f, 0.25f, 0.25f}, {}},
        NpcCase{"QuarrelTexturesFromMonster", 1251, "Data/Npc/WereQuarrel.bmd", "Data/Monster/",
                {0.25f, 0.25f, 0.25f}, {}},
        NpcCase{"BoxWithItsSoundAfterTheTextures", 1282, "Data/Npc/DoppelgangerBox.bmd", "Data/Npc/",
                {0.25f, 0.25f, 0.25f}, {"901 Data\\Sound\\Doppelganger\\treasurebox_open.wav 4 0"}}),
    qx::test::CaseName());

// Opening 1178 also fills the body part slots. Each part has two variants in neighbouring slots,
// so FemaleBoots02 belongs in 1201 + 2 - 1 = 1202. The parts are not contiguous: 1199 and 1200 lie
// between lower and boots and must stay empty.
TEST_F(NpcModelsTest, BodySetOpensBothVariantsOfEveryPart) {
  WriteModel("Data/Npc/Female01.bmd", 2);
  const char* const parts[] = {"FemaleHead", "FemaleUpper", "FemaleLower", "FemaleBoots"};
  const int first[] = {1193, 1195, 1197, 1201};
  for (const char* part : parts)
    for (int n = 1; n <= 2; ++n) WriteModel("Data/Npc/" + std::string(part) + "0" + std::to_string(n) + ".bmd", 1);
  OpenNpcModel(1178);
  EXPECT_TRUE(Model(1178).Loaded);
  for (int k = 0; k < 4; ++k)
    for (int n = 1; n <= 2; ++n) {
      const int m = first[k] + n - 1;
      EXPECT_STREQ(Model(m).FileName, (std::string(parts[k]) + "0" + std::to_string(n) + ".bmd").c_str()) << m;
      EXPECT_EQ(TextureFile(m), "Data\\Npc\\skin.jpg");
    }
  EXPECT_FALSE(Model(1199).Loaded);
  EXPECT_FALSE(Model(1200).Loaded);
}

TEST_F(NpcModelsTest, BothPharmacistsOpenTheBox) {
  WriteModel("Data/Npc/npcpharmercy1.bmd", 1);
  WriteModel("Data/Npc/npcpharmercy2.bmd", 1);
  WriteModel("Data/Npc/box.bmd", 1, "box.jpg");
  OpenNpcModel(1225);
  EXPECT_TRUE(Model(1226).Loaded);
  EXPECT_EQ(TextureFile(1226), "Data\\Npc\\box.jpg");
  // Empties the box slot so that the next check shows what 1224 does; otherwise the box loaded
  // through 1225 would satisfy it.
  ResetModel(1226);
  OpenNpcModel(1224);
  EXPECT_TRUE(Model(1226).Loaded);
  EXPECT_EQ(files_.opens["Data\\Npc\\box.bmd"], 2);
}

TEST_F(NpcModelsTest, StatueComesFromTheMapFolderWithLinearFiltering) {
  WriteModel("Data/Maps/Object35/Object82.bmd", 2);
  OpenNpcModel(1238);
  ASSERT_TRUE(Model(1238).Loaded);
  EXPECT_EQ(TextureFile(1238), "Data\\Maps\\Object35\\skin.jpg");
  EXPECT_EQ(FilterOf(1238), 0x2601);
  WriteModel("Data/Maps/Object35/Object57.bmd", 2);
  OpenNpcModel(1243);
  EXPECT_STREQ(Model(1243).FileName, "Object57.bmd");
}

TEST_F(NpcModelsTest, SnowmanOpensItsPartsAndRegistersItsSounds) {
  for (const char* name : {"snowman", "snowman_die_head_model", "snowman_die_body"})
    WriteModel("Data/Item/" + std::string(name) + ".bmd", 3, "snow.jpg", "Data/Item/xmas/");
  // Only 1274 is asked for, yet 1275 and 1276 must be filled too. The models lie in Data/Item,
  // while their texture comes from the xmas folder below it.
  OpenNpcModel(1274);
  for (int m : {1274, 1275, 1276}) EXPECT_EQ(TextureFile(m), "Data\\Item\\xmas\\snow.jpg") << m;
  EXPECT_FLOAT_EQ(Model(1274).Actions[2].PlaySpeed, 0.9f);
  EXPECT_EQ(Registrations(), (std::vector<std::string>{"853 Data\\Sound\\xmas\\SnowMan_Walk01.wav 4 0",
                                                       "854 Data\\Sound\\xmas\\SnowMan_Attack01.wav 4 0",
                                                       "855 Data\\Sound\\xmas\\SnowMan_Attack02.wav 4 0",
                                                       "856 Data\\Sound\\xmas\\SnowMan_Damage01.wav 4 0",
                                                       "857 Data\\Sound\\xmas\\SnowMan_Death01.wav 4 0"}));
}

// The model file names "xmassanta.jpg", but slot 1268 must end up with "xmassanta3.jpg", both in
// the stored name and in the file loaded. That is why the numbered texture is written as well.
TEST_F(NpcModelsTest, LittleSantaNumbersItsTexture) {
  WriteModel("Data/Npc/xmassanta.bmd", 2, "xmassanta.jpg");
  WriteTexture("Data/Npc/xmassanta3.jpg");
  OpenNpcModel(1268);
  EXPECT_STREQ(Model(1268).Textures[0].data(), "xmassanta3.jpg");
  EXPECT_EQ(TextureFile(1268), "Data\\Npc\\xmassanta3.jpg");
}

// Both models ask for sound 160. 1186 comes first, so its harp stays and the blacksmith sound that
// 1181 registers on its own is not added.
TEST_F(NpcModelsTest, TwoNpcsAskingForOneIdKeepTheFirstFile) {
  WriteModel("Data/Npc/ElfWizard01.bmd", 1);
  WriteModel("Data/Npc/Smith01.bmd", 1);
  OpenNpcModel(1186);
  OpenNpcModel(1181);
  EXPECT_EQ(Registrations(), (std::vector<std::string>{"160 Data\\Sound\\nHarp.wav 1 0"}));
  EXPECT_EQ(audio::SoundEffectPath(160), "Data\\Sound\\nHarp.wav");
}

// ---- What counts as opened ----------------------------------------------------

TEST_F(NpcModelsTest, ModelWithActionsIsLeftAloneAndOneWithoutIsReadAgain) {
  WriteModel("Data/Npc/Storage01.bmd", 2);
  OpenNpcModel(1189);
  // Taken after the first open, so any file touched by the second call shows up as a difference.
  const int opens = files_.total;
  OpenNpcModel(1189);
  EXPECT_EQ(files_.total, opens);

  // Zero actions: the file has meshes, but having actions is what marks a model as opened, so both
  // calls read it.
  Write("Data/Npc/Master01.bmd", qx::test::MonsterModelBytes(0, "skin.jpg"));
  OpenNpcModel(1188);
  OpenNpcModel(1188);
  EXPECT_EQ(files_.opens["Data\\Npc\\Master01.bmd"], 2) << "meshes alone do not mark it opened";

  // Releasing the models drops the actions too, so Storage01 is read a second time.
  ReleaseRanges();
  OpenNpcModel(1189);
  EXPECT_EQ(files_.opens["Data\\Npc\\Storage01.bmd"], 2);
}

TEST_F(NpcModelsTest, OtherNumbersOnlyGetTheTail) {
  // Loaded by other code, with meshes and no actions: textures from Npc\ only.
  Write("Data/Npc/Other.bmd", qx::test::MonsterModelBytes(0, "skin.jpg"));
  WriteTexture("Data/Npc/skin.jpg");
  assets::CGMModelManager::GetInstance().OpenModel(50, "Data\\Npc\\", "Other", -1);
  OpenNpcModel(50);
  EXPECT_EQ(TextureFile(50), "Data\\Npc\\skin.jpg");
  ResetModel(50);

  // The player model after start-up has actions: nothing at all.
  assets::BMD& player = Model(assets::MODEL_PLAYER);
  // Two blank actions stand for a loaded player model. The speed must still be 0 afterwards, which
  // shows that the default speeds were not applied either.
  player.Actions.assign(2, assets::ModelAction{});
  player.NumActions = 2;
  const int opens = files_.total;
  OpenNpcModel(assets::MODEL_PLAYER);
  EXPECT_EQ(files_.total, opens);
  EXPECT_FLOAT_EQ(player.Actions[0].PlaySpeed, 0.0f);
  // The slot belongs to the shared manager, so it is emptied again before other tests use it.
  player.Actions.clear();
  player.NumActions = 0;
}

// Neither number has a file written for it. The open is tried once and fails quietly: no dialog,
// no request to quit, and the slot stays unloaded.
TEST_F(NpcModelsTest, MissingNpcFileIsNotReported) {
  OpenNpcModel(1220);
  OpenNpcModel(1266);
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_TRUE(app_.quitRequests.empty());
  EXPECT_FALSE(Model(1220).Loaded);
  EXPECT_EQ(files_.opens["Data\\Npc\\FrostmereTrader01.bmd"], 1);
}

// ---- The santa texture-name edit ------------------------------------------------

struct SantaCase {
  const char* name;
  const char* texture;
  int digit;
  const char* expected;
};

class SantaTextureNameTest : public ::testing::TestWithParam<SantaCase> {};

// The digit goes right after "xmassanta", matched in any case, and only if the name has an
// extension. Length matters too: a 30-character name grows to 31 and is changed, while a
// 31-character one would reach 32 and is left as it was.
TEST_P(SantaTextureNameTest, NumbersOnlyTheSantaNames) {
  const SantaCase& c = GetParam();
  EXPECT_EQ(NumberSantaTextureName(c.texture, c.digit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SantaTextureNameTest,
    ::testing::Values(SantaCase{"PlainSanta", "xmassanta.jpg", 1, "xmassanta1.jpg"},
                      SantaCase{"LastDigit", "xmassanta.tga", 8, "xmassanta8.tga"},
                      SantaCase{"AnyCase", "XmasSanta.JPG", 2, "XmasSanta2.JPG"},
                      SantaCase{"RestKeptWhole", "xmassanta_hat.jpg", 4, "xmassanta4_hat.jpg"},
                      SantaCase{"NoExtensionStays", "xmassanta", 1, "xmassanta"},
                      SantaCase{"StemWithoutExtensionStays", "xmassantahat", 1, "xmassantahat"},
                      SantaCase{"OtherNameStays", "santa.jpg", 1, "santa.jpg"},
                      SantaCase{"ShortNameStays", "xmas.jpg", 1, "xmas.jpg"},
                      SantaCase{"EmptyStays", "", 1, ""},
                      SantaCase{"LongestThatFits", "xmassanta_0123456789abcdef.jpg", 1,
                                "xmassanta1_0123456789abcdef.jpg"},
                      SantaCase{"NameThatWouldNotFitStays", "xmassanta_0123456789abcdefg.jpg", 1,
                                "xmassanta_0123456789abcdefg.jpg"}),
    qx::test::CaseName());

}  // namespace npc_models_test
}  // namespace qx::world
