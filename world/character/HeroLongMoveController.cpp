/*
 * Plans and drives the hero's walk to a distant cell. StartLongMove either walks straight there or
 * fills the waypoint queue, and AdvanceLongMove, called each frame, works through that queue from
 * the front. Each leg goes through WalkTo, which needs a short path before it sets the target and
 * starts the walk.
 */
#include "world/character/HeroLongMoveController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "world/character/CharacterFrameServices.h"
#include "world/character/HeroWalkServices.h"

namespace qx::world {

namespace {

constexpr int kShortWalkCells = 15;
constexpr int kWalkThreshold = 2;

bool InMoveGrid(int x, int y) { return x >= 0 && x < 256 && y >= 0 && y < 256; }

bool WalkTo(CHARACTER& c, OBJECT& o, int x, int y) {
  // Without a path neither the walk target nor the walking state is touched.
  if (!CharacterFrameServices().FindPath(c.PositionX, c.PositionY, x, y, c.Path, 0.0f, kWalkThreshold)) return false;
  HeroWalkServices().SetWalkTargetCell(c, x, y);
  HeroWalkServices().StartHeroWalk(c, o);
  return true;
}

}  // namespace

bool HeroLongMoveController::StartLongMove(CHARACTER* c, OBJECT* o, int gx, int gy) {
  if (c == nullptr || o == nullptr) return false;
  // Any earlier plan is dropped before the checks, so a refused start also ends the old long move.
  ClearLongMove();
  if (!InMoveGrid(c->PositionX, c->PositionY) || !InMoveGrid(gx, gy)) return false;
  // The longer axis counts: from (10, 10) to (20, 24) is 14 cells and one short path.
  if (std::max(std::abs(c->PositionX - gx), std::abs(c->PositionY - gy)) >= kShortWalkCells) {
    if (FindPath(c->PositionX, c->PositionY, gx, gy) == 0 || Path().empty()) return false;
    return MoveToFrontWaypoint(c, o);
  }
  return WalkTo(*c, *o, gx, gy);
}

bool HeroLongMoveController::MoveToFrontWaypoint(CHARACTER* c, OBJECT* o) {
  if (Path().empty() || c == nullptr || o == nullptr) return false;
  const auto [x, y] = Path().front();
  return WalkTo(*c, *o, x, y);
}

bool HeroLongMoveController::AdvanceLongMove(CHARACTER* c, OBJECT* o) {
  if (Path().empty() || c == nullptr || o == nullptr) return false;
  // A pending arrival action takes over, so the remaining waypoints are given up.
  if (c->ArrivalAction != 0) {
    ClearLongMove();
    return false;
  }
  const auto [x, y] = Path().front();
  const double d = std::hypot(static_cast<double>(c->PositionX - x), static_cast<double>(c->PositionY - y));
  // A diagonal neighbour (1.41) counts as reached, two cells in a line do not. The next leg starts
  // at once, even while the hero still moves.
  if (d < 2.0) {
    Path().pop_front();
    if (Path().empty()) {
      ClearLongMove();
      return false;
    }
    return MoveToFrontWaypoint(c, o);
  }
  // A leg that could not start leaves its waypoint in front, so it is tried again on a later
  // frame.
  if (c->Movement != 0) return false;
  return MoveToFrontWaypoint(c, o);
}

void HeroLongMoveController::ClearLongMove() { std::deque<std::pair<int, int>>().swap(Path()); }

HeroLongMoveController& GetHeroLongMoveController() {
  static HeroLongMoveController controller;
  return controller;
}

}  // namespace qx::world
