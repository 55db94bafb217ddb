// The blood castle's entry, end to end: in a demo world whose monsters stay
// on their cells, a press on the event gatekeeper walks the hero up to talk;
// the server's brackets, ticket and NPC window open the entry window (20)
// with the hero's bracket lit; a click on it sends the entry with the ticket,
// the server moves the hero into the castle, and there the castle's clock
// panel shows and its seconds run down. A quick click on the gatekeeper
// standing at the window's left edge, partly outside the view, talks to him
// as it does anywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoEventGatekeeper.h"

namespace end_to_end_event_entry_test {

using namespace std::chrono_literals;

bool IsCaptionWhite(const uint8_t* rgba) { return rgba[0] > 215 && rgba[1] > 215 && rgba[2] > 215; }

class EndToEndEventEntry : public qx::test::EndToEndRun {
 protected:
  EndToEndEventEntry() : EndToEndRun("event-entry-") {}
};

TEST_F(EndToEndEventEntry, TheGatekeepersWindowLetsTheHeroIntoTheCastleWhoseClockRuns) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  const std::string opened = "[EVENT] entry window 20 open at";
  ASSERT_TRUE(TalkToNpc(qx::demo::kEventGatekeeper.key, opened)) << "the entry window never opened\n" << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the event gatekeeper: the blood castle's entry window opens")) << ServerLog();
  const std::string line = LastLineWith(opened);
  int x = 0, y = 0, w = 0, h = 0, bracket = -2, bx = 0, by = 0;
  ASSERT_EQ(std::sscanf(line.c_str() + opened.size(), " %d,%d size %d,%d; hero bracket %d at %d,%d", &x, &y, &w, &h,
                        &bracket, &bx, &by),
            7)
      << line;
  ASSERT_EQ(bracket, 0) << "the hero's levels fall in the server's only bracket\n" << Log();

  // The window stands over the world, and the hero's button carries its white caption.
  const int buttonW = w * 180 / 190, buttonH = h * 29 / 429;
  qx::test::ScreenPicture entry;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(windowX_ + x, windowY_ + y, w, h).ChangedShare(world.Region(windowX_ + x, windowY_ + y, w, h)) >
                   0.5 &&
               qx::test::CountPixels(p.Region(windowX_ + bx - buttonW / 2, windowY_ + by - buttonH / 2, buttonW, buttonH),
                                     IsCaptionWhite) > 10;
      },
      kStepLimit, entry))
      << "the entry window or its lit bracket never showed\n" << Log();
  entry.WritePng(kCaptureFolder + "/event-entry-7-window.png");

  // The click on the lit bracket sends the entry with the ticket.
  const bool sent = ClickUntil(windowX_ + bx, windowY_ + by, [&] {
    return ServerLogCount("entry to the blood castle level 1 with the item of cell") > 0;
  });
  ASSERT_TRUE(sent) << "the entry never reached the server\n" << ServerLog() << Log();

  // In the castle the clock panel shows, and its seconds change.
  const std::string panel = "[EVENT] blood castle panel at";
  ASSERT_TRUE(WaitForLog(panel, kStepLimit)) << "the castle's clock never showed\n" << Log();
  int px = 0, py = 0, pw = 0, ph = 0;
  ASSERT_EQ(std::sscanf(LastLineWith(panel).c_str() + panel.size(), " %d,%d size %d,%d", &px, &py, &pw, &ph), 4)
      << LastLineWith(panel);
  qx::test::ScreenPicture first;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return p.Region(windowX_ + px, windowY_ + py, pw, ph).NonBackgroundShare() > 0.05; },
      kStepLimit, first));
  first.WritePng(kCaptureFolder + "/event-entry-8-castle.png");
  // Five of the server's seconds later the clock shows them gone.
  ASSERT_TRUE(WaitForServerLog("the blood castle's clock at 595 s")) << ServerLog();
  const qx::test::ScreenPicture firstPanel = first.Region(windowX_ + px, windowY_ + py, pw, ph);
  qx::test::ScreenPicture later;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(windowX_ + px, windowY_ + py, pw, ph).ChangedShare(firstPanel) > 0.01;
      },
      kStepLimit, later))
      << "the castle's clock never ran\n" << ServerLog();
  later.WritePng(kCaptureFolder + "/event-entry-9-counting.png");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The gatekeeper at the window's left edge, as a player meets him: the hero
// walks three cells on, so the gatekeeper's figure stands some 40 pixels
// from the edge, and one quick click on the middle of his figure walks the
// hero up to him and opens his window, as it does anywhere in the view.
TEST_F(EndToEndEventEntry, AQuickClickOnTheGatekeeperAtTheWindowsLeftEdgeTalksToHim) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  const auto gatekeeper = [this](qx::test::ScreenSpot& out) {
    for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
      if (spot.key == qx::demo::kEventGatekeeper.key) {
        out = spot;
        return true;
      }
    return false;
  };
  qx::test::ScreenSpot spot;
  ASSERT_TRUE(gatekeeper(spot)) << Log();

  // The ground that far the other way clicked: the view follows the hero
  // and brings the gatekeeper to the left edge.
  const std::string settled = "[WORLD] hero on screen at";
  const size_t arrivals = Count("[HERO] arrived at");
  // Bare ground there: along the same way, off every figure standing on it
  // (a figure's box: 70 pixels either side of its feet, 130 up).
  const std::vector<qx::test::ScreenSpot> standing = qx::test::CharactersOnScreen(Log());
  int groundX = 0, groundY = 0;
  const auto bare = [&] {
    return std::none_of(standing.begin(), standing.end(), [&](const qx::test::ScreenSpot& other) {
      return std::abs(other.x - groundX) < 70 && groundY > other.y - 130 && groundY < other.y + 10;
    });
  };
  bool found = false;
  for (const int lift : {0, -30, 30, -60, 60})
    for (const float reach : {1.0f, 0.85f, 1.15f}) {
      if (found) break;
      groundX = hero.x + static_cast<int>(static_cast<float>(spot.x - 40) * reach);
      groundY = hero.y - static_cast<int>(static_cast<float>(130 - spot.y) * reach) + lift;
      found = bare();
    }
  ASSERT_TRUE(found) << "no bare ground that way";
  driver_->ClickInOneFrame(windowX_ + groundX, windowY_ + groundY);
  ASSERT_TRUE(WaitForMore("[HERO] arrived at", arrivals)) << Log();
  // Where everyone stands once the hero has settled there.
  const size_t settlesAtArrival = Count(settled);
  ASSERT_TRUE(WaitForMore(settled, settlesAtArrival)) << Log();
  ASSERT_TRUE(gatekeeper(spot)) << Log();
  ASSERT_LT(spot.x, 90) << "the gatekeeper's feet at " << spot.x << "," << spot.y << " after a click at " << groundX
                        << "," << groundY << "\n" << LastLineWith(settled) << [&] {
                             std::string all;
                             for (const qx::test::ScreenSpot& other : standing)
                               all += " " + std::to_string(other.key) + "@" + std::to_string(other.x) + "," + std::to_string(other.y);
                             return all;
                           }();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-gatekeeper-at-the-edge"));

  // One quick click on his figure's middle, some 50 pixels above his feet.
  const std::string opened = "[EVENT] entry window 20 open at";
  const int x = windowX_ + spot.x, y = windowY_ + spot.y - 50;
  driver_->MoveTo(x, y);
  driver_->WaitForNextFrames(3);
  const size_t logBefore = Log().size();
  driver_->ClickInOneFrame(x, y);
  ASSERT_TRUE(WaitForLog(opened, kStepLimit)) << "the click on the gatekeeper opened no window\n" << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the event gatekeeper: the blood castle's entry window opens")) << ServerLog();
  // Every walk since the click went up to him.
  const std::string since = Log().substr(logBefore);
  const std::string walkUp = "[HERO] walk up to key " + std::to_string(qx::demo::kEventGatekeeper.key);
  for (size_t at = since.find("[HERO] walk"); at != std::string::npos; at = since.find("[HERO] walk", at + 1))
    EXPECT_EQ(since.compare(at, walkUp.size(), walkUp), 0) << since.substr(at, since.find('\n', at) - at);
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_event_entry_test
