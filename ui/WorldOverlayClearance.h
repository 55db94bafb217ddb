// What the world draws over itself on the screen (life bars, quest markers,
// names, floating texts) lies under the interface, and where a piece of the
// interface is see-through it does not show through it either: at the start
// of the world's overlays the areas the interface drew last frame are taken
// (every shown window's pieces and documents, the HUD's among them, the open
// message box, and the panels drawn outside the window manager, noted as
// they draw), and an overlay that would meet one is not drawn. The layout
// check logs an overlay drawn over one anyway ("[LAYOUT] world overlay
// over …").
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/LayoutRect.h"

namespace qx::ui {

// Takes the interface's areas for this frame's overlays, and forgets the
// panels noted before them and the hero's plate of the last frame
// and bars (WorldOverlayPlaces), which this frame's overlays note again.
void BeginWorldOverlays();
// A panel the interface draws outside the window manager (the boss bar, the
// reset panel), in UI units, noted each frame it shows: the next frame's
// overlays keep clear of it. At most the last kNotedAreaLimit are kept
// until the world takes them.
inline constexpr size_t kNotedAreaLimit = 4096;
void NoteInterfaceArea(std::string_view name, const text::LayoutRect& rect);
// A panel of a floor above at a fixed place of the HUD (the helper's badge
// under the top bar), noted as NoteInterfaceArea does each frame it shows:
// the overlays keep clear of it, and it counts among the HUD's fixed parts,
// which the windows opened or moved where the player did not put them keep
// clear of.
void NoteFixedHudPanel(std::string_view name, const text::LayoutRect& rect);
// Forgets the panels noted so far: a world entry drops those of the login and
// character screens, which no world frame took.
void ForgetNotedInterfaceAreas();
// The areas taken at the last BeginWorldOverlays.
struct InterfaceArea {
  std::string name;
  text::LayoutRect rect;
  bool fixedHudPanel = false;  // noted by NoteFixedHudPanel
};
const std::vector<InterfaceArea>& WorldOverlayObstacles();
// The fixed HUD panels the interface drew last (left, top, right, bottom in
// UI units), by name: those noted since the last BeginWorldOverlays once
// any area was, else those it took.
struct FixedHudPanelArea {
  std::string name;
  std::array<float, 4> area;
};
std::vector<FixedHudPanelArea> FixedHudPanelsShown();

// Whether an overlay at the rectangle (window pixels) lies clear of the
// interface, so it may be drawn.
bool WorldOverlayClear(float x, float y, float width, float height);
// A bar that only touches an area of the interface moves off it: the
// nearest place (window pixels) for the rectangle, shifted at most `reach`
// pixels across or up and down, that lies clear of the interface; x and y
// come back moved, and false (both unchanged) when none lies that near.
bool NearestClearPlace(float& x, float& y, float width, float height, float reach);
// The layout check's look at an overlay drawn at the rectangle (window
// pixels): one line when it lies over an area of the interface.
void CheckWorldOverlayDrawn(std::string_view what, float x, float y, float width, float height);
// The layout check's look at a name or speech over a character, drawn from x
// (window pixels) `width` wide, the character reaching `reach` pixels to
// either side of its middle: one line when the window's side cuts it while
// any of the character is on the window (so the text could have been moved
// inside).
void CheckWorldTextOnWindow(std::string_view what, float x, float width, float reach);

// Tests: with false every overlay counts as clear, as if nothing kept them
// apart.
void SetWorldOverlayClearanceForTest(bool on);

}  // namespace qx::ui
