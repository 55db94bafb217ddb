// The quest system, end to end: after the world entry the demo server sends
// the hero's quest book, whose pinned quest "Caça no vale" the HUD's quest
// tracker shows, and the valley's monsters carry the quest marker; a click on
// the quest's row asks for the book, the server's list keeps that quest
// selected and asks for it, and its detail comes with its objectives and
// rewards.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tools/demo/DemoQuestBook.h"

namespace end_to_end_quest_system_test {

class EndToEndQuestSystem : public qx::test::EndToEndRun {
 protected:
  EndToEndQuestSystem() : EndToEndRun("questsystem-") {}
};

TEST_F(EndToEndQuestSystem, TheTrackedQuestsClickBringsItsDetailAndRewards) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  const std::string quest = std::to_string(qx::demo::kDemoPinnedQuest);
  const std::string rowMark = " quest " + quest + " at ";
  ASSERT_TRUE(WaitForLog("[HUD] quest tracker rows:", kStepLimit)) << Log();
  std::string rows = LastLineWith("[HUD] quest tracker rows:");
  ASSERT_NE(rows.find(rowMark), std::string::npos) << "the pinned quest is tracked\n" << rows;
  int x = 0, y = 0;
  ASSERT_EQ(std::sscanf(rows.c_str() + rows.find(rowMark) + rowMark.size(), "%d,%d", &x, &y), 2) << rows;
  CaptureStep("7-tracker");

  // The tracker's units are the HUD's virtual screen.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const int windowPointX = windowX_ + static_cast<int>(static_cast<float>(x) * ui.scaleX);
  const int windowPointY = windowY_ + static_cast<int>(static_cast<float>(y) * ui.scaleY);
  const std::string chosen = "[QUEST] quest " + quest + " chosen; asking for its quest book";
  driver_->MoveTo(windowPointX, windowPointY);
  ASSERT_TRUE(ClickUntilLogged(windowPointX, windowPointY, chosen)) << Log();
  EXPECT_TRUE(WaitForLog("[QUEST] detail of quest " + quest + ": 2 objectives, 2 rewards", kStepLimit))
      << Log() << ServerLog();
  CaptureStep("8-quest-detail");
  CloseClient();
}

}  // namespace end_to_end_quest_system_test
