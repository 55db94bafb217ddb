// The worlds beyond the valley, end to end: the road of EndToEndRun into the
// valley, then "/move <place>" in the chat asks the demo server for the warp
// list's place and its world-change teleport carries the hero into that
// world, where the world's own sign shows, a ground press walks the hero and
// a press on one of the world's monsters strikes it. A place whose world
// files are missing leaves the hero in the valley, and the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/HudPictureWriter.h"
#include "tools/writers/SamplePlaces.h"
#include "ui/hud/HudMetrics.h"
#include "world/MonsterModelTables.h"

namespace end_to_end_places_test {

using namespace std::chrono_literals;
using qx::test::ScreenSpot;

// The fort's gate doors, in the crimson of the sample folder's gate picture
// under the world's warm light.
// The boss bar's filled layers.
bool BossBarOrange(const uint8_t* p) { return p[0] > 200 && p[1] > 100 && p[1] < 175 && p[2] < 80; }

bool GateDoorColour(const uint8_t* p) { return p[0] > 110 && p[0] > 2 * p[1] && p[0] > 2 * p[2]; }

class EndToEndPlaces : public qx::test::EndToEndRun {
 protected:
  EndToEndPlaces() : EndToEndRun("places-") {}

  // Waits until the hero has settled on the cell in a line written after
  // the log's first `from` bytes, and reads that point.
  bool WaitSettledOn(int x, int y, size_t from, qx::test::HeroScreenPoint& hero) const {
    const std::string cell = ", cell " + std::to_string(x) + "," + std::to_string(y);
    const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
    do {
      const std::string log = Log();
      const size_t at = log.rfind("[WORLD] hero on screen at");
      if (at != std::string::npos && at >= from) {
        const std::string line = LastLineWith("[WORLD] hero on screen at");
        if (line.find(cell) != std::string::npos) return qx::test::ParseHeroScreenPoint(line, hero);
      }
      std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
  // "/move <name>" in the chat: the demo server's line that it moved the hero.
  // A name with accented letters, which the display driver's US keys cannot
  // type, is asked for by its plain second name.
  void MoveTo(const qx::test::SamplePlace& place) {
    const std::string name = place.name;
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    ASSERT_TRUE(SayInChat(std::string("/move ") + (plain ? place.name : place.secondName))) << Log();
  }
  // "/move" into the place: the demo server's move, the hero settled on the
  // arrival cell, no refusal, and every monster of the place made by the
  // world's module and drawn.
  void Arrive(const qx::test::SamplePlace& place, qx::test::HeroScreenPoint& hero) {
    const size_t from = Log().size();
    ASSERT_NO_FATAL_FAILURE(MoveTo(place));
    ASSERT_TRUE(WaitForServerLog("moves the hero into world " + std::to_string(place.world))) << ServerLog();
    ASSERT_TRUE(WaitSettledOn(place.x, place.y, from, hero)) << "the hero never stood on the arrival cell\n" << Log();
    EXPECT_EQ(Log().find("cannot be entered", from), std::string::npos) << Log();
    const std::vector<ScreenSpot> spots = qx::test::CharactersOnScreen(Log());
    for (const qx::test::SamplePlaceMonster& monster : place.monsters)
      EXPECT_TRUE(std::any_of(spots.begin(), spots.end(), [&](const ScreenSpot& s) { return s.key == monster.key; }))
          << "type " << monster.type << " was not made\n" << Log();
    EXPECT_EQ(Log().find("[MessageBox]", from), std::string::npos) << "no box on the way in\n" << Log();
    ASSERT_GT(hero.y - hero.upY, 4) << LastLineWith("[WORLD] hero on screen at");
  }
  // A press on the nearest monster: the hero walks up and strikes it.
  void StrikeTheNearestMonster(const qx::test::HeroScreenPoint& hero) {
    settledBeforeStrike_ = Count("[WORLD] hero on screen at");
    ScreenSpot monster;
    ASSERT_TRUE(NearestMonster(hero, monster)) << Log();
    const std::string hit = "monster " + std::to_string(monster.key) + " hit for";
    EXPECT_TRUE(PressOnUntil(monster, [&] { return ServerLogCount(hit) > 0; }))
        << "the hero never struck monster " << monster.key << "\n" << ServerLog() << Log();
  }
  // Once the hero has settled after the strike's walk (a line the client
  // may have written long before this is called, or none when the hero
  // struck where it stood), a ground press walks it.
  void WalkAgain() {
    qx::test::HeroScreenPoint hero;
    qx::test::WaitForClientLogCount(folder_, "[WORLD] hero on screen at", settledBeforeStrike_, kPressAnswerLimit,
                                    client_.get());
    ASSERT_TRUE(qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), hero)) << Log();
    EXPECT_TRUE(WalkOnTheGround(hero)) << "no ground press walked the hero\n" << Log();
  }
  // A ground press a few steps from the hero, away from everyone on the
  // window, walks it there: true once it arrived on another cell.
  bool WalkOnTheGround(const qx::test::HeroScreenPoint& hero) {
    const size_t arrivals = Count("[HERO] arrived at");
    // Cells around the hero; the wandering monsters may stand by some of them.
    return StartGroundWalk(hero, {{3, 1}, {-3, 1}, {3, -1}, {-3, -1}, {2, 3}, {0, 2}, {-2, 2}, {2, 2}, {3, 0}, {-3, 0},
                                  {0, -2}, {-2, -2}, {2, -2}},
                           true) &&
           WaitForMore("[HERO] arrived at", arrivals);
  }

  // The mean colours of the look-6 HUD's life orb, mana orb and base art.
  std::vector<double> HudColours(const qx::test::ScreenPicture& p) const {
    const qx::client::UiScaleResult ui = HudLookSixScale();
    const qx::ui::hud::HudMetrics m = qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
    const float quarter = 158 * m.scale / 4;
    std::vector<double> colours;
    for (const auto& [uiX, uiY] : std::vector<std::pair<float, float>>{{m.ArtX(204.5f) - quarter, m.ArtY(90.5f) + quarter / 2},
                                                                        {m.ArtX(1020.5f) + quarter, m.ArtY(90.5f) + quarter / 2},
                                                                        {m.ArtX(600), m.ArtY(30)}}) {
      double mean[3];
      p.MeanColour(windowX_ + static_cast<int>(uiX * ui.scaleX) - 3, windowY_ + static_cast<int>(uiY * ui.scaleY) - 3, 7, 7,
                   mean);
      colours.insert(colours.end(), mean, mean + 3);
    }
    return colours;
  }

  size_t settledBeforeStrike_ = 0;
};

// The marsh lays its smoke over the world's picture, under the interface:
// the HUD's orbs and art keep the colours they have in the valley, and the
// interface starts drawing in the blend mode it starts in there and in
// white, not in the smoke's additive blend and grey tint (the frame log's
// line of that state).
TEST_F(EndToEndPlaces, TheMarshsSmokeLeavesTheHudItsColours) {
  prepareFolder_ = [](qx::test::TempGameFolder& folder) {
    folder.WriteText("Data/Custom/config.ini", folder.ReadText("Data/Custom/config.ini") + "\r\n[Debug]\r\nFrameLog=1\r\n");
  };
  const std::string kInterfaceStart = "[FRAME] interface starts in blend mode ";
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture valley;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, valley, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(valley));
  ASSERT_TRUE(WaitForLog(kInterfaceStart, kStepLimit)) << Log();
  const std::string valleyStart = LastLineWith(kInterfaceStart);
  EXPECT_NE(valleyStart.find(", colour 1.00 1.00 1.00 1.00"), std::string::npos) << valleyStart;
  const std::vector<double> before = HudColours(valley);
  for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(before[c], qx::test::kHudLifeColor[c], 12) << "the life orb in the valley";
  const qx::test::SamplePlace& marsh = *qx::test::FindSamplePlace(10);
  ASSERT_EQ(marsh.world, qx::test::kSampleMarshWorld);
  ASSERT_NO_FATAL_FAILURE(Arrive(marsh, hero));
  qx::test::ScreenPicture inMarsh;
  ASSERT_TRUE(driver_->CaptureWhen([](const qx::test::ScreenPicture&) { return true; }, kStepLimit, inMarsh));
  inMarsh.WritePng(kCaptureFolder + "/" + capturePrefix_ + "marsh-hud.png");
  const std::vector<double> after = HudColours(inMarsh);
  static const char* const kParts[] = {"life orb", "mana orb", "base art"};
  for (size_t i = 0; i < after.size(); ++i)
    EXPECT_NEAR(after[i], before[i], 10) << "the HUD's " << kParts[i / 3] << ", channel " << i % 3;
  // Frames drawn in the marsh since the picture: the interface's start is
  // still the valley's (a line is written only when it changes).
  const size_t settled = Count("[WORLD] hero on screen at");
  ASSERT_TRUE(WalkOnTheGround(hero)) << Log();
  ASSERT_TRUE(WaitForMore("[WORLD] hero on screen at", settled)) << Log();
  EXPECT_EQ(LastLineWith(kInterfaceStart), valleyStart) << "the smoke's state reached the interface";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndPlaces, TheMoveLineCarriesTheHeroIntoTheFortWhereItsGateStandsAndTheHeroWalksAndStrikes) {
  const qx::test::SamplePlace& fort = *qx::test::FindSamplePlace(4);
  ASSERT_EQ(fort.world, qx::test::kSampleFortWorld);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ASSERT_NO_FATAL_FAILURE(Arrive(fort, hero));
  // The fort's gate and guards are in view, the gate on its own spot.
  const std::vector<ScreenSpot> spots = qx::test::CharactersOnScreen(Log());
  const ScreenSpot* gate = nullptr;
  for (const ScreenSpot& spot : spots)
    if (spot.key == fort.monsters[0].key) gate = &spot;
  ASSERT_NE(gate, nullptr) << "the gate is not among the characters in view\n" << Log();
  const int unit = hero.y - hero.upY;
  qx::test::ScreenPicture shown;
  const int boxW = 6 * unit, boxH = 4 * unit;
  const int boxX = std::max(0, gate->x - boxW / 2), boxY = std::max(0, gate->y - boxH * 3 / 4);
  const bool gateShown = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return qx::test::CountPixels(p.Region(windowX_ + boxX, windowY_ + boxY, boxW, boxH), GateDoorColour) >
               unit * unit / 4;
      },
      30s, shown);
  shown.WritePng(kCaptureFolder + "/places-7-fort.png");
  EXPECT_TRUE(gateShown) << "no gate doors drawn round " << gate->x << "," << gate->y << "\n" << Log();

  // The guards stand nearer the hero than the gate: a press strikes one.
  ASSERT_NO_FATAL_FAILURE(StrikeTheNearestMonster(hero));
  EXPECT_EQ(ServerLogCount("monster " + std::to_string(fort.monsters[0].key) + " hit"), 0u);
  // The struck guard is the stage's boss: his damage board brings his bar's
  // orange layers across the top of the window (the valley's boss stayed behind).
  const int barTop = windowY_, barHeight = windowHeight_ / 6;
  EXPECT_LE(qx::test::CountPixels(shown.Region(windowX_, barTop, windowWidth_, barHeight), BossBarOrange), windowWidth_)
      << "a boss bar before any blow";
  qx::test::ScreenPicture boss;
  const bool barShown = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        return qx::test::CountPixels(p.Region(windowX_, barTop, windowWidth_, barHeight), BossBarOrange) > windowWidth_;
      },
      30s, boss);
  boss.WritePng(kCaptureFolder + "/places-7-fort-boss-bar.png");
  EXPECT_TRUE(barShown) << "no boss bar over the fort\n" << Log();
  ASSERT_NO_FATAL_FAILURE(WalkAgain());
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-walked-in-the-fort"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndPlaces, AWarpIntoAWorldWithoutItsTerrainLeavesTheHeroPlayingInTheValley) {
  const qx::test::SamplePlace& fort = *qx::test::FindSamplePlace(4);
  const std::string mapping = "Data/World" + std::to_string(fort.fileNumber) + "/EncTerrain" +
                              std::to_string(fort.fileNumber) + ".map";
  prepareFolder_ = [mapping](qx::test::TempGameFolder& folder) { std::filesystem::remove(folder.PathOf(mapping)); };
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ASSERT_NO_FATAL_FAILURE(MoveTo(fort));
  ASSERT_TRUE(WaitForServerLog("moves the hero into world 69")) << ServerLog();
  const std::string refused = "[WORLD] world 69 cannot be entered: Data\\World70\\EncTerrain70.map is missing or "
                              "damaged; the hero stays in world 1";
  ASSERT_TRUE(WaitForLog(refused, kStepLimit)) << Log();
  EXPECT_EQ(Log().find("arquivo corrompido"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("requestquit"), std::string::npos) << Log();

  // Still in the valley, on its own cell: a ground press walks the hero there.
  ASSERT_TRUE(qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), hero)) << Log();
  EXPECT_TRUE(WalkOnTheGround(hero)) << "no ground press walked the hero after the refused warp\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-still-in-the-valley"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The castle lord of the siege world: a press on him opens the castle
// window (23) at the right edge, which asks for the gates, the statues and
// the castle's taxes; its buy button on the gate for sale raises the
// confirmation, whose Enter buys it, and Escape closes the window, which
// ends its mix session with the server.
TEST_F(EndToEndPlaces, TheCastleLordOpensTheCastleWindowWhoseBuyButtonBuysTheGateForSale) {
  const qx::test::SamplePlace& place = *qx::test::FindSamplePlace(11);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(Arrive(place, hero));
  // The world before the window, which the window's picture is told from.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-siege-world"));
  ASSERT_TRUE(TalkToNpc(qx::test::kSampleCastleLordKey, "[CASTLE] castle window open at")) << ServerLog() << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the castle lord: the castle window opens")) << ServerLog();
  for (const char* asked : {"castle gate list sent", "castle statue list sent", "castle information sent"})
    ASSERT_TRUE(WaitForServerLog(asked)) << ServerLog();
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float left = ui.virtualWidth - 190.0f;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-castle-window", WindowShownAt(px(left), 0, px(190), py(429))));

  // The demo's first gate is for sale: its buy button (53 x 23 at 68, 250).
  const int xAt = windowX_ + px(left + 68 + 26), yAt = windowY_ + py(250 + 11);
  ClickUntil(xAt, yAt, [&] { return Count("[CASTLE] confirmation 1 asked") > 0; });
  ASSERT_GT(Count("[CASTLE] confirmation 1 asked"), 0u) << "the buy button raised no box\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-castle-buy-box"));
  driver_->PressKey(qx::test::XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForServerLog("castle gate 1 bought")) << ServerLog() << Log();
  // The bought gate stands with its bars on the map, and the page offers its
  // upgrades (the HP upgrade's button at 110, 310) where the buy button was.
  ASSERT_NO_FATAL_FAILURE(
      CaptureStep("10-castle-gate-bought", WindowShownAt(px(left + 110), py(310), px(53), py(23))));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  EXPECT_TRUE(WaitForServerLog("mix exit")) << "closing the window ends its mix session\n" << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The blood castle's herald: a press on him ends the event (the demo sends
// the end state and the final result), the castle's result board shows the
// hero's result and its OK closes it.
TEST_F(EndToEndPlaces, TheHeraldEndsTheBloodCastleAndItsResultBoardClosesOnOk) {
  const qx::test::SamplePlace& place = *qx::test::FindSamplePlace(14);
  ASSERT_EQ(place.world, qx::test::kSampleBloodCastleWorld);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(Arrive(place, hero));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("11-blood-castle"));
  const char kShown[] = "[EVENT] blood castle result board shown; OK at";
  ASSERT_TRUE(TalkToNpc(qx::test::kSampleHeraldKey, kShown)) << ServerLog() << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the herald: the blood castle ends with its result")) << ServerLog();
  const std::string line = LastLineWith(kShown);
  int ox = 0, oy = 0, ow = 0, oh = 0;
  ASSERT_EQ(std::sscanf(line.c_str() + line.find(" at "), " at %d,%d size %d,%d", &ox, &oy, &ow, &oh), 4) << line;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("12-blood-castle-result-board", WindowShownAt(ox, oy, ow, oh)));
  const char kClosed[] = "[EVENT] blood castle result board closed";
  ASSERT_TRUE(ClickUntilLogged(windowX_ + ox + ow / 2, windowY_ + oy + oh / 2, kClosed)) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The temple's statue: a press on it starts the holy-item bar instead of a
// talk, and the full bar (ten seconds of standing still in the open
// temple match) talks to the statue.
TEST_F(EndToEndPlaces, TheTempleStatuesHolyItemBarRunsFullAndTalksToTheStatue) {
  const qx::test::SamplePlace& place = *qx::test::FindSamplePlace(7);
  ASSERT_EQ(place.world, qx::test::kSampleTempleWorld);
  const uint16_t statue = place.monsters[0].key;
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(Arrive(place, hero));
  // The temple before the bar, which the bar's picture is told from.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("13-temple"));
  const std::string started = "[TEMPLE] holy-item bar for NPC " + std::to_string(statue);
  ASSERT_TRUE(TalkToNpc(statue, started)) << Log();
  const std::string line = LastLineWith(started);
  int bx = 0, by = 0, bw = 0, bh = 0;
  ASSERT_EQ(std::sscanf(line.c_str() + line.find(" at "), " at %d,%d size %d,%d", &bx, &by, &bw, &bh), 4) << line;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("14-temple-holy-item-bar", WindowShownAt(bx, by, bw, bh)));
  const std::string full = "[TEMPLE] holy-item bar full: talk to NPC " + std::to_string(statue);
  ASSERT_TRUE(WaitForLog(full, kStepLimit)) << Log();
  EXPECT_EQ(Count("[TEMPLE] holy-item bar broken off"), 0u) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The gate keeper of the castle's hunting ground: a press on him opens his
// fee window (24), whose "Entrar" pays the demo's entry fee of 5 000 zen.
TEST_F(EndToEndPlaces, TheGateKeeperOpensTheFeeWindowWhoseEntryPaysTheFee) {
  const qx::test::SamplePlace& place = *qx::test::FindSamplePlace(11);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(Arrive(place, hero));
  // The world before the window, which the window's picture is told from.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-siege-world"));
  ASSERT_TRUE(TalkToNpc(qx::test::kSampleGateKeeperKey, "[CASTLE] gate keeper window open, state 1"))
      << ServerLog() << Log();
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float left = ui.virtualWidth - 190.0f;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-gate-keeper-window", WindowShownAt(px(left), 0, px(190), py(429))));
  // "Entrar" (53 x 23 at 68, 100) under the fee.
  const int xAt = windowX_ + px(left + 68 + 26), yAt = windowY_ + py(100 + 11);
  ClickUntil(xAt, yAt, [&] { return ServerLogCount("hunting ground entry for 5000 zen") > 0; });
  ASSERT_GT(ServerLogCount("hunting ground entry for 5000 zen"), 0u) << "Entrar paid no fee\n" << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The band of the siege side windows' bottom piece (190 x 45 at y + 384,
// its lowest rows under the window's back), the frame's dark plum (42, 28, 38)
// in the sample folder's pictures, tells a drawn window from the world behind
// it, which the hero's walk and the banner change.
std::function<bool(const qx::test::ScreenPicture&)> SiegeFrameDrawn(int x, int y, int w, int h) {
  return [=](const qx::test::ScreenPicture& p) {
    double mean[3] = {};
    p.MeanColour(x, y, w, h, mean);
    return std::abs(mean[0] - 42.0) < 16.0 && std::abs(mean[1] - 28.0) < 16.0 && std::abs(mean[2] - 38.0) < 16.0;
  };
}

// The castle's siege guard: a press on him asks for the siege state, whose
// answer opens his siege window (22) on its schedule tab with the demo's
// registration state, and a press on its third tab asks for the declared guilds.
TEST_F(EndToEndPlaces, TheSiegeGuardOpensTheSiegeWindowWithItsSchedule) {
  const qx::test::SamplePlace& place = *qx::test::FindSamplePlace(11);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(Arrive(place, hero));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-siege-world"));
  ASSERT_TRUE(TalkToNpc(qx::test::kSampleCastleGuardKey, "[CASTLE] guard window open, siege state 1"))
      << ServerLog() << Log();
  EXPECT_TRUE(WaitForServerLog("siege registration sent")) << ServerLog();
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float left = ui.virtualWidth - 190.0f;
  ASSERT_NO_FATAL_FAILURE(
      CaptureStep("15-siege-guard-window", SiegeFrameDrawn(windowX_ + px(left + 60), windowY_ + py(421), px(110), py(6))));
  // The guild list tab (56 x 22, the third from x + 12 at y + 84).
  const int xAt = windowX_ + px(left + 12 + 2 * 57 + 28), yAt = windowY_ + py(84 + 11);
  const char kListSent[] = "siege declared guilds sent";
  ClickUntil(xAt, yAt, [&] { return ServerLogCount(kListSent) > 0; });
  ASSERT_GT(ServerLogCount(kListSent), 0u) << "the guild tab asked for nothing\n" << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("16-siege-guard-guilds"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The siege gate's lever: a press on it opens the gate switch window (25)
// with the closed gate, whose "Abrir" asks the server to open that gate.
TEST_F(EndToEndPlaces, TheGateLeverOpensTheSwitchWindowWhoseButtonOpensTheGate) {
  const qx::test::SamplePlace& place = *qx::test::FindSamplePlace(11);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(Arrive(place, hero));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-siege-world"));
  const std::string opened = "[CASTLE] gate switch window open, gate " + std::to_string(qx::test::kSampleSiegeGateKey);
  ASSERT_TRUE(TalkToNpc(qx::test::kSampleGateLeverKey, opened + " closed")) << ServerLog() << Log();
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float left = ui.virtualWidth - 190.0f;
  ASSERT_NO_FATAL_FAILURE(
      CaptureStep("17-gate-switch-window", SiegeFrameDrawn(windowX_ + px(left + 60), windowY_ + py(421), px(110), py(6))));
  // "Abrir" (108 x 29 at 41, 320).
  const int xAt = windowX_ + px(left + 41 + 54), yAt = windowY_ + py(320 + 14);
  const std::string gateOpened = "gate " + std::to_string(qx::test::kSampleSiegeGateKey) + " opened";
  ClickUntil(xAt, yAt, [&] { return ServerLogCount(gateOpened) > 0; });
  ASSERT_GT(ServerLogCount(gateOpened), 0u) << "Abrir opened no gate\n" << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The other places: the world's module makes its monsters and the world's
// sign shows; the hero walks and strikes there.
struct PlaceCase {
  const char* name;
  int32_t destination;
  const char* capture;
  // The world's own look over the window's ground (null: its NPCs and monsters only).
  bool (*sign)(const uint8_t*);
  double share;
};

// The Ruzoru worlds' wave surface under the hero, in the blue of their water.
bool WaveBlue(const uint8_t* p) { return p[2] > p[0] + 40 && p[2] >= p[1]; }

class EndToEndPlaceRows : public EndToEndPlaces, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(EndToEndPlaceRows, TheHeroArrivesWalksAndStrikesThere) {
  const qx::test::SamplePlace& place = *qx::test::FindSamplePlace(GetParam().destination);
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(Arrive(place, hero));
  // The ground half of the window above the HUD.
  const int top = windowHeight_ / 3, height = windowHeight_ / 3;
  const double pixels = static_cast<double>(windowWidth_) * height;
  ASSERT_NO_FATAL_FAILURE(CaptureStep(GetParam().capture, [&](const qx::test::ScreenPicture& p) {
    return GetParam().sign == nullptr ||
           qx::test::CountPixels(p.Region(windowX_, windowY_ + top, windowWidth_, height), GetParam().sign) >
               GetParam().share * pixels;
  }));
  // A custom map runs its base world's module.
  if (place.baseWorld != -1) {
    EXPECT_NE(Log().find("[MAPS] custom map " + std::to_string(place.world) + " is served by the map of world " +
                         std::to_string(place.baseWorld)),
              std::string::npos)
        << Log();
  }
  // The NPCs stand among the characters in view, not as monsters.
  const std::vector<ScreenSpot> spots = qx::test::CharactersOnScreen(Log());
  for (const qx::test::SamplePlaceMonster& monster : place.monsters) {
    if (monster.model < qx::world::kMonsterModelBase + qx::world::kMonsterTypeCount) continue;
    const auto npc = std::find_if(spots.begin(), spots.end(), [&](const ScreenSpot& s) { return s.key == monster.key; });
    ASSERT_NE(npc, spots.end()) << Log();
    EXPECT_NE(npc->kind, 2) << "NPC " << monster.key << " stands as a monster";
  }
  ASSERT_NO_FATAL_FAILURE(StrikeTheNearestMonster(hero));
  ASSERT_NO_FATAL_FAILURE(WalkAgain());
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

INSTANTIATE_TEST_SUITE_P(Places, EndToEndPlaceRows,
                         ::testing::Values(PlaceCase{"Ruzoru", 5, "7-ruzoru", WaveBlue, 0.4},
                                           PlaceCase{"Town", 6, "7-town", nullptr, 0.0},
                                           PlaceCase{"Temple", 7, "7-temple", nullptr, 0.0},
                                           PlaceCase{"Reravor", 8, "7-reravor", nullptr, 0.0},
                                           PlaceCase{"World31", 9, "7-world31", nullptr, 0.0},
                                           PlaceCase{"Marsh", 10, "7-marsh", nullptr, 0.0},
                                           PlaceCase{"Siege", 11, "7-siege", nullptr, 0.0},
                                           PlaceCase{"CustomLake", 12, "7-custom-lake", nullptr, 0.0},
                                           PlaceCase{"Relics", 13, "7-relics", nullptr, 0.0}),
                         [](const ::testing::TestParamInfo<PlaceCase>& row) { return row.param.name; });

}  // namespace end_to_end_places_test
