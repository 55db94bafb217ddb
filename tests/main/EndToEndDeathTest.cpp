// The hero's death and his return, end to end: the road of EndToEndRun into
// the valley with the javelin thrower in a second after the entry and the
// hero on one point of life (the demo server's --hero-life); he drinks no
// potion and fights the nearest monster, which outlives all his blows (the
// server's --monster-life), striking on without rest, so no life comes back
// and the throws take what is left. The server's death answer lays him down
// (the client logs it), and its revival brings him back on the join cell
// among the NPCs: the HUD's life, the place, the bag and the money are then
// the server's.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/DemoHeroBuilds.h"
#include "tools/writers/HeroStateFrameWriter.h"

namespace end_to_end_death_test {

using namespace std::chrono_literals;

class EndToEndDeath : public qx::test::EndToEndRun {
 protected:
  EndToEndDeath() : EndToEndRun("death-") {
    // A quiet world: the road times the javelins and counts the hero's life
    // and blows, which the crowd's and Rival's fights would change.
    quietWorld_ = true;
    prepareFolder_ = [](qx::test::TempGameFolder& folder) { qx::test::SwitchOnItemStateLog(folder); };
  }
  bool HeroDied() const { return Count("[DAMAGE] the hero dies") > 0; }
  int BlackOfPlayArea(const qx::test::ScreenPicture& picture) const {
    return qx::test::CountPixels(PlayArea(picture), qx::test::ShadowBlack);
  }
};

// More black pixels in the play area than the entry's picture had, above
// what the hero's few cells of walking change in the shadows on the ground
// (about 3000): the valley's trees, lamps, crates and fences drawn black
// would add some 30000.
constexpr int kObjectsDrawnBlack = 10000;
// Far more than his blows take off (each a roll of 66 to 107) before he falls.
constexpr char kMonsterLife[] = "100000";

TEST_F(EndToEndDeath, AHeroWhoFightsWithoutPotionsDiesAndComesBackOnTheJoinCellAsTheServerHoldsHim) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--log-file", ServerLogPath(), "--wander", "off", "--javelins-after-ms",
                                            "1000", "--hero-life", "1", "--monster-life", kMonsterLife}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const int blackOnEntry = BlackOfPlayArea(world);

  // He fights: presses on the nearest monster, held while he strikes it,
  // until he dies; never the javelin thrower, whose throws are to take his life.
  const auto notTheThrower = [](const qx::test::ScreenSpot& spot) { return spot.key != qx::demo::kJavelinThrower.key; };
  qx::test::ScreenSpot monster;
  ASSERT_TRUE(NearestMonster(hero, monster, notTheThrower)) << "no monster on the window\n" << Log();
  PressOnUntil(monster, [&] { return HeroDied(); });
  ASSERT_TRUE(HeroDied()) << "the javelins never killed the fighting hero\n" << Log() << ServerLog();
  ASSERT_TRUE(WaitForServerLog("the hero dies, back at 130,120")) << ServerLog();
  EXPECT_NE(LastLineWith("[DAMAGE] the hero takes").find("life 0"), std::string::npos)
      << "the last blow took his life to 0\n" << Log();
  // He lies down: the death action plays a moment after the answer.
  driver_->WaitForNextFrames(25);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-dead"));
  // The map objects keep their colours beside his body and its blood on the ground.
  EXPECT_LT(BlackOfPlayArea(last_), blackOnEntry + kObjectsDrawnBlack)
      << "the map objects drew black after the death (death-7-dead.png); black pixels on entry: " << blackOnEntry;

  // The revival: back on the join cell with his own full life (not the few points he entered with).
  const std::string full = std::to_string(qx::test::DemoRosterHeroBuild("Halvard").maxLife);
  const std::string back = "[HERO] back to life at " + std::to_string(qx::demo::kJoinCellX) + "," +
                           std::to_string(qx::demo::kJoinCellY) + " in world " + std::to_string(qx::demo::kJoinWorld) +
                           ", life " + full;
  ASSERT_TRUE(WaitForLog(back, kStepLimit)) << Log();
  ASSERT_TRUE(WaitForServerLog("the hero comes back to life at 130,120 of world 1, life " + full)) << ServerLog();
  // The client's state line reads as the server's: money, life and bag.
  std::string client, server;
  ASSERT_TRUE(qx::test::WaitForBagsToAgree([this] { return Log(); }, [this] { return ServerLog(); },
                                           "; life " + full + "/" + full + "; ",
                                           kStepLimit, client, server))
      << "client: " << client << "\nserver: " << server;
  // The orbs show the server's full life again, and the hero stands on the screen once more.
  const auto orbsFull = [&] {
    const std::string log = Log();
    return log.find("[HUD] orbs show life " + full + " and", log.find(back)) != std::string::npos;
  };
  const auto orbLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (!orbsFull() && std::chrono::steady_clock::now() < orbLimit) std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(orbsFull()) << Log();
  // The picture once the frames after the revival are on the screen.
  driver_->WaitForNextFrames(6);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-back-on-the-join-cell"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_death_test

namespace end_to_end_death_test {

// The second player's friend question open when the hero dies: the death
// hides the social windows, and the question answers as its Escape, a
// refusal; before, it went with them and Corvo never heard an answer.
TEST_F(EndToEndDeath, AFriendQuestionOpenAtTheDeathIsAnsweredAsRefusedWhenItsWindowsClose) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--log-file", ServerLogPath(), "--wander", "off", "--javelins-after-ms",
                                            "1000", "--hero-life", "8", "--monster-life", kMonsterLife,
                                            "--greet-after-ms", "500", "--friend-request-after-ms", "500"}));
  // Corvo asks half a second after the greeting: once he has asked, Escape
  // answers his question, not the entry's notice box, so on a loaded machine
  // the box goes by a click on its OK after he asked.
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("> Message box shown at ", kStepLimit)) << Log();
  {
    const std::string shown = LastLineWith("> Message box shown at ");
    int bx = 0, by = 0, bw = 0, bh = 0, okX = 0, okY = 0;
    ASSERT_EQ(std::sscanf(shown.c_str() + shown.find("shown at "), "shown at %d,%d size %d,%d; ok at %d,%d.", &bx, &by,
                          &bw, &bh, &okX, &okY),
              6)
        << Log();
    driver_->WaitForNextFrames(2);
    const qx::test::ScreenPicture boxed = driver_->Capture().Region(windowX_ + bx, windowY_ + by, bw, bh);
    driver_->Click(windowX_ + okX, windowY_ + okY);
    ASSERT_TRUE(driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          return p.Region(windowX_ + bx, windowY_ + by, bw, bh).ChangedShare(boxed, 24) > 0.3;
        },
        std::chrono::seconds(30), world))
        << "the notice box did not close\n" << Log();
  }
  ASSERT_EQ(Log().find("[FRIEND] friend request of Corvo answered"), std::string::npos)
      << "the question was answered before the death\n" << Log();
  const auto notTheThrower = [](const qx::test::ScreenSpot& spot) { return spot.key != qx::demo::kJavelinThrower.key; };
  qx::test::ScreenSpot monster;
  ASSERT_TRUE(NearestMonster(hero, monster, notTheThrower)) << "no monster on the window\n" << Log();
  PressOnUntil(monster, [&] { return HeroDied(); });
  ASSERT_TRUE(HeroDied()) << "the javelins never killed the fighting hero\n" << Log() << ServerLog();
  ASSERT_TRUE(WaitForLog("[HERO] back to life at", kStepLimit)) << Log();
  // The death hid the social windows, the question with them: it answered
  // as Escape on it answers, a refusal the server hears.
  EXPECT_NE(LastLineWith("[FRIEND] friend request of Corvo answered").find("answered 0"), std::string::npos) << Log();
  ASSERT_TRUE(WaitForServerLog("friend request of Corvo refused")) << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_death_test
