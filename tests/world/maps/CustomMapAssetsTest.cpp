// The textures the custom map classes load when a custom world is entered:
// each asks for its own files under the world's own folders (the map index
// + 1), the data file system finds them whatever their case, a missing file
// is reported and the load still answers as the class does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "tests/assets/RecordingTextureBackend.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/maps/CustomMapFixture.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"

namespace qx::world {
namespace custom_map_assets_test {

// Puts a recording backend behind the shared bitmap registry and notes each file name the loader
// asks for. What it installs is global and points back into this object, so the destructor removes
// it all.
class CustomMapAssetsTest : public ::testing::Test {
 protected:
  CustomMapAssetsTest() {
    client::platform::SetUserDialogService(&dialogs_);
    Bitmaps().UnloadAllImages();
    Bitmaps().SetTextureBackend(&backend_);
    // The names asked for, without the wrapped files the loader then opens.
    client::data::SetLoadingFileReporter([this](const std::string& path) {
      // A path shorter than four characters is taken whole, since substr would throw on a start
      // position that wrapped below zero.
      const std::string tail = path.size() > 4 ? path.substr(path.size() - 4) : path;
      if (tail != ".OZJ" && tail != ".OZT") requested_.push_back(path);
    });
  }
  ~CustomMapAssetsTest() override {
    // The reporter captures this object, so it goes first, before the clean-up below could call
    // it.
    client::data::SetLoadingFileReporter(nullptr);
    // Unloads while backend_ is still installed, so the textures are released through the backend
    // that made them.
    Bitmaps().UnloadAllImages();
    Bitmaps().SetTextureBackend(nullptr);
    client::platform::SetUserDialogService(nullptr);
    testing::LoadCustomMapRows({});
    GetMapManager().WorldActive = -1;
  }
  static assets::CGlobalBitmap& Bitmaps() { return assets::CGlobalBitmap::GetInstance(); }
  void WriteJpeg(const std::string& relative) {
    folder_.WriteFile(relative, test::WrapImage(test::EncodeJpeg(4, 4, 3, test::SolidPixels(4, 4, {200, 40, 40})),
                                                test::kOzjPrefix));
    // Makes the next lookup see the file just written instead of an earlier miss.
    client::data::ClearPathCache();
  }
  // Enters custom world `index` (based on `base`) and loads its map assets.
  bool EnterAndLoad(int index, int base) {
    // The order matters: the row must name the world before the map process is created from it.
    // The request list is emptied just before the load, so it holds that load's names alone.
    testing::LoadCustomMapRows({{index, base}});
    maps_ = CreateMapProcess();
    GetMapManager().WorldActive = index;
    requested_.clear();
    return maps_->LoadMapAssets();
  }

  test::TempGameFolder folder_;
  test::FakeDialogs dialogs_;
  test::RecordingTextureBackend backend_;
  std::shared_ptr<MapProcess> maps_;
  std::vector<std::string> requested_;
};

TEST_F(CustomMapAssetsTest, EachClassAsksForItsFilesInTheWorldsOwnFolders) {
  // Index 90 is used throughout, so every world folder is number 91 whatever the base. The lists
  // are compared whole, so the order of the requests counts too.
  const struct {
    const char* name;
    int base;
    bool loaded;
    std::vector<std::string> paths;
  } kCases[] = {
      {"lake", 113, true,
       {"Data\\Object91\\hstreeuniversalD01_R.jpg", "Data\\Object91\\hswindattributeA02_R.jpg",
        "Data\\Object91\\hswindattributeB02_R.jpg", "Data\\Object91\\hswindattributeC01_R.jpg",
        "Data\\Object91\\hswindattributeC02_R.jpg", "Data\\Object91\\hsicestatuesA04_R.jpg",
        "Data\\World91\\cubemap_up.jpg", "Data\\World91\\TileBright.jpg", "Data\\Effect\\Chrome09.jpg",
        "Data\\Effect\\Map_Smoke1.jpg"}},
      {"ghost cloud", 112, true, {"Data\\Effect\\ghosteffect01.jpg"}},
      {"jungle", 92, true,
       {"Data\\Object91\\cuttree01A_R.jpg", "Data\\Object91\\cuttree01A_base.jpg", "Data\\Object91\\jung03_R.jpg",
        "Data\\Object91\\jung03_base.jpg"}},
      {"ribbon light", 96, true, {"Data\\Object91\\solight02_R.jpg"}},
      {"dust layers", 110, true, {"Data\\Effect\\Map_Smoke1.jpg", "Data\\Effect\\Map_Smoke2.tga"}},
      // The mountain loads nothing, so the registry reports no map assets.
      {"mountain", 101, false, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    dialogs_.boxes.clear();
    EXPECT_EQ(EnterAndLoad(90, c.base), c.loaded);
    EXPECT_EQ(requested_, c.paths);
    // No file is written in this test, so there is one message box for each path.
    EXPECT_EQ(dialogs_.boxes.size(), c.paths.size()) << "every file is missing here and each is reported";
  }
  // The only record loaded names world 90, so world 91 has no class to ask and no file is
  // requested.
  GetMapManager().WorldActive = 91;
  requested_.clear();
  EXPECT_FALSE(maps_->LoadMapAssets()) << "a world no custom record names reaches no class";
  EXPECT_TRUE(requested_.empty());
}

TEST_F(CustomMapAssetsTest, PresentFilesLoadWhateverTheirCaseAndMissingOnesAreReported) {
  // Index 83 leads to the folders numbered 84. The names written here differ in case from the ones
  // the class asks for.
  WriteJpeg("Data/object84/HSTREEUNIVERSALD01_R.OZJ");
  WriteJpeg("Data/World84/tilebright.ozj");
  WriteJpeg("Data/Effect/Chrome09.OZJ");
  ASSERT_TRUE(EnterAndLoad(83, 113)) << "missing files do not change the answer";
  // These are the slots of the three written files. The object files and world tiles follow one
  // another in request order: the first is 35522 and TileBright, seven places on, is 35529.
  for (int index : {35522, 35529, 35521}) {
    const assets::BitmapEntry* entry = Bitmaps().FindTexture(index);
    ASSERT_NE(entry, nullptr) << index;
    EXPECT_EQ(entry->ImageWidth, 4) << index;
  }
  // The slot of the second file, which was not written, stays empty.
  EXPECT_EQ(Bitmaps().FindTexture(35523), nullptr);
  // The lake asks for ten files and three exist. The boxes come in request order, from the second
  // file to the tenth.
  ASSERT_EQ(dialogs_.boxes.size(), 7u);
  EXPECT_EQ(dialogs_.boxes[0].text, u"LoadBitmap Failed: Data\\Object84\\hswindattributeA02_R.jpg");
  EXPECT_EQ(dialogs_.boxes.back().text, u"LoadBitmap Failed: Data\\Effect\\Map_Smoke1.jpg");
  // Uploads follow the request order as well: the object texture, then the world tile, then the
  // effect.
  ASSERT_EQ(backend_.uploads.size(), 3u);
  EXPECT_EQ(backend_.uploads[0].wrap, 0x812F) << "the object textures clamp";
  EXPECT_EQ(backend_.uploads[1].wrap, 0x2901) << "the world tiles repeat";
  EXPECT_EQ(backend_.uploads[0].filter, 0x2601);
}

}  // namespace custom_map_assets_test
}  // namespace qx::world
