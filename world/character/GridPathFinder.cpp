/*
 * Plans walks over the terrain grid and moves characters along them. FindPath runs Search strictly
 * and, if that fails, once more in relaxed form; Search spreads from the start and leaves parent
 * links, which TracePath follows back into the trace buffers. FindPath then copies the beginning
 * of the trace into the character's path record, which FollowPath consumes frame by frame. The
 * search buffers are kept between requests, so each flag written must be covered by the dirty
 * range that the next Search clears.
 */
#include "world/character/GridPathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/FrameClock.h"
#include "platform/ClientLogWrite.h"
#include "world/TerrainGrid.h"
#include "world/character/HeadingHelpers.h"

namespace qx::world {

namespace {

constexpr uint8_t kOpened = 0x01;
constexpr uint8_t kClosed = 0x02;
constexpr uint8_t kGoal = 0x04;
// Bits the walking test ignores; 0x20 on a goal also lets a strict request aim at it.
constexpr uint16_t kIgnoredBits = 0x20 | 0x40 | 0x80;
constexpr uint16_t kGoalExempt = 0x20;
constexpr int kStoredCells = 15;
constexpr float kReachDistance = 20.0f;

struct Neighbour {
  int dx, dy;
};
constexpr Neighbour kNeighbours[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool InGrid(int x, int y) {
  return x >= 0 && x < CGridPathFinder::kSize && y >= 0 && y < CGridPathFinder::kSize;
}

uint16_t Attribute(int index) { return Terrain().TerrainAttributes[static_cast<size_t>(index)]; }

// The weights of the four control points for sub-steps 0..2 (3 is the third point itself).
constexpr float kCurveWeights[3][4] = {
    {-0.0703125f, 0.8671875f, 0.2265625f, -0.0234375f},
    {-0.0625f, 0.5625f, 0.5625f, -0.0625f},
    {-0.0234375f, 0.2265625f, 0.8671875f, -0.0703125f},
};

}  // namespace

// Search calls this by itself when the buffers are still empty. The dirty range starts with low
// above high, which means that nothing needs clearing.
void CGridPathFinder::Init() {
  flags_.assign(kCells, 0);
  cost_.assign(kCells, 0);
  parentX_.assign(kCells, 0);
  parentY_.assign(kCells, 0);
  open_.Clear();
  length_ = 0;
  dirtyLow_ = kUnreached;
  dirtyHigh_ = -1;
}

// Widens the range of flags the next Search resets. A flag set without this call could survive and
// make a later search treat the cell as already opened or as a goal.
bool CGridPathFinder::TouchCell(int index) {
  if (index < 0 || index >= kCells) return false;
  dirtyLow_ = std::min(dirtyLow_, index);
  dirtyHigh_ = std::max(dirtyHigh_, index);
  return true;
}

// Estimates the remaining cost at three quarters of the step costs 7 (diagonal) and 5 (straight),
// rounded up. For distances 3 and 1 this is (21 + 30 + 3) / 4 = 13, against a real cost of 17. A
// diagonal neighbour of the goal is rated like a straight one, 4 instead of 6.
int CGridPathFinder::Heuristic(int x, int y) const {
  const int dx = std::abs(x - goalX_);
  int dy = std::abs(y - goalY_);
  if (dx == 1 && dy == 1) dy = 0;
  return (21 * std::min(dx, dy) + 15 * std::abs(dx - dy) + 3) / 4;
}

uint16_t CGridPathFinder::CellAttribute(int index) const {
  return index == clearedGoal_ ? uint16_t{0} : Attribute(index);
}

void CGridPathFinder::MarkGoalCell(bool strict, int threshold, int x, int y) {
  // A column past the row's edge would land in the neighbouring row: such a
  // cell is no goal, like one outside the grid.
  const int index = y * kSize + x;
  if (!InGrid(x, y)) {
    ClientLogWrite("Error Path : %d \r\n", index);
    return;
  }
  if (strict && Attribute(index) >= threshold) return;
  flags_[static_cast<size_t>(index)] = kGoal;
  TouchCell(index);
}

// Each row first marks the diamond where the two offsets add up to at most r, then the cells
// outside it that lie closer than radius. With radius 3, offset 2, 2 is added (distance 2.83)
// while 3, 1 is not (3.16).
void CGridPathFinder::MarkGoalArea(bool strict, int threshold, int goalX, int goalY, float radius) {
  const int r = static_cast<int>(radius);
  for (int e = -r; e <= r; ++e) {
    const int y = goalY + e;
    for (int i = std::abs(e) - r; i <= 0; ++i) {
      MarkGoalCell(strict, threshold, goalX + i, y);
      MarkGoalCell(strict, threshold, goalX - i, y);
    }
    for (int j = -r; j <= std::abs(e) - r - 1; ++j) {
      if (!(radius > std::sqrt(static_cast<float>(j * j + e * e)))) continue;
      MarkGoalCell(strict, threshold, goalX + j, y);
      MarkGoalCell(strict, threshold, goalX - j, y);
    }
  }
}

// Fills the buffers from the back, since the links run from the end to the start; a path of 3
// cells takes slots 497 to 499 and reads start first. The loop bound makes a trace of more than
// 500 cells fail.
bool CGridPathFinder::TracePath(int startX, int startY, int x, int y) {
  length_ = 0;
  for (int n = 0; n < kTraceCells; ++n) {
    pathX_[kTraceCells - 1 - length_] = static_cast<uint8_t>(x);
    pathY_[kTraceCells - 1 - length_] = static_cast<uint8_t>(y);
    ++length_;
    if (x == startX && y == startY) return true;
    const size_t at = static_cast<size_t>(y * kSize + x);
    const int px = parentX_[at];
    const int py = parentY_[at];
    if (!InGrid(px, py)) return false;
    x = px;
    y = py;
  }
  return false;
}

bool CGridPathFinder::Search(int startX, int startY, int goalX, int goalY, bool strict, int threshold, bool clearGoal,
                             float radius) {
  if (flags_.empty()) Init();
  // Only flags need clearing: a cost is read only from a cell closed in this search, and a parent
  // is written when its cell is opened, so old values in those arrays do no harm.
  if (dirtyHigh_ >= dirtyLow_)
    std::fill(flags_.begin() + dirtyLow_, flags_.begin() + dirtyHigh_ + 1, static_cast<uint8_t>(0));
  dirtyLow_ = kUnreached;
  dirtyHigh_ = -1;
  open_.Clear();
  clearedGoal_ = -1;
  if (startX == 0 || startY == 0) return false;
  goalX_ = goalX;
  goalY_ = goalY;

  if (radius != 0.0f) {
    MarkGoalArea(strict, threshold, goalX, goalY, radius);
  } else {
    const int g = goalY * kSize + goalX;
    if (g < 0 || g >= kCells) return false;
    if (clearGoal) clearedGoal_ = g;
    const uint16_t goal = CellAttribute(g);
    // With threshold 2, a goal of value 0x20 passes through the exemption, and the expansion below
    // masks that bit to 0, so the cell can also be entered.
    if (strict && goal >= threshold && (goal & kGoalExempt) == 0) return false;
    flags_[static_cast<size_t>(g)] = kGoal;
    TouchCell(g);
  }

  if (!InGrid(startX, startY)) return false;
  const int s = startY * kSize + startX;
  open_.Insert(s, 0);
  // Or-ed in to keep a goal mark already on the start. In that case the search ends at once with a
  // one-cell trace, which FindPath refuses.
  flags_[static_cast<size_t>(s)] |= kOpened;
  TouchCell(s);

  int limit = strict ? kStrictLimit : kRelaxedLimit;
  int best = kUnreached;
  int bestX = startX;
  int bestY = startY;
  bool first = true;
  bool found = false;
  int endX = startX;
  int endY = startY;
  while (open_.GetCount() > 0 && limit > 0) {
    const int c = open_.RemoveNode(open_.Leftmost());
    const int cx = c % kSize;
    const int cy = c / kSize;
    // The cost is settled when a cell leaves the open set, from its closed neighbours. A straight
    // neighbour of cost 5 offers 10 and a diagonal one of cost 0 offers 7, so the diagonal one
    // becomes the parent. Apart from the start, the cell that opened this one is already closed,
    // so a parent is found.
    int& cost = cost_[static_cast<size_t>(c)];
    cost = first ? 0 : kUnreached;
    first = false;
    for (const Neighbour& n : kNeighbours) {
      const int nx = cx + n.dx;
      const int ny = cy + n.dy;
      if (!InGrid(nx, ny)) continue;
      const size_t ni = static_cast<size_t>(ny * kSize + nx);
      if ((flags_[ni] & kClosed) == 0) continue;
      const int step = n.dx != 0 && n.dy != 0 ? 7 : 5;
      if (cost_[ni] + step < cost) {
        cost = cost_[ni] + step;
        parentX_[static_cast<size_t>(c)] = nx;
        parentY_[static_cast<size_t>(c)] = ny;
      }
    }
    flags_[static_cast<size_t>(c)] |= kClosed;
    if (flags_[static_cast<size_t>(c)] & kGoal) {
      found = true;
      endX = cx;
      endY = cy;
      break;
    }
    for (const Neighbour& n : kNeighbours) {
      const int nx = cx + n.dx;
      const int ny = cy + n.dy;
      if (!InGrid(nx, ny)) continue;
      const int ni = ny * kSize + nx;
      // The opened bit stays set after closing, so a cell enters the open set once per search.
      if (flags_[static_cast<size_t>(ni)] & kOpened) continue;
      if ((CellAttribute(ni) & ~kIgnoredBits) >= threshold) continue;
      open_.Insert(ni, Heuristic(nx, ny) + cost);
      flags_[static_cast<size_t>(ni)] |= kOpened;
      TouchCell(ni);
      // A provisional parent: the pass over closed neighbours may replace it when this cell is
      // taken out.
      parentX_[static_cast<size_t>(ni)] = cx;
      parentY_[static_cast<size_t>(ni)] = cy;
    }
    if (!strict) {
      const int h = Heuristic(cx, cy);
      // Remembers the expanded cell with the lowest estimate as the end of a relaxed walk; on a
      // tie the earlier one stays.
      if (h < best) {
        best = h;
        bestX = cx;
        bestY = cy;
      }
    }
    --limit;
  }
  open_.Clear();
  clearedGoal_ = -1;
  if (found) return TracePath(startX, startY, endX, endY);
  if (strict) return false;
  return TracePath(startX, startY, bestX, bestY);
}

std::vector<int> CGridPathFinder::TracedX() const {
  return {pathX_ + kTraceCells - length_, pathX_ + kTraceCells};
}

std::vector<int> CGridPathFinder::TracedY() const {
  return {pathY_ + kTraceCells - length_, pathY_ + kTraceCells};
}

bool CGridPathFinder::FindPath(int startX, int startY, int goalX, int goalY, CharacterPath& path, float radius,
                              int threshold) {
  const bool clearGoal = goalClearTest_ && goalClearTest_();
  if (!Search(startX, startY, goalX, goalY, true, threshold, clearGoal, radius)) {
    const uint16_t start = Attribute(GetTerrainIndexWrapped(startX, startY));
    const uint16_t goal = Attribute(GetTerrainIndexWrapped(goalX, goalY));
    // If either end is in a safe zone and no character marks the goal, the relaxed pass replaces
    // the caller's threshold with 4, so cells whose masked value is up to 3 can be walked.
    if (((start | goal) & kTerrainSafeZone) != 0 && (goal & kTerrainCharacter) == 0) threshold = 4;
    if (!Search(startX, startY, goalX, goalY, false, threshold, clearGoal, radius)) return false;
  }
  if (length_ <= 1) return false;
  const int n = std::min(length_, kStoredCells);
  // A trace of 20 cells starts at slot 480, and slots 480 to 494 are stored; the rest of the way
  // needs a new request.
  const int first = kTraceCells - length_;
  for (int i = 0; i < n; ++i) {
    path.X[i] = pathX_[first + i];
    path.Y[i] = pathY_[first + i];
  }
  path.Count = static_cast<uint16_t>(n);
  path.Step = 0;
  path.SubStep = 0;
  return true;
}

CGridPathFinder& GetGridPathFinder() {
  static CGridPathFinder finder;
  return finder;
}

bool FollowPath(CHARACTER& c, bool turn) {
  CharacterPath& path = c.Path;
  OBJECT& o = c.Object;
  const int count = std::min<int>(path.Count, kStoredCells);
  if (path.Step >= count) return false;
  auto cellAt = [&](int i) { return std::clamp(i, 0, count - 1); };
  // The character's cell changes as a step begins, so it runs ahead of the drawn position, which
  // is still moving there.
  if (path.SubStep == 0) {
    const int next = std::min(path.Step + 1, count - 1);
    c.PositionX = path.X[next];
    c.PositionY = path.Y[next];
  }
  float p[4][2];
  for (int k = 0; k < 4; ++k) {
    // The control points are the cells from one before the step to two after it, clamped to the
    // path; at step 0 they are cells 0, 0, 1 and 2.
    const int i = cellAt(path.Step - 1 + k);
    p[k][0] = (static_cast<float>(path.X[i]) + 0.5f) * 100.0f;
    p[k][1] = (static_cast<float>(path.Y[i]) + 0.5f) * 100.0f;
  }
  float aim[3] = {p[2][0], p[2][1], o.Position[2]};
  // Sub-steps 0 to 2 aim a quarter, half and three quarters of the way from the second point to
  // the third, and sub-step 3 at the third itself. Each row of weights adds up to 1: points at 50,
  // 150, 250 and 350 give 175 for sub-step 0.
  if (path.SubStep < 3) {
    const float* w = kCurveWeights[path.SubStep];
    for (int axis = 0; axis < 2; ++axis)
      aim[axis] = w[0] * p[0][axis] + w[1] * p[1][axis] + w[2] * p[2][axis] + w[3] * p[3][axis];
  }
  const float dx = aim[0] - o.Position[0];
  const float dy = aim[1] - o.Position[1];
  // The cursor moves by at most one sub-step per call, so a cell takes four reached aim points.
  if (std::sqrt(dx * dx + dy * dy) <= kReachDistance) {
    if (++path.SubStep > 3) {
      path.SubStep = 0;
      ++path.Step;
      if (path.Step >= count - 1) {
        path.Step = static_cast<uint8_t>(count - 1);
        c.PositionX = path.X[count - 1];
        c.PositionY = path.Y[count - 1];
        o.Position[0] = aim[0];
        o.Position[1] = aim[1];
        return true;
      }
    }
  }
  if (turn) {
    const float heading = CalcHeadingAngle(o.Position, aim);
    const float d = AngleDistance(o.Angle[2], heading);
    if (d >= 45.0f) {
      o.Angle[2] = heading;
    } else {
      // Halves the remaining angle per whole tick at any frame rate: a factor of 0.5 leaves 0.707
      // of it, and two such frames leave 0.5.
      const float fraction = 1.0f - static_cast<float>(std::pow(0.5, client::GetTickFactor()));
      o.Angle[2] = TurnAngleToward(o.Angle[2], heading, fraction * d);
    }
  }
  return false;
}

}  // namespace qx::world
