// The admin tool's place among the in-game windows. The tool is a document of
// the HTML layer, drawn outside the window manager's passes; this empty window
// stands for it there: shown while the tool's document is, it is ordered with
// the other windows (the one opened or pressed last lies on top), so Escape
// closes the tool when it lies on top, as it closes any other window.
#pragma once

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::game {

// An id no window of the main scene's table holds.
inline constexpr unsigned kAdminToolWindowId = 130;

class CAdminToolWindow final : public ui::CNewUIObj {
 public:
  bool Render() override { return true; }
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  // Escape closes the tool and is taken; other keys pass.
  bool UpdateKeyEvent() override;
  // Among the movable windows, so the manager orders it by when it opened.
  float GetLayerDepth() override { return 5.0f; }
  bool IsVisible() const override;
};

CAdminToolWindow& GetAdminToolWindow();
// Adds the window to the manager the tool joins, once: the interface's own
// manager unless one was set.
void JoinAdminToolWindow();
// The manager the window joins; null restores the interface's own (tests).
void SetAdminToolWindowManager(ui::CNewUIObjManager* manager);

}  // namespace qx::game
