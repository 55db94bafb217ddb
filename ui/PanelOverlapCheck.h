// The window manager's part of the layout check: two interface panels drawn
// over each other. A panel may lie over its owner (a child window over its
// parent, a message box over the window that raised it), and a box that no
// window raised (an answer of the server's) stands over every window; any
// other pair that shares area is one "[LAYOUT] panels overlap" line of the run.
#pragma once

#include <string>
#include <vector>

#include "text/LayoutCheck.h"

namespace qx::ui {

struct PanelArea {
  std::string name;
  const void* panel = nullptr;
  const void* owner = nullptr;  // the panel it belongs to, or null
  bool box = false;             // a modal message box
  text::LayoutRect rect;        // UI units, where it shows
};

// How far two panels laid side by side may reach over each other: the
// placement keeps a window 2 units inside the screen, so the outer one of a
// row of columns moves 2 units over its neighbour, and a frame may be drawn
// a unit or two past a window's box.
inline constexpr int kSideBySideReach = 4;
// Whether two rectangles share more than kSideBySideReach units each way.
bool PanelsOverlap(const text::LayoutRect& a, const text::LayoutRect& b);
// Reports every pair of the panels that overlaps where neither owns the other.
void CheckPanelOverlaps(const std::vector<PanelArea>& panels);

// The window a child window is drawn as part of (its owner in the check);
// null forgets the child.
void SetUIPanelOwner(const void* child, const void* owner);
const void* UIPanelOwner(const void* child);

}  // namespace qx::ui
