// The duel spectator's road, end to end: the demo server opens the duel
// keeper's room list a few seconds after the entry; its Watch button on the first room
// (Rival against Sparring) reaches the server, whose answer closes the list
// and gives the spectator buff: the spectator bar takes the main frame's
// place at the bottom with both duellists' life bars, and the spectator
// column shows the hero's name; the bar's stop button ends the watch and
// the main frame comes back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_duel_watch_test {

using namespace std::chrono_literals;

bool IsCaptionWhite(const uint8_t* rgba) { return rgba[0] > 215 && rgba[1] > 215 && rgba[2] > 215; }
// The blue of a Watch button's face.
bool IsButtonBlue(const uint8_t* rgba) { return rgba[2] > 100 && rgba[2] > rgba[0] + 40 && rgba[2] > rgba[1] + 20; }
// The life bar's red as the sample folder paints it.
bool IsLifeRed(const uint8_t* rgba) { return rgba[0] > 160 && rgba[1] < 80 && rgba[2] < 80; }

class EndToEndDuelWatch : public qx::test::EndToEndRun {
 protected:
  EndToEndDuelWatch() : EndToEndRun("duel-watch-") {
    // A quiet world: the road drives the duel keeper's room list itself,
    // which the entry step would close, and the friend question would come over it.
    quietWorld_ = true;
  }
};

TEST_F(EndToEndDuelWatch, TheRoomListWatchesRivalsFightFromTheSpectatorBar) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath(), "--duel-rooms", "on"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  const std::string opened = "[DUEL] room list open at";
  ASSERT_TRUE(WaitForLog(opened, kStepLimit)) << "the room list never opened\n" << Log();
  int x = 0, y = 0, w = 0, h = 0, bx = 0, by = 0;
  const std::string line = LastLineWith(opened);
  ASSERT_EQ(std::sscanf(line.c_str() + opened.size(), " %d,%d size %d,%d; first watch button at %d,%d", &x, &y, &w, &h,
                        &bx, &by),
            6)
      << line;
  // The heading "Escolha um duelo para assistir" under the title, above the first room (64 units down).
  const float unit = static_cast<float>(h) / 429.0f;
  const int headingTop = windowY_ + y + static_cast<int>(28 * unit), headingHeight = static_cast<int>(36 * unit);
  qx::test::ScreenPicture rooms;
  // The list is drawn once its first Watch button's face shows, with a heading (the quest tracker under its place
  // has white letters of its own there until then).
  const int buttonW = static_cast<int>(53 * unit), buttonH = static_cast<int>(23 * unit);
  const bool roomsShown = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        const int face = qx::test::CountPixels(
            p.Region(windowX_ + bx - buttonW / 2, windowY_ + by - buttonH / 2, buttonW, buttonH), IsButtonBlue);
        return face > buttonW * buttonH / 2 &&
               qx::test::CountPixels(p.Region(windowX_ + x, headingTop, w, headingHeight), IsCaptionWhite) > 40;
      },
      kStepLimit, rooms);
  rooms.WritePng(kCaptureFolder + "/duel-watch-7-rooms.png");
  ASSERT_TRUE(roomsShown) << "the room list never showed\n" << Log();
  // Its letters keep off the side borders (21 units each) by their padding.
  const int border = static_cast<int>(23 * unit);
  const int nearLeft =
      qx::test::CountPixels(rooms.Region(windowX_ + x, headingTop, border, headingHeight), IsCaptionWhite);
  const int nearRight =
      qx::test::CountPixels(rooms.Region(windowX_ + x + w - border, headingTop, border, headingHeight), IsCaptionWhite);
  EXPECT_EQ(nearLeft + nearRight, 0) << "the heading runs onto the list's borders (" << nearLeft << " and "
                                     << nearRight << " white pixels)";

  // The life bars' strips (7 high at H - 40): side 0's from ox + 60, side 1's from ox + 344, 236 long.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const int ox = (ui.virtualWidth - 640) / 2;
  const int barTop = windowY_ + static_cast<int>((ui.virtualHeight - 40) * ui.scaleY) + 1;
  const int barH = static_cast<int>(7 * ui.scaleY) - 2;
  const int barW = static_cast<int>(236 * ui.scaleX) - 2;
  const int leftX = windowX_ + static_cast<int>((ox + 60) * ui.scaleX) + 1;
  const int rightX = windowX_ + static_cast<int>((ox + 344) * ui.scaleX) + 1;
  const int strip = barW * barH;

  const bool asked =
      ClickUntil(windowX_ + bx, windowY_ + by, [&] { return ServerLogCount("watching duel channel 0") > 0; });
  ASSERT_TRUE(asked) << "the watch never reached the server\n" << ServerLog() << Log();

  qx::test::ScreenPicture watching;
  const bool barShown = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return qx::test::CountPixels(p.Region(leftX, barTop, barW, barH), IsLifeRed) > strip * 8 / 10 &&
               qx::test::CountPixels(p.Region(rightX, barTop, barW, barH), IsLifeRed) > strip * 8 / 10;
      },
      kStepLimit, watching);
  watching.WritePng(kCaptureFolder + "/duel-watch-8-bar.png");
  ASSERT_TRUE(barShown) << "the spectator bar's life bars never showed\n" << Log();

  // Sparring's life drops with the next round: side 1's bar eases down.
  qx::test::ScreenPicture dropped;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return qx::test::CountPixels(p.Region(rightX, barTop, barW, barH), IsLifeRed) < strip * 7 / 10;
      },
      kStepLimit, dropped))
      << "Sparring's life bar never went down\n" << Log();
  dropped.WritePng(kCaptureFolder + "/duel-watch-9-dropped.png");

  // The stop button (36 x 29 at ox + 604, H - 29) ends the watch and the buff.
  const int stopX = windowX_ + static_cast<int>((ox + 622) * ui.scaleX);
  const int stopY = windowY_ + static_cast<int>((ui.virtualHeight - 15) * ui.scaleY);
  const bool stopped = ClickUntil(stopX, stopY, [&] { return ServerLogCount("stopped watching duel channel 0") > 0; });
  ASSERT_TRUE(stopped) << "the stop never reached the server\n" << ServerLog() << Log();
  qx::test::ScreenPicture back;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return qx::test::CountPixels(p.Region(leftX, barTop, barW, barH), IsLifeRed) < strip / 2;
      },
      kStepLimit, back))
      << "the spectator bar stayed after the stop\n" << Log();
  back.WritePng(kCaptureFolder + "/duel-watch-10-back.png");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_duel_watch_test
