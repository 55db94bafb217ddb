// What opening and closing windows asks of the HUD, the friend list, the
// inventory extension, the world and the layout registry. The defaults
// reach those parts (the right edge of the play area is GetGameViewRight,
// from the side windows open); tests register a recording set.
#pragma once

namespace qx::ui {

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
};

// The registered set, or the defaults.
IWindowSystemNeighbours& WindowNeighbours();
// Registers a set (not owned); null restores the defaults.
void SetWindowSystemNeighbours(IWindowSystemNeighbours* neighbours);

}  // namespace qx::ui
