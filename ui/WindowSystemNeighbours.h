// What opening and closing windows asks of the HUD, the friend list, the
// inventory extension, the world and the layout registry. The defaults
// reach those parts (the right edge of the play area is GetGameViewRight,
// from the side windows open); tests register a recording set.
#pragma once

namespace qx::ui {

// An element's rectangle in a layout file, in UI units from the window's corner.
struct LayoutBox {
  int x = 0, y = 0, width = 0, height = 0;
};
// An element's picture in a layout file: the texture and its source texels,
// drawn at the offset from the window's corner in the drawn size.
struct LayoutPicture {
  int texture = -1;
  float u = 0, v = 0, sourceWidth = 0, sourceHeight = 0;
  float offsetX = 0, offsetY = 0;
  int width = 0, height = 0;
};

class IWindowSystemNeighbours {
 public:
  virtual ~IWindowSystemNeighbours() = default;
  // The main frame's menu button 0..6, pressed or released.
  virtual void SetMenuButtonState(int button, bool pressed);
  // The old social windows: the friend window shown at (x, y), or every
  // old window minimised.
  virtual void OpenFriendMainWindow(int x, int y);
  virtual void HideAllFriendWindows();
  // Places a window beside the inventory (4, 13, 69, 74, 77, 78).
  virtual void SetWindowPos(unsigned /*id*/, int /*x*/, int /*y*/) {}
  // The inventory extension's own placement for the opening window (0: for
  // itself); true when it placed itself.
  virtual bool PlaceInvenExpansionFor(unsigned id);
  // The inventory extension stands in its extended state: open, with a
  // companion window moved beside it.
  virtual bool IsInvenExpansionExtended();
  virtual bool IsCursedTempleWorld();
  // The own shop's open button.
  virtual void SetShopOpenButtonLocked(bool locked);
  // The reset panel manager's panel (closed when the reset-panel option is on).
  virtual void HideResetPanel();
  // The right edge of the play area in UI units.
  virtual int GameViewRight();
  // The durability panel (55) and the buff list (56) against the right edge.
  virtual void PlaceAtRight(unsigned id, int right);
  // The durability panel's mini map strip is collapsed.
  virtual bool IsEnduranceInfoToggled();
  // The party list follows the right edge, and its placement there.
  virtual bool PartyListFollowsRightEdge();
  virtual void PlacePartyListAtX(int x);
  // The trade window gives the held item back and cancels the trade.
  virtual void CancelTrade();
  // The retained-mode layout registry.
  virtual void ClearLayouts() {}
  virtual void RegisterLayout(const char* /*name*/, const char* /*path*/) {}
  // What a registered layout gives an element: false when the layout, the
  // element or that part of it is missing; the property's fallback likewise.
  virtual bool LayoutRect(const char* /*layout*/, const char* /*id*/, LayoutBox& /*out*/) { return false; }
  virtual bool LayoutImage(const char* /*layout*/, const char* /*id*/, LayoutPicture& /*out*/) { return false; }
  virtual int LayoutInt(const char* /*layout*/, const char* /*id*/, const char* /*key*/, int fallback) {
    return fallback;
  }
};

// The registered set, or the defaults.
IWindowSystemNeighbours& WindowNeighbours();
// Registers a set (not owned); null restores the defaults.
void SetWindowSystemNeighbours(IWindowSystemNeighbours* neighbours);

}  // namespace qx::ui
