// The javelin thrower, end to end: the road of EndToEndRun into the world
// with the demo server's javelin thrower armed. It steps in two cells west of
// the hero and throws its javelins at the hero every few seconds: three violet
// shafts rise, turn and fly at the hero and burst on it. Their violet shows
// nowhere else around the hero. Each throw takes the demo server's blow of
// the thrower's monster record, less the hero's defence, off his life; the
// pointer over the thrower reads its own name and the life it came with.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/DemoHeroBuilds.h"
#include "tools/writers/SampleMonsterRecords.h"

namespace end_to_end_javelins_test {

using namespace std::chrono_literals;

// The javelins' violet, lit or in shade; not the pink-magenta of other things.
bool JavelinPixel(const uint8_t* px) {
  return px[2] >= 130 && px[0] >= 50 && px[2] >= px[0] + 35 && px[2] >= px[1] + 90;
}

class EndToEndJavelins : public qx::test::EndToEndRun {
 protected:
  EndToEndJavelins() : EndToEndRun("javelins-") {
    // A quiet world: the road times the javelins and counts the hero's life
    // and blows, which the crowd's and Rival's fights would change.
    quietWorld_ = true;
  }
};

TEST_F(EndToEndJavelins, TheJavelinsFlyAtTheHeroAndBurstOnIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // The others keep still and cast nothing; the thrower comes in soon after the entry.
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--wander", "off", "--bolts", "off", "--javelins-after-ms", "2000",
                                            "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  ASSERT_TRUE(WaitForServerLog("monster 1005 steps in at " + std::to_string(qx::demo::kJavelinThrower.x) + "," +
                               std::to_string(qx::demo::kJavelinThrower.y))) << ServerLog();
  // Over the hero, where the javelins end and burst (they rise and turn
  // farther away, outside this box).
  const int left = windowX_ + hero.x - unit, top = windowY_ + hero.y - 2 * unit;
  const int width = 2 * unit, height = 2 * unit + unit / 2;
  // A throw shows for a moment only and a loaded machine takes a while for
  // each picture: look through several throws, counted in the server's log.
  const std::string cast = "monster 1005 throws its javelins at the hero";
  const PixelWatch watch = WatchPixelsAfterServerLines(world, left, top, width, height, JavelinPixel, 40, cast, 4,
                                                       qx::demo::kJavelinThrowEveryMs, "7-javelins");
  EXPECT_GT(watch.most, watch.least + 40) << "no javelin reached the hero (" << watch.least << " before, "
                                          << ServerLogCount(cast) << " throws)\n"
                                          << ServerLog() << Log();
}

// What the pointer's bar over the thrower reads before any blow, as the
// player meets it: the life the demo server sent when it stepped in (not the
// "100%" of a monster whose life never came) under its own kind's name from
// the sample's monster table, not the rabbits' name it shares a model with.
TEST_F(EndToEndJavelins, ThePointerOverTheThrowerReadsItsOwnNameAndTheLifeItSteppedInWith) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--wander", "off", "--bolts", "off", "--javelins-after-ms", "1000",
                                            "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const unsigned key = qx::demo::kJavelinThrower.key;
  ASSERT_TRUE(WaitForServerLog("monster " + std::to_string(key) + " steps in at ")) << ServerLog();
  // A step on open ground, not toward it: once the hero settles the client
  // logs where everyone stands, the thrower among them.
  ASSERT_TRUE(StartGroundWalk(hero,
                              {{0, 3}, {2, 1}, {3, 0}, {1, 2}, {2, -2}, {0, -3}, {3, 3}, {4, 2}, {-1, 2},
                               {5, -1}, {-1, -4}, {1, -5}, {4, -3}, {6, 1}},
                              true))
      << Log();
  ASSERT_EQ(ServerLogCount("monster " + std::to_string(key) + " hit"), 0u) << "the step struck the thrower";
  qx::test::ScreenSpot thrower;
  bool shown = false;
  const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
  while (!shown && std::chrono::steady_clock::now() < deadline) {
    for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
      if (spot.key == key) thrower = spot, shown = true;
    if (!shown) std::this_thread::sleep_for(20ms);
  }
  ASSERT_TRUE(shown) << "the thrower is not on the window\n" << Log();
  const std::string line = "[HEALTHBAR] the pointer's bar over monster " + std::to_string(key) + " reads ";
  int lift = 0;
  ASSERT_TRUE(RepeatUntil(
      [&] {
        driver_->MoveTo(windowX_ + thrower.x, windowY_ + thrower.y - lift);
        driver_->WaitForNextFrames(3);
        lift = (lift + 12) % 36;
      },
      [&] { return Count(line) > 0; }))
      << "the pointer over the thrower brought up no bar\n" << Log();
  const qx::test::SampleMonsterRecord& record = qx::test::SampleMonsterRecordOf(qx::demo::kJavelinThrowerType);
  const std::string reads = std::to_string(qx::demo::MonsterLifeOf(qx::demo::kJavelinThrowerType));
  EXPECT_EQ(LastLineWith(line), line + "\"" + reads + "\" under \"" + record.name + "\"")
      << "the life it stepped in with, under its own name\n" << ServerLog();
  EXPECT_STRNE(record.name, qx::test::SampleMonsterRecordOf(qx::demo::kMonsterType).name);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-pointer-on-the-thrower"));
}

// The blows' numbers in the order of the lines that hold the mark: "the hero
// takes D, life L" of the demo server, "[DAMAGE] the hero takes D: life L" of the client.
std::vector<std::pair<int, int>> Blows(const std::string& log, const char* format, const std::string& mark) {
  std::vector<std::pair<int, int>> blows;
  for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
    int damage = 0, life = 0;
    if (std::sscanf(log.c_str() + at, format, &damage, &life) == 2) blows.push_back({damage, life});
  }
  return blows;
}

// The server's life before each of its blow lines: his full life at first, then the
// life of the last blow or rest line ("the hero rests, life N") before it.
std::vector<int> LivesBeforeBlows(const std::string& log, const std::string& mark, int full) {
  std::vector<int> lives;
  int life = full;
  const std::string rest = "the hero rests, life ";
  for (size_t at = 0; at < log.size();) {
    const size_t blow = log.find(mark, at), rested = log.find(rest, at);
    if (blow == std::string::npos && rested == std::string::npos) break;
    if (rested < blow) {
      life = std::atoi(log.c_str() + rested + rest.size());
      at = rested + rest.size();
      continue;
    }
    lives.push_back(life);
    int damage = 0, after = 0;
    if (std::sscanf(log.c_str() + blow, "the hero takes %d, life %d", &damage, &after) == 2) life = after;
    at = blow + mark.size();
  }
  return lives;
}

// Each throw is a blow of the thrower's monster record less the defence of the
// leather the hero wears, as the demo server computes it; after the first
// five the hero's life is what the server made it, blow by blow and rest by rest.
TEST_F(EndToEndJavelins, EachThrowTakesTheServersBlowOffTheHerosLife) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--wander", "off", "--bolts", "off", "--javelins-after-ms", "2000",
                                            "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  constexpr size_t kBlows = 5;
  const std::string serverMark = "the hero takes ", clientMark = "[DAMAGE] the hero takes ";
  for (size_t i = 0; i < kBlows; ++i)
    ASSERT_TRUE(WaitForMore(clientMark, i)) << "the hero took " << i << " blows\n" << ServerLog() << Log();
  const std::vector<std::pair<int, int>> server = Blows(ServerLog(), "the hero takes %d, life %d", serverMark);
  const std::vector<std::pair<int, int>> client = Blows(Log(), "[DAMAGE] the hero takes %d: life %d", clientMark);
  ASSERT_GE(server.size(), kBlows) << ServerLog();
  ASSERT_GE(client.size(), kBlows) << Log();
  const qx::test::SampleMonsterRecord& monster = qx::test::SampleMonsterRecordOf(qx::demo::kJavelinThrowerType);
  const int defense = qx::test::SampleEquippedDefense(qx::test::SampleHeroInventory());
  const int full = static_cast<int>(qx::test::DemoRosterHeroBuild("Halvard").maxLife);
  // The life before each blow: full at the entry, then what the last blow or rest left.
  const std::vector<int> before = LivesBeforeBlows(ServerLog(), serverMark, full);
  ASSERT_GE(before.size(), kBlows);
  int life = full;
  for (size_t i = 0; i < kBlows; ++i) {
    SCOPED_TRACE("blow " + std::to_string(i + 1));
    EXPECT_GE(server[i].first, std::max(0, monster.damageMin - defense));
    EXPECT_LE(server[i].first, monster.damageMax - defense);
    life = std::max(0, before[i] - server[i].first);
    EXPECT_EQ(server[i].second, life) << "the server's life follows its blows";
    EXPECT_EQ(client[i], server[i]) << "the client shows the server's blow and life";
  }
  EXPECT_GT(life, full - 5 * 7) << "the leather takes most of each throw";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// A monster's coins fall on its cell, and it comes back there: the thrower,
// or a rabbit of the valley. With the names shown (Alt), the coins' name
// stands over the monster; a press on the name, the pointer jumping there
// with it as a quick player's does, in one frame or held a quarter second,
// picks the coins up and never strikes the monster: the server gives the
// coins and the client's zen is the server's. The knight walks up to what he
// strikes; the bow hero shoots from where she stands, so a press taken for a
// blow shows at once.
struct CoinsPress {
  const char* name;
  int row;      // the roster's row: 0 the knight, 2 the bow hero
  bool held;    // released a quarter second later, else in the press's frame
  bool rabbit;  // the nearest rabbit's coins, else the thrower's
};

class EndToEndCoinsUnderTheirMonster : public EndToEndJavelins, public ::testing::WithParamInterface<CoinsPress> {
 protected:
  EndToEndCoinsUnderTheirMonster() {
    capturePrefix_ = std::string("coins-") + GetParam().name + "-";
    prepareFolder_ = [](qx::test::TempGameFolder& folder) { qx::test::SwitchOnItemStateLog(folder); };
  }
};

TEST_P(EndToEndCoinsUnderTheirMonster, APressOnTheCoinsNameTakesThemWithTheirMonsterBackOnTheirCell) {
  const CoinsPress& press = GetParam();
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  std::vector<std::string> arguments{"--wander", "off", "--bolts", "off", "--respawn-ms", "3000",
                                     "--coins-where-killed", "on", "--log-file", ServerLogPath()};
  if (!press.rabbit) arguments.insert(arguments.end(), {"--javelins-after-ms", "1000"});
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAs(press.row, hero, world, arguments));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  if (!press.rabbit) {
    ASSERT_TRUE(WaitForServerLog("monster " + std::to_string(qx::demo::kJavelinThrower.key) + " steps in at "))
        << ServerLog();
  }
  // A step on open ground has the client log where everyone stands.
  const size_t settled = Count("[WORLD] hero on screen at");
  ASSERT_TRUE(StartGroundWalk(hero, {{2, 1}, {1, 2}, {-1, 2}, {2, -1}, {-2, 1}}, true)) << Log();
  ASSERT_TRUE(WaitForMore("[WORLD] hero on screen at", settled)) << "the hero never settled\n" << Log();
  qx::test::ScreenSpot target;
  bool found = false;
  if (press.rabbit) {
    found = NearestMonster(hero, target,
                           [](const qx::test::ScreenSpot& spot) { return spot.key != qx::demo::kJavelinThrower.key; });
  } else {
    for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
      if (spot.key == qx::demo::kJavelinThrower.key) target = spot, found = true;
  }
  ASSERT_TRUE(found) << "the monster is not on the window\n" << Log();
  const unsigned key = target.key;
  const std::string monster = "monster " + std::to_string(key);
  const std::string dies = "[HERO] target key " + std::to_string(key) + " dies";
  ASSERT_TRUE(PressOnUntil(target, [&] { return Count(dies) > 0; })) << "the monster never died\n" << Log();
  const std::string drops = monster + " drops " + std::to_string(qx::demo::kCoinValue) + " zen (coins ";
  ASSERT_TRUE(WaitForServerLog(drops)) << ServerLog();
  unsigned coins = 0;
  int coinX = 0, coinY = 0;
  ASSERT_EQ(std::sscanf(qx::test::TextAfterLast(ServerLog(), drops).c_str(), "%u) at %d,%d", &coins, &coinX, &coinY), 3)
      << ServerLog();
  const std::string back = monster + " respawns at ";
  ASSERT_TRUE(WaitForServerLog(back)) << ServerLog();
  int backX = 0, backY = 0;
  ASSERT_EQ(std::sscanf(qx::test::TextAfterLast(ServerLog(), back).c_str(), "%d,%d", &backX, &backY), 2);
  ASSERT_TRUE(backX == coinX && backY == coinY)
      << "the monster came back at " << backX << "," << backY << ", the coins lie at " << coinX << "," << coinY;
  // The pointer off the coins first: the pointed item's name stands beside
  // the pointer, not where the item lies, and goes when a monster coming
  // back under the pointer is pointed instead.
  driver_->MoveTo(windowX_ + hero.x, windowY_ + hero.y + 2 * (hero.y - hero.upY));
  driver_->WaitForNextFrames(3);
  // The names on (Alt pressed once): the coins' name stands where they lie.
  const std::string named = "[WORLD] name of item key " + std::to_string(coins) + " drawn at ";
  const std::string shown = "[WORLD] item names shown";
  ASSERT_TRUE(RepeatUntil([&] { driver_->PressKey(0xFFE9); driver_->WaitForNextFrames(3); },
                          [&] { return Count(shown) > 0; }))
      << "the names were never shown\n" << Log();
  int nameX = 0, nameY = 0, nameW = 0, nameH = 0;
  // Its place as told once the names are shown.
  ASSERT_TRUE(RepeatUntil([&] { driver_->WaitForNextFrames(1); },
                          [&] {
                            const std::string log = Log();
                            return log.find(named, log.rfind(shown)) != std::string::npos;
                          }))
      << "the coins' name never showed\n" << Log();
  ASSERT_EQ(std::sscanf(qx::test::TextAfterLast(Log(), named).c_str(), "%d,%d %dx%d", &nameX, &nameY, &nameW, &nameH), 4);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-coins-name-over-the-monster"));
  const size_t blows = ServerLogCount(monster + " hit");
  const std::string picked = "coins " + std::to_string(coins) + " picked up";
  const int x = windowX_ + nameX + nameW / 2, y = windowY_ + nameY + nameH / 2;
  if (GetParam().held)
    driver_->ClickOnArrival(x, y, 250ms);
  else
    driver_->ClickOnArrival(x, y);
  EXPECT_TRUE(WaitForServerLog(picked)) << "the press on the coins' name at " << x - windowX_ << "," << y - windowY_
                                        << " never picked them up\n" << ServerLog() << Log();
  std::string client, server;
  EXPECT_TRUE(qx::test::WaitForBagsToAgree([&] { return Log(); }, [&] { return ServerLog(); }, "", kStepLimit, client,
                                            server))
      << "client " << client << "\nserver " << server;
  // Counted once the bags agree, when the pickup's answer has reached the client.
  EXPECT_EQ(ServerLogCount(monster + " hit"), blows) << "the press on the coins' name struck the monster";
}

INSTANTIATE_TEST_SUITE_P(ClickShapes, EndToEndCoinsUnderTheirMonster,
                         ::testing::Values(CoinsPress{"OneFrame", 0, false, false}, CoinsPress{"Held", 0, true, false},
                                           CoinsPress{"BowHeroOverARabbitOneFrame", 2, false, true},
                                           CoinsPress{"BowHeroOverARabbitHeld", 2, true, true}),
                         [](const ::testing::TestParamInfo<CoinsPress>& press) { return std::string(press.param.name); });

}  // namespace end_to_end_javelins_test
