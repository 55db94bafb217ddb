// The valley boss's bar, end to end: the road of EndToEndRun into a quiet
// valley; the hero strikes the boss (the first monster) until it dies. After
// each blow the client's board, which the boss bar and "Top Dano" show,
// holds the life the demo server holds (90, 60, 30, then 0) and the hero's
// damage; once the boss stands at home again the board holds its full life
// and nobody's damage.
#include <gtest/gtest.h>

#include <string>

#include "tests/main/EndToEndRun.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_boss_bar_test {

class EndToEndBossBar : public qx::test::EndToEndRun {
 protected:
  EndToEndBossBar() : EndToEndRun("boss-bar-") { quietWorld_ = true; }
  // The client's board as it took it from the server.
  static std::string ClientBoard(int life, int damage, int rows) {
    return "[BOSS] board of key " + std::to_string(qx::demo::kBossKey) + ": life " + std::to_string(life) + " / " +
           std::to_string(qx::demo::kMonsterLife) + ", damage " + std::to_string(damage) + " in " +
           std::to_string(rows) + " rows";
  }
  static std::string ServerBoard(int life) {
    return "boss board: life " + std::to_string(life) + " / " + std::to_string(qx::demo::kMonsterLife) + " after " +
           std::to_string(qx::demo::kHitDamage) + " of Halvard";
  }
};

TEST_F(EndToEndBossBar, TheBossBarFollowsTheServersLifeOfTheBossThroughItsDeathAndReturn) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(
      hero, world, {"--wander", "off", "--bolts", "off", "--respawn-ms", "4000", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const std::string fresh = ClientBoard(qx::demo::kMonsterLife, 0, 0);
  ASSERT_TRUE(WaitForLog(fresh, kStepLimit)) << "the entry's board is not the boss's full life\n" << Log();

  qx::test::ScreenSpot boss;
  bool found = false;
  for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
    if (spot.key == qx::demo::kBossKey) boss = spot, found = true;
  ASSERT_TRUE(found) << "the boss is not on the window\n" << Log();
  const std::string dies = "monster " + std::to_string(qx::demo::kBossKey) + " dies";
  const std::string firstBlow = ClientBoard(qx::demo::kMonsterLife - qx::demo::kHitDamage, qx::demo::kHitDamage, 1);
  bool captured = false;
  ASSERT_TRUE(PressOnUntil(boss, [&] {
    if (!captured && Count(firstBlow) > 0) {
      captured = true;
      // The frames after the board's arrival draw it.
      driver_->WaitForNextFrames(3);
      CaptureStep("7-boss-struck");
    }
    return ServerLogCount(dies) > 0;
  })) << "the boss never died\n" << ServerLog() << Log();
  // Every life the server's board gave it, the client's board took, blow by blow.
  for (int life = qx::demo::kMonsterLife - qx::demo::kHitDamage; life >= 0; life -= qx::demo::kHitDamage) {
    SCOPED_TRACE(life);
    ASSERT_TRUE(WaitForServerLog(ServerBoard(life))) << ServerLog();
    const int dealt = qx::demo::kMonsterLife - life;
    EXPECT_TRUE(WaitForLog(ClientBoard(life, dealt, 1), kStepLimit)) << Log();
  }
  // Back at home, full life and nobody's damage once more.
  const size_t freshBoards = Count(fresh);
  ASSERT_TRUE(WaitForServerLog("monster " + std::to_string(qx::demo::kBossKey) + " respawns at")) << ServerLog();
  ASSERT_TRUE(WaitForMore(fresh, freshBoards)) << "the boss came back to a stale board\n" << Log();
  driver_->WaitForNextFrames(10);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-boss-back"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_boss_bar_test
