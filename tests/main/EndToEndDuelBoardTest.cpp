// The duel score window, end to end: the road of EndToEndRun into the world
// with Rival beside the entry cell, facing the hero; the chat line
// "/duelstart" challenges him, the demo server starts the duel and the
// score window shows at the lower right with both names; each round Rival
// loses changes the hero's score on it, and once the duel is won the result
// box shows and the window goes away.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_duel_board_test {

// The figure panel's gold frame as the sample folder paints it.
bool IsDuelPanelGold(const uint8_t* rgba) {
  return rgba[0] >= 125 && rgba[0] <= 175 && rgba[1] >= 95 && rgba[1] <= 135 && rgba[2] >= 30 && rgba[2] <= 70;
}

constexpr unsigned kRivalKey = 0x2001;

class EndToEndDuelBoard : public qx::test::EndToEndRun {
 protected:
  // A quiet world: the challenge goes to the figure under the pointer, and
  // in setup.sh's crowd a monster can stand where Rival is picked.
  EndToEndDuelBoard() : EndToEndRun("duel-") { quietWorld_ = true; }
};

TEST_F(EndToEndDuelBoard, TheChallengeShowsTheScoreWindowAndItsScoreRises) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--rival", "on"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  // The panel: 131 x 70 units at (width - 131, height - 121).
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const int left = windowX_ + static_cast<int>((ui.virtualWidth - 131) * ui.scaleX);
  const int top = windowY_ + static_cast<int>((ui.virtualHeight - 121) * ui.scaleY);
  const int width = static_cast<int>(131 * ui.scaleX), height = static_cast<int>(70 * ui.scaleY);
  const int frameShare = static_cast<int>(2 * (131 + 70) * 2 * ui.scaleX * ui.scaleY);
  ASSERT_LT(qx::test::CountPixels(world.Region(left, top, width, height), IsDuelPanelGold), frameShare / 4)
      << "the score window shows before any duel";

  // The cursor rests on Rival (100 units up his figure) while the line is typed.
  qx::test::ScreenSpot rival;
  for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
    if (spot.key == kRivalKey) rival = spot;
  ASSERT_EQ(rival.key, kRivalKey) << "Rival is not on the screen\n" << Log();
  driver_->MoveTo(windowX_ + rival.x, windowY_ + rival.y - (hero.y - hero.upY));
  ASSERT_TRUE(SayInChat("/duelstart")) << Log();
  ASSERT_TRUE(WaitForServerLog("duel with Rival started")) << ServerLog() << Log();
  // The line that follows the challenge is the challenge's: one answer, the duel's.
  EXPECT_TRUE(WaitForServerLog("duel start line of Halvard: answered by its request")) << ServerLog();
  EXPECT_EQ(ServerLogCount("no such command here"), 0u) << ServerLog();
  qx::test::ScreenPicture board;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return qx::test::CountPixels(p.Region(left, top, width, height), IsDuelPanelGold) > frameShare / 2;
      },
      kStepLimit, board))
      << "the score window never showed\n" << Log();
  board.WritePng(kCaptureFolder + "/duel-7-board.png");

  // The hero's score cell (side 0's row) changes with the first round.
  const int cellX = left + static_cast<int>(27 * ui.scaleX), cellY = top + static_cast<int>(29 * ui.scaleY);
  const int cellW = static_cast<int>(24 * ui.scaleX), cellH = static_cast<int>(20 * ui.scaleY);
  const qx::test::ScreenPicture firstCell = board.Region(cellX, cellY, cellW, cellH);
  qx::test::ScreenPicture scored;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return p.Region(cellX, cellY, cellW, cellH).ChangedShare(firstCell) > 0.05 &&
               qx::test::CountPixels(p.Region(left, top, width, height), IsDuelPanelGold) > frameShare / 2;
      },
      kStepLimit, scored))
      << "the hero's score never changed on the window\n" << ServerLog();
  scored.WritePng(kCaptureFolder + "/duel-8-scored.png");

  // The duel is won: the result box, then the window hides with the duel's end.
  ASSERT_TRUE(WaitForServerLog("duel won by")) << ServerLog();
  qx::test::ScreenPicture ended;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return qx::test::CountPixels(p.Region(left, top, width, height), IsDuelPanelGold) < frameShare / 4;
      },
      kStepLimit, ended))
      << "the score window stayed after the duel\n" << Log();
  ended.WritePng(kCaptureFolder + "/duel-9-ended.png");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_duel_board_test
