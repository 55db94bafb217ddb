/*
 * Takes real screenshots from an OpenGL test context and checks their names, the decoded JPEG and
 * the running counter, then drives the icon dump mode through the same SaveScreen entry point.
 * Window size, time source and counter are global, so the fixture sets them before each shot test
 * and resets them afterwards. The icon dump test uses neither fixture nor context, since its model
 * reader refuses each item.
 */
#include "graphics/Screenshots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/DataFileHelpers.h"
#include "graphics/StbImage.h"
#include "graphics/ScreenshotNames.h"
#include "platform/ClientLogFile.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 60;

ScreenshotTime FixedTime() { return ScreenshotTime{3, 3, 14, 5}; }

// Binary mode keeps the JPEG bytes free of line-end translation; a file that cannot be opened
// gives an empty vector.
std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class ScreenshotsTest : public ::testing::Test {
 protected:
  ScreenshotsTest() {
    savedWidth_ = WindowPixelWidth;
    savedHeight_ = WindowPixelHeight;
    WindowPixelWidth = kWidth;
    WindowPixelHeight = kHeight;
    SetScreenshotTimeSource(FixedTime);
    SetScreenshotCounter(0);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  // The log is closed here because folder_, which holds the log file, is destroyed only after this
  // body has run. Removing with an error code keeps a vanished file from throwing out of the
  // destructor.
  ~ScreenshotsTest() override {
    ClientLogClose();
    SetScreenshotTimeSource(nullptr);
    SetScreenshotCounter(0);
    WindowPixelWidth = savedWidth_;
    WindowPixelHeight = savedHeight_;
    std::error_code error;
    for (const std::string& path : written_) std::filesystem::remove(path, error);
  }

  test::TempGameFolder folder_;
  // Shots land under the module folder rather than in folder_, so each test must record its paths
  // here to have them deleted.
  std::vector<std::string> written_;

 private:
  unsigned savedWidth_ = 0;
  unsigned savedHeight_ = 0;
};

TEST_F(ScreenshotsTest, ShotAtAFixedTimeIsNamedByItAndDecodesToTheWindowSize) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);

  std::string path;
  ASSERT_TRUE(TakeScreenshot(nullptr, &path));
  written_.push_back(path);
  EXPECT_EQ(path, ModulePathJoin("ScreenShot\\Screen(03_03-14_05)-0000.jpg"));
  EXPECT_EQ(GetScreenshotCounter(), 1);

  const std::vector<uint8_t> bytes = ReadAll(path);
  DecodedImage image;
  ASSERT_EQ(DecodeImage(bytes.data(), bytes.size(), 3, 4096, image), ImageDecodeResult::kOk);
  EXPECT_EQ(image.width, kWidth);
  EXPECT_EQ(image.height, kHeight);
  // A green frame stays green through the JPEG encoder.
  const size_t middle = (static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 3;
  // The middle pixel starts at (30 * 80 + 40) * 3 = 7320, with red there and green at 7321. The
  // bounds are loose because JPEG is lossy.
  EXPECT_LT(image.pixels[middle], 40);
  EXPECT_GT(image.pixels[middle + 1], 200);

  // The counter is already 1, yet the name says 0003, because the single conversion takes the
  // month.
  ASSERT_TRUE(TakeScreenshot("Custom-%04d.jpg", &path));
  written_.push_back(path);
  EXPECT_EQ(path, ModulePathJoin("ScreenShot\\Custom-0003.jpg"));
}

TEST_F(ScreenshotsTest, CounterWrapsAfter9999) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  SetScreenshotCounter(9999);
  std::string path;
  ASSERT_TRUE(TakeScreenshot(nullptr, &path));
  written_.push_back(path);
  EXPECT_EQ(path, ModulePathJoin("ScreenShot\\Screen(03_03-14_05)-9999.jpg"));
  // The next number is 0 and not 10000, which would no longer fit the four digits of the default
  // name.
  EXPECT_EQ(GetScreenshotCounter(), 0);
}

TEST_F(ScreenshotsTest, UnwritableFileFailsWithALogLineAndKeepsTheCounter) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  SetScreenshotCounter(5);
  // The parent folders are never created, so the file cannot be opened; the number 5 stays free
  // for the next shot.
  EXPECT_FALSE(SaveScreen(folder_.PathOf("missing/folder/shot.jpg")));
  EXPECT_EQ(GetScreenshotCounter(), 5);
}

// The reader lambda captures nothing and counts through this global, which the test resets first
// so that repeated runs start from zero.
int g_modelsAsked = 0;

TEST(IconDump, ItemsWithoutModelsWriteNothingButAdvanceAndTheModeEndsAfterTheLast) {
  g_modelsAsked = 0;
  SetIconModelReader([](int) {
    ++g_modelsAsked;
    return false;
  });
  SetIconDumpMode(true);
  EXPECT_FALSE(SaveScreen("unused.jpg"));
  EXPECT_EQ(GetIconDumpCounter(), 1);
  // One call was made above, so these 8191 bring the total to 8192, covering items 0 to 8191.
  for (int i = 1; i < 8192; ++i) SaveScreen("unused.jpg");
  EXPECT_EQ(GetIconDumpCounter(), 8192);
  EXPECT_TRUE(IsIconDumpMode());
  // With the counter at 8192 this call has no item left: it asks for no model, ends the mode and
  // resets the counter.
  EXPECT_FALSE(SaveScreen("unused.jpg"));
  EXPECT_FALSE(IsIconDumpMode()) << "after item 8191 the mode switches itself off";
  EXPECT_EQ(GetIconDumpCounter(), 0);
  EXPECT_EQ(g_modelsAsked, 8192);
  SetIconModelReader(nullptr);
}

}  // namespace
}  // namespace qx::client::graphics
