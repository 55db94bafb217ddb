/*
 * Searches the terrain grid for the cheapest route and thins the result to waypoints. The search
 * writes the parent and costs of the cells it reaches into a node table as large as the grid,
 * while a queue of open entries decides which cell is expanded next. When the goal leaves the
 * queue, the route is rebuilt by following parents back to the start. The tables are members that
 * the next search overwrites, so one object can run only one search at a time.
 */
#include "world/PathFinding.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <queue>

#include "world/TerrainGrid.h"

namespace qx::world {

namespace {

constexpr uint16_t kPathBlocked = 0x04 | 0x08;
constexpr double kDiagonal = 1.41421356237;
constexpr double kUnknown = std::numeric_limits<double>::max();
constexpr int kWaypointStride = 7;

struct Offset {
  int dx;
  int dy;
};

// The four straight steps must stay in front: FindPath charges 1 for indices below 4 and kDiagonal
// for the rest.
constexpr Offset kNeighbours[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};

bool Inside(int x, int y) { return x >= 0 && x < kTerrainSize && y >= 0 && y < kTerrainSize; }

size_t IndexOf(int x, int y) { return static_cast<size_t>(GetTerrainIndex(x, y)); }

bool Walkable(int x, int y) { return (Terrain().TerrainAttributes[IndexOf(x, y)] & kPathBlocked) == 0; }

// Diagonal steps cover the shorter distance and straight steps the remainder: 5 across and 2 down
// give 3 + 2 x 1.414, about 5.83.
double Octile(int x, int y, int goalX, int goalY) {
  const int dx = std::abs(x - goalX);
  const int dy = std::abs(y - goalY);
  return std::max(dx, dy) - std::min(dx, dy) + std::min(dx, dy) * kDiagonal;
}

struct OpenEntry {
  int x;
  int y;
  double f;
};

// priority_queue keeps the largest element on top, so the reversed comparison brings out the
// smallest f.
struct LargerF {
  bool operator()(const OpenEntry& a, const OpenEntry& b) const { return a.f > b.f; }
};

}  // namespace

CPathFinding::CPathFinding() : nodes_(static_cast<size_t>(kTerrainCells)), closed_(static_cast<size_t>(kTerrainCells)) {
  Reset();
}

void CPathFinding::Reset() {
  std::fill(closed_.begin(), closed_.end(), 0);
  path_.clear();
  for (PathNode& node : nodes_) node = PathNode{-1, -1, kUnknown, kUnknown, kUnknown};
}

int CPathFinding::FindPath(int startX, int startY, int goalX, int goalY) {
  if (!Inside(startX, startY) || !Inside(goalX, goalY) || !Walkable(startX, startY) || !Walkable(goalX, goalY)) {
    path_.clear();
    return 0;
  }
  if (startX == goalX && startY == goalY) {
    path_.clear();
    path_.push_back({startX, startY});
    return 1;
  }
  Reset();
  PathNode& start = nodes_[IndexOf(startX, startY)];
  // The start is its own parent, which is the mark BuildPath stops at.
  start = PathNode{startX, startY, 0.0, 0.0, 0.0};
  std::priority_queue<OpenEntry, std::vector<OpenEntry>, LargerF> open;
  open.push({startX, startY, 0.0});
  while (!open.empty()) {
    const OpenEntry current = open.top();
    open.pop();
    // A cell is queued again when a cheaper way to it turns up; the entry left over is dropped
    // here once the cell is closed.
    if (!Inside(current.x, current.y) || closed_[IndexOf(current.x, current.y)] != 0) continue;
    closed_[IndexOf(current.x, current.y)] = 1;
    if (current.x == goalX && current.y == goalY) return BuildPath(startX, startY, goalX, goalY) ? 1 : 0;
    const double currentG = nodes_[IndexOf(current.x, current.y)].g;
    for (size_t n = 0; n < std::size(kNeighbours); ++n) {
      const int x = current.x + kNeighbours[n].dx;
      const int y = current.y + kNeighbours[n].dy;
      if (!Inside(x, y) || closed_[IndexOf(x, y)] != 0 || !Walkable(x, y)) continue;
      const double h = Octile(x, y, goalX, goalY);
      const double g = currentG + (n < 4 ? 1.0 : kDiagonal);
      const double f = g + h;
      PathNode& node = nodes_[IndexOf(x, y)];
      // h is fixed for a cell, so a smaller f also means a smaller g.
      if (node.f == kUnknown || node.f > f) {
        node = PathNode{current.x, current.y, f, g, h};
        open.push({x, y, f});
      }
    }
  }
  path_.clear();
  return 0;
}

bool CPathFinding::BuildPath(int startX, int startY, int goalX, int goalY) {
  std::vector<std::pair<int, int>> cells;
  int x = goalX, y = goalY;
  // A route never holds more cells than the grid; the bound keeps a broken
  // parent chain from looping.
  while (cells.size() <= static_cast<size_t>(kTerrainCells)) {
    cells.push_back({x, y});
    const PathNode& node = nodes_[IndexOf(x, y)];
    if (node.parentX == x && node.parentY == y) break;
    if (!Inside(node.parentX, node.parentY)) {
      path_.clear();
      return false;
    }
    x = node.parentX;
    y = node.parentY;
  }
  path_.clear();
  if (cells.back() != std::make_pair(startX, startY)) return false;
  // cells runs from the goal back to the start; count from the start.
  const size_t count = cells.size();
  for (size_t step = 0; step < count; ++step) {
    const bool goal = step + 1 == count;
    // A route of 17 cells keeps steps 0, 7, 14 and 16.
    if (step % kWaypointStride == 0 || goal) path_.push_back(cells[count - 1 - step]);
  }
  return true;
}

}  // namespace qx::world
