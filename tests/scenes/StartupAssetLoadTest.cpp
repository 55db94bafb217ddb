#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientCustomData.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelManager.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "platform/SdlUserDialogService.h"
#include "scenes/LoadingScreen.h"
#include "scenes/StartupAssetLoad.h"
#include "scenes/UIMng.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/StartupAssetFixtures.h"
#include "tests/support/TempGameFolder.h"
#include "world/SkillModelLoads.h"
#include "world/StartupLoadServices.h"
#include "world/StartupLoadTables.h"
#include "world/StartupTextureLoads.h"

namespace qx::scenes {
namespace startup_asset_load_test {

// The neighbours' calls in order; nothing is loaded for them.
class RecordingNeighbours final : public world::IStartupLoadServices {
 public:
  void LoadChristmasTextures() override { Note("christmas textures"); }
  void LoadChristmasMagicBoxModel() override { Note("christmas magic box"); }
  void LoadChristmasModels() override { Note("christmas models"); }
  void LoadChristmasSounds() override { Note("christmas sounds"); }
  void LoadNewYearModels() override { Note("new year models"); }
  void LoadNewYearSounds() override { Note("new year sounds"); }
  void LoadUmbrellaMonsterSounds() override { Note("umbrella sounds"); }
  void LoadRingModels() override { Note("ring models"); }
  void LoadRingTextures() override { Note("ring textures"); }
  void LoadMonkModels() override { Note("monk models"); }
  void LoadMonkModelTextures() override { Note("monk textures"); }
  void CreateClothFromModelMesh(int model, int mesh) override {
    Note("cloth " + std::to_string(model) + " " + std::to_string(mesh));
  }
  void SetHeroAttackSpeed() override { Note("hero attack speed"); }
  void LoadServerList() override { Note("server list"); }
  // The table's kind is dropped and its path kept, so the tests compare the tables by path and
  // order.
  void LoadNeighbourTable(world::NeighbourTable, const std::string& path) override { Note("table " + path); }
  void LoadHealthBarSkins() override { Note("health bar skins"); }
  void ResetPathFinderGrid() override { Note("path finder"); }

  // "<step> <call>"
  std::vector<std::string> calls;

 private:
  // The step is read at the moment of the call, so a call made before the progress moves is noted
  // as, say, "0 path finder".
  void Note(const std::string& call) {
    calls.push_back(std::to_string(CUIMng::GetInstance().LoadingStep()) + " " + call);
  }
};

class StartupAssetLoadTest : public ::testing::Test {
 protected:
  // The log is opened first, so that whatever the later steps write lands in the test's folder.
  // The reporter keeps a pointer to this fixture.
  StartupAssetLoadTest() {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    client::platform::SetUserDialogService(&dialogs_);
    world::SetStartupLoadServices(&neighbours_);
    // An earlier load in this process may have left the progress at its last step.
    ResetLoadingScreen();
    client::data::SetLoadingFileReporter(
        [this](const std::string& path) { reports_.emplace_back(CUIMng::GetInstance().LoadingStep(), path); });
  }
  // The reporter and the services point into this object, so they are taken out before its members
  // go. The images and models live in global tables and would otherwise still count as loaded in
  // the next test. The log is closed while its folder still exists.
  ~StartupAssetLoadTest() override {
    client::data::SetLoadingFileReporter(nullptr);
    ResetLoadingScreen();
    world::SetStartupLoadServices(nullptr);
    client::platform::SetUserDialogService(nullptr);
    assets::CGlobalBitmap::GetInstance().UnloadAllImages();
    for (int n = 0; n < assets::kMaxModels; ++n) {
      assets::BMD* m = assets::CGMModelManager::GetInstance().TableRecord(n);
      // A record can hold meshes or actions without being marked as loaded, so any of the three is
      // reason enough to release it.
      if (m->Loaded || m->NumMeshs > 0 || m->NumActions > 0) m->Release();
    }
    ClientLogClose();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search goes on one character after each hit, so overlapping matches count as well.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  // The step during which the path was first reported; -1 when never.
  int StepOf(const std::string& path) const {
    for (const auto& [step, reported] : reports_)
      if (reported == path) return step;
    return -1;
  }
  int StepOfCall(const std::string& call) const {
    // A line is split at its first space only, since a call may contain spaces itself: "1 cloth
    // 5930 2" gives the call "cloth 5930 2", and stoi stops at the space and returns 1.
    for (const std::string& line : neighbours_.calls)
      if (line.substr(line.find(' ') + 1) == call) return std::stoi(line);
    return -1;
  }

  // Declared first and so destroyed last, after the members that may still use its files.
  test::TempGameFolder folder_;
  // The client's own boxes: with headless dialogs they are log lines.
  client::platform::SdlUserDialogService dialogs_;
  RecordingNeighbours neighbours_;
  std::vector<std::pair<int, std::string>> reports_;
};

// Most files missing: only the body model (its absence would end the client),
// the data tables and the two pictures of slot 32118 are there.
TEST_F(StartupAssetLoadTest, MissingFilesAreReportedAndTheLoadRunsToItsEnd) {
  QX_REQUIRE_GL(gl);
  test::WriteSampleGameDataTables(folder_.Path(), "Eng");
  folder_.WriteFile("Data/Player/Player.bmd", test::PlayerBodyModelBytes());
  for (const char* shiny : {"Data/Effect/Shiny04.jpg", "Data/Effect/Shiny05.jpg"})
    folder_.WriteFile(test::WrappedTexturePath(shiny), test::SmallWrappedTexture(shiny));
  // The files were written just now, so lookups remembered from an earlier test must not hide
  // them.
  client::data::ClearPathCache();
  ASSERT_TRUE(client::platform::HeadlessDialogs()) << "the test environment answers boxes in the log";
  LoadStartupAssets("Eng");
  const std::string log = Log();

  EXPECT_EQ(CUIMng::GetInstance().LoadingStep(), 11);
  EXPECT_EQ(CUIMng::GetInstance().LoadingTotal(), kStartupLoadingSteps);
  // The reports must come in rising order of their steps: a file may share the step of the one
  // before it but never fall back to an earlier one.
  int last = 0;
  for (const auto& [step, path] : reports_) {
    EXPECT_GE(step, last) << path;
    last = step;
  }
  // Each part of the load reports its files under its own step.
  EXPECT_EQ(StepOf("Data\\Interface\\Cursor.tga"), 0);
  EXPECT_EQ(StepOf("Data\\Local\\Eng\\ImgsMapName\\MapNameAddStrife.tga"), 1);
  EXPECT_EQ(StepOf("Data\\Player\\skin_barbarian_01.jpg"), 2);
  EXPECT_EQ(StepOf("Data\\Item\\NCcape.tga"), 3);
  EXPECT_EQ(StepOf("Data\\Item\\msword01_r.jpg"), 4);
  EXPECT_EQ(StepOf("Data\\Skill\\jack04.jpg"), 6);
  EXPECT_EQ(StepOf("Data\\Interface\\command.jpg"), 7);
  EXPECT_EQ(StepOf("Data\\Local\\Eng\\\\Dialog.bmd"), 9);
  EXPECT_EQ(StepOf("Data\\Local\\MonsterSkill.bmd"), 9);
  EXPECT_EQ(StepOf("Data\\Sound\\iTitle.wav"), 10);
  EXPECT_EQ(Count(log, "> First Load Files OK.\r\n"), 1u);
  // If the failure were missing, find would return npos, the largest value, and the comparison
  // would fail as well.
  EXPECT_LT(log.find("LoadBitmap Failed: Data\\Local\\Eng\\ImgsMapName"), log.find("> First Load Files OK."));

  // One headless box per missing report-on picture, none for the silent range.
  size_t reported = 0;
  // A path can stand in several rows, with the report on in one and off in another. Only paths
  // that are silent in every row must be absent from the log, hence the two collections.
  std::set<std::string> reportedPaths;
  std::vector<std::string> silentPaths;
  for (auto table :
       {world::StartupTextureBatch1(), world::StartupTextureBatch2(), world::PlayerSkinImageRows(),
        world::PlayerRobeImageRows(), world::PlayerInventoryImageRows(), world::PlayerItemImageRows(),
        world::ItemFixedTextureRows(), world::WindowTexturesBeforeLook(), world::WindowTexturesAfterLook()}) {
    for (const world::TextureLoadRow& row : table) {
      // Rows are counted here and not distinct paths, because each failing row brings its own box.
      // In the conditional below, void() gives both branches the same type.
      if (row.report) ++reported;
      (row.report ? reportedPaths.insert(row.path), void() : silentPaths.push_back(row.path));
    }
  }
  for (const std::string& path : silentPaths)
    if (reportedPaths.count(path) == 0) {
      EXPECT_EQ(log.find(path), std::string::npos) << path;
    }
  // Skill rows hold other operations too; only the bitmap ones can end in a box for a missing
  // picture.
  for (const world::SkillLoadRow& row : world::SkillLoadRows()) reported += row.op == world::kSkillBitmap ? 1 : 0;
  // The three capes; not the Shiny pictures there (32119 names "shiny05.jpg",
  // which finds "Shiny05" on the case-sensitive disk).
  reported += 3 - 3;
  // The window look pictures are loaded only for looks 1 and 2, so the expected count follows the
  // custom data's setting.
  const int look = client::GetClientCustomData().FeatureBlock()[world::kHudLookFeatureOffset];
  if (look == 1 || look == 2) reported += world::WindowLookImages().size();
  EXPECT_EQ(Count(log, "[MessageBox] ErrorCheckBox: LoadBitmap Failed: Data\\"), reported);
  EXPECT_EQ(Count(log, "LoadBitmap Failed: Data\\Interface\\Cursor.tga\r\n"), 1u);
  EXPECT_EQ(Count(log, "Data\\Effect\\Shiny04.jpg (32118)->Data\\Effect\\Shiny05.jpg"), 1u);

  // The neighbours are asked in the load's order.
  EXPECT_EQ(StepOfCall("christmas textures"), 0);
  EXPECT_EQ(StepOfCall("cloth 5930 2"), 1);
  EXPECT_EQ(StepOfCall("ring models"), 3);
  EXPECT_EQ(StepOfCall("christmas magic box"), 3);
  EXPECT_EQ(StepOfCall("ring textures"), 4);
  EXPECT_EQ(StepOfCall("new year models"), 6);
  EXPECT_EQ(StepOfCall("umbrella sounds"), 8);
  EXPECT_EQ(StepOfCall("server list"), 9);
  EXPECT_EQ(StepOfCall("health bar skins"), 10);
  std::vector<std::string> tables;
  // The spaces around the word keep out calls that merely contain it. The path begins six
  // characters after the start of "table ".
  for (const std::string& line : neighbours_.calls)
    if (line.find(" table ") != std::string::npos) tables.push_back(line.substr(line.find("table ") + 6));
  // The whole list is compared, so a table that is missing, repeated or out of order fails. Some
  // paths have a doubled separator and some a single one, and they are expected exactly as they
  // are requested.
  EXPECT_EQ(tables,
            (std::vector<std::string>{
                "Data\\Local\\Eng\\\\Item.bmd", "Data\\Local\\Eng\\\\movereq.bmd", "Data\\Local\\Eng\\\\Quest.bmd",
                "Data\\Local\\Eng\\\\SocketItem.bmd", "Data\\Local\\Mix.bmd", "Data\\Local\\Eng\\ItemSetOption.bmd",
                "Data\\Local\\ItemSetType.bmd", "Data\\Local\\Ancient21.bin", "Data\\Local\\Eng\\QuestWords.bmd",
                "Data\\Local\\MasterSkillTreeData.bmd", "Data\\Local\\Eng\\\\MasterSkillTooltip.bmd"}));
  EXPECT_EQ(Count(log, "Player.bmd file error"), 0u);
  // The per-language tables are found through the doubled separator.
  EXPECT_EQ(Count(log, "Arquivo n"), 0u);
}

TEST_F(StartupAssetLoadTest, DamageFontsFillTheirSlotsAndBringUpTheRenderer) {
  QX_REQUIRE_GL(gl);
  test::WriteMinimalGameFolder(folder_.Path());
  client::data::ClearPathCache();
  EXPECT_TRUE(LoadDamageFontTextures());
  // The path finder's grid is reset before any other neighbour is called, while the progress is
  // still at step 0.
  EXPECT_EQ(neighbours_.calls.front(), "0 path finder");
  EXPECT_EQ(Count(Log(), "LoadBitmap Failed"), 0u) << Log();
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  // Ten slots, 35565 to 35574 with both ends included, must each hold a texture.
  for (int slot = 35565; slot <= 35574; ++slot) EXPECT_NE(bitmaps.FindTexture(slot), nullptr) << slot;
  // Stops the test on an empty slot, because the next line reads through the pointer; the loop's
  // EXPECT would only note it and go on.
  ASSERT_NE(bitmaps.FindTexture(35573), nullptr);
  EXPECT_EQ(bitmaps.FindTexture(35573)->FullName, "Data\\Engine\\DamageReference\\font_bind.tga");
}

}  // namespace startup_asset_load_test
}  // namespace qx::scenes
