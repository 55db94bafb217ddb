// The options window, end to end: the road of EndToEndRun into the world,
// Escape brings the game menu, its "Opções" opens the options window; on
// the "Extra" page the player unticks "Mostrar FPS", which the client writes
// to config.ini on the next frame, and Escape closes the window, which sends
// the game options once: the demo server keeps one option block. The
// panel's frame sheet is taken out of the folder, so the window falls back
// to its tabbed look.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/XDisplayDriver.h"

namespace end_to_end_options_test {

using namespace std::chrono_literals;
using qx::test::XDisplayDriver;

constexpr char kMenuShown[] = "> Game menu shown; options button on screen at ";
constexpr char kOptionsOpened[] = "> Options window opened; window on screen at ";

class EndToEndOptions : public qx::test::EndToEndRun {
 protected:
  EndToEndOptions() : EndToEndRun("options-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      std::filesystem::remove(folder.PathOf("Data/Interface/CVOpt/gm.OZT"));
    };
  }

  // Escape brings the game menu, whose line says where "Opções" is; its click
  // opens the options window, whose line gives its place and size on the screen.
  void OpenOptionsWindow(int& x, int& y, int& width, int& height) {
    ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); }, kMenuShown))
        << "Escape brought no game menu\n" << Log();
    int buttonX = 0, buttonY = 0;
    ASSERT_EQ(std::sscanf(LastLineWith(kMenuShown).c_str() + std::strlen(kMenuShown), "%d,%d", &buttonX, &buttonY),
              2);
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->Click(windowX_ + buttonX, windowY_ + buttonY); }, kOptionsOpened))
        << "\"Op\xC3\xA7\xC3\xB5" "es\" opened no options window\n" << Log();
    ASSERT_EQ(std::sscanf(LastLineWith(kOptionsOpened).c_str() + std::strlen(kOptionsOpened), "%d,%d, %d x %d", &x,
                          &y, &width, &height),
              4);
    ASSERT_GT(width, 0);
  }
};

TEST_F(EndToEndOptions, UntickingShowFpsWritesTheSwitchAndClosingSendsTheOptions) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  int x = 0, y = 0, width = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(OpenOptionsWindow(x, y, width, height));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-options"));
  const double scaleX = width / 384.0, scaleY = height / 306.0;
  const auto at = [&](int ux, int uy) {
    driver_->Click(windowX_ + x + static_cast<int>(ux * scaleX), windowY_ + y + static_cast<int>(uy * scaleY));
  };

  // The "Extra" tab, then its "Mostrar FPS" box.
  ASSERT_TRUE(RepeatUntilLogged([&] { at(46, 36 + 52 + 11); }, "> Options page 2 shown."))
      << "the \"Extra\" tab did not open its page\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-extra"));
  ASSERT_TRUE(RepeatUntilLogged([&] { at(102 + 184 + 20, 36 + 182 + 7); }, "> Option #x_fps set to 0."))
      << "the click left \"Mostrar FPS\" ticked\n" << Log();
  const auto end = std::chrono::steady_clock::now() + kStepLimit;
  while (CustomConfigText().find("ShowFps=0") == std::string::npos && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(20ms);
  EXPECT_NE(CustomConfigText().find("ShowFps=0"), std::string::npos) << CustomConfigText();
  // The box's mark goes: the check box shows its empty inside.
  const int markX = windowX_ + x + static_cast<int>((102 + 184 + 5) * scaleX);
  const int markY = windowY_ + y + static_cast<int>((36 + 182 + 7) * scaleY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-no-fps", [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture mark = p.Region(markX - 1, markY - 1, 3, 3);
    for (size_t i = 0; i + 3 < mark.rgba.size(); i += 4)
      if (mark.rgba[i] > 120) return false;
    return true;
  }));

  // Escape closes the window, which sends the options once.
  const size_t kept = KeptOptionBlocks();
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); }, "> Options window closed."))
      << "Escape left the options window open\n" << Log();
  const auto settle = std::chrono::steady_clock::now() + kStepLimit;
  while (KeptOptionBlocks() <= kept && std::chrono::steady_clock::now() < settle) std::this_thread::sleep_for(20ms);
  EXPECT_EQ(KeptOptionBlocks(), kept + 1) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// A resolution chosen on the "Vídeo" page: the client window takes the new
// size, and M then opens the warp list inside it, its texts in their boxes
// (the layout check fails the road otherwise); the captures show the chat,
// the HUD's texts and the names at the new size.
TEST_F(EndToEndOptions, AChosenResolutionSizesTheWindowAndTheWarpListStandsInsideIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  // The sample folder starts at 800 x 600; its list's second row is 1024 x 768.
  ASSERT_EQ(windowWidth_, 800);
  ASSERT_EQ(windowHeight_, 600);

  int x = 0, y = 0, width = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(OpenOptionsWindow(x, y, width, height));
  const double scaleX = width / 384.0, scaleY = height / 306.0;
  const auto screenX = [&](int ux) { return windowX_ + x + static_cast<int>(ux * scaleX); };
  const auto screenY = [&](int uy) { return windowY_ + y + static_cast<int>(uy * scaleY); };
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->Click(screenX(46), screenY(36 + 26 + 11)); }, "> Options page 1 shown."))
      << "the \"V\xC3\xAD" "deo\" tab did not open its page\n" << Log();

  // The resolution list (4, 34 on the page, 15 high) drops its rows below it.
  const int listX = 102 + 4, listY = 36 + 34, rowsY = listY + 15;
  const auto rowsArea = [&](const qx::test::ScreenPicture& p) {
    return p.Region(screenX(listX), screenY(rowsY), static_cast<int>(100 * scaleX), static_cast<int>(40 * scaleY));
  };
  const qx::test::ScreenPicture closed = driver_->Capture();
  bool dropped = false;
  for (int attempt = 0; attempt < 3 && !dropped; ++attempt) {
    driver_->Click(screenX(listX + 5), screenY(listY + 7));
    qx::test::ScreenPicture shown;
    dropped = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return rowsArea(p).ChangedShare(rowsArea(closed)) > 0.2; }, 5s, shown);
  }
  ASSERT_TRUE(dropped) << "the resolution list did not open\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-resolution-list"));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->Click(screenX(listX + 5), screenY(rowsY + 14 + 7)); }, "> Resolution 0."))
      << "the list's second row chose no resolution\n" << Log();

  // The client window takes the new size (the window is centred again).
  const auto sized = std::chrono::steady_clock::now() + kStepLimit;
  while ((windowWidth_ != 1024 || windowHeight_ != 768) && std::chrono::steady_clock::now() < sized) {
    std::this_thread::sleep_for(20ms);
    driver_->LargestWindow(windowX_, windowY_, windowWidth_, windowHeight_);
  }
  ASSERT_EQ(windowWidth_, 1024);
  ASSERT_EQ(windowHeight_, 768);
  // The first frame at the new size draws the world right of where the 800-wide one ended.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-at-1024", [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture right = p.Region(windowX_ + 850, windowY_ + 300, 120, 100);
    for (size_t i = 0; i + 3 < right.rgba.size(); i += 4)
      if (right.rgba[i] + right.rgba[i + 1] + right.rgba[i + 2] > 90) return true;
    return false;
  }));
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); }, "> Options window closed."))
      << "Escape left the options window open\n" << Log();

  constexpr char kWarpsOpened[] = "> Warp list opened; window on screen at ";
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey('m'); }, kWarpsOpened))
      << "M opened no warp list\n" << Log();
  int wx = 0, wy = 0, ww = 0, wh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith(kWarpsOpened).c_str() + std::strlen(kWarpsOpened), "%d,%d, %d x %d", &wx, &wy,
                        &ww, &wh),
            4);
  EXPECT_GE(wx, 0);
  EXPECT_GE(wy, 0);
  EXPECT_GT(ww, 0);
  EXPECT_LE(wx + ww, windowWidth_) << "the warp list reaches out of the window's right side";
  EXPECT_LE(wy + wh, windowHeight_) << "the warp list reaches below the window";
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-warp-list-at-1024"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_options_test
