// What a window that can lie above the others tells the window manager
// (ui/NewUIManager.h), apart from the manager: a window or box implements it
// without recompiling with every change of the manager.
#pragma once

#include <cstdint>

namespace qx::ui {

// A window that, while it holds what it opened last (a box), lies above every
// other window: the manager gives it the mouse and the keys before the rest,
// whatever their layers, and draws it after them (RenderRaised).
//
// A window that raises only a part of itself (the HUD's menu over the other
// windows) keeps its layer for the rest: the manager draws it and gives it
// the mouse in its place as usual, while the raised part hears the mouse
// after a raised box and before every window (false: the part took it, no
// window under it hears it) and is drawn after every window, under a box.
//
// Of two raised windows the one whose box opened last lies on top. A raised
// part that holds a box of its own (the friend window's question) takes a
// box's place: over a raised window whose box opened before it, under one
// whose box opened after (a part without a stamp lies under every box).
class IRaisedWindow {
 public:
  virtual ~IRaisedWindow() = default;
  virtual bool IsRaised() const = 0;
  // When what it holds last opened, from NextOpeningStamp.
  virtual uint64_t RaisedStamp() const { return 0; }
  virtual bool RaisesPartOnly() const { return false; }
  virtual bool UpdateRaisedPartMouse() { return true; }
  virtual void RenderRaisedPart() {}
  // The pointer lies on what is raised (a press there is its own, not an
  // HTML panel's under it).
  virtual bool IsPointerOnRaised() const { return false; }
};

// A count that grows with every box opened, so raised windows know which
// opened last.
uint64_t NextOpeningStamp();

}  // namespace qx::ui
