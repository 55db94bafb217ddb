// The quest system, end to end: after the world entry the demo server sends
// the hero's quest book, whose pinned quest "Caça no vale" the HUD's quest
// tracker shows, and the valley's monsters carry the quest marker; a click on
// the quest's row asks for the book, the server's list keeps that quest
// selected, opens the quest window and asks for the quest, whose detail the
// window shows with its objectives and rewards; Escape closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tools/demo/DemoQuestBook.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_quest_system_test {

class EndToEndQuestSystem : public qx::test::EndToEndRun {
 protected:
  EndToEndQuestSystem() : EndToEndRun("questsystem-") {}

  // The quest window's detail title is drawn in green over its pane: once
  // the screen shows it there, the window is on the quest with its detail.
  std::function<bool(const qx::test::ScreenPicture&)> QuestTitleShown() {
    const std::string opens = LastLineWith("[QUEST] quest window opens at ");
    int left = 0, top = 0;
    EXPECT_EQ(std::sscanf(opens.c_str(), "[QUEST] quest window opens at %d,%d", &left, &top), 2) << opens;
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const int x0 = windowX_ + static_cast<int>(static_cast<float>(left + 302) * ui.scaleX);
    const int y0 = windowY_ + static_cast<int>(static_cast<float>(top + 59) * ui.scaleY);
    const int w = static_cast<int>(355 * ui.scaleX), h = static_cast<int>(22 * ui.scaleY);
    return [x0, y0, w, h](const qx::test::ScreenPicture& picture) {
      return CountPixels(picture, x0, y0, w, h, [](const uint8_t* p) {
               return p[1] > 150 && p[1] > p[0] + 60 && p[1] > p[2] + 40;
             }) > 20;
    };
  }
  // The NPC quest dialog's dark box in the middle of the window's top half.
  std::function<bool(const qx::test::ScreenPicture&)> NpcDialogShown() const {
    const int x0 = windowX_ + windowWidth_ * 37 / 100, y0 = windowY_ + windowHeight_ * 23 / 100;
    const int w = windowWidth_ * 26 / 100, h = 20;
    return [x0, y0, w, h](const qx::test::ScreenPicture& picture) {
      return CountPixels(picture, x0, y0, w, h, [](const uint8_t* p) {
               return std::abs(p[0] - 28) < 16 && std::abs(p[1] - 24) < 16 && std::abs(p[2] - 18) < 16;
             }) > w * h / 3;
    };
  }
  static int CountPixels(const qx::test::ScreenPicture& picture, int x0, int y0, int w, int h,
                         bool (*match)(const uint8_t*)) {
    int found = 0;
    for (int y = std::max(0, y0); y < y0 + h && y < picture.height; ++y)
      for (int x = std::max(0, x0); x < x0 + w && x < picture.width; ++x)
        if (match(&picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4]))
          ++found;
    return found;
  }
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
  ASSERT_TRUE(WaitForLog("[QUEST] quest window 127 opened on quest " + quest, kStepLimit)) << Log() << ServerLog();
  EXPECT_TRUE(WaitForLog("[QUEST] detail of quest " + quest + ": 2 objectives, 2 rewards", kStepLimit))
      << Log() << ServerLog();
  ASSERT_TRUE(WaitForLog("[QUEST] quest window shows quest " + quest + " in ", kStepLimit)) << Log();

  CaptureStep("8-quest-window", QuestTitleShown());

  // Escape closes the window it opened.
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                                "[QUEST] quest window closed"))
      << Log();
  CloseClient();
}

// The names between quotes after each mark past the line's first ": ", in order.
std::vector<std::string> QuotedAfter(const std::string& line, const std::string& mark) {
  std::vector<std::string> names;
  const size_t from = line.find(": ");
  for (size_t at = line.find(mark, from == std::string::npos ? 0 : from); at != std::string::npos; at = line.find(mark, at + 1)) {
    const size_t open = line.find('"', at), close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos) break;
    names.push_back(line.substr(open + 1, close - open - 1));
  }
  return names;
}

// The quest book of the character sheet (its quest button) lists, as its
// running quests, the quests the HUD's tracker shows running.
TEST_F(EndToEndQuestSystem, TheSheetsQuestBookListsTheQuestsTheTrackerShowsRunning) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  // Both running quests are tracked once the classic quest's state is in.
  ASSERT_TRUE(WaitForLog("[HUD] quest tracker rows:", kStepLimit)) << Log();
  std::vector<std::string> tracked;
  for (int wait = 0; wait < 2 && tracked.size() < 2; ++wait) {
    tracked = QuotedAfter(LastLineWith("[HUD] quest tracker rows:"), " quest ");
    if (tracked.size() < 2) WaitForMore("[HUD] quest tracker rows:", Count("[HUD] quest tracker rows:"));
  }
  ASSERT_EQ(tracked.size(), 2u) << LastLineWith("[HUD] quest tracker rows:");

  const std::string book = "[QUEST] quest book open with ";
  ASSERT_TRUE(OpenQuestBook(book)) << "the sheet's quest button opened no quest book\n" << Log();
  CaptureStep("9-quest-book");

  // The book's lines ("1.name; 2.name") are the tracker's running quests.
  const std::string listed = LastLineWith("[QUEST] quest book: ");
  std::vector<std::string> lines;
  for (size_t at = listed.find(": ", 20); at != std::string::npos; at = listed.find("; ", at + 2)) {
    const size_t dot = listed.find('.', at), end = listed.find("; ", at + 2);
    if (dot == std::string::npos) break;
    lines.push_back(listed.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1));
  }
  EXPECT_EQ(lines, tracked) << listed << "\n" << LastLineWith("[HUD] quest tracker rows:");
  EXPECT_EQ(LastLineWith(book).rfind(book + std::to_string(tracked.size()) + " quests", 0), 0u) << LastLineWith(book);
  CloseClient();
}

// The quest master's talk brings his list as an NPC's list: the NPC quest
// dialog shows his name and quests; choosing one closes it and opens the
// quest window on that quest's detail.
TEST_F(EndToEndQuestSystem, TheQuestMastersListOpensTheNpcDialogAndItsChoiceTheQuestWindow) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // A quiet world: in setup.sh's the greeting's party pushes the quest
  // tracker down over the quest master beside the entry cell, where no
  // press of the road's reaches him.
  quietWorld_ = true;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--wander", "off", "--quest-master", "on", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  const std::string opened = "[QUEST] NPC " + std::to_string(qx::demo::kQuestMaster.type) + " quest dialog open with 3 quests";
  ASSERT_TRUE(TalkToNpc(qx::demo::kQuestMaster.key, opened)) << Log() << ServerLog();
  EXPECT_TRUE(WaitForServerLog("talk to the quest master: his 3 quests listed")) << ServerLog();
  // The dialog stands in the middle of the window's top half.
  CaptureStep("7-npc-dialog", NpcDialogShown());

  // Its first quest row lies under the NPC's name.
  const int rowX = windowX_ + windowWidth_ / 2;
  const int rowY = windowY_ + windowHeight_ * 22 / 100 + 48;
  driver_->MoveTo(rowX, rowY);
  ASSERT_TRUE(ClickUntilLogged(rowX, rowY, "[QUEST] NPC quest dialog: quest ")) << Log();
  const std::string chosen = LastLineWith("[QUEST] NPC quest dialog: quest ");
  int quest = 0;
  ASSERT_EQ(std::sscanf(chosen.c_str(), "[QUEST] NPC quest dialog: quest %d chosen", &quest), 1) << chosen;
  ASSERT_TRUE(WaitForLog("[QUEST] quest window shows quest " + std::to_string(quest) + " in ", kStepLimit))
      << Log() << ServerLog();
  CaptureStep("8-quest-window-from-npc", QuestTitleShown());
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                                "[QUEST] quest window closed"))
      << Log();
  EXPECT_TRUE(WaitForServerLog("a quest action 6")) << "closing in NPC mode leaves his list\n" << ServerLog();
  CloseClient();
}

// The valley hunt counts the hero's kills: after each kill of a valley
// monster the tracker's objective and the quest book's requirement line
// read the count the server holds, up to three of three.
TEST_F(EndToEndQuestSystem, KillsOfTheValleysMonstersCountInTheTrackerAndTheQuestBook) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // A quiet world: setup.sh's javelin thrower and crowd step between the hero
  // and the valley's monsters, and a blow of theirs can move the one aimed at
  // from under the pointer. The dead stay away, so each kill is of another
  // monster.
  quietWorld_ = true;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(
      hero, world, {"--wander", "off", "--respawn-ms", "600000", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("(Monstros do vale 1/3)", kStepLimit)) << LastLineWith("[HUD] quest tracker rows:");

  // Two of the valley's rabbits (the boss, of a kind of its own, counts for
  // no hunt): the count the server holds rises with each.
  for (int killed = 2; killed <= 3; ++killed) {
    qx::test::ScreenSpot target;
    bool found = false;
    for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
      for (const qx::demo::Dweller& monster : qx::demo::kMonsters)
        if (monster.type == qx::demo::kMonsterType && spot.key == monster.key &&
            ServerLogCount("monster " + std::to_string(spot.key) + " dies") == 0)
          target = spot, found = true;
    ASSERT_TRUE(found) << "no living valley monster on the window\n" << Log();
    const std::string dies = "[HERO] target key " + std::to_string(target.key) + " dies";
    ASSERT_TRUE(PressOnUntil(target, [&] { return Count(dies) > 0; })) << "monster " << target.key << " never died\n"
                                                                       << Log();
    const std::string count = std::to_string(killed) + " of 3 monsters killed";
    ASSERT_TRUE(WaitForServerLog("valley hunt: " + count)) << ServerLog();
    EXPECT_TRUE(WaitForLog("(Monstros do vale " + std::to_string(killed) + "/3)", kStepLimit))
        << LastLineWith("[HUD] quest tracker rows:") << "\n" << ServerLog();
  }
  CaptureStep("10-tracker-counted");

  // The quest book's detail of the hunt (its first line) names the three of three.
  const std::string book = "[QUEST] quest book open with ";
  ASSERT_TRUE(OpenQuestBook(book)) << "the sheet's quest button opened no quest book\n" << Log();
  int lineX = 0, lineY = 0;
  ASSERT_EQ(std::sscanf(LastLineWith(book).c_str(), "[QUEST] quest book open with %*d quests; first line at %d,%d",
                        &lineX, &lineY),
            2)
      << LastLineWith(book);
  const std::string detail = "[QUEST] quest book: detail of 00020001 shows ";
  const size_t details = Count(detail);
  ASSERT_TRUE(RepeatUntil(
      [&] {
        driver_->MoveTo(windowX_ + lineX, windowY_ + lineY);
        driver_->Click(windowX_ + lineX, windowY_ + lineY);
        driver_->WaitForNextFrames(2);
      },
      [&] { return Count(detail) > details; }))
      << Log() << ServerLog();
  EXPECT_TRUE(WaitForServerLog("quest detail of the valley hunt: 3 of 3")) << ServerLog();
  EXPECT_NE(LastLineWith(detail).find("Mon.: Coelho x 3/3"), std::string::npos) << LastLineWith(detail);
  CaptureStep("11-quest-book-counted");
  CloseClient();
}

}  // namespace end_to_end_quest_system_test
