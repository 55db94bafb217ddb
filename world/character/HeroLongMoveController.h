// Walks the hero to a far cell in legs: the whole-map search lays out
// waypoints and each leg is an ordinary short path to the front one, issued
// again whenever the hero stops short of it.
#pragma once

#include "world/PathFinding.h"

namespace qx::world {

class CHARACTER;
class OBJECT;

class HeroLongMoveController : public CPathFinding {
 public:
  // A goal under 15 cells away is one short path; a farther one is planned
  // in waypoints. False when nothing could be started.
  bool StartLongMove(CHARACTER* character, OBJECT* object, int goalX, int goalY);
  // Every frame: drops a reached waypoint and starts the next leg, or issues
  // the current leg again when the hero stands. True when a leg was started.
  bool AdvanceLongMove(CHARACTER* character, OBJECT* object);
  bool MoveToFrontWaypoint(CHARACTER* character, OBJECT* object);
  void ClearLongMove();
  bool HasLongMove() const { return !Path().empty(); }
  int WaypointCount() const { return static_cast<int>(Path().size()); }

  // For tests and the whole-map search: the plan to walk.
  void SetWaypoints(std::deque<std::pair<int, int>> waypoints) { Path() = std::move(waypoints); }
};

HeroLongMoveController& GetHeroLongMoveController();

}  // namespace qx::world
