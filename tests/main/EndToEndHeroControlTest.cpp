// The hero obeys the mouse, end to end: the road of EndToEndRun into the
// world of a demo server whose monsters stay on their cells, then a press on
// a monster (the hero walks up and strikes) held on it (the hero strikes
// until the server's death answer comes back), a press on the coins it
// leaves (the hero walks there, sends the pick-up and the server's answer
// takes them off the ground), a press on the ground away from everyone (the
// hero walks there: its cell changes and the world it stands in is drawn
// from the new place) and last a press on the gate entrance (the hero walks
// in and the server's gate answer puts it on the exit). Every press is held
// until the client logs its effect (a press let go within one frame is no
// click for the client), and every step waits on a client log line, never
// on the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_hero_control_test {

using namespace std::chrono_literals;

using qx::test::CharactersOnScreen;
using qx::test::ScreenSpot;

bool ReadCell(const std::string& line, const char* format, int& x, int& y) {
  const size_t at = line.find("[HERO]");
  return at != std::string::npos && std::sscanf(line.c_str() + at, format, &x, &y) == 2;
}

class EndToEndHeroControl : public qx::test::EndToEndRun {
 protected:
  EndToEndHeroControl() : EndToEndRun("hero-") {}

  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  bool WaitForMore(const std::string& text, size_t before) const {
    return qx::test::WaitForClientLogCount(folder_, text, before, kStepLimit, client_.get());
  }
  // The last line from text on that also holds also (when given).
  std::string LastLineWith(const std::string& text, const std::string& also = {}) const {
    const std::string log = Log();
    for (size_t at = log.rfind(text); at != std::string::npos; at = at == 0 ? std::string::npos : log.rfind(text, at - 1)) {
      const size_t end = log.find_first_of("\r\n", at);
      const std::string line = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
      if (also.empty() || line.find(also) != std::string::npos) return line;
    }
    return {};
  }
  // Waits until a "[WORLD] hero on screen at" line of the cell of the last
  // "[HERO] arrived at" line follows it (at once when the hero never walked).
  bool WaitSettledWhereArrived() const {
    const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
    do {
      const std::string log = Log();
      const size_t arrival = log.rfind("[HERO] arrived at");
      if (arrival == std::string::npos) return true;
      int x = 0, y = 0;
      if (std::sscanf(log.c_str() + arrival, "[HERO] arrived at %d,%d", &x, &y) != 2) return false;
      const std::string settled = ", cell " + std::to_string(x) + "," + std::to_string(y);
      for (size_t at = log.find("[WORLD] hero on screen at", arrival); at != std::string::npos;
           at = log.find("[WORLD] hero on screen at", at + 1)) {
        const size_t end = log.find_first_of("\r\n", at);
        if (log.substr(at, end == std::string::npos ? std::string::npos : end - at).find(settled) != std::string::npos)
          return true;
      }
      std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
};

TEST_F(EndToEndHeroControl, AHeldPressKillsAMonsterAndAGroundClickWalksTheHeroThere) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // A quiet world: the road kills the monster nearest the hero and walks on
  // from there; in the crowd that is another monster, and the walk ends where
  // the gate's entrance lies under the chat log, which takes the press.
  quietWorld_ = true;
  // The killed monster stays away, so it never stands on its coins again
  // before the hero has picked them up.
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--respawn-ms", "600000"}));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  // The demo server's notice box greets the hero; Escape closes it.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  // The nearest of the still monsters on the window.
  ScreenSpot found;
  ASSERT_TRUE(NearestMonster(hero, found)) << "no monster on the window\n" << Log();
  const ScreenSpot* monster = &found;

  // A press on it: the hero walks up and strikes once it arrives.
  const unsigned key = monster->key;
  const std::string attack = "[HERO] attack on key " + std::to_string(key);
  const std::string dies = "[HERO] target key " + std::to_string(key) + " dies";
  const std::string walkUp = "[HERO] walk up to key " + std::to_string(key);
  // A press while the notice box is still up is the box's; the press is
  // made again until the hero takes it.
  const auto pressLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (Count(walkUp) == 0 && Count(attack) == 0 && std::chrono::steady_clock::now() < pressLimit) {
    driver_->PressLeftAt(windowX_ + monster->x, windowY_ + monster->y);
    const auto retry = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (Count(walkUp) == 0 && Count(attack) == 0 && std::chrono::steady_clock::now() < retry)
      std::this_thread::sleep_for(20ms);
    if (Count(walkUp) == 0 && Count(attack) == 0) driver_->ReleaseLeft();
  }
  driver_->ReleaseLeft();
  ASSERT_TRUE(WaitForLog(attack, kStepLimit)) << "the press on monster " << key << " at " << monster->x << ","
                                              << monster->y << " brought no attack\n"
                                              << Log();
  // Standing by it, the hero strikes again and again while the button is
  // held on it, until the server's death answer comes (unless the first
  // blows killed it while the hero settled: a dying monster is no longer
  // among the characters the settled hero's lines name).
  ASSERT_TRUE(WaitForMore("[WORLD] hero on screen at", 1)) << "the hero never settled by the monster\n" << Log();
  const std::vector<ScreenSpot> near = CharactersOnScreen(Log());
  const auto target = std::find_if(near.begin(), near.end(), [key](const ScreenSpot& s) { return s.key == key; });
  ASSERT_TRUE(target != near.end() || Count(dies) > 0) << "monster " << key << " is gone, not dead\n" << Log();
  if (Count(dies) == 0) {
    // Over it the cursor is the attack sword (kept for a person to look at).
    driver_->MoveTo(windowX_ + target->x, windowY_ + target->y);
    CaptureStep("7-attack-cursor");
    driver_->PressLeftAt(windowX_ + target->x, windowY_ + target->y);
    const bool died = WaitForLog(dies, kStepLimit);
    driver_->ReleaseLeft();
    ASSERT_TRUE(died) << "the server's death answer for monster " << key << " did not come\n" << Log();
  }
  CaptureStep("8-monster-killed");

  // The coins it leaves: a press on them walks the hero there and sends the
  // pick-up (unless the press held over the monster already picked them).
  ASSERT_TRUE(WaitForLog("[WORLD] item key ", kStepLimit)) << "the dropped coins were never drawn\n" << Log();
  unsigned coinKey = 0;
  int coinX = 0, coinY = 0;
  const std::string coinLine = LastLineWith("[WORLD] item key ", " on screen at ");
  ASSERT_EQ(std::sscanf(coinLine.c_str(), "[WORLD] item key %u on screen at %d,%d", &coinKey, &coinX, &coinY), 3)
      << coinLine;
  EXPECT_EQ(coinKey, qx::demo::kFirstCoinKey);
  // The press is let go once the hero sets off for them: held longer, the
  // camera following the hero would bring ground under the pointer, and a
  // press on the ground sends the hero there instead.
  if (Count("[HERO] pick-up of item") == 0) {
    const auto pickLimit = std::chrono::steady_clock::now() + kStepLimit;
    driver_->PressLeftAt(windowX_ + coinX, windowY_ + coinY);
    while (Count("[HERO] walk up to item") == 0 && Count("[HERO] pick-up of item") == 0 &&
           std::chrono::steady_clock::now() < pickLimit)
      std::this_thread::sleep_for(20ms);
    driver_->ReleaseLeft();
  }
  const bool picked = WaitForLog("[HERO] pick-up of item", kStepLimit);
  ASSERT_TRUE(picked) << "the press on the coins at " << coinX << "," << coinY << " sent no pick-up\n" << Log();
  const std::string gone = "[WORLD] item key " + std::to_string(coinKey) + " gone";
  ASSERT_TRUE(WaitForLog(gone, kStepLimit)) << "the server took the coins " << coinKey << " nowhere\n" << Log();
  ASSERT_TRUE(WaitSettledWhereArrived()) << "the hero never settled after the pick-up\n" << Log();

  // A ground spot three units away from the hero and from everyone else on
  // the window, right of the hero first (the chat lines lie bottom left);
  // a spot on blocked ground ("no way to") gives way to the next.
  ASSERT_TRUE(qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), hero)) << Log();
  const std::vector<ScreenSpot> spots = CharactersOnScreen(Log());
  int fromX = 0, fromY = 0;
  const std::string before = LastLineWith("[HERO] arrived at");
  const bool walkedBefore = ReadCell(before, "[HERO] arrived at %d,%d", fromX, fromY);
  const size_t arrivals = Count("[HERO] arrived at");
  bool walking = false;
  for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{3, 1}, {3, -1}, {2, -3}, {-3, -1}, {-2, -3}, {3, 2}}) {
    const int x = hero.x + dx * unit, y = hero.y + dy * unit;
    if (x < 10 || y < 10 || x > windowWidth_ - 10 || y > windowHeight_ * 3 / 4) continue;
    bool clear = true;
    for (const ScreenSpot& spot : spots) clear = clear && std::hypot(spot.x - x, spot.y - y) > 1.5 * unit;
    if (!clear) continue;
    const size_t walks = Count("[HERO] walk to");
    const size_t blocked = Count("[HERO] no way to");
    driver_->PressLeftAt(windowX_ + x, windowY_ + y);
    const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
    while (Count("[HERO] walk to") == walks && Count("[HERO] no way to") == blocked &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(20ms);
    driver_->ReleaseLeft();
    walking = Count("[HERO] walk to") > walks;
    if (walking || Count("[HERO] no way to") == blocked) break;
  }
  ASSERT_TRUE(walking) << "no ground press around the hero started a walk\n" << Log();
  int goalX = 0, goalY = 0;
  ASSERT_TRUE(ReadCell(LastLineWith("[HERO] walk to"), "[HERO] walk to %d,%d", goalX, goalY)) << Log();
  ASSERT_TRUE(WaitForMore("[HERO] arrived at", arrivals)) << Log();
  int atX = 0, atY = 0;
  ASSERT_TRUE(ReadCell(LastLineWith("[HERO] arrived at"), "[HERO] arrived at %d,%d", atX, atY)) << Log();
  EXPECT_LE(std::abs(atX - goalX) + std::abs(atY - goalY), 1) << "the hero stopped short of " << goalX << "," << goalY;
  if (walkedBefore) {
    EXPECT_TRUE(atX != fromX || atY != fromY) << "the hero did not leave " << fromX << "," << fromY;
  }
  EXPECT_TRUE(atX != qx::demo::kJoinCellX || atY != qx::demo::kJoinCellY) << "the hero stands on its join cell";

  // The camera follows the hero: the world is drawn from the new place.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-walked"));

  // The gate: a press on its entrance walks the hero in, and standing there
  // it asks for the gate move, whose answer puts it on the exit.
  ASSERT_TRUE(WaitSettledWhereArrived()) << "the hero never settled\n" << Log();
  const std::string gateText = "[WORLD] gate " + std::to_string(qx::test::kSampleGateEntrance) + " entrance on screen at";
  const std::string gateLine = LastLineWith(gateText);
  int gateX = 0, gateY = 0;
  ASSERT_EQ(std::sscanf(gateLine.c_str(), (gateText + " %d,%d").c_str(), &gateX, &gateY), 2) << Log();
  ASSERT_TRUE(gateX > 0 && gateY > 0 && gateX < windowWidth_ && gateY < windowHeight_ * 3 / 4)
      << "the gate entrance lies off the window at " << gateX << "," << gateY;
  const size_t settlesBeforeGate = Count("[WORLD] hero on screen at");
  const size_t walksToGate = Count("[HERO] walk to");
  driver_->PressLeftAt(windowX_ + gateX, windowY_ + gateY);
  const bool toGate = WaitForMore("[HERO] walk to", walksToGate);
  driver_->ReleaseLeft();
  ASSERT_TRUE(toGate) << "the press on the gate at " << gateX << "," << gateY << " started no walk\n" << Log();
  const std::string taken = "[HERO] gate " + std::to_string(qx::test::kSampleGateEntrance) + " taken";
  ASSERT_TRUE(WaitForLog(taken, kStepLimit)) << "the hero in the gate at " << gateX << "," << gateY
                                             << " took no gate\n"
                                             << Log();
  const std::string exitCell = ", cell " + std::to_string(qx::test::kSampleGateExitX) + "," +
                               std::to_string(qx::test::kSampleGateExitY);
  ASSERT_TRUE(WaitForLog(exitCell, kStepLimit)) << "the hero never stood on the gate's exit\n" << Log();
  EXPECT_GT(Count("[WORLD] hero on screen at"), settlesBeforeGate);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-through-gate"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The pointer rests on the ground on one side of the hero, then jumps to the
// other side and clicks there in one request to the X server: the move and
// the press reach the client in one frame, and the hero walks to where the
// press came down, not to where the pointer rested. A resting click on the
// far side first gives the walk that side brings (the camera follows the
// hero, so the same place on the window is the same step from him); each
// jump, in both click shapes and both ways, must walk that way or its
// opposite, as the server hears it. Last a held jump onto the ground short
// of an NPC walks the hero and never talks to the NPC his walk brings under
// the pointer.
TEST_F(EndToEndHeroControl, APointerThatJumpsAndClicksInOneFrameWalksTheHeroWhereItClicked) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  quietWorld_ = true;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  // The cell the server last walked the hero to, and where he stands before any walk.
  const auto serverWalk = [this](int& x, int& y) {
    const std::string log = ServerLog();
    const size_t at = log.rfind("hero walks to ");
    return at != std::string::npos && std::sscanf(log.c_str() + at, "hero walks to %d,%d", &x, &y) == 2;
  };
  int cellX = 0, cellY = 0;
  {
    const std::string line = LastLineWith("[WORLD] hero on screen at");
    const size_t at = line.find(", cell ");
    ASSERT_TRUE(at != std::string::npos && std::sscanf(line.c_str() + at, ", cell %d,%d", &cellX, &cellY) == 2)
        << line;
  }
  // A click whose walk the server answers; the step from the cell before, and
  // the hero settled where it ends. False when the client found no way there.
  const auto walkStep = [&](const std::function<void()>& click, int& stepX, int& stepY) {
    const size_t walks = ServerLogCount("hero walks to ");
    const size_t blocked = Count("[HERO] no way to");
    const size_t arrivals = Count("[HERO] arrived at");
    click();
    const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
    while (ServerLogCount("hero walks to ") == walks && Count("[HERO] no way to") == blocked &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(20ms);
    int x = 0, y = 0;
    if (ServerLogCount("hero walks to ") == walks || !serverWalk(x, y)) return false;
    stepX = x - cellX, stepY = y - cellY;
    cellX = x, cellY = y;
    return WaitForMore("[HERO] arrived at", arrivals) && WaitSettledWhereArrived();
  };

  // The two sides: open ground two or three steps from the hero on either
  // side of him, clear of everyone on the window.
  const std::vector<ScreenSpot> spots = CharactersOnScreen(Log());
  const auto open = [&](int x, int y) {
    if (x < 10 || y < 10 || x > windowWidth_ - 10 || y > windowHeight_ * 3 / 4) return false;
    for (const ScreenSpot& spot : spots)
      if (std::hypot(spot.x - x, spot.y - y) < 1.2 * unit) return false;
    return true;
  };
  int nearX = 0, nearY = 0, farX = 0, farY = 0, awayX = 0, awayY = 0;
  bool calibrated = false;
  for (int turn = 0; turn < 48 && !calibrated; ++turn) {
    const double angle = turn % 24 * 3.14159265 / 12.0;
    const double reach = (turn < 24 ? 3.0 : 2.0) * unit;
    farX = hero.x + static_cast<int>(reach * std::cos(angle)), farY = hero.y + static_cast<int>(reach * std::sin(angle));
    nearX = 2 * hero.x - farX, nearY = 2 * hero.y - farY;
    if (!open(farX, farY) || !open(nearX, nearY)) continue;
    // The resting click on the far side: the pointer there and still while the client draws.
    calibrated = walkStep(
        [&] {
          driver_->MoveTo(windowX_ + farX, windowY_ + farY);
          driver_->WaitForNextFrames(3);
          driver_->ClickInOneFrame(windowX_ + farX, windowY_ + farY);
        },
        awayX, awayY);
    calibrated = calibrated && (awayX != 0 || awayY != 0);
  }
  ASSERT_TRUE(calibrated) << "no resting click beside the hero walked him\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("11-rested-click"));

  struct Jump {
    const char* name;
    bool toFar;
    std::chrono::milliseconds hold;
  };
  const Jump jumps[] = {
      {"to the near side, one frame", false, 0ms},
      {"to the far side, one frame", true, 0ms},
      {"to the near side, held", false, 250ms},
      {"to the far side, held", true, 250ms},
  };
  int shot = 12;
  for (const Jump& j : jumps) {
    SCOPED_TRACE(j.name);
    const int fromX = j.toFar ? nearX : farX, fromY = j.toFar ? nearY : farY;
    const int toX = j.toFar ? farX : nearX, toY = j.toFar ? farY : nearY;
    // The pointer rests where the click will not be, so the client's last pick is there.
    driver_->MoveTo(windowX_ + fromX, windowY_ + fromY);
    driver_->WaitForNextFrames(3);
    int stepX = 0, stepY = 0;
    ASSERT_TRUE(walkStep([&] { driver_->ClickOnArrival(windowX_ + toX, windowY_ + toY, j.hold); }, stepX, stepY))
        << "the jump and click at " << toX << "," << toY << " walked nobody\n" << Log();
    const int along = stepX * awayX + stepY * awayY;
    if (j.toFar)
      EXPECT_GT(along, 0) << "the hero walked " << stepX << "," << stepY << ", the far side is " << awayX << ","
                          << awayY;
    else
      EXPECT_LT(along, 0) << "the hero walked " << stepX << "," << stepY << ", the near side is " << -awayX << ","
                          << -awayY;
    ASSERT_NO_FATAL_FAILURE(CaptureStep(std::to_string(shot++) + "-jump-click"));
  }

  // Last a held jump beside an NPC: the press lands on open ground short of
  // the gem cutter, on the hero's side of him, and the hold walks the hero
  // that way, so the camera that follows the hero slides the gem cutter under
  // the still pointer. The hold walks on over the ground, as the quick click
  // walks the hero to the press; it never talks to the gem cutter.
  qx::test::HeroScreenPoint now;
  ScreenSpot cutter;
  int pressX = 0, pressY = 0;
  bool placed = false;
  for (int attempt = 0; attempt < 3 && !placed; ++attempt) {
    ASSERT_TRUE(WaitSettledWhereArrived()) << Log();
    ASSERT_TRUE(qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), now)) << Log();
    const std::vector<ScreenSpot> around = CharactersOnScreen(Log());
    const auto shown = std::find_if(around.begin(), around.end(),
                                    [](const ScreenSpot& spot) { return spot.key == qx::demo::kRerollNpc.key; });
    ASSERT_TRUE(shown != around.end()) << "the gem cutter is not on the window\n" << Log();
    cutter = *shown;
    const double dx = cutter.x - now.x, dy = cutter.y - now.y, apart = std::hypot(dx, dy);
    const auto clear = [&](int x, int y) {
      if (x < 10 || y < 10 || x > windowWidth_ - 10 || y > windowHeight_ * 3 / 4) return false;
      for (const ScreenSpot& spot : around)
        if (std::hypot(spot.x - x, spot.y - y) < 1.2 * unit) return false;
      return true;
    };
    // A point a little over a unit short of him, at least a unit from the hero.
    for (const double shy : {1.3, 1.5, 1.7, 2.0}) {
      pressX = cutter.x - static_cast<int>(dx / apart * shy * unit);
      pressY = cutter.y - static_cast<int>(dy / apart * shy * unit);
      if (std::hypot(pressX - now.x, pressY - now.y) >= unit && clear(pressX, pressY)) {
        placed = true;
        break;
      }
    }
    if (placed) break;
    // Too near him for such a point: a step away from him first.
    const int awayFromX = now.x - static_cast<int>(dx / apart * 2.0 * unit);
    const int awayFromY = now.y - static_cast<int>(dy / apart * 2.0 * unit);
    int stepX = 0, stepY = 0;
    ASSERT_TRUE(walkStep([&] { driver_->ClickInOneFrame(windowX_ + awayFromX, windowY_ + awayFromY); }, stepX, stepY))
        << "no walk away from the gem cutter\n" << Log();
  }
  ASSERT_TRUE(placed) << "no open ground short of the gem cutter\n" << Log();
  // The pointer rests on the hero's other side, then jumps to the point and holds.
  driver_->MoveTo(windowX_ + 2 * now.x - pressX, windowY_ + 2 * now.y - pressY);
  driver_->WaitForNextFrames(3);
  const std::string talk = "talk to the reroll NPC";
  const size_t talks = ServerLogCount(talk), boxes = Count("[REROLL] box open");
  const size_t walks = ServerLogCount("hero walks to ");
  driver_->ClickOnArrival(windowX_ + pressX, windowY_ + pressY, 1500ms);
  ASSERT_NO_FATAL_FAILURE(CaptureStep(std::to_string(shot++) + "-held-beside-the-gem-cutter"));
  EXPECT_GT(ServerLogCount("hero walks to "), walks) << "the held press walked nobody\n" << ServerLog();
  ASSERT_TRUE(WaitSettledWhereArrived()) << Log();
  EXPECT_EQ(ServerLogCount(talk), talks) << "the hold talked to the gem cutter\n" << ServerLog();
  EXPECT_EQ(Count("[REROLL] box open"), boxes) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_hero_control_test
