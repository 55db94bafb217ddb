/*
 * Drives the hero's long move, a queue of waypoints walked leg by leg, and the flee walk that a
 * packet starts. Both ask a path finder for a path and then start a walk through a service; here
 * both services are doubles that record the calls and decide what succeeds. No real walking
 * happens, so the tests move the hero by hand, clear Movement to show a stop and advance the
 * clock. The controller and the flee state are shared between tests and have to be cleared around
 * each one.
 */
#include "world/character/HeroLongMoveController.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "tests/world/character/CharacterFrameFixture.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/character/FleeWalk.h"
#include "world/character/HeroWalkServices.h"

namespace qx::world {
namespace hero_long_move_test {

using Cell = std::pair<int, int>;

// Replaces the whole attribute value of the cell; flags that were set before are lost.
void SetCell(int x, int y, uint16_t attribute) { Terrain().TerrainAttributes[GetTerrainIndexWrapped(x, y)] = attribute; }

// A path finder that accepts the goals `accept` allows (never the start
// itself: a one-cell walk is no path), and records every request.
class ChoosyFrameServices final : public ICharacterFrameServices {
 public:
  // The request is recorded before it is judged, so refused goals show up in the list as well.
  // Success fills in only Count and Step, enough for a caller that starts a walk without following
  // the cells.
  bool FindPath(int x1, int y1, int x2, int y2, CharacterPath& path, float radius, int threshold) override {
    requests.push_back({x2, y2});
    radii.push_back(radius);
    thresholds.push_back(threshold);
    if ((x1 == x2 && y1 == y2) || !accept(x2, y2)) return false;
    path.Count = 2;
    path.Step = 0;
    return true;
  }
  std::function<bool(int, int)> accept = [](int, int) { return true; };
  std::vector<Cell> requests;
  std::vector<float> radii;
  std::vector<int> thresholds;
};

class RecordingHeroWalk final : public IHeroWalkServices {
 public:
  // Movement = 1 is what makes a leg count as under way. Nothing here sets it back, so a test that
  // wants a stopped hero must write 0 itself.
  void StartHeroWalk(CHARACTER& c, OBJECT&) override {
    ++walks;
    c.Movement = 1;
  }
  void SetWalkTargetCell(CHARACTER&, int x, int y) override { targets.push_back({x, y}); }
  int walks = 0;
  std::vector<Cell> targets;
};

class HeroLongMoveTest : public test::CharacterFrameTest {
 protected:
  // The services are installed after the base set-up, and leftovers of an earlier test are cleared
  // before the hero is placed at cell 100, 100. World 3 is the one a flee walk started in these
  // tests belongs to.
  void SetUp() override {
    CharacterFrameTest::SetUp();
    SetCharacterFrameServices(&paths_);
    SetHeroWalkServices(&walk_);
    GetHeroLongMoveController().ClearLongMove();
    StopFleeWalk();
    hero_ = &Monster(5, 777, 100, 100);
    GetMapManager().WorldActive = 3;
  }
  // The installed services are members of this fixture, so the global pointers must be reset
  // before the object is destroyed.
  void TearDown() override {
    StopFleeWalk();
    GetHeroLongMoveController().ClearLongMove();
    SetHeroWalkServices(nullptr);
    SetCharacterFrameServices(nullptr);
    CharacterFrameTest::TearDown();
  }
  void Place(int x, int y) {
    hero_->PositionX = x;
    hero_->PositionY = y;
  }
  // Layout: four header bytes with the size in the second, then x, y and the duration, low byte
  // first. 15000 ms is 0x3A98 and is sent as 98, 3A. A size of 7 cuts off the high byte.
  static std::vector<uint8_t> FleeFrame(int x, int y, int durationMs, int size = 8) {
    std::vector<uint8_t> f = {0xC1, static_cast<uint8_t>(size), 0xF3, 0xDB, static_cast<uint8_t>(x),
                              static_cast<uint8_t>(y), static_cast<uint8_t>(durationMs & 0xFF),
                              static_cast<uint8_t>(durationMs >> 8)};
    f.resize(static_cast<size_t>(size));
    return f;
  }
  void Flee(int x, int y, int durationMs) {
    const auto f = FleeFrame(x, y, durationMs);
    StartFleeWalk(f.data(), static_cast<int>(f.size()));
  }

  HeroLongMoveController& moves_ = GetHeroLongMoveController();
  ChoosyFrameServices paths_;
  RecordingHeroWalk walk_;
  CHARACTER* hero_ = nullptr;
};

TEST_F(HeroLongMoveTest, NearGoalsAreOneShortWalkFarOnesNeedTheWholeMapSearch) {
  // 14 cells is the longest distance shown to go out as a single request, and it leaves no
  // waypoints behind.
  ASSERT_TRUE(moves_.StartLongMove(hero_, &hero_->Object, 114, 100));
  EXPECT_EQ(paths_.requests, (std::vector<Cell>{{114, 100}}));
  EXPECT_EQ(paths_.radii.back(), 0.0f);
  EXPECT_EQ(paths_.thresholds.back(), 2);
  EXPECT_EQ(walk_.targets, (std::vector<Cell>{{114, 100}}));
  EXPECT_EQ(walk_.walks, 1);
  EXPECT_FALSE(moves_.HasLongMove());

  // 15 cells away is planned in waypoints; a goal on blocked ground fails at
  // once with an empty queue and no short walk.
  paths_.requests.clear();
  SetCell(115, 100, kTerrainWall);
  EXPECT_FALSE(moves_.StartLongMove(hero_, &hero_->Object, 115, 100));
  EXPECT_FALSE(moves_.HasLongMove());
  EXPECT_TRUE(paths_.requests.empty());

  // x = 300 has no cell, as the last column is 255.
  EXPECT_FALSE(moves_.StartLongMove(hero_, &hero_->Object, 300, 100)) << "outside the grid";
  EXPECT_FALSE(moves_.StartLongMove(nullptr, &hero_->Object, 110, 100));
}

TEST_F(HeroLongMoveTest, LegsRunFromWaypointToWaypoint) {
  // A planned route begins with the cell the hero stands on, and the path finder refuses a leg of
  // no length. AdvanceLongMove has to drop that entry before it can start walking to 107, 100.
  moves_.SetWaypoints({{100, 100}, {107, 100}, {114, 103}});
  // The first waypoint is the start cell: its leg has no path.
  EXPECT_FALSE(moves_.MoveToFrontWaypoint(hero_, &hero_->Object));
  hero_->Movement = 0;

  EXPECT_TRUE(moves_.AdvanceLongMove(hero_, &hero_->Object)) << "the start is dropped, the first real leg starts";
  EXPECT_EQ(paths_.requests.back(), Cell(107, 100));
  EXPECT_EQ(moves_.WaypointCount(), 2);

  const size_t asked = paths_.requests.size();
  // Still 4 cells short of the waypoint with Movement set, so no new path is requested. Once
  // Movement is 0 the same waypoint is asked for again.
  Place(103, 100);
  EXPECT_FALSE(moves_.AdvanceLongMove(hero_, &hero_->Object)) << "the leg is under way";
  EXPECT_EQ(paths_.requests.size(), asked);
  hero_->Movement = 0;
  EXPECT_TRUE(moves_.AdvanceLongMove(hero_, &hero_->Object)) << "stopped short: the leg again";
  EXPECT_EQ(paths_.requests.back(), Cell(107, 100));

  // Movement is still 1 here, so arrival is judged by distance alone and the next leg starts
  // without waiting for the hero to stop.
  Place(106, 101);  // 1.41 cells: arrived
  EXPECT_TRUE(moves_.AdvanceLongMove(hero_, &hero_->Object));
  EXPECT_EQ(paths_.requests.back(), Cell(114, 103));
  EXPECT_EQ(moves_.WaypointCount(), 1);

  // One cell from 114, 103 is close enough to finish; the queue empties and the answer is false
  // because no leg was started.
  Place(113, 103);
  EXPECT_FALSE(moves_.AdvanceLongMove(hero_, &hero_->Object)) << "the last waypoint ends the move";
  EXPECT_FALSE(moves_.HasLongMove());

  moves_.SetWaypoints({{100, 100}, {107, 100}});
  hero_->ArrivalAction = 3;
  EXPECT_FALSE(moves_.AdvanceLongMove(hero_, &hero_->Object));
  EXPECT_FALSE(moves_.HasLongMove()) << "an arrival action ends the long move";
}

TEST_F(HeroLongMoveTest, FleePacketsOutsideTheLimitsAreIgnored) {
  struct Case {
    int duration, size;
    bool active;
  };
  // The duration must lie in 1 to 15000 ms and the packet must hold all 8 bytes. Both ends are
  // tested from either side.
  const Case cases[] = {{15000, 8, true}, {15001, 8, false}, {0, 8, false}, {1, 8, true}, {500, 7, false}};
  for (const Case& c : cases) {
    StopFleeWalk();
    const auto f = FleeFrame(90, 90, c.duration, c.size);
    StartFleeWalk(f.data(), c.size);
    EXPECT_EQ(IsFleeWalkActive(), c.active) << c.duration << " ms, " << c.size << " bytes";
  }
  // No expectation is needed: the call has only to return without reading the packet.
  StartFleeWalk(nullptr, 8);

  moves_.SetWaypoints({{100, 100}, {120, 100}});
  Flee(90, 90, 1000);
  EXPECT_FALSE(moves_.HasLongMove()) << "a flee walk drops the long move";
}

TEST_F(HeroLongMoveTest, FleeCandidatesGoFarthestFirstThenTurnAway) {
  Flee(98, 100, 5000);
  paths_.accept = [](int, int) { return false; };
  EXPECT_TRUE(UpdateFleeWalk(hero_)) << "in charge even when nothing works";
  // 40 requests are ten directions with four distances each, from 6 cells down to 3.
  ASSERT_EQ(paths_.requests.size(), 40u);
  const std::vector<Cell> first = {paths_.requests.begin(), paths_.requests.begin() + 8};
  // Offsets are rounded to the nearest cell. At 30 degrees and 3 cells, x is 2.6 and becomes 3,
  // while y is a hair under 1.5 and becomes 1, giving 103, 101.
  EXPECT_EQ(first, (std::vector<Cell>{{106, 100}, {105, 100}, {104, 100}, {103, 100},
                                       {105, 103}, {104, 102}, {103, 102}, {103, 101}}))
      << "straight away at 6..3 cells, then 30 degrees (sin 30 lies just below one half)";
  EXPECT_EQ(paths_.requests[8], Cell(105, 97)) << "then -30 degrees";
  EXPECT_EQ(paths_.requests.back(), Cell(97, 100)) << "180 degrees, 3 cells, last";
  EXPECT_EQ(walk_.walks, 0);

  // A new decision waits 450 ms; then the first cell that has a path wins.
  paths_.requests.clear();
  // This is the fifth candidate in the order above, so the search must stop after five requests.
  paths_.accept = [](int x, int y) { return x == 105 && y == 103; };
  clock_.Advance(449);
  EXPECT_TRUE(UpdateFleeWalk(hero_));
  EXPECT_TRUE(paths_.requests.empty());
  // A pending arrival action would belong to the walk that fleeing replaces; starting the flee
  // step must clear it.
  hero_->ArrivalAction = 2;
  clock_.Advance(1);
  EXPECT_TRUE(UpdateFleeWalk(hero_));
  EXPECT_EQ(paths_.requests.back(), Cell(105, 103));
  EXPECT_EQ(paths_.requests.size(), 5u);
  EXPECT_EQ(walk_.walks, 1);
  EXPECT_EQ(hero_->Movement, 1);
  EXPECT_EQ(hero_->ArrivalAction, 0);
}

TEST_F(HeroLongMoveTest, CandidatesOffTheGridAreSkipped) {
  // The threat is to the west, so fleeing points east with one column left. Even at 60 degrees and
  // 3 cells the 1.5 columns round to 2, which is column 256. At 90 degrees the column stays 254
  // and the row becomes 106.
  Place(254, 100);
  Flee(250, 100, 5000);
  paths_.accept = [](int, int) { return false; };
  UpdateFleeWalk(hero_);
  for (const Cell& c : paths_.requests) EXPECT_LE(c.first, 255);
  EXPECT_EQ(paths_.requests.front(), Cell(254, 106)) << "every candidate up to 60 degrees lies east of column 255";
}

TEST_F(HeroLongMoveTest, FleeingFromTheOwnCellTakesARandomDirection) {
  paths_.accept = [](int, int) { return false; };
  auto firstCandidate = [&](unsigned seed) {
    client::SeedRandom(seed);
    StopFleeWalk();
    // The threat stands on the hero's own cell, which gives no direction to run from. Stopping and
    // starting again also drops the 450 ms wait, so a new decision comes without advancing the
    // clock.
    Flee(100, 100, 5000);
    paths_.requests.clear();
    UpdateFleeWalk(hero_);
    return paths_.requests.front();
  };
  const Cell a = firstCandidate(3);
  // Rounding shifts each axis by up to half a cell, at most 0.71 in all, hence 6 cells give or
  // take 0.75.
  EXPECT_NEAR(std::hypot(a.first - 100, a.second - 100), 6.0, 0.75);
  EXPECT_EQ(firstCandidate(3), a) << "seeded, the same direction";
}

TEST_F(HeroLongMoveTest, TheFleeWalkEndsWithItsTimeItsWorldOrItsHero) {
  Flee(98, 100, 1000);
  EXPECT_TRUE(UpdateFleeWalk(hero_));
  // The flee walk remembers the world it began in. Changing it ends the walk for good; it is not
  // merely paused.
  GetMapManager().WorldActive = 4;
  EXPECT_FALSE(UpdateFleeWalk(hero_)) << "another world";
  EXPECT_FALSE(IsFleeWalkActive());

  GetMapManager().WorldActive = 3;
  Flee(98, 100, 1000);
  clock_.Advance(1001);
  EXPECT_FALSE(UpdateFleeWalk(hero_)) << "the time is up";
  EXPECT_FALSE(IsFleeWalkActive());

  // A null hero does more than answer false: it also ends the walk.
  Flee(98, 100, 1000);
  EXPECT_FALSE(UpdateFleeWalk(nullptr));
  EXPECT_FALSE(IsFleeWalkActive());

  Flee(98, 100, 1000);
  StopFleeWalk();
  EXPECT_FALSE(UpdateFleeWalk(hero_));
}

}  // namespace hero_long_move_test
}  // namespace qx::world
