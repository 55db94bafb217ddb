// The window manager: a non-owning list of the registered windows and a map
// from window id to window; each frame it routes the mouse, then the keys,
// then the update to them, and later draws them back to front, timing each
// draw when the frame profiler is on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "ui/RaisedWindow.h"
#include "ui/WorldOverlayClearance.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::ui {

struct PanelArea;
struct UIWindowPlacement;

class CNewUIObjManager {
 public:
  CNewUIObjManager() = default;
  CNewUIObjManager(const CNewUIObjManager&) = delete;
  CNewUIObjManager& operator=(const CNewUIObjManager&) = delete;
  virtual ~CNewUIObjManager();

  // The first registration of an id wins; false for a repeated id or null.
  virtual bool AddUIObj(unsigned id, INewUIBase* window);
  virtual void RemoveUIObj(INewUIBase* window);
  // The window registered under the id, or null.
  INewUIBase* FindUIObj(unsigned id) const;
  // The id the window was added under; -1 when it is not listed.
  int IdOf(const INewUIBase* window) const;
  size_t Count() const { return list_.size(); }
  const std::vector<INewUIBase*>& Windows() const { return list_; }

  void ShowInterface(unsigned id, bool show);
  bool IsVisible(unsigned id) const;
  void SetEnabled(unsigned id, bool enabled);
  INewUIBase* GetActiveMouseUIObj() const { return activeMouse_; }
  // The left button went down over the interface (a window under the pointer
  // or one that took the press) and is still held: the press stays the
  // interface's even after the window under it closed or the pointer left it.
  bool InterfaceHoldsPress() const { return pressOnInterface_; }
  INewUIBase* GetActiveKeyUIObj() const { return activeKey_; }
  void ClearActiveUIObj() {
    activeMouse_ = nullptr;
    activeKey_ = nullptr;
    pressOnInterface_ = false;
  }
  void RescaleAll(double scaleX, double scaleY);
  void SetAllVisible(bool visible);
  // Empties the list and the map; the windows stay registered for placement.
  void RemoveAll();

  // The frame's passes, in this order, then Render in the 2D pass. A raised
  // window goes first in the mouse and key passes; Render leaves it out. On
  // a frame of Escape the shown windows hear the keys next, topmost first.
  bool UpdateMouseEvent();
  bool UpdateKeyEvent();
  bool Update();
  bool Render();
  // Draws the raised parts, then the raised window (nothing when none is
  // raised), above what Render drew and what the caller drew after it.
  void RenderRaised();
  // The shown window that is raised whole now (the one whose box opened last), or null.
  INewUIBase* RaisedWindow() const;
  // The shown windows that raise a part of themselves now.
  std::vector<std::pair<INewUIBase*, IRaisedWindow*>> RaisedParts() const;
  // What is raised now, the top first: the raised window and the raised
  // parts by when their boxes opened (a part's `whole` is false).
  struct RaisedLayer {
    INewUIBase* window = nullptr;
    IRaisedWindow* raised = nullptr;
    bool whole = false;
  };
  std::vector<RaisedLayer> RaisedTopmostFirst() const;
  // The pointer lies on what is raised now: an open box or a raised part.
  bool IsPointerOnRaised() const;
  // The top shown window of the registry's order whose area (as it last drew
  // it, where the player dragged it) overlaps the rectangle in UI units, leaving out the windows
  // of the ids; null when none lies over it. With upperLayers, the windows
  // of the layers over the registry's order (StandsAmongWindows) count too.
  INewUIBase* ShownWindowOver(float x, float y, float width, float height, const std::vector<unsigned>& except = {},
                              bool upperLayers = false) const;
  // The top shown window of any layer, a message box included, whose area
  // (AreaOf) overlaps the rectangle in UI units: false when none does. The
  // HUD's own pieces (the persistent windows that stand outside the
  // registry's order: the main frame and its bars, the chat log, the names)
  // are left out. What the screen's own texts (the notices) keep clear of.
  struct PanelOver {
    INewUIBase* window = nullptr;
    int id = -1;
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  bool ShownPanelOver(float x, float y, float width, float height, PanelOver& over) const;
  // All of them, the top one first.
  std::vector<PanelOver> ShownPanelsOver(float x, float y, float width, float height) const;
  // Where a window of the size that opens lies over no shown window (but
  // those of the ids) and no open message box, inside the area (left, top,
  // right, bottom): (x, y) as given when free there, else the free place
  // nearest to it on a grid of 8 units. False, (x, y) unchanged, when no
  // place is free.
  // `taken` adds rectangles (left, top, right, bottom) that no window of the
  // manager holds but the place must keep clear of too.
  bool FreePlaceFor(float width, float height, const std::array<float, 4>& area, const std::vector<unsigned>& except,
                    float& x, float& y, const std::vector<std::array<float, 4>>& taken = {}) const;
  // Where a window that opens with no free place goes: the place nearest to
  // (x, y) inside the area that covers no open message box, over the
  // windows; the box that waits for an answer stays in sight. False, (x, y)
  // unchanged, when the box leaves no such place (the box is drawn over the
  // window then and keeps the input).
  bool PlaceClearOfBoxFor(float width, float height, const std::array<float, 4>& area, float& x, float& y) const;
  // The same for a place clear of the shown windows (but those of the ids)
  // alone: where the open box leaves no place beside it, a window that
  // opens stands clear of the other windows, and the box is drawn over it.
  bool PlaceClearOfWindowsFor(float width, float height, const std::array<float, 4>& area,
                              const std::vector<unsigned>& except, float& x, float& y) const;
  // Where a window that finds no free place goes: the place inside the area,
  // clear of the open message box and of `taken`, that covers the least of
  // the shown windows (but those of the ids), the top one (opened or pressed
  // last) weighing before all under it, then the next; of equal places the
  // nearest to (x, y). False, (x, y) unchanged, when the box and `taken`
  // leave no place.
  bool LeastCoveringPlaceFor(float width, float height, const std::array<float, 4>& area,
                             const std::vector<unsigned>& except, float& x, float& y,
                             const std::vector<std::array<float, 4>>& taken) const;
  // Where a window that finds no place clear of both the shown windows and
  // the `covered` rectangles (the HUD's fixed parts) goes: the place inside
  // the area, clear of the shown windows (but those of the ids), of the open
  // message box and of `taken`, that covers the least of `covered`; of equal
  // places the nearest to (x, y). False, (x, y) unchanged, when none is clear.
  bool PlaceCoveringLeastOf(float width, float height, const std::array<float, 4>& area,
                            const std::vector<unsigned>& except, float& x, float& y,
                            const std::vector<std::array<float, 4>>& taken,
                            const std::vector<std::array<float, 4>>& covered) const;
  // What the HUD keeps at fixed places on the screen, as each piece last drew
  // (left, top, right, bottom in UI units): the top bar with its buttons, the
  // ammunition line, the quest tracker, the main frame at the bottom, and the
  // parts that come and go below. The windows the player may drag (the party
  // list) are windows here, not HUD.
  std::vector<std::array<float, 4>> HudFixedAreas() const;
  // The HUD's fixed parts that come and go, as they last drew: the hunting
  // log while the helper runs and the HTML panels of the HUD (the helper's
  // badge under the top bar), each with the name the log gives it.
  std::vector<FixedHudPanelArea> HudPartsComingAndGoing() const;
  // What the free place searches above look at, but the windows of the
  // ids: each shown window's area as it last drew it and the open message
  // box's. Two equal layouts give the same free place, so a window that
  // keeps clear of the others searches again only when this changes.
  std::vector<float> ShownWindowsLayout(const std::vector<unsigned>& except) const;
  // How many times a search went over the grid (the wanted place was taken).
  unsigned GridSearchCount() const { return gridSearches_; }
  // The window's area as it last drew it (its classic drawing and its HTML
  // face), in UI units where it stands; false when it drew nothing yet.
  bool AreaOf(INewUIBase* window, float& left, float& top, float& right, float& bottom) const;
  // The shown windows in the order they are drawn, the top one (the window
  // opened or pressed last, over a window of a lower layer) first.
  std::vector<INewUIBase*> ShownTopmostFirst() const;
  // What the shown windows drew last (each piece of their classic quads and
  // each document of their HTML faces, in UI units where they stand) and the
  // open message box. `withFixed` adds the windows that stand at their
  // places outside the manager's order (the HUD's pieces) and the windows
  // the player dragged.
  std::vector<PanelArea> ShownPanelAreas(bool withFixed) const;
  // The open message box covers the rectangle.
  bool OpenBoxOver(float x, float y, float width, float height) const;

 private:
  // The place nearest to (x, y) inside the area where `free` holds, on a grid
  // of 8 units; false, (x, y) unchanged, when it holds nowhere.
  template <typename Free>
  bool NearestPlace(float width, float height, const std::array<float, 4>& area, const Free& free, float& x, float& y) const;
  // Whether the window stands among the windows that cover what lies under
  // them (the quest tracker) and that the layout check looks at: a movable
  // window, or one of an upper layer (the options window, the menus) that no
  // HUD piece or fixed place holds; the message boxes are looked at apart.
  bool StandsAmongWindows(INewUIBase* window, const UIWindowPlacement& record) const;
  // The layout check's look at the windows and the open message box drawn this frame.
  void CheckWindowOverlaps() const;
  bool RouteMouseEvent();
  void RenderOne(INewUIBase* window, bool profiling);
  bool Listed(const INewUIBase* window) const;

  std::vector<INewUIBase*> list_;
  std::map<unsigned, INewUIBase*> ids_;
  INewUIBase* activeMouse_ = nullptr;
  INewUIBase* activeKey_ = nullptr;
  bool huntingLogHasMouse_ = false;
  bool pressOnInterface_ = false;
  mutable unsigned gridSearches_ = 0;
};

// The window being drawn, read by the text renderer's number hook; null
// outside the draw pass and for the windows that must not see it.
INewUIBase* GetCurrentRenderWindow();
// Windows whose drawing does not become the current render window.
bool IsHiddenFromNumberHook(int id);

// The keyboard focus of a native window: the main window's input focus
// while none of its classic text boxes holds it, or whether the text box
// behind an edit handle holds the focus.
bool HasKeyboardFocus(client::platform::NativeWindow* window);

// The render profile table's report (drawn windows by time); run at the end
// of every profiled draw pass. Exposed for the profiler line's tests.
void UIRenderProfiler();
// Forgets the profile table (tests).
void ResetUIRenderProfile();

}  // namespace qx::ui
