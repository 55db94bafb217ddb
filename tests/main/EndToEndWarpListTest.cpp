// The warp list, end to end: the road of EndToEndRun into the world, then M
// opens the warp list at the top left with the sample folder's places; a
// click on the valley's row sends the warp, the demo server moves the hero
// there (its teleport answer) and the list closes; then the chat line
// "/move Vale das Brumas" sends the same warp by its whole name.
#include <gtest/gtest.h>

#include <chrono>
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

}  // namespace end_to_end_warp_list_test
