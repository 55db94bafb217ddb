/*
 * Checks the two world asset release functions, then the map bitmap and map model loaders. The
 * fixture loads models and sounds through its scene base, which keeps a log of sound calls, and
 * writes data files into its own folder. Results are read back from three places: the model slots'
 * Loaded flags, the sound call log and the path the bitmap registry holds for an index.
 */
#include "world/object/WorldAssetRelease.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/world/MonsterNpcModelScene.h"
#include "tests/world/object/PartDrawTestModels.h"

namespace qx::world {
namespace world_asset_release_test {

class WorldAssetReleaseTest : public test::MonsterNpcModelScene {
 protected:
  // Keeps the order and any repeats of the logged calls. The prefix "Release " is 8 characters, so
  // "Release 210" yields 210.
  std::vector<int> ReleasedSounds() const {
    std::vector<int> ids;
    for (const std::string& call : sounds_.calls)
      if (call.rfind("Release ", 0) == 0) ids.push_back(std::stoi(call.substr(8)));
    return ids;
  }
  // An index without a bitmap gives an empty string, which is how a test sees that nothing was
  // loaded.
  static std::string FileAt(int index) {
    const assets::BitmapEntry* e = assets::CGlobalBitmap::GetInstance().FindTexture(index);
    return e != nullptr ? e->FullName : std::string();
  }
  part_draw_test_models::TestModels models_;
};

TEST_F(WorldAssetReleaseTest, EachReleaseFreesExactlyItsModelAndSoundRanges) {
  // The ids come in neighbouring pairs at the range edges: 776 must stay while 777 goes, and 1176
  // belongs to the monsters while 1177 belongs to the NPCs.
  const std::vector<int> models = {776, 777, 1176, 1177, 1294, 1295, 9983, 9984, 11007, 11008};
  const std::vector<int> sounds = {159, 160, 209, 210, 449, 450, 757, 758, 787, 788};
  const struct {
    const char* name;
    void (*release)();
    std::vector<int> models;
    std::vector<int> sounds;
  } cases[] = {
      {"A: monsters", ReleaseWorldAssetsA, {777, 1176, 9984, 11007}, {210, 449, 758, 787}},
      {"B: NPCs", ReleaseWorldAssetsB, {1177, 1294}, {160, 209}},
  };
  folder_.WriteText("Data/Sound/x.wav", "RIFF");
  client::data::ClearPathCache();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded again for each case, because the release of the case before has emptied some slots.
    for (int n : models) models_.Put(n, 1, 2);
    for (int id : sounds) audio::LoadSoundEffect(id, "Data\\Sound\\x.wav");
    // Drops whatever the loading itself logged, so only calls made by the release count.
    sounds_.calls.clear();
    c.release();
    std::vector<int> released;
    for (int n : models)
      if (!Model(n).Loaded) released.push_back(n);
    EXPECT_EQ(released, c.models);
    std::vector<int> freed;
    // Ids outside the probe list are skipped. Those left keep their call order, so the comparison
    // also fails on a repeated or out-of-order release.
    for (int id : ReleasedSounds())
      if (std::find(sounds.begin(), sounds.end(), id) != sounds.end()) freed.push_back(id);
    EXPECT_EQ(freed, c.sounds);
  }
}

TEST_F(WorldAssetReleaseTest, MapBitmapsComeFromTheMapFolderWhateverTheCase) {
  WriteTexture("Data/Maps/Object12/tree.jpg");
  WriteTexture("Data/Interface/bar.jpg");
  WriteTexture("Data/plain.jpg");
  const std::string longFolder = "Object" + std::string(54, 'x');  // fits alone, not under Maps\ .
  // Both places get an a.jpg, so the recorded path tells which one the loader chose.
  WriteTexture("Data/Maps/" + longFolder + "/a.jpg");
  WriteTexture("Data/" + longFolder + "/a.jpg");
  const struct {
    const char* name;
    std::string path;
    std::string loaded;
  } cases[] = {
      {"lower-case object folder", "object12\\tree.jpg", "Data\\Maps\\object12\\tree.jpg"},
      {"object folder", "Object12\\tree.jpg", "Data\\Maps\\Object12\\tree.jpg"},
      {"interface folder", "Interface\\bar.jpg", "Data\\Interface\\bar.jpg"},
      {"no folder", "plain.jpg", "Data\\plain.jpg"},
      {"a folder past its room", longFolder + "\\a.jpg", "Data\\" + longFolder + "\\a.jpg"},
  };
  int index = 40000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case takes a fresh index, starting at 40001, so a bitmap of an earlier case cannot pass
    // for this one.
    LoadMapBitmap(c.path, ++index, 9729, 10497, false);
    EXPECT_EQ(FileAt(index), c.loaded);
  }
}

TEST_F(WorldAssetReleaseTest, AMapPathNeverLeavesTheGameFolder) {
  const std::filesystem::path outside = std::filesystem::path(folder_.Path()).parent_path() / "outside.jpg";
  { std::ofstream(outside) << "x"; }
  LoadMapBitmap("Object12\\..\\..\\..\\outside.jpg", 40100, 9729, 10497, false);
  LoadMapBitmap("World1\\..\\..\\..\\outside.jpg", 40101, 9729, 10497, false);
  // Removed before the checks, once both loads have had the chance to find it.
  std::filesystem::remove(outside);
  EXPECT_EQ(FileAt(40100), "");
  EXPECT_EQ(FileAt(40101), "");
}

TEST_F(WorldAssetReleaseTest, MapModelsOpenFromTheResolvedDataFolder) {
  // Each model exists in one layout only, so either open can succeed by just one route.
  WriteModel("Data/Maps/Object12/Tree01.bmd", 1);
  WriteModel("Data/Object13/Tree01.bmd", 1);
  OpenMapModel(600, "Object12\\", "Tree", 1);
  OpenMapModel(601, "object13\\", "Tree", 1);
  EXPECT_TRUE(Model(600).Loaded) << "the Maps layout";
  EXPECT_TRUE(Model(601).Loaded) << "the plain layout, any case";
}

}  // namespace world_asset_release_test
}  // namespace qx::world
