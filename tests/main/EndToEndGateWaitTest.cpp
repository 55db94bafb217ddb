// The autumn valley's gate played as a player: a click on its entrance walks
// the hero in and the server moves him through; after it, and after a gate
// move the server leaves unanswered and a character switch, a click on the
// ground walks the hero, in both click shapes, as the server hears it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/GameDataTableWriter.h"

namespace end_to_end_gate_wait_test {

using namespace std::chrono_literals;
using qx::test::ScreenSpot;

class EndToEndGateWait : public qx::test::EndToEndRun {
 protected:
  EndToEndGateWait() : EndToEndRun("gate-wait-") { quietWorld_ = true; }
  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  // Waits for the hero's screen line after his last arrival, gate or entry,
  // so the line read next names where he stands now.
  bool WaitSettled() const {
    const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
    do {
      const std::string log = Log();
      size_t last = 0;
      for (const char* mark : {"[HERO] arrived at", "[HERO] gate ", "[WORLD] entered world"})
        if (const size_t at = log.rfind(mark); at != std::string::npos) last = std::max(last, at);
      if (log.find("[WORLD] hero on screen at", last) != std::string::npos) return true;
      std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  // Clicks in that shape on the autumn gate's entrance (or, while it lies
  // under the top panels, half way to it) until the hero takes the gate.
  void TakeTheAutumnGate(bool held) {
    const std::string gate = std::to_string(qx::test::kSampleAutumnGateEntrance);
    const std::string entrance = "[WORLD] gate " + gate + " entrance on screen at";
    const std::string taken = "[HERO] gate " + gate + " taken";
    ASSERT_TRUE(WaitForLog(entrance, kStepLimit)) << Log();
    const bool tookIt = RepeatUntil(
        [&] {
          qx::test::HeroScreenPoint hero;
          int x = 0, y = 0;
          if (!qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), hero) ||
              std::sscanf(LastLineWith(entrance).c_str(), (entrance + " %d,%d").c_str(), &x, &y) != 2)
            return;
          // The entrance, or the nearest point on the way to it that lies
          // on the open ground: off the top panels and the quest tracker,
          // clear of everyone standing there (a click on a monster strikes it).
          const int unit = std::max(hero.y - hero.upY, 8);
          const std::vector<ScreenSpot> spots = qx::test::CharactersOnScreen(Log());
          const int gateX = x, gateY = y;
          bool found = false;
          const double length = std::max(1.0, std::hypot(gateX - hero.x, gateY - hero.y));
          const double acrossX = -(gateY - hero.y) / length, acrossY = (gateX - hero.x) / length;
          const auto open = [&](int px, int py) {
            if (px < 20 || px > windowWidth_ - 20 || py < 75 || py > windowHeight_ * 3 / 4) return false;
            if (px > windowWidth_ * 7 / 10 && py < windowHeight_ * 3 / 8) return false;
            for (const ScreenSpot& spot : spots)
              if (std::hypot(spot.x - px, spot.y - py) <= 1.2 * unit) return false;
            return true;
          };
          for (const double part : {1.0, 0.8, 0.6, 0.45, 0.3}) {
            for (const double side : {0.0, 1.5, -1.5, 3.0, -3.0}) {
              x = hero.x + static_cast<int>((gateX - hero.x) * part + acrossX * side * unit);
              y = hero.y + static_cast<int>((gateY - hero.y) * part + acrossY * side * unit);
              found = open(x, y);
              if (found) break;
            }
            if (found) break;
          }
          if (!found) return;
          if (held)
            driver_->ClickHeld(windowX_ + x, windowY_ + y);
          else
            driver_->ClickInOneFrame(windowX_ + x, windowY_ + y);
        },
        [&] { return Count(taken) > 0; });
    ASSERT_TRUE(tookIt) << "the clicks on the autumn gate never took it\n" << Log();
  }

  // A click in that shape on the ground beside the hero walks him: the
  // client's walk and the server's walk line name the same cell, and he
  // arrives there.
  void ExpectAWalkByClick(bool held) {
    ASSERT_TRUE(WaitSettled()) << "the hero never settled\n" << Log();
    qx::test::HeroScreenPoint hero;
    ASSERT_TRUE(qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), hero)) << Log();
    const int unit = hero.y - hero.upY;
    ASSERT_GT(unit, 4) << Log();
    const std::vector<ScreenSpot> spots = qx::test::CharactersOnScreen(Log());
    const size_t arrivals = Count("[HERO] arrived at");
    bool walking = false;
    // Spots on rings round the hero, the right side first (the chat lines lie bottom left).
    std::vector<std::pair<int, int>> around;
    for (const double reach : {3.0, 2.0, 4.0})
      for (int step = 0; step < 12; ++step) {
        const double angle = step * 3.14159265 / 6.0;
        around.emplace_back(hero.x + static_cast<int>(std::cos(angle) * reach * unit),
                            hero.y + static_cast<int>(std::sin(angle) * reach * unit));
      }
    for (const auto& [x, y] : around) {
      if (x < 10 || y < windowHeight_ / 6 || x > windowWidth_ - 10 || y > windowHeight_ * 3 / 4) continue;
      bool clear = true;
      for (const ScreenSpot& spot : spots) clear = clear && std::hypot(spot.x - x, spot.y - y) > 1.5 * unit;
      if (!clear) continue;
      const size_t walks = Count("[HERO] walk to"), blocked = Count("[HERO] no way to");
      if (held)
        driver_->ClickHeld(windowX_ + x, windowY_ + y);
      else
        driver_->ClickInOneFrame(windowX_ + x, windowY_ + y);
      const auto deadline = std::chrono::steady_clock::now() + kPressAnswerLimit;
      while (Count("[HERO] walk to") == walks && Count("[HERO] no way to") == blocked &&
             std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
      walking = Count("[HERO] walk to") > walks;
      if (walking || Count("[HERO] no way to") == blocked) break;
    }
    ASSERT_TRUE(walking) << (held ? "a held" : "a quick") << " click on the ground walked the hero nowhere\n" << Log();
    int goalX = 0, goalY = 0;
    ASSERT_EQ(std::sscanf(LastLineWith("[HERO] walk to").c_str(), "[HERO] walk to %d,%d", &goalX, &goalY), 2) << Log();
    EXPECT_TRUE(WaitForServerLog("hero walks to " + std::to_string(goalX) + "," + std::to_string(goalY)))
        << "the server never heard the walk\n" << ServerLog();
    ASSERT_TRUE(WaitForMore("[HERO] arrived at", arrivals)) << Log();
    int atX = 0, atY = 0;
    ASSERT_EQ(std::sscanf(LastLineWith("[HERO] arrived at").c_str(), "[HERO] arrived at %d,%d", &atX, &atY), 2);
    EXPECT_LE(std::abs(atX - goalX) + std::abs(atY - goalY), 1) << "the hero stopped short of " << goalX << "," << goalY;
  }
};

TEST_F(EndToEndGateWait, TheAutumnGateMovesTheHeroAndHeWalksOnAfterIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoWorldZero(hero, world, {"--wander", "off", "--bolts", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(TakeTheAutumnGate(false));
  const std::string exit = std::to_string(qx::test::kSampleGateExitX) + "," + std::to_string(qx::test::kSampleGateExitY);
  ASSERT_TRUE(WaitForServerLog("gate " + std::to_string(qx::test::kSampleAutumnGateEntrance) + " moves the hero to " +
                               exit))
      << ServerLog();
  ASSERT_TRUE(WaitForLog(", cell " + exit, kStepLimit)) << "the hero never stood on the gate's exit\n" << Log();
  ASSERT_NO_FATAL_FAILURE(ExpectAWalkByClick(false));
  ASSERT_NO_FATAL_FAILURE(ExpectAWalkByClick(true));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndGateWait, AGateMoveLeftUnansweredHoldsNoHeroAfterACharacterSwitch) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoWorldZero(
      hero, world, {"--wander", "off", "--bolts", "off", "--gate-answers", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(TakeTheAutumnGate(true));
  ASSERT_TRUE(WaitForServerLog("gate move " + std::to_string(qx::test::kSampleAutumnGateEntrance) +
                               " left unanswered"))
      << ServerLog();
  ASSERT_NO_FATAL_FAILURE(SwitchCharacterThroughGameMenu(false));
  ASSERT_TRUE(WaitForServerLog("back to the character selection")) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(EnterRowAgain(0, qx::demo::kJoinWorld, "halvard", world));
  ASSERT_TRUE(WaitForServerLog("world entry of Halvard")) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(ExpectAWalkByClick(true));
  ASSERT_NO_FATAL_FAILURE(ExpectAWalkByClick(false));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_gate_wait_test
