// The guide's data pages, end to end: Ctrl+L opens the guide, its "Jogador"
// tab shows the hero's life text from the player page, and the text changes
// when the demo's javelin thrower strikes the hero; its "Eventos" tab asks
// the demo server for the event list and shows the events page's table,
// whose countdown text moves on once a second; its "Passe" tab lists the
// demo season's missions, and "Resgatar" sends the claim the demo server
// answers; its "Quests" tab asks the demo server for the hero's quests and
// shows the quests page's summary; its "Resets" tab shows the two resets the
// demo offers, the reset within the hero's reach.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_script_pages_test {

using namespace std::chrono_literals;

constexpr unsigned long kLetterL = 0x006C;
// In the guide's units (x, y, w, h): the page tabs, the life text of the
// "Jogador" page and the time column of the "Eventos" table's rows.
constexpr int kPlayerTab[4] = {16 + 66, 214, 64, 22};
constexpr int kEventsTab[4] = {16 + 2 * 66, 214, 64, 22};
constexpr int kPassTab[4] = {16 + 3 * 66, 214, 64, 22};
constexpr int kQuestsTab[4] = {16 + 4 * 66, 214, 64, 22};
constexpr int kResetsTab[4] = {16 + 5 * 66, 214, 64, 22};
// The "Quests" page's summary line; the "Resets" page's rows and its line
// on the reset.
constexpr int kQuestsSummary[4] = {12, 36, 396, 20};
constexpr int kResetRows[4] = {12, 36 + 24 + 18, 396, 2 * 16};
constexpr int kResetReady[4] = {12, 36 + 92, 396, 20};
// The "Passe" page's mission rows and its claim button.
constexpr int kMissionRows[4] = {12, 36 + 24 + 18, 396, 3 * 16};
constexpr int kClaimButton[4] = {12, 36 + 142, 120, 24};
constexpr int kLifeText[4] = {16 + 64, 36 + 56, 120, 20};
// The hero's portrait at the guide page's right edge, and the lower part of
// its box, where the wide pages show their tables' empty rows and plain
// background.
constexpr int kPortraitBox[4] = {16 + 280, 36, 110, 170};
constexpr int kUnderPortrait[4] = {300, 130, 104, 40};
constexpr int kEventTimes[4] = {16 + 130, 36 + 24 + 18, 80, 3 * 16};
// The third row's time: the demo's running event.
constexpr int kRunningEventTime[4] = {16 + 130, 36 + 24 + 18 + 2 * 16, 80, 16};

class EndToEndScriptPages : public qx::test::EndToEndRun {
 protected:
  EndToEndScriptPages() : EndToEndRun("script-pages-") {
    // A quiet world: the road times the javelins and counts the hero's life
    // and blows, which the crowd's and Rival's fights would change.
    quietWorld_ = true;
  }
};

TEST_F(EndToEndScriptPages, TheGuideShowsTheHerosLifeAndTheEventCountdowns) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(
      hero, world, {"--wander", "off", "--javelins-after-ms", "1000", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ScriptWindowRect rect;
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterL, "guia", rect)) << "Ctrl+L never opened the guide\n" << Log();
  const int x = rect.x, y = rect.y, w = rect.w, h = rect.h;
  const qx::client::UiScaleResult scale = HudLookSixScale();
  const auto sx = [&](int units) { return static_cast<int>(units * scale.scaleX); };
  const auto sy = [&](int units) { return static_cast<int>(units * scale.scaleY); };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-guide", WindowShownAt(sx(x), sy(y), sx(w), sy(h))));
  const auto region = [&](const qx::test::ScreenPicture& p, const int (&r)[4]) {
    return p.Region(windowX_ + sx(x + r[0]), windowY_ + sy(y + r[1]), sx(r[2]), sy(r[3]));
  };
  EXPECT_GT(region(last_, kPortraitBox).NonBackgroundShare(24), 0.05) << "the guide page shows no portrait";
  // The portrait belongs to the guide page: the wide pages' tables show
  // their own columns where it stood.
  const auto expectNoPortrait = [&](const char* page) {
    EXPECT_LT(region(last_, kUnderPortrait).NonBackgroundShare(24), 0.01)
        << "the hero's portrait is drawn over the " << page << " page";
  };
  const auto click = [&](const int (&r)[4]) { ClickCentre(sx(x + r[0]), sy(y + r[1]), sx(r[2]), sy(r[3])); };

  // "Jogador": the life text appears where the guide's column was.
  const qx::test::ScreenPicture column = region(last_, kLifeText);
  click(kPlayerTab);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7a-player-page", [&](const qx::test::ScreenPicture& p) {
    return region(p, kLifeText).ChangedShare(column, 24) > 0.05;
  }));
  // The thrower's javelins take the hero's life down: the text follows.
  const qx::test::ScreenPicture fullLife = region(last_, kLifeText);
  // (a throw may miss the hero's defence: the first one that lands leaves a life of 10x)
  ASSERT_TRUE(WaitForServerLog(", life 10", 60s)) << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7b-life-falls", [&](const qx::test::ScreenPicture& p) {
    return region(p, kLifeText).ChangedShare(fullLife, 24) > 0.01;
  }));

  // "Eventos": the list is asked for and its table fills; the demo's
  // running event counts down in the time column.
  const qx::test::ScreenPicture noEvents = region(last_, kEventTimes);
  click(kEventsTab);
  ASSERT_TRUE(WaitForServerLog("event list asked", 30s)) << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7c-events-page", [&](const qx::test::ScreenPicture& p) {
    return region(p, kEventTimes).ChangedShare(noEvents, 24) > 0.05;
  }));
  // The running event's time changes twice: the rows may arrive with the
  // first change, so the second is the countdown's own step at the latest.
  for (const char* step : {"7d-running-event", "7e-countdown-moves"}) {
    const qx::test::ScreenPicture time = region(last_, kRunningEventTime);
    ASSERT_NO_FATAL_FAILURE(CaptureStep(step, [&](const qx::test::ScreenPicture& p) {
      return region(p, kRunningEventTime).ChangedShare(time, 24) > 0.01;
    })) << step;
  }

  // "Passe": the demo season's missions with their progress; "Resgatar"
  // claims the mission done, and the demo server hears the claim.
  const qx::test::ScreenPicture noMissions = region(last_, kMissionRows);
  click(kPassTab);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7f-pass-page", [&](const qx::test::ScreenPicture& p) {
    return region(p, kMissionRows).ChangedShare(noMissions, 24) > 0.05;
  }));
  expectNoPortrait("Passe");
  const qx::test::ScreenPicture missions = region(last_, kMissionRows);
  click(kClaimButton);
  ASSERT_TRUE(WaitForServerLog("season pass claim login", 30s)) << ServerLog() << Log();
  // The answer marks the mission claimed: its state text changes.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7g-pass-claimed", [&](const qx::test::ScreenPicture& p) {
    return region(p, kMissionRows).ChangedShare(missions, 24) > 0.005;
  }));

  // "Quests": the page asks for the hero's quests, which the demo answers
  // with the two he runs; the summary line tells them where the missions were.
  const qx::test::ScreenPicture passSummary = region(last_, kQuestsSummary);
  click(kQuestsTab);
  ASSERT_TRUE(WaitForServerLog("quest list asked: 2 current quests", 30s)) << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7h-quests-page", [&](const qx::test::ScreenPicture& p) {
    return region(p, kQuestsSummary).ChangedShare(passSummary, 24) > 0.01;
  }));
  expectNoPortrait("Quests");

  // "Resets": the demo's two resets fill the table, and the line below says
  // the hero is ready for the reset (level 150, the zen and three jewels).
  const qx::test::ScreenPicture noResets = region(last_, kResetRows);
  const qx::test::ScreenPicture noReadyLine = region(last_, kResetReady);
  click(kResetsTab);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7i-resets-page", [&](const qx::test::ScreenPicture& p) {
    return region(p, kResetRows).ChangedShare(noResets, 24) > 0.05 &&
           region(p, kResetReady).ChangedShare(noReadyLine, 24) > 0.01;
  }));
  expectNoPortrait("Resets");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_script_pages_test
