// Floating damage numbers, end to end: the road of EndToEndRun into the
// world of a demo server whose monsters stay on their cells, with the
// wizard, whose staff-less blows (her sheet's damage less the monster's
// defence) leave a monster standing, then a press on the nearest monster.
// The hero walks up and strikes; the server answers each blow with a damage
// answer, the client takes the server's damage, and its amount rises in
// orange over the struck monster. The screen is read back over the place of the blows: the
// orange digits must appear where the picture of the world's entry had
// none; the struck monster then carries the HTML health bar. The pointer's
// bar over a monster reads its life as the server holds it: the whole of it
// before a blow, what is left after one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/SampleMonsterRecords.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_damage_numbers_test {

using namespace std::chrono_literals;

using qx::test::ScreenSpot;

// The picture's pixels whose colour matches.
int CountPixels(const qx::test::ScreenPicture& p, bool (*matches)(int r, int g, int b)) {
  int count = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    if (matches(p.rgba[i], p.rgba[i + 1], p.rgba[i + 2])) ++count;
  return count;
}

// Pixels of the hits' orange (1.0, 0.6, 0.0) on white strokes.
int OrangePixels(const qx::test::ScreenPicture& p) {
  return CountPixels(p, [](int r, int g, int b) { return r >= 200 && g >= 110 && g <= 190 && b <= 60; });
}

// Pixels of the red (#d03020) that fills a monster's HTML bar.
int MonsterBarPixels(const qx::test::ScreenPicture& p) {
  return CountPixels(p, [](int r, int g, int b) {
    return std::abs(r - 0xd0) <= 8 && std::abs(g - 0x30) <= 8 && std::abs(b - 0x20) <= 8;
  });
}

class EndToEndDamageNumbers : public qx::test::EndToEndRun {
 protected:
  EndToEndDamageNumbers() : EndToEndRun("damage-") {
    // A quiet world: the road picks the monster it strikes among the
    // valley's own three (below and right of the hero); in the crowd the
    // nearest there is another.
    quietWorld_ = true;
    // The quest tracker stands open, as the entry leaves it: with the hero
    // beside that monster the top row of the monster's bar meets the
    // tracker's last one, and the bar moves off it rather than vanish.
  }
  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  // What the pointer's bar over the monster read, in order.
  std::vector<std::string> PointerBarReadings(unsigned key) const {
    std::vector<std::string> read;
    const std::string line = "[HEALTHBAR] the pointer's bar over monster " + std::to_string(key) + " reads \"";
    const std::string log = Log();
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
      const size_t from = at + line.size(), end = log.find('"', from);
      if (end != std::string::npos) read.push_back(log.substr(from, end - from));
    }
    return read;
  }
  // The lives the demo server left the monster, blow by blow, in order.
  std::vector<std::string> LivesLeft(unsigned key) const {
    std::vector<std::string> lives;
    const std::string hit = "monster " + std::to_string(key) + " hit for ";
    const std::string server = ServerLog();
    for (size_t at = server.find(hit); at != std::string::npos; at = server.find(hit, at + 1)) {
      int damage = 0, life = 0;
      if (std::sscanf(server.c_str() + at + hit.size(), "%d, life %d", &damage, &life) == 2)
        lives.push_back(std::to_string(life));
    }
    return lives;
  }
};

TEST_F(EndToEndDamageNumbers, AStruckMonsterShowsItsDamageRisingOverIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoWorldZero(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  // The notice box closed: over its place the monsters' bars are left out.
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  // A monster below the hero and right of it on the window: the hero
  // strikes it from above, so its bar stays in the window's middle, clear
  // of the top panels (the boss bar) where a world overlay is left out, and
  // the press meets no chat window (bottom left).
  ScreenSpot found;
  const auto clear = [&](const ScreenSpot& spot) { return spot.y >= hero.y && spot.x >= hero.x; };
  ASSERT_TRUE(NearestMonster(hero, found, clear)) << "no monster below and right of the hero\n" << Log();
  const ScreenSpot* monster = &found;
  const unsigned key = monster->key;
  const std::string attack = "[HERO] attack on key " + std::to_string(key);

  // Before any blow the pointer's bar over it reads the whole life the
  // server gave it.
  ASSERT_TRUE(RepeatUntil([&] { driver_->MoveTo(windowX_ + monster->x, windowY_ + monster->y); },
                          [&] { return !PointerBarReadings(key).empty(); }))
      << "the pointer over monster " << key << " brought up no bar\n" << Log();
  EXPECT_EQ(PointerBarReadings(key).front(), std::to_string(qx::demo::kMonsterLife)) << Log();

  // A press on it (made again while the notice box still takes it): the
  // hero walks up and strikes once it arrives.
  const std::string walkUp = "[HERO] walk up to key " + std::to_string(key);
  const auto pressLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (Count(walkUp) == 0 && Count(attack) == 0 && std::chrono::steady_clock::now() < pressLimit) {
    driver_->PressLeftAt(windowX_ + monster->x, windowY_ + monster->y);
    const auto retry = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (Count(walkUp) == 0 && Count(attack) == 0 && std::chrono::steady_clock::now() < retry)
      std::this_thread::sleep_for(20ms);
    if (Count(walkUp) == 0 && Count(attack) == 0) driver_->ReleaseLeft();
  }
  driver_->ReleaseLeft();
  // The camera keeps the hero in the middle of the window, and the hero
  // strikes from beside the monster: the numbers, 140 units over the
  // monster's feet and rising about 170 more, come up over the hero's place.
  const int left = windowX_ + hero.x - 4 * unit, top = windowY_ + hero.y - 6 * unit;
  const int width = 8 * unit, height = 6 * unit;
  const int before = OrangePixels(last_.Region(left, top, width, height));
  CaptureStep("7-damage-number", [&](const qx::test::ScreenPicture& p) {
    return OrangePixels(p.Region(left, top, width, height)) > before + 12;
  });
  EXPECT_TRUE(WaitForLog(attack, kStepLimit)) << "the press on monster " << key << " brought no attack\n" << Log();
  // The server's blow is one of the wizard's (her sheet's range less the monster's defence), it leaves the
  // monster standing, and the client takes the damage the server dealt.
  const std::string hit = "monster " + std::to_string(key) + " hit for ";
  ASSERT_TRUE(WaitForServerLog(hit)) << ServerLog();
  int damage = -1, life = -1;
  const std::string serverLog = ServerLog();
  ASSERT_EQ(std::sscanf(serverLog.c_str() + serverLog.find(hit) + hit.size(), "%d, life %d", &damage, &life), 2)
      << serverLog;
  // The range the server worked out for her sheet at the entry.
  const std::string figuresHead = "sheet figures of " + std::string(qx::test::kDemoRoster[1].name) + ": damage ";
  int damageMin = -1, damageMax = -1;
  ASSERT_EQ(std::sscanf(qx::test::TextAfterLast(serverLog, figuresHead).c_str(), "%d~%d", &damageMin, &damageMax), 2)
      << serverLog;
  const int defense = qx::test::SampleMonsterRecordOf(qx::demo::kMonsterType).defense;
  EXPECT_GE(damage, damageMin - defense);
  EXPECT_LE(damage, damageMax - defense);
  EXPECT_EQ(life, qx::demo::kMonsterLife - damage) << "the first blow on a whole monster";
  EXPECT_TRUE(WaitForLog("[DAMAGE] key " + std::to_string(key) + " takes " + std::to_string(damage), kStepLimit))
      << "the client did not take the server's damage " << damage << "\n" << Log();
  // The sample's [RMLUI] HealthBar=1 puts the HTML bar over the struck monster.
  const std::string bar = "[HEALTHBAR] bar over monster " + std::to_string(key);
  ASSERT_TRUE(WaitForLog(bar, kStepLimit)) << "the struck monster got no HTML bar\n" << Log();
  // While it lives: the bar of a monster that died and stood up again would
  // be no bar of this blow.
  const std::string log = Log();
  const size_t death = log.find("[HERO] target key " + std::to_string(key) + " dies");
  EXPECT_LT(log.find(bar), death) << "the bar came only after the struck monster died\n" << log;
  // The document draws the placed bar in a later frame: its red fill, over
  // the monster beside the hero, where the world's entry had none (the boss
  // bar at the window's top stays out of the band).
  const int barTop = windowY_ + hero.y - 3 * unit, barHeight = 3 * unit;
  const int noBar = MonsterBarPixels(world.Region(left, barTop, width, barHeight));
  CaptureStep("8-health-bar", [&](const qx::test::ScreenPicture& p) {
    return MonsterBarPixels(p.Region(left, barTop, width, barHeight)) > noBar + 40;
  });

  // The hero strikes on until it dies; it stands up again on its cell beside
  // him, where the client last logged it. The pointer rests on it and a press
  // there strikes it where it stands: the pointer's bar reads each life the
  // server leaves it, in the unit it read before the blows.
  ASSERT_TRUE(WaitForServerLog("monster " + std::to_string(key) + " respawns")) << ServerLog();
  ScreenSpot standing = *monster;
  for (const ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
    if (spot.key == key) standing = spot;
  const size_t readBefore = PointerBarReadings(key).size(), blowsBefore = LivesLeft(key).size();
  driver_->MoveTo(windowX_ + standing.x, windowY_ + standing.y);
  const auto readsALifeLeft = [&] {
    const std::vector<std::string> read = PointerBarReadings(key), lives = LivesLeft(key);
    return lives.size() > blowsBefore && read.size() > readBefore &&
           std::find(lives.begin() + static_cast<std::ptrdiff_t>(blowsBefore), lives.end(), read.back()) != lives.end();
  };
  ASSERT_TRUE(RepeatUntil(
      [&] {
        driver_->PressLeftAt(windowX_ + standing.x, windowY_ + standing.y);
        std::this_thread::sleep_for(250ms);
        driver_->ReleaseLeft();
      },
      readsALifeLeft))
      << "the pointer's bar over the struck monster never read the life the server left it\n"
      << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-pointer-bar"));
  for (const std::string& read : PointerBarReadings(key))
    EXPECT_EQ(read.find('%'), std::string::npos) << "the pointer's bar read \"" << read << "\" among lives\n" << Log();
}

}  // namespace end_to_end_damage_numbers_test
