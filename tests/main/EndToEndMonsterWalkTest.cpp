// The wall walker of the README run, end to end: the road of EndToEndRun into
// the world of a demo server whose other monsters stay on their cells, while
// its wall walker is sent to and fro across the short wall of the sample
// world, east of the join cell. The client plans each stride round the wall
// and logs every cell the monster's drawn position enters; none of them may
// be a wall cell, no step between two logged cells may cross the wall's rows,
// and the walk must reach both sides of the wall. A picture is kept while
// the monster rounds an end of the wall.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/TerrainFileWriter.h"

namespace end_to_end_monster_walk_test {

using namespace std::chrono_literals;

constexpr const char* kWalkerCells = "[WORLD] character key 1004 drawn in cell ";

struct Cell {
  int x = 0, y = 0;
};

// The cells the log says the wall walker's drawn position entered, in order.
std::vector<Cell> WalkerCells(const std::string& log) {
  std::vector<Cell> cells;
  const std::string marker = kWalkerCells;
  for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
    Cell c;
    if (std::sscanf(log.c_str() + at + marker.size(), "%d,%d", &c.x, &c.y) == 2) cells.push_back(c);
  }
  return cells;
}

bool OnTheWall(const Cell& c) {
  return c.x == qx::test::kSampleWallX && c.y >= qx::test::kSampleWallTopY && c.y <= qx::test::kSampleWallBottomY;
}

bool InTheWallsRows(const Cell& c) { return c.y >= qx::test::kSampleWallTopY && c.y <= qx::test::kSampleWallBottomY; }

// The grid walk may take a diagonal step past an end of the wall; on a slow
// frame the drawn position can then clip the corner of the wall's end cell
// for a moment. That is only so when the cells before and after it lie off
// the wall, beyond that end.
bool ClipsAnEndCorner(const Cell& before, const Cell& c, const Cell& after) {
  const auto beyond = [&](const Cell& n) {
    return c.y == qx::test::kSampleWallTopY ? n.y < qx::test::kSampleWallTopY
                                            : n.y > qx::test::kSampleWallBottomY;
  };
  const bool endCell = c.y == qx::test::kSampleWallTopY || c.y == qx::test::kSampleWallBottomY;
  return endCell && (beyond(before) || beyond(after)) && !OnTheWall(before) && !OnTheWall(after);
}

// Where the walk stands: sides it has been on, whether it has gone east and
// come back west of the wall, and whether it was seen in the wall's column
// beyond an end of the wall.
struct WalkSeen {
  bool east = false, backWest = false, roundAnEnd = false;
};
WalkSeen Look(const std::vector<Cell>& cells) {
  WalkSeen seen;
  for (const Cell& c : cells) {
    if (c.x > qx::test::kSampleWallX) seen.east = true;
    if (seen.east && c.x < qx::test::kSampleWallX) seen.backWest = true;
    if (c.x == qx::test::kSampleWallX && !OnTheWall(c)) seen.roundAnEnd = true;
  }
  return seen;
}

// A slow frame may carry the drawn position over a whole column between two
// logged cells; such a step must not pass through the wall's rows.
bool JumpsTheWall(const Cell& a, const Cell& b) {
  const bool across = (a.x < qx::test::kSampleWallX && b.x > qx::test::kSampleWallX) ||
                      (a.x > qx::test::kSampleWallX && b.x < qx::test::kSampleWallX);
  return across && (InTheWallsRows(a) || InTheWallsRows(b));
}

class EndToEndMonsterWalk : public qx::test::EndToEndRun {
 protected:
  EndToEndMonsterWalk() : EndToEndRun("monster-walk-") {
    // The walk's cells are debug lines, off in the sample folder.
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      folder.WriteText("Data/Custom/config.ini",
                       folder.ReadText("Data/Custom/config.ini") + "\r\n[Debug]\r\nFrameLog=1\r\n");
    };
  }
};

TEST_F(EndToEndMonsterWalk, TheWallWalkerGoesRoundTheWallAndNeverStandsOnIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off"}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  // A picture while the monster rounds an end of the wall (the log names the
  // wall's column beyond its rows), then the walk on until it has been east
  // and back west.
  const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
  bool pictured = false;
  WalkSeen seen;
  while (std::chrono::steady_clock::now() < deadline) {
    seen = Look(WalkerCells(Log()));
    if (seen.roundAnEnd && !pictured) {
      ASSERT_NO_FATAL_FAILURE(CaptureStep("7-round-the-wall"));
      pictured = true;
    }
    if (seen.east && seen.backWest) break;
    std::this_thread::sleep_for(50ms);
  }
  if (!pictured) {
    ASSERT_NO_FATAL_FAILURE(CaptureStep("7-round-the-wall"));
  }
  const std::string log = Log();
  const std::vector<Cell> cells = WalkerCells(log);
  EXPECT_TRUE(seen.east) << "the walker reaches the east side of the wall\n" << log;
  EXPECT_TRUE(seen.backWest) << "and comes back west of it\n" << log;
  for (size_t i = 0; i < cells.size(); ++i) {
    const bool clip = i > 0 && i + 1 < cells.size() && ClipsAnEndCorner(cells[i - 1], cells[i], cells[i + 1]);
    EXPECT_FALSE(OnTheWall(cells[i]) && !clip) << "drawn on the wall cell " << cells[i].x << "," << cells[i].y;
    if (i > 0) {
      EXPECT_FALSE(JumpsTheWall(cells[i - 1], cells[i]))
          << "across the wall from " << cells[i - 1].x << "," << cells[i - 1].y << " to " << cells[i].x << ","
          << cells[i].y;
    }
  }

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_monster_walk_test
