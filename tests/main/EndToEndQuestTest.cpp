// The quest giver, end to end: in the demo world a press on Lia beside the
// smith walks the hero up to talk; her dialogue opens with her line, and her
// first answer asks for her tasks, which the server lists; choosing the quest
// opens the progress window on its story, whose next page shows the
// question; the first answer accepts it, and the quest book, opened from the
// character sheet's quest button, lists "A carta perdida" after the two quests
// the hero runs from the start, whose line shows
// its summary and, from the server's detail, the wolves to hunt and the rewards.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_quest_test {

using namespace std::chrono_literals;

class EndToEndQuest : public qx::test::EndToEndRun {
 protected:
  EndToEndQuest() : EndToEndRun("quest-") {
    // A quiet world: the road's presses go on Lia beside the smith, with
    // none of setup.sh's crowd and openings around; the javelin thrower
    // steps in (its cell keeps clear of her, so a press on her finds her).
    quietWorld_ = true;
  }

  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  // The point after the marker on the newest line holding the prefix.
  bool PointAfter(const std::string& prefix, const std::string& marker, int& x, int& y) const {
    const std::string log = Log();
    const size_t at = log.rfind(prefix);
    if (at == std::string::npos) return false;
    const size_t mark = log.find(marker, at);
    if (mark == std::string::npos) return false;
    return std::sscanf(log.c_str() + mark + marker.size(), "%d,%d", &x, &y) == 2;
  }
  // Clicks the window point until the client log holds the line once more.
  bool ClickUntil(int x, int y, const std::string& line) {
    const size_t before = Count(line);
    return RepeatUntil(
        [&] {
          driver_->MoveTo(windowX_ + x, windowY_ + y);
          driver_->Click(windowX_ + x, windowY_ + y);
        },
        [&] { return Count(line) > before; });
  }
};

TEST_F(EndToEndQuest, TalkingToTheQuestGiverAcceptsHerQuestWhichTheQuestBookLists) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--wander", "off", "--log-file", ServerLogPath(), "--javelins-after-ms", "1000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  // The javelin thrower stands on its cell before the presses on Lia.
  ASSERT_TRUE(WaitForServerLog("monster " + std::to_string(qx::demo::kJavelinThrower.key) + " steps in")) << ServerLog();
  driver_->WaitForNextFrames(10);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-thrower-and-lia"));
  const std::string struckTheThrower = "[HERO] attack on key " + std::to_string(qx::demo::kJavelinThrower.key);

  const std::string dialogue = "[QUEST] NPC 243 dialogue 0:";
  // She stands behind the chat log, whose presses are the interface's: the
  // press goes on her body above it.
  ASSERT_TRUE(TalkToNpc(qx::demo::kQuestGiver.key, dialogue, 0, hero.y - hero.upY)) << "her dialogue never opened\n"
                                                                                       << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the quest giver: her dialogue opens")) << ServerLog();
  EXPECT_EQ(Count(struckTheThrower), 0u) << "a press on Lia struck the javelin thrower\n" << Log();
  int x = 0, y = 0;
  ASSERT_TRUE(PointAfter(dialogue, "first answer at ", x, y)) << Log();
  // The dialogue stands in the rightmost 190 x 429 column.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  // The sample's window pictures: the rose body and the red frame fill most of it.
  const int columnX = windowX_ + px(ui.virtualWidth - 190.0f), columnW = px(190), columnH = py(429);
  const auto windowDrawn = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture column = p.Region(columnX, windowY_, columnW, columnH);
    int framed = 0;
    for (size_t i = 0; i + 3 < column.rgba.size(); i += 4) {
      const int r = column.rgba[i], g = column.rgba[i + 1], b = column.rgba[i + 2];
      if ((std::abs(r - 133) < 12 && std::abs(g - 60) < 12 && std::abs(b - 87) < 12) ||
          (std::abs(r - 247) < 12 && std::abs(g - 60) < 12 && std::abs(b - 59) < 12))
        ++framed;
    }
    return framed > columnW * columnH / 2;
  };
  CaptureStep("7-dialogue", windowDrawn);

  // Her first answer asks for her tasks; the server lists the quest.
  const std::string list = "[QUEST] NPC 243 dialogue 0 (quest list): 1 text pages, 2 answers";
  ASSERT_TRUE(ClickUntil(x, y, list)) << Log() << ServerLog();
  CaptureStep("8-quest-list");

  // The quest: its first step opens the progress window on its story.
  const std::string step = "[QUEST] step 00010001 in window 68: 1 story pages, 2 answers";
  ASSERT_TRUE(ClickUntil(x, y, step)) << Log() << ServerLog();
  EXPECT_TRUE(WaitForServerLog("quest choice: quest 1, its first step")) << ServerLog();
  int nextX = 0, nextY = 0, answerX = 0, answerY = 0;
  ASSERT_TRUE(PointAfter(step, "next page at ", nextX, nextY)) << Log();
  ASSERT_TRUE(PointAfter(step, "first answer at ", answerX, answerY)) << Log();
  CaptureStep("9-story");
  ASSERT_TRUE(ClickUntil(nextX, nextY, "[QUEST] step 00010001: its question shows")) << Log();
  CaptureStep("10-question");

  // Yes: one answer goes out and the accepted step comes back.
  ASSERT_TRUE(ClickUntil(answerX, answerY, "[QUEST] step 00010001: answer 1 sent")) << Log();
  ASSERT_TRUE(WaitForServerLog("quest answer 1: quest 1 accepted")) << ServerLog();
  // Her quest joins the two the hero runs from the start, in key order (hers is quest 1).
  ASSERT_TRUE(WaitForLog("[QUEST] quest book: 3 quests: 1.A carta perdida; 2.Caça no vale; 3.Os lobos do vale", kStepLimit))
      << Log();
  EXPECT_EQ(ServerLogCount("quest answer 1"), 1u) << ServerLog();
  CaptureStep("11-accepted");

  // Escape closes the progress window and the dialogue; C opens the sheet,
  // whose quest button (36 x 29 at x + 50, y + 392) opens the quest book.
  const size_t menus = Count("> Game menu shown");
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  // An Escape with no window left to close opens the game menu (the
  // dialogue may have gone with the accepted step): one more closes it.
  driver_->WaitForNextFrames(3);
  if (Count("> Game menu shown") > menus) driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  const std::string book = "[QUEST] quest book open with 3 quests";
  ASSERT_TRUE(OpenQuestBook(book)) << "the sheet's quest button opened no quest book\n" << Log();
  CaptureStep("12-quest-book");

  // A click on its line asks for its detail; the server's answer lists the
  // wolves to hunt and the rewards under the summary.
  int lineX = 0, lineY = 0;
  ASSERT_TRUE(PointAfter(book, "first line at ", lineX, lineY)) << Log();
  ASSERT_TRUE(ClickUntil(lineX, lineY, "[QUEST] quest book: detail of 00010002 shows")) << Log() << ServerLog();
  EXPECT_TRUE(WaitForServerLog("quest detail of quest 1: five wolves, two hunted")) << ServerLog();
  // The group headers' green-yellow (179, 230, 77) in the book's column.
  const auto detailDrawn = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture column = p.Region(columnX, windowY_, columnW, columnH);
    int header = 0;
    for (size_t i = 0; i + 3 < column.rgba.size(); i += 4)
      if (std::abs(column.rgba[i] - 179) < 20 && std::abs(column.rgba[i + 1] - 230) < 20 &&
          std::abs(column.rgba[i + 2] - 77) < 20)
        ++header;
    return header > 10;
  };
  CaptureStep("13-quest-detail", detailDrawn);

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_quest_test
