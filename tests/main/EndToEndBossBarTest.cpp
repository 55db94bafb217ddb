// The valley boss's bar, end to end: the road of EndToEndRun into a quiet
// valley; the hero strikes the boss (the first monster) until it dies. After
// each blow the client's board, which the boss bar and "Top Dano" show,
// holds the life the demo server holds (90, what each blow of the hero's
// rolls leaves, then 0) and the hero's damage; once the boss stands at home again the board holds its full life
// and nobody's damage. Before the first blow, a click on the bar in either
// shape (press and release inside one frame, or held a quarter second) is
// the interface's: the hero stays on his cell and walks nowhere behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_boss_bar_test {

using namespace std::chrono_literals;

// The boss bar's filled top layer, from orange (half the life) to the gold
// of the full life.
bool BossBarLayer(const uint8_t* p) { return p[0] > 200 && p[1] > 100 && p[2] < 80; }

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

  // The bar's top layer across the top of the window, where the clicks go.
  const int barHeight = windowHeight_ / 6;
  qx::test::ScreenPicture bar;
  ASSERT_TRUE(driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return qx::test::CountPixels(p.Region(windowX_, windowY_, windowWidth_, barHeight), BossBarLayer) > windowWidth_;
      },
      30s, bar))
      << "no boss bar over the valley\n" << Log();
  // The layer is the longest run of its colour along the band's fullest row
  // (the quest tracker's gold captions beside it are short runs).
  const qx::test::ScreenPicture band = bar.Region(windowX_, windowY_, windowWidth_, barHeight);
  const auto layerAt = [&band](int x, int y) {
    return BossBarLayer(&band.rgba[4 * (static_cast<size_t>(y) * static_cast<size_t>(band.width) + static_cast<size_t>(x))]);
  };
  int row = 0, fullest = -1;
  for (int y = 0; y < band.height; ++y) {
    int n = 0;
    for (int x = 0; x < band.width; ++x) n += layerAt(x, y) ? 1 : 0;
    if (n > fullest) fullest = n, row = y;
  }
  int left = 0, right = -1;
  for (int x = 0, start = 0; x <= band.width; ++x) {
    if (x < band.width && layerAt(x, row)) continue;
    if (x - 1 - start > right - left) left = start, right = x - 1;
    start = x + 1;
  }
  ASSERT_GT(right - left, 40) << "no boss bar layer on row " << row;
  // Along the layer, the point farthest from everyone on the window: what
  // lies behind it is the ground, where a click that reached the world would
  // walk the hero.
  const std::vector<qx::test::ScreenSpot> others = qx::test::CharactersOnScreen(Log());
  const int barY = windowY_ + row;
  int barX = windowX_ + (left + right) / 2;
  long farthest = -1;
  for (int x = left + 8; x <= right - 8; x += 4) {
    long nearest = -1;
    for (const qx::test::ScreenSpot& one : others) {
      const long dx = one.x - x, dy = one.y - row;
      if (nearest < 0 || dx * dx + dy * dy < nearest) nearest = dx * dx + dy * dy;
    }
    if (nearest > farthest) farthest = nearest, barX = windowX_ + x;
  }
  const std::string settled = LastLineWith("[WORLD] hero on screen at");
  const std::string struckOnServer = "monster " + std::to_string(qx::demo::kBossKey) + " hit";
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held a quarter second" : "in one frame");
    const size_t walks = Count("[HERO] walk to"), heard = ServerLogCount("hero walks to ");
    const size_t blows = ServerLogCount(struckOnServer);
    if (held)
      driver_->ClickHeld(barX, barY, 250ms);
    else
      driver_->ClickInOneFrame(barX, barY);
    // A walk starts in the frame of the press; the settled hero's line and
    // the server's walk follow it within a few frames.
    driver_->WaitForNextFrames(20);
    EXPECT_EQ(Count("[HERO] walk to"), walks) << "the click on the bar at " << barX - windowX_ << "," << barY - windowY_
                                              << " walked the hero\n" << Log();
    EXPECT_EQ(ServerLogCount("hero walks to "), heard) << ServerLog() << Log();
    EXPECT_EQ(LastLineWith("[WORLD] hero on screen at"), settled) << "the hero left his place\n" << Log();
    EXPECT_EQ(ServerLogCount(struckOnServer), blows) << "the click struck the boss behind the bar\n" << ServerLog();
  }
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
