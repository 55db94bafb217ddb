/*
 * Keeps the rectangles the interface covers and tests the world's overlays against them.
 * BeginWorldOverlays rebuilds the obstacle list from the shown windows and the areas noted since
 * its last call; the clear tests, the place search and the layout check of drawn overlays read
 * that list until the next call. Obstacles are in UI units while overlays arrive in window pixels,
 * so OverlayInUnits converts them before any comparison. All of it shares one static state without
 * a lock, so the calls belong on one thread.
 */
#include "ui/WorldOverlayClearance.h"

#include <algorithm>

#include <cmath>

#include "app/ClientWindowContext.h"
#include "ui/NewUISystem.h"
#include "ui/NewUIManager.h"
#include "ui/PanelOverlapCheck.h"
#include "ui/WorldOverlayPlaces.h"
#include "text/LayoutCheck.h"

namespace qx::ui {

namespace {

// Two lists, so that areas noted while the interface draws do not alter the obstacles the current
// overlays are tested against.
struct ClearanceState {
  std::vector<InterfaceArea> obstacles;
  std::vector<InterfaceArea> noted;
  bool notedSinceTaken = false;  // the interface drew since BeginWorldOverlays
  bool on = true;
};

ClearanceState& Clearance() {
  static ClearanceState state;
  return state;
}

// The rectangle in UI units, widened to whole units.
text::LayoutRect OverlayInUnits(float x, float y, float width, float height) {
  // A scale that is not positive counts as 1, which also keeps the divisions below from dividing
  // by zero.
  const float sx = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  const float sy = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  // Rounding outwards makes a doubtful edge count as covered: at scale 1.25, x 101 and width 50
  // run from 80.8 to 120.8 and become 80 to 121.
  const int left = static_cast<int>(std::floor(x / sx)), top = static_cast<int>(std::floor(y / sy));
  const int right = static_cast<int>(std::ceil((x + width) / sx)), bottom = static_cast<int>(std::ceil((y + height) / sy));
  return {left, top, right - left, bottom - top};
}

bool OverlayMeets(const text::LayoutRect& a, const text::LayoutRect& b) {
  // Strict comparisons: an area that ends at 100 and one that starts at 100 touch but do not meet.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Gives the first match in list order, not the largest overlap. The pointer leads into the
// obstacle list and is good only until BeginWorldOverlays rebuilds it.
const InterfaceArea* InterfaceAreaUnder(const text::LayoutRect& rect) {
  for (const InterfaceArea& area : Clearance().obstacles)
    if (OverlayMeets(rect, area.rect)) return &area;
  return nullptr;
}

}  // namespace

void BeginWorldOverlays() {
  ClearanceState& s = Clearance();
  s.obstacles.clear();
  ForgetWorldOverlayPlaces();
  if (CNewUISystem* system = CNewUISystem::GetInstance())
    for (const PanelArea& area : system->GetWindowManager()->ShownPanelAreas(true))
      if (area.rect.width > 0 && area.rect.height > 0) s.obstacles.push_back({area.name, area.rect});
  // The noted areas keep their fixedHudPanel flag when moved, so FixedHudPanelsShown can find them
  // here too; the window areas above leave it false.
  for (InterfaceArea& area : s.noted) s.obstacles.push_back(std::move(area));
  s.noted.clear();
  // From here until the interface notes an area again, FixedHudPanelsShown reads the obstacles.
  s.notedSinceTaken = false;
}

namespace {

void NoteArea(std::string_view name, const text::LayoutRect& rect, bool fixedHudPanel) {
  if (rect.width <= 0 || rect.height <= 0) return;
  // At the limit of 4096 the oldest 2048 go and the new area makes 2049, so the costly erase comes
  // once in 2048 calls instead of at each one.
  std::vector<InterfaceArea>& noted = Clearance().noted;
  // Only the world's frames take the noted panels; the login and character
  // scenes note theirs each frame too and never take them, so the older
  // half goes once the list is long (a frame notes a few dozen).
  if (noted.size() >= kNotedAreaLimit)
    noted.erase(noted.begin(), noted.begin() + static_cast<std::ptrdiff_t>(kNotedAreaLimit / 2));
  noted.push_back({std::string(name), rect, fixedHudPanel});
  Clearance().notedSinceTaken = true;
}

}  // namespace

void NoteInterfaceArea(std::string_view name, const text::LayoutRect& rect) { NoteArea(name, rect, false); }

void NoteFixedHudPanel(std::string_view name, const text::LayoutRect& rect) { NoteArea(name, rect, true); }

void ForgetNotedInterfaceAreas() {
  Clearance().noted.clear();
  // Cleared together with the list; a flag left set would make FixedHudPanelsShown read the
  // emptied list.
  Clearance().notedSinceTaken = false;
}

const std::vector<InterfaceArea>& WorldOverlayObstacles() { return Clearance().obstacles; }

std::vector<FixedHudPanelArea> FixedHudPanelsShown() {
  // What the interface drew last: the panels noted since the overlays took
  // theirs, once it drew, so a window placed before the next frame's
  // overlays keeps clear of a badge that just showed.
  const ClearanceState& s = Clearance();
  std::vector<FixedHudPanelArea> panels;
  // Sizes become edges: x 10, y 20, width 30, height 40 is given out as 10, 20, 40, 60.
  for (const InterfaceArea& a : s.notedSinceTaken ? s.noted : s.obstacles)
    if (a.fixedHudPanel)
      panels.push_back({a.name, {static_cast<float>(a.rect.x), static_cast<float>(a.rect.y),
                                 static_cast<float>(a.rect.x + a.rect.width), static_cast<float>(a.rect.y + a.rect.height)}});
  return panels;
}

bool WorldOverlayClear(float x, float y, float width, float height) {
  // The switch acts here alone. NearestClearPlace passes through this test and returns at once,
  // while CheckWorldOverlayDrawn still compares with the obstacles.
  if (!Clearance().on) return true;
  return InterfaceAreaUnder(OverlayInUnits(x, y, width, height)) == nullptr;
}

bool NearestClearPlace(float& x, float& y, float width, float height, float reach) {
  if (WorldOverlayClear(x, y, width, height)) return true;
  const float sx = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  const float sy = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  // The shifts that put the rectangle beside one of the areas it meets:
  // off its left, right, top or bottom edge (and of those met on the way).
  struct Shift {
    float dx, dy;
  };
  std::vector<Shift> shifts;
  std::vector<Shift> from{{0.0f, 0.0f}};
  // The second round starts from each shift of the first, for places that leave one area but land
  // on its neighbour; it can also combine a sideways and an upright shift.
  for (int round = 0; round < 2; ++round) {
    std::vector<Shift> next;
    for (const Shift& base : from) {
      const text::LayoutRect rect = OverlayInUnits(x + base.dx, y + base.dy, width, height);
      for (const InterfaceArea& area : Clearance().obstacles) {
        if (!OverlayMeets(rect, area.rect)) continue;
        const float left = static_cast<float>(area.rect.x) * sx, top = static_cast<float>(area.rect.y) * sy;
        const float right = static_cast<float>(area.rect.x + area.rect.width) * sx;
        const float bottom = static_cast<float>(area.rect.y + area.rect.height) * sy;
        // Measured from the original x, so it replaces base.dx and keeps base.dy. At scale 1, x
        // 100, width 50 and an area from 140 to 200 give 140 - 50 - 100 - 1 = -11, or 101 to the
        // right. The spare unit keeps the outward rounding from making the two meet again.
        next.push_back({left - width - x - sx, base.dy});
        next.push_back({right - x + sx, base.dy});
        next.push_back({base.dx, top - height - y - sy});
        next.push_back({base.dx, bottom - y + sy});
      }
    }
    shifts.insert(shifts.end(), next.begin(), next.end());
    from = std::move(next);
  }
  // Points into shifts, which must not grow any more from here on.
  const Shift* best = nullptr;
  float bestLength = 0.0f;
  for (const Shift& shift : shifts) {
    const float length = std::hypot(shift.dx, shift.dy);
    // The reach limits each axis by itself: with a reach of 40, a shift of 30 and 40 passes though
    // it is 50 long. Of equally long shifts the first wins.
    if (std::fabs(shift.dx) > reach || std::fabs(shift.dy) > reach || (best != nullptr && length >= bestLength)) continue;
    // Tested last because it walks all the obstacles.
    if (!WorldOverlayClear(x + shift.dx, y + shift.dy, width, height)) continue;
    best = &shift;
    bestLength = length;
  }
  if (best == nullptr) return false;
  x += best->dx;
  y += best->dy;
  return true;
}

void CheckWorldOverlayDrawn(std::string_view what, float x, float y, float width, float height) {
  if (!text::LayoutCheckOn()) return;
  const text::LayoutRect rect = OverlayInUnits(x, y, width, height);
  if (const InterfaceArea* area = InterfaceAreaUnder(rect)) text::ReportWorldOverlay(what, rect, area->name, area->rect);
}

void CheckWorldTextOnWindow(std::string_view what, float x, float width, float reach) {
  if (!text::LayoutCheckOn()) return;
  const float window = static_cast<float>(client::WindowPixelWidth), middle = x + width / 2.0f;
  // A negative reach counts as 0, which leaves just the middle to decide whether the character is
  // on the window.
  reach = std::max(reach, 0.0f);
  // Nothing to report when the window has no width, the text is too wide to fit at all, or the
  // character is wholly off the window.
  if (window <= 0.0f || width >= window || middle + reach < 0.0f || middle - reach >= window) return;
  // Text wholly outside or wholly inside is not cut. In a window 800 wide, x -20 with width 100
  // goes on to the report.
  if (x + width <= 0.0f || x >= window || (x >= 0.0f && x + width <= window)) return;
  // Just the horizontal extent matters here, so y and height go in as 0.
  const text::LayoutRect place = OverlayInUnits(x, 0.0f, width, 0.0f);
  text::ReportCutByWindowSide(what, place, static_cast<int>(std::lround(window / (client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f))));
}

void SetWorldOverlayClearanceForTest(bool on) { Clearance().on = on; }

}  // namespace qx::ui
