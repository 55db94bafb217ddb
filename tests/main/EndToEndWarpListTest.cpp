// The warp list, end to end: the road of EndToEndRun into the world, then M
// opens the warp list at the top left with the sample folder's places; a
// click on the valley's row sends the warp, the demo server moves the hero
// there (its teleport answer) and the list closes; then the chat line
// "/move Vale das Brumas" sends the same warp by its whole name.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/ClientWindowContext.h"
#include "tests/main/EndToEndRun.h"

namespace end_to_end_warp_list_test {

class EndToEndWarpList : public qx::test::EndToEndRun {
 protected:
  EndToEndWarpList() : EndToEndRun("warp-") {}
};

TEST_F(EndToEndWarpList, MOpensTheListAndARowClickWarpsTheHero) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  // The demo server's notice box greets the hero; Escape closes it.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  const qx::client::UiScaleResult ui = HudLookSixScale();
  // The list's first row: 38 units under the window's top at 19, 2 units in.
  const int rowX = static_cast<int>(40 * ui.scaleX), rowY = static_cast<int>((19 + 38 + 4) * ui.scaleY);
  const int boxX = static_cast<int>(4 * ui.scaleX), boxY = static_cast<int>(24 * ui.scaleY);
  const int boxW = static_cast<int>(150 * ui.scaleX), boxH = static_cast<int>(60 * ui.scaleY);
  bool open = false;
  for (int attempt = 0; attempt < 3 && !open; ++attempt) {
    driver_->PressKey('m');
    qx::test::ScreenPicture shown;
    open = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          return p.Region(windowX_ + boxX, windowY_ + boxY, boxW, boxH)
                     .ChangedShare(world.Region(windowX_ + boxX, windowY_ + boxY, boxW, boxH)) > 0.3;
        },
        std::chrono::seconds(15), shown);
    if (open) shown.WritePng(kCaptureFolder + "/warp-7-list-open.png");
  }
  ASSERT_TRUE(open) << "M never opened the warp list\n" << Log();

  driver_->Click(windowX_ + rowX, windowY_ + rowY);
  EXPECT_TRUE(WaitForLog("[WARP] warp 1 requested (Vale das Brumas)", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-warped"));

  ASSERT_TRUE(WaitForServerLog("warp 1 moves the hero to")) << ServerLog();
  ASSERT_TRUE(SayInChat("/move Vale das Brumas")) << Log();
  // The second warp to the valley is the typed one.
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (ServerLogCount("warp 1 moves the hero to") < 2 && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(ServerLogCount("warp 1 moves the hero to"), 2u) << ServerLog();
  EXPECT_EQ(ServerLog().find("chat from"), std::string::npos) << "the move line is no chat\n" << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-moved"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The arrows line's orange letters (the HUD's 255, 160, 0).
bool ArrowsLinePixel(const uint8_t* px) { return px[0] >= 200 && px[1] >= 110 && px[1] <= 200 && px[2] <= 70; }

// The bow hero's arrows line stands at the top left under the top bar, where
// the warp list opens: at both window sizes M opens the list with its title
// band under the line, and the line stays in sight above it.
class EndToEndWarpListOfTheBowHero : public qx::test::EndToEndRun, public ::testing::WithParamInterface<int> {
 protected:
  EndToEndWarpListOfTheBowHero() : EndToEndRun(GetParam() == 0 ? "warp-bow-1024-" : "warp-bow-800-") {
    // The sample's resolution list: 0 is 1024 x 768, 1 (the default) 800 x 600.
    prepareFolder_ = [resolution = GetParam()](qx::test::TempGameFolder& folder) {
      folder.WriteText("registry.ini", "[Config]\r\nResolution=dword:" + std::to_string(resolution) + "\r\n");
    };
  }
};

TEST_P(EndToEndWarpListOfTheBowHero, TheListOpensUnderTheArrowsLine) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAs(2, hero, world, {"--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);  // the notice box
  // The pointer off the top bar, whose menu button's tooltip stands where the line is.
  driver_->MoveTo(windowX_ + windowWidth_ / 2, windowY_ + windowHeight_ * 3 / 4);
  const qx::client::UiScaleResult ui = HudLookSixScale();
  // The line at (2, 26), 11 units high; the letters of "Flechas: n (bolsa: n)".
  const int lineX = windowX_ + static_cast<int>(2 * ui.scaleX), lineY = windowY_ + static_cast<int>(26 * ui.scaleY);
  const int lineW = static_cast<int>(120 * ui.scaleX), lineH = static_cast<int>(11 * ui.scaleY);
  const auto line = [&](const qx::test::ScreenPicture& p) { return p.Region(lineX, lineY, lineW, lineH); };
  qx::test::ScreenPicture before;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-arrows-line", [&](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(line(p), ArrowsLinePixel) > 20;
  }));
  before = last_;
  const int lettersBefore = qx::test::CountPixels(line(before), ArrowsLinePixel);
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('m'); }, "> Warp list opened; window on screen at")) << Log();
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("> Warp list opened; window on screen at").c_str(),
                        "> Warp list opened; window on screen at %d,%d, %d x %d", &x, &y, &w, &h),
            4)
      << Log();
  EXPECT_GE(y, lineY - windowY_ + lineH) << "the list's top over the arrows line\n" << Log();
  // The list on the screen: its dark back under the line.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-list", [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + x, windowY_ + y, w, h).ChangedShare(before.Region(windowX_ + x, windowY_ + y, w, h)) > 0.3;
  }));
  EXPECT_GE(qx::test::CountPixels(line(last_), ArrowsLinePixel) * 10, lettersBefore * 8)
      << "the warp list hides the arrows line (" << lettersBefore << " letter pixels before)";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

INSTANTIATE_TEST_SUITE_P(ByWindowSize, EndToEndWarpListOfTheBowHero, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& size) {
                           return std::string(size.param == 0 ? "At1024x768" : "At800x600");
                         });

}  // namespace end_to_end_warp_list_test
