// The window manager's part of the layout check: two interface panels drawn
// over each other. A panel may lie over its owner (a child window over its
// parent, a message box over the window that raised it), and a box that no
// window raised (an answer of the server's) stands over every window; any
// other pair that shares area at two checks in a row (a panel hides under a
// window opened over it the frame after) is one "[LAYOUT] panels overlap"
// line of the run. A window takes part by what it drew: the box around its
// classic quads and, as a second area of the same panel, the box around the
// documents of its HTML face, so a window drawn only as documents takes
// part by them.
#pragma once

#include <string>
#include <vector>

#include "text/LayoutRect.h"

namespace qx::ui {

struct PanelArea {
  std::string name;
  const void* panel = nullptr;  // two areas of one panel never clash
  const void* owner = nullptr;  // the panel it belongs to, or null
  bool box = false;             // a modal message box
  bool hud = false;             // a panel the world's HUD keeps on the screen (a box may stand over it)
  bool clearOfAll = false;      // every window keeps off it, the fixed ones too (the top bar's buttons)
  bool fixed = false;           // a fixed window: it meets only the panels kept clear of all
  text::LayoutRect rect;        // UI units, where it shows
};

// How far two panels laid side by side may reach over each other: the
// placement keeps a window 2 units inside the screen, so the outer one of a
// row of columns moves 2 units over its neighbour, and a frame may be drawn
// a unit or two past a window's box.
inline constexpr int kSideBySideReach = 4;
// Whether two rectangles share more than kSideBySideReach units each way.
bool PanelsOverlap(const text::LayoutRect& a, const text::LayoutRect& b);
// Whether two rectangles share any area (what a panel kept clear of all allows).
bool PanelsMeet(const text::LayoutRect& a, const text::LayoutRect& b);
// Reports every pair of the panels that overlaps where neither owns the other.
void CheckPanelOverlaps(const std::vector<PanelArea>& panels);

// A panel that no window of the manager holds (the HUD's documents drawn
// in a fixed window's pass), noted each frame it shows: it joins the
// manager's next check and is forgotten there. A second note under the same
// panel in one frame widens the first.
void NoteShownPanel(PanelArea area);
// The panels noted since the last call, once each.
std::vector<PanelArea> TakeNotedPanels();

// The window a child window is drawn as part of (its owner in the check);
// null forgets the child.
void SetUIPanelOwner(const void* child, const void* owner);
const void* UIPanelOwner(const void* child);

}  // namespace qx::ui
