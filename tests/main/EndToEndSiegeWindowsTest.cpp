// The castle siege's windows, end to end: the road of EndToEndRun into the
// valley, "/move" into the siege castle, where the demo server's battle is
// running and the hero, master of his guild, leads his side: the siege HUD
// (52) shows the commander's map, whose group, command and map clicks send
// an order the server sends back. Then a click on the siege guard opens his
// siege window (22) on its schedule, Escape closes it, and a click on the
// gate keeper opens his fee window (24); meanwhile the battle's timer counts
// down from the server's 1:30.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/SamplePlaces.h"

namespace end_to_end_siege_windows_test {

class EndToEndSiegeWindows : public qx::test::EndToEndRun {
 protected:
  EndToEndSiegeWindows() : EndToEndRun("siege-") {}
  // Waits until the client logs the hero settled on the cell after the
  // log's first `from` bytes.
  bool WaitSettledOn(int x, int y, size_t from) const {
    const std::string cell = ", cell " + std::to_string(x) + "," + std::to_string(y);
    const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
    do {
      const std::string log = Log();
      const size_t at = log.rfind("[WORLD] hero on screen at");
      if (at != std::string::npos && at >= from && LastLineWith("[WORLD] hero on screen at").find(cell) != std::string::npos)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
};

// The HUD's frame (the sample folder's dark violet panel) above its map window.
std::function<bool(const qx::test::ScreenPicture&)> SiegeHudFrameDrawn(int x, int y, int w, int h) {
  return [=](const qx::test::ScreenPicture& p) {
    double mean[3] = {};
    p.MeanColour(x, y, w, h, mean);
    return std::abs(mean[0] - 50.0) < 25.0 && std::abs(mean[1] - 45.0) < 25.0 && std::abs(mean[2] - 70.0) < 25.0;
  };
}

TEST_F(EndToEndSiegeWindows, TheCommandersMapOrdersAGroupAndTheGuardAndGateKeeperOpenTheirWindows) {
  const qx::test::SamplePlace& place = *qx::test::FindSamplePlace(11);
  ASSERT_EQ(place.world, qx::test::kSampleSiegeWorld);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const size_t from = Log().size();
  ASSERT_TRUE(SayInChat(std::string("/move ") + place.name)) << Log();
  ASSERT_TRUE(WaitForServerLog("moves the hero into world 30")) << ServerLog();
  ASSERT_TRUE(WaitForServerLog("siege battle running")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[SIEGE] siege map view commander", kStepLimit)) << Log();
  ASSERT_TRUE(WaitSettledOn(place.x, place.y, from)) << "the hero never stood on the arrival cell\n" << Log();

  // The HUD stands at the right bottom corner (154 x 162 from W - 154,
  // H - 246); its timer, which the client logs, clears the look-6 HUD's art
  // (180 s + 4 units high, s its panel ratio).
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  constexpr char kHudAt[] = "[SIEGE] siege HUD at ";
  const int artTop = static_cast<int>(ui.virtualHeight - 180.0f * ui.panelWidthRatio - 4.0f);
  int loggedX = 0, loggedY = 0, timerX = 0, timerY = 0;
  const auto readPlace = [&] {
    return std::sscanf(LastLineWith(kHudAt).c_str() + std::strlen(kHudAt), "%d,%d, its timer at %d,%d", &loggedX,
                       &loggedY, &timerX, &timerY) == 4;
  };
  ASSERT_TRUE(WaitForLog(kHudAt, kStepLimit)) << Log();
  ASSERT_TRUE(readPlace()) << Log();
  EXPECT_EQ(loggedX, static_cast<int>(ui.virtualWidth) - 154);
  EXPECT_EQ(loggedY, static_cast<int>(ui.virtualHeight) - 246);
  EXPECT_LE(timerY + 37, artTop) << "the timer meets the HUD's orbs";
  const float hudX = static_cast<float>(loggedX), hudY = static_cast<float>(loggedY);
  const auto at = [&](float x, float y, int& sx, int& sy) {
    sx = windowX_ + px(x);
    sy = windowY_ + py(y);
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep(
      "1-siege-hud", SiegeHudFrameDrawn(windowX_ + px(hudX + 28), windowY_ + py(hudY + 8), px(26), py(16))));

  // Group 1's button (26 x 22 at x, y + 5), its attack command beside it
  // (30 x 22 at x + 26), then a point of the map right of the commands.
  int x = 0, y = 0;
  at(hudX + 13, hudY + 5 + 11, x, y);
  ASSERT_TRUE(ClickUntilLogged(x, y, "[SIEGE] commander group 1 selected")) << Log();
  at(hudX + 26 + 15, hudY + 5 + 11, x, y);
  ASSERT_TRUE(ClickUntilLogged(x, y, "[SIEGE] commander command 0 for group 1")) << Log();
  at(hudX + 25 + 96, hudY + 28 + 64, x, y);
  ASSERT_TRUE(ClickUntilLogged(x, y, "[SIEGE] commander order: group 1 to")) << Log();
  ASSERT_TRUE(WaitForServerLog("siege group 1 ordered to")) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("2-siege-order"));

  // The siege guard's window on the right (190 wide from the top), closed by Escape.
  const float left = ui.virtualWidth - 190.0f;
  ASSERT_TRUE(TalkToNpc(qx::test::kSampleCastleGuardKey, "[CASTLE] guard window open, siege state 1"))
      << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("3-guard-window", WindowShownAt(px(left), 0, px(190), py(429))));
  // The guard's window moved the HUD left of it; its timer still clears the orbs.
  ASSERT_TRUE(WaitForLog(std::string(kHudAt) + std::to_string(static_cast<int>(left) - 154) + ",", kStepLimit))
      << "the HUD stayed under the guard's window\n" << Log();
  ASSERT_TRUE(readPlace()) << Log();
  EXPECT_LE(timerY + 37, artTop) << "the timer meets the HUD's orbs";
  // Its guild list tab (the third, 56 x 22 from x + 12 at y + 84) asks for
  // the declared guilds: the list holds every guild the server sent and
  // shows the hero's own, which the server registered.
  ASSERT_TRUE(WaitForServerLog("siege registration sent: Aurora registered")) << ServerLog();
  const char kListSent[] = "siege declared guilds sent: ";
  const char kListHeld[] = "[CASTLE] guard window's declared guilds: ";
  const size_t held = Count(kListHeld);
  ClickUntil(windowX_ + px(left + 12 + 2 * 57 + 28), windowY_ + py(84 + 11),
             [&] { return ServerLogCount(kListSent) > 0 && Count(kListHeld) > held; });
  ASSERT_GT(Count(kListHeld), held) << "the guild tab filled no list\n" << ServerLog() << Log();
  const std::string sentLine = ServerLog().substr(ServerLog().rfind(kListSent) + std::strlen(kListSent));
  const std::string sent = sentLine.substr(0, sentLine.find('\n'));
  size_t sentGuilds = 1;
  for (char c : sent) sentGuilds += c == ',' ? 1 : 0;
  EXPECT_NE(sent.find("Aurora "), std::string::npos) << sent;
  EXPECT_EQ(LastLineWith(kListHeld), std::string(kListHeld) + std::to_string(sentGuilds) + " held, shown: Aurora")
      << "the guard's list holds what the server sent and shows the hero's guild";
  ASSERT_NO_FATAL_FAILURE(CaptureStep("3-guard-guilds", WindowShownAt(px(left), py(111), px(190), py(260))));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                                "[CASTLE] guard window closed"))
      << Log();
  // The world where the window was, which the gate keeper's window is told from.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("4-guard-window-closed"));

  ASSERT_TRUE(TalkToNpc(qx::test::kSampleGateKeeperKey, "[CASTLE] gate keeper window open, state 1"))
      << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("5-gate-keeper-window", WindowShownAt(px(left), 0, px(190), py(429))));

  // The battle's clock runs: the server said 1:30, a minute of the client's
  // clock later the timer shows 1:29.
  EXPECT_EQ(Count("[SIEGE] battle time 1:30 from the server"), 1u) << Log();
  ASSERT_TRUE(WaitForLog("[SIEGE] battle time 1:29", kStepLimit)) << "the timer never counted down\n" << Log();
  // The frame that counted it is drawn after its line.
  driver_->WaitForNextFrames(2);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("6-siege-timer-counted"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_siege_windows_test
