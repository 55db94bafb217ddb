// The mini map's walk-to-point: a right click plans a route of cells with the
// map's own route finder, the hero control steps along it every frame with
// the hero's short path finder, a second right click stops it; Ctrl with a
// right click types the administrator teleport.
#include <cmath>
#include <cstdio>

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "ui/kit/KeyStates.h"
#include "ui/map/MiniMap.h"
#include "ui/map/MiniMapNeighbours.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::map {

namespace {

constexpr int kControl = 0x11;

// The start-helper-on-arrival flag lives while a route lasts.
bool g_startHelperOnArrival = false;

void ShowMiniMapMessage(const char* portuguese, const char* english, const char* spanish) {
  MiniMapNeighbours().ShowMessage(client::SelectLanguageText(portuguese, english, spanish));
}

void StartHelperOnArrival() {
  IMiniMapNeighbours& n = MiniMapNeighbours();
  if (!n.HelperRunning() && n.HelperCanStart()) n.SendHelperStart();
}

// While this holds, the teleport and WalkToCell are refused and StepAutoWalk drops a route under
// way.
bool HeroActionLocked(const world::CHARACTER& hero) { return !hero.AttackTimer.Passes(0); }

}  // namespace

bool CNewUIMiniMap::StartsHelperOnArrival() const { return g_startHelperOnArrival; }

void CNewUIMiniMap::StandHeroIfWalking() {
  if (world::Hero != nullptr && world::Hero->Movement != 0) world::SetCharacterStandAction(*world::Hero);
}

void CNewUIMiniMap::CancelAutoWalk() {
  // Cleared even without a route, so that an old request cannot start the helper after a later
  // walk.
  g_startHelperOnArrival = false;
  // Without a route the hero is left alone, so a walk begun by other means goes on.
  if (Path().empty()) return;
  Path().clear();
  StandHeroIfWalking();
}

// Returns true when the map claims the mouse, which UpdateMouseEvent passes on inverted. The
// layout is refreshed first because the hit test and the cell conversion both read view_.
bool CNewUIMiniMap::HandleMapMouse() {
  UpdateLayout();
  const float mx = client::PointerPixelX, my = client::PointerPixelY;
  if (!(mx >= view_.x && mx < view_.x + view_.w && my >= view_.y && my < view_.y + view_.h)) return false;
  if (PointerOnWindowOver()) return false;
  if (client::WheelSteps != 0) {
    ZoomBy(client::WheelSteps > 0 ? 0.5f : -0.5f);
    client::WheelSteps = 0;
  }
  // A press or hold over the map is claimed but does nothing yet; the action waits for the
  // release. A wheel step alone is consumed above without claiming the mouse.
  if (client::RightButtonReleased == 0) return client::RightButtonPressed != 0 || client::RightButtonDown != 0;
  // The release is this map's; no other window or the world sees it again.
  client::RightButtonReleased = 0;
  client::RightButtonPressed = 0;
  world::CHARACTER* hero = world::Hero;
  int cellX = 0, cellY = 0;
  const bool converts = ScreenToCell(mx - view_.CentreX(), my - view_.CentreY(), cellX, cellY);
  const bool ctrl = IsKeyPress(kControl) || IsKeyRepeat(kControl);
  if (hero != nullptr && (hero->CtlCode & 0x28) != 0 && ctrl) {
    // The attribute is read at the middle of the cell, so cell 120 is looked up at 12050. A point
    // that gave no cell is never looked up.
    const bool open = converts && (world::GetTerrainAttribute(static_cast<float>(cellX) * 100 + 50,
                                                              static_cast<float>(cellY) * 100 + 50) &
                                   (world::kTerrainWall | world::kTerrainNoGround)) == 0;
    if (!open) {
      ShowMiniMapMessage("Escolha um ponto acessivel no mapa.", "Choose an accessible point on the map.",
                         "Elige un punto accesible en el mapa.");
    } else if (HeroActionLocked(*hero) || MiniMapNeighbours().ChatFloodPending()) {
      ShowMiniMapMessage("Aguarde um instante e tente novamente.", "Wait a moment and try again.",
                         "Espera un momento e intenta de nuevo.");
    } else {
      // Only a display gate: the server checks the sender's rights itself.
      char line[80];
      std::snprintf(line, sizeof line, "/gmmove %.10s %d %d %d", hero->Name, world::CurrentWorld(), cellX, cellY);
      CancelAutoWalk();
      // Still needed after CancelAutoWalk, which stands the hero only if there was a route.
      StandHeroIfWalking();
      MiniMapNeighbours().SendChat(line);
    }
    return true;
  }
  // A click during a walk only stops it; a new route takes another click.
  if (!Path().empty()) {
    CancelAutoWalk();
    return true;
  }
  if (converts && hero != nullptr) {
    routeWorld_ = world::CurrentWorld();
    routeX_ = cellX;
    routeY_ = cellY;
    // The route counts as found only if the finder succeeds and leaves cells in the path, and only
    // then may the helper flag be set.
    const bool found = FindPath(hero->PositionX, hero->PositionY, cellX, cellY) != 0 && !Path().empty();
    g_startHelperOnArrival = found && MiniMapNeighbours().MapHelperOption();
  }
  return true;
}

bool CNewUIMiniMap::WalkToCell(int x, int y, bool startHelper) {
  world::CHARACTER* hero = world::Hero;
  if (hero == nullptr || HeroActionLocked(*hero)) return false;
  g_startHelperOnArrival = false;
  if (!Path().empty()) Path().clear();
  StandHeroIfWalking();
  const int dx = hero->PositionX - x, dy = hero->PositionY - y;
  // Fewer than 3 cells away counts as arrived: an offset of (2, 2) gives 8 and needs no route,
  // while (3, 0) gives 9 and is planned.
  if (dx * dx + dy * dy < 9) {
    if (startHelper) StartHelperOnArrival();
    return true;
  }
  routeWorld_ = world::CurrentWorld();
  routeX_ = x;
  routeY_ = y;
  const bool found = FindPath(hero->PositionX, hero->PositionY, x, y) != 0 && !Path().empty();
  g_startHelperOnArrival = startHelper && found;
  return found;
}

// Handles at most one route cell per call. It returns true only if no route existed on entry, so
// the call that reaches the last cell still returns false.
bool CNewUIMiniMap::StepAutoWalk() {
  if (Path().empty()) return true;
  world::CHARACTER* hero = world::Hero;
  // The route's cells belong to the world it was planned in, so a world change ends it.
  if (hero == nullptr || routeWorld_ != world::CurrentWorld() || HeroActionLocked(*hero)) {
    g_startHelperOnArrival = false;
    Path().clear();
    StandHeroIfWalking();
    return false;
  }
  IMiniMapNeighbours& n = MiniMapNeighbours();
  const auto [px, py] = Path().front();
  const double ddx = hero->PositionX - px, ddy = hero->PositionY - py;
  const double d = std::sqrt(ddx * ddx + ddy * ddy);
  // A cell counts as reached from a diagonal neighbour (1.41) but not from two cells away.
  if (d < 2) {
    Path().pop_front();
    if (Path().empty()) {
      if (g_startHelperOnArrival) {
        // Cleared before the start, so one arrival asks for the helper once.
        g_startHelperOnArrival = false;
        StartHelperOnArrival();
      }
    } else if (hero->Movement != 0 && n.FindHeroPath(*hero, Path().front().first, Path().front().second)) {
      n.StartHeroWalk(*hero);
    }
    return false;
  }
  // This far from the next cell, the hero has left the route, and it is given up rather than
  // resumed.
  if (d >= 12) {
    CancelAutoWalk();
    return false;
  }
  // Reached with a cell still ahead: a moving hero is left to walk on, and a standing one starts
  // only on a logic tick, though the path is searched on each such call.
  if (hero->Movement == 0 && n.FindHeroPath(*hero, px, py) && client::runtime::GetClockService().IsLogicTick()) {
    hero->Movement = 1;
    n.StartHeroWalk(*hero);
  }
  return false;
}

}  // namespace qx::ui::map
