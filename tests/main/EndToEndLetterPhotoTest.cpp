// A letter being written in front of a letter read: the road of
// EndToEndRun into the world with Brisa's letter; the friend window opens
// with a friend request, its letters tab shows her letter ("Ler"), and
// "Carta" opens a write window over it, dragged by its title bar over the
// read letter's photo. What the write window shows there is the same with
// the read letter behind it and after its Fechar closed it: the photo, a
// model drawn in its window's turn, stays behind the window in front.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_letter_photo_test {

class EndToEndLetterPhoto : public qx::test::EndToEndRun {
 protected:
  EndToEndLetterPhoto() : EndToEndRun("letter-photo-") {
    // A quiet world: the road times the entry's greeting and friend question
    // itself, and setup.sh's openings would come between its steps.
    quietWorld_ = true;
  }
};

TEST_F(EndToEndLetterPhoto, AWriteWindowInFrontHidesTheReadLettersPhoto) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--greet-after-ms", "3000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("[FRIEND] friend window open at", kStepLimit)) << Log();
  int fx = 0, fy = 0, fw = 0, fh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend window open at").c_str(),
                        "[FRIEND] friend window open at %d,%d size %d,%d", &fx, &fy, &fw, &fh),
            4);
  // The question answers as its Cancel; the friend window stays.
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "closed by Escape")) << Log();
  ASSERT_TRUE(WaitForServerLog("Brisa greets Halvard")) << ServerLog();

  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](int units) { return static_cast<int>(static_cast<float>(units) * ui.scaleX); };
  const auto py = [&](int units) { return static_cast<int>(static_cast<float>(units) * ui.scaleY); };
  const auto at = [&](int ux, int uy) { return std::pair<int, int>(windowX_ + px(ux), windowY_ + py(uy)); };
  const int tabBottom = fy + 42 + (fh - 26 - 19);
  const auto lettersTab = at(fx + 1 + 80 + 40, fy + 21 + 2 + 9), firstRow = at(fx + 1 + 25 + 30, fy + 42 + 17 + 6);
  const auto writeButton = at(fx + 1 + 2 + 25, tabBottom - 10), readButton = at(fx + 1 + 53 + 25, tabBottom - 10);
  ASSERT_TRUE(ClicksUntilLogged({lettersTab, firstRow, readButton}, "[FRIEND] letter 1 shown at")) << Log();
  int lx = 0, ly = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] letter 1 shown at").c_str(), "[FRIEND] letter 1 shown at %d,%d", &lx, &ly), 2);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("1-letter-read", WindowShownAt(px(lx), py(ly), px(520), py(260))));

  ASSERT_TRUE(ClickUntilLogged(writeButton.first, writeButton.second, "[FRIEND] letter write window at")) << Log();
  int wx = 0, wy = 0, ww = 0, wh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] letter write window at").c_str(), "[FRIEND] letter write window at %d,%d size %d,%d",
                        &wx, &wy, &ww, &wh),
            4);
  // Dragged by its title bar: its left part over the read letter's photo
  // (the letter's right 119 units), its own photo right of the letter, and
  // the letter's Fechar (250..306 units from its left) still free.
  const int nx = lx + 300, ny = ly + 40;
  ASSERT_LE(nx + ww, static_cast<int>(800.0f / ui.scaleX)) << "the write window stays on the screen where it is dragged";
  const auto grip = at(wx + 60, wy + 8), drop = at(nx + 60, ny + 8);
  driver_->PressLeftAt(grip.first, grip.second);
  driver_->WaitForNextFrames(2);
  for (int step = 1; step <= 4; ++step) {
    driver_->MoveTo(grip.first + (drop.first - grip.first) * step / 4, grip.second + (drop.second - grip.second) * step / 4);
    driver_->WaitForNextFrames(2);
  }
  driver_->ReleaseLeft();
  driver_->WaitForNextFrames(6);
  // The part of the write window over the letter, under its title bar and
  // left of its own photo (whose model moves on its own).
  const int left = windowX_ + px(nx), top = windowY_ + py(ny + 24);
  const int width = px(lx + 520 - nx), height = py(ly + 260 - ny - 24);
  driver_->MoveTo(windowX_ + px(fx + 20), windowY_ + py(fy + fh - 4));
  qx::test::ScreenPicture infront;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("2-letter-write-over-the-photo", [&](const qx::test::ScreenPicture& p) {
    infront = p;
    return true;
  }));

  // Fechar closes the letter behind; the write window stays where it is.
  const auto close = at(lx + 1 + 250 + 12, ly + 21 + (260 - 26) - 16 + 7);
  ASSERT_TRUE(ClickUntilLogged(close.first, close.second, "[FRIEND] letter 1 closed by Fechar")) << Log();
  driver_->MoveTo(windowX_ + px(fx + 20), windowY_ + py(fy + fh - 4));
  driver_->WaitForNextFrames(6);
  qx::test::ScreenPicture alone;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("3-letter-write-alone", [&](const qx::test::ScreenPicture& p) {
    alone = p;
    return true;
  }));
  const double changed = infront.Region(left, top, width, height).ChangedShare(alone.Region(left, top, width, height), 24);
  EXPECT_LT(changed, 0.02) << "the read letter's photo shows through the write window in front of it ("
                           << static_cast<int>(changed * 100) << "% of its pixels there differ)";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_letter_photo_test
