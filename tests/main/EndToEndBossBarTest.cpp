// The valley boss's bar, end to end: the road of EndToEndRun into a quiet
// valley; the hero strikes the boss (the first monster) until it dies. After
// each blow the client's board, which the boss bar and "Top Dano" show,
// holds the life the demo server holds (90, what each blow of the hero's
// rolls leaves, then 0) and the hero's damage; once the boss stands at home again the board holds its full life
// and nobody's damage.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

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
  // The lives the server's board gave the boss, blow by blow.
  std::vector<int> ServerBoardLives() const {
    std::vector<int> lives;
    const std::string line = "boss board: life ";
    const std::string server = ServerLog();
    for (size_t at = server.find(line); at != std::string::npos; at = server.find(line, at + 1)) {
      int life = 0, whole = 0;
      if (std::sscanf(server.c_str() + at + line.size(), "%d / %d after", &life, &whole) == 2 &&
          server.compare(server.find(" of ", at), 12, " of Halvard\n") == 0)
        lives.push_back(life);
    }
    return lives;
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
  const std::string struck = "[BOSS] board of key " + std::to_string(qx::demo::kBossKey) + ": life ";
  bool captured = false;
  ASSERT_TRUE(PressOnUntil(boss, [&] {
    if (!captured && Count(struck) > Count(fresh)) {
      captured = true;
      // The frames after the board's arrival draw it.
      driver_->WaitForNextFrames(3);
      CaptureStep("7-boss-struck");
    }
    return ServerLogCount(dies) > 0;
  })) << "the boss never died\n" << ServerLog() << Log();
  // Every life the server's board gave it, the client's board took, blow by blow.
  ASSERT_TRUE(WaitForServerLog("boss board: life 0 / ")) << ServerLog();
  const std::vector<int> lives = ServerBoardLives();
  ASSERT_FALSE(lives.empty()) << ServerLog();
  EXPECT_EQ(lives.back(), 0) << ServerLog();
  for (const int life : lives) {
    SCOPED_TRACE(life);
    EXPECT_TRUE(WaitForLog(ClientBoard(life, qx::demo::kMonsterLife - life, 1), kStepLimit)) << Log();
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
