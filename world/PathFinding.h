// The whole-map path search: A* over the 256 x 256 terrain grid with eight
// neighbours and the octile estimate, every cell expanded at most once. A
// found route is handed out as waypoints: the start, every 7th cell after it
// and the goal. Long hero moves and the mini map's walk-to-point derive from
// or hold one.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace qx::world {

class CPathFinding {
 public:
  CPathFinding();
  virtual ~CPathFinding() = default;
  CPathFinding(const CPathFinding&) = delete;
  CPathFinding& operator=(const CPathFinding&) = delete;

  // 1 with the waypoints in Path(); 0 with Path() empty when the start or
  // the goal lies outside the grid or on a cell with bit 0x04 or 0x08, when
  // no route exists, or when the route cannot be walked back to the start.
  int FindPath(int startX, int startY, int goalX, int goalY);
  // Forgets every node and the waypoints.
  void Reset();

  // First waypoint at the front; the owner removes them as it reaches them.
  std::deque<std::pair<int, int>>& Path() { return path_; }
  const std::deque<std::pair<int, int>>& Path() const { return path_; }

 private:
  struct PathNode {
    int32_t parentX = -1;
    int32_t parentY = -1;
    double f = 0.0;
    double g = 0.0;
    double h = 0.0;
  };
  bool BuildPath(int startX, int startY, int goalX, int goalY);

  std::vector<PathNode> nodes_;
  std::vector<uint8_t> closed_;
  std::deque<std::pair<int, int>> path_;
};

}  // namespace qx::world
