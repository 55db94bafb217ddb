/*
 * Loads pictures from a temporary game folder and checks the floats or indices that come back,
 * together with the log text and dialog boxes a load leaves behind. The shared fixture puts a fake
 * dialog service and an open log in place for one test, so both kinds of report can be read back.
 * Tests that supply a picture write it under its wrapped extension, clear the path cache and then
 * ask for it by the plain one.
 */
#include "assets/BitmapLoading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::assets {
namespace {

class LightMapTest : public ::testing::Test {
 protected:
  // The members declared below are built before this body runs, so the folder and the fake dialogs
  // exist when their path and address are handed out.
  LightMapTest() {
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  // Runs before the members are destroyed: the log is closed while its folder still exists, and
  // the service pointer is dropped before dialogs_ goes.
  ~LightMapTest() override {
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
  }
  // Takes three bytes per pixel. The cache is cleared after the write, so the next lookup starts
  // with the new file in place.
  void WriteTga(const char* relative, int width, int height, const std::vector<uint8_t>& pixels) {
    folder_.WriteFile(relative, test::WrapImage(test::EncodeTga(width, height, 3, pixels), test::kOztPrefix));
    client::data::ClearPathCache();
  }
  // Reads the file while the log is still open, so a line must reach the file without waiting for
  // ClientLogClose.
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::FakeDialogs dialogs_;
};

TEST_F(LightMapTest, PictureBecomesFloatsBottomRowFirst) {
  const std::vector<uint8_t> pixels = test::PatternPixels(256, 256, 3);
  WriteTga("Data/World1/TerrainLight.OZT", 256, 256, pixels);
  std::vector<float> map;
  ASSERT_TRUE(LoadImageAsFloatRGB("World1\\TerrainLight.tga", map)) << Log();
  ASSERT_EQ(map.size(), kLightMapFloats);
  // Map texel (x, row) is picture texel (x, 255 - row).
  for (const int x : {0, 17, 255}) {
    for (const int row : {0, 100, 255}) {
      for (int c = 0; c < 3; ++c) {
        // For x 17, row 0 and c 0, `at` is 51 and `from` is (255 * 256 + 17) * 3 = 195891, a texel
        // of the last picture row.
        const size_t at = (static_cast<size_t>(row) * 256 + static_cast<size_t>(x)) * 3 + static_cast<size_t>(c);
        const size_t from = (static_cast<size_t>(255 - row) * 256 + static_cast<size_t>(x)) * 3 + static_cast<size_t>(c);
        EXPECT_FLOAT_EQ(map[at], static_cast<float>(pixels[from]) / 255.0f) << x << "," << row << "," << c;
      }
    }
  }
}

TEST_F(LightMapTest, PictureOfAnotherSizeIsRefusedWithALogLine) {
  WriteTga("Data/World1/TerrainLight.OZT", 512, 512, test::PatternPixels(512, 512, 3));
  // Three floats stand for a map loaded earlier; the length check below shows that a refusal does
  // not resize it.
  std::vector<float> map(3, 7.0f);
  EXPECT_FALSE(LoadImageAsFloatRGB("World1\\TerrainLight.tga", map));
  EXPECT_EQ(map.size(), 3u) << "nothing is copied from a refused picture";
  EXPECT_NE(Log().find("[LightMap] Data\\World1\\TerrainLight.tga: 512x512 is not 256x256"), std::string::npos)
      << Log();
}

TEST_F(LightMapTest, UndecodableFileFailsWithoutQuitting) {
  folder_.WriteFile("Data/World1/TerrainLight.OZT", std::vector<uint8_t>(64, 0x11));
  client::data::ClearPathCache();
  std::vector<float> map;
  EXPECT_FALSE(LoadImageAsFloatRGB("World1\\TerrainLight.tga", map));
  // A file that exists but cannot be decoded raises no box, unlike the missing file in the next
  // test.
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(LightMapTest, MissingFileNamesTheWrappedFileAndQuits) {
  std::vector<float> map;
  EXPECT_FALSE(LoadImageAsFloatRGB("World1\\Missing.jpg", map));
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, u"Data\\World1\\Missing.OZJ - Arquivo não encontrado.");
  // The box text is UTF-16 while the log is searched for the bytes of a narrow literal, so the
  // accented letter must be logged in that literal's encoding.
  EXPECT_NE(Log().find("Data\\World1\\Missing.OZJ - Arquivo não encontrado.\r\n"), std::string::npos) << Log();
}

TEST(ShowErrorCheckBox, MessageOnlyIsFalseAndAQuestionFollowsTheAnswer) {
  test::FakeDialogs dialogs;
  client::platform::SetUserDialogService(&dialogs);
  // With true as second argument the result is false; with false, as below, it follows the answer
  // given.
  EXPECT_FALSE(ShowErrorCheckBox("bad", true));
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].caption, u"ErrorCheckBox");
  EXPECT_EQ(dialogs.boxes[0].kind, 3u);
  dialogs.answer = client::platform::kAnswerYes;
  EXPECT_TRUE(ShowErrorCheckBox("continue?", false));
  dialogs.answer = client::platform::kAnswerNo;
  EXPECT_FALSE(ShowErrorCheckBox("continue?", false));
  client::platform::SetUserDialogService(nullptr);
}

}  // namespace
}  // namespace qx::assets

namespace qx::assets {
namespace {

// Adds nothing to the fixture; it gives the bitmap tests a suite name of their own with the same
// setup.
class LoadBitmapTest : public LightMapTest {};

TEST_F(LoadBitmapTest, AutoIndexOfOneNameIsSharedAndAFailureShowsThePath) {
  folder_.WriteFile("Data/Interface/panel.OZT",
                    test::WrapImage(test::EncodeTga(8, 8, 4, test::PatternPixels(8, 8, 4)), test::kOztPrefix));
  client::data::ClearPathCache();
  const int32_t first = LoadBitmapAutoIndex("Interface\\panel.tga", 9729, 33071);
  const int32_t second = LoadBitmapAutoIndex("Interface\\panel.tga", 9729, 33071);
  // 30000 is the value a failed load returns, as the absent picture below shows.
  EXPECT_NE(first, 30000) << Log();
  EXPECT_EQ(first, second);
  EXPECT_TRUE(dialogs_.boxes.empty());
  DeleteBitmap(first, true);

  EXPECT_EQ(LoadBitmapAutoIndex("Interface\\absent.tga", 9729, 33071), 30000);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, u"LoadBitmap Failed: Data\\Interface\\absent.tga");
  EXPECT_EQ(LoadBitmapAutoIndex("Interface\\absent.tga", 9729, 33071, false), 30000);
  EXPECT_EQ(dialogs_.boxes.size(), 1u) << "no box without failure reporting";
}

TEST_F(LoadBitmapTest, FixedIndexReportsThePathToTheLoadingScreen) {
  std::vector<std::string> reported;
  client::data::SetLoadingFileReporter([&](const std::string& path) { reported.push_back(path); });
  EXPECT_FALSE(LoadBitmap("Interface\\absent.jpg", 31000, 9729, 33071));
  // The reporter captures a local vector by reference, so it is removed before the checks that
  // could leave the test early.
  client::data::SetLoadingFileReporter(nullptr);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.front(), "Data\\Interface\\absent.jpg");
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, u"LoadBitmap Failed: Data\\Interface\\absent.jpg");
}

}  // namespace
}  // namespace qx::assets
