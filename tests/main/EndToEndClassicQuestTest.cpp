// The classic quest window, end to end: in the demo world a press on the
// elder walks the hero up to talk; the server answers with the state of his
// quest, which the hero has begun, and the classic quest window shows his
// name, the quest "Os lobos do vale", his line and the wolves still to hunt
// in red, its complete button off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

}  // namespace end_to_end_classic_quest_test
