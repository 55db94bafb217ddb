/*
 * Writes the kit's sample pictures into a temporary game folder, loads them and checks the number
 * loaded, a known size and the lines logged for missing ones.
 */
#include "ui/kit/KitPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "assets/GlobalBitmap.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/KitPictureWriter.h"
#include "tests/support/TempGameFolder.h"

namespace qx::ui {
namespace kitpictures_test {

class KitPicturesTest : public ::testing::Test {
 protected:
  // The texture store and the path cache are shared by the whole process, so both are emptied
  // first, or a load could find results of an earlier test.
  KitPicturesTest() {
    Unload();
    client::data::ClearPathCache();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  ~KitPicturesTest() override {
    ClientLogClose();
    Unload();
  }
  static void Unload() {
    for (const KitPicture& p : kKitOwnPictures) assets::CGlobalBitmap::GetInstance().UnloadImage(p.texture, true);
  }
  // Closes the log so that its text is complete on disk before it is read. Call it last, as later
  // messages are not recorded.
  size_t MissingLines() {
    ClientLogClose();
    const std::string log = folder_.ReadText("QxError.log");
    size_t count = 0;
    for (size_t at = log.find("[UIKIT]"); at != std::string::npos; at = log.find("[UIKIT]", at + 1)) ++count;
    return count;
  }
  test::TempGameFolder folder_;
};

TEST_F(KitPicturesTest, SampleFolderPicturesLoadWithTheirSizes) {
  test::WriteKitPictures(folder_.Path());
  client::data::ClearPathCache();
  EXPECT_EQ(LoadKitPictures(), static_cast<int>(std::size(kKitOwnPictures)));
  const assets::BitmapEntry* corner = assets::CGlobalBitmap::GetInstance().FindTexture(31924);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->ImageWidth, 118);
  EXPECT_EQ(corner->ImageHeight, 54);
  EXPECT_EQ(MissingLines(), 0u);
}

TEST_F(KitPicturesTest, MissingPictureIsSkippedWithOneLine) {
  test::WriteKitPictures(folder_.Path());
  // Exactly one file goes, so the count drops by one, texture 31929 is absent and one line is
  // logged.
  std::filesystem::remove(folder_.PathOf("Data/Interface/Kit/PanelFrameAlt.OZT"));
  client::data::ClearPathCache();
  EXPECT_EQ(LoadKitPictures(), static_cast<int>(std::size(kKitOwnPictures)) - 1);
  EXPECT_EQ(assets::CGlobalBitmap::GetInstance().FindTexture(31929), nullptr);
  EXPECT_EQ(MissingLines(), 1u);
}

}  // namespace kitpictures_test
}  // namespace qx::ui
