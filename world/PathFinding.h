// The whole-map path search and its waypoint queue: the start cell, every 7th
// cell of the path and the goal. The search itself belongs to the world maps;
// until it lands only the refusals and the one-cell plan are answered.
#pragma once

#include <deque>
#include <utility>

namespace qx::world {

class CPathFinding {
 public:
  virtual ~CPathFinding() = default;
  // Refuses cells outside 0..255 and start or goal cells carrying attribute
  // bit 0x04 or 0x08 (the queue emptied, false); start equal to goal queues
  // the start alone. Any other request finds no path yet (empty, false).
  bool FindLongPath(int x1, int y1, int x2, int y2);

 protected:
  std::deque<std::pair<int, int>> waypoints_;
};

}  // namespace qx::world
