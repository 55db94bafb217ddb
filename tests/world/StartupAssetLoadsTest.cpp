/*
 * Runs the start-up loaders for textures, sounds, player, item and skill models against small
 * files written to a test folder, then checks the filled slots and the recorded uploads, dialog
 * boxes, file opens, log lines and quit requests. A test writes its files first, calls a loader
 * next and reads the results back through the fixture's helpers. Files written directly through
 * folder_ are followed by ClearPathCache before the load. Texture passes come after the model load
 * they belong to. The model and bitmap tables are singletons, so the fixture empties the model
 * table when a test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/CustomDataRecords.h"
#include "app/DataFileHelpers.h"
#include "assets/CustomItemAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/StartupAssetFixtures.h"
#include "tests/world/MonsterNpcModelScene.h"
#include "world/ItemModelLoads.h"
#include "world/PlayerModelLoads.h"
#include "world/SkillModelLoads.h"
#include "world/StartupLoadServices.h"
#include "world/StartupTextureLoads.h"

namespace qx::world {
namespace startup_asset_loads_test {

// '/' form of a path under "Data\".
std::string UnderData(const std::string& path) {
  // Loader rows spell paths with backslashes while the test folder is written with slashes, so
  // "Effect\Shiny01.jpg" becomes "Data/Effect/Shiny01.jpg". Letter case is untouched.
  std::string out = "Data/" + path;
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

// Adds to the model scene the writers and lookups that the start-up loads need. Rows of the load
// tables serve both as the list of files to write and as the expected result.
class StartupAssetLoadsTest : public qx::test::MonsterNpcModelScene {
 protected:
  // The model table outlives a test, so a model left in it would make a later EXPECT_FALSE on
  // Loaded fail. Meshes and actions are looked at too, which catches a record that was filled
  // without its Loaded flag. This runs before the base scene and its services are torn down.
  ~StartupAssetLoadsTest() override {
    for (int n = 0; n < assets::kMaxModels; ++n) {
      assets::BMD* m = assets::CGMModelManager::GetInstance().TableRecord(n);
      if (m->Loaded || m->NumMeshs > 0 || m->NumActions > 0) m->Release();
    }
    assets::CGMModelManager::GetInstance().ClearCatalogState();
    assets::ClearCustomItemAssets();
  }
  // The small picture of a row's file, the case of the path kept.
  void WriteImage(const std::string& underData) {
    // The path needs an extension, because the position of the last dot is used as an iterator
    // offset. The extension alone is lowered: "Effect\motion_blur_r3.JPG" is written as
    // "Data/Effect/motion_blur_r3.jpg", while the loaders go on asking for the upper-case
    // spelling.
    std::string path = UnderData(underData);
    const size_t dot = path.rfind('.');
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(path.begin() + static_cast<std::ptrdiff_t>(dot), path.end(),
                   path.begin() + static_cast<std::ptrdiff_t>(dot), [](unsigned char c) { return std::tolower(c); });
    WriteTexture(path);
  }
  // A language row holds "%s" where the folder name goes. It is written for "Eng", so the second
  // batch must be loaded with "Eng" to find these files.
  void WriteImages(std::span<const TextureLoadRow> rows) {
    for (const TextureLoadRow& row : rows) {
      std::string path = row.path;
      const size_t at = path.find("%s");
      if (at != std::string::npos) path.replace(at, 2, "Eng");
      WriteImage(path);
    }
  }
  const assets::BitmapEntry* Texture(int index) { return assets::CGlobalBitmap::GetInstance().FindTexture(index); }
  // An empty slot gives an empty string, which lets a test compare an unloaded slot with "" and
  // needs no null check.
  std::string FileOf(int index) {
    const assets::BitmapEntry* entry = Texture(index);
    return entry != nullptr ? entry->FullName : std::string();
  }
  // Goes from the slot to its bitmap entry and from there, by GL texture name, to the recorded
  // upload that carries the filter and wrap modes. Null means that the slot is empty or that no
  // upload has its name. The pointer refers into the recorder's own list.
  const qx::test::RecordingTextureBackend::Upload* UploadOf(int index) {
    const assets::BitmapEntry* entry = Texture(index);
    if (entry == nullptr) return nullptr;
    for (const auto& u : textures_.uploads)
      if (u.name == entry->GlTexture) return &u;
    return nullptr;
  }
  // Narrows each UTF-16 unit of a box text to one char, which keeps the text intact as long as it
  // is plain ASCII, as the expected messages are.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> out;
    for (const auto& box : dialogs_.boxes) out.emplace_back(box.text.begin(), box.text.end());
    return out;
  }
  // Keys are the backslash paths the loaders ask for. The lookup inserts a zero for a path that
  // was not asked for, which is why this method is not const.
  int Opens(const std::string& path) { return files_.opens[path]; }
};

// ---- Texture batches ---------------------------------------------------------

TEST_F(StartupAssetLoadsTest, BatchesFillTheirSlotsWithTheirModesAndNoBox) {
  WriteImages(StartupTextureBatch1());
  WriteImages(StartupTextureBatch2());
  // The two snow textures are loaded with the batches but have no row in the tables, so
  // WriteImages does not cover them.
  WriteImage("Effect\\snowseff01.jpg");
  WriteImage("Effect\\snowseff02.jpg");
  // One map folder exists under Data\Maps\, the other two come from Data\.
  WriteImage("Maps\\Object31\\Flag.tga");
  // Sound rows already start with "Data\", five characters that are skipped here because UnderData
  // puts its own "Data/" in front.
  for (const SoundLoadRow& row : InterfaceSoundRows()) folder_.WriteText(UnderData(row.path + 5), "RIFF");
  client::data::ClearPathCache();
  LoadStartupTextureBatch1();
  LoadStartupTextureBatch2("Eng");
  EXPECT_TRUE(dialogs_.boxes.empty());
  for (auto table : {StartupTextureBatch1(), StartupTextureBatch2()}) {
    for (const TextureLoadRow& row : table) {
      // Slot 32118 has two rows in the first table, and both are compared with the one upload
      // found for the slot. The two rows therefore have to agree in filter and wrap.
      const qx::test::RecordingTextureBackend::Upload* upload = UploadOf(row.index);
      ASSERT_NE(upload, nullptr) << row.index;
      EXPECT_EQ(upload->filter, row.filter) << row.path;
      EXPECT_EQ(upload->wrap, row.wrap) << row.path;
    }
  }
  // WriteImages also put this flag at Data\Object31\, so both copies exist and the one under Maps
  // has to win. The next slot has no copy there and falls back to the folder under Data.
  EXPECT_EQ(FileOf(31196), "Data\\Maps\\Object31\\Flag.tga");
  EXPECT_EQ(FileOf(32003), "Data\\Object9\\Impack03.jpg");
  EXPECT_EQ(FileOf(31256), "Data\\Local\\Eng\\ImgsMapName\\MapNameAddStrife.tga");
  // The entry keeps the row's spelling with ".JPG" although the file on the disk ends in ".jpg".
  EXPECT_EQ(FileOf(32031), "Data\\Effect\\motion_blur_r3.JPG");
  EXPECT_EQ(FileOf(32309), "Data\\Effect\\snowseff01.jpg");
  // The second load of 32118 stays, and the replacement is logged.
  EXPECT_EQ(FileOf(32118), "Data\\Effect\\Shiny05.jpg");
  EXPECT_EQ(Count(Log(), "Data\\Effect\\Shiny04.jpg (32118)->Data\\Effect\\Shiny05.jpg"), 1u);
  // A file at several slots is a texture of its own at each.
  std::set<uint32_t> names;
  for (int slot : {32380, 32402, 32403}) names.insert(Texture(slot)->GlTexture);
  EXPECT_EQ(names.size(), 3u);
  // The duel sounds are registered with the first batch.
  const std::vector<std::string> registrations = Registrations();
  ASSERT_GE(registrations.size(), 2u);
  // The trailing space belongs to the comparison: it ends the id, so 1400 would not pass for 140.
  EXPECT_EQ(registrations[0].substr(0, 4), "140 ");
  EXPECT_EQ(registrations[1].substr(0, 4), "141 ");
}

TEST_F(StartupAssetLoadsTest, MissingBatchFilesShowOneBoxEachExceptTheSilentRange) {
  LoadStartupTextureBatch1();
  LoadStartupTextureBatch2("Eng");
  const std::vector<std::string> boxes = BoxTexts();
  size_t expected = 2;  // the snow textures
  // With the table sizes of 251 and 155 rows and 85 silent ones, the sum is 2 + 251 + 70 = 323.
  // Both rows of slot 32118 count, since each failed load reports for itself.
  for (auto table : {StartupTextureBatch1(), StartupTextureBatch2()})
    for (const TextureLoadRow& row : table) expected += row.report ? 1 : 0;
  EXPECT_EQ(boxes.size(), expected);
  EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "LoadBitmap Failed: Data\\Interface\\Cursor.tga"), 1);
  for (const std::string& box : boxes) {
    EXPECT_EQ(box.find("black_gold_crom"), std::string::npos) << box;
    // rfind with start position 0 can match at the front alone, so this is a starts-with test.
    EXPECT_EQ(box.rfind("LoadBitmap Failed: Data\\", 0), 0u) << box;
  }
}

// ---- Window textures ----------------------------------------------------------

TEST_F(StartupAssetLoadsTest, HudLookChoosesTheFolderOfTheLookImages) {
  // Both look folders get every file, so a load from the wrong folder shows up as a wrong path and
  // not just as an empty slot.
  for (const LookImageRow& row : WindowLookImages()) {
    WriteImage(std::string("Interface\\HUD\\Look-1\\") + row.file);
    WriteImage(std::string("Interface\\HUD\\Look-2\\") + row.file);
  }
  WriteImages(WindowTexturesBeforeLook());
  WriteImages(WindowTexturesAfterLook());
  // Look 0 comes last on purpose: after looks 1 and 2 have filled the slots, it must leave the
  // look slots empty. The images before and after the look still load for it.
  for (int look : {1, 2, 0}) {
    // Without the unload, slots filled by the previous look would still hold its images, and the
    // empty strings expected for look 0 would fail.
    assets::CGlobalBitmap::GetInstance().UnloadAllImages();
    LoadGameWindowTextures(look);
    EXPECT_TRUE(dialogs_.boxes.empty());
    EXPECT_EQ(FileOf(31054), "Data\\Interface\\Item_Back01.jpg");
    EXPECT_EQ(FileOf(31768), "Data\\Interface\\guild.tga");
    const std::string folder = look == 0 ? "" : "Data\\Interface\\HUD\\Look-" + std::to_string(look) + "\\";
    // One file fills two slots, 31917 and 31044, so both are checked against the same path.
    EXPECT_EQ(FileOf(31917), look == 0 ? "" : folder + "Message_box1.jpg") << look;
    EXPECT_EQ(FileOf(31044), look == 0 ? "" : folder + "Message_box1.jpg") << look;
    EXPECT_EQ(FileOf(31915), look == 0 ? "" : folder + "dialogue2_1.jpg") << look;
  }
}

// ---- Sounds ---------------------------------------------------------------------

class StartupSoundsTest : public StartupAssetLoadsTest {
 protected:
  // Puts a stub at every path the sound tables name, before the test body runs. The stubs hold
  // just "RIFF", as the tests look at registrations and paths and not at sound data.
  StartupSoundsTest() {
    auto write = [this](const char* path) {
      std::string relative = path;
      std::replace(relative.begin(), relative.end(), '\\', '/');
      folder_.WriteText(relative, "RIFF");
    };
    // Event rows have no path of their own; each stands for a group of files, which the list of
    // names below writes.
    for (const SoundLoadRow& row : GameSoundRows())
      if (row.path != nullptr) write(row.path);
    for (const SoundLoadRow& row : InterfaceSoundRows()) write(row.path);
    for (const char* event : {"xmasjumpsnowman", "xmasjumpsasum", "xmasjumpsanta", "xmasturn", "newyeardie",
                              "UmbMon_Walk01", "UmbMon_Walk02", "UmbMon_Damage01", "UmbMon_Dead"})
      write((std::string("Data\\Sound\\") + event + ".wav").c_str());
    // A second file for id 326 that the table does not name; the test on that id registers it by
    // hand.
    write("Data\\Sound\\mShadowAttack2.wav");
    client::data::ClearPathCache();
  }
  // A registration line starts with its id, and std::stoi stops at the space after it: "8
  // Data\Sound\..." gives 8. The order of registration is kept.
  std::vector<int> RegisteredIds() const {
    std::vector<int> ids;
    for (const std::string& r : Registrations()) ids.push_back(std::stoi(r));
    return ids;
  }
};

TEST_F(StartupSoundsTest, GameSoundsReachTheFacadeInOrderWithVoicesAndFlags) {
  LoadGameSounds();
  const std::vector<std::string> registrations = Registrations();
  // The expected ids follow the table row by row, with each event row replaced by the ids of its
  // group. The Christmas group registers as 730, 729, 728, 731, so sorting the ids would hide a
  // change of order.
  std::vector<int> expected;
  for (const SoundLoadRow& row : GameSoundRows()) {
    if (row.id == kSoundXmasEvent)
      expected.insert(expected.end(), {730, 729, 728, 731});
    else if (row.id == kSoundNewyearEvent)
      expected.push_back(732);
    else if (row.id == kSoundUmbrellaEvent)
      expected.insert(expected.end(), {890, 891, 892, 893});
    else
      expected.push_back(row.id);
  }
  EXPECT_EQ(RegisteredIds(), expected);
  // This is the 192 rows with a file plus 4 + 1 + 4 ids from the three event rows.
  EXPECT_EQ(expected.size(), 201u);
  // An id that was not registered gives an empty string, so the comparison fails with a readable
  // difference.
  auto registrationOf = [&](int id) {
    for (const std::string& r : registrations)
      if (std::stoi(r) == id) return r;
    return std::string();
  };
  // The line reads id, path, voices, flags: id 8 has 2 voices and flags 0.
  EXPECT_EQ(registrationOf(8), "8 Data\\Sound\\pWalk(Soil).wav 2 0");
  EXPECT_EQ(registrationOf(16), "16 Data\\Sound\\aGrate.wav 1 1");
  EXPECT_EQ(registrationOf(466), "466 Data\\Sound\\DSpirit_Rush.wav 3 0");
  EXPECT_EQ(registrationOf(728), "728 Data\\Sound\\xmasjumpsanta.wav 1 0");
  EXPECT_EQ(registrationOf(944), "944 Data\\Sound\\Ragefighter\\Rage_Darkside.wav 4 0");
  // Registering the table again changes nothing.
  LoadGameSounds();
  EXPECT_EQ(Registrations().size(), registrations.size());
}

// A registered id keeps its path until it is released. The second file is therefore ignored at
// first, is taken after ReleaseSoundEffect, and then survives another pass over the whole table.
TEST_F(StartupSoundsTest, Id326KeepsWhicheverFileCameFirst) {
  LoadGameSounds();
  audio::LoadSoundEffect(326, "Data\\Sound\\mShadowAttack2.wav", 1, 0);
  EXPECT_EQ(audio::SoundEffectPath(326), "Data\\Sound\\mShadowAttack1.wav");
  audio::ReleaseSoundEffect(326);
  audio::LoadSoundEffect(326, "Data\\Sound\\mShadowAttack2.wav", 1, 0);
  LoadGameSounds();
  EXPECT_EQ(audio::SoundEffectPath(326), "Data\\Sound\\mShadowAttack2.wav");
}

TEST_F(StartupSoundsTest, InterfaceSoundsAfterTheDuelPair) {
  LoadInterfaceSounds();
  // Order matters here as well: 27 comes before 25. Ids 140 and 141 are absent because the first
  // texture batch registers them.
  EXPECT_EQ(RegisteredIds(), (std::vector<int>{4, 27, 25, 26, 28, 37, 38, 40, 41, 42, 91, 92, 93}));
  EXPECT_EQ(Registrations()[1], "27 Data\\Sound\\iButtonMove.wav 2 0");
}

// ---- Player models ----------------------------------------------------------------

TEST_F(StartupAssetLoadsTest, PlayerBodyIsTunedAndItsPartsOpenedByTheClassRules) {
  // The default body has no meshes, which is the form the loader accepts. The other files stand
  // for one class part, the renamed pants of set 18, the shadow and the GM model.
  Write("Data/Player/Player.bmd", qx::test::PlayerBodyModelBytes());
  WriteModel("Data/Player/HelmClass01.bmd", 1, "helm.jpg");
  WriteModel("Data/Player/t_PantMale19.bmd", 1, "pants.jpg");
  Write("Data/Player/Shadow01.bmd", qx::test::WritePlainModelFile(qx::test::SampleModelSpec(0, 2, 1, 1)));
  WriteModel("Data/Skill/youngza.bmd", 1, "gm.jpg");
  LoadPlayerModels();
  EXPECT_TRUE(app_.quitRequests.empty());
  EXPECT_EQ(Count(Log(), "Player.bmd file error"), 0u);
  assets::BMD& body = Model(assets::MODEL_PLAYER);
  EXPECT_EQ(body.HeadBone, 20);
  EXPECT_EQ(body.HeadFollowBones[0], 6);
  EXPECT_EQ(body.HeadFollowBones[1], 13);
  // These speeds are the values of the action speed table for actions 32 and 263, so they show
  // that the table reached the loaded body.
  EXPECT_FLOAT_EQ(body.Actions[32].PlaySpeed, 0.76f);
  EXPECT_FLOAT_EQ(body.Actions[263].PlaySpeed, 0.225f);
  // The four stop actions hold their last key; action 73, the neighbour of 72, shows that the flag
  // does not spread.
  for (int a : {72, 229, 231, 232}) EXPECT_EQ(body.Actions[static_cast<size_t>(a)].HoldLastKey, 1) << a;
  EXPECT_EQ(body.Actions[73].HoldLastKey, 0);
  EXPECT_TRUE(Model(9684).Loaded);
  EXPECT_TRUE(Model(5930).Loaded);
  EXPECT_TRUE(Model(1297).Loaded);
  EXPECT_TRUE(Model(312).Loaded);
  // Class 4 has no step-2 parts: HelmClass204.bmd is never read, HelmClass304.bmd is.
  EXPECT_EQ(Opens("Data\\Player\\HelmClass204.bmd"), 0);
  // Opens counts attempts, for this file was not written. The step digit stands before the
  // two-digit class number: step 3 of class 4 is "HelmClass3" + "04".
  EXPECT_EQ(Opens("Data\\Player\\HelmClass304.bmd"), 1);
  EXPECT_EQ(Opens("Data\\Player\\HelmClass201.bmd"), 1);
  EXPECT_EQ(Opens("Data\\Player\\ArmorClass415.bmd"), 1);
  EXPECT_EQ(Opens("Data\\Player\\HelmMale19.bmd"), 1);
  // Set 18 takes its pants from t_PantMale19.bmd, so the plain name must not be tried at all.
  EXPECT_EQ(Opens("Data\\Player\\PantMale19.bmd"), 0);
  EXPECT_EQ(Opens("Data\\Player\\HelmMale74.bmd"), 1);
  // The parts' textures come from Player\, the GM model's from Skill\.
  WriteTexture("Data/Player/helm.jpg");
  WriteTexture("Data/Player/pants.jpg");
  WriteTexture("Data/Skill/gm.jpg");
  // The texture pass works on the models loaded above, whose meshes name the images; it has to
  // follow LoadPlayerModels.
  LoadPlayerTextures();
  EXPECT_EQ(TextureFile(9684), "Data\\Player\\helm.jpg");
  EXPECT_EQ(TextureFile(5930), "Data\\Player\\pants.jpg");
  EXPECT_EQ(TextureFile(312), "Data\\Skill\\gm.jpg");
}

// The robe pants' third mesh takes the 5 x 8 cloth grid's layout at start-up:
// the file's 8 x 5 grid gives way to the cloth's rows and coordinates.
TEST_F(StartupAssetLoadsTest, TheRobePantsThirdMeshTakesTheClothGridLayout) {
  Write("Data/Player/Player.bmd", qx::test::PlayerBodyModelBytes());
  qx::test::ModelSpec pants = qx::test::SampleModelSpec(2, 24, 1, 2);
  // The sample model brings two meshes, so the pushed grid becomes index 2, the mesh that gets the
  // cloth layout.
  pants.meshes.push_back(qx::test::GridMeshModelSpec(8, 5, 17, 17, 24).meshes[0]);
  Write("Data/Player/t_PantMale19.bmd", qx::test::WritePlainModelFile(pants));
  LoadPlayerModels();
  ASSERT_EQ(Model(5930).Meshs.size(), 3u);
  const assets::ModelMesh& mesh = Model(5930).Meshs[2];
  // Triangle 1 covers the first cell with the corners (1,0), (1,1), (0,1) of five columns.
  EXPECT_EQ(mesh.Triangles[1].VertexIndex[0], 1);
  // Vertices are numbered row by row with five to a row: corner (1,1) is 1 * 5 + 1 = 6 and corner
  // (0,1) is 5. A grid eight wide would give 9 for (1,1).
  EXPECT_EQ(mesh.Triangles[1].VertexIndex[1], 6);
  EXPECT_EQ(mesh.Triangles[1].VertexIndex[2], 5);
  EXPECT_EQ(mesh.Triangles[1].TexCoordIndex[1], 6);
  // Coordinates run from 0 to 1 across the grid. Five columns have four steps and eight rows have
  // seven, so vertex 6 at column 1, row 1 gets U = 1/4 and V = 1/7.
  EXPECT_FLOAT_EQ(mesh.TexCoords[6].U, 0.25f);
  EXPECT_FLOAT_EQ(mesh.TexCoords[6].V, 1.0f / 7.0f);
  EXPECT_EQ(Model(5930).Meshs[0].Triangles[0].VertexIndex, pants.meshes[0].triangles[0].vertex)
      << "the other meshes keep their own";
}

// An evolved hero wears his step's parts: a folder with every class's first
// step but not all of the later ones names the missing ones of those in a
// line of their own, without the second step of a three-stage class.
TEST_F(StartupAssetLoadsTest, MissingEvolvedClassPartsAreNamedApartFromTheFirstStep) {
  Write("Data/Player/Player.bmd", qx::test::PlayerBodyModelBytes());
  // The index in this list is the part kind that ClassPartModel takes first: 0 is the helm, 1 the
  // armor, 4 the boots.
  static const char* const kNames[5] = {"HelmClass", "ArmorClass", "PantClass", "GloveClass", "BootClass"};
  for (int c = 1; c <= 15; ++c)
    for (int step = 1; step <= 4; ++step)
      for (int kind = 0; kind < 5; ++kind) {
        if (step == 2 && !ClassHasSecondStepParts(c)) continue;
        // The first step has no digit, giving "HelmClass01.bmd"; later steps put theirs before the
        // class number, so step 3 of class 3 gives "ArmorClass303.bmd".
        const std::string base = kNames[kind] + (step > 1 ? std::to_string(step) : std::string());
        const std::string file = assets::ModelFileName(base, c);
        // Two files are held back, the armor of class 3 at step 3 and the boots of class 15 at
        // step 4. The first step stays complete, so its own log line must not appear.
        if (step == 1 || (file != "ArmorClass303.bmd" && file != "BootClass415.bmd")) WriteModel("Data/Player/" + file, 1);
      }
  LoadPlayerModels();
  const std::string log = Log();
  EXPECT_EQ(Count(log, "[Models] first-step class parts missing"), 0u) << log;
  // The match runs to the line end, so a further name after the boots would break it. That also
  // proves that second-step files of classes without that step are not reported.
  EXPECT_EQ(Count(log, "[Models] evolved-step class parts missing from Data\\Player: ArmorClass303.bmd BootClass415.bmd\r\n"),
            1u)
      << log;
  EXPECT_TRUE(Model(ClassPartModel(1, 3, 3)).NumMeshs == 0) << "the missing part stays empty";
  EXPECT_GT(Model(ClassPartModel(0, 3, 3)).NumMeshs, 0) << "the master's helm of her step is read";
}

TEST_F(StartupAssetLoadsTest, BodyWithMeshesEndsTheClientWithCodeOneAfterTheRest) {
  // A body with a mesh is refused. The last class part and the GM model are present to show that
  // loading runs on after the refusal and that the quit is a request, not an immediate exit.
  Write("Data/Player/Player.bmd", qx::test::PlayerBodyModelBytes(1));
  WriteModel("Data/Player/BootClass415.bmd", 1);
  WriteModel("Data/Skill/youngza.bmd", 1);
  LoadPlayerModels();
  EXPECT_EQ(Count(Log(), "Player.bmd file error.\r\n"), 1u);
  EXPECT_EQ(app_.quitRequests, (std::vector<int>{1}));
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, u"Player.bmd file error!!!");
  EXPECT_TRUE(Model(ClassPartModel(4, 4, 15)).Loaded);
  EXPECT_TRUE(Model(312).Loaded);
}

TEST_F(StartupAssetLoadsTest, MissingBodyEndsTheClientOnceThroughTheModelManager) {
  LoadPlayerModels();
  // A missing body is reported with the model manager's own exit code. The mesh check must not add
  // a second request or its own log line.
  EXPECT_EQ(app_.quitRequests, (std::vector<int>{assets::kMissingModelExitCode}));
  EXPECT_EQ(Count(Log(), "Player.bmd file error"), 0u);
}

// ---- Item models -----------------------------------------------------------------

TEST_F(StartupAssetLoadsTest, ItemModelsOpenTheirFilesAndGetTheirFlags) {
  WriteModel("Data/Item/Devil00.bmd", 1);
  WriteModel("Data/Item/s30_sphere01.bmd", 1);
  WriteModel("Data/Item/alicecard.bmd", 1);
  // The spear gets two meshes because the flag checked below sits on the second one.
  Write("Data/Item/Spear01.bmd", qx::test::MonsterModelBytes(1, "spear.jpg", 2));
  WriteModel("Data/Item/InGameShop/gold_coin.bmd", 1);
  WriteModel("Data/Player/LuckyItem/62/new_Helm01.bmd", 1);
  WriteModel("Data/Player/LuckyItem/71/new_Armor10.bmd", 1);
  LoadItemModels();
  EXPECT_TRUE(Model(8472 + 17).Loaded);
  // Six slots share the one sphere file. Slot 106 takes a file that was not written and stays
  // unloaded.
  for (int n = 100; n <= 105; ++n) EXPECT_TRUE(Model(7448 + n).Loaded) << n;
  EXPECT_FALSE(Model(7448 + 106).Loaded);
  EXPECT_EQ(Opens("Data\\Item\\alicecard.bmd"), 2);
  EXPECT_TRUE(Model(8472 + 120).Loaded) << "InGameShop resolved on the case-sensitive disk";
  EXPECT_EQ(Model(2840).Meshs[1].ChromeOff, 1);
  EXPECT_EQ(Model(2840).Meshs[0].ChromeOff, 0);
  EXPECT_TRUE(Model(4888 + 62).Loaded);
  EXPECT_TRUE(Model(5400 + 71).Loaded);
  // File numbers are the set number minus 61, so set 71 asks for number 10 and set 72 for 11. Set
  // 71 has no helm and set 72 no gloves, and neither file may be tried.
  EXPECT_EQ(Opens("Data\\Player\\LuckyItem\\71\\new_Helm10.bmd"), 0);
  EXPECT_EQ(Opens("Data\\Player\\LuckyItem\\72\\new_Glove11.bmd"), 0);
  EXPECT_EQ(Opens("Data\\Player\\LuckyItem\\72\\new_Boot11.bmd"), 1);
}

// The disk holds each folder under Data once, in lower case, while the rows spell some
// folders in several cases ("Ingameshop", "InGameShop", "partcharge7").
TEST_F(StartupAssetLoadsTest, EveryItemModelRowFindsItsFileWhateverTheCaseOfItsFolder) {
  auto lower = [](std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
  };
  const std::vector<uint8_t> bytes = qx::test::MonsterModelBytes(1, "x.jpg");
  for (const ModelLoadRow& row : ItemModelRows()) {
    char number[16] = "";
    // A negative number means that the base name is complete. Others get at least two digits, so 0
    // turns "Devil" into "Devil00".
    if (row.number >= 0) std::snprintf(number, sizeof(number), "%02d", row.number);
    // The first four characters, "Data", keep their case and the rest is lowered:
    // "Data\Item\InGameShop\" ends up as "Data/item/ingameshop/". Base names keep the spelling of
    // their row.
    std::string folder = "Data" + lower(row.folder + 4);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    folder_.WriteFile(folder + row.baseName + number + ".bmd", bytes);
  }
  client::data::ClearPathCache();
  LoadItemModels();
  for (const ModelLoadRow& row : ItemModelRows())
    EXPECT_TRUE(Model(row.model).Loaded) << row.model << " " << row.baseName;
  EXPECT_TRUE(app_.quitRequests.empty());
}

TEST_F(StartupAssetLoadsTest, LaterTextureFolderWinsForHelpersLoadedTwice) {
  WriteModel("Data/Item/DarkHorseHorn.bmd", 1, "horn.jpg");
  WriteModel("Data/Item/Sword01.bmd", 1, "blade.jpg");
  WriteTexture("Data/Skill/horn.jpg");
  WriteTexture("Data/Item/horn.jpg");
  WriteTexture("Data/Item/blade.jpg");
  LoadItemModels();
  LoadItemModelTextures();
  // Both folders hold a horn.jpg. The texture rows of this model visit Skill first and Item
  // afterwards, and the last load stays in the slot.
  EXPECT_EQ(TextureFile(7964), "Data\\Item\\horn.jpg");
  EXPECT_EQ(TextureFile(1304), "Data\\Item\\blade.jpg");
  // The sum accepts either form of the file, and a total of 1 proves that the Skill folder was
  // really visited before Item won.
  EXPECT_EQ(Opens("Data\\Skill\\horn.OZJ") + Opens("Data\\Skill\\horn.jpg"), 1);
}

TEST_F(StartupAssetLoadsTest, CustomItemModelsOpenWithAndWithoutTheirExtension) {
  WriteModel("Data/Item/CustomA.bmd", 1, "custom.jpg");
  WriteModel("Data/Item/CustomB.bmd", 1, "custom.jpg");
  WriteModel("Data/Item/CustomC.bmd", 1, "custom.jpg");
  WriteTexture("Data/Item/custom.jpg");
  WriteTexture("Data/Item/Texture/extra.jpg");
  // The records as the custom data pack hands them over (the pack's own
  // reading is tested with the boot's loader).
  auto item = [](int type, const char* file) {
    client::CustomItem record;
    record.itemType = type;
    record.kind = 9;
    record.scale = 1.0f;
    std::strncpy(record.modelFile.data(), file, record.modelFile.size() - 1);
    return record;
  };
  // The three spellings are with extension, without it and with it in upper case; all must reach
  // their .bmd file. An item type is an offset from model 1304, so type 20 lands at 1324.
  for (const client::CustomItem& record : {item(20, "CustomA.bmd"), item(21, "CustomB"), item(22, "CustomC.BMD")}) {
    assets::RegisterCustomItemModel(record);
  }
  client::CustomItemTexture texture;
  texture.textureNumber = 32600;
  std::strncpy(texture.fileName.data(), "extra.jpg", texture.fileName.size() - 1);
  texture.filter = kGlLinear;
  texture.wrapMode = kGlRepeat;
  assets::LoadCustomItemTexture(texture);
  ASSERT_EQ(assets::RegisteredCustomItemModels().size(), 3u) << Log();
  for (int type : {20, 21, 22}) {
    EXPECT_TRUE(Model(1304 + type).Loaded) << type;
    EXPECT_EQ(TextureFile(1304 + type), "Data\\Item\\custom.jpg") << type;
  }
  EXPECT_EQ(FileOf(32600), "Data\\Item\\Texture\\extra.jpg");
  // One extension is removed and no more, a name that is nothing but the extension becomes empty,
  // and "bmd" without its dot is left alone.
  EXPECT_EQ(assets::CustomItemModelBaseName("x.bmd.bmd"), "x.bmd");
  EXPECT_EQ(assets::CustomItemModelBaseName(".bmd"), "");
  EXPECT_EQ(assets::CustomItemModelBaseName("bmd"), "bmd");
}

// ---- Skill models -----------------------------------------------------------------

TEST_F(StartupAssetLoadsTest, SkillModelsOpenWithTheirFoldersActionsAndMasks) {
  WriteModel("Data/Skill/Ice01.bmd", 1, "ice.jpg");
  WriteModel("Data/Skill/Circle01.bmd", 1, "circle.jpg");
  WriteModel("Data/Skill/Ball01.bmd", 2, "ball.jpg");
  WriteModel("Data/Skill/HellGate.bmd", 2, "gate.jpg");
  WriteModel("Data/Skill/groundStone.bmd", 2, "stone.jpg");
  WriteModel("Data/Skill/nightmaresum.bmd", 1, "night.jpg");
  WriteModel("Data/Custom/Talven21Arrow/bloodangel_bow_arrow.bmd", 1, "bolt.jpg");
  WriteModel("Data/Custom/Talven21Arrow/Darkangel_Bow_arrow.bmd", 1, "bolt.jpg");
  WriteTexture("Data/Skill/ice.jpg");
  WriteTexture("Data/Skill/circle.jpg");
  WriteTexture("Data/Skill/night.jpg");
  WriteTexture("Data/Custom/Talven21Arrow/Texture/bolt.jpg");
  LoadSkillModels();
  EXPECT_TRUE(Model(346).Loaded);
  EXPECT_EQ(TextureFile(346), "Data\\Skill\\ice.jpg");
  // The row spells the folder differently from the disk, so this load depends on the
  // case-insensitive path lookup.
  EXPECT_TRUE(Model(523).Loaded) << "Data\\SKill\\ resolves to Skill";
  EXPECT_EQ(TextureFile(523), "Data\\Skill\\night.jpg");
  EXPECT_FLOAT_EQ(Model(406).Actions[0].PlaySpeed, 0.5f);
  EXPECT_FLOAT_EQ(Model(350).Actions[0].PlaySpeed, 0.15f);
  EXPECT_EQ(Model(350).Actions[0].HasRootPositions, 0);
  EXPECT_EQ(Model(449).Actions[0].HoldLastKey, 0);
  // The Skill texture pass clamps the circle only.
  const qx::test::RecordingTextureBackend::Upload* circle = nullptr;
  // Follows model 356 to its first texture id, to the bitmap entry and to the upload with the same
  // GL name. The null test keeps an unloaded texture from being dereferenced; the assertion below
  // then reports it.
  for (const auto& u : textures_.uploads)
    if (Texture(Model(356).TextureIds[0]) != nullptr && u.name == Texture(Model(356).TextureIds[0])->GlTexture)
      circle = &u;
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->wrap, kGlClampToEdge);
  // The additive mark is kept per index within a model: 1 and 2 of model 761 carry it, 0 does not.
  EXPECT_TRUE(assets::CGMModelManager::GetInstance().IsAdditiveTexture(761, 1));
  EXPECT_TRUE(assets::CGMModelManager::GetInstance().IsAdditiveTexture(761, 2));
  EXPECT_FALSE(assets::CGMModelManager::GetInstance().IsAdditiveTexture(761, 0));
  EXPECT_FALSE(assets::CGMModelManager::GetInstance().IsAdditiveTexture(763, 0));
  // Most skill files are absent in this test, and unlike a missing player body that must not end
  // the client.
  EXPECT_TRUE(app_.quitRequests.empty());
}

// ---- The sample folder ------------------------------------------------------------

TEST_F(StartupAssetLoadsTest, SampleFolderPassesEveryReportedLoadWithoutABox) {
  // Runs the loaders together on the folder that the writer tool produces, so a reported file
  // added to a load table must also be added to that writer. Each model load precedes its texture
  // pass, and "Por" checks a language other than the "Eng" used above.
  qx::test::WriteMinimalGameFolder(folder_.Path());
  client::data::ClearPathCache();
  LoadStartupTextureBatch1();
  LoadStartupTextureBatch2("Por");
  LoadPlayerModels();
  LoadPlayerTextures();
  LoadItemModels();
  LoadItemModelTextures();
  LoadSkillModels();
  LoadGameWindowTextures(1);
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_TRUE(app_.quitRequests.empty());
  EXPECT_TRUE(Model(assets::MODEL_PLAYER).Loaded);
  // The sample body has to stay without meshes, since a mesh in it would raise the box and the
  // quit request.
  EXPECT_EQ(Model(assets::MODEL_PLAYER).NumMeshs, 0);
  EXPECT_TRUE(Model(ClassPartModel(0, 1, 1)).Loaded);
  EXPECT_TRUE(Model(1297).Loaded);
}

}  // namespace startup_asset_loads_test
}  // namespace qx::world
