// Print Screen in the login scene on a real OpenGL context: the frame writes
// the window as a JPEG under ScreenShot with the default name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "graphics/StbImage.h"
#include "graphics/ScreenshotNames.h"
#include "graphics/Screenshots.h"
#include "platform/ClientLogFile.h"
#include "scenes/SceneFrame.h"
#include "scenes/SceneState.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingSceneSteps.h"
#include "tests/support/TempGameFolder.h"
#include "ui/kit/KeyStates.h"

namespace qx::scenes {
namespace {

constexpr int kWidth = 160;
// Divisible by three, so the yellow band covers exactly rows 40 to 79.
constexpr int kHeight = 120;

// A fixed time makes the file name predictable; the test builds the expected name from the same
// value.
client::graphics::ScreenshotTime FixedTime() { return client::graphics::ScreenshotTime{7, 9, 21, 4}; }

TEST(SceneFrameScreenshot, PrintScreenInTheLoginSceneSavesTheDrawnFrame) {
  test::GLTestContext gl(kWidth, kHeight);
  // Fails rather than skips without a display, and does so before any shared state has been
  // changed.
  if (!gl.Ready()) GTEST_FAIL() << "no OpenGL display available";
  test::TempGameFolder folder;
  test::FakePlatformApp app(test::AppSlot::kRegister);
  ::ClientLogOpen(folder.PathOf("QxError.log").c_str());
  const unsigned savedWidth = client::WindowPixelWidth;
  const unsigned savedHeight = client::WindowPixelHeight;
  client::WindowPixelWidth = kWidth;
  client::WindowPixelHeight = kHeight;
  client::graphics::SetScreenshotTimeSource(FixedTime);
  client::graphics::SetScreenshotCounter(0);
  client::ResetInput();
  ui::GetKeyStateTable().fill(0);

  // The login scene draws a blue frame with a yellow band across its middle.
  test::RecordingSceneSteps steps;
  steps.onStep = [](const std::string& step) {
    if (step != "RenderLoginScene") return;
    // glClear respects the scissor box, so the test is switched off to paint the whole window and
    // on again for the band.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.1f, 0.2f, 0.8f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom, but the middle third is the same from either end.
    glScissor(0, kHeight / 3, kWidth, kHeight / 3);
    glClearColor(1.0f, 0.9f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  };
  CurrentSceneId = kSceneLogin;
  // A single press, with Shift up; the next tick must notice it, draw the scene and save the
  // picture.
  client::GetInputState().SetKey(0x2C, true);
  MainFrameTick();

  // The name uses the counter's value from before the save, 0; the save then moves it on to 1.
  const std::string expected = client::graphics::FormatScreenshotName(
      client::graphics::BuildScreenshotPath(nullptr), FixedTime(), 0);
  EXPECT_EQ(ScreenshotPath, expected);
  EXPECT_EQ(client::graphics::GetScreenshotCounter(), 1);
  std::ifstream file(expected, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  file.close();
  client::graphics::DecodedImage image;
  ASSERT_EQ(client::graphics::DecodeImage(bytes.data(), bytes.size(), 3, 4096, image), client::graphics::ImageDecodeResult::kOk)
      << expected;
  EXPECT_EQ(image.width, kWidth);
  EXPECT_EQ(image.height, kHeight);
  // Three bytes per pixel, row after row: the centre (80, 60) starts at (60 * 160 + 80) * 3 =
  // 29040.
  const auto pixel = [&](int x, int y) { return &image.pixels[(static_cast<size_t>(y) * kWidth + x) * 3]; };
  // JPEG does not keep exact colours, so the checks use wide limits: the band's red was drawn as
  // 255, the background's blue as 204 and its red as about 26.
  EXPECT_GT(pixel(kWidth / 2, kHeight / 2)[0], 200);  // the yellow band
  EXPECT_GT(pixel(kWidth / 2, 5)[2], 150);             // blue above it
  EXPECT_LT(pixel(kWidth / 2, 5)[0], 80);

  // A copy to look at, when asked for.
  if (const char* look = std::getenv("QX_SCENE_SHOT_COPY")) std::filesystem::copy_file(
      expected, look, std::filesystem::copy_options::overwrite_existing);
  // With an error code, remove reports a failure there instead of throwing, so the shared values
  // below are still restored.
  std::error_code error;
  std::filesystem::remove(expected, error);
  CurrentSceneId = kSceneNone;
  client::ResetInput();
  ui::GetKeyStateTable().fill(0);
  client::graphics::SetScreenshotTimeSource(nullptr);
  client::graphics::SetScreenshotCounter(0);
  client::WindowPixelWidth = savedWidth;
  client::WindowPixelHeight = savedHeight;
  ::ClientLogClose();
}

}  // namespace
}  // namespace qx::scenes
