// What the interface draws outside the window manager but under every window
// (the boss bar with its damage panel, the map's name banner): where a shown
// window, a HUD piece or the open message box stands over its place, it is
// drawn only in the parts of its place they leave free, each through a
// scissor, so a window the player opened stays whole on top even where its
// body is see-through. The parts it drew are logged once each time they
// change while a window stands over its place ("[UI] <name> kept clear of
// …"), which the roads read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/LayoutRect.h"

namespace qx::ui {

// The parts of `place` that none of the obstacles meets, as rectangles that
// do not overlap: the whole place when none meets it, nothing when they
// cover it.
std::vector<text::LayoutRect> FreePartsOf(const text::LayoutRect& place, const std::vector<text::LayoutRect>& obstacles);

// Something else the drawer keeps clear of as of a window (UI units): what
// the world drew over itself before it this frame (the hero's words under
// the map's name banner).
struct KeptClearArea {
  std::string name;
  text::LayoutRect rect;
};

// Draws `draw` at `place` (UI units) clear of the shown windows and of the
// areas `also` names: once as it is when none stands over the place, else
// once per free part, clipped to it. The parts it drew come back (the place
// itself when nothing stood over it); `draw` may run several times in a
// frame, so it draws and changes nothing.
std::vector<text::LayoutRect> DrawClearOfWindows(std::string_view name, const text::LayoutRect& place,
                                                 const std::function<void()>& draw,
                                                 const std::vector<KeptClearArea>& also = {});

}  // namespace qx::ui
