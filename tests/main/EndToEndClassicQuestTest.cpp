// The classic quest window, end to end: in the demo world a press on the
// elder walks the hero up to talk; the server answers with the state of his
// quest, which the hero has begun, and the classic quest window shows his
// name, the quest "Os lobos do vale", his line and the wolves still to hunt
// in red, its complete button off.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_classic_quest_test {

class EndToEndClassicQuest : public qx::test::EndToEndRun {
 protected:
  EndToEndClassicQuest() : EndToEndRun("classic-quest-") {}
};

TEST_F(EndToEndClassicQuest, TheEldersTalkOpensTheClassicQuestWindowOnTheRunningHunt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--elder", "on", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  const std::string classic = "[QUEST] classic quest 0 (state 1)";
  ASSERT_TRUE(TalkToNpc(qx::demo::kQuestElder.key, classic)) << "his quest window never opened\n" << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the elder: his quest, the valley's wolves, is running")) << ServerLog();
  // The window stands in the rightmost 190 x 429 column: the sample's window
  // pictures, the rose body and the red frame, fill most of it.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const int columnX = windowX_ + static_cast<int>((ui.virtualWidth - 190.0f) * ui.scaleX);
  const int columnW = static_cast<int>(190 * ui.scaleX), columnH = static_cast<int>(429 * ui.scaleY);
  CaptureStep("7-classic-quest", [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture column = p.Region(columnX, windowY_, columnW, columnH);
    int framed = 0;
    for (size_t i = 0; i + 3 < column.rgba.size(); i += 4) {
      const int r = column.rgba[i], g = column.rgba[i + 1], b = column.rgba[i + 2];
      if ((std::abs(r - 133) < 12 && std::abs(g - 60) < 12 && std::abs(b - 87) < 12) ||
          (std::abs(r - 247) < 12 && std::abs(g - 60) < 12 && std::abs(b - 59) < 12))
        ++framed;
    }
    return framed > columnW * columnH / 2;
  });

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// A press held on the elder, a quarter second and then two seconds: the
// hero walks up (the first time) and talks once; the quest window opens once
// and is still open after the release, and the server heard one talk. The
// hold, with the camera following the hero, gives no more orders (a talk or
// walk again would close the window). Escape closes it.
TEST_F(EndToEndClassicQuest, APressHeldOnTheElderOpensHisWindowOnceAndLeavesItOpen) {
  using namespace std::chrono_literals;
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--elder", "on", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  const std::string classic = "[QUEST] classic quest 0 (state 1)";
  const std::string shown = "[UI] window 5 shown", hidden = "[UI] window 5 hidden";
  const std::string heard = "talk to the elder: ";
  int shot = 8;
  for (const auto hold : {250ms, 2000ms}) {
    SCOPED_TRACE(hold.count());
    // The hero stands still, the elder where the client last logged him.
    const auto settled = [&] {
      const std::string log = Log();
      const size_t arrived = log.rfind("[HERO] arrived at"), walk = log.rfind("[HERO] walk");
      const size_t still = log.rfind("[WORLD] hero on screen at");
      return walk == std::string::npos || (arrived != std::string::npos && still != std::string::npos && still > arrived);
    };
    const auto limit = std::chrono::steady_clock::now() + kStepLimit;
    while (!settled() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(20ms);
    qx::test::ScreenSpot elder;
    bool found = false;
    for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
      if (spot.key == qx::demo::kQuestElder.key) elder = spot, found = true;
    ASSERT_TRUE(found) << "the elder is not on the window\n" << Log();
    const size_t talks = Count(classic), opens = Count(shown), closes = Count(hidden);
    const size_t serverTalks = ServerLogCount(heard);
    // The pointer rests on him until the talk cursor shows, then the press is held.
    int aimY = elder.y;
    for (const int up : {0, 20, 35, 45}) {
      const size_t talkCursors = Count("[CURSOR] talk");
      driver_->MoveTo(windowX_ + elder.x, windowY_ + elder.y - up);
      driver_->WaitForNextFrames(3);
      if (Count("[CURSOR] talk") > talkCursors || LastLineWith("[CURSOR] ").find("[CURSOR] talk") == 0) {
        aimY = elder.y - up;
        break;
      }
    }
    driver_->PressLeftAt(windowX_ + elder.x, windowY_ + aimY);
    std::this_thread::sleep_for(hold);
    driver_->ReleaseLeft();
    ASSERT_TRUE(WaitForMore(classic, talks)) << "the held press never talked to the elder\n" << Log();
    ASSERT_TRUE(WaitForServerLog(heard)) << ServerLog();
    // The frames after the release, and the walk (if any) settled.
    driver_->WaitForNextFrames(10);
    while (!settled() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(20ms);
    EXPECT_EQ(Count(shown), opens + 1) << "the quest window opened more than once\n" << Log();
    EXPECT_EQ(Count(hidden), closes) << "the quest window closed under the held press\n" << Log();
    EXPECT_EQ(Count(classic), talks + 1);
    EXPECT_EQ(ServerLogCount(heard), serverTalks + 1) << ServerLog();
    ASSERT_NO_FATAL_FAILURE(CaptureStep(std::to_string(shot++) + "-held-on-elder"));
    // Escape closes the window it opened.
    driver_->PressKey(qx::test::XDisplayDriver::kEscape);
    ASSERT_TRUE(WaitForMore(hidden, closes)) << "Escape left the quest window open\n" << Log();
  }
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_classic_quest_test
